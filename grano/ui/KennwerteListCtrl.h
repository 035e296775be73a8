#pragma once

#include "grano/ui/ValuesListCtrl.h"

#include <string>
#include <vector>

// The characteristic values of the values page: label, value and whether it is printed.
class CKennwerteListCtrl : public CValuesListCtrl
{
    Q_OBJECT
public:
    explicit CKennwerteListCtrl(QWidget* parent = nullptr);

    // One row per "label|value|flag"; a flag "0" shows "nein", anything else "ja".
    void Fill(const std::vector<std::string>& rows);

private:
    // The width the widest name of the rows needs.
    int NamesWidth() const;
};

#pragma once

#include "pordex/ui/NebenpruefungDlg.h"

#include <string>

class QComboBox;
class QLineEdit;

// A secondary test whose requirement is one value and a relation (coefficient of uniformity,
// water content, flakiness, flow coefficient, length > 100 mm). OK needs both.
class CNebenWertDlg : public CNebenpruefungDlg
{
    Q_OBJECT
public:
    static bool Handles(const std::string& key);
    CNebenWertDlg(const std::string& key, const std::string& item, QWidget* parent = nullptr);
    QLineEdit* ValueEdit() const { return m_value; }
    QComboBox* RelationList() const { return m_relation; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    QLineEdit* m_value;
    QComboBox* m_relation;
};

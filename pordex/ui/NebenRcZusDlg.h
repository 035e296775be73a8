#pragma once

#include "pordex/ui/NebenpruefungDlg.h"
#include "pordex/RcZusItem.h"

#include <array>
#include <string>

class QLineEdit;

// The material composition of recycled aggregates: up to twelve constituents with the largest
// share allowed for each.
class CNebenRcZusDlg : public CNebenpruefungDlg
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 542;
    CNebenRcZusDlg(const std::string& item, QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    static constexpr int kNameChars = 32;      // what a field shows of an empty row
    static constexpr int kMostNameChars = 100; // the fields grow no wider for a longer name
    void FitNames();

    std::array<QLineEdit*, RcZusItem::Rows> m_names{};
    std::array<QLineEdit*, RcZusItem::Rows> m_values{};
};

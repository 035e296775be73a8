#pragma once

#include "common/ui/QlDialog.h"
#include "pordex/RcZusItem.h"

#include <array>
#include <string>

class QLineEdit;

// The material composition of recycled aggregates: up to twelve constituents with the largest
// share allowed for each.
class CNebenRcZusDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 542;
    CNebenRcZusDlg(const std::string& item, QWidget* parent = nullptr);
    const std::string& Item() const { return m_item; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::string m_item;
    std::array<QLineEdit*, RcZusItem::Rows> m_names{};
    std::array<QLineEdit*, RcZusItem::Rows> m_values{};
};

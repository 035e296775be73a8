#pragma once

#include "pordex/ui/NebenpruefungDlg.h"
#include "pordex/RcZusItem.h"

#include <QString>

#include <array>
#include <string>

class QLabel;
class QLineEdit;

// The material composition of recycled aggregates: up to twelve constituents with the share
// allowed for each, a largest or a smallest one as the row shows.
class CNebenRcZusDlg : public CNebenpruefungDlg
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 542;
    CNebenRcZusDlg(const std::string& item, QWidget* parent = nullptr);
    // The object name of a row's "min."/"max." label.
    static QString ShareLabelName(int row);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int kNameChars = 32;      // what a field shows of an empty row
    static constexpr int kMostNameChars = 100; // the fields grow no wider for a longer name
    void FitNames();
    // Each row's "min." or "max." for the constituent its name now gives.
    void ShowShareLabels();
    RcZusItem Edited() const;
    // A row naming a constituent that another row held before is refused with a message and
    // gets back the name it had; true when refused.
    bool RefuseListedTwice(int row);

    std::array<QLineEdit*, RcZusItem::Rows> m_names{};
    std::array<QLabel*, RcZusItem::Rows> m_shareLabels{};
    std::array<QLineEdit*, RcZusItem::Rows> m_values{};
    std::array<QString, RcZusItem::Rows> m_takenNames; // each row's last accepted name
};

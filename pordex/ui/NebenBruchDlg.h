/*
 * Declares the dialog that edits a BruchItem, with one widget array per column.
 */
#pragma once

#include "pordex/ui/NebenpruefungDlg.h"
#include "pordex/BruchItem.h"

#include <array>
#include <string>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

// The crushed-faces requirement: five limits and the list of fractions.
class CNebenBruchDlg : public CNebenpruefungDlg
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 540;
    CNebenBruchDlg(const std::string& item, QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void ShowFractions();
    void UpdateLowerEdits();
    void RoundAll();

    // Parsed from m_item when the dialog opens; its rows lag behind the widgets until OnOK, its
    // fractions do not.
    BruchItem m_bruch;
    QPlainTextEdit* m_fractions;
    // Index r means the same row in all three arrays and in m_bruch.rows.
    std::array<QLineEdit*, 5> m_lower{};
    std::array<QComboBox*, 5> m_relation{};
    std::array<QLineEdit*, 5> m_value{};
};

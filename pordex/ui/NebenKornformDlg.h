/*
 * Declares the dialog that edits a KornformItem in one of two modes, chosen by radio buttons.
 */
#pragma once

#include "pordex/ui/NebenpruefungDlg.h"
#include "pordex/KornformItem.h"

#include <string>

class QLineEdit;
class QListWidget;
class QRadioButton;

// The particle-shape requirement: one measured value, or values per fraction.
class CNebenKornformDlg : public CNebenpruefungDlg
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 541;
    CNebenKornformDlg(const std::string& item, QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void ApplyMode();
    void Fill(int select);

    // Owns the fraction list; m_list is only rebuilt from it by Fill, so a change belongs here
    // first.
    KornformItem m_kornform;
    QRadioButton* m_single;
    QRadioButton* m_perFraction;
    QListWidget* m_list;
    QLineEdit* m_lower;
    QLineEdit* m_upper;
    QLineEdit* m_requirement;
};

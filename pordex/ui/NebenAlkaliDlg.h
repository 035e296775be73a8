/*
 * Declares a dialog that edits one item text through two radio choices and rewrites the text on
 * OK.
 */
#pragma once

#include "pordex/ui/NebenpruefungDlg.h"

#include <string>

class QButtonGroup;

// The plant's classification for alkali-sensitive constituents.
class CNebenAlkaliDlg : public CNebenpruefungDlg
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 590;
    CNebenAlkaliDlg(const std::string& key, const std::string& item, QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    // Button ids run from 0 to 3 in both groups.
    QButtonGroup* m_opal;
    QButtonGroup* m_flint;
};

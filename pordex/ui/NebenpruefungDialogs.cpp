/*
 * Picks the dialog class for a secondary test by its key and runs it modally on the caller's item.
 * CNebenWertDlg::Handles is asked first, so a key it accepts does not reach the string comparisons
 * after it. A key that matches nothing returns false without showing a dialog.
 */
#include "pordex/ui/NebenpruefungDialogs.h"

#include "common/ui/DialogTools.h"
#include "pordex/ui/NebenAlkaliDlg.h"
#include "pordex/ui/NebenBruchDlg.h"
#include "pordex/ui/NebenKornformDlg.h"
#include "pordex/ui/NebenRcZusDlg.h"
#include "pordex/ui/NebenSandeqDlg.h"
#include "pordex/ui/NebenWertDlg.h"

namespace {

// Writes item only after OK, so a cancelled dialog leaves the caller's string as it was.
bool Run(CNebenpruefungDlg& dlg, std::string& item)
{
    if (dlg.DoModal() != IDOK)
        return false;
    item = dlg.Item();
    return true;
}

} // namespace

bool RunSecondaryTestDialog(const std::string& key, std::string& item, QWidget* parent)
{
    if (CNebenWertDlg::Handles(key)) {
        CNebenWertDlg dlg(key, item, parent);
        return Run(dlg, item);
    }
    if (key == "VA_SANDEQ") {
        CNebenSandeqDlg dlg(key, item, parent);
        return Run(dlg, item);
    }
    if (key == "VA_ALKALI") {
        CNebenAlkaliDlg dlg(key, item, parent);
        return Run(dlg, item);
    }
    if (key == "VA_BRUCH") {
        CNebenBruchDlg dlg(item, parent);
        return Run(dlg, item);
    }
    if (key == "VA_KORNF") {
        CNebenKornformDlg dlg(item, parent);
        return Run(dlg, item);
    }
    if (key == "VA_RCZUS") {
        CNebenRcZusDlg dlg(item, parent);
        return Run(dlg, item);
    }
    return false;
}

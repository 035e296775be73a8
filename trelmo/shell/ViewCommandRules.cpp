/*
 * Maps a command's id, the edit permission and the number of selected rows to whether the command
 * may be used, and words the delete question.
 */
#include "trelmo/shell/ViewCommandRules.h"

#include "common/Translate.h"

bool ViewCommandRules::Enabled(int id, bool editGranted, int selected)
{
    switch (id) {
    case 9002:
    case 9012:
    case 32783:
    case 1003:
        return editGranted;
    case 9005:
    case 9103:
    case 57607:
    case 57609:
        return selected > 0;
    case 9213:
    case 9216:
        return selected == 1 && editGranted;
    // The delete command follows the selection, also where records may not be edited.
    case 1004:
        return selected > 0;
    // Ids without a rule stay enabled, so a new restricted command needs its own case.
    default:
        return true;
    }
}

std::string ViewCommandRules::DeleteQuestion(int count)
{
    return TranslatedText(5171, "Sie haben Datensätze markiert.\nSollen diese unwiderruflich gelöscht werden ?") + "  ("
        + std::to_string(count) + ")";
}

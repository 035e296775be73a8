/*
 * Starts the mix program on a file after checking that it is there, so that its absence gives a
 * readable message.
 */
#include "trelmo/shell/ZelkStart.h"

#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "trelmo/records/StatisticsTextIds.h"
#include "trelmo/shell/CompanionStart.h"
#include "trelmo/shell/ExternalPrograms.h"

bool StartZelkOn(const std::filesystem::path& mixFile)
{
    if (!CompanionExists("zelk")) {
        ShowMessage(TranslatedText(kTextZelkMissing, "Das Mischungsprogramm zelk wurde neben trelmo nicht gefunden."),
                    "qalo", MsgOk | MsgIconInformation);
        return false;
    }
    // The quotes keep a path with blanks together as one argument.
    return StartProgram("zelk.exe", "\"" + mixFile.string() + "\"");
}

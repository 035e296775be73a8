/*
 * Starts a companion program after making sure that its file lies in the program folder; if it
 * does not, a message is shown and no start is tried.
 */
#include "trelmo/shell/CompanionStart.h"

#include "common/OwnTextIds.h"
#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/platform/Process.h"
#include "common/platform/SystemInfo.h"
#include "trelmo/shell/ExternalPrograms.h"

#include <filesystem>

bool CompanionExists(const std::string& program)
{
    std::filesystem::path folder;
    if (!SystemInfo::ProgramFolder(folder))
        return false;
    std::error_code ec;
    // With the error code passed, a path that cannot be examined counts as not there instead of
    // throwing.
    return std::filesystem::is_regular_file(folder / program, ec);
}

bool StartCompanion(const std::string& program, const std::filesystem::path& file)
{
    if (!CompanionExists(program)) {
        const std::string text = program == "pordex"
            ? TranslatedText(kTextPordexMissing,
                             "Das Materialdefinitions-Programm pordex wurde neben trelmo nicht gefunden.")
            : TranslatedText(kTextBrenloMissing, "Das Statistik-Programm brenlo wurde neben trelmo nicht gefunden.");
        ShowMessage(text, "qalo", MsgOk | MsgIconInformation);
        return false;
    }
    // The quotes keep a path with blanks together as one argument; an empty path gives no argument
    // at all.
    const std::string arguments = file.empty() ? std::string() : "\"" + file.string() + "\"";
    if (program == "pordex")
        return StartProgram(program, arguments);
    return StartProcess(program, arguments);
}

/*
 * Reads the plant's identity by line position and builds the main window's title from it. The
 * plant name alone decides between the full title and the reader's, whereas the program name
 * depends on the edit permission.
 */
#include "trelmo/shell/PlantIdentity.h"

#include "common/QaloApp.h"
#include "common/StringTool.h"
#include "common/Translate.h"
#include "common/platform/FileIo.h"
#include "trelmo/shell/ShellHelpers.h"

bool PlantIdentity::Read(const std::filesystem::path& file, std::string* error)
{
    std::vector<std::string> lines;
    // A failed read returns before any member is touched, so earlier values stay.
    if (!FileIo::ReadTextLines(file, lines, error))
        return false;
    std::string* targets[] = {&OperatorNumber, &OperatorName, &PlantNumber, &PlantName};
    // Counts targets, not lines: a two-line file fills the operator fields and empties both plant
    // fields, while lines after the fourth are ignored.
    for (size_t i = 0; i < 4; ++i) {
        *targets[i] = i < lines.size() ? CStringTool::Trimmed(lines[i], " \t\r\n") : std::string();
    }
    return true;
}

std::string FormatMainTitle(const PlantIdentity& plant)
{
    if (plant.PlantName.empty())
        return std::string("qalo ") + kProductVersion + " - READER";
    return TranslatedText(5260, "qalo") + " " + kProductVersion + " - " + TranslatedText(5262, "WERKVERSION") + "      "
        + TranslatedText(5263, "Werk") + ": " + plant.PlantName + " (" + plant.PlantNumber + ")" + "      "
        + TranslatedText(5264, "Betreiber") + ": " + plant.OperatorName + " (" + plant.OperatorNumber + ")";
}

std::string MainProgramName(bool editGranted)
{
    return editGranted ? "qalo" : "qalo Reader";
}

std::string MainProgramName()
{
    const CQaloApp* app = CQaloApp::Instance();
    return MainProgramName(app != nullptr && app->Permission.EditGranted);
}

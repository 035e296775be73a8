#include "common/kurve/MaterialCatalog.h"

#include "common/QaloApp.h"
#include "common/StringTool.h"
#include "common/Translate.h"
#include "common/kurve/BuiltInMaterials.h"
#include "common/platform/Cp1252.h"
#include "common/platform/FileIo.h"

namespace fs = std::filesystem;

namespace {

bool BeginsWith(const std::string& line, const char* mark)
{
    return line.compare(0, std::char_traits<char>::length(mark), mark) == 0;
}

} // namespace

bool ParseCatalogLines(const std::string& bytes, std::vector<std::string>& lines, bool& startFound)
{
    lines.clear();
    startFound = false;
    for (const std::string& raw : FileIo::SplitLines(bytes)) {
        if (!startFound) {
            startFound = BeginsWith(raw, "DATA_START");
            continue;
        }
        if (BeginsWith(raw, "DATA_STOP"))
            return true;
        lines.push_back(CStringTool::Trimmed(Cp1252ToUtf8(raw)));
    }
    return false;
}

fs::path MaterialCatalogPath(const fs::path& dataFolder)
{
    return dataFolder / "pordex" / "material_def.dat";
}

bool LoadMaterialDefinitions(std::vector<std::string>& lines, std::string& error, bool withOlder)
{
    const CQaloApp* app = CQaloApp::Instance();
    // Without a data folder there is no catalogue to find.
    const fs::path folder = app ? fs::path(app->Settings.DataFolder) : fs::path();
    return LoadMaterialDefinitions(folder, lines, error, withOlder);
}

bool LoadMaterialDefinitions(const fs::path& dataFolder, std::vector<std::string>& lines, std::string& error,
                             bool withOlder)
{
    lines.clear();
    error.clear();
    const fs::path path = MaterialCatalogPath(dataFolder);

    std::string bytes;
    std::string reason;
    bool notFound = false;
    if (dataFolder.empty() || !FileIo::ReadAll(path, bytes, &reason, &notFound)) {
        error = TranslatedText(5286, "Keine Datei mit selbstdef. Materialien vorhanden!");
        // A file that is there but unreadable is told apart from a missing one.
        if (!dataFolder.empty() && !notFound && !reason.empty())
            error += "\n" + reason;
        return false;
    }

    bool started = false;
    const bool stopped = ParseCatalogLines(bytes, lines, started);
    if (!started) {
        error = TranslatedText(5287, "Datei mit selbstdef. Materialien fehlerhaft!\nStart-Markierung fehlt!");
        return false;
    }
    if (!stopped) {
        error = TranslatedText(5288, "Datei mit selbstdef. Materialien fehlerhaft!\nStopp-Markierung fehlt!");
        return false;
    }

    const std::vector<std::string> builtIn = BuiltInMaterialLines(withOlder);
    lines.insert(lines.end(), builtIn.begin(), builtIn.end());
    return true;
}

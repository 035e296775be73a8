/*
 * Joins two sources into one list: the user's catalogue file first, then the definitions built
 * into the program. The overload without a folder finds it in the running program's settings and
 * hands over to the other, which does the work. The built-in lines are appended only after the
 * file has been read and both of its markers found, so a false result comes without them.
 */
#include "common/kurve/MaterialCatalog.h"

#include "common/QaloApp.h"
#include "common/Translate.h"
#include "common/kurve/BuiltInMaterials.h"
#include "common/kurve/MaterialCatalogFile.h"

namespace fs = std::filesystem;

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

    MaterialCatalogFile::Content content;
    std::string reason;
    bool notFound = false;
    // The test for an empty folder comes first, because the path would otherwise be relative and
    // be looked up in the current directory.
    if (dataFolder.empty() || !MaterialCatalogFile::Read(path, content, &reason, &notFound)) {
        error = TranslatedText(5286, "Keine Datei mit selbstdef. Materialien vorhanden!");
        // A file that is there but unreadable is told apart from a missing one.
        if (!dataFolder.empty() && !notFound && !reason.empty())
            error += "\n" + reason;
        return false;
    }

    // The lines are handed over before the markers are checked, so the caller still gets what was
    // read up to a missing stop line.
    lines = std::move(content.lines);
    if (!content.startFound) {
        error = TranslatedText(5287, "Datei mit selbstdef. Materialien fehlerhaft!\nStart-Markierung fehlt!");
        return false;
    }
    if (!content.stopFound) {
        error = TranslatedText(5288, "Datei mit selbstdef. Materialien fehlerhaft!\nStopp-Markierung fehlt!");
        return false;
    }

    const std::vector<std::string> builtIn = BuiltInMaterialLines(withOlder);
    lines.insert(lines.end(), builtIn.begin(), builtIn.end());
    return true;
}

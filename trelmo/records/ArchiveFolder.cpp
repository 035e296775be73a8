/*
 * Finds the archive folder from the settings and maps months to file names and back. Months lists
 * only files whose names pass MonthOfFileName.
 */
#include "trelmo/records/ArchiveFolder.h"

#include "common/AppSettings.h"
#include "common/QaloApp.h"
#include "common/platform/FileSystem.h"

#include <algorithm>

namespace fs = std::filesystem;

// Without a folder of its own the setting falls back to "archiv" under the data folder. An empty
// path means the conversion failed.
fs::path ArchiveFolder::Of(const AppSettings& settings, std::string* reason)
{
    const std::string stored =
        settings.ArchiveFolder.empty() ? settings.DataFolder + "/archiv" : settings.ArchiveFolder;
    fs::path folder;
    if (!FileSystem::ConvertStoredPath(stored, folder, reason))
        return fs::path();
    return folder;
}

fs::path ArchiveFolder::Current(std::string* reason)
{
    const CQaloApp* app = CQaloApp::Instance();
    if (!app)
        return fs::path();
    return Of(app->Settings, reason);
}

fs::path ArchiveFolder::Default(const fs::path& dataFolder)
{
    return dataFolder / "archiv";
}

std::string ArchiveFolder::MonthFileName(const std::string& month)
{
    return "arch_" + month + ".xml";
}

// The length is 5 + 6 + 4 = 15, so the month is the six characters in between; month stays
// unchanged on a mismatch.
bool ArchiveFolder::MonthOfFileName(const std::string& name, std::string& month)
{
    // Exactly the name the archive writes: a month found must open under that name.
    if (name.size() != 15 || name.compare(0, 5, "arch_") != 0 || name.compare(11, 4, ".xml") != 0)
        return false;
    month = name.substr(5, 6);
    return true;
}

std::vector<std::string> ArchiveFolder::Months(const fs::path& folder)
{
    std::vector<std::string> months;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list instead of an exception.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // A separate error code keeps one unreadable entry from ending the loop.
        std::error_code typeError;
        if (!it->is_regular_file(typeError))
            continue;
        std::string month;
        if (MonthOfFileName(it->path().filename().string(), month))
            months.push_back(month);
    }
    std::sort(months.begin(), months.end());
    return months;
}

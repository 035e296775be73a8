#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct AppSettings;

// The archive folder of a data folder and the month files in it. The folder is the settings'
// "Archivierung"/"Ordner", by default "<data folder>/archiv"; the mix-file manager and the
// record archive both keep their files there.
class ArchiveFolder
{
public:
    // The folder the settings name; a stored Windows path has its separators converted. Empty
    // when the stored path cannot be reached here (a drive letter, a share), with the reason.
    static std::filesystem::path Of(const AppSettings& settings, std::string* reason = nullptr);
    // The same for the running program's settings.
    static std::filesystem::path Current(std::string* reason = nullptr);
    // The folder without settings: "<data folder>/archiv".
    static std::filesystem::path Default(const std::filesystem::path& dataFolder);

    // "arch_yyyymm.xml".
    static std::string MonthFileName(const std::string& month);
    // The month of a file name "arch_yyyymm.xml" (exactly 15 characters); false for any other.
    static bool MonthOfFileName(const std::string& name, std::string& month);
    // The months of the folder's archive files, ascending.
    static std::vector<std::string> Months(const std::filesystem::path& folder);
};

#pragma once

#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

class CVersuch;
class FileOps;

// The statistics files that the statistics program lists and evaluates: a material
// statistics ("M...sta") over the tests of one material and a period statistics ("T...sta")
// over the tests of a period, written into the folder "stat" of the data folder as
// cp1252 text with CR LF line ends. The main program never reads them back.
class CStatisticsFile
{
public:
    using KeyMap = std::map<std::string, std::string>;

    // The lines of a material statistics file over the chosen records (at least one) and
    // the statistics filter; the reference record is the one the user had selected.
    static std::vector<std::string> MaterialLines(const std::vector<const CVersuch*>& chosen, const std::string& filter,
                                                  const CVersuch& reference, std::time_t now);
    // The lines of a period statistics file.
    static std::vector<std::string> PeriodLines(const std::vector<const CVersuch*>& chosen, const std::string& filter,
                                                std::time_t now);

    // The header values shared by both kinds, from the first chosen record and the filter.
    static void WriteStatisticsHeader(const std::vector<const CVersuch*>& chosen, const std::string& filter,
                                      std::string typeText, KeyMap& keys, std::time_t now);

    // Writes the lines into "<data folder>/stat/<kind>%Y%m%d-%H%M%S.sta" (kind 'M' or 'T').
    // A file of that name is never replaced: the next free second names the new one. False
    // with the reason when the file cannot be written (errno holds the system's error number);
    // nothing is left behind then.
    static bool Write(const std::filesystem::path& dataFolder, char kind, const std::vector<std::string>& lines,
                      std::time_t now, std::filesystem::path& written, std::string* error = nullptr);
    static bool Write(const std::filesystem::path& dataFolder, char kind, const std::vector<std::string>& lines,
                      std::time_t now, std::filesystem::path& written, std::string* error, FileOps& ops);

    // The first line; the statistics program skips it (no "=" in it).
    static const char* Banner();

    // The 22 test-part keys of the "IS_NOETIG_" lines, in file order.
    static const std::vector<std::string>& TestPartKeys();
};

#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

class CVersuch;
class FileOps;

// The mix file "tmp.qlm" that hands the gradings of selected records to the mix-design
// program: a fixed head, one "MATERIAL=" line per record with a grading, and "ZIELTURM=[]".
class CMixFileExport
{
public:
    struct Entry
    {
        std::string designation; // what the entries are sorted by
        std::string line;        // the "MATERIAL=" value, share still a placeholder
    };

    // The entry of one record; false when the record has no grading (neither sieve analysis
    // nor an armourstone grading).
    static bool BuildEntry(const CVersuch& record, Entry& entry);

    // Sorts the entries by their designations: "a/b" counts as a x 1000 + b, others by their
    // leading number (0 without one); equal keys keep their order.
    static void SortMixEntries(std::vector<Entry>& entries);

    // The file's lines for the records; skipped counts the records without a grading.
    static std::vector<std::string> Lines(const std::vector<const CVersuch*>& records, std::time_t now, int& skipped);

    // The mix-module command's work: writes the file for the selected records and returns its
    // path; "" when nothing was written (the user was told why). Records without a grading
    // are left out with a note.
    static std::filesystem::path ExportSelected(const std::vector<const CVersuch*>& records,
                                                const std::filesystem::path& dataFolder, std::time_t now);

    static std::filesystem::path PathIn(const std::filesystem::path& dataFolder);
    // Replaces "<data folder>/zelk/tmp.qlm" completely or not at all (cp1252, CR LF).
    static bool Write(const std::filesystem::path& dataFolder, const std::vector<std::string>& lines,
                      std::string* error = nullptr);
    static bool Write(const std::filesystem::path& dataFolder, const std::vector<std::string>& lines,
                      std::string* error, FileOps& ops);
};

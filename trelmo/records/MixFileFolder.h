#pragma once

#include <array>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

class FileOps;

// The mix files of a folder as the mix-file manager lists them, and the file operations on
// them. A mix file is listed by the summary the mix-design program stores in it:
// "LISTCTRLDATEN=[designation|number of materials|dd.mm.yyyy|requirement]".
class CMixFileFolder
{
public:
    static constexpr int kSortTextCount = 10;

    struct Item
    {
        std::filesystem::path path;
        std::array<std::string, 6> texts;                  // the row's column texts
        std::array<std::string, kSortTextCount> sortTexts; // what each column sorts by
    };

    // The listed files in display order: the reverse of the folder's name order. Temporary
    // mix files ("tmp.qlm" anywhere in the path), unreadable files and files without a
    // summary are left out.
    static std::vector<Item> List(const std::filesystem::path& folder);

    // The summary of a file's lines: the whole value of its first "LISTCTRLDATEN=" line;
    // false when there is none.
    static bool FindSummary(const std::vector<std::string>& lines, std::string& summary);
    // A row for the file from its summary.
    static Item MakeItem(const std::filesystem::path& path, const std::string& summary);

    // Sorts by column (sort text min(column, 9)), case-insensitive in cp1252, ascending for
    // keys below 100 and descending from 100 on; equal rows keep their order.
    static void Sort(std::vector<Item>& items, int key);

    // The lines of a copy: its designation and summary begin with "KOPIE VON ".
    static std::vector<std::string> CopyLines(const std::vector<std::string>& lines);

    // Writes a copy of the file into its folder under a new time-stamp name (never over an
    // existing file) and returns its row. False with the reason when no copy was made.
    static bool Duplicate(const std::filesystem::path& source, std::time_t now, Item& copy, std::string* error,
                          FileOps& ops);

    // Moves the file into the folder (never over a file of the same name); across file
    // systems by a copy, then the original is removed.
    static bool Move(const std::filesystem::path& source, const std::filesystem::path& targetFolder,
                     std::filesystem::path& target, std::string* error, FileOps& ops);

    // Deletes the file; a file that is already gone counts as deleted.
    static bool Delete(const std::filesystem::path& path, std::string* error, FileOps& ops);
};

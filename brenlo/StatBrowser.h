#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

// The rows of the statistics browser: one per ".sta" file of a folder that carries a
// "BROWSERINFO=" line, with the shown texts of its columns and the texts it sorts by.
class StatBrowser
{
public:
    static constexpr int kColumns = 12;
    struct Row
    {
        std::filesystem::path path;
        std::array<std::string, kColumns> shown;
        std::array<std::string, kColumns> sort;
    };

    static std::vector<Row> BrowseStatistics(const std::filesystem::path& folder);
    // The row of one BROWSERINFO value (without its key).
    static Row MakeRow(const std::filesystem::path& path, const std::string& info);
    // Newest first on the creation column, or by any column, case-insensitively.
    static void Sort(std::vector<Row>& rows, int column, bool descending);

    // Moves the file into the folder; never replaces a file there. False with the message.
    static bool MoveFile(const std::filesystem::path& file, const std::filesystem::path& folder, std::string& message);
    static bool DeleteFile(const std::filesystem::path& file, std::string& message);

    // Saved column widths ("120;0;2;"): each number applies to the column of its place, a
    // width below 3 becomes 4; columns without a number keep their width.
    static void ApplyWidths(const std::string& saved, std::array<int, kColumns>& widths);
    static std::string FormatWidths(const std::array<int, kColumns>& widths);
};

#pragma once

#include <filesystem>
#include <string>
#include <vector>

class StatZeichner;

// The listing as delimited text for a spreadsheet: one line per listing line, cells ending in
// TAB (";" in a ".csv" file), CR LF line ends.
class StatExport
{
public:
    // First line "qalo Statistik Verwaltung - " + title.
    static std::string BuildExportText(const std::string& title, const std::vector<std::string>& lines,
                                       const StatZeichner& zeichner);
    // The text as it goes into the file at path: TABs become ";" when the path ends in ".csv".
    static std::string ForFile(const std::string& text, const std::filesystem::path& path);
    // Writes the text (cp1252) whole or not at all; false with the message to show.
    static bool Write(const std::filesystem::path& path, const std::string& text, std::string& message);
};

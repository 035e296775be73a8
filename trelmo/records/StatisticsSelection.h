#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

class CVersuch;

// Which records of the record list a statistics filter takes, and the statistics command's
// work from the filter to the written file.
class CStatisticsSelection
{
public:
    // The records of the list in list order, with their selection.
    struct Row
    {
        const CVersuch* record = nullptr;
        bool selected = false;
    };

    // The chosen records in list order. warning gets the records whose material line differs
    // from the reference record's (material statistics of one selected row), one line each.
    static std::vector<const CVersuch*> Choose(const std::vector<Row>& rows, const std::string& filter,
                                               const CVersuch& reference, std::string& warning);

    // Whether a material line (";"-parts 0 and 1) belongs to the material family of the code.
    static bool IsInFamily(int code, const std::string& materialLine);

    // Chooses the records, shows the material warning, and writes the statistics file into the
    // data folder. Returns its path; "" when nothing was written (the user was told why).
    static std::filesystem::path SelectStatisticsRecords(const std::vector<Row>& rows, const std::string& filter,
                                                         const CVersuch& reference,
                                                         const std::filesystem::path& dataFolder, std::time_t now);

    // The earliest and latest sampling day of the selected rows: with one selected row that of
    // the focused row. Otherwise a selected record with the current-row mark becomes the
    // focused row; rows without a sampling day are passed over, and when none has one the
    // focused row's day is taken for both.
    static void GetSelectionDateRange(const std::vector<Row>& rows, int& focusedRow, std::string& firstDay,
                                      std::string& lastDay);
};

#pragma once

#include <string>
#include <vector>

class CVersuch;

// What a change of the record list's selection means for the main view: the status-bar
// text, the railway mode of the test-part list and which panel buttons may be used.
struct SelectionUpdate
{
    int count = 0;
    // All selected records share one sieve tower and one plant key (also with none).
    bool sameTower = true;
    // The one selected record, when exactly one is.
    const CVersuch* single = nullptr;
    bool railway = false;
    std::string statusText;

    bool periodStatistics = false;   // 1034; only ever switched on here
    bool materialStatistics = false; // 1035
    bool mixModule = false;          // 1036
    bool deleteRecords = false;      // 1004

    // The selected records in list order.
    static SelectionUpdate Compute(const std::vector<const CVersuch*>& selected);

    // The record a command works on: the focused row, unless several rows are selected and
    // the focused one is not among them (then the first selected row); -1 for none, also when
    // no row is selected.
    static int WorkingRow(int focusedRow, const std::vector<int>& selectedRows);

    // The operator number followed directly by the plant number (basic data).
    static std::string PlantKey(const CVersuch& record);
};

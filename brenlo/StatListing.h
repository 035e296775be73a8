#pragma once

#include "brenlo/StatTabelle.h"

#include <string>
#include <vector>

class CStatistik;
struct StatisticsPrintSettings;

// The lines of the statistics listing: info pairs, repeated column heads, the test lines and,
// for material statistics, the statistics rows with the values worked out here (stored into
// the document's keys).
class StatListing
{
public:
    // The screen listing is laid out for a page 28800 wide.
    static constexpr int kScreenPageRight = 28800;
    static constexpr int kTestsPerHead = 25;

    static std::vector<std::string> Build(CStatistik& statistik, const StatisticsPrintSettings& settings,
                                          StatTabelle& table);

    // Label and key of the 13 statistics rows.
    static std::string RowLabel(int row);
    static const char* RowKey(int row);
    // The statistics rows to show, in order.
    static std::vector<int> ShownRows(const StatisticsPrintSettings& settings, bool railway);
};

#pragma once

#include "brenlo/StatTabelle.h"

#include <utility>
#include <vector>

class CStatistik;

// One printed page of a statistic: which tests and which columns it shows.
struct StatPageInfo
{
    enum Kind { Chart = 0, Tests = 1, Secondary = 2, Petrography = 3, Composition = 4 };
    int kind = Tests;
    // 1..3 sieve columns (the head group of the first), 4 secondary, 5 petrography,
    // 6 composition, 7 chart
    int part = 1;
    bool firstBlock = false;
    bool lastBlock = false;
    int firstColumn = 0; // from the first sieve column for parts 1..3
    int columnCount = 0;
    int firstTest = 0;
    int testCount = 0;
    bool secondaryFits = false;
    bool petroFits = false;
    bool compositionFits = false;
};

// Splits the tests of a statistic into page blocks and the columns into page parts.
class StatPages
{
public:
    // printableHeight: page top less 2 mm down to page bottom plus 6 mm, 1/100 mm.
    static std::vector<StatPageInfo> Paginate(const CStatistik& statistik, const StatTabelle& table,
                                              int printableHeight, bool chartPage);
    // Tests on the last block and on every other block.
    static void TestsPerPage(int printableHeight, int& last, int& other);
    // The columns first .. first + count - 1 in runs (first column, count) that each fit on
    // the page beside the basic columns; a column too wide for any page has a run of its own.
    static std::vector<std::pair<int, int>> FittingRuns(const StatTabelle& table, int first, int count);
};

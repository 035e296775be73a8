#include "brenlo/StatPages.h"

#include "brenlo/Statistik.h"

#include <algorithm>
#include <cmath>

void StatPages::TestsPerPage(int printableHeight, int& last, int& other)
{
    if (printableHeight <= 34000) {
        last = 28;
        other = 38;
    } else {
        last = 66;
        other = 76;
    }
}

std::vector<std::pair<int, int>> StatPages::FittingRuns(const StatTabelle& table, int first, int count)
{
    const StatBlock& b = table.block;
    const auto width = [&table](int column) { return table.widths.at(static_cast<std::size_t>(column)); };
    int basic = 0;
    for (int c = 0; c < b.basic; ++c)
        basic += width(c);
    std::vector<std::pair<int, int>> runs;
    int start = first;
    int taken = basic;
    for (int c = first; c < first + count; ++c) {
        if (c > start && !b.Fits(taken + width(c))) {
            runs.emplace_back(start, c - start);
            start = c;
            taken = basic;
        }
        taken += width(c);
    }
    if (count > 0)
        runs.emplace_back(start, first + count - start);
    return runs;
}

namespace {

// One page per run of a block's columns, so that no column is cut at the page's edge. The
// pages count their first column from origin.
void AddBlockPages(std::vector<StatPageInfo>& pages, const StatPageInfo& base, const StatTabelle& table, int kind,
                   int part, int first, int count, int origin = 0)
{
    for (const auto& [column, columns] : StatPages::FittingRuns(table, first, count)) {
        StatPageInfo p = base;
        p.kind = kind;
        p.part = part;
        p.firstColumn = column - origin;
        p.columnCount = columns;
        pages.push_back(p);
    }
}

// The head group (1..3) of a sieve column, counted from the first sieve.
int HeadGroupOf(const StatBlock& b, int sieve)
{
    if (sieve < b.g1 || b.g2 == 0)
        return 1;
    return sieve < b.g1 + b.g2 || b.g3 == 0 ? 2 : 3;
}

} // namespace

std::vector<StatPageInfo> StatPages::Paginate(const CStatistik& statistik, const StatTabelle& table,
                                              int printableHeight, bool chartPage)
{
    int e = 0;
    int f = 0;
    TestsPerPage(printableHeight, e, f);
    const int d = static_cast<int>(statistik.GetTests().size());
    const int blocks = d <= e ? 1 : static_cast<int>(std::floor((d - e) / static_cast<double>(f) - 0.0001)) + 2;
    const StatBlock& b = table.block;
    std::vector<StatPageInfo> pages;
    int first = 0;
    for (int i = 0; i < blocks; ++i) {
        StatPageInfo base;
        base.firstBlock = i == 0;
        base.lastBlock = i == blocks - 1;
        base.firstTest = first;
        base.testCount = std::max(0, std::min(base.lastBlock ? e : f, d - first));
        first += base.testCount;
        if (b.g2 == 0) {
            StatPageInfo p = base;
            p.part = 1;
            p.columnCount = b.sieves;
            p.secondaryFits = b.secondaryFits;
            p.petroFits = b.petroFits;
            p.compositionFits = b.compositionFits;
            pages.push_back(p);
        } else {
            // Each page takes as many sieve columns as fit, across the head groups: a page
            // per group would leave a group's last column alone on a page. The heads span the
            // shown part of each group, so every group on a page keeps its heading.
            for (const auto& [column, columns] : FittingRuns(table, b.basic, b.sieves)) {
                StatPageInfo p = base;
                p.kind = StatPageInfo::Tests;
                p.part = HeadGroupOf(b, column - b.basic);
                p.firstColumn = column - b.basic;
                p.columnCount = columns;
                pages.push_back(p);
            }
        }
        const bool anySecondary = std::any_of(b.secondary.begin(), b.secondary.end(), [](bool s) { return s; });
        if (!b.secondaryFits && (anySecondary || b.railway))
            AddBlockPages(pages, base, table, StatPageInfo::Secondary, 4, b.firstSecondary, b.secondaryCount);
        if (!b.petroFits && statistik.IsPetrographyRequired())
            AddBlockPages(pages, base, table, StatPageInfo::Petrography, 5, b.firstPetro, b.petroCount);
        if (!b.compositionFits && statistik.IsCompositionRequired())
            AddBlockPages(pages, base, table, StatPageInfo::Composition, 6, b.firstComposition, b.compositionCount);
    }
    if (chartPage) {
        StatPageInfo p;
        p.kind = StatPageInfo::Chart;
        p.part = 7;
        pages.push_back(p);
    }
    return pages;
}

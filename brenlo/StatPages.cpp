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
            const int groups[3] = {b.g1, b.g2, b.g3};
            int column = 0;
            for (int g = 0; g < 3; ++g) {
                if (groups[g] <= 0)
                    continue;
                StatPageInfo p = base;
                p.part = g + 1;
                p.firstColumn = column;
                p.columnCount = groups[g];
                column += groups[g];
                pages.push_back(p);
            }
        }
        const bool anySecondary = std::any_of(b.secondary.begin(), b.secondary.end(), [](bool s) { return s; });
        if (!b.secondaryFits && (anySecondary || b.railway) && b.secondaryCount > 0) {
            StatPageInfo p = base;
            p.kind = StatPageInfo::Secondary;
            p.part = 4;
            p.firstColumn = b.firstSecondary;
            p.columnCount = b.secondaryCount;
            pages.push_back(p);
        }
        if (!b.petroFits && statistik.IsPetrographyRequired() && b.petroCount > 0) {
            StatPageInfo p = base;
            p.kind = StatPageInfo::Petrography;
            p.part = 5;
            p.firstColumn = b.firstPetro;
            p.columnCount = b.petroCount;
            pages.push_back(p);
        }
        if (!b.compositionFits && statistik.IsCompositionRequired() && b.compositionCount > 0) {
            StatPageInfo p = base;
            p.kind = StatPageInfo::Composition;
            p.part = 6;
            p.firstColumn = b.firstComposition;
            p.columnCount = b.compositionCount;
            pages.push_back(p);
        }
    }
    if (chartPage) {
        StatPageInfo p;
        p.kind = StatPageInfo::Chart;
        p.part = 7;
        pages.push_back(p);
    }
    return pages;
}

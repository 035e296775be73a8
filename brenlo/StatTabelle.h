#pragma once

#include "brenlo/StatMasse.h"
#include "brenlo/StatSecondaryColumns.h"

#include <array>
#include <string>
#include <vector>

class CStatistik;

// Which blocks of columns the listing has and where they start.
struct StatBlock
{
    int type = 3;
    int basic = 0; // basic columns, the conformity column last
    int sieves = 0;
    int g1 = 0, g2 = 0, g3 = 0; // sieve head groups; g2 = g3 = 0 when one group
    int firstSecondary = 0, secondaryCount = 0;
    int firstPetro = 0, petroCount = 0;
    int firstComposition = 0, compositionCount = 0;
    bool petroShown = false;
    bool compositionShown = false;
    std::array<bool, StatSecondaryColumns::kMaxCount> secondary{}; // by flag
    bool railway = false;
    bool alkali = false;
    bool secondaryFits = false;
    bool petroFits = false;
    bool compositionFits = false;
    int usable = 0; // width the columns may take: the page's right edge less the left margin

    int ConformityColumn() const { return basic - 1; }
    // Columns of this total width fit the page when their closing rule stays inside it: a
    // rule on the page's edge is half off the sheet, or cut off by the printer.
    bool Fits(int width) const { return width < usable; }
};

// The columns of a statistics listing: widths (1/100 mm) and three head lines ('|'-joined
// head texts with their markup).
class StatTabelle
{
public:
    void Reset();
    // A negative width means 2000.
    void AddColumn(int width, const std::string& head1, const std::string& head2, const std::string& head3);
    // Columns for the statistic on a page whose right edge is pageRight (left edge 0).
    void Build(const CStatistik& statistik, int pageRight, const StatMasse& measures, bool printEmpty);
    // The three head lines in the language of this moment, for the statistic the table was built
    // for: the heads are built in the window's language, and a printed page may print another.
    std::array<std::string, 3> HeadsNow(const CStatistik& statistik) const;

    StatBlock block;
    std::vector<int> widths;
    int total = 0;
    std::array<std::string, 3> heads;

private:
    bool m_built = false;
    int m_pageRight = 0;
    StatMasse m_measures;
    bool m_printEmpty = false;
};

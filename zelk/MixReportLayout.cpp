#include "zelk/MixReportLayout.h"

#include <algorithm>

int MixReportLayout::Lowering(int sieveCount, int evaluationRows)
{
    // The lengths are compared, not the counts of extra rows: a sieve row is lower than an
    // evaluation row, so more extra sieves can still need less room.
    const int sieves = (sieveCount - 19) * kSieveRowHeight;
    const int rows = (evaluationRows - 10) * kEvaluationRowHeight;
    return std::max({sieves, rows, 0});
}

void MixReportLayout::Compute(const Rect& printable, int sieveCount, int evaluationRows)
{
    page = printable;
    page.right = page.left + std::clamp(printable.right - printable.left, 0, kMaxWidth);
    page.bottom = page.top - std::clamp(printable.top - printable.bottom, 0, kMaxHeight);

    auto at = [this](int x, int y) { return Point{page.left + x, page.top + y}; };
    lowering = Lowering(sieveCount, evaluationRows);
    const int d = kLowerBlocksTop - lowering;
    chart = at(1100, -2800);
    sieveTable = at(300, -10300);
    evaluationTable = at(12000, -10300);
    header = at(250, -100);
    materialTable = at(800, d);
    characteristics = at(9400, d + 2900);

    // The diagram leaves room on its right for the box and a margin of 300 to the edge.
    const int width = std::max(1000, Width() - 1100 - kBoxGap - kBoxWidth - 300);
    diagram = Rect{chart.x, chart.y, chart.x + width, chart.y - kChartHeight};
}

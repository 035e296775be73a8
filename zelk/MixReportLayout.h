#pragma once

#include "common/platform/DrawTypes.h"
#include "zelk/MixDiagram.h"

// Where the blocks of the printed mix report stand, in 0.01 mm with y up, derived from the
// printable rectangle each time the page is drawn. The lower blocks (material table and
// characteristic values) move down when the sieve table or the evaluation table grows.
struct MixReportLayout
{
    static constexpr int kMaxWidth = 18300;
    static constexpr int kMaxHeight = 27500;
    static constexpr int kLowerBlocksTop = -17500; // from the page's top edge
    static constexpr int kSieveRowHeight = 320;
    static constexpr int kEvaluationRowHeight = 380;
    // The box of characteristic values stands right of the diagram.
    static constexpr int kBoxGap = CMixDiagram::kBoxGap;
    static constexpr int kBoxWidth = CMixDiagram::kBoxWidth;
    static constexpr int kChartHeight = 6000;

    Rect page; // the printable rectangle, at most kMaxWidth x kMaxHeight
    Point chart;
    Point sieveTable;
    Point evaluationTable;
    Point header;
    Point materialTable;
    Point characteristics;
    int lowering = 0;
    Rect diagram; // the chart's diagram, without its labels and box

    void Compute(const Rect& printable, int sieveCount, int evaluationRows);

    // How far the lower blocks go down: a tower of 20 sieves or more lengthens the sieve
    // table by 320 per sieve beyond 19, more than 10 evaluation rows lengthen that table by
    // 380 per row beyond 10; the blocks make room for the longer of the two.
    static int Lowering(int sieveCount, int evaluationRows);

    int Width() const { return page.right - page.left; }
    int Height() const { return page.top - page.bottom; }
    int Middle() const { return page.left + Width() / 2; }
};

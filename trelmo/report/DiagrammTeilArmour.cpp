// The two armourstone charts of the chart part: size distribution and mass distribution.
#include "trelmo/report/DiagrammTeil.h"

#include "common/NumberText.h"
#include "common/StringTool.h"
#include "common/kurve/DiaAchse.h"
#include "common/kurve/DiagramDrawing.h"
#include "common/platform/DeviceContext.h"
#include "common/platform/SelectionScope.h"
#include "trelmo/report/ReportDrawing.h"
#include "trelmo/report/ReportTextIds.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kPointRadius = 70;

// The chart stands 10 mm right of and above the rectangle's left and bottom edges.
Rect Narrowed(const Rect& rect)
{
    return Rect{rect.left + 1000, rect.top, rect.right, rect.bottom + 1000};
}

void DrawFrame(DeviceContext& dc, const Rect& r)
{
    dc.Polyline({{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}, {r.left, r.top}});
}

// An index below zero gives an empty text. The size chart counts indices down from the end of a
// list, so a list with fewer entries than there are sieve slots runs past its front, and those
// slots must read as having no value.
std::string Entry(const std::string& list, char separator, int index)
{
    return index < 0 ? std::string() : CStringTool::GetField(list, separator, index);
}

// Takes one end of a range text: "45-63" gives 45 for the lower bound and 63 for the upper. A text
// without a dash is a single number and serves as both bounds.
double RangeBound(const std::string& range, bool upper)
{
    // The search begins at the second character, so a leading minus sign belongs to the number and
    // is not taken for the dash of the range.
    const std::size_t dash = range.find('-', 1);
    if (dash == std::string::npos)
        return ParseDouble(range);
    return ParseDouble(upper ? range.substr(dash + 1) : range.substr(0, dash));
}

} // namespace

void DiagrammTeil::DrawArmourGradingChart(DeviceContext& dc, const Rect& rect, const std::string& valueString)
{
    const Rect r = Narrowed(rect);
    LogDiaLayout layout;
    InitDiaLayout(layout, r);
    layout.xMin = 1.0;
    layout.xMax = 400.0;
    DrawFrame(dc, r);
    layout.yCaption = MakeTranslatedText(6391, "Siebdurchgang [M.-%]");
    layout.title = MakeTranslatedText(6392, "Sieböffnungsweite [mm]");
    m_logDia.Create(dc, layout);
    for (const char* label : {"1", "10", "22.4", "31.5", "45", "63", "90", "125", "180", "250", "360"})
        m_logDia.SetXAchsenWert(ParseDouble(label), label, "Arial", 260, 2, 150, 1);

    auto part = [&valueString](int n) { return CStringTool::GetField(valueString, '|', n); };
    const std::string ranges = part(9);
    const std::string retained = part(12);
    const std::string passings = part(13);
    // The entry count of this one list fixes the index into the ranges, the retained values and
    // the passings, so all of them must have the same number of entries in the same order.
    const int n = CStringTool::GetFieldCount(part(10), '@');
    // Sizes ascend here while the lists are read from their end: with 11 entries, 22.4 at j = 1
    // reads entry 9 and 360 at j = 9 reads entry 1. A 0 marks a slot without a point; the two
    // outer slots are 0 from the start, and the loop below sets more.
    std::array<double, 11> sieve = {0, 22.4, 31.5, 45, 63, 90, 125, 180, 250, 360, 0};
    double smallestDropped = 0.0;
    for (int j = 0; j < 11; ++j) {
        if (sieve[static_cast<std::size_t>(j)] == 0.0)
            continue;
        const double t = sieve[static_cast<std::size_t>(j)];
        const std::string range = Entry(ranges, '@', n - 1 - j);
        if (!range.empty()) {
            m_logDia.SetDreieck(t, RangeBound(range, false), 1, 150, 0);
            m_logDia.SetDreieck(t, RangeBound(range, true), 0, 150, 0);
        }
        // A sieve without a retained value gets no point of its own. As the sizes ascend, the
        // first one dropped is also the smallest, and it is remembered as the place where the
        // curve reaches 100 %.
        if (Entry(retained, '@', n - 1 - j).empty()) {
            if (smallestDropped == 0.0 || t < smallestDropped)
                smallestDropped = t;
            sieve[static_cast<std::size_t>(j)] = 0.0;
        }
    }
    m_logDia.zeichnen(dc);

    PenScope pen(dc, LayoutPen(4));
    std::vector<CPunkt> points;
    for (int j = 0; j < 11; ++j) {
        if (sieve[static_cast<std::size_t>(j)] != 0.0)
            points.emplace_back(sieve[static_cast<std::size_t>(j)], ParseDouble(Entry(passings, '@', n - 1 - j)));
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i == 0)
            m_logDia.MoveToEx(dc, points[i].x, points[i].y);
        else
            m_logDia.LineTo(dc, points[i].x, points[i].y);
    }
    // The curve is closed at 100 % on the smallest dropped sieve: with nothing retained on 250 and
    // 360, the line runs from the point at 180 to 250. Without a single point there is no line to
    // continue, so only the circle is set.
    if (smallestDropped > 0.0) {
        if (points.empty())
            m_logDia.MoveToEx(dc, smallestDropped, 100.0);
        else
            m_logDia.LineTo(dc, smallestDropped, 100.0);
        m_logDia.DrawCircle(dc, smallestDropped, 100.0, kPointRadius);
    }
    // The circles follow once the whole line is drawn, so they lie on top of it.
    for (const CPunkt& p : points)
        m_logDia.DrawCircle(dc, p.x, p.y, kPointRadius);
}

void DiagrammTeil::DrawMassDistributionChart(DeviceContext& dc, const Rect& rect, const std::string& valueString)
{
    const Rect r = Narrowed(rect);
    auto part = [&valueString](int n) { return CStringTool::GetField(valueString, '|', n); };
    std::vector<double> limits;
    // Exactly four numbers are pushed whatever the text holds, so the fixed indices up to 3 used
    // here and in DrawMassLimits stay in range.
    for (int i = 0; i < 4; ++i)
        limits.push_back(ParseDouble(CStringTool::GetField(part(14), ' ', i)));
    LogDiaLayout layout;
    InitDiaLayout(layout, r);
    layout.xMin = 1.0;
    // The axis ends 40 % beyond the largest class limit, so that its step does not fall on the
    // frame: a limit of 3000 gives an axis up to 4200. DrawMassLine gets the same end and leaves
    // out heavier stones.
    layout.xMax = 1.4 * limits[3];
    DrawFrame(dc, r);
    layout.yCaption = MakeTranslatedText(6393, "Summe [Masse-%]");
    layout.title = MakeTranslatedText(6394, "Masse [kg]");
    // Without a chosen class the limits are 0: no logarithmic axis can be made, so only the
    // frame, the titles and the legend are drawn.
    const bool usable = m_logDia.CreateWithGrainAxis(dc, layout) != 0;
    m_logDia.zeichnen(dc);

    // The two helpers below select pens and do not put the old one back, so pen and font are saved
    // here, before them, and restored at the very end.
    const Pen previousPen = dc.GetPen();
    const Font previousFont = dc.GetFont();
    if (usable) {
        DrawMassLimits(dc, limits, part(17));
        DrawMassLine(dc, part(1), layout.xMax);
    }

    Font labelFont;
    m_logDia.CreateLabelFont(labelFont);
    dc.SelectFont(labelFont);
    const unsigned previousAlign = dc.SetTextAlign(TextAlign::Baseline | TextAlign::Left);
    // The legend stands in the strip that Narrowed left free under the chart. Its two strokes use
    // the pens of DrawMassLimits, 2 for the lower line and 3 for the upper, and must change
    // together with them.
    dc.SelectPen(LayoutPen(2));
    dc.MoveTo(r.left, r.bottom - 750);
    dc.LineTo(r.left + 1000, r.bottom - 750);
    dc.SelectPen(LayoutPen(3));
    dc.MoveTo(r.left, r.bottom - 650);
    dc.LineTo(r.left + 1000, r.bottom - 650);
    dc.TextOut(r.left + 1200, r.bottom - 820, MakeTranslatedText(kTextRequiredLimits, "Sollwertgrenzen"));
    dc.SetTextAlign(previousAlign);
    dc.SelectPen(previousPen);
    dc.SelectFont(previousFont);
}

// Draws the required ranges as two staircases over the class limits m, which must hold four
// entries. A rising curve between m[0] and m[1] can be no lower than what is required at m[0] and
// no higher than what is allowed at m[1], so the band there runs from lo[0] to hi[1].
void DiagrammTeil::DrawMassLimits(DeviceContext& dc, const std::vector<double>& m, const std::string& ranges)
{
    double lo[4];
    double hi[4];
    for (int i = 0; i < 4; ++i) {
        const std::string range = CStringTool::GetField(ranges, ' ', i);
        lo[i] = RangeBound(range, false);
        hi[i] = RangeBound(range, true);
    }
    // The upper line rises at the start of a class, the lower line at its end. With upper bounds 5
    // and 10 for the first two limits, the upper line stays at 5 up to m[0], jumps to 10 there and
    // keeps that up to m[1].
    const CPunkt upper[] = {{m[0], hi[0]}, {m[0], hi[1]}, {m[1], hi[1]}, {m[1], hi[2]},
                            {m[2], hi[2]}, {m[2], hi[3]}, {m[3], hi[3]}};
    const CPunkt lower[] = {{m[0], lo[0]}, {m[1], lo[0]}, {m[1], lo[1]}, {m[2], lo[1]},
                            {m[2], lo[2]}, {m[3], lo[2]}, {m[3], lo[3]}};

    dc.SelectPen(LayoutPen(3));
    // The line begins at 1 kg, the left end of the axis. If that point cannot be mapped, the whole
    // upper line is left out.
    const Point start = m_logDia.ToDevice(1.0, hi[0]);
    if (start.x != CDiaAchse::kUnmappable) {
        dc.MoveTo(start);
        for (const CPunkt& p : upper) {
            const Point d = m_logDia.ToDevice(p.x, p.y);
            // Only what lies right of the start: a class limit below 1 kg is skipped.
            if (d.x != CDiaAchse::kUnmappable && d.x > start.x)
                dc.LineTo(d);
        }
    }
    dc.SelectPen(LayoutPen(2));
    m_logDia.MoveTo(dc, 1.0, lo[0]);
    for (const CPunkt& p : lower)
        m_logDia.DrawLineTo(dc, p.x, p.y);
}

// Draws the cumulative share by mass of the single stones. Masses 10, 20 and 70 have a total of
// 100 and give the points (10, 10), (20, 30) and (70, 100). Empty entries are passed over.
void DiagrammTeil::DrawMassLine(DeviceContext& dc, const std::string& masses, double xMax)
{
    std::vector<double> values;
    const int count = CStringTool::GetFieldCount(masses, '@');
    for (int i = 0; i < count; ++i) {
        const std::string text = CStringTool::GetField(masses, '@', i);
        if (!text.empty())
            values.push_back(ParseDouble(text));
    }
    // Adding up shares from light to heavy needs ascending order, and the list comes in any order.
    std::sort(values.begin(), values.end());
    double total = 0.0;
    for (double v : values)
        total += v;
    // Keeps the division by the total below from running on an empty list or on zeros alone;
    // written this way round, it also stops a total that is not a number.
    if (!(total > 0.0))
        return;
    dc.SelectPen(LayoutPen(4));
    double sum = 0.0;
    bool first = true;
    for (double v : values) {
        if (v < 1.0 || v > xMax)
            continue;
        sum += v * 100.0 / total;
        if (first)
            m_logDia.MoveTo(dc, v, sum);
        else
            m_logDia.DrawLineTo(dc, v, sum);
        first = false;
    }
}

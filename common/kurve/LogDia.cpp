/*
 * Turns grain sizes and percentages into device positions on a diagram with a logarithmic x axis
 * and a linear y axis, and draws its grid, header, labels, legend and requirement markers. Create
 * stores the layout and opens a setup phase in which axis labels and markers are collected;
 * zeichnen draws them and closes that phase. The frame is drawn in coordinates relative to the
 * diagram, with y growing upward. zeichnen also records the origin that the page conversions
 * subtract, so curves, measured points and the public drawing calls need it to have run first.
 * Positions that have no logarithm or are not finite become CDiaAchse::kUnmappable, which the
 * drawing code skips.
 */
#include "common/kurve/LogDia.h"

#include "common/AppSettings.h"
#include "common/NumberText.h"
#include "common/Numbers.h"
#include "common/QaloApp.h"
#include "common/StringTool.h"
#include "common/Translate.h"
#include "common/kurve/DiaAchse.h"
#include "common/kurve/DiagramDrawing.h"
#include "common/kurve/DiagramFrame.h"
#include "common/kurve/PunktArray.h"
#include "common/kurve/RequirementSet.h"
#include "common/kurve/RequirementToken.h"
#include "common/platform/DeviceContext.h"
#include "common/platform/SelectionScope.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/ProgramWordTextIds.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPenUnit = 20;
constexpr int kMarkerCircleRadius = 100;

// Must be asked before a point is used in arithmetic or drawing: kUnmappable is an ordinary int,
// and adding a radius to it would hide it.
bool Mappable(Point p)
{
    return p.x != CDiaAchse::kUnmappable && p.y != CDiaAchse::kUnmappable;
}

} // namespace

CLogDia::CLogDia()
{
    // With density 0, CKurve::Densify puts nothing between the support points, so a polygon keeps
    // its corners; the spline asks for intermediate points.
    m_polygon.Create(0);
    m_spline.Create(20);
}

const AppSettings& CLogDia::Settings() const
{
    return DiagramSettings(m_settings);
}

// The scale is device units per decade: a width of 8000 from 0.01 to 100 covers four decades, so
// it is 2000. The comparisons are negated so that NaN limits are refused too. A scale of 0 marks
// the axis as unusable, and XToDevice, DeviceToX and DrawGrid test for it.
bool CLogDia::ComputeScale()
{
    const double a = m_layout.xMin;
    const double b = m_layout.xMax;
    if (!(a > 0.0) || !(b > a) || !std::isfinite(b)) {
        m_scale = 0.0;
        return false;
    }
    m_scale = m_layout.width / (std::log10(b) - std::log10(a));
    return true;
}

// Starts a new diagram and has to come before labels, markers and requirements, because it drops
// the earlier markers and legend and replaces the layout. A result of 0 means the x range is
// unusable; the layout is stored even then.
int CLogDia::Create(DeviceContext&, const LogDiaLayout& layout)
{
    m_layout = layout;
    m_labels.BeginSetup();
    m_markers.clear();
    // A diagram drawn again for another material must not show the last one's legend.
    m_lineTexts.clear();
    const bool usable = ComputeScale();
    return usable ? 1 : 0;
}

int CLogDia::CreateWithGrainAxis(DeviceContext& dc, const LogDiaLayout& layout)
{
    // Create comes first because it opens the label setup. Its result is handed on unchanged, so
    // the labels are added even to an axis without a usable range.
    const int result = Create(dc, layout);
    struct Standard
    {
        double x;
        const char* text;
    };
    static const Standard standard[] = {{0.02, "0.02"}, {0.06, "0.06"}, {0.1, "0.1"}, {0.2, "0.2"},
                                        {0.6, "0.6"},   {1, "1"},       {2, "2"},     {6, "6"},
                                        {10, "10"},     {20, "20"},     {60, "60"}};
    // These labels are added whatever the axis range is; DrawXLabels leaves out the ones beyond
    // it, such as 0.02 on an axis that starts at 0.06.
    for (const Standard& s : standard)
        SetXAchsenWert(s.x, s.text, "Arial", 260, 2, 150, 1);
    if (m_layout.xMax >= 100)
        SetXAchsenWert(100, "100", "Arial", 250, 2, 150, 1);
    if (m_layout.xMax >= 200)
        SetXAchsenWert(200, "200", "Arial", 250, 2, 150, 1);
    // An axis ending exactly at 600 gets no label there, unlike one ending at 100 or 200.
    if (m_layout.xMax > 600.1)
        SetXAchsenWert(600, "600", "Arial", 250, 2, 150, 1);
    return result;
}

void CLogDia::SetXAchsenWert(const DiaAchsenWert& label)
{
    m_labels.Add(label);
}

void CLogDia::SetXAchsenWert(double x, const std::string& text, const std::string& face, int height, int side,
                             int distance, int horizontal)
{
    m_labels.Add(x, text, face, height, side, distance, horizontal);
}

// Stores one marker for zeichnen. A nonzero lower makes a lower limit, whose triangle points up at
// the value from below. Line number 0 gives a triangle, 1 to 6 a circle on that requirement line.
void CLogDia::SetDreieck(double x, double y, int lower, int size, int style, int notEvaluated, int lineNumber)
{
    // After zeichnen has closed the setup a marker would no longer reach the drawing, so the
    // caller gets a message and nothing is stored.
    if (!m_labels.IsInSetup()) {
        ShowMessage("CLogDia\n\n"
                        + TranslatedText(
                            kTextMarkersTooEarly,
                            "WARNUNG:\nSetDreieck() darf nur NACH Create() \nund VOR zeichnen() aufgerufen werden"),
                    std::string(), MsgOk | MsgIconError);
        return;
    }
    // Once kMaxMarkers are stored, further markers are dropped without a message.
    if (static_cast<int>(m_markers.size()) >= kMaxMarkers)
        return;
    DiaDreieck marker;
    marker.x = x;
    marker.y = y;
    marker.lower = lower;
    marker.size = size;
    marker.style = style;
    marker.notEvaluated = notEvaluated;
    marker.lineNumber = lineNumber;
    m_markers.push_back(marker);
}

// Belongs between Create and zeichnen, once per Create: each call lowers the layout height by 50
// for every legend text that is not empty, so three texts cost 150. The y conversions use the
// reduced height, which keeps curves drawn later in step with the grid.
void CLogDia::SetRequirements(const RequirementSet& set)
{
    m_lineTexts = set.GetLineTexts();
    // Room for the legend row under the diagram.
    for (int i = 1; i <= 6; ++i) {
        if (!CStringTool::GetField(m_lineTexts, '|', i).empty())
            m_layout.height -= 50;
    }
    const std::string& rows = set.GetSieveRequirements();
    if (rows.empty())
        return;
    const int count = CStringTool::GetFieldCount(rows, '@');
    for (int r = 0; r < count; ++r)
        AddRequirementRow(CStringTool::GetField(rows, '@', r));
}

// Marks the rows that AddRequirementRow passes over because field 3 is not "1", so using both
// methods on one set marks no row twice. Rows with "0" in field 5 are left out here, and legend
// and height stay as they are.
void CLogDia::SetEvaluatedRequirements(const RequirementSet& set)
{
    const std::string& rows = set.GetSieveRequirements();
    if (rows.empty())
        return;
    const int count = CStringTool::GetFieldCount(rows, '@');
    for (int r = 0; r < count; ++r) {
        const std::string row = CStringTool::GetField(rows, '@', r);
        auto field = [&row](int n) { return CStringTool::GetField(row, '|', n); };
        if (field(3) != "1" && field(5) != "0" && field(7).empty())
            AddRowMarkers(row);
    }
}

void CLogDia::AddRequirementRow(const std::string& row)
{
    if (CStringTool::GetField(row, '|', 3) == "1" && CStringTool::GetField(row, '|', 7).empty())
        AddRowMarkers(row);
}

// Turns one '|' separated row into one marker, or two for a range. Field 0 is the x value, field 1
// the limit, field 4 tells whether the percentage counts as retained, field 5 whether it is
// evaluated, and field 8 names the requirement line.
void CLogDia::AddRowMarkers(const std::string& row)
{
    auto field = [&row](int n) { return CStringTool::GetField(row, '|', n); };
    const std::string token = field(1);
    // A row without a limit (or with a placeholder) has nothing to mark; read as a number it
    // would put a marker at 0 %.
    if (token.empty() || token.find('#') != std::string::npos)
        return;
    const int notEvaluated = field(5) == "0" ? 1 : 0;
    int lineNumber = qnum::ToInt(field(8));
    // A negative line number falls back to 0 and so becomes a plain triangle.
    if (lineNumber < 0)
        lineNumber = 0;
    const double x = ParseDouble(field(0));
    const bool retained = field(4) == "1";
    const std::string value = CStringTool::GetField(token, '_', 0);
    // The search starts at the second character so that a leading minus sign is not taken for the
    // dash of a range.
    const std::size_t dash = value.find('-', 1);
    if (dash == std::string::npos) {
        // Every limit that is not "_L..." marks a lower limit here, "_EQ" included.
        bool lower = token.find("_L") == std::string::npos;
        double y = ParseDouble(value);
        // The axis shows the share passing, so a retained value is mirrored and its direction
        // flips: at most 15 retained ("15_L") becomes at least 85 passing, a lower marker at 85.
        if (retained) {
            y = 100.0 - y;
            lower = !lower;
        }
        SetDreieck(x, y, lower ? 1 : 0, 200, 0, notEvaluated, lineNumber);
        return;
    }
    const double lo = ParseDouble(value.substr(0, dash));
    const double hi = ParseDouble(value.substr(dash + 1));
    // Mirroring swaps the roles of the two ends: 10-30 retained gives an upper marker at 90 and a
    // lower one at 70, while 10-30 passing gives a lower one at 10 and an upper one at 30.
    if (retained) {
        SetDreieck(x, 100.0 - lo, 0, 200, 0, notEvaluated, lineNumber);
        SetDreieck(x, 100.0 - hi, 1, 200, 0, notEvaluated, lineNumber);
    } else {
        SetDreieck(x, lo, 1, 200, 0, notEvaluated, lineNumber);
        SetDreieck(x, hi, 0, 200, 0, notEvaluated, lineNumber);
    }
}

// Draws the collected parts from back to front, with the markers last so that they lie over the
// grid. The device state is saved and restored around it, but the origin is kept for later page
// conversions.
void CLogDia::zeichnen(DeviceContext& dc)
{
    const int level = dc.SaveDC();
    const Point origin = DiagramFrame::BeginDiagram(dc, m_layout);
    m_originX = origin.x;
    m_originY = origin.y;

    DiagramFrame frame(dc, m_layout, Settings());
    {
        // The pen is declared before its scope, so it is destroyed after the scope has ended; the
        // other pens, brushes and fonts follow the same order.
        Pen gridPen;
        frame.LayoutPen(gridPen, 0, kPenUnit);
        PenScope pen(dc, gridPen);
        if (m_layout.background)
            DrawFractionHeader(frame);
        DrawGrid(frame);
        frame.DrawYNumbers();
        DrawXLabels(frame);
    }
    DrawTitleAndLegend(frame);
    frame.DrawYCaption(m_layout.yCaption);
    DrawTriangles(frame);

    dc.RestoreDC(level);
    // From here on SetDreieck refuses markers until the next Create.
    m_labels.EndSetup();
}

// The tolerance is relative, so that a value equal to an axis end is not lost to rounding: with a
// maximum of 100, values up to 100.0000001 count as inside. NaN is outside.
bool CLogDia::InXRange(double x) const
{
    const double tolerance = 1e-9;
    return x >= m_layout.xMin * (1.0 - tolerance) && x <= m_layout.xMax * (1.0 + tolerance);
}

void CLogDia::DrawGrid(DiagramFrame& frame)
{
    frame.DrawHorizontalGrid();
    if (!(m_scale > 0.0))
        return;
    // Lines at 1, 2, ..., 9 times each power of ten, stepping from the minimum. The small
    // tolerance keeps the line at the maximum that the summed steps reach only up to rounding.
    double v = m_layout.xMin;
    // The lines fall on round values when the minimum is a digit times a power of ten, since each
    // step is added to it. The counter bounds the loop whatever the range; at nine lines per
    // decade it allows for more than 100 decades.
    for (int n = 0; n < 1000 && v <= m_layout.xMax * (1.0 + 1e-9); ++n) {
        const int g = XToDevice(v, false);
        frame.Line(Point{g, 0}, Point{g, -m_layout.height});
        // The cast cuts toward zero, so below 1 the decade is one too high and is lowered in the
        // next line: 0.02 gives -1.69, then -1, then -2, a step of 0.01. The added hundredth keeps
        // a power of ten, or a sum just short of it, in its own decade: 0.1 gives -0.996, then 0,
        // then -1, a step of 0.1.
        const int decade = static_cast<int>(std::log10(v + v / 100.0));
        const int m = v < 0.999 ? decade - 1 : decade;
        v += std::pow(10.0, m);
    }
}

void CLogDia::DrawXLabels(DiagramFrame& frame)
{
    for (const DiaAchsenWert& label : m_labels.Labels()) {
        const int g = XToDevice(label.x, false);
        if (g == CDiaAchse::kUnmappable || g < 0 || !InXRange(label.x))
            continue;
        frame.DrawXLabel(label, g);
    }
}

// Each legend entry is a short line with a circle at both ends and its text to the right, drawn
// with the same layout pen, 10 + i, that DrawTriangles uses for requirement line i.
void CLogDia::DrawTitleAndLegend(DiagramFrame& frame)
{
    DeviceContext& dc = frame.Dc();
    const int titleY = frame.DrawTitle(m_layout.title);

    Font legendFont;
    CreateAngledFont(legendFont, m_layout.titleHeight - 100, m_layout.angle, m_layout.titleFace);
    FontScope font(dc, legendFont);
    BrushScope hollow(dc, StockHollowBrush());
    const int y = titleY - 500;
    int x = -500;
    for (int i = 1; i <= 6; ++i) {
        const std::string text = CStringTool::GetField(m_lineTexts, '|', i);
        // Skipping before x moves on closes the gap, so the remaining entries stand side by side.
        if (text.empty())
            continue;
        Pen linePen;
        frame.LayoutPen(linePen, 10 + i, kPenUnit);
        PenScope pen(dc, linePen);
        frame.Line(Point{x, y}, Point{x + 400, y});
        frame.Circle(Point{x, y}, kMarkerCircleRadius);
        frame.Circle(Point{x + 400, y}, kMarkerCircleRadius);
        frame.Text(Point{x + 600, y - 150}, text, TextAlign::Left | TextAlign::Bottom);
        // The text begins 600 to the right of x, so 800 plus its width leaves 200 before the next
        // entry. The width is measured while the legend font is still selected.
        x += dc.GetTextExtent(text).cx + 800;
    }
}

// Pass 0 draws the triangles of single limits, passes 1 to 6 one requirement line each, with their
// own pen and brush.
void CLogDia::DrawTriangles(DiagramFrame& frame)
{
    DeviceContext& dc = frame.Dc();
    const AppSettings& settings = frame.Settings();
    for (int pass = 0; pass <= 6; ++pass) {
        const int layout = pass == 0 ? 7 : 10 + pass;
        Pen passPen;
        frame.LayoutPen(passPen, layout, pass == 0 ? 1 : kPenUnit);
        Brush passBrush;
        CreateLayoutBrush(settings, passBrush, layout);
        PenScope pen(dc, passPen);
        BrushScope brush(dc, passBrush);

        // The pointers stay valid because m_markers does not change while drawing. Their order is
        // the order in which the markers were set, and the joins of a requirement line follow it
        // without sorting by x.
        std::vector<const DiaDreieck*> markers;
        for (const DiaDreieck& m : m_markers) {
            if (m.lineNumber == pass && InXRange(m.x) && XToDevice(m.x, false) != CDiaAchse::kUnmappable)
                markers.push_back(&m);
        }
        auto at = [this](const DiaDreieck& m) { return Point{XToDevice(m.x, false), YToDevice(m.y, false)}; };

        if (pass == 0) {
            for (const DiaDreieck* m : markers) {
                const Point tip = at(*m);
                const int h = m->size / 2;
                // y grows upward, so a lower limit has its base below the tip and points up. With
                // size 200 and the tip at (1000, -500), the base runs from 900 to 1100 at -700.
                const int base = m->lower ? tip.y - m->size : tip.y + m->size;
                const std::vector<Point> triangle = {{tip.x - h, base}, tip, {tip.x + h, base}};
                // A limit that is not evaluated is only outlined; the inner scopes put a wider pen
                // and a hollow brush over those of the pass.
                if (m->notEvaluated) {
                    Pen outline;
                    frame.LayoutPen(outline, 7, kPenUnit);
                    PenScope outlinePen(dc, outline);
                    BrushScope hollow(dc, StockHollowBrush());
                    frame.Triangle(triangle);
                } else {
                    frame.Triangle(triangle);
                }
            }
            continue;
        }
        // A requirement line: the joins first, so that the circles lie on top of them.
        for (std::size_t i = 1; i < markers.size(); ++i)
            frame.Line(at(*markers[i - 1]), at(*markers[i]));
        for (const DiaDreieck* m : markers) {
            if (m->notEvaluated) {
                BrushScope hollow(dc, StockHollowBrush());
                frame.Circle(at(*m), kMarkerCircleRadius);
            } else {
                frame.Circle(at(*m), kMarkerCircleRadius);
            }
        }
    }
}

// Draws three stacked rows above the diagram: starting at G, the fine divisions take height B, the
// main fractions M and the two overall groups T. Boundaries that belong to a higher row are drawn
// through the rows beneath it.
void CLogDia::DrawFractionHeader(DiagramFrame& frame)
{
    const int T = m_layout.headerTop;
    const int M = m_layout.headerMiddle;
    const int B = m_layout.headerBottom;
    const int G = m_layout.headerGap;
    const double xMax = m_layout.xMax;
    // The limit lies just under 0.06 so that an axis starting at 0.06, even with rounding in the
    // value, gets no silt part.
    const bool silt = m_layout.xMin < 0.05999;

    // The header stays within the size axis: bands that reach beyond it are cut at its edges,
    // and what lies wholly outside (the silt part left of a 0.02 mm axis, the stones right of
    // a 45 mm one) is left out rather than drawn beside the diagram.
    auto vertical = [&](double v, int y1, int y2) {
        const int g = XToDevice(v, false);
        if (g != CDiaAchse::kUnmappable && g >= 0 && g <= m_layout.width)
            frame.Line(Point{g, y1}, Point{g, y2});
    };
    auto horizontal = [&](double v1, double v2, int y) {
        int g1 = 0;
        int g2 = 0;
        if (HeaderSpan(v1, v2, g1, g2))
            frame.Line(Point{g1, y}, Point{g2, y});
    };

    vertical(0.06, 0, G + B + M + T);
    vertical(xMax, 0, G + B + M + T);
    vertical(2, G, G + B + M);
    vertical(60, G, G + B + M);
    for (double v : {0.2, 0.6, 6.0, 20.0})
        vertical(v, G, G + B);
    for (int y : {G, G + B + M, G + B + M + T})
        horizontal(0.06, xMax, y);
    // On an axis that starts above 0.001 the verticals left of it drop out, while the horizontals
    // and texts are cut to start at the axis edge.
    if (silt) {
        vertical(0.001, 0, G + B + M + T);
        vertical(0.002, G, G + B + M);
        vertical(0.006, G, G + B);
        vertical(0.02, G, G + B);
        for (int y : {G, G + B + M, G + B + M + T})
            horizontal(0.001, 0.06, y);
    }

    // Text height is about three quarters of the row, cut down to a multiple of ten by integer
    // division: 500 gives 125, 375 and then 370.
    const int topHeight = (T / 4 * 3) / 10 * 10;
    DrawHeaderText(frame, 0.06, xMax, G + B + M, topHeight, 6600, "Siebkorn");
    if (silt)
        DrawHeaderText(frame, 0.001, 0.06, G + B + M, topHeight, 6601, "Schlämmkorn");

    const int middleHeight = (M / 4 * 3) / 10 * 10;
    DrawHeaderText(frame, 0.06, 2, G + B, middleHeight, 6602, "Sand");
    DrawHeaderText(frame, 2, 60, G + B, middleHeight, 6603, "Kies");
    if (silt)
        DrawHeaderText(frame, 0.002, 0.06, G + B, middleHeight, 6604, "Schluff");

    const int F = (B / 4 * 3) / 10 * 10;
    DrawHeaderText(frame, 0.06, 0.2, G, F, 6605, "Fein-");
    DrawHeaderText(frame, 0.2, 0.6, G, F, 6606, "Mittel-");
    DrawHeaderText(frame, 0.6, 2, G, F, 6607, "Grob-");
    DrawHeaderText(frame, 2, 6, G, F, 6608, "Fein-");
    DrawHeaderText(frame, 6, 20, G, F, 6609, "Mittel-");
    DrawHeaderText(frame, 20, 60, G, F, 6610, "Grob-");
    if (silt) {
        DrawHeaderText(frame, 0.002, 0.006, G, F, 6611, "Fein-");
        DrawHeaderText(frame, 0.006, 0.02, G, F, 6612, "Mittel-");
        DrawHeaderText(frame, 0.02, 0.06, G, F, 6613, "Grob-");
    }

    const int smallHeight = static_cast<int>(F / 1.3);
    if (silt)
        DrawHeaderText(frame, 0.001, 0.002, G + B, smallHeight, 6614, "Feinstes");
    DrawHeaderText(frame, 60, xMax, G + B, smallHeight, 6615, "Steine");
}

// Gives the visible part of a band in device units. A band wholly beyond one side has both ends
// clamped to the same edge, so the strict comparison reports nothing to draw; 60 to 45 on an axis
// ending at 45 is such a case.
bool CLogDia::HeaderSpan(double x1, double x2, int& g1, int& g2) const
{
    g1 = XToDevice(x1, false);
    g2 = XToDevice(x2, false);
    if (g1 == CDiaAchse::kUnmappable || g2 == CDiaAchse::kUnmappable)
        return false;
    g1 = std::clamp(g1, 0, m_layout.width);
    g2 = std::clamp(g2, 0, m_layout.width);
    return g1 < g2;
}

// The text is centred on the visible part of the band, not on the whole band, and y is its lower
// edge.
void CLogDia::DrawHeaderText(DiagramFrame& frame, double x1, double x2, int y, int height, int id, const char* german)
{
    int g1 = 0;
    int g2 = 0;
    if (!HeaderSpan(x1, x2, g1, g2))
        return;
    Font font;
    CreateAngledFont(font, height, m_layout.angle, m_layout.headerFace);
    FontScope fontScope(frame.Dc(), font);
    frame.Text(Point{(g1 + g2) / 2, y}, TranslatedText(id, german, m_printing), TextAlign::Center | TextAlign::Bottom);
}

// Curve points go through ToDevice, which subtracts the origin found by zeichnen; call it after
// zeichnen so that the curves lie on the grid.
int CLogDia::DrawCurves(DeviceContext& dc, const std::string& list, int offsetX, int offsetY)
{
    return DrawCurveList(
        dc, list, Settings(), 8, [this](double x, double y) { return ToDevice(x, y); }, offsetX, offsetY, m_spline,
        m_polygon);
}

void CLogDia::CreateLabelFont(Font& font) const
{
    CreateAngledFont(font, m_layout.titleHeight, m_layout.angle, m_layout.titleFace);
}

// The minimum maps to 0 and the maximum to the width: from 0.01 at 2000 units per decade, x = 1
// lies at 4000. With page set, the origin is subtracted as well. kUnmappable is returned before
// that, so callers can compare with it directly.
int CLogDia::XToDevice(double x, bool page) const
{
    if (!(m_scale > 0.0) || !(x > 0.0) || !std::isfinite(x))
        return CDiaAchse::kUnmappable;
    const int d = TruncateDeviceOffset((std::log10(x) - std::log10(m_layout.xMin)) * m_scale);
    return page ? d - m_originX : d;
}

// 100 % lies at 0 and 0 % at -height: with a height of 4000, 25 % lies at -3000. Values outside 0
// to 100 are not cut off and land outside the frame.
int CLogDia::YToDevice(double y, bool page) const
{
    if (!std::isfinite(y))
        return CDiaAchse::kUnmappable;
    const int height = m_layout.height;
    const int d = -height - TruncateDeviceOffset(-(height * y / 100.0));
    return page ? d - m_originY : d;
}

// One bad coordinate makes the whole point unmappable, so that no half valid point reaches a
// drawing call.
Point CLogDia::ToDevice(double x, double y) const
{
    const int dx = XToDevice(x, true);
    const int dy = YToDevice(y, true);
    if (dx == CDiaAchse::kUnmappable || dy == CDiaAchse::kUnmappable)
        return Point{CDiaAchse::kUnmappable, CDiaAchse::kUnmappable};
    return Point{dx, dy};
}

// Reverses XToDevice for page coordinates. With minimum 0.01, scale 2000 and origin 500, d = 3500
// gives 4000 / 2000 = 2 decades and thus x = 1. Without a usable scale the axis minimum is
// returned.
double CLogDia::DeviceToX(int d) const
{
    if (!(m_scale > 0.0))
        return m_layout.xMin;
    return std::pow(10.0, std::log10(m_layout.xMin) + (static_cast<double>(d) + m_originX) / m_scale);
}

// Reverses YToDevice for page coordinates; a height of 0 would divide by zero and gives 0 instead.
double CLogDia::DeviceToY(int d) const
{
    if (m_layout.height == 0)
        return 0.0;
    return 100.0 - (-static_cast<double>(d) - m_originY) * 100.0 / m_layout.height;
}

void CLogDia::MoveTo(DeviceContext& dc, double x, double y) const
{
    MoveToEx(dc, x, y);
}

Point CLogDia::MoveToEx(DeviceContext& dc, double x, double y) const
{
    const Point p = ToDevice(x, y);
    // The pen stays where it was, and its position is returned in place of the one before a move.
    if (!Mappable(p))
        return dc.GetCurrentPosition();
    return dc.MoveTo(p);
}

// An unmappable point is passed over without moving, so the next line starts from the last point
// reached and bridges the gap.
void CLogDia::LineTo(DeviceContext& dc, double x, double y) const
{
    const Point p = ToDevice(x, y);
    if (Mappable(p))
        dc.LineTo(p);
}

void CLogDia::DrawCircle(DeviceContext& dc, double x, double y, int radius) const
{
    const Point p = ToDevice(x, y);
    if (Mappable(p))
        dc.Ellipse(p.x - radius, p.y + radius, p.x + radius, p.y - radius);
}

void DrawRequirementMarker(CLogDia& diagram, double x, const std::string& token)
{
    for (const RequirementMarker& m : ComputeRequirementMarkers(x, token))
        diagram.SetDreieck(m.x, m.y, m.lower ? 1 : 0, 200, 0);
}

// SetRequirements goes first to set the legend, the reduced height and the row markers; the limits
// of kinds 1 to 9 are then added one by one. Like SetDreieck, it needs the phase between Create
// and zeichnen.
void DrawRequirementMarkers(CLogDia& diagram, const RequirementSet& requirements)
{
    diagram.SetRequirements(requirements);
    for (int kind = 1; kind <= 9; ++kind) {
        std::string label;
        std::string token;
        if (!requirements.GetRequirementWithLabel(kind, label, token))
            continue;
        // The label of this kind can be a size range, and its lower end is where the marker
        // belongs: "2-4" becomes "2". Without a dash the label stays whole.
        if (kind == 5)
            label = label.substr(0, label.find('-'));
        DrawRequirementMarker(diagram, TextToDouble(label), token);
    }
}

// Draws a hollow circle per measured point and joins neighbours in the order given. It uses page
// coordinates and so belongs after zeichnen. Fewer than two points draw nothing.
void DrawMeasuredPoints(const CPunktArray& points, DeviceContext& dc, int radius, const CLogDia& diagram)
{
    if (points.GetAnz() < 2)
        return;
    Pen pointPen;
    CQaloApp::CreateLayoutPen(diagram.Settings(), pointPen, 6, kPenUnit);
    PenScope pen(dc, pointPen);
    BrushScope brush(dc, StockHollowBrush());
    bool previousDrawn = false;
    Point previous;
    for (const CPunkt& p : points.Points()) {
        const Point d = diagram.ToDevice(p.x, p.y);
        if (!Mappable(d) || d.x <= 0) {
            // Forgetting the previous point breaks the line here, so that no join runs across a
            // point that could not be drawn.
            previousDrawn = false;
            continue;
        }
        dc.Ellipse(d.x - radius, d.y + radius, d.x + radius, d.y - radius);
        if (previousDrawn) {
            dc.MoveTo(previous);
            dc.LineTo(d);
        }
        previous = d;
        previousDrawn = true;
    }
}

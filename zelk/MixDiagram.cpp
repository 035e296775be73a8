/*
 * Draws a mix's grading chart, for the screen or for paper, into a given rectangle. Draw sets up
 * the logarithmic diagram first, because the curve code maps sizes and passings through it. Grid,
 * material curves, mixture, target curves and value box then follow, so later parts lie over
 * earlier ones. The session is only read, and its mixture must already be computed.
 */
#include "zelk/MixDiagram.h"

#include "common/NumberText.h"
#include "common/Translate.h"
#include "common/kurve/DiaAchse.h"
#include "common/kurve/PolygonMonoton.h"
#include "common/kurve/PunktArray.h"
#include "common/kurve/RequirementSet.h"
#include "common/platform/DeviceContext.h"
#include "common/platform/SelectionScope.h"
#include "trelmo/report/DcStateSaver.h"
#include "trelmo/report/DiagrammTeil.h"
#include "trelmo/report/ReportDrawing.h"
#include "trelmo/report/ReportFonts.h"
#include "zelk/ZelkSession.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPointRadius = 100;

// A point counts as unmappable if either coordinate carries the marker value. Such a point must be
// skipped before drawing, since the marker is not a position.
bool Mappable(Point p)
{
    return p.x != CDiaAchse::kUnmappable && p.y != CDiaAchse::kUnmappable;
}

// A material's pen: width factor 1 is the thinnest line in the layout's style, 2 to 5 a
// solid line 20 units per step.
Pen MaterialPen(const MixLineLayout& layout)
{
    // The stored style applies only at factor 1. A factor of 3 gives 60 units, and a stored 9 is
    // held at 5 and gives 100.
    const COLORREF color = MakeColorref(layout.red, layout.green, layout.blue);
    if (layout.width <= 1)
        return Pen{PenStyleFromInt(layout.style), 0, color};
    return Pen{PenStyle::Solid, std::min(layout.width, 5) * 20, color};
}

void Circle(DeviceContext& dc, Point c, int radius)
{
    // With y pointing up, the top edge is the centre plus the radius.
    dc.Ellipse(c.x - radius, c.y + radius, c.x + radius, c.y - radius);
}

// A polyline cut to the diagram's width: sizes beyond the axis (a 125 mm sieve on the 100 mm
// axis) would run into the box.
void DrawClippedLine(DeviceContext& dc, const std::vector<Point>& points, const Rect& diagram)
{
    // Each segment is cut on its own as a + t * (b - a), with t from 0 to 1, and the visible
    // pieces are joined into runs. Only x is limited; y passes through unchanged.
    const double x0 = diagram.left;
    const double x1 = diagram.right;
    std::vector<Point> run;
    auto flush = [&]() {
        if (run.size() >= 2)
            dc.Polyline(run);
        run.clear();
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point a = points[i - 1];
        const Point b = points[i];
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        double t0 = 0.0;
        double t1 = 1.0;
        // A vertical segment would divide by zero below. It is either wholly inside and kept, or
        // ends the run.
        if (dx == 0.0) {
            if (a.x < x0 || a.x > x1) {
                flush();
                continue;
            }
        } else {
            // With edges at 1000 and 11000, a segment from (10000, 5000) to (12000, 6000) gives ta
            // = -4.5 and tb = 0.5. It is therefore drawn for t from 0 to 0.5 and ends at (11000,
            // 5500).
            double ta = (x0 - a.x) / dx;
            double tb = (x1 - a.x) / dx;
            if (ta > tb)
                std::swap(ta, tb);
            t0 = std::max(0.0, ta);
            t1 = std::min(1.0, tb);
            // This happens when both ends lie beyond the same edge, for example x from 11500 to
            // 12500, where t1 becomes -0.5.
            if (t0 > t1) {
                flush();
                continue;
            }
        }
        auto at = [&](double t) {
            return Point{static_cast<int>(std::lround(a.x + t * dx)), static_cast<int>(std::lround(a.y + t * dy))};
        };
        const Point p = at(t0);
        // Neighbouring segments inside the diagram share their point. A different start means the
        // line left and came back, so a new run begins instead of a stroke joining the two places.
        if (!run.empty() && run.back() != p)
            flush();
        if (run.empty())
            run.push_back(p);
        run.push_back(at(t1));
    }
    flush();
}

} // namespace

CMixDiagram::CMixDiagram(const CZelkSession& session, Medium medium) : m_session(session), m_medium(medium)
{
    m_diagram.SetPrinting(medium == Medium::Paper);
}

std::string CMixDiagram::Text(int id, const std::string& german) const
{
    return m_medium == Medium::Paper ? MakeTranslatedText(id, german) : TranslatedText(id, german);
}

void CMixDiagram::Draw(DeviceContext& dc, const Rect& diagram)
{
    const CMixFile& mix = m_session.Mix();
    LogDiaLayout layout;
    InitDiaLayout(layout, diagram);
    layout.xMin = 0.02;
    layout.xMax = mix.wideAxis ? 400.0 : 100.0;
    layout.yCaption = Text(7124, "Siebdurchgang in M.-%");
    layout.title = Text(7125, "Korndurchmesser [mm]");
    layout.background = 0;
    m_diagram.Create(dc, layout);

    struct Label
    {
        double x;
        const char* text;
    };
    static const Label labels[] = {{0.02, "0.02"}, {0.063, "0.06"}, {0.1, "0.1"}, {0.2, "0.2"}, {0.6, "0.6"},
                                   {1, "1"},       {2, "2"},        {6, "6"},     {10, "10"},   {20, "20"},
                                   {60, "60"},     {90, "90"},      {180, "180"}, {360, "360"}};
    for (const Label& label : labels) {
        if (label.x == 0.02 && m_medium == Medium::Screen)
            continue;
        // The 100 mm axis ends its labels at 90; 180 and 360 appear only on the wide one.
        if (label.x <= layout.xMax)
            m_diagram.SetXAchsenWert(label.x, label.text, "Arial", 260, 2, 150, 1);
    }

    // The markers of the rows the evaluation judges, so that every limit in its table shows.
    if (m_session.RequirementChosen()) {
        DrawRequirementMarkers(m_diagram, m_session.Requirements());
        m_diagram.SetEvaluatedRequirements(m_session.Requirements());
    }

    DcStateSaver saver(dc, BkMode::Transparent);
    m_diagram.zeichnen(dc);
    DrawCurves(dc, diagram);
    if (!mix.targetCurves.empty())
        m_diagram.DrawCurves(dc, mix.targetCurves, 0, 0);
    DrawBox(dc, diagram);
}

void CMixDiagram::DrawCurves(DeviceContext& dc, const Rect& diagram)
{
    const CMixFile& mix = m_session.Mix();
    const CMixture& mixture = m_session.Mixture();
    const bool materials = m_medium == Medium::Screen || mix.printAllCurves == "1";
    if (materials) {
        // The index also selects the material's line layout, so the loop must stop at the size of
        // that array even if the list is longer.
        for (std::size_t m = 0; m < mix.materials.size() && m < CMixFile::kMaxMaterials; ++m) {
            const CMaterial& material = mix.materials[m];
            CPunktArray support;
            for (std::size_t i = 0; i < material.sizes.size() && i < material.passings.size(); ++i) {
                // The points are mapped first and the curve is fitted in device units, so it is
                // smooth on the logarithmic axis as drawn.
                const Point p = m_diagram.ToDevice(ParseDouble(material.sizes[i]), ParseDouble(material.passings[i]));
                if (Mappable(p))
                    support.Add(p.x, p.y);
            }
            CPolygonMonoton curve;
            // A material whose points yield no curve is left out, and the others are still drawn.
            if (!curve.CreateAndSet(20, support))
                continue;
            std::vector<Point> line;
            for (const CPunkt& p : curve.GetPunkte().Points())
                line.push_back(Point{static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))});
            PenScope pen(dc, MaterialPen(mix.layouts[m]));
            DrawClippedLine(dc, line, diagram);
        }
    }

    // The printout always shows the mixture, whatever the screen leaves out.
    const bool showMixture = m_medium == Medium::Paper || !mix.withoutMixture;
    if (showMixture) {
        std::vector<Point> line;
        // Unlike the materials, the mixture is joined by straight segments between its sieve
        // points.
        for (const CSiebPunkt& point : mixture.Points()) {
            const Point p = m_diagram.ToDevice(point.size, RoundToDecimals(point.passing, 1));
            if (Mappable(p))
                line.push_back(p);
        }
        PenScope pen(dc, Pen{PenStyle::Solid, 80, MakeColorref(127, 0, 127)});
        DrawClippedLine(dc, line, diagram);
    }
    PenScope pen(dc, Pen{PenStyle::Solid, 1, MakeColorref(191, 0, 191)});
    BrushScope brush(dc, SolidBrush(MakeColorref(255, 255, 0)));
    auto circles = [&](const std::vector<CSiebPunkt>& points) {
        for (const CSiebPunkt& point : points) {
            const Point p = m_diagram.ToDevice(point.size, point.passing);
            // Circles do not pass through the line clipping, so points beyond the diagram's sides
            // are dropped here.
            if (Mappable(p) && p.x >= diagram.left && p.x <= diagram.right)
                Circle(dc, p, kPointRadius);
        }
    };
    // Read points are marked even when the mixture itself is hidden.
    if (showMixture)
        circles(mixture.Points());
    circles(mixture.ReadPoints());
}

void CMixDiagram::DrawBox(DeviceContext& dc, const Rect& diagram)
{
    const CMixture& mixture = m_session.Mixture();
    const std::vector<std::string> rows = mixture.Characteristics(m_session.Mix().passingDecimals);
    const int notMet = mixture.NotMetCount();
    const int left = diagram.right + kBoxGap;
    const int top = diagram.top;
    // The height does not follow the number of rows: 100 above and 500 for each row let 13 rows
    // take 6600 of the 6800. The notice adds 380.
    const int height = 6800 + (notMet > 0 ? 380 : 0);

    DcStateSaver saver(dc, BkMode::Transparent);
    {
        PenScope pen(dc, Pen{PenStyle::Solid, 10, MakeColorref(0, 0, 0)});
        BrushScope brush(dc, StockWhiteBrush());
        dc.Rectangle(left, top, left + kBoxWidth, top - height);
    }
    dc.SelectFont(ReportFonts::Make("Times New Roman", 450, 400, 1));
    dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
    int y = top - 100;
    for (const std::string& row : rows) {
        // A row is "label|value", and anything after a second bar is ignored. Without a bar the
        // whole row is the label and the value stays empty.
        const std::size_t bar = row.find('|');
        const std::string label = row.substr(0, bar);
        std::string value = bar == std::string::npos ? std::string() : row.substr(bar + 1);
        value = value.substr(0, value.find('|'));
        dc.TextOut(left + 3200, y, label);
        dc.TextOut(left + 5800, y, value);
        y -= 500;
    }
    if (notMet > 0) {
        const std::string notice = Text(7126, "Anz. nicht erfüllter Anforder.:") + " " + std::to_string(notMet);
        // A translation longer than the box is set smaller rather than running out of it.
        int size = 450;
        dc.SelectFont(ReportFonts::Make("Times New Roman", size, 400, 1));
        // The text must fit the box less 100 on each side. The font shrinks by 10 at a time and
        // stops at 200, even if the text is still too wide.
        while (size > 200 && dc.GetTextExtent(notice).cx > kBoxWidth - 200) {
            size -= 10;
            dc.SelectFont(ReportFonts::Make("Times New Roman", size, 400, 1));
        }
        dc.SetTextColor(MakeColorref(255, 0, 0));
        dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
        // y has already moved one row past the last one, and the sum comes to y - 116. After 13
        // rows that is top - 6716, inside a box ending at top - 7180.
        dc.TextOut(left + 100, y + 500 - 450 - 166, notice);
    }
}

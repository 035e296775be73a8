/*
 * Draws the grain-size chart of a statistic into a rectangle of a device context. Draw sets up the
 * diagram with its axes and requirement markers, then lays the curves over it: material, maximum,
 * minimum, mean and finally the required curves. CurvePoints pairs the tower's sieves with the
 * stored values by position, and AxisStart picks the left end of the axis, which also decides the
 * labels and points that are left out.
 */
#include "brenlo/StatChart.h"

#include "brenlo/StatAuswertung.h"
#include "brenlo/Statistik.h"
#include "brenlo/TestLine.h"
#include "common/NumberText.h"
#include "common/Translate.h"
#include "common/kurve/DiagramDrawing.h"
#include "common/kurve/LogDia.h"
#include "common/kurve/PunktArray.h"
#include "common/kurve/RequirementSet.h"
#include "common/platform/DeviceContext.h"

namespace {

constexpr int kPointRadius = 80;
const COLORREF kBlue = MakeColorref(0, 0, 191);

// Circles are drawn in a second pass so that the line does not run across them. Points left of
// xMin are dropped without interpolation, so the line begins at the first point inside the axis.
void DrawCurve(DeviceContext& dc, const CLogDia& dia, const std::vector<std::pair<double, double>>& points,
               const Pen& linePen, const Pen& circlePen, double xMin)
{
    bool first = true;
    dc.SelectPen(linePen);
    for (const auto& [x, y] : points) {
        if (x < xMin)
            continue;
        if (first)
            dia.MoveTo(dc, x, y);
        else
            dia.LineTo(dc, x, y);
        first = false;
    }
    dc.SelectPen(circlePen);
    for (const auto& [x, y] : points)
        if (x >= xMin)
            dia.DrawCircle(dc, x, y, kPointRadius);
}

} // namespace

// Reads the first group of the value only. An empty value yields no point, but the index still
// advances, so the remaining values stay with their own sieves.
std::vector<std::pair<double, double>> StatChart::CurvePoints(const std::string& tower, const std::string& value)
{
    std::vector<std::pair<double, double>> points;
    const std::vector<std::string> sieves = StatAuswertung::TowerSieves(tower);
    const std::vector<std::string> values = test_line::Fields(test_line::Group(test_line::Groups(value), 0));
    for (std::size_t i = 0; i < sieves.size(); ++i) {
        const std::string v = test_line::Field(values, i);
        // Of a run of "100.0" just the first is kept: "90.0", "100.0", "100.0" gives two points.
        // The comparison is on text, so "100" would not be recognised.
        if (i > 0 && v == "100.0" && test_line::Field(values, i - 1) == "100.0")
            continue;
        if (v.empty())
            continue;
        points.emplace_back(ParseDouble(sieves[i]), ParseDouble(v));
    }
    return points;
}

double StatChart::AxisStart(const CStatistik& statistik)
{
    // The railway flag also marks the railway grain mixtures (0/32 and finer), whose curves
    // would nearly vanish left of 20 mm: only ballast ("G") starts there.
    return statistik.HasTypFlag('G') ? 20.0 : 0.02;
}

void StatChart::Draw(DeviceContext& dc, const Rect& rect, const CStatistik& statistik,
                     const RequirementSet& requirements, const std::string& title)
{
    // Pens, brush, font, text alignment and background mode are changed below; RestoreDC at the
    // end gives the caller its settings back.
    const int saved = dc.SaveDC();
    LogDiaLayout layout;
    layout.left = rect.left;
    layout.top = rect.top;
    layout.width = rect.right - rect.left;
    // Top minus bottom, as y grows upwards here; the rectangle's top must be the larger value.
    layout.height = rect.top - rect.bottom;
    layout.yNumberFace = layout.yCaptionFace = layout.titleFace = layout.headerFace = "Arial";
    layout.yNumberHeight = 260;
    layout.yNumberSide = 1;
    layout.yNumberDistance = 200;
    layout.yCaptionHeight = 350;
    layout.yCaptionSide = 1;
    layout.yCaptionDistance = 600;
    layout.titleHeight = 350;
    layout.titleDistance = 500;
    layout.xMin = AxisStart(statistik);
    layout.xMax = RoundUpGrainAxisMax(0);
    layout.yCaption = TranslatedText(7392, "Siebdurchgang in M.-%");
    layout.title = TranslatedText(7393, "Korndurchmesser [mm]");

    CLogDia dia;
    dia.SetPrinting(true);
    dia.Create(dc, layout);
    struct Label
    {
        double x;
        const char* text;
    };
    static const Label labels[] = {{0.02, "0.02"}, {0.06, "0.06"}, {0.1, "0.1"}, {0.2, "0.2"}, {0.6, "0.6"}, {1, "1"},
                                   {2, "2"},       {6, "6"},       {10, "10"},   {20, "20"},   {60, "60"}};
    for (const Label& l : labels)
        if (l.x >= layout.xMin)
            dia.SetXAchsenWert(l.x, l.text, "Arial", 260, 2, 150, 1);
    // These labels depend on where the axis ends: with an end at 100 the "100" is left out, with
    // an end at 250 "100" and "200" appear.
    for (const Label& l : {Label{100, "100"}, Label{200, "200"}, Label{600, "600"}})
        if (layout.xMax > l.x + 0.1)
            dia.SetXAchsenWert(l.x, l.text, "Arial", 260, 2, 150, 1);

    // Markers, like the axis labels above, are given to dia before zeichnen draws it; the curves
    // follow afterwards and so lie on top.
    DrawRequirementMarkers(dia, requirements);
    dc.SetBkMode(BkMode::Transparent);
    dia.zeichnen(dc);

    const Pen blue{PenStyle::Solid, 15, kBlue};
    dc.SelectPen(blue);
    dc.SelectBrush(StockWhiteBrush());
    CPunktArray material;
    material.ParsePoints(statistik.GetMaterialCurve());
    if (material.GetAnz() > 0)
        DrawMeasuredPoints(material, dc, kPointRadius, dia);
    const std::string tower = statistik.Value("SIEBTURM");
    DrawCurve(dc, dia, CurvePoints(tower, statistik.Value("S_MAXIMUM")), blue, blue, layout.xMin);
    DrawCurve(dc, dia, CurvePoints(tower, statistik.Value("S_MINIMUM")), blue, blue, layout.xMin);
    // The mean gets a wide line to stand out from the blue limits, but thin circles, since the
    // wide pen would fill much of a circle of radius 80.
    const Pen black{PenStyle::Solid, 50, MakeColorref(0, 0, 0)};
    const Pen thin{PenStyle::Solid, 1, MakeColorref(0, 0, 0)};
    DrawCurve(dc, dia, CurvePoints(tower, statistik.Value("S_MITTELWERT")), black, thin, layout.xMin);
    dia.DrawCurves(dc, statistik.Value("SOLLKURVEN"), 0, 0);

    if (!title.empty()) {
        dc.SelectFont(Font{350, 0, 0, 0, 400, false, false, "Courier New"});
        dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
        // With y growing upwards this places the title above the chart and left of its edge,
        // outside rect, so the caller needs free space there.
        dc.TextOut(rect.left - 1000, rect.top + 1000, title);
    }
    dc.RestoreDC(saved);
}

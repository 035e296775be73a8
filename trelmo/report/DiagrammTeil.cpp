/*
 * Draws the grading chart on a logarithmic grain axis and the railway-ballast chart of a report
 * page. One of the two load methods first fills the sieve list, passings, target curves and plant
 * points; the draw methods then only read them. Sieve sizes and passings are paired by their index
 * in two ";" lists, filtered into measured points, mapped to device coordinates by the chart
 * object and joined by a curve there. The chart's axes have to be created before anything is
 * mapped, as the mapping depends on the layout.
 */
#include "trelmo/report/DiagrammTeil.h"

#include "common/AppSettings.h"
#include "common/NumberText.h"
#include "common/QaloApp.h"
#include "common/SizeText.h"
#include "common/StringTool.h"
#include "common/UnitText.h"
#include "common/kurve/DiaAchse.h"
#include "common/kurve/DiagramDrawing.h"
#include "common/kurve/RequirementSet.h"
#include "common/kurve/RequirementToken.h"
#include "common/platform/DeviceContext.h"
#include "common/platform/SelectionScope.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/report/DcStateSaver.h"
#include "trelmo/report/ReportDrawing.h"
#include "trelmo/report/ReportTextIds.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kUnit = 20;
constexpr int kPointRadius = 70;

// Either coordinate alone can be unmappable, and one such value is enough to drop the point.
bool Mappable(Point p)
{
    return p.x != CDiaAchse::kUnmappable && p.y != CDiaAchse::kUnmappable;
}

// Rounding comes before the conversion, so 10.6 is handed on as 11 instead of losing its fraction.
std::vector<Point> ToPolyline(const CPunktArray& points)
{
    std::vector<Point> line;
    line.reserve(static_cast<std::size_t>(points.GetAnz()));
    for (const CPunkt& p : points.Points())
        line.push_back(Point{TruncateDeviceOffset(std::round(p.x)), TruncateDeviceOffset(std::round(p.y))});
    return line;
}

// The y axis points upwards here, so the top of the box is centre.y plus the radius.
void Circle(DeviceContext& dc, Point centre, int radius)
{
    dc.Ellipse(centre.x - radius, centre.y + radius, centre.x + radius, centre.y - radius);
}

} // namespace

void InitDiaLayout(DiaLayout& l, const Rect& rect)
{
    l.left = rect.left;
    l.top = rect.top;
    l.width = rect.right - rect.left;
    // Top minus bottom is positive because y grows upwards.
    l.height = rect.top - rect.bottom;
    l.angle = 0;
    l.yNumberFace = "Arial";
    l.yNumberHeight = 260;
    l.yNumberSide = 1;
    l.yNumberDistance = 200;
    l.yCaptionFace = "Arial";
    l.yCaptionHeight = 350;
    l.yCaptionSide = 1;
    l.yCaptionDistance = 600;
    l.titleFace = "Arial";
    l.titleHeight = 350;
    l.titleDistance = 500;
    l.headerFace = "Arial";
    l.headerTop = 500;
    l.headerMiddle = 450;
    l.headerBottom = 400;
    l.headerGap = 300;
}

DiagrammTeil::DiagrammTeil()
{
    m_logDia.SetPrinting(true);
}

void DiagrammTeil::SetSettings(const AppSettings* settings)
{
    m_settings = settings;
    m_logDia.SetSettings(settings);
    m_ballastDia.SetSettings(settings);
}

Pen DiagrammTeil::LayoutPen(int index) const
{
    Pen pen;
    CQaloApp::CreateLayoutPen(DiagramSettings(m_settings), pen, index, kUnit);
    return pen;
}

void DiagrammTeil::LoadFromRecord(const CVersuch* record)
{
    // Without a record the whole object returns to its newly constructed state, including the
    // settings pointer.
    if (!record) {
        *this = DiagrammTeil();
        return;
    }
    m_sieveList = SortNumberListDescending(record->GetFieldPart(Fld::SieveTower, Tower::Sizes));
    // With the second pair the chart's legend can tell the general targets from the SDV ones.
    m_targetCurves = record->GetSollkurven(true);
    m_dbs = record->IsNormDBS918061();
    m_en = record->IsNormEN13450();
    m_passings = record->GetFieldPart(Fld::GradingResults, Grading::Passings);
    m_plantPoints.ParsePoints(record->GetFieldGroupPart(Fld::MaterialRecord, MatGroup::Identity, 3));
    m_ballast = record->IsGleisschotter();
}

void DiagrammTeil::LoadFromDefinition(const std::string& tower, const std::string& plantTypical)
{
    // The assignment below replaces all members, so the pointer is put aside first and set again
    // afterwards.
    const AppSettings* settings = m_settings;
    *this = DiagrammTeil();
    m_settings = settings;
    std::string sizes = tower;
    // A definition separates its sizes by blanks, while the list functions used here split at ";".
    std::replace(sizes.begin(), sizes.end(), ' ', ';');
    m_sieveList = SortNumberListDescending(sizes);
    m_plantPoints.ParsePoints(plantTypical);
}

// Walks the sieves from coarse to fine up to the first empty size. Each point keeps its index in
// the sieve list, which stays right when earlier sieves are skipped.
std::vector<DiagrammTeil::MeasuredPoint> DiagrammTeil::GradingPoints() const
{
    std::vector<MeasuredPoint> points;
    for (int i = 0;; ++i) {
        const std::string sieve = CStringTool::GetField(m_sieveList, ';', i);
        if (sieve.empty())
            break;
        const std::string passing = CStringTool::GetField(m_passings, ';', i);
        const double y = ParseDouble(passing);
        if (y > 100.0)
            continue;
        // Of several coarse sieves with full passing only the finest is plotted, so the curve
        // starts where material begins to be retained: "100.0;100.0;87.5" skips the first entry
        // and keeps the other two. An entry "100.0x" is exempt from this skip.
        if (passing != "100.0x" && CStringTool::GetField(m_passings, ';', i + 1) == "100.0")
            continue;
        points.push_back(MeasuredPoint{i, ParseDouble(sieve), y});
    }
    return points;
}

std::vector<DiagrammTeil::MeasuredPoint> DiagrammTeil::BallastPoints() const
{
    std::vector<MeasuredPoint> points;
    for (int i = 0;; ++i) {
        const std::string sieve = CStringTool::GetField(m_sieveList, ';', i);
        if (sieve.empty())
            break;
        const std::string passing = CStringTool::GetField(m_passings, ';', i);
        // Unlike in GradingPoints, the sieve's own passing must be "100.0" as well, so "99.0"
        // followed by "100.0" stays a point.
        if (passing == "100.0" && CStringTool::GetField(m_passings, ';', i + 1) == "100.0")
            continue;
        points.push_back(MeasuredPoint{i, ParseDouble(sieve), ParseDouble(passing)});
    }
    return points;
}

void DiagrammTeil::DrawGradingChart(DeviceContext& dc, const Rect& rect, bool spline,
                                    const RequirementSet* requirements, const CPunktArray* extraPoints)
{
    LogDiaLayout layout;
    InitDiaLayout(layout, rect);
    layout.xMin = 0.02;
    layout.xMax = RoundUpGrainAxisMax(MaxOfNumberList(m_sieveList));
    layout.yCaption = MakeTranslatedText(7250, "Siebdurchgang in M.-%");
    layout.title = MakeTranslatedText(7251, "Korndurchmesser [mm]");
    layout.background = 0;
    // The axes must exist before the markers below are added and before any point is mapped.
    m_logDia.CreateWithGrainAxis(dc, layout);
    if (requirements) {
        m_logDia.SetRequirements(*requirements);
        for (int kind : {1, 2, 3, 4, 5, 6, 7, 8, 28, 9}) {
            std::string label;
            std::string token;
            if (!requirements->GetRequirementWithLabel(kind, label, token))
                continue;
            // Kind 5 is placed at the part of its label before the "-": "2-8" is marked at 2. A
            // label without "-" stays whole, as substr then runs to the end.
            if (kind == 5) {
                label = label.substr(0, label.find('-'));
                CStringTool::FindReplace(token, "_D", "_R", true);
            }
            DrawRequirementMarker(m_logDia, TextToDouble(label), token);
        }
    }

    DcStateSaver saver(dc, BkMode::Transparent);
    m_logDia.zeichnen(dc);
    DrawMeasuredPoints(m_plantPoints, dc, kPointRadius, m_logDia);
    DrawGradingCurve(dc, spline);
    if (extraPoints)
        DrawExtraPoints(dc, *extraPoints);
    // The legend has two entries to tell apart, so it is drawn only when DrawCurves returns 3 or
    // more.
    if (m_logDia.DrawCurves(dc, m_targetCurves, 0, 0) > 2)
        DrawLegend(dc, rect);
    saver.Restore();
}

void DiagrammTeil::DrawGradingCurve(DeviceContext& dc, bool spline)
{
    // Without any passing (a definition's preview, a record not yet sieved) there is no curve,
    // rather than a line along 0 %.
    if (m_passings.empty())
        return;
    const std::vector<MeasuredPoint> measured = GradingPoints();
    // The curve is fitted to device coordinates, not to millimetres and percent, so it is smooth
    // or monotone as seen on the logarithmic axis.
    CPunktArray devicePoints;
    std::vector<Point> kept;
    for (const MeasuredPoint& m : measured) {
        const Point d = m_logDia.ToDevice(m.x, m.y);
        // A size the logarithmic axis cannot place (0 or less) is not plotted.
        if (!Mappable(d))
            continue;
        devicePoints.Add(d.x, d.y);
        kept.push_back(d);
    }
    {
        // The inner block ends the curve's pen before the circles are drawn. These come second so
        // that their filled discs lie on top of the line.
        PenScope pen(dc, LayoutPen(5));
        CKurve& curve = spline ? static_cast<CKurve&>(m_spline) : static_cast<CKurve&>(m_polygon);
        // Fewer than two points make no curve; the last record's curve must not show instead.
        if (curve.CreateAndSet(20, devicePoints))
            dc.Polyline(ToPolyline(curve.GetPunkte()));
    }
    BrushScope brush(dc, SolidBrush(MakeColorref(191, 255, 255)));
    for (const Point& d : kept) {
        if (d.x > 0)
            Circle(dc, d, kPointRadius);
    }
}

void DiagrammTeil::DrawExtraPoints(DeviceContext& dc, const CPunktArray& points)
{
    PenScope pen(dc, Pen{PenStyle::Solid, 30, MakeColorref(255, 0, 0)});
    for (const CPunkt& p : points.Points()) {
        const Point d = m_logDia.ToDevice(p.x, p.y);
        if (!Mappable(d))
            continue;
        // A closed square of 500 units a side; the fifth point repeats the first, since a polyline
        // does not close itself.
        dc.Polyline({{d.x - 250, d.y + 250},
                     {d.x + 250, d.y + 250},
                     {d.x + 250, d.y - 250},
                     {d.x - 250, d.y - 250},
                     {d.x - 250, d.y + 250}});
    }
}

void DiagrammTeil::DrawLegend(DeviceContext& dc, const Rect& rect)
{
    Font labelFont;
    m_logDia.CreateLabelFont(labelFont);
    FontScope font(dc, labelFont);
    // The font and pen scopes do not cover the text alignment, so it is put back by hand at the
    // end.
    const unsigned previousAlign = dc.SetTextAlign(TextAlign::Baseline | TextAlign::Left);
    {
        PenScope pen(dc, LayoutPen(8));
        // Subtracting from rect.bottom goes below the chart, so the legend needs free space of
        // more than 1220 units under the rectangle.
        dc.MoveTo(rect.left, rect.bottom - 650);
        dc.LineTo(rect.left + 1000, rect.bottom - 650);
    }
    dc.TextOut(rect.left + 1200, rect.bottom - 820, MakeTranslatedText(kTextTargetsGeneral, "Sollwerte Allgem."));
    {
        PenScope pen(dc, LayoutPen(10));
        dc.MoveTo(rect.left, rect.bottom - 1100);
        dc.LineTo(rect.left + 1000, rect.bottom - 1100);
    }
    dc.TextOut(rect.left + 1200, rect.bottom - 1220, MakeTranslatedText(kTextTargetsSdv, "Sollwerte SDV"));
    dc.SetTextAlign(previousAlign);
}

void DiagrammTeil::DrawBallastChart(DeviceContext& dc, const Rect& rect)
{
    GleisschotterDiaLayout layout;
    InitDiaLayout(layout, rect);
    layout.yCaption = MakeTranslatedText(6227, "Siebdurchgang in") + UnitText(" M.-%", true);
    layout.title = MakeTranslatedText(6228, "Korndurchmesser") + " [mm]";
    m_ballastDia.Create(dc, layout);
    m_ballastDia.variant1 = m_dbs ? 1 : 0;
    m_ballastDia.variant2 = m_en ? 1 : 0;
    struct Label
    {
        double x;
        const char* text;
    };
    // The number fixes the place on the axis and the text is what is printed there, so the two
    // must be changed together.
    static const Label labels[] = {{0.063, "0.063"}, {0.5, "0.5"}, {22.4, "22,4"}, {31.5, "31,5"}, {40, "40"},
                                   {50, "50"},       {63, "63"},   {80, "80"},     {90, "90"}};
    for (const Label& l : labels)
        m_ballastDia.SetXAchsenWert(l.x, SizeText(l.text, true), "Arial", 260, 2, 150, 1);
    m_ballastDia.zeichnen(dc);

    // A negative mode keeps the background mode as the chart left it, while the state is still
    // saved.
    DcStateSaver saver(dc, -1);
    if (!m_passings.empty())
        DrawBallastCurve(dc);
    m_ballastDia.DrawCurves(dc, m_targetCurves, 0, 0);
    saver.Restore();
}

// Circles are drawn while the points are gathered, so they lie under the curve and share its pen.
// They also appear when too few points remain for a curve.
void DiagrammTeil::DrawBallastCurve(DeviceContext& dc)
{
    PenScope pen(dc, LayoutPen(4));
    CPunktArray devicePoints;
    for (const MeasuredPoint& m : BallastPoints()) {
        const Point d{m_ballastDia.XToDevice(m.x, true), m_ballastDia.YToDevice(m.y, true)};
        if (!Mappable(d))
            continue;
        devicePoints.Add(d.x, d.y);
        if (d.x > 0)
            Circle(dc, d, kPointRadius);
    }
    CPolygonMonoton curve;
    if (!curve.CreateAndSet(10, devicePoints))
        return;
    const std::vector<Point> line = ToPolyline(curve.GetPunkte());
    const int left = m_ballastDia.GetLayout().left;
    // Segments are drawn singly so that some can be left out. With left at 2000, one starting at x
    // 4999 is dropped and one starting at 5000 is drawn; if m_ballast is false, all are drawn.
    for (std::size_t i = 1; i < line.size(); ++i) {
        // A ballast curve joins its points from the coarse sieves on: a segment starting
        // less than 30 mm right of the diagram's left edge (the fines) is left out.
        if (m_ballast && line[i - 1].x - left < 3000)
            continue;
        dc.MoveTo(line[i - 1]);
        dc.LineTo(line[i]);
    }
}

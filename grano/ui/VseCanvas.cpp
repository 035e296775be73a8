/*
 * Paints the grading diagram with its curves and turns mouse movement into new passings for the
 * dialog's points. Each paint rebuilds m_dia for the current widget size, and the mouse handlers
 * use that same diagram to convert positions back, so they depend on an earlier successful paint.
 * Hovering picks the point, a left press starts the drag, and moves then go through the dialog's
 * DragTo, which asks for a repaint.
 */
#include "grano/ui/VseCanvas.h"

#include "common/NumberText.h"
#include "common/SizeText.h"
#include "common/Translate.h"
#include "common/kurve/DiaAchse.h"
#include "common/kurve/PolygonMonoton.h"
#include "common/kurve/PunktArray.h"
#include "common/kurve/RequirementSet.h"
#include "common/kurve/SplineMonoton.h"
#include "common/ui/QtDeviceContext.h"
#include "grano/ui/VseDlg.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

// Reach of the mouse around a point in 0.01 mm, so 2 mm to each side; a little more than the
// radius of 150 drawn for a movable point.
constexpr int kGrab = 200;

// An inch has 2540 units of 0.01 mm: at 96 dpi, 96 pixels give 2540 and one pixel gives 26, the
// fraction being cut off.
int ToHiMetric(double pixels, double dpi)
{
    return static_cast<int>(pixels * 2540.0 / dpi);
}

// The curve is interpolated between device positions, not between sizes and passings, so its shape
// follows the axes as drawn. Points the axes cannot map are left out beforehand, and nothing is
// drawn when the curve cannot be built from the rest.
void DrawCurve(DeviceContext& dc, const CLogDia& dia, const CurveEditPoints& points, bool smooth, bool ballast)
{
    CPunktArray device;
    for (const auto& p : points.Points()) {
        const Point d = dia.ToDevice(p.x, p.y);
        if (d.x != CDiaAchse::kUnmappable && d.y != CDiaAchse::kUnmappable)
            device.Add(d.x, d.y);
    }
    CSplineMonoton spline;
    CPolygonMonoton polygon;
    CKurve& curve = smooth ? static_cast<CKurve&>(spline) : static_cast<CKurve&>(polygon);
    if (!curve.CreateAndSet(20, device))
        return;
    // Railway ballast: nothing of the curve below 22.3 mm.
    const double from = ballast ? dia.XToDevice(22.3, false) : -1e9;
    std::vector<Point> line;
    for (const CPunkt& p : curve.GetPunkte().Points()) {
        // Both sides are device units. Without ballast the bound is -1e9, which lets the whole
        // curve through.
        if (p.x < from)
            continue;
        line.push_back(Point{static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))});
    }
    if (line.size() >= 2)
        dc.Polyline(line);
}

// The y axis points upwards here, so the top edge is c.y + r.
void DrawCircle(DeviceContext& dc, Point c, int r)
{
    dc.Ellipse(c.x - r, c.y + r, c.x + r, c.y - r);
}

} // namespace

CVseCanvas::CVseCanvas(CVseDlg& dialog) : QWidget(&dialog), m_dialog(dialog)
{
    // Without tracking, Qt reports moves only while a button is down; hovering could then not set
    // m_grabbed, which a press relies on.
    setMouseTracking(true);
    setMinimumSize(600, 420);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

// Gives the coordinates the diagram is drawn in, so results compare directly with ToDevice. At 96
// dpi the pixel (96, 48) becomes (2540, -1270).
Point CVseCanvas::ToLogical(const QPointF& pixel) const
{
    return Point{ToHiMetric(pixel.x(), logicalDpiX()), -ToHiMetric(pixel.y(), logicalDpiY())};
}

LogDiaLayout CVseCanvas::DiagramLayout(int w, int h, double axisMinimum)
{
    LogDiaLayout l;
    l.left = 700;
    // Room above for the whole of the top number of the y axis, and below the axis for its
    // numbers, its title (870 below the diagram) and the legend under the title: a diagram
    // reaching up to 150 below the edge and down to 700 above it would cut the "100" and hide
    // the title and the legend under the buttons.
    l.top = -300;
    // The 800 are 700 on the left and 100 on the right; the 1900 below are 300 above the diagram
    // and 1600 under it. A canvas of 15875 x 11112 leaves 15075 x 9212.
    l.width = w - 800;
    l.height = h - 1900;
    l.yNumberFace = l.yCaptionFace = l.titleFace = l.headerFace = "Arial";
    l.yNumberHeight = 260;
    l.yNumberSide = 1;
    l.yNumberDistance = 200;
    l.yCaptionHeight = 400;
    l.yCaptionSide = 2;
    l.yCaptionDistance = 720;
    l.titleHeight = 400;
    l.titleDistance = 870;
    l.xMin = axisMinimum;
    l.xMax = 100.0;
    // The chart's captions as the report's grading chart has them.
    l.yCaption = TranslatedText(7250, "Siebdurchgang in M.-%");
    l.title = TranslatedText(7251, "Korndurchmesser [mm]");
    return l;
}

void CVseCanvas::SetAxisNumbers(CLogDia& dia, double axisMinimum)
{
    static const struct
    {
        double x;
        const char* text;
    } kLabels[] = {{0.001, "0,001"}, {0.002, "0,002"}, {0.006, "0,006"}, {0.01, "0,01"}, {0.02, "0,02"}, {0.06, "0,06"},
                   {0.2, "0,2"},     {0.6, "0,6"},     {2.0, "2,0"},     {6.0, "6,0"},   {20, "20"},     {60, "60"}};
    // Sizes before the start of the axis get no number: from 20 mm only 20 and 60 are written,
    // from 0.02 mm the eight from 0.02 up.
    for (const auto& label : kLabels) {
        if (label.x >= axisMinimum)
            dia.SetXAchsenWert(label.x, SizeText(label.text), "Arial", 260, 2, 150, 1);
    }
}

void CVseCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QtDeviceContext dc(painter, MapMode::HiMetric);
    const int w = ToHiMetric(width(), logicalDpiX());
    const int h = ToHiMetric(height(), logicalDpiY());
    const CVseDlg::Input& in = m_dialog.m_input;

    const LogDiaLayout l = DiagramLayout(w, h, in.axisMinimum);
    // Made anew each time because the layout depends on the widget size. If Create fails,
    // m_diaReady stays false and the move and press handlers do nothing.
    m_dia = CLogDia();
    m_diaReady = m_dia.Create(dc, l) != 0;
    if (!m_diaReady)
        return;
    SetAxisNumbers(m_dia, in.axisMinimum);
    if (in.requirements)
        m_dia.SetRequirements(*in.requirements);
    m_dia.zeichnen(dc);

    if (in.showIncoming) {
        // The grey curve comes first so that target curves and the red curve lie over it. Its line
        // is 0.4 mm wide; the thin pen after it is for the circles, whose white filling covers the
        // line. The pen kept in old is the one from before both.
        const Pen old = dc.SelectPen(Pen{PenStyle::Solid, 40, MakeColorref(191, 191, 191)});
        DrawCurve(dc, m_dia, m_dialog.m_incoming, in.smooth, in.ballast);
        dc.SelectPen(Pen{PenStyle::Solid, 1, MakeColorref(191, 191, 191)});
        const Brush oldBrush = dc.SelectBrush(Brush{BrushStyle::Solid, MakeColorref(255, 255, 255)});
        for (const auto& p : m_dialog.m_incoming.Points()) {
            const Point d = m_dia.ToDevice(p.x, p.y);
            if (d.x > 0 && d.x != CDiaAchse::kUnmappable)
                DrawCircle(dc, d, 100);
        }
        dc.SelectBrush(oldBrush);
        dc.SelectPen(old);
    }
    if (!in.targetCurves.empty())
        m_dia.DrawCurves(dc, in.targetCurves, 0, 0);

    const Pen old = dc.SelectPen(Pen{PenStyle::Solid, 1, MakeColorref(255, 0, 0)});
    const Brush oldBrush = dc.SelectBrush(Brush{BrushStyle::Solid, MakeColorref(255, 0, 0)});
    // Only movable points get a red handle, but the curve below runs through the fixed ones too.
    for (const auto& p : m_dialog.m_points.Points()) {
        if (p.movable)
            DrawCircle(dc, m_dia.ToDevice(p.x, p.y), 150);
    }
    DrawCurve(dc, m_dia, m_dialog.m_points, in.smooth, in.ballast);
    dc.SelectBrush(oldBrush);
    dc.SelectPen(old);
}

// Returns an index into the full point list, fixed points included, as DragTo expects, or -1. The
// reach is a square, and where two points overlap the one with the lower index wins.
int CVseCanvas::HitPoint(Point logical) const
{
    const auto& points = m_dialog.m_points.Points();
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!points[i].movable)
            continue;
        const Point d = m_dia.ToDevice(points[i].x, points[i].y);
        if (std::abs(d.x - logical.x) <= kGrab && std::abs(d.y - logical.y) <= kGrab)
            return static_cast<int>(i);
    }
    return -1;
}

void CVseCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_diaReady)
        return;
    const Point at = ToLogical(event->position());
    const double passing = m_dia.DeviceToY(at.y);
    // No hit test runs during a drag, so the point stays held when the pointer leaves it. It moves
    // by the change since the press, not to the pointer: a point at 40 % pressed at 41 % goes to
    // 45 % when the mouse reaches 46 %, without a jump at the start.
    if (m_dragging) {
        m_dialog.DragTo(m_grabbed, m_startPassing + (passing - m_pressPassing));
        return;
    }
    m_grabbed = HitPoint(at);
    setCursor(m_grabbed >= 0 ? Qt::SizeVerCursor : Qt::ArrowCursor);
    m_dialog.setWindowTitle(QStringLiteral("VSE                                %1 mm          %2 %")
                                .arg(QString::fromStdString(FormatDouble(m_dia.DeviceToX(at.x), 2)))
                                .arg(QString::fromStdString(FormatDouble(passing, 1))));
}

// Relies on the last move having set m_grabbed, and records both the pointer's and the point's
// passing as the base of the drag.
void CVseCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_grabbed < 0 || !m_diaReady)
        return;
    m_dragging = true;
    m_pressPassing = m_dia.DeviceToY(ToLogical(event->position()).y);
    m_startPassing = m_dialog.m_points.Points()[static_cast<std::size_t>(m_grabbed)].y;
}

// m_grabbed stays set, so a second press without a move between takes the same point again.
void CVseCanvas::mouseReleaseEvent(QMouseEvent*)
{
    m_dragging = false;
}

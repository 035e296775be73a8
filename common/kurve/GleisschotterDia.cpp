/*
 * Draws the ballast grading diagram and converts between sieve size or passing and device units.
 * Create stores the layout, sets up both axes and opens the label setup; zeichnen paints frame,
 * labels and envelope values and closes that setup. The window origin zeichnen stores is shared by
 * all page conversions, so DrawCurves, which converts with the page flag, relies on an earlier
 * zeichnen for its position. Vertical frame offsets run from 0 to minus the height, hence the
 * height subtracted from y axis results.
 */
#include "common/kurve/GleisschotterDia.h"

#include "common/AppSettings.h"
#include "common/kurve/DiagramDrawing.h"
#include "common/kurve/DiagramFrame.h"
#include "common/platform/DeviceContext.h"
#include "common/platform/SelectionScope.h"

#include <iterator>

namespace {

// An envelope value of the ballast requirement: the text at a size (mm) and a passing (%).
struct ZoneValue
{
    const char* text;
    double size;
    double passing;
};

} // namespace

CGleisschotterDia::CGleisschotterDia()
{
    m_polygon.Create(0);
    m_spline.Create(20);
}

const AppSettings& CGleisschotterDia::Settings() const
{
    return DiagramSettings(m_settings);
}

// Returns 1 in every case and leaves the device context unused; calling it again replaces the
// layout and both axis scales.
int CGleisschotterDia::Create(DeviceContext&, const GleisschotterDiaLayout& layout)
{
    m_layout = layout;
    m_labels.BeginSetup();
    m_xAxis.Init(layout.width, 0.063, 100, CDiaAchse::BallastSieves);
    m_yAxis.Init(layout.height, 0, 100, CDiaAchse::Linear);
    return 1;
}

void CGleisschotterDia::SetXAchsenWert(const DiaAchsenWert& label)
{
    m_labels.Add(label);
}

void CGleisschotterDia::SetXAchsenWert(double x, const std::string& text, const std::string& face, int height, int side,
                                       int distance, int horizontal)
{
    m_labels.Add(x, text, face, height, side, distance, horizontal);
}

void CGleisschotterDia::zeichnen(DeviceContext& dc)
{
    // The saved level covers the background mode and window origin that BeginDiagram changes.
    // RestoreDC undoes them at the end, while the origin lives on in the members for the page
    // conversions.
    const int level = dc.SaveDC();
    const Point origin = DiagramFrame::BeginDiagram(dc, m_layout);
    m_originX = origin.x;
    m_originY = origin.y;

    DiagramFrame frame(dc, m_layout, Settings());
    {
        // Declaration order matters: the scope object is destroyed before gridPen, so the pen is
        // no longer selected when it goes away.
        Pen gridPen;
        frame.LayoutPen(gridPen, 0, 20);
        PenScope pen(dc, gridPen);
        DrawGrid(frame);
        frame.DrawYNumbers();
        DrawXLabels(frame);
    }
    frame.DrawTitle(m_layout.title);
    frame.DrawYCaption(m_layout.yCaption);
    DrawZoneValues(frame);

    dc.RestoreDC(level);
    m_labels.EndSetup();
}

void CGleisschotterDia::DrawGrid(DiagramFrame& frame)
{
    frame.DrawHorizontalGrid();
    for (int j = 0; j <= 8; ++j) {
        const int x = j * m_layout.width / 8;
        frame.Line(Point{x, 0}, Point{x, -m_layout.height});
    }
}

void CGleisschotterDia::DrawXLabels(DiagramFrame& frame)
{
    for (const DiaAchsenWert& label : m_labels.Labels()) {
        const int g = m_xAxis.MapAxisValue(label.x);
        if (g < 0)
            continue;
        frame.DrawXLabel(label, g);
    }
}

void CGleisschotterDia::DrawZoneValues(DiagramFrame& frame)
{
    static const ZoneValue edition1[] = {{"100", 50, 105}, {"97", 65, 97}, {"100", 81.5, 99.5}};
    static const ZoneValue edition2[] = {{"99", 47.5, 99.5}, {"99", 62, 105}, {"97", 65, 97}, {"100", 81.5, 99.5}};
    static const ZoneValue general[] = {{"100", 47.5, 99.5}, {"97", 65, 97}, {"99", 81.5, 99.5}};
    static const ZoneValue always[] = {{"65", 39, 68},     {"65", 52, 68}, {"30", 42, 35},
                                       {"25", 30.5, 29.5}, {"3", 21.5, 7}, {"1", 33, 5}};

    // The values of the edition first, then those every edition shows.
    const ZoneValue* first = general;
    // The sets differ in length, so a begin and end pointer pair selects one; both must be
    // switched together.
    const ZoneValue* last = std::end(general);
    if (variant1) {
        first = edition1;
        last = std::end(edition1);
    } else if (variant2) {
        first = edition2;
        last = std::end(edition2);
    }

    Font font;
    CreateAngledFont(font, m_layout.yNumberHeight, m_layout.angle, "Arial");
    FontScope fontScope(frame.Dc(), font);
    // Top-aligned half a line above its point, each value stands centred on it.
    const int half = frame.Dc().GetTextExtent("DUMMY").cy / 2;
    const auto draw = [&](const ZoneValue& v) {
        const Point at{m_xAxis.MapAxisValue(v.size), m_yAxis.MapAxisValue(v.passing) - m_layout.height};
        frame.Text(Point{at.x, at.y + half}, v.text, TextAlign::Center | TextAlign::Top);
    };
    for (const ZoneValue* v = first; v != last; ++v)
        draw(*v);
    for (const ZoneValue& v : always)
        draw(v);
}

int CGleisschotterDia::DrawCurves(DeviceContext& dc, const std::string& list, int offsetX, int offsetY)
{
    // An unmappable passing marks both coordinates of the point, whereas an unmappable size marks
    // x alone.
    auto toDevice = [this](double x, double y) {
        const int dy = YToDevice(y, true);
        if (dy == CDiaAchse::kUnmappable)
            return Point{CDiaAchse::kUnmappable, CDiaAchse::kUnmappable};
        return Point{XToDevice(x, true), dy};
    };
    return DrawCurveList(dc, list, Settings(), 9, toDevice, offsetX, offsetY, m_spline, m_polygon);
}

int CGleisschotterDia::XToDevice(double x, bool page) const
{
    // The marker is tested before the origin is subtracted; shifted, it would look like an
    // ordinary coordinate. With an origin of -200, offset 50 becomes page position 250, and
    // DeviceToX(250) gets back to offset 50.
    const int d = m_xAxis.MapAxisValue(x);
    if (d == CDiaAchse::kUnmappable)
        return d;
    return page ? d - m_originX : d;
}

int CGleisschotterDia::YToDevice(double y, bool page) const
{
    const int d = m_yAxis.MapAxisValue(y);
    if (d == CDiaAchse::kUnmappable)
        return d;
    const int fromTop = d - m_layout.height;
    return page ? fromTop - m_originY : fromTop;
}

// The inverses take page coordinates, as XToDevice and YToDevice with the page flag give
// them, so that a position read back is the value that was drawn there.
double CGleisschotterDia::DeviceToX(int d) const
{
    return m_xAxis.DeviceToValue(d + m_originX);
}

double CGleisschotterDia::DeviceToY(int d) const
{
    return m_yAxis.DeviceToValue(d + m_originY + m_layout.height);
}

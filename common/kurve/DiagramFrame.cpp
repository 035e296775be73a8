/*
 * Draws the frame parts of a diagram: grid, axis numbers, labels, title and captions. BeginDiagram
 * has to move the window origin first, since positions are then counted from the diagram's top
 * left corner, with y negative towards the bottom edge. Line, Text, Circle and Triangle turn their
 * points with Rotate, so the methods built on them work in unturned coordinates; fonts take the
 * layout's angle separately.
 */
#include "common/kurve/DiagramFrame.h"

#include "common/AppSettings.h"
#include "common/QaloApp.h"
#include "common/kurve/DiaAchsenWert.h"
#include "common/kurve/DiaLayout.h"
#include "common/kurve/DiagramDrawing.h"
#include "common/platform/DeviceContext.h"
#include "common/platform/SelectionScope.h"

#include <cmath>

namespace {

// Restores the text alignment when the scope ends.
class AlignScope
{
public:
    AlignScope(DeviceContext& dc, unsigned align) : m_dc(dc), m_previous(dc.SetTextAlign(align)) { }
    ~AlignScope() { m_dc.SetTextAlign(m_previous); }
    AlignScope(const AlignScope&) = delete;
    AlignScope& operator=(const AlignScope&) = delete;

private:
    DeviceContext& m_dc;
    unsigned m_previous;
};

} // namespace

DiagramFrame::DiagramFrame(DeviceContext& dc, const DiaLayout& layout, const AppSettings& settings)
    : m_dc(dc), m_layout(layout), m_settings(settings)
{
    // The integer division drops tenths of a degree, here and in Rotate: an angle of 905 turns
    // points by 90 degrees. The sign makes the turn clockwise with y growing upwards; at 900 the
    // point (100, 0) goes to (0, -100).
    const double radians = DegToRad(-(layout.angle / 10));
    m_cos = std::cos(radians);
    m_sin = std::sin(radians);
}

Point DiagramFrame::BeginDiagram(DeviceContext& dc, const DiaLayout& layout)
{
    dc.SetBkMode(BkMode::Transparent);
    // Shifting the origin by the negated corner puts logical (0, 0) on the diagram's corner; the
    // origin returned is read after the shift.
    dc.OffsetWindowOrg(-layout.left, -layout.top);
    return dc.GetWindowOrg();
}

Point DiagramFrame::Rotate(Point p) const
{
    if (m_layout.angle / 10 == 0)
        return p;
    return Point{static_cast<int>(p.x * m_cos - p.y * m_sin), static_cast<int>(p.x * m_sin + p.y * m_cos)};
}

void DiagramFrame::Line(Point from, Point to)
{
    m_dc.MoveTo(Rotate(from));
    m_dc.LineTo(Rotate(to));
}

void DiagramFrame::Text(Point at, const std::string& text, unsigned align)
{
    AlignScope alignScope(m_dc, align);
    const Point p = Rotate(at);
    m_dc.TextOut(p.x, p.y, text);
}

void DiagramFrame::Circle(Point centre, int radius)
{
    // Only the centre needs turning, as a circle looks the same at any angle.
    const Point c = Rotate(centre);
    m_dc.Ellipse(c.x - radius, c.y + radius, c.x + radius, c.y - radius);
}

void DiagramFrame::Triangle(const std::vector<Point>& points)
{
    std::vector<Point> turned;
    turned.reserve(points.size());
    for (const Point& p : points)
        turned.push_back(Rotate(p));
    m_dc.Polygon(turned);
}

bool DiagramFrame::LayoutPen(Pen& pen, int index, int unit) const
{
    return CQaloApp::CreateLayoutPen(m_settings, pen, index, unit);
}

void DiagramFrame::DrawHorizontalGrid()
{
    for (int i = 0; i <= 10; ++i) {
        // Multiplying before dividing puts the last line exactly on the bottom edge: height 1005
        // gives -1005 for i = 10, while ten steps of 100 would end at -1000.
        const int y = i * m_layout.height / -10;
        Line(Point{0, y}, Point{m_layout.width, y});
    }
}

void DiagramFrame::DrawYNumbers()
{
    Font font;
    CreateAngledFont(font, m_layout.yNumberHeight, m_layout.angle, m_layout.yNumberFace);
    FontScope fontScope(m_dc, font);
    // Top-aligned text half its height above the line stands centred on it.
    const int half = m_dc.GetTextExtent("DUMMY").cy / 2;
    const int distance = m_layout.yNumberDistance;
    // The tick ends short of the number: a distance of 150 gives a tick of 100 and a gap of 50.
    const int tick = distance * 2 / 3;
    const bool left = m_layout.yNumberSide == 0 || m_layout.yNumberSide == 1;
    const bool right = m_layout.yNumberSide == 0 || m_layout.yNumberSide == 2;
    for (int i = 0; i <= 10; ++i) {
        const int y = i * m_layout.height / -10;
        const std::string text = std::to_string(100 - 10 * i);
        if (left) {
            Line(Point{0, y}, Point{-tick, y});
            Text(Point{-distance, y + half}, text, TextAlign::Right | TextAlign::Top);
        }
        if (right) {
            Line(Point{m_layout.width, y}, Point{m_layout.width + tick, y});
            Text(Point{m_layout.width + distance, y + half}, text, TextAlign::Left | TextAlign::Top);
        }
    }
}

// g is a device offset already mapped by the axis and is not checked here, so a label at
// kUnmappable has to be skipped before the call.
void DiagramFrame::DrawXLabel(const DiaAchsenWert& label, int g)
{
    const int tick = label.distance * 2 / 3;
    if (label.side == 0 || label.side == 2) {
        Line(Point{g, -m_layout.height}, Point{g, -m_layout.height - tick});
        DrawLabelText(label, Point{g, -m_layout.height - label.distance}, true);
    }
    if (label.side == 0 || label.side == 1) {
        Line(Point{g, 0}, Point{g, tick});
        DrawLabelText(label, Point{g, label.distance}, false);
    }
}

void DiagramFrame::DrawLabelText(const DiaAchsenWert& label, Point at, bool below)
{
    Font font;
    if (label.horizontal) {
        CreateAngledFont(font, label.height, m_layout.angle, label.face);
        FontScope fontScope(m_dc, font);
        // Top alignment below and baseline alignment above both let the text grow away from the
        // diagram.
        Text(at, label.text, TextAlign::Center | (below ? TextAlign::Top : TextAlign::Baseline));
        return;
    }
    // Turned text reads upwards and ends (below) or starts (above) at the edge; half its
    // height to the right puts the middle of its line on the tick.
    CreateAngledFont(font, label.height, m_layout.angle + 2700, label.face);
    FontScope fontScope(m_dc, font);
    const int half = m_dc.GetTextExtent("BLABLA").cy / 2;
    const unsigned align = (below ? TextAlign::Right : TextAlign::Left) | TextAlign::Bottom;
    Text(Point{at.x + half, at.y}, label.text, align);
}

int DiagramFrame::DrawTitle(const std::string& title)
{
    Font font;
    CreateAngledFont(font, m_layout.titleHeight, m_layout.angle, m_layout.titleFace);
    FontScope fontScope(m_dc, font);
    // The title's upper edge in unturned coordinates, which is also the return value: height 10000
    // and distance 500 give -10500.
    const int y = -m_layout.titleDistance - m_layout.height;
    Text(Point{m_layout.width / 2, y}, title, TextAlign::Center | TextAlign::Top);
    return y;
}

void DiagramFrame::DrawYCaption(const std::string& caption)
{
    Font font;
    CreateAngledFont(font, m_layout.yCaptionHeight, m_layout.angle + 2700, m_layout.yCaptionFace);
    FontScope fontScope(m_dc, font);
    const int side = m_layout.yCaptionSide;
    const int distance = m_layout.yCaptionDistance;
    // The caption reads upwards, so its top faces left. Top alignment on the right side and bottom
    // alignment on the left keep it outside the diagram.
    if (side == 0 || side == 2)
        Text(Point{m_layout.width + distance, -m_layout.height / 2}, caption, TextAlign::Center | TextAlign::Top);
    if (side == 0 || side == 1)
        Text(Point{-distance, -m_layout.height / 2}, caption, TextAlign::Center | TextAlign::Bottom);
}

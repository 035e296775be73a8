/*
 * Stands in for a real drawing surface by keeping a list of the drawing calls it receives, each
 * with the state in force at that moment. The Do... methods append through Add and then fill in
 * what their kind needs, and the Find and Texts queries read the list back. Text sizes come from
 * fixed proportions of the font height, so they do not depend on installed fonts. Once
 * EnablePixelSurface has been called, solid fills and bitmaps also paint into a pixel buffer;
 * lines, shapes and text are only recorded.
 */
#include "common/platform/RecordingDeviceContext.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace {

// The sign of the height is dropped, so -20 and 20 both give a cell of 20.
int CellHeight(const Font& font)
{
    return font.height == 0 ? RecordingDeviceContext::kDefaultFontHeight : std::abs(font.height);
}

bool IsCourierNew(const std::string& face)
{
    // Must stay lower case, since only the characters of face are lowered before comparing. The
    // cast to unsigned char is needed because tolower is undefined for negative values.
    static const std::string kCourier = "courier new";
    if (face.size() != kCourier.size())
        return false;
    for (std::size_t i = 0; i < face.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(face[i])) != kCourier[i])
            return false;
    return true;
}

// Counts every byte except UTF-8 continuation bytes (10xxxxxx), so "é", stored as C3 A9, counts as
// one character.
std::size_t Utf8Length(const std::string& text)
{
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
int Round(double v)
{
    return static_cast<int>(std::lround(v));
}

} // namespace

RecordingDeviceContext::RecordingDeviceContext(const DeviceCapsTable& caps, MapMode mode)
    : DeviceContext(mode), m_caps(caps)
{
    // Taken after the base class has applied the map mode, so the starting mode itself does not
    // show up as a change.
    m_initialState = State();
    m_markedState = State();
}

Size RecordingDeviceContext::GetTextExtent(const std::string& text) const
{
    const Font& font = GetFont();
    const int h = CellHeight(font);
    // An explicit font width wins over the face. With height 20 and no width, "abc" measures 3 *
    // 20 * 0.6 = 36 in Courier New and 30 in another face.
    const double advance = font.width != 0 ? std::abs(font.width) : h * (IsCourierNew(font.faceName) ? 0.6 : 0.5);
    return Size{Round(static_cast<double>(Utf8Length(text)) * advance), h};
}

TextMetrics RecordingDeviceContext::GetTextMetrics() const
{
    const int h = CellHeight(GetFont());
    TextMetrics tm;
    tm.height = h;
    tm.ascent = Round(h * 0.8);
    // Derived by subtraction so that ascent and descent add up to the height despite rounding: 12
    // gives 10 and 2.
    tm.descent = h - tm.ascent;
    return tm;
}

// The pointers refer to the records held by this object, in drawing order, and must not outlive
// them.
std::vector<const DcRecord*> RecordingDeviceContext::Find(DcRecordKind kind) const
{
    std::vector<const DcRecord*> out;
    for (const DcRecord& r : m_records)
        if (r.kind == kind)
            out.push_back(&r);
    return out;
}

// Needs the whole text to match and gives the first such record, or null when there is none.
const DcRecord* RecordingDeviceContext::FindText(const std::string& text) const
{
    for (const DcRecord& r : m_records)
        if ((r.kind == DcRecordKind::TextOut || r.kind == DcRecordKind::DrawText) && r.text == text)
            return &r;
    return nullptr;
}

std::vector<std::string> RecordingDeviceContext::Texts() const
{
    std::vector<std::string> out;
    for (const DcRecord& r : m_records)
        if (r.kind == DcRecordKind::TextOut || r.kind == DcRecordKind::DrawText)
            out.push_back(r.text);
    return out;
}

// State and save depth are taken together, since StateChangesSinceMark compares both.
void RecordingDeviceContext::MarkState()
{
    m_markedState = State();
    m_markedDepth = SaveDepth();
}

// The depth is compared separately, so a save without its restore shows even when the state is
// equal, for example as "saveDepth (0 -> 1)".
std::string RecordingDeviceContext::ChangesFrom(const DeviceContextState& state, int depth) const
{
    std::string changes = DescribeStateChanges(state, State());
    if (depth != SaveDepth()) {
        if (!changes.empty())
            changes += "; ";
        changes += "saveDepth (" + std::to_string(depth) + " -> " + std::to_string(SaveDepth()) + ")";
    }
    return changes;
}

std::string RecordingDeviceContext::StateChangesSinceConstruction() const
{
    return ChangesFrom(m_initialState, 0);
}

std::string RecordingDeviceContext::StateChangesSinceMark() const
{
    return ChangesFrom(m_markedState, m_markedDepth);
}

// Calling it again discards what was painted. The records are left alone.
void RecordingDeviceContext::EnablePixelSurface(int width, int height, std::uint32_t background)
{
    m_surface.width = std::max(width, 0);
    m_surface.height = std::max(height, 0);
    // Widened before multiplying so that a large surface does not overflow int.
    m_surface.pixels.assign(static_cast<std::size_t>(m_surface.width) * m_surface.height, background);
}

// The state is copied into the record, so later changes to pens, fonts or modes do not alter it.
DcRecord& RecordingDeviceContext::Add(DcRecordKind kind)
{
    m_records.emplace_back();
    DcRecord& r = m_records.back();
    r.kind = kind;
    r.state = State();
    return r;
}

void RecordingDeviceContext::DoLineTo(Point from, Point to)
{
    Add(DcRecordKind::LineTo).points = {from, to};
}

void RecordingDeviceContext::DoPolyline(const std::vector<Point>& points)
{
    Add(DcRecordKind::Polyline).points = points;
}

void RecordingDeviceContext::DoPolygon(const std::vector<Point>& points)
{
    Add(DcRecordKind::Polygon).points = points;
}

void RecordingDeviceContext::DoRectangle(const Rect& rect)
{
    Add(DcRecordKind::Rectangle).rect = rect;
}

void RecordingDeviceContext::DoEllipse(const Rect& rect)
{
    Add(DcRecordKind::Ellipse).rect = rect;
}

void RecordingDeviceContext::DoFillSolidRect(const Rect& rect, COLORREF color)
{
    DcRecord& r = Add(DcRecordKind::FillSolidRect);
    r.rect = rect;
    r.color = color;
    const Point a = LPtoDP(Point{rect.left, rect.top});
    const Point b = LPtoDP(Point{rect.right, rect.bottom});
    // Mapping to device units can swap the edges, and PaintDeviceRect paints nothing when left
    // exceeds right or top exceeds bottom.
    PaintDeviceRect(Rect{a.x, a.y, b.x, b.y}.Normalized(), PixelFromColorref(color));
}

void RecordingDeviceContext::DoTextOut(const TextOutCall& call)
{
    DcRecord& r = Add(DcRecordKind::TextOut);
    r.points = {call.reference};
    r.text = call.run.text;
    r.lines = {call.run};
    const TextRun& t = call.run;
    // The four corners of the run's box, found by going from the origin along up and direction, so
    // rotated text is covered too.
    const PointF corners[4] = {
        {t.origin.x + t.up.x * t.ascent, t.origin.y + t.up.y * t.ascent},
        {t.origin.x - t.up.x * t.descent, t.origin.y - t.up.y * t.descent},
        {t.origin.x + t.up.x * t.ascent + t.direction.x * t.width,
         t.origin.y + t.up.y * t.ascent + t.direction.y * t.width},
        {t.origin.x - t.up.x * t.descent + t.direction.x * t.width,
         t.origin.y - t.up.y * t.descent + t.direction.y * t.width},
    };
    double minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const PointF& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    // In HiMetric y grows upwards, so top takes the larger y. Origin (0,0), up (0,1), direction
    // (1,0), ascent 8, descent 2 and width 30 give left 0, top 8, right 30, bottom -2.
    const bool yUp = GetMapMode() == MapMode::HiMetric;
    r.rect = Rect{Round(minX), Round(yUp ? maxY : minY), Round(maxX), Round(yUp ? minY : maxY)};
}

void RecordingDeviceContext::DoDrawText(const DrawTextCall& call)
{
    DcRecord& r = Add(DcRecordKind::DrawText);
    r.text = call.text;
    r.rect = call.rect;
    r.format = call.format;
    r.lines = call.lines;
}

void RecordingDeviceContext::DoDrawBitmap(const BitmapCall& call)
{
    DcRecord& r = Add(call.stretched ? DcRecordKind::BitmapStretched : DcRecordKind::Bitmap1to1);
    r.rect = call.logicalDest;
    r.source = call.source;
    r.deviceDest = call.deviceDest;
    // The call is already recorded here; only the painting is skipped.
    if (m_surface.IsEmpty() || call.image == nullptr)
        return;
    const DibImage& img = *call.image;
    const Rect& d = call.deviceDest;
    const Rect& s = call.source;
    const int dw = d.Width();
    const int dh = d.Height();
    // Clipped to the surface, while the source position is still computed from the unclipped edge,
    // so a bitmap partly outside is cut and not shifted. An empty target skips the loops and with
    // them the divisions.
    for (int y = std::max(d.top, 0); y < std::min(d.bottom, m_surface.height); ++y) {
        const int sy = s.top + static_cast<int>((y - d.top + 0.5) * s.Height() / dh);
        for (int x = std::max(d.left, 0); x < std::min(d.right, m_surface.width); ++x) {
            // Samples at pixel centres: 2 source pixels stretched over 4 give the columns 0, 0, 1,
            // 1.
            const int sx = s.left + static_cast<int>((x - d.left + 0.5) * s.Width() / dw);
            m_surface.pixels[static_cast<std::size_t>(y) * m_surface.width + x] = img.Pixel(sx, sy);
        }
    }
}

// Right and bottom edges are excluded, and parts outside the surface are cut off. Without a
// surface the loops do not run.
void RecordingDeviceContext::PaintDeviceRect(const Rect& device, std::uint32_t pixel)
{
    for (int y = std::max(device.top, 0); y < std::min(device.bottom, m_surface.height); ++y)
        for (int x = std::max(device.left, 0); x < std::min(device.right, m_surface.width); ++x)
            m_surface.pixels[static_cast<std::size_t>(y) * m_surface.width + x] = pixel;
}

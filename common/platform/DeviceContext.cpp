/*
 * Keeps the drawing state, converts between logical and device coordinates, lays out text and
 * clips pictures, then hands the resolved call to the Do... primitives of the derived class. In
 * HiMetric mode a logical unit is 0.01 mm and y grows toward the top of the page; otherwise a unit
 * is one device pixel and y grows downward. Text layout measures with the font selected at that
 * moment, so fonts and alignment must be set before the text call. Setters return the value they
 * replace, and the state stack saves and restores everything at once.
 */
#include "common/platform/DeviceContext.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kHimetricPerInch = 2540;

// a * b / c rounded half away from zero, without intermediate overflow.
int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return 0;
    std::int64_t n = static_cast<std::int64_t>(a) * b;
    std::int64_t d = c;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    // Half the divisor is added before the division, on the magnitude, because integer division
    // cuts toward zero: 5 / 2 becomes (5 + 1) / 2 = 3, and -5 / 2 becomes -3.
    const std::int64_t q = n >= 0 ? (n + d / 2) / d : -((-n + d / 2) / d);
    return static_cast<int>(q);
}

int Round(double v)
{
    return static_cast<int>(std::lround(v));
}

// "&x" shows "x", "&&" shows "&", a lone trailing "&" shows nothing.
std::string StripPrefixes(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        out += text[i];
    }
    return out;
}

// Paragraphs at CR LF, LF or CR; a break at the very end opens no further line.
std::vector<std::string> SplitParagraphs(const std::string& text)
{
    std::vector<std::string> out;
    std::string cur;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out.push_back(cur);
            cur.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            cur += c;
        }
    }
    // Empty paragraphs in the middle are kept, so "a\n\nb" gives "a", "" and "b". An empty text
    // gives one empty paragraph.
    if (!cur.empty() || out.empty())
        out.push_back(cur);
    return out;
}

// Fills each line with as many words as fit and appends the results to lines, which may already
// hold earlier paragraphs. Each trial measures the whole candidate line instead of adding up word
// widths. At 10 units per character and a maxWidth of 50, "ab cd ef" gives "ab cd" (exactly 50
// still fits) and "ef".
template <typename Measure>
void WrapParagraph(const std::string& para, int maxWidth, Measure measure, std::vector<std::string>& lines)
{
    // Words keep the blanks in front of them, so a line reads as typed; blanks at a break go.
    std::size_t pos = 0;
    std::string line;
    bool lineHasWord = false;
    while (pos < para.size()) {
        std::size_t wordStart = para.find_first_not_of(' ', pos);
        if (wordStart == std::string::npos) {
            // A paragraph of nothing but blanks keeps them as its line; blanks after the last word
            // are dropped.
            if (!lineHasWord)
                line += para.substr(pos);
            break;
        }
        std::size_t wordEnd = para.find(' ', wordStart);
        if (wordEnd == std::string::npos)
            wordEnd = para.size();
        const std::string blanks = para.substr(pos, wordStart - pos);
        const std::string word = para.substr(wordStart, wordEnd - wordStart);
        // Without the lineHasWord test, a first word that is too wide would push a line with no
        // word in front of it.
        if (lineHasWord && measure(line + blanks + word) > maxWidth) {
            lines.push_back(line);
            line = word;
        } else {
            line += blanks + word;
        }
        lineHasWord = true;
        pos = wordEnd;
    }
    // Runs for an empty paragraph as well, so a blank line in the text still takes up one line
    // height.
    lines.push_back(line);
}

} // namespace

DeviceContext::DeviceContext(MapMode initialMode)
{
    m_state.mapMode = initialMode;
}

MapMode DeviceContext::SetMapMode(MapMode mode)
{
    const MapMode old = m_state.mapMode;
    m_state.mapMode = mode;
    return old;
}

Point DeviceContext::SetWindowOrg(int x, int y)
{
    const Point old = m_state.windowOrg;
    m_state.windowOrg = Point{x, y};
    return old;
}

Point DeviceContext::OffsetWindowOrg(int dx, int dy)
{
    const Point old = m_state.windowOrg;
    m_state.windowOrg = Point{old.x + dx, old.y + dy};
    return old;
}

int DeviceContext::PixelsPerInch(DeviceCap cap) const
{
    const int v = GetDeviceCaps(cap);
    // A device that reports no positive resolution is treated as 96 pixels per inch, which also
    // keeps the conversions from dividing by zero.
    return v > 0 ? v : 96;
}

Size DeviceContext::DPtoHIMETRIC(Size s) const
{
    // Each axis uses its own resolution. At 96 pixels per inch, 10 pixels become 10 * 2540 / 96 =
    // 264.6, rounded to 265.
    return Size{MulDiv(s.cx, kHimetricPerInch, PixelsPerInch(DeviceCap::LogPixelsX)),
                MulDiv(s.cy, kHimetricPerInch, PixelsPerInch(DeviceCap::LogPixelsY))};
}

Size DeviceContext::HIMETRICtoDP(Size s) const
{
    return Size{MulDiv(s.cx, PixelsPerInch(DeviceCap::LogPixelsX), kHimetricPerInch),
                MulDiv(s.cy, PixelsPerInch(DeviceCap::LogPixelsY), kHimetricPerInch)};
}

double DeviceContext::DevicePerLogicalX() const
{
    return YUp() ? PixelsPerInch(DeviceCap::LogPixelsX) / double(kHimetricPerInch) : 1.0;
}

double DeviceContext::DevicePerLogicalY() const
{
    return YUp() ? PixelsPerInch(DeviceCap::LogPixelsY) / double(kHimetricPerInch) : 1.0;
}

PointF DeviceContext::LPtoDPf(PointF p) const
{
    const double x = (p.x - m_state.windowOrg.x) * DevicePerLogicalX();
    const double y = (p.y - m_state.windowOrg.y) * DevicePerLogicalY();
    // Device y grows downward, so the sign flips in HiMetric mode: with the origin at 0 and 96
    // pixels per inch, logical y 2540 becomes device y -96.
    return PointF{x, YUp() ? -y : y};
}

Point DeviceContext::LPtoDP(Point p) const
{
    const PointF d = LPtoDPf(PointF{double(p.x), double(p.y)});
    return Point{Round(d.x), Round(d.y)};
}

// Undoes LPtoDPf in reverse order: flip y, remove the scale, add the window origin. Rounding to
// whole units makes the round trip inexact in HiMetric: at 96 pixels per inch, logical x 100 maps
// to pixel 4 (3.78 rounded), which maps back to 106.
Point DeviceContext::DPtoLP(Point d) const
{
    const double x = d.x / DevicePerLogicalX() + m_state.windowOrg.x;
    const double y = (YUp() ? -d.y : d.y) / DevicePerLogicalY() + m_state.windowOrg.y;
    return Point{Round(x), Round(y)};
}

Pen DeviceContext::SelectPen(const Pen& pen)
{
    const Pen old = m_state.pen;
    m_state.pen = pen;
    return old;
}

Brush DeviceContext::SelectBrush(const Brush& brush)
{
    const Brush old = m_state.brush;
    m_state.brush = brush;
    return old;
}

Font DeviceContext::SelectFont(const Font& font)
{
    Font old = m_state.font;
    m_state.font = font;
    return old;
}

COLORREF DeviceContext::SetTextColor(COLORREF color)
{
    const COLORREF old = m_state.textColor;
    m_state.textColor = color;
    return old;
}

COLORREF DeviceContext::SetBkColor(COLORREF color)
{
    const COLORREF old = m_state.bkColor;
    m_state.bkColor = color;
    return old;
}

BkMode DeviceContext::SetBkMode(BkMode mode)
{
    const BkMode old = m_state.bkMode;
    m_state.bkMode = mode;
    return old;
}

unsigned DeviceContext::SetTextAlign(unsigned align)
{
    const unsigned old = m_state.textAlign;
    m_state.textAlign = align;
    return old;
}

Point DeviceContext::MoveTo(int x, int y)
{
    const Point old = m_state.currentPosition;
    m_state.currentPosition = Point{x, y};
    return old;
}

void DeviceContext::LineTo(int x, int y)
{
    const Point to{x, y};
    // The line starts at the old current position, so the position may move only after the drawing
    // call.
    DoLineTo(m_state.currentPosition, to);
    m_state.currentPosition = to;
}

void DeviceContext::Polyline(const std::vector<Point>& points)
{
    // Fewer than two points draw nothing, so implementations can count on at least one segment.
    if (points.size() >= 2)
        DoPolyline(points);
}

void DeviceContext::Polygon(const std::vector<Point>& points)
{
    if (points.size() >= 2)
        DoPolygon(points);
}

void DeviceContext::Rectangle(const Rect& rect)
{
    DoRectangle(rect);
}

void DeviceContext::Ellipse(const Rect& rect)
{
    DoEllipse(rect);
}

void DeviceContext::FillSolidRect(const Rect& rect, COLORREF color)
{
    m_state.bkColor = color;
    DoFillSolidRect(rect, color);
}

int DeviceContext::EffectiveEscapement(int tenths)
{
    // The remainder keeps the sign of tenths, so negative angles are moved up into 0..3599.
    int e = tenths % 3600;
    if (e < 0)
        e += 3600;
    // The loop includes 3600 to catch angles just short of a full turn: -3 becomes 3597, lies 3
    // away from 3600 and gives 0. An angle of 5 also snaps to 0, while 6 stays 6.
    for (int right = 0; right <= 3600; right += 900) {
        if (std::abs(e - right) <= 5)
            return right % 3600;
    }
    return e;
}

// Works out where the baseline starts so that the text meets the reference point as align asks.
// The shifts follow the run's own direction and up vectors, so the same code serves turned text.
// The result is in logical units, and the current position is neither read nor changed.
TextRun DeviceContext::PlaceText(Point reference, const std::string& text, unsigned align) const
{
    const TextMetrics tm = GetTextMetrics();
    TextRun run;
    run.text = text;
    run.width = GetTextExtent(text).cx;
    run.ascent = tm.ascent;
    run.descent = tm.descent;
    run.escapement = EffectiveEscapement(m_state.font.escapement);

    // The escapement is in tenths of a degree, so 1800 of them make half a turn.
    const double angle = run.escapement * kPi / 1800.0;
    double dx = std::cos(angle);
    double dy = -std::sin(angle);
    // Keep right angles exact so that turned text lands on whole units.
    if (run.escapement % 900 == 0) {
        dx = std::round(dx);
        dy = std::round(dy);
    }
    // With y growing downward, an escapement of 900 gives direction (0, -1) and up (-1, 0): the
    // text reads up the page with its glyph tops to the left.
    run.direction = PointF{dx, dy};
    // A quarter turn toward the glyph tops, as seen on the page.
    run.up = YUp() ? PointF{-dy, dx} : PointF{dy, -dx};

    double ox = reference.x;
    double oy = reference.y;
    // The start moves back against the reading direction by half the width or all of it: level
    // text 100 wide, centred on x 200, starts at 150.
    switch (align & TextAlign::HorizontalMask) {
    case TextAlign::Center:
        ox -= dx * run.width / 2.0;
        oy -= dy * run.width / 2.0;
        break;
    case TextAlign::Right:
        ox -= dx * run.width;
        oy -= dy * run.width;
        break;
    default:
        break;
    }
    // The origin lies on the baseline, so Bottom moves it toward the glyph tops by the descent and
    // top alignment moves it the other way by the ascent. With y growing downward, level text with
    // an ascent of 12 and its top at y 50 has its baseline at 62.
    switch (align & TextAlign::VerticalMask) {
    case TextAlign::Baseline:
        break;
    case TextAlign::Bottom:
        ox += run.up.x * run.descent;
        oy += run.up.y * run.descent;
        break;
    default: // top
        ox -= run.up.x * run.ascent;
        oy -= run.up.y * run.ascent;
        break;
    }
    run.origin = PointF{ox, oy};
    return run;
}

void DeviceContext::TextOut(int x, int y, const std::string& text)
{
    const unsigned align = m_state.textAlign;
    const bool updateCP = (align & TextAlign::UpdateCP) != 0;
    const Point reference = updateCP ? m_state.currentPosition : Point{x, y};
    TextOutCall call{reference, PlaceText(reference, text, align)};
    DoTextOut(call);
    if (!updateCP)
        return;
    // The move starts from the reference point, not from run.origin, which includes the vertical
    // alignment shift. A following text with the same alignment therefore continues on the same
    // line.
    const TextRun& run = call.run;
    switch (align & TextAlign::HorizontalMask) {
    case TextAlign::Center:
        break;
    case TextAlign::Right:
        m_state.currentPosition =
            Point{Round(reference.x - run.direction.x * run.width), Round(reference.y - run.direction.y * run.width)};
        break;
    default:
        m_state.currentPosition =
            Point{Round(reference.x + run.direction.x * run.width), Round(reference.y + run.direction.y * run.width)};
        break;
    }
}

int DeviceContext::DrawText(const std::string& text, const Rect& rect, unsigned format)
{
    // CalcRect writes to its rectangle, so a copy takes that result. Being non-const, the copy
    // also selects the other overload; passing rect itself would call this one again without end.
    Rect copy = rect;
    return DrawText(text, copy, format);
}

// Cuts the text into lines, measures them, and then either reports the extent or builds one run
// per line and draws them in a single call. Line width, wrapping and height all depend on the
// selected font.
int DeviceContext::DrawText(const std::string& text, Rect& rect, unsigned format)
{
    using namespace DrawTextFormat;
    const std::string shown = (format & NoPrefix) ? text : StripPrefixes(text);
    const bool yUp = YUp();
    const int down = yUp ? -1 : 1; // logical y step toward the bottom of the page
    const int left = std::min(rect.left, rect.right);
    const int right = std::max(rect.left, rect.right);
    // The upper edge is the larger y when y grows upward. Sorting the edges first lets the rest of
    // the layout work from top and down, whichever way the rectangle was given.
    const int top = yUp ? std::max(rect.top, rect.bottom) : std::min(rect.top, rect.bottom);
    const int boxHeight = std::abs(rect.bottom - rect.top);

    std::vector<std::string> lines;
    // Line breaks are removed without leaving a blank, so "a\nb" is shown as "ab". A text made
    // only of breaks leaves no line at all.
    if (format & SingleLine) {
        std::string one;
        for (char c : shown)
            if (c != '\r' && c != '\n')
                one += c;
        if (!one.empty())
            lines.push_back(one);
    } else if (!shown.empty()) {
        auto measure = [this](const std::string& s) { return GetTextExtent(s).cx; };
        for (const std::string& para : SplitParagraphs(shown)) {
            if (format & WordBreak)
                WrapParagraph(para, right - left, measure, lines);
            else
                lines.push_back(para);
        }
    }

    const TextMetrics tm = GetTextMetrics();
    const int lineHeight = tm.height;
    const int textHeight = static_cast<int>(lines.size()) * lineHeight;
    int offset = 0; // from the rectangle's upper edge down to the first line
    // Vertical placement needs SingleLine, and VCenter wins over Bottom. The offset goes negative
    // when the line is taller than the box: a height of 16 in a box of 10 gives -3, so the text
    // sticks out above and below.
    if ((format & SingleLine) && (format & VCenter))
        offset = (boxHeight - lineHeight) / 2;
    else if ((format & SingleLine) && (format & Bottom))
        offset = boxHeight - lineHeight;

    std::vector<int> widths;
    int widest = 0;
    for (const std::string& line : lines) {
        widths.push_back(GetTextExtent(line).cx);
        widest = std::max(widest, widths.back());
    }

    // Leaves before anything is drawn or the current position moves. The vertical offset is not
    // included. With y growing upward, two lines of height 16 from top 100 give a bottom of 100 -
    // 32 = 68.
    if (format & CalcRect) {
        rect = Rect{left, top, left + widest, top + down * textHeight};
        return textHeight;
    }

    const bool updateCP = (m_state.textAlign & TextAlign::UpdateCP) != 0;
    DrawTextCall call;
    call.text = text;
    call.rect = Rect{left, top, right, yUp ? top - boxHeight : top + boxHeight};
    call.format = format;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int w = widths[i];
        int x = left;
        // UpdateCP overrides Center and Right. The current position changes only after the loop,
        // so each line starts at the same x.
        if (updateCP)
            x = m_state.currentPosition.x;
        else if (format & Center)
            x = left + (right - left - w) / 2;
        else if (format & Right)
            x = right - w;
        // For the second line (i = 1) with offset 0, height 16 and ascent 12, the baseline lies 28
        // below the upper edge: top 10 gives 38 with y downward, top 100 gives 72 with y upward.
        const int baseline = top + down * (offset + static_cast<int>(i) * lineHeight + tm.ascent);
        TextRun run;
        run.text = lines[i];
        run.origin = PointF{double(x), double(baseline)};
        run.direction = PointF{1.0, 0.0};
        run.up = PointF{0.0, double(-down)};
        run.width = w;
        run.ascent = tm.ascent;
        run.descent = tm.descent;
        call.lines.push_back(run);
    }
    if (!call.lines.empty()) {
        DoDrawText(call);
        if (updateCP) {
            const TextRun& last = call.lines.back();
            m_state.currentPosition.x = Round(last.origin.x) + last.width;
        }
    }
    return lines.empty() ? 0 : offset + textHeight;
}

int DeviceContext::SetDIBitsToDevice(const DibImage& image, Point dest, const Rect& source)
{
    const Rect src = source.Normalized();
    // Only the part of the source inside the picture is drawn; if nothing is left, the call
    // returns 0 without drawing.
    const Rect clipped{std::max(src.left, 0), std::max(src.top, 0), std::min(src.right, image.width),
                       std::min(src.bottom, image.height)};
    if (image.IsEmpty() || clipped.Width() <= 0 || clipped.Height() <= 0)
        return 0;
    Point d = LPtoDP(dest);
    // Pixels cut off at the left or top move the destination by as many device pixels, so the rest
    // lands where it would have without clipping: a source left of -5 shifts it 5 to the right.
    d.x += clipped.left - src.left;
    d.y += clipped.top - src.top;
    BitmapCall call;
    call.image = &image;
    call.source = clipped;
    call.deviceDest = Rect{d.x, d.y, d.x + clipped.Width(), d.y + clipped.Height()};
    // The size is fixed in device pixels, so the logical rectangle is derived from the device one.
    // In HiMetric its bottom is therefore below its top in value.
    const Point lt = DPtoLP(Point{call.deviceDest.left, call.deviceDest.top});
    const Point rb = DPtoLP(Point{call.deviceDest.right, call.deviceDest.bottom});
    call.logicalDest = Rect{lt.x, lt.y, rb.x, rb.y};
    call.stretched = false;
    DoDrawBitmap(call);
    return clipped.Height();
}

int DeviceContext::StretchDIBits(const DibImage& image, const Rect& dest, const Rect& source)
{
    const Rect src = source.Normalized();
    if (image.IsEmpty() || src.Width() <= 0 || src.Height() <= 0)
        return 0;
    const PointF a = LPtoDPf(PointF{double(dest.left), double(dest.top)});
    const PointF b = LPtoDPf(PointF{double(dest.right), double(dest.bottom)});
    // Taking the corners in page order keeps the picture upright in every mapping mode.
    double dl = std::min(a.x, b.x), dr = std::max(a.x, b.x);
    double dt = std::min(a.y, b.y), db = std::max(a.y, b.y);
    const Rect clipped{std::max(src.left, 0), std::max(src.top, 0), std::min(src.right, image.width),
                       std::min(src.bottom, image.height)};
    if (clipped.Width() <= 0 || clipped.Height() <= 0)
        return 0;
    // A source reaching outside the picture keeps its scale; only the part inside is drawn.
    const double sx = (dr - dl) / src.Width();
    const double sy = (db - dt) / src.Height();
    // The new left and top wait in nl and nt because the right and bottom edges below are still
    // measured from the old dl and dt.
    const double nl = dl + (clipped.left - src.left) * sx;
    const double nt = dt + (clipped.top - src.top) * sy;
    dr = dl + (clipped.right - src.left) * sx;
    db = dt + (clipped.bottom - src.top) * sy;
    dl = nl;
    dt = nt;

    BitmapCall call;
    call.image = &image;
    call.source = clipped;
    call.deviceDest = Rect{Round(dl), Round(dt), Round(dr), Round(db)};
    // A stretched picture can round down to no pixels in one direction; it is then not drawn.
    if (call.deviceDest.Width() <= 0 || call.deviceDest.Height() <= 0)
        return 0;
    call.logicalDest = dest;
    call.stretched = true;
    DoDrawBitmap(call);
    return clipped.Height();
}

int DeviceContext::SaveDC()
{
    m_saved.push_back(m_state);
    return static_cast<int>(m_saved.size());
}

bool DeviceContext::RestoreDC(int level)
{
    const int depth = static_cast<int>(m_saved.size());
    // Negative levels count from the top: at depth 3, -1 gives 3 and -3 gives 1. Level 0 is
    // refused, as is a target outside the stack, and the state then stays as it is.
    const int target = level < 0 ? depth + 1 + level : level;
    if (level == 0 || target < 1 || target > depth)
        return false;
    // The state must be copied out before the resize, which destroys that entry along with the
    // later ones.
    m_state = m_saved[static_cast<std::size_t>(target - 1)];
    m_saved.resize(static_cast<std::size_t>(target - 1));
    return true;
}

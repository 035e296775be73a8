#pragma once

// Value types of the drawing layer: colours, geometry, modes, flags and device capabilities.
// Where a number is stored in a file or compared with a stored value, the enum keeps the
// numeric value the Windows graphics interface gives it; the comment names that value.

#include <cstdint>
#include <utility>

// 0x00BBGGRR, as stored in settings and record files.
using COLORREF = std::uint32_t;

// Each component is taken as its low byte.
constexpr COLORREF MakeColorref(int red, int green, int blue)
{
    return static_cast<COLORREF>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int ColorRed(COLORREF c)
{
    return static_cast<int>(c & 0xFF);
}
constexpr int ColorGreen(COLORREF c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int ColorBlue(COLORREF c)
{
    return static_cast<int>((c >> 16) & 0xFF);
}

struct Point
{
    int x = 0;
    int y = 0;
    friend bool operator==(const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; }
    friend bool operator!=(const Point& a, const Point& b) { return !(a == b); }
};

struct PointF
{
    double x = 0.0;
    double y = 0.0;
};

struct Size
{
    int cx = 0;
    int cy = 0;
    friend bool operator==(const Size& a, const Size& b) { return a.cx == b.cx && a.cy == b.cy; }
    friend bool operator!=(const Size& a, const Size& b) { return !(a == b); }
};

// Edges in logical units. In MM_HIMETRIC the y axis points up, so a rectangle on a page has
// top > bottom and a negative Height().
struct Rect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    // left <= right and top <= bottom.
    Rect Normalized() const
    {
        Rect r = *this;
        if (r.left > r.right)
            std::swap(r.left, r.right);
        if (r.top > r.bottom)
            std::swap(r.top, r.bottom);
        return r;
    }
    friend bool operator==(const Rect& a, const Rect& b)
    {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
    friend bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }
};

// MM_TEXT 1: one logical unit is one device pixel, y down.
// MM_HIMETRIC 3: one logical unit is 0.01 mm, y up.
enum class MapMode { Text = 1, HiMetric = 3 };

// TRANSPARENT 1, OPAQUE 2.
enum class BkMode { Transparent = 1, Opaque = 2 };

// Text alignment flags of TextOut, combined with '|': one horizontal and one vertical value,
// plus UpdateCP. Values are those of TA_LEFT, TA_TOP, TA_UPDATECP, TA_RIGHT, TA_CENTER,
// TA_BOTTOM and TA_BASELINE.
namespace TextAlign {
constexpr unsigned Left = 0;
constexpr unsigned Top = 0;
constexpr unsigned UpdateCP = 1;
constexpr unsigned Right = 2;
constexpr unsigned Center = 6;
constexpr unsigned Bottom = 8;
constexpr unsigned Baseline = 24;
constexpr unsigned HorizontalMask = 6;
constexpr unsigned VerticalMask = 24;
} // namespace TextAlign

// DrawText format flags, with the values of DT_LEFT, DT_TOP, DT_CENTER, DT_RIGHT, DT_VCENTER,
// DT_BOTTOM, DT_WORDBREAK, DT_SINGLELINE, DT_NOCLIP, DT_CALCRECT and DT_NOPREFIX.
namespace DrawTextFormat {
constexpr unsigned Left = 0;
constexpr unsigned Top = 0;
constexpr unsigned Center = 0x1;
constexpr unsigned Right = 0x2;
constexpr unsigned VCenter = 0x4;
constexpr unsigned Bottom = 0x8;
constexpr unsigned WordBreak = 0x10;
constexpr unsigned SingleLine = 0x20;
constexpr unsigned NoClip = 0x100;
constexpr unsigned CalcRect = 0x400;
constexpr unsigned NoPrefix = 0x800;
} // namespace DrawTextFormat

// GetDeviceCaps indexes: HORZSIZE 4, VERTSIZE 6, HORZRES 8, VERTRES 10, LOGPIXELSX 88,
// LOGPIXELSY 90, PHYSICALWIDTH 110, PHYSICALHEIGHT 111, PHYSICALOFFSETX 112,
// PHYSICALOFFSETY 113.
enum class DeviceCap {
    HorzSize = 4,    // width of the printable area, mm
    VertSize = 6,    // height of the printable area, mm
    HorzRes = 8,     // width of the printable area, device pixels
    VertRes = 10,    // height of the printable area, device pixels
    LogPixelsX = 88, // device pixels per inch
    LogPixelsY = 90,
    PhysicalWidth = 110, // whole sheet, device pixels
    PhysicalHeight = 111,
    PhysicalOffsetX = 112, // from the sheet's edge to the printable area, device pixels
    PhysicalOffsetY = 113,
};

// The capabilities a device reports.
struct DeviceCapsTable
{
    int horzSize = 210;
    int vertSize = 297;
    int horzRes = 4960;
    int vertRes = 7016;
    int logPixelsX = 600;
    int logPixelsY = 600;
    int physicalWidth = 4960;
    int physicalHeight = 7016;
    int physicalOffsetX = 0;
    int physicalOffsetY = 0;

    // A4 sheet at 600 dots per inch, printable to the edge.
    static DeviceCapsTable A4Printer600() { return DeviceCapsTable{}; }
    // A screen of the given size; sizes in mm follow from the resolution.
    static DeviceCapsTable Screen(int widthPx, int heightPx, int dpi = 96)
    {
        DeviceCapsTable t;
        t.horzRes = t.physicalWidth = widthPx;
        t.vertRes = t.physicalHeight = heightPx;
        t.logPixelsX = t.logPixelsY = dpi;
        t.horzSize = static_cast<int>(widthPx * 25.4 / dpi + 0.5);
        t.vertSize = static_cast<int>(heightPx * 25.4 / dpi + 0.5);
        return t;
    }
    int Get(DeviceCap cap) const
    {
        switch (cap) {
        case DeviceCap::HorzSize:
            return horzSize;
        case DeviceCap::VertSize:
            return vertSize;
        case DeviceCap::HorzRes:
            return horzRes;
        case DeviceCap::VertRes:
            return vertRes;
        case DeviceCap::LogPixelsX:
            return logPixelsX;
        case DeviceCap::LogPixelsY:
            return logPixelsY;
        case DeviceCap::PhysicalWidth:
            return physicalWidth;
        case DeviceCap::PhysicalHeight:
            return physicalHeight;
        case DeviceCap::PhysicalOffsetX:
            return physicalOffsetX;
        case DeviceCap::PhysicalOffsetY:
            return physicalOffsetY;
        }
        return 0;
    }
};

#pragma once

// Pens, brushes and fonts of the drawing layer. They are small values: selecting one into a
// device context copies it, so deleting or reusing the caller's object is always harmless.

#include "common/platform/DrawTypes.h"

#include <string>

// PS_SOLID 0, PS_DASH 1, PS_DOT 2, PS_DASHDOT 3, PS_DASHDOTDOT 4, PS_NULL 5.
enum class PenStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Null = 5 };

// A stored style number; anything unknown draws solid rather than undefined.
inline PenStyle PenStyleFromInt(int style)
{
    return (style >= 0 && style <= 5) ? static_cast<PenStyle>(style) : PenStyle::Solid;
}

struct Pen
{
    PenStyle style = PenStyle::Solid;
    int width = 0; // logical units; 0 = one device pixel
    COLORREF color = 0;

    friend bool operator==(const Pen& a, const Pen& b)
    {
        return a.style == b.style && a.width == b.width && a.color == b.color;
    }
    friend bool operator!=(const Pen& a, const Pen& b) { return !(a == b); }
};

// BS_SOLID 0, BS_HOLLOW (= BS_NULL) 1.
enum class BrushStyle { Solid = 0, Hollow = 1 };

struct Brush
{
    BrushStyle style = BrushStyle::Solid;
    COLORREF color = MakeColorref(255, 255, 255);

    friend bool operator==(const Brush& a, const Brush& b)
    {
        // A hollow brush paints nothing whatever its colour.
        return a.style == b.style && (a.style == BrushStyle::Hollow || a.color == b.color);
    }
    friend bool operator!=(const Brush& a, const Brush& b) { return !(a == b); }
};

// Font request. Text with an escapement runs along (cos e, -sin e) in logical coordinates,
// e in tenths of a degree: counter-clockwise on a y-down device, and clockwise on a y-up page,
// so that 2700 reads from the bottom of a printed page toward its top.
struct Font
{
    // Cell height (ascent + descent) in logical units; 0 = device default. A negative value
    // asks for the character height; the suite's fonts all give the cell height.
    int height = 0;
    int width = 0;       // average character width; 0 = from the height
    int escapement = 0;  // tenths of a degree
    int orientation = 0; // tenths of a degree
    int weight = 400;    // 400 normal, 700 bold
    bool italic = false;
    bool underline = false;
    std::string faceName;

    friend bool operator==(const Font& a, const Font& b)
    {
        return a.height == b.height && a.width == b.width && a.escapement == b.escapement
            && a.orientation == b.orientation && a.weight == b.weight && a.italic == b.italic
            && a.underline == b.underline && a.faceName == b.faceName;
    }
    friend bool operator!=(const Font& a, const Font& b) { return !(a == b); }
};

// Metrics of the selected font, logical units.
struct TextMetrics
{
    int height = 0; // cell height = ascent + descent; also the DrawText line height
    int ascent = 0;
    int descent = 0;
};

inline Pen StockBlackPen()
{
    return Pen{PenStyle::Solid, 0, MakeColorref(0, 0, 0)};
}
inline Pen StockNullPen()
{
    return Pen{PenStyle::Null, 0, MakeColorref(0, 0, 0)};
}
inline Brush StockWhiteBrush()
{
    return Brush{BrushStyle::Solid, MakeColorref(255, 255, 255)};
}
inline Brush StockBlackBrush()
{
    return Brush{BrushStyle::Solid, MakeColorref(0, 0, 0)};
}
inline Brush StockHollowBrush()
{
    return Brush{BrushStyle::Hollow, MakeColorref(0, 0, 0)};
}
inline Brush SolidBrush(COLORREF color)
{
    return Brush{BrushStyle::Solid, color};
}
// The font a device context starts with.
inline Font StockDefaultFont()
{
    Font f;
    f.faceName = "Arial";
    return f;
}

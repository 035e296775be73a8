#pragma once

#include "common/platform/DeviceContextState.h"
#include "common/platform/DibImage.h"
#include "common/platform/DrawObjects.h"
#include "common/platform/DrawTypes.h"

#include <string>
#include <vector>

// One line of text as placed on the page, in logical units.
struct TextRun
{
    std::string text;
    PointF origin;    // start of the baseline
    PointF direction; // unit vector along the baseline (reading direction)
    PointF up;        // unit vector from the baseline toward the tops of the glyphs
    int width = 0;    // advance along the baseline
    int ascent = 0;
    int descent = 0;
    int escapement = 0; // the one in effect, tenths of a degree
};

struct TextOutCall
{
    Point reference; // the point the alignment refers to (the current position with UpdateCP)
    TextRun run;
};

struct DrawTextCall
{
    std::string text;    // as passed
    Rect rect;           // left <= right; top is the upper edge on the page
    unsigned format = 0; // DrawTextFormat flags
    std::vector<TextRun> lines;
};

struct BitmapCall
{
    const DibImage* image = nullptr;
    Rect source;      // picture pixels, top row 0, inside the picture
    Rect logicalDest; // where it lands, logical units
    Rect deviceDest;  // where it lands, device pixels, left < right and top < bottom
    bool stretched = false;
};

// Drawing surface with the semantics of a Windows device context: mapping modes, window
// origin, selected pen, brush and font, text colours and alignment, a current position,
// and a stack of saved states. All state handling and text layout live here; an
// implementation supplies the device capabilities, the font metrics and the primitives,
// which receive logical coordinates with the state already resolved.
class DeviceContext
{
public:
    virtual ~DeviceContext() = default;
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    // Mapping
    MapMode GetMapMode() const { return m_state.mapMode; }
    MapMode SetMapMode(MapMode mode);
    Point GetWindowOrg() const { return m_state.windowOrg; }
    Point SetWindowOrg(int x, int y);
    Point OffsetWindowOrg(int dx, int dy);
    virtual int GetDeviceCaps(DeviceCap cap) const = 0;

    // Sizes between device pixels and 0.01 mm, by the device's pixels per inch, rounded.
    Size DPtoHIMETRIC(Size deviceSize) const;
    Size HIMETRICtoDP(Size himetricSize) const;
    // Points between logical and device coordinates (window origin, scale, y direction).
    Point LPtoDP(Point logical) const;
    Point DPtoLP(Point device) const;
    PointF LPtoDPf(PointF logical) const;
    // Device pixels per logical unit (1 in MM_TEXT).
    double DevicePerLogicalX() const;
    double DevicePerLogicalY() const;

    // Objects: each Select returns the one it replaces.
    Pen SelectPen(const Pen& pen);
    Brush SelectBrush(const Brush& brush);
    Font SelectFont(const Font& font);
    const Pen& GetPen() const { return m_state.pen; }
    const Brush& GetBrush() const { return m_state.brush; }
    const Font& GetFont() const { return m_state.font; }

    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_state.textColor; }
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return m_state.bkColor; }
    BkMode SetBkMode(BkMode mode);
    BkMode GetBkMode() const { return m_state.bkMode; }
    unsigned SetTextAlign(unsigned align);
    unsigned GetTextAlign() const { return m_state.textAlign; }

    // Lines and shapes. Shapes are filled with the brush and outlined with the pen.
    Point MoveTo(int x, int y);
    Point MoveTo(Point p) { return MoveTo(p.x, p.y); }
    Point GetCurrentPosition() const { return m_state.currentPosition; }
    void LineTo(int x, int y);
    void LineTo(Point p) { LineTo(p.x, p.y); }
    void Polyline(const std::vector<Point>& points);
    void Polygon(const std::vector<Point>& points);
    void Rectangle(const Rect& rect);
    void Rectangle(int left, int top, int right, int bottom) { Rectangle(Rect{left, top, right, bottom}); }
    void Ellipse(const Rect& rect);
    void Ellipse(int left, int top, int right, int bottom) { Ellipse(Rect{left, top, right, bottom}); }
    // Fills with the colour, which also becomes the background colour.
    void FillSolidRect(const Rect& rect, COLORREF color);

    // Text
    // Draws at (x, y) by the text alignment. With TextAlign::UpdateCP the current position is
    // the reference point instead, and afterwards it moves along the baseline past the text
    // (left-aligned) or before it (right-aligned); centred text leaves it where it was.
    void TextOut(int x, int y, const std::string& text);
    // Lines stack downward on the page from the rectangle's upper edge, whichever way the
    // rectangle is given; "\n" breaks a line unless SingleLine; WordBreak wraps at blanks; a
    // word wider than the rectangle stays whole. Without NoPrefix "&x" shows "x" and "&&" "&".
    // Lines are laid out horizontally whatever the font's escapement. The text alignment is
    // not used, except UpdateCP: the lines then start at the current x, which afterwards
    // advances past the last line. Returns the height of the text, measured from the
    // rectangle's upper edge when VCenter or Bottom place it lower. With CalcRect nothing is
    // drawn and the rectangle is set to the text's extent below its upper left corner.
    int DrawText(const std::string& text, Rect& rect, unsigned format);
    int DrawText(const std::string& text, const Rect& rect, unsigned format);
    // Width along the baseline and cell height of a single line in the selected font.
    virtual Size GetTextExtent(const std::string& text) const = 0;
    virtual TextMetrics GetTextMetrics() const = 0;

    // Bitmaps; the source rectangle is in picture pixels with row 0 at the top. The picture
    // is never mirrored: its top row is at the top of the page in every mapping mode.
    // 1:1: the source's pixels become device pixels, the top left corner at dest.
    int SetDIBitsToDevice(const DibImage& image, Point dest, const Rect& source);
    // Stretched into dest.
    int StretchDIBits(const DibImage& image, const Rect& dest, const Rect& source);

    // State stack: SaveDC returns the new depth (1 for the first save); RestoreDC(n) brings
    // back the state saved at depth n and drops it and everything above it; a negative n
    // counts back from the top (-1 = the last save). False for a level that does not exist.
    int SaveDC();
    bool RestoreDC(int level);
    int SaveDepth() const { return static_cast<int>(m_saved.size()); }
    const DeviceContextState& State() const { return m_state; }

    // Escapement in effect for a requested one: within 0.5 degree of a right angle it snaps
    // to it, so near-horizontal text (escapement 1) stays crisp.
    static int EffectiveEscapement(int tenths);

protected:
    explicit DeviceContext(MapMode initialMode = MapMode::Text);

    // Placement of a single line at a reference point by the given alignment flags.
    TextRun PlaceText(Point reference, const std::string& text, unsigned align) const;

    virtual void DoLineTo(Point from, Point to) = 0;
    virtual void DoPolyline(const std::vector<Point>& points) = 0;
    virtual void DoPolygon(const std::vector<Point>& points) = 0;
    virtual void DoRectangle(const Rect& rect) = 0;
    virtual void DoEllipse(const Rect& rect) = 0;
    virtual void DoFillSolidRect(const Rect& rect, COLORREF color) = 0;
    virtual void DoTextOut(const TextOutCall& call) = 0;
    virtual void DoDrawText(const DrawTextCall& call) = 0;
    virtual void DoDrawBitmap(const BitmapCall& call) = 0;

private:
    bool YUp() const { return m_state.mapMode == MapMode::HiMetric; }
    int PixelsPerInch(DeviceCap cap) const;

    DeviceContextState m_state;
    std::vector<DeviceContextState> m_saved;
};

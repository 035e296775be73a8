/*
 * Paints a test's state into a rectangle as a filled colour, with a face on top for statuses 7 to
 * 9. DrawTestStatusMark and DrawPassFailMark choose the colour and the kind of face, and
 * DrawStatusGlyph does the drawing for both.
 */
#include "common/kurve/TestStatusMark.h"

#include "common/platform/DeviceContext.h"

COLORREF GetStatusColour(int status)
{
    // A COLORREF holds blue, green and red from the high byte down, so 0x0080FF is red 255, green
    // 128, blue 0: orange, not blue.
    static const COLORREF colours[10] = {0xFFFFFF, 0x000000, 0xFF00FF, 0xFF00FF, 0xFF00FF,
                                         0xFF00FF, 0xFF00FF, 0x0080FF, 0x00BF00, 0x0000FF};
    return status >= 0 && status <= 9 ? colours[status] : colours[2];
}

void DrawTestStatusMark(DeviceContext& dc, const Rect& rect, int status)
{
    const COLORREF colour = GetStatusColour(status);
    if (status == 7)
        DrawStatusGlyph(dc, rect, colour, 2);
    else if (status == 8)
        DrawStatusGlyph(dc, rect, colour, 1);
    else if (status == 9)
        DrawStatusGlyph(dc, rect, colour, 0);
    else {
        // Read before the fill and put back after it, so that the caller's background colour
        // survives.
        const COLORREF background = dc.GetBkColor();
        dc.FillSolidRect(rect, colour);
        dc.SetBkColor(background);
    }
}

void DrawStatusGlyph(DeviceContext& dc, const Rect& rect, COLORREF colour, int kind)
{
    // The face has a fixed size around this centre and does not scale: it reaches from x - 3 to x
    // + 4 and from y - 2 to y + 3.
    const int x = rect.left + (rect.right - rect.left) / 2;
    const int y = rect.top + (rect.bottom - rect.top) / 2;
    const Pen previous = dc.SelectPen(StockBlackPen());
    const COLORREF background = dc.GetBkColor();
    dc.FillSolidRect(rect, colour);
    dc.SetBkColor(background);
    // Two eyes, each two strokes wide.
    for (const int dx : {-2, -1, 1, 2}) {
        dc.MoveTo(x + dx, y - 2);
        dc.LineTo(x + dx, y);
    }
    int a = y + 2; // frown, also for an unknown kind
    int b = y + 1;
    int c = y + 3;
    // Device y grows downwards, so a mouth whose middle b lies below its ends a and c smiles.
    if (kind == 1) {
        a = y + 1;
        b = y + 2;
        c = y;
    } else if (kind == 2) {
        a = y + 2;
        b = y + 2;
        c = y + 1;
    }
    dc.MoveTo(x - 3, a);
    dc.LineTo(x - 1, b);
    dc.LineTo(x + 1, b);
    dc.LineTo(x + 4, c);
    dc.SelectPen(previous);
}

void DrawPassFailMark(DeviceContext& dc, const Rect& rect, bool met)
{
    DrawStatusGlyph(dc, rect, met ? MakeColorref(0, 191, 0) : MakeColorref(255, 0, 0), met ? 1 : 0);
}

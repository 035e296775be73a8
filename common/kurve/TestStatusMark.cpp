#include "common/kurve/TestStatusMark.h"

#include "common/platform/DeviceContext.h"

COLORREF GetStatusColour(int status)
{
    static const COLORREF colours[10] = {0xFFFFFF, 0x000000, 0xFF00FF, 0xFF00FF, 0xFF00FF,
                                         0xFF00FF, 0xFF00FF, 0x0080FF, 0x00BF00, 0x0000FF};
    return status >= 0 && status <= 9 ? colours[status] : colours[2];
}

void DrawTestStatusMark(DeviceContext& dc, const Rect& rect, int status)
{
    const COLORREF background = dc.GetBkColor();
    dc.FillSolidRect(rect, GetStatusColour(status));
    dc.SetBkColor(background);
    if (status < 7 || status > 9)
        return;
    const int x = (rect.left + rect.right) / 2;
    const int y = (rect.top + rect.bottom) / 2;
    Pen black;
    black.style = PenStyle::Solid;
    black.width = 0;
    black.color = 0x000000;
    const Pen previous = dc.SelectPen(black);
    // Two eyes, each two strokes wide.
    for (const int dx : {-2, -1, 1, 2}) {
        dc.MoveTo(x + dx, y - 2);
        dc.LineTo(x + dx, y);
    }
    int a = y + 1;
    int b = y + 2;
    int c = y;
    if (status == 7) {
        a = y + 2;
        b = y + 2;
        c = y + 1;
    } else if (status == 9) {
        a = y + 2;
        b = y + 1;
        c = y + 3;
    }
    dc.MoveTo(x - 3, a);
    dc.LineTo(x - 1, b);
    dc.LineTo(x + 1, b);
    dc.LineTo(x + 4, c);
    dc.SelectPen(previous);
}

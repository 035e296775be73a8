#pragma once

#include "common/platform/DrawObjects.h"
#include "common/platform/DrawTypes.h"

#include <string>

// Everything a device context remembers between drawing calls; SaveDC and RestoreDC keep
// and bring back all of it.
struct DeviceContextState
{
    MapMode mapMode = MapMode::Text;
    Point windowOrg;
    Pen pen = StockBlackPen();
    Brush brush = StockWhiteBrush();
    Font font = StockDefaultFont();
    COLORREF textColor = MakeColorref(0, 0, 0);
    COLORREF bkColor = MakeColorref(255, 255, 255);
    BkMode bkMode = BkMode::Opaque;
    unsigned textAlign = TextAlign::Left | TextAlign::Top;
    Point currentPosition;

    friend bool operator==(const DeviceContextState& a, const DeviceContextState& b);
    friend bool operator!=(const DeviceContextState& a, const DeviceContextState& b) { return !(a == b); }
};

// Names the members that differ, e.g. "font (Arial 0 -> Times New Roman 310); textAlign (0 -> 24)";
// empty when none does. The current position is compared only on request: drawing lines moves
// it, and nothing expects a routine to put it back.
std::string DescribeStateChanges(const DeviceContextState& before, const DeviceContextState& after,
                                 bool includeCurrentPosition = false);

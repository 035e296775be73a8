#pragma once

// Status marks live with the drawing helpers, where the record list and the report pages both reach them.

#include "common/platform/DrawTypes.h"

class DeviceContext;

// The colour of a test status 0..9 (COLORREF): 0 white, 1 black, 2..6 magenta, 7 orange,
// 8 green, 9 red; any other status magenta.
COLORREF GetStatusColour(int status);

// Fills the rectangle (device units) with the status colour and, for 7, 8 and 9, draws a
// small face in it with a black pen: flat, smiling, frowning. Leaves the state as it was.
void DrawTestStatusMark(DeviceContext& dc, const Rect& rect, int status);

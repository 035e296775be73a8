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

// A small face in the middle of the rectangle filled with the colour, drawn with the stock
// black pen: kind 1 smiles, 2 is flat, 0 (and any other) frowns. Device units.
void DrawStatusGlyph(DeviceContext& dc, const Rect& rect, COLORREF colour, int kind);

// Green smile when met, red frown when not.
void DrawPassFailMark(DeviceContext& dc, const Rect& rect, bool met);

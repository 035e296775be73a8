#pragma once

// Small drawing steps the report sections share. Coordinates are in the unit of the device
// context (0.01 mm with y up on report pages).

#include "common/platform/DrawTypes.h"

#include <string>

class DeviceContext;

// The text once at the middle of the rectangle's x range (integer midpoint), at y, with the
// alignment the caller set.
void TextOutCentredInRect(DeviceContext& dc, const Rect& rect, int y, const std::string& text);
// The same at the middle of two x positions.
void TextOutCentredOnPair(DeviceContext& dc, int x1, int x2, int y, const std::string& text);

// A text with the tags "<n>" (on the line), "<t>" (100 lower), "<h>" (100 higher) and "<k>"
// (dropped): the pieces left-top aligned one after the other from x. The alignment is put
// back afterwards.
void DrawTaggedText(DeviceContext& dc, int x, int y, const std::string& text);

// The translation of a German default text for a text id, as a report prints it.
std::string MakeTranslatedText(int id, const std::string& german);

// The longest beginning of the text (whole characters) whose width in the selected font is
// at most maxWidth; the whole text when it fits.
std::string FitTextToWidth(const DeviceContext& dc, const std::string& text, int maxWidth);

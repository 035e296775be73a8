#pragma once

// Small drawing steps the report sections share. Coordinates are in the unit of the device
// context (0.01 mm with y up on report pages).

#include "common/platform/DrawTypes.h"

#include <string>
#include <vector>

class DeviceContext;

// The text at the middle of two x positions at y, with the alignment the caller set, in a
// smaller font when the selected one would take the text up to a rule at either position (a
// translation, mostly); the font is put back afterwards. Without the fitting, the owner is
// TextOutCentredBetween (common/kurve/DiagramDrawing.h).
void TextOutCentredFitted(DeviceContext& dc, int x1, int x2, int y, const std::string& text);
// The text at (x, y) with the alignment the caller set, in a smaller font when the selected one
// is wider than room (the cell between its rules, less the gaps kept to them); the font is put
// back afterwards. The cells of a report table fit their texts the same way.
void TextOutFitted(DeviceContext& dc, int x, int y, const std::string& text, int room);

// A text with the tags "<n>" (on the line), "<t>" (100 lower), "<h>" (100 higher) and "<k>"
// (dropped): the pieces left-top aligned one after the other from x. The alignment is put
// back afterwards.
void DrawTaggedText(DeviceContext& dc, int x, int y, const std::string& text);

// The translation of a German default text for a text id, as a report prints it.
std::string MakeTranslatedText(int id, const std::string& german);

// The longest beginning of the text (whole characters) whose width in the selected font is
// at most maxWidth; the whole text when it fits.
std::string FitTextToWidth(const DeviceContext& dc, const std::string& text, int maxWidth);

// The text with its top at y, placed about x by the horizontal part of align.
void TextOutTop(DeviceContext& dc, int x, int y, const std::string& text, unsigned align);

// A line from (x1, y1) to (x2, y2) with the selected pen; the current position ends at its end.
void DrawLine(DeviceContext& dc, int x1, int y1, int x2, int y2);

// The text in lines of at most maxChars characters, broken at blanks; a word longer than a
// line is broken inside. A text that fits stays one line as it is; an empty text is one empty
// line. Nothing of the text is left out.
std::vector<std::string> WrapToChars(const std::string& text, int maxChars);

// The text in lines no wider than width in the selected font, broken at blanks; a word wider
// than a line is broken inside. A text that fits stays one line as it is; an empty text is one
// empty line. Nothing of the text is left out.
std::vector<std::string> WrapToWidth(const DeviceContext& dc, const std::string& text, int width);

// The number of characters of a line that a width holds in a font of this cell height:
// proportional faces take half the height a character, Courier New 0.6 of it (wider than
// the faces print, so that a line counted here never runs past its width on paper).
int CharsForWidth(int width, int fontHeight, bool courier);

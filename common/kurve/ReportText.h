#pragma once

// Texts of report tables and list entries: pieces raised and lowered by the tags "<h>",
// "<n>" and "<t>" (units such as m<h>2 and index letters), and record time stamps.

#include "common/platform/DrawTypes.h"

#include <string>

class DeviceContext;

// Draws the pieces of a tagged text one after the other from x: raised by shift after "<h>",
// on the line y after "<n>", lowered by shift after "<t>"; the first piece on the line. Any
// other tag letter keeps the line. A tag too close to the end to be whole ends the text.
void DrawMarkupText(DeviceContext& dc, int x, int y, int shift, const std::string& text);

// Turns the tags into separators: "<t>", "<n>" and "<h>" become '@', "<k>" becomes ','.
// Returns one style letter per '@' piece, "n" for the first.
std::string SplitStyleMarkup(std::string& text);

// A tagged text in a list entry on the screen (y down), from 10 units right of the
// rectangle's corner: lowered pieces 5 units down, raised ones 5 up. Leaves the text
// alignment at update-current-position.
void DrawStyledText(DeviceContext& dc, const std::string& text, const Rect& rect);

// "YYYYMMDD[hhmm[ss]]" as "DD.MM.YYYY[ hh:mm[:ss]]"; the seconds only when above 0. A text of
// fewer than 8 characters stays as it is.
std::string FormatCompactDateTime(const std::string& stamp);

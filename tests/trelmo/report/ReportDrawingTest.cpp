// The shared drawing steps of the report sections.
#include "common/platform/RecordingDeviceContext.h"
#include "trelmo/report/ReportDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// A text wrapped to a width: lines broken at blanks and no wider than the width, a word wider
// than a line broken inside, nothing left out; a text that fits, or an empty one, is one line.
TEST(ReportDrawing, TextWrappedToAWidth)
{
    struct Case
    {
        const char* text;
        int width; // 100 a character in the font below
        std::vector<std::string> lines;
    } cases[] = {
        {"lighter than the reference", 2600, {"lighter than the reference"}},
        {"lighter than the reference", 1100, {"lighter", "than the", "reference"}},
        {"a  b", 300, {"a b"}}, // a run of blanks becomes one blank
        {"Farbbezugslösung heller", 600, {"Farbbe", "zugslö", "sung", "heller"}},
        {"", 500, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        RecordingDeviceContext dc;
        Font font;
        font.faceName = "Times New Roman";
        font.height = 200;
        dc.SelectFont(font);
        const std::vector<std::string> lines = WrapToWidth(dc, c.text, c.width);
        EXPECT_EQ(lines, c.lines);
        for (const std::string& line : lines)
            EXPECT_LE(dc.GetTextExtent(line).cx, c.width) << line;
    }
}

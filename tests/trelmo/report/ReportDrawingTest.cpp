// The shared drawing steps of the report sections.
#include "common/platform/RecordingDeviceContext.h"
#include "trelmo/report/ReportDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// A text centred in a rectangle sits at its middle both across and up and down, with y up (report
// pages) and y down (the screen), and the caller's alignment is left as it was.
TEST(ReportDrawing, TextCentredInARectangleBothWays)
{
    struct Case
    {
        const char* what;
        MapMode mode;
        Rect rect;
        Rect cell; // where the text's cell lands
    } cases[] = {
        // A 200 high font: the cell is 200 high, 100 a character wide.
        {"y up", MapMode::HiMetric, Rect{1000, -500, 3000, -1500}, Rect{1800, -900, 2200, -1100}},
        {"y down", MapMode::Text, Rect{1000, 500, 3000, 1500}, Rect{1800, 900, 2200, 1100}},
        {"a cell lower than the text", MapMode::HiMetric, Rect{0, -1000, 1000, -1100}, Rect{300, -950, 700, -1150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingDeviceContext dc(DeviceCapsTable::A4Printer600(), c.mode);
        Font font;
        font.faceName = "Arial";
        font.height = 200;
        dc.SelectFont(font);
        dc.SetTextAlign(TextAlign::Right | TextAlign::Baseline);
        dc.MarkState();
        TextOutCentredInRect(dc, c.rect, "Abcd");
        const DcRecord* text = dc.FindText("Abcd");
        ASSERT_NE(text, nullptr);
        const int top = std::max(text->rect.top, text->rect.bottom);
        const int bottom = std::min(text->rect.top, text->rect.bottom);
        EXPECT_EQ(text->rect.left, c.cell.left);
        EXPECT_EQ(text->rect.right, c.cell.right);
        EXPECT_EQ(top, std::max(c.cell.top, c.cell.bottom));
        EXPECT_EQ(bottom, std::min(c.cell.top, c.cell.bottom));
        EXPECT_TRUE(dc.StateIsAsMarked()) << dc.StateChangesSinceMark();
    }
}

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

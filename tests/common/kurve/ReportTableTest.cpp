#include "common/kurve/ReportTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/kurve/ReportText.h"
#include "common/platform/RecordingDeviceContext.h"

namespace {

ReportTable FourColumns(RecordingDeviceContext& dc)
{
    ReportTable t;
    t.dc = &dc;
    t.columnCount = 4;
    t.rowCount = 5;
    t.columnX = {0, 1000, 2000, 3000};
    t.rowY = {0, -400, -800, -1200, -1600};
    t.verticalRuleStart = {0, 1, 5, 0};
    t.textInset = 50;
    return t;
}

struct Segment
{
    Point from;
    Point to;
    friend bool operator==(const Segment& a, const Segment& b) { return a.from == b.from && a.to == b.to; }
};

std::vector<Segment> Lines(const RecordingDeviceContext& dc)
{
    std::vector<Segment> out;
    for (const DcRecord* r : dc.Find(DcRecordKind::LineTo))
        out.push_back({r->points[0], r->points[1]});
    return out;
}

} // namespace

TEST(ReportTable, RulesAndGrid)
{
    RecordingDeviceContext dc;
    const ReportTable table = FourColumns(dc);
    table.DrawRules();
    EXPECT_TRUE(dc.StateIsAsConstructed()) << dc.StateChangesSinceConstruction();
    std::vector<Segment> expected;
    for (int y : table.rowY)
        expected.push_back({{0, y}, {3000, y}});
    // Column 2's rule would start at row 5, which does not exist: it has none.
    expected.push_back({{0, 0}, {0, -1600}});
    expected.push_back({{1000, -400}, {1000, -1600}});
    expected.push_back({{3000, 0}, {3000, -1600}});
    EXPECT_EQ(Lines(dc), expected);

    dc.ClearRecords();
    DrawTableGrid(dc, {0, 500, 900}, {100, -100});
    const std::vector<Segment> grid = {{{0, 100}, {900, 100}},
                                       {{0, -100}, {900, -100}},
                                       {{0, 100}, {0, -100}},
                                       {{500, 100}, {500, -100}},
                                       {{900, 100}, {900, -100}}};
    EXPECT_EQ(Lines(dc), grid);

    dc.ClearRecords();
    DrawTableGrid(dc, {}, {100});
    ReportTable empty;
    empty.DrawRules(); // no device context: nothing to do
    EXPECT_TRUE(dc.Records().empty());

    // Counts larger than the position arrays: only the positions that exist are used.
    ReportTable shortArrays = FourColumns(dc);
    shortArrays.columnX = {0, 1000};
    shortArrays.rowY = {0};
    shortArrays.DrawRules();
    shortArrays.SetCellText(3, 0, "beyond");
    shortArrays.DrawCellCentred(0, 2, 0, "beyond");
    // One row: the rule of column 0 runs from that row to itself; column 1 starts below it.
    EXPECT_EQ(Lines(dc), (std::vector<Segment>{{{0, 0}, {1000, 0}}, {{0, 0}, {0, 0}}}));
    EXPECT_TRUE(dc.Texts().empty());
}

TEST(ReportTable, CellTextsAndTabbedFields)
{
    RecordingDeviceContext dc;
    dc.SetTextAlign(TextAlign::Center | TextAlign::Baseline);
    const ReportTable table = FourColumns(dc);

    table.SetCellText(1, 2, "left");
    table.SetCellText(4, 0, "outside");
    table.SetCellText(0, -1, "outside");
    table.DrawCellCentred(0, 3, 4, "wide");
    table.DrawCellCentred(2, 4, 1, "outside");
    ASSERT_EQ(dc.Texts(), (std::vector<std::string>{"left", "wide"}));
    EXPECT_EQ(dc.FindText("left")->points[0], (Point{1050, -800}));
    EXPECT_EQ(dc.FindText("wide")->points[0], (Point{1500, -1600}));

    // Along row 3 from columns 0-1: a, b, c between successive columns; d would need column 4.
    dc.ClearRecords();
    DrawTabbedRow(table, 0, 1, 3, "a\tb\tc\td");
    ASSERT_EQ(dc.Texts(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(dc.FindText("a")->points[0], (Point{500, -1200}));
    EXPECT_EQ(dc.FindText("b")->points[0], (Point{1500, -1200}));
    EXPECT_EQ(dc.FindText("c")->points[0], (Point{2500, -1200}));

    // Down a column, stopping at the first empty field.
    dc.ClearRecords();
    DrawTabbedColumn(table, 1, 2, 1, "x\ty\t\tz");
    ASSERT_EQ(dc.Texts(), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(dc.FindText("y")->points[0], (Point{1500, -800}));

    // Any steps.
    dc.ClearRecords();
    DrawTabbedCells(table, 0, 1, 0, 2, 2, "p\tq\tr");
    ASSERT_EQ(dc.Texts(), (std::vector<std::string>{"p", "q"}));
    EXPECT_EQ(dc.FindText("q")->points[0], (Point{2500, -800}));
}

// A label wider than its cell less the insets is set smaller so that it ends before the next
// column's rule; one that fits, and one in the last column (no rule to its right), keep the font.
TEST(ReportTable, CellTextKeepsClearOfTheNextRule)
{
    RecordingDeviceContext dc;
    Font font;
    font.faceName = "Arial";
    font.height = 200; // 100 per character
    dc.SelectFont(font);
    dc.MarkState();
    const ReportTable table = FourColumns(dc); // columns 1000 apart, inset 50

    struct Case
    {
        const char* what;
        int column;
        std::string text;
        int height; // of the font it is set in
    } cases[] = {
        {"fits its 900", 0, "ninechars", 200},
        {"wider than 900", 1, "twelve chars", 150},
        {"last column, nothing to its right", 3, "twelve chars", 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dc.ClearRecords();
        table.SetCellText(c.column, 1, c.text);
        const DcRecord* text = dc.FindText(c.text);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->state.font.height, c.height);
        EXPECT_EQ(text->points[0], (Point{table.columnX[static_cast<std::size_t>(c.column)] + 50, -400}));
        if (c.column + 1 < table.columnCount) {
            EXPECT_LE(text->rect.right, table.columnX[static_cast<std::size_t>(c.column) + 1] - 50);
        }
        EXPECT_TRUE(dc.StateIsAsMarked()) << dc.StateChangesSinceMark();
    }
}

TEST(ReportText, MarkupTextRaisesAndLowersPieces)
{
    RecordingDeviceContext dc;
    Font font;
    font.faceName = "Arial";
    font.height = 200; // 100 per character
    dc.SelectFont(font);
    dc.MarkState();

    DrawMarkupText(dc, 1000, -500, 50, "m<h>2<n>/s<t>i<x>j");
    EXPECT_TRUE(dc.StateIsAsMarked()) << dc.StateChangesSinceMark();
    const std::vector<const DcRecord*> texts = dc.Find(DcRecordKind::TextOut);
    ASSERT_EQ(texts.size(), 5u);
    const std::vector<std::pair<std::string, Point>> expected = {
        {"m", {1000, -500}}, {"2", {1100, -450}}, {"/s", {1200, -500}},
        {"i", {1400, -550}}, {"j", {1500, -550}}, // an unknown tag keeps the line
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(texts[i]->text, expected[i].first);
        EXPECT_EQ(texts[i]->points[0], expected[i].second) << i;
    }

    // A tag that cannot be whole ends the text after the part before it.
    for (const char* text : {"m<h", "m<", "m<h>"}) {
        dc.ClearRecords();
        DrawMarkupText(dc, 0, 0, 50, text);
        EXPECT_EQ(dc.Texts(), (std::vector<std::string>{"m"})) << text;
    }
}

TEST(ReportText, StyleMarkupSplitsIntoPieces)
{
    const struct
    {
        std::string text;
        std::string styles;
        std::string pieces;
    } cases[] = {
        {"m<h>2<n>/s", "nhn", "m@2@/s"}, {"SE<t>F", "nt", "SE@F"}, {"a<x>b", "n", "a<x>b"}, {"1<k>5 mm", "n", "1,5 mm"},
        {"plain", "n", "plain"},         {"<h>", "nh", "@"},       {"", "n", ""},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(SplitStyleMarkup(text), c.styles) << c.text;
        EXPECT_EQ(text, c.pieces) << c.text;
    }
}

TEST(ReportText, StyledTextInAListEntry)
{
    RecordingDeviceContext dc(DeviceCapsTable::Screen(800, 600), MapMode::Text);
    Font font;
    font.faceName = "Arial";
    font.height = 20; // 10 pixels per character
    dc.SelectFont(font);
    DrawStyledText(dc, "m<h>2<n>/s<t>x", Rect{100, 40, 300, 60});
    const std::vector<const DcRecord*> texts = dc.Find(DcRecordKind::TextOut);
    ASSERT_EQ(texts.size(), 4u);
    const std::vector<std::pair<std::string, Point>> expected = {
        {"m", {110, 40}}, {"2", {120, 35}}, {"/s", {130, 40}}, {"x", {150, 45}}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(texts[i]->text, expected[i].first);
        EXPECT_EQ(texts[i]->points[0], expected[i].second) << i;
    }
    EXPECT_EQ(dc.GetTextAlign(), TextAlign::UpdateCP);
}

TEST(ReportText, CompactDateTimes)
{
    const struct
    {
        const char* stamp;
        const char* text;
    } cases[] = {
        {"20240315", "15.03.2024"},
        {"202403151030", "15.03.2024 10:30"},
        {"20240315103000", "15.03.2024 10:30"},
        {"20240315103005", "15.03.2024 10:30:05"},
        {"2024031", "2024031"},
        {"", ""},
        {"2024031510", "15.03.2024 10:"}, // short stamps never read past their end
        {"202403151", "15.03.2024 1:"},
        {"2024031510300", "15.03.2024 10:30"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatCompactDateTime(c.stamp), c.text) << c.stamp;
}

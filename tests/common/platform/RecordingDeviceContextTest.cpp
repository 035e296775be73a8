/*
 * Drives a device context that records drawing calls rather than painting, and compares its
 * records, state and return values with numbers worked out by hand. The tests select a font, pen
 * or alignment, issue a drawing call, then read the resulting record, which holds the geometry and
 * a copy of the state at that moment. Text tests rest on the fake metrics (width is half the
 * height per character in the two helper fonts), so expected positions are plain arithmetic. Order
 * matters throughout: state must be set before the call it should affect, and the current position
 * carries over from one call to the next.
 */
#include "common/platform/RecordingDeviceContext.h"
#include "common/platform/SymbolEncoding.h"

#include <gtest/gtest.h>

namespace {

// Arial 100: 50 per character, ascent 80, descent 20.
Font Arial(int height, int escapement = 0)
{
    Font f;
    f.faceName = "Arial";
    f.height = height;
    f.escapement = escapement;
    // Kept equal to the escapement so that characters turn together with their baseline.
    f.orientation = escapement;
    return f;
}

// Shares Arial's width of half the height per character, so 200 high gives 100 per character;
// tests can change face and weight without new width sums.
Font TimesBold(int height)
{
    Font f = Arial(height);
    f.faceName = "Times New Roman";
    f.weight = 700;
    return f;
}

} // namespace

TEST(RecordingDeviceContext, SaveAndRestoreBringBackEveryPieceOfState)
{
    RecordingDeviceContext dc;
    EXPECT_EQ(dc.GetMapMode(), MapMode::HiMetric);

    // The return value is the depth after saving, and that same number can later be handed to
    // RestoreDC as an absolute level.
    EXPECT_EQ(dc.SaveDC(), 1);
    // Selecting hands back the previous object, which here shows what a new context starts with.
    const Pen oldPen = dc.SelectPen(Pen{PenStyle::Dash, 30, MakeColorref(255, 0, 0)});
    EXPECT_EQ(oldPen, StockBlackPen());
    dc.SelectBrush(StockHollowBrush());
    const Font oldFont = dc.SelectFont(TimesBold(310));
    EXPECT_EQ(oldFont, StockDefaultFont());
    dc.SetTextColor(MakeColorref(1, 2, 3));
    dc.SetBkColor(MakeColorref(4, 5, 6));
    EXPECT_EQ(dc.GetBkColor(), MakeColorref(4, 5, 6));
    EXPECT_EQ(dc.SetBkMode(BkMode::Transparent), BkMode::Opaque);
    EXPECT_EQ(dc.SetTextAlign(TextAlign::Baseline | TextAlign::UpdateCP), TextAlign::Left | TextAlign::Top);
    dc.SetWindowOrg(-100, 200);
    dc.MoveTo(7, 8);
    dc.SetMapMode(MapMode::Text);
    // Snapshot of the state at depth 1, taken before the second save so that the relative restore
    // below has something exact to be compared with.
    const DeviceContextState changed = dc.State();

    EXPECT_EQ(dc.SaveDC(), 2);
    dc.SelectFont(Arial(500));
    dc.OffsetWindowOrg(10, 10);
    EXPECT_EQ(dc.GetWindowOrg(), (Point{-90, 210}));
    // A negative argument counts back from the current depth: -1 undoes the newest save, going
    // from depth 2 to 1 and dropping the font and origin changes made since.
    EXPECT_TRUE(dc.RestoreDC(-1));
    EXPECT_EQ(dc.State(), changed);
    EXPECT_EQ(dc.SaveDepth(), 1);

    // A positive argument names a level. Level 1 was saved before the first change, so restoring
    // it brings back the initial state and removes the level itself, leaving depth 0.
    EXPECT_TRUE(dc.RestoreDC(1));
    EXPECT_EQ(dc.SaveDepth(), 0);
    EXPECT_TRUE(dc.StateIsAsConstructed()) << dc.StateChangesSinceConstruction();
    // The current position belongs to the saved state too, so the earlier MoveTo(7, 8) is undone.
    EXPECT_EQ(dc.GetCurrentPosition(), (Point{0, 0}));

    // Levels that were never saved are refused and change nothing.
    dc.SaveDC();
    dc.SelectFont(Arial(200));
    // With one save outstanding, 0 names no level, 2 was never reached, and -2 would go back past
    // the first save.
    EXPECT_FALSE(dc.RestoreDC(0));
    EXPECT_FALSE(dc.RestoreDC(2));
    EXPECT_FALSE(dc.RestoreDC(-2));
    EXPECT_EQ(dc.GetFont(), Arial(200));
    EXPECT_EQ(dc.SaveDepth(), 1);
}

TEST(RecordingDeviceContext, BalanceHelperNamesWhatARoutineLeftBehind)
{
    RecordingDeviceContext dc;
    dc.SelectFont(Arial(250));
    // The mark is a second baseline beside the constructed state. It is set after the font is
    // selected, so that font counts as normal from here on.
    dc.MarkState();
    EXPECT_FALSE(dc.StateIsAsConstructed());
    EXPECT_TRUE(dc.StateIsAsMarked());

    // Moving the current position is not a leak; a font, an alignment and a save are.
    dc.MoveTo(100, 100);
    dc.LineTo(200, 100);
    EXPECT_TRUE(dc.StateIsAsMarked()) << dc.StateChangesSinceMark();

    dc.SelectFont(TimesBold(310));
    dc.SetTextAlign(TextAlign::UpdateCP);
    dc.SaveDC();
    const std::string changes = dc.StateChangesSinceMark();
    EXPECT_NE(changes.find("font"), std::string::npos) << changes;
    EXPECT_NE(changes.find("textAlign"), std::string::npos) << changes;
    EXPECT_NE(changes.find("saveDepth"), std::string::npos) << changes;
    // The pen was never touched, so the report must name what differs and not list the whole
    // state.
    EXPECT_EQ(changes.find("pen"), std::string::npos) << changes;

    // This settles the save depth only. The save was made after the font and alignment had
    // changed, so it holds the changed values and both have to be put back by hand.
    dc.RestoreDC(-1);
    dc.SelectFont(Arial(250));
    dc.SetTextAlign(0);
    EXPECT_TRUE(dc.StateIsAsMarked()) << dc.StateChangesSinceMark();
}

TEST(RecordingDeviceContext, FakeMetricsFollowFaceHeightAndCharacters)
{
    RecordingDeviceContext dc;
    dc.SelectFont(Arial(100));
    EXPECT_EQ(dc.GetTextExtent("ABCD"), (Size{200, 100}));
    // Width is counted in characters after decoding UTF-8; counting bytes would give 200 here.
    EXPECT_EQ(dc.GetTextExtent("\xC3\xA4\xC3\xB6"), (Size{100, 100})); // two characters, four bytes
    const TextMetrics tm = dc.GetTextMetrics();
    EXPECT_EQ(tm.height, 100);
    EXPECT_EQ(tm.ascent, 80);
    EXPECT_EQ(tm.descent, 20);

    Font courier = Arial(330);
    courier.faceName = "Courier New";
    dc.SelectFont(courier);
    EXPECT_EQ(dc.GetTextExtent("ABC").cx, 594); // 3 x 330 x 0.6

    // A default-constructed font must still measure as something usable, so its height comes from
    // the fallback constant.
    dc.SelectFont(Font{});
    EXPECT_EQ(dc.GetTextMetrics().height, RecordingDeviceContext::kDefaultFontHeight);
}

TEST(RecordingDeviceContext, TextOutPlacesTheCellByTheAlignment)
{
    // "ABCD" in Arial 100 is 200 wide, ascent 80, descent 20; on a y-up page.
    struct Case
    {
        const char* name;
        unsigned align;
        Rect cell; // left, top, right, bottom on the page (top > bottom)
    };
    // Worked from the anchor (1000, 2000): centring shifts the cell left by half of 200, right
    // alignment by all of it. Vertically, the anchor is the cell's upper edge, its lower edge, or
    // the baseline, where the top is 2000 + 80 and the bottom 2000 - 20.
    const Case cases[] = {
        {"top left", TextAlign::Top | TextAlign::Left, {1000, 2000, 1200, 1900}},
        {"top centre", TextAlign::Top | TextAlign::Center, {900, 2000, 1100, 1900}},
        {"top right", TextAlign::Top | TextAlign::Right, {800, 2000, 1000, 1900}},
        {"baseline left", TextAlign::Baseline | TextAlign::Left, {1000, 2080, 1200, 1980}},
        {"baseline right", TextAlign::Baseline | TextAlign::Right, {800, 2080, 1000, 1980}},
        {"bottom left", TextAlign::Bottom | TextAlign::Left, {1000, 2100, 1200, 2000}},
        {"bottom centre", TextAlign::Bottom | TextAlign::Center, {900, 2100, 1100, 2000}},
    };
    for (const Case& c : cases) {
        // A fresh context per case keeps the record index at 0 and the current position at the
        // origin.
        RecordingDeviceContext dc;
        dc.SelectFont(Arial(100));
        dc.SetTextAlign(c.align);
        dc.TextOut(1000, 2000, "ABCD");
        // Stops the test here on a wrong count, because the next line indexes the first record.
        ASSERT_EQ(dc.Records().size(), 1u) << c.name;
        const DcRecord& r = dc.Records()[0];
        EXPECT_EQ(r.kind, DcRecordKind::TextOut) << c.name;
        EXPECT_EQ(r.points[0], (Point{1000, 2000})) << c.name;
        EXPECT_EQ(r.rect, c.cell) << c.name;
        EXPECT_EQ(r.state.textAlign, c.align) << c.name;
        // Without UpdateCP, text output must leave the current position alone.
        EXPECT_EQ(dc.GetCurrentPosition(), (Point{0, 0})) << c.name;
    }
}

TEST(RecordingDeviceContext, TurnedTextReadsUpwardOnAPrintedPage)
{
    RecordingDeviceContext dc;
    // Escapement is in tenths of a degree. 270.1 degrees is recorded as 2700 with an exact
    // vertical direction, so a slightly crooked angle does not tilt the text.
    dc.SelectFont(Arial(100, 2701));
    dc.SetTextAlign(TextAlign::Baseline | TextAlign::Left);
    dc.TextOut(0, 0, "ABCD");
    const DcRecord& r = dc.Records()[0];
    EXPECT_EQ(r.lines[0].escapement, 2700);
    EXPECT_DOUBLE_EQ(r.lines[0].direction.x, 0.0);
    EXPECT_DOUBLE_EQ(r.lines[0].direction.y, 1.0);
    // Glyph tops point left: the cell spans ascent to the left and descent to the right.
    EXPECT_EQ(r.rect, (Rect{-80, 200, 20, 0}));
    // Alignment works in the turned frame: "bottom" moves the cell toward the glyph tops.
    dc.SetTextAlign(TextAlign::Bottom | TextAlign::Right);
    dc.TextOut(0, 0, "ABCD");
    // Bottom alignment shifts the cell from -80..20 to -100..0 in x, and right alignment makes the
    // 200 long text end at the anchor, so it covers y from -200 to 0.
    EXPECT_EQ(dc.Records()[1].rect, (Rect{-100, 0, 0, -200}));

    // The same font on a y-down screen turns the other way as seen in logical units.
    RecordingDeviceContext screen(DeviceCapsTable::Screen(800, 600), MapMode::Text);
    screen.SelectFont(Arial(100, 900));
    screen.SetTextAlign(TextAlign::Baseline | TextAlign::Left);
    screen.TextOut(0, 0, "ABCD");
    EXPECT_DOUBLE_EQ(screen.Records()[0].lines[0].direction.y, -1.0);
    // The text still reads upward, but on this page upward means falling y, so the 200 units run
    // from 0 to -200 and top is the smaller number.
    EXPECT_EQ(screen.Records()[0].rect, (Rect{-80, -200, 20, 0}));
}

TEST(RecordingDeviceContext, UpdateCurrentPositionChainsTextPieces)
{
    RecordingDeviceContext dc;
    dc.SelectFont(Arial(100));
    dc.SetTextAlign(TextAlign::Baseline | TextAlign::Left | TextAlign::UpdateCP);
    dc.MoveTo(1000, 500);
    // Advances the position by 2 x 50, from 1000 to 1100, where the next piece starts.
    dc.TextOut(0, 0, "AB"); // x and y are ignored
    dc.SelectFont(TimesBold(200));
    dc.TextOut(0, 0, "CDE");
    ASSERT_EQ(dc.Records().size(), 2u);
    EXPECT_EQ(dc.Records()[0].points[0], (Point{1000, 500}));
    EXPECT_EQ(dc.Records()[1].points[0], (Point{1100, 500}));
    EXPECT_EQ(dc.Records()[1].state.font.faceName, "Times New Roman");
    // The second piece is 200 high and adds 3 x 100, giving 1400. The advance uses the font
    // selected at the time of each call.
    EXPECT_EQ(dc.GetCurrentPosition(), (Point{1400, 500}));

    // Right-aligned pieces grow leftward; centred ones leave the position alone.
    dc.SetTextAlign(TextAlign::Baseline | TextAlign::Right | TextAlign::UpdateCP);
    // Still in the 200 high font: 2 x 100 wide, ending at 1400 and moving the position back to
    // 1200.
    dc.TextOut(0, 0, "FG");
    EXPECT_EQ(dc.Records().back().rect.right, 1400);
    EXPECT_EQ(dc.GetCurrentPosition(), (Point{1200, 500}));
    dc.SetTextAlign(TextAlign::Baseline | TextAlign::Center | TextAlign::UpdateCP);
    dc.TextOut(0, 0, "HI");
    EXPECT_EQ(dc.GetCurrentPosition(), (Point{1200, 500}));

    // Turned text advances up the page.
    dc.SelectFont(Arial(100, 2700));
    dc.SetTextAlign(TextAlign::Baseline | TextAlign::Left | TextAlign::UpdateCP);
    dc.TextOut(0, 0, "JKL");
    // Three characters of 50 add 150 to y and leave x as it was.
    EXPECT_EQ(dc.GetCurrentPosition(), (Point{1200, 650}));
}

TEST(RecordingDeviceContext, DrawTextWrapsAndStacksLinesDownThePage)
{
    RecordingDeviceContext dc;
    dc.SelectFont(Arial(100)); // 50 per character
    // Covers the wrapping cases at once: a break at a space, a double space that is kept, an empty
    // line, and a word of 12 characters that is wider than the box but is not split.
    const std::string text = "aaa bbb ccc\nd  e\n\nabcdefghijkl x";
    // Eight characters fit into 400. The rectangle comes bottom-up; the upper edge is y = 1000.
    for (const Rect& given : {Rect{0, 1000, 400, 0}, Rect{0, 0, 400, 1000}}) {
        dc.ClearRecords();
        const int height =
            dc.DrawText(text, given, DrawTextFormat::Center | DrawTextFormat::WordBreak | DrawTextFormat::NoPrefix);
        ASSERT_EQ(dc.Records().size(), 1u);
        const DcRecord& r = dc.Records()[0];
        // Both corner orders are recorded as the same rectangle with the upper edge first.
        EXPECT_EQ(r.rect, (Rect{0, 1000, 400, 0}));
        ASSERT_EQ(r.lines.size(), 6u);
        const char* expected[] = {"aaa bbb", "ccc", "d  e", "", "abcdefghijkl", "x"};
        for (std::size_t i = 0; i < r.lines.size(); ++i) {
            EXPECT_EQ(r.lines[i].text, expected[i]) << i;
            // The origin lies on the baseline: 1000 less the ascent of 80 for the first line, then
            // 100 lower per line.
            EXPECT_DOUBLE_EQ(r.lines[i].origin.y, 920.0 - 100.0 * i) << i;
        }
        EXPECT_DOUBLE_EQ(r.lines[0].origin.x, 25.0);   // (400 - 350) / 2
        // (400 - 600) / 2 for the 12 character word.
        EXPECT_DOUBLE_EQ(r.lines[4].origin.x, -100.0); // too wide: overflows both sides
        EXPECT_EQ(height, 600);
    }

    // Without WordBreak only the line breaks count; a break at the end opens no line.
    dc.ClearRecords();
    // Two lines of 100. The first is 650 wide in a box of 100 and still stays whole, and the
    // carriage return and line feed count as one break.
    EXPECT_EQ(dc.DrawText("one two three\r\nfour\n", Rect{0, 1000, 100, 0}, DrawTextFormat::Left), 200);
    ASSERT_EQ(dc.Records()[0].lines.size(), 2u);
    EXPECT_EQ(dc.Records()[0].lines[0].text, "one two three");

    // A line that fits exactly stays whole.
    dc.ClearRecords();
    // "aaaa bbb" is 8 x 50 = 400, exactly the box width, so the fit test has to include equality.
    dc.DrawText("aaaa bbb c", Rect{0, 1000, 400, 0}, DrawTextFormat::WordBreak);
    ASSERT_EQ(dc.Records()[0].lines.size(), 2u);
    EXPECT_EQ(dc.Records()[0].lines[0].text, "aaaa bbb");

    // CalcRect measures and draws nothing.
    dc.ClearRecords();
    // A named variable, since CalcRect writes the measured rectangle back into it.
    Rect calc{0, 1000, 400, 0};
    EXPECT_EQ(dc.DrawText("aaa bbb ccc", calc, DrawTextFormat::WordBreak | DrawTextFormat::CalcRect), 200);
    // The left and upper edges stay put; the right edge comes from the widest line, 7 x 50, and
    // the lower edge from two lines, 1000 - 200.
    EXPECT_EQ(calc, (Rect{0, 1000, 350, 800}));
    EXPECT_TRUE(dc.Records().empty());
}

TEST(RecordingDeviceContext, DrawTextSingleLinePlacementAndPrefixes)
{
    RecordingDeviceContext dc;
    dc.SelectFont(Arial(100));
    using namespace DrawTextFormat;
    // Returned height counts from the upper edge; the line is centred in the 1000-high box.
    EXPECT_EQ(dc.DrawText("ab", Rect{0, 1000, 400, 0}, SingleLine | VCenter | Right | NoClip), 550);
    const TextRun& line = dc.Records()[0].lines[0];
    EXPECT_DOUBLE_EQ(line.origin.x, 300.0);
    EXPECT_DOUBLE_EQ(line.origin.y, 470.0); // 1000 - 450 - 80
    EXPECT_EQ(dc.Records()[0].format, SingleLine | VCenter | Right | NoClip);

    dc.DrawText("cd", Rect{0, 1000, 400, 0}, SingleLine | Bottom);
    // The cell rests on the lower edge at 0, which puts the baseline one descent above it.
    EXPECT_DOUBLE_EQ(dc.Records()[1].lines[0].origin.y, 20.0);

    dc.DrawText("&Save && go", Rect{0, 1000, 1000, 0}, Left);
    // A single ampersand is a prefix mark and vanishes, while a doubled one yields a literal
    // ampersand. The record keeps the raw text beside the processed line.
    EXPECT_EQ(dc.Records()[2].lines[0].text, "Save & go");
    EXPECT_EQ(dc.Records()[2].text, "&Save && go");

    // On a y-down screen lines stack toward larger y.
    RecordingDeviceContext screen(DeviceCapsTable::Screen(800, 600), MapMode::Text);
    screen.SelectFont(Arial(10));
    screen.DrawText("a\nb", Rect{0, 0, 100, 100}, Left);
    // Ascent 8 of a font 10 high is added to the top instead of subtracted; the next line follows
    // 10 further down.
    EXPECT_DOUBLE_EQ(screen.Records()[0].lines[0].origin.y, 8.0);
    EXPECT_DOUBLE_EQ(screen.Records()[0].lines[1].origin.y, 18.0);
}

TEST(RecordingDeviceContext, DrawTextWithUpdateCurrentPositionDrawsSegmentsSideBySide)
{
    RecordingDeviceContext dc;
    dc.SelectFont(Arial(100));
    dc.SetTextAlign(TextAlign::UpdateCP);
    dc.MoveTo(1000, 0);
    using namespace DrawTextFormat;
    // With UpdateCP the x position comes from the current position, so Center has no effect on it.
    // The rectangle still decides y.
    dc.DrawText("ab", Rect{0, 1000, 5000, 0}, SingleLine | VCenter | Center | NoClip);
    dc.DrawText("cde", Rect{0, 910, 5000, -90}, SingleLine | VCenter | Center | NoClip);
    EXPECT_DOUBLE_EQ(dc.Records()[0].lines[0].origin.x, 1000.0);
    EXPECT_DOUBLE_EQ(dc.Records()[1].lines[0].origin.x, 1100.0);
    // The second rectangle lies 90 lower, and its baseline follows by the same amount: 470 becomes
    // 380.
    EXPECT_DOUBLE_EQ(dc.Records()[1].lines[0].origin.y, dc.Records()[0].lines[0].origin.y - 90.0);
    // 1000 + 2 x 50 + 3 x 50.
    EXPECT_EQ(dc.GetCurrentPosition().x, 1250);
}

TEST(RecordingDeviceContext, ShapesRecordPointsAndStateAndFillSetsBackground)
{
    RecordingDeviceContext dc;
    dc.SelectPen(Pen{PenStyle::Dot, 0, MakeColorref(0, 0, 255)});
    dc.SelectBrush(SolidBrush(MakeColorref(191, 255, 255)));
    dc.MoveTo(10, 20);
    dc.LineTo(30, 40);
    dc.Polygon({{0, 0}, {100, 0}, {50, 80}});
    dc.Ellipse(Rect{-70, 70, 70, -70});
    dc.FillSolidRect(Rect{0, 0, 10, -10}, MakeColorref(255, 0, 0));
    // Five calls but four records: MoveTo changes state and draws nothing.
    ASSERT_EQ(dc.Records().size(), 4u);
    // The line's start comes from the current position, so the record holds both ends and can be
    // checked without replaying the MoveTo.
    EXPECT_EQ(dc.Records()[0].points, (std::vector<Point>{{10, 20}, {30, 40}}));
    EXPECT_EQ(dc.GetCurrentPosition(), (Point{30, 40}));
    EXPECT_EQ(dc.Records()[1].kind, DcRecordKind::Polygon);
    EXPECT_EQ(dc.Records()[1].state.brush.color, MakeColorref(191, 255, 255));
    EXPECT_EQ(dc.Records()[2].state.pen.style, PenStyle::Dot);
    EXPECT_EQ(dc.Records()[3].color, MakeColorref(255, 0, 0));
    // The fill colour stays behind as the background colour, a side effect that callers must
    // reckon with when they draw text afterwards.
    EXPECT_EQ(dc.GetBkColor(), MakeColorref(255, 0, 0));
    EXPECT_EQ(PenStyleFromInt(4), PenStyle::DashDotDot);
    // A number that matches no pen style falls back to a solid line.
    EXPECT_EQ(PenStyleFromInt(17), PenStyle::Solid);
}

TEST(RecordingDeviceContext, ConversionsUseWindowOriginResolutionAndYDirection)
{
    RecordingDeviceContext dc;                                     // HIMETRIC at 600 dpi
    // One inch is 2540 units or 600 pixels, so 118 x 2540 / 600 = 499.53.
    EXPECT_EQ(dc.DPtoHIMETRIC(Size{118, 600}), (Size{500, 2540})); // 499.53 rounds to 500
    EXPECT_EQ(dc.HIMETRICtoDP(Size{2540, 500}), (Size{600, 118}));
    // Device y grows downward, so a negative logical y lands on a positive pixel row.
    EXPECT_EQ(dc.LPtoDP(Point{2540, -2540}), (Point{600, 600}));
    dc.SetWindowOrg(-1270, 0);
    // The origin is subtracted before scaling: 0 + 1270 units is half an inch, or 300 pixels.
    EXPECT_EQ(dc.LPtoDP(Point{0, -1270}), (Point{300, 300}));
    EXPECT_EQ(dc.DPtoLP(Point{300, 300}), (Point{0, -1270}));

    RecordingDeviceContext screen(DeviceCapsTable::Screen(800, 600), MapMode::Text);
    screen.SetWindowOrg(10, 20);
    // Text mode maps one unit to one pixel, leaving just the origin to subtract.
    EXPECT_EQ(screen.LPtoDP(Point{15, 25}), (Point{5, 5}));
    EXPECT_EQ(screen.GetDeviceCaps(DeviceCap::LogPixelsY), 96);
}

TEST(RecordingDeviceContext, BitmapsLandUprightInBothMappingModes)
{
    DibImage img;
    img.width = 2;
    img.height = 2;
    const std::uint32_t tl = PixelFromRgb(0, 0, 255), tr = PixelFromRgb(255, 255, 255);
    const std::uint32_t bl = PixelFromRgb(255, 0, 0), br = PixelFromRgb(0, 255, 0);
    // Rows run from the top down, so the first two values form the upper row.
    img.pixels = {tl, tr, bl, br};

    // 254 dpi: one device pixel is 10 units of 0.01 mm.
    DeviceCapsTable caps = DeviceCapsTable::Screen(8, 8, 254);
    // The same area with its corners given in either order; neither may turn the picture upside
    // down.
    for (const Rect& dest : {Rect{0, 0, 40, -40}, Rect{0, -40, 40, 0}}) {
        RecordingDeviceContext dc(caps, MapMode::HiMetric);
        dc.EnablePixelSurface(4, 4);
        EXPECT_EQ(dc.StretchDIBits(img, dest, Rect{0, 0, 2, 2}), 2);
        EXPECT_EQ(dc.Records()[0].deviceDest, (Rect{0, 0, 4, 4}));
        const DibImage& s = dc.Surface();
        // Four different corner colours reveal any flip or mirroring. The 2 x 2 picture fills 4 x
        // 4 pixels, so each source pixel covers a 2 x 2 block.
        EXPECT_EQ(s.Pixel(0, 0), tl);
        EXPECT_EQ(s.Pixel(3, 0), tr);
        EXPECT_EQ(s.Pixel(0, 3), bl);
        EXPECT_EQ(s.Pixel(3, 3), br);
    }

    // 1:1 with a source reaching past the picture: only the pixels inside are drawn.
    RecordingDeviceContext dc(caps, MapMode::Text);
    dc.EnablePixelSurface(4, 4);
    // Only pixel (1, 1) of the picture lies inside the requested source, so one row is drawn and
    // both recorded rectangles shrink to a single pixel.
    EXPECT_EQ(dc.SetDIBitsToDevice(img, Point{1, 1}, Rect{1, 1, 3, 3}), 1);
    const DcRecord& r = dc.Records()[0];
    EXPECT_EQ(r.kind, DcRecordKind::Bitmap1to1);
    EXPECT_EQ(r.source, (Rect{1, 1, 2, 2}));
    EXPECT_EQ(r.deviceDest, (Rect{1, 1, 2, 2}));
    EXPECT_EQ(dc.Surface().Pixel(1, 1), br);
    // The neighbour keeps the white of the fresh surface, as the clipped part must not be painted.
    EXPECT_EQ(dc.Surface().Pixel(2, 1), 0xFFFFFFFFu);
    EXPECT_EQ(dc.SetDIBitsToDevice(img, Point{0, 0}, Rect{2, 2, 4, 4}), 0);
    // A source starting before the picture keeps its pixels where they belong.
    EXPECT_EQ(dc.SetDIBitsToDevice(img, Point{1, 1}, Rect{-1, -1, 1, 1}), 1);
    // The picture's first pixel lies one step right and down from the source start at -1, so it
    // goes to 1 + 1 = 2 in both directions.
    EXPECT_EQ(dc.Records().back().deviceDest, (Rect{2, 2, 3, 3}));
    EXPECT_EQ(dc.Surface().Pixel(2, 2), tl);
}

// The byte strings are split before digits because a hex escape in C++ takes in every hex digit
// that follows. The hyphen turns into the minus sign U+2212, while digits and the other signs
// shown stay as they are.
TEST(SymbolEncoding, MapsComparisonSignsAndGreekKeepsDigits)
{
    // The stored bytes 0xA3 and 0xB3 arrive as U+00A3 and U+00B3.
    EXPECT_EQ(SymbolEncoding::ToUnicode("\xC2\xA3"
                                        "0.5 <> \xC2\xB3"
                                        "1-"),
              "\xE2\x89\xA4"
              "0.5 <> \xE2\x89\xA5"
              "1\xE2\x88\x92");
    EXPECT_EQ(SymbolEncoding::ToUnicode("ab"), "\xCE\xB1\xCE\xB2");
    // A character cp1252 cannot hold, and malformed UTF-8, pass unchanged.
    EXPECT_EQ(SymbolEncoding::ToUnicode("\xE4\xB8\xAD\xFF"), "\xE4\xB8\xAD\xFF");
    // The face name is compared without regard to case, but as a whole: a longer name that starts
    // the same way is a different font.
    EXPECT_TRUE(SymbolEncoding::IsSymbolFace("SYMBOL"));
    EXPECT_FALSE(SymbolEncoding::IsSymbolFace("Symbola"));
}

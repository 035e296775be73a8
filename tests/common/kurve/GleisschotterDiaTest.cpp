/*
 * Draws the ballast diagram into a recording device context and checks the recorded lines, texts,
 * pens and state. The order of calls is SetSettings, Create, axis labels, zeichnen and then
 * DrawCurves; labels outside their phase raise a message box. Grid and texts are recorded relative
 * to the upper left corner of the diagram, with y falling to minus the height, whereas curves are
 * recorded at page positions.
 */
#include "common/kurve/GleisschotterDia.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/platform/RecordingDeviceContext.h"
#include "tests/support/DiagramTestSupport.h"
#include "tests/support/RecordingMessageBox.h"

using namespace diagramtest;

namespace {

// The default size keeps expected numbers simple: 800 units give 100 for each sieve step, 1000
// units give 10 for each percent. Y falls down the page, so the bottom is top minus height.
GleisschotterDiaLayout BallastLayout(int width = 800, int height = 1000)
{
    GleisschotterDiaLayout l;
    InitDiaLayout(l, Rect{3000, -2000, 3000 + width, -2000 - height});
    l.yCaption = "Siebdurchgang in M.-%";
    l.title = "Korndurchmesser [mm]";
    return l;
}

struct Fixture
{
    // Declared before dia, so it is built before and destroyed after the diagram that is given its
    // address.
    AppSettings settings = DistinctLayouts();
    RecordingDeviceContext dc;
    CGleisschotterDia dia;
    Fixture() { dia.SetSettings(&settings); }
};

// Call it between Create and zeichnen. The texts mix point and comma on purpose of the check: they
// must appear as passed in, not formatted from x.
void AddBallastLabels(CGleisschotterDia& dia)
{
    const struct
    {
        double x;
        const char* text;
    } labels[] = {{0.063, "0.063"}, {0.5, "0.5"}, {22.4, "22,4"}, {31.5, "31,5"}, {40, "40"},
                  {50, "50"},       {63, "63"},   {80, "80"},     {85, "85"},     {90, "90"}};
    for (const auto& l : labels)
        dia.SetXAchsenWert(l.x, l.text, "Arial", 260, 2, 150, 1);
}

} // namespace

TEST(GleisschotterDia, GridAndLabelsStandAtEqualSieveSteps)
{
    Fixture f;
    EXPECT_EQ(f.dia.Create(f.dc, BallastLayout()), 1);
    AddBallastLabels(f.dia);
    f.dia.zeichnen(f.dc);

    std::vector<int> vertical;
    // Keeps the vertical lines that run over the full height, from 0 down to -1000, and so leaves
    // out shorter and horizontal ones.
    for (const DcRecord* r : LinesOfLayout(f.dc, 0))
        if (r->points[0].x == r->points[1].x && r->points[0].y == 0 && r->points[1].y == -1000)
            vertical.push_back(r->points[0].x);
    EXPECT_EQ(vertical, (std::vector<int>{0, 100, 200, 300, 400, 500, 600, 700, 800}));

    const struct
    {
        const char* text;
        int x;
    } labels[] = {{"0.063", 0}, {"0.5", 100}, {"22,4", 200}, {"31,5", 300}, {"85", 750}, {"90", 800}};
    // Labels follow the scale and not the grid: 85 has no line of its own and stands at 750,
    // midway between 80 and 90.
    for (const auto& l : labels) {
        const DcRecord* r = FindTextAtY(f.dc, l.text, -1000 - 150);
        ASSERT_NE(r, nullptr) << l.text;
        EXPECT_EQ(r->points[0].x, l.x) << l.text;
        EXPECT_EQ(r->state.textAlign, TextAlign::Center | TextAlign::Top);
    }
    // Passing numbers as on the grading diagram.
    const DcRecord* fifty = f.dc.FindText("50");
    ASSERT_NE(fifty, nullptr);
    // "50" is also the text of an axis label. This position shows that the passing number was
    // found: 50 % lies at -500, raised by half the font height of 260.
    EXPECT_EQ(fifty->points[0], (Point{-200, -500 + 130}));
    const DcRecord* title = f.dc.FindText("Korndurchmesser [mm]");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->points[0], (Point{400, -1500}));
}

TEST(GleisschotterDia, EnvelopeValuesFollowTheEdition)
{
    // Upper envelope values read from left to right, and where the first one stands.
    const struct
    {
        int variant1;
        int variant2;
        std::vector<std::string> upper;
        Point first; // text reference: axis position, half the font height higher
    } cases[] = {
        {0, 0, {"100", "97", "99"}, {475, -5 + 130}},
        {1, 0, {"100", "97", "100"}, {500, 50 + 130}}, // above the top edge (105 %)
        {0, 1, {"99", "99", "97", "100"}, {475, -5 + 130}},
        {1, 1, {"100", "97", "100"}, {500, 50 + 130}}, // the first edition wins
    };
    for (const auto& c : cases) {
        Fixture f;
        f.dia.Create(f.dc, BallastLayout());
        // The variants are set after Create and before zeichnen, which draws the envelope by them.
        f.dia.variant1 = c.variant1;
        f.dia.variant2 = c.variant2;
        f.dia.zeichnen(f.dc);

        // Picks out the envelope values by alignment and font height. The axis labels would match
        // both, so AddBallastLabels is not called in this test.
        std::vector<const DcRecord*> zone;
        for (const DcRecord* r : f.dc.Find(DcRecordKind::TextOut))
            if (r->state.textAlign == (TextAlign::Center | TextAlign::Top) && r->state.font.height == 260)
                zone.push_back(r);
        const std::size_t upperCount = c.upper.size();
        // Six lower values follow the upper ones. The check must stop the test, because the
        // indexes below rely on this count.
        ASSERT_EQ(zone.size(), upperCount + 6) << c.variant1 << c.variant2;
        for (std::size_t i = 0; i < upperCount; ++i)
            EXPECT_EQ(zone[i]->text, c.upper[i]) << c.variant1 << c.variant2 << " " << i;
        EXPECT_EQ(zone[0]->points[0], c.first) << c.variant1 << c.variant2;
        // The lower values are the same in every edition: "65" at 39 mm and 68 %.
        EXPECT_EQ(zone[upperCount]->text, "65");
        // 39 mm is 7.5/8.5 of the step from 31.5 to 40, so 300 + 88 = 388; 68 % lies 32 % below
        // the top, at -320.
        EXPECT_EQ(zone[upperCount]->points[0], (Point{388, -320 + 130}));
        EXPECT_EQ(zone.back()->text, "1");
        EXPECT_EQ(zone.back()->state.font.escapement, 1);
    }
}

TEST(GleisschotterDia, CurvesAreClampedToTheSieveScaleAndReadBack)
{
    Fixture f;
    f.dia.Create(f.dc, BallastLayout());
    f.dia.zeichnen(f.dc);
    // Drops what zeichnen drew, so that the polylines found below come from DrawCurves alone.
    f.dc.ClearRecords();
    f.dc.MarkState();

    // Points below 0.063 mm stand at the left edge, points above 90 mm at the right edge.
    EXPECT_EQ(f.dia.DrawCurves(f.dc, "{0.01;0}{0.5;10}{120;100}|0|O|{22.4;1}{63;80}|0|U|{31.5;5}{80;97}|0|U", 0, 0), 3);
    const std::vector<const DcRecord*> lines = f.dc.Find(DcRecordKind::Polyline);
    ASSERT_EQ(lines.size(), 3u);
    // 10 % lies 100 units above the bottom at -3000, hence -2900; 0.5 mm is one step right of
    // 3000.
    EXPECT_EQ(lines[0]->points, (std::vector<Point>{{3000, -3000}, {3100, -2900}, {3800, -2000}}));
    EXPECT_EQ(LayoutOf(lines[0]->state.pen.color), 9);
    EXPECT_EQ(LayoutOf(lines[1]->state.pen.color), 9);
    EXPECT_EQ(LayoutOf(lines[2]->state.pen.color), 10);
    EXPECT_TRUE(f.dc.StateIsAsMarked()) << f.dc.StateChangesSinceMark();

    // Page positions read back as the values drawn there.
    for (double x : {0.063, 0.5, 22.4, 31.5, 45.0, 85.0})
        EXPECT_NEAR(f.dia.DeviceToX(f.dia.XToDevice(x, true)), x, 0.15) << x;
    for (double y : {0.0, 12.5, 50.0, 100.0})
        EXPECT_NEAR(f.dia.DeviceToY(f.dia.YToDevice(y, true)), y, 0.1) << y;
    EXPECT_DOUBLE_EQ(f.dia.DeviceToX(3800), 90.0);
    EXPECT_DOUBLE_EQ(f.dia.DeviceToX(9000), 90.0);
}

TEST(GleisschotterDia, SetUpPhaseAndState)
{
    RecordingMessageBox boxes;
    Fixture f;
    f.dia.SetXAchsenWert(1, "1", "Arial", 260, 2, 150, 1);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text,
              "CGleisschotterDia\n\nWARNUNG:\nSetXAchsenWert() darf nur NACH Create() "
              "\nund VOR zeichnen() aufgerufen werden");
    EXPECT_EQ(boxes.Calls()[0].flags & MsgIconMask, MsgIconError);

    // Stands for a setting of the caller: it must still be in force after the diagram has been set
    // up and drawn.
    f.dc.SetTextAlign(TextAlign::Bottom);
    f.dc.MarkState();
    f.dia.Create(f.dc, BallastLayout());
    // The 101st label is dropped without a message: the two boxes counted at the end come from the
    // calls before Create and after zeichnen.
    for (int i = 0; i < 101; ++i)
        f.dia.SetXAchsenWert(1, "x", "Arial", 260, 2, 150, 1);
    EXPECT_EQ(f.dia.GetXAchsenWertCount(), 100);
    f.dia.zeichnen(f.dc);
    EXPECT_TRUE(f.dc.StateIsAsMarked()) << f.dc.StateChangesSinceMark();
    // The origin is the upper left corner of the layout, 3000 and -2000, with both signs turned.
    EXPECT_EQ(f.dia.GetPageOrigin(), (Point{-3000, 2000}));
    f.dia.SetXAchsenWert(1, "1", "Arial", 260, 2, 150, 1);
    EXPECT_EQ(boxes.Calls().size(), 2u);
}

/*
 * Draws grading diagrams into a recording device context and compares the recorded lines, shapes
 * and texts with positions worked out from the layout. The calls have a fixed order: Create or
 * CreateWithGrainAxis opens the set-up phase, then markers, labels and requirements are added, and
 * zeichnen draws the frame and closes the phase. Target curves and measured points come after
 * that, because they use the page origin found while drawing. Logical y grows upwards, so the
 * frame reaches from 0 at 100 % down to minus its height at 0 %.
 */
#include "common/kurve/LogDia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "common/kurve/DiaAchse.h"
#include "common/kurve/DiagramDrawing.h"
#include "common/kurve/PunktArray.h"
#include "common/kurve/RequirementSet.h"
#include "common/platform/RecordingDeviceContext.h"
#include "tests/support/DiagramTestSupport.h"
#include "tests/support/RecordingMessageBox.h"

using namespace diagramtest;

namespace {

// A material line whose sieve requirement rows and legend texts are given.
std::string MaterialLine(const std::string& rows, const std::string& lineTexts)
{
    // The requirement rows go into the fifth block and the legend texts into the seventh. Rows are
    // separated by '@' and their fields by '|'.
    return "{0}{SDM-1|Test|T1|||}{1|0.02|100}{||||}{" + rows + "}{}{" + lineTexts + "}";
}

RequirementSet Requirements(const std::string& rows, const std::string& lineTexts = std::string())
{
    RequirementSet set;
    set.Set(std::string(), MaterialLine(rows, lineTexts));
    return set;
}

// The diagram is given a pointer to settings, so settings is declared before it and outlives it.
// Each layout has a colour of its own there, which lets LayoutOf tell from a recorded pen or brush
// which layout was used.
struct Fixture
{
    AppSettings settings = DistinctLayouts();
    RecordingDeviceContext dc;
    CLogDia dia;
    Fixture() { dia.SetSettings(&settings); }
};

// Reads the first two points, so it is meant for line records, which hold a start and an end.
bool IsVertical(const DcRecord& r)
{
    return r.points[0].x == r.points[1].x;
}
bool IsHorizontal(const DcRecord& r)
{
    return r.points[0].y == r.points[1].y;
}

} // namespace

TEST(LogDia, HelperValues)
{
    const struct
    {
        // The steps are uneven, for example 250 goes to 360 and 550 to 620. An excess of 0.1 is
        // still tolerated: 100.1 stays at 100 while 100.2 moves on to 200.
        double largest;
        double axisMax;
    } axis[] = {{50, 100},  {100, 100}, {100.1, 100}, {100.2, 200}, {250, 360}, {300.1, 360},
                {350, 400}, {450, 500}, {550, 620},   {650, 700},   {750, 800}, {900, 900}};
    for (const auto& c : axis)
        EXPECT_EQ(RoundUpGrainAxisMax(c.largest), c.axisMax) << c.largest;

    EXPECT_EQ(MaxOfNumberList(""), 0.0);
    // The fields are compared as numbers; compared as text, "8" would come out above "125".
    EXPECT_EQ(MaxOfNumberList("63;31.5;125;8"), 125.0);
    EXPECT_EQ(MaxOfNumberList("2;4;;500"), 4.0); // stops at the first empty field

    Font font;
    // A tenth of a degree is added to the requested angle, so 0 becomes 1. That is why turned
    // texts in later tests are expected at 2701 and not 2700.
    CreateAngledFont(font, 350, 0, "Arial");
    EXPECT_EQ(font.height, 350);
    EXPECT_EQ(font.escapement, 1);
    EXPECT_EQ(font.orientation, 1);
    EXPECT_EQ(font.weight, 400);
    EXPECT_EQ(font.faceName, "Arial");
    // The expected value is pi cut off after ten decimals. DOUBLE_EQ allows only a few units in
    // the last place, so a full-precision pi in DegToRad would fail here.
    EXPECT_DOUBLE_EQ(DegToRad(180), 3.1415926535);
}

TEST(LogDia, SieveSizesLandOnTheLogarithmicAxis)
{
    Fixture f;
    // Four decades over 8000 units: 2000 per decade.
    ASSERT_EQ(f.dia.Create(f.dc, GradingLayout(0.01, 100)), 1);
    EXPECT_NEAR(f.dia.GetScale(), 2000.0, 1e-9);
    // The offset is 2000 * log10(size / 0.01). For 0.063 that is 2000 * 0.7993, about 1598.7, and
    // the tolerance of 1 leaves open how it becomes a whole number.
    const struct
    {
        double size;
        int offset;
    } sizes[] = {{0.01, 0}, {0.063, 1598}, {0.1, 2000}, {0.25, 2795}, {1, 4000},  {2, 4602},
                 {4, 5204}, {8, 5806},     {16, 6408},  {31.5, 6997}, {63, 7598}, {100, 8000}};
    for (const auto& s : sizes)
        EXPECT_NEAR(f.dia.XToDevice(s.size, false), s.offset, 1) << s.size;
    EXPECT_EQ(f.dia.YToDevice(100, false), 0);
    EXPECT_EQ(f.dia.YToDevice(0, false), -8000);
    // 62.5 % of the height lies above 37.5 %, so y is -0.625 * 8000 = -5000.
    EXPECT_EQ(f.dia.YToDevice(37.5, false), -5000);

    // After drawing, the page flag gives page coordinates of the frame at (2000, -3000).
    f.dia.zeichnen(f.dc);
    // The origin is the negated frame position and is subtracted from a frame coordinate: 0 -
    // (-2000) gives page x 2000, and -8000 - 3000 gives page y -11000.
    EXPECT_EQ(f.dia.GetPageOrigin(), (Point{-2000, 3000}));
    EXPECT_NEAR(f.dia.XToDevice(0.01, true), 2000, 1);
    EXPECT_NEAR(f.dia.XToDevice(100, true), 10000, 1);
    EXPECT_EQ(f.dia.YToDevice(100, true), -3000);
    EXPECT_EQ(f.dia.YToDevice(0, true), -11000);
    for (double x : {0.02, 0.063, 2.0, 45.0}) {
        // The way back is only as exact as whole device units allow. One unit in x is a factor of
        // 10^(1/2000), about 1.0012, and one unit in y is 100 / 8000 = 0.0125 %, so both
        // tolerances are a little wider than that.
        EXPECT_NEAR(f.dia.DeviceToX(f.dia.XToDevice(x, true)) / x, 1.0, 0.002) << x;
        const Point p = f.dia.ToDevice(x, 42.0);
        EXPECT_NEAR(f.dia.DeviceToY(p.y), 42.0, 0.02) << x;
    }
}

TEST(LogDia, SizesOfZeroOrBelowAndUnusableRangesAreNotMapped)
{
    Fixture f;
    f.dia.Create(f.dc, GradingLayout(0.02, 100));
    EXPECT_EQ(f.dia.XToDevice(0, false), CDiaAchse::kUnmappable);
    EXPECT_EQ(f.dia.XToDevice(-5, true), CDiaAchse::kUnmappable);
    EXPECT_EQ(f.dia.ToDevice(0, 50).x, CDiaAchse::kUnmappable);

    // A lower bound of zero or below has no logarithm, and a range whose end is not above its
    // start has no width. Create reports both kinds with 0.
    for (const auto& range : {std::pair<double, double>{0, 100}, {-1, 100}, {100, 100}, {1, 0}}) {
        Fixture g;
        EXPECT_EQ(g.dia.Create(g.dc, GradingLayout(range.first, range.second)), 0) << range.first;
        EXPECT_EQ(g.dia.XToDevice(1, false), CDiaAchse::kUnmappable);
        // The marker and the label are still set on such a diagram, so it is left to the drawing
        // to pass over them.
        g.dia.SetDreieck(1, 50, 1, 200, 0);
        g.dia.SetXAchsenWert(1, "1", "Arial", 260, 2, 150, 1);
        g.dia.zeichnen(g.dc);
        // The frame is drawn without anything that needs the size axis.
        EXPECT_TRUE(Records(g.dc, DcRecordKind::Polygon).empty());
        EXPECT_EQ(g.dc.FindText("1"), nullptr);
        for (const DcRecord* r : Records(g.dc, DcRecordKind::LineTo))
            EXPECT_FALSE(IsVertical(*r) && r->points[0].y == 0 && r->points[1].y == -8000);
        // The passing numbers depend on the y axis alone and must still appear.
        EXPECT_NE(g.dc.FindText("50"), nullptr);
        EXPECT_TRUE(g.dc.StateIsAsConstructed()) << g.dc.StateChangesSinceConstruction();
    }
}

TEST(LogDia, GridHasALineAtEveryWholeStepOfEachDecade)
{
    Fixture f;
    const LogDiaLayout layout = GradingLayout(0.02, 100);
    f.dia.Create(f.dc, layout);
    f.dia.zeichnen(f.dc);

    std::vector<int> vertical;
    std::vector<int> horizontal;
    for (const DcRecord* r : LinesOfLayout(f.dc, 0)) {
        // Only lines that span the whole frame count as grid lines, which leaves out ticks and
        // other short strokes of the same layout.
        if (IsVertical(*r) && r->points[0].y == 0 && r->points[1].y == -layout.height)
            vertical.push_back(r->points[0].x);
        if (IsHorizontal(*r) && r->points[0].x == 0 && r->points[1].x == layout.width)
            horizontal.push_back(r->points[0].y);
    }
    std::vector<int> expected;
    for (double decade : {0.01, 0.1, 1.0, 10.0}) {
        // The axis begins at 0.02, so the first decade starts with its second step. That makes 8 +
        // 9 + 9 + 9 lines, and the right edge is the 36th.
        for (int k = decade == 0.01 ? 2 : 1; k <= 9; ++k)
            expected.push_back(f.dia.XToDevice(k * decade, false));
    }
    expected.push_back(layout.width); // 100 mm, the right edge
    // The sizes must match before the loop uses one index for both lists; a missing or doubled
    // line already fails here.
    ASSERT_EQ(vertical.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(vertical[i], expected[i], 1) << i;
    EXPECT_EQ(vertical.front(), 0);

    // One line for every 10 % of 8000 units, drawn from the top down.
    const std::vector<int> rows = {0, -800, -1600, -2400, -3200, -4000, -4800, -5600, -6400, -7200, -8000};
    EXPECT_EQ(horizontal, rows);
}

TEST(LogDia, StandardLabelsNumbersAndCaptions)
{
    Fixture f;
    const LogDiaLayout layout = GradingLayout(0.02, 200);
    f.dia.CreateWithGrainAxis(f.dc, layout);
    ASSERT_EQ(f.dia.GetXAchsenWertCount(), 13); // "600" only above 600.1
    f.dia.zeichnen(f.dc);

    // Sieve-size labels: centred below the bottom edge, with a tick of two thirds of 150.
    const struct
    {
        const char* text;
        double size;
        int height;
    } labels[] = {{"0.02", 0.02, 260}, {"0.06", 0.06, 260}, {"0.6", 0.6, 260}, {"2", 2, 260},
                  {"60", 60, 260},     {"100", 100, 250},   {"200", 200, 250}};
    for (const auto& l : labels) {
        // The search includes the y position because some texts are not unique: "100" is also a
        // passing number on the left.
        const DcRecord* r = FindTextAtY(f.dc, l.text, -8000 - 150);
        ASSERT_NE(r, nullptr) << l.text;
        const int g = f.dia.XToDevice(l.size, false);
        EXPECT_EQ(r->points[0].x, g) << l.text;
        EXPECT_EQ(r->state.textAlign, TextAlign::Center | TextAlign::Top) << l.text;
        EXPECT_EQ(r->state.font.faceName, "Arial");
        EXPECT_EQ(r->state.font.height, l.height) << l.text;
        EXPECT_EQ(r->state.font.escapement, 1);
        bool tick = false;
        // The tick starts on the bottom edge exactly under the label's size and ends 100 units
        // lower.
        for (const DcRecord* line : Records(f.dc, DcRecordKind::LineTo))
            tick |= line->points[0] == Point{g, -8000} && line->points[1] == Point{g, -8100};
        EXPECT_TRUE(tick) << l.text;
    }
    EXPECT_EQ(FindTextAtY(f.dc, "600", -8150), nullptr);

    // Passing numbers on the left, right-aligned and centred on their lines by half of 260.
    for (int i = 0; i <= 10; ++i) {
        const DcRecord* r = f.dc.FindText(std::to_string(100 - 10 * i));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->points[0], (Point{-200, i * -800 + 130})) << i;
        EXPECT_EQ(r->state.textAlign, TextAlign::Right | TextAlign::Top);
        EXPECT_EQ(r->state.font.height, 260);
    }

    const DcRecord* caption = f.dc.FindText(layout.yCaption);
    ASSERT_NE(caption, nullptr);
    // The caption stands 600 units left of the frame at half its height.
    EXPECT_EQ(caption->points[0], (Point{-600, -4000}));
    EXPECT_EQ(caption->state.font.escapement, 2701);
    EXPECT_EQ(caption->state.textAlign, TextAlign::Center | TextAlign::Bottom);
    // Turned text reads upwards.
    EXPECT_EQ(caption->lines.at(0).direction.y, 1.0);

    const DcRecord* title = f.dc.FindText(layout.title);
    ASSERT_NE(title, nullptr);
    // Centred under the frame, at half the width of 8000 and 500 below the bottom edge.
    EXPECT_EQ(title->points[0], (Point{4000, -8500}));
    EXPECT_EQ(title->state.font.height, 350);
    EXPECT_EQ(title->state.textAlign, TextAlign::Center | TextAlign::Top);
}

TEST(LogDia, LabelsOutsideTheRangeAndTurnedLabels)
{
    Fixture f;
    f.dia.Create(f.dc, GradingLayout(0.063, 100));
    f.dia.SetXAchsenWert(0.02, "fine", "Arial", 260, 2, 150, 1);  // left of the axis
    f.dia.SetXAchsenWert(200, "coarse", "Arial", 260, 2, 150, 1); // right of it
    // The fifth argument chooses the edge: 1 puts the label above the frame, 2 below it. The sixth
    // is its distance from that edge.
    f.dia.SetXAchsenWert(1, "top", "Arial", 260, 1, 150, 1);
    // A last argument of 0 turns the label, where 1 leaves it level.
    f.dia.SetXAchsenWert(10, "turned", "Arial", 200, 2, 150, 0);
    f.dia.zeichnen(f.dc);
    EXPECT_EQ(f.dc.FindText("fine"), nullptr);
    EXPECT_EQ(f.dc.FindText("coarse"), nullptr);

    const DcRecord* top = f.dc.FindText("top");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->points[0], (Point{f.dia.XToDevice(1, false), 150}));
    EXPECT_EQ(top->state.textAlign, TextAlign::Center | TextAlign::Baseline);

    // Turned below the edge: the text ends at the edge, centred on the tick by half its height.
    const DcRecord* turned = f.dc.FindText("turned");
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(turned->points[0], (Point{f.dia.XToDevice(10, false) + 100, -8150}));
    EXPECT_EQ(turned->state.font.escapement, 2701);
    EXPECT_EQ(turned->state.textAlign, TextAlign::Right | TextAlign::Bottom);
    EXPECT_LE(turned->rect.Normalized().bottom, -8150); // wholly below the edge
}

TEST(LogDia, SetUpPhaseAndCapacity)
{
    // Collects the warnings so that the test can read their texts and count them.
    RecordingMessageBox boxes;
    Fixture f;
    // Both calls come before Create, so each warns once and stores nothing.
    f.dia.SetDreieck(1, 50, 1, 200, 0);
    f.dia.SetXAchsenWert(1, "1", "Arial", 260, 2, 150, 1);
    ASSERT_EQ(boxes.Calls().size(), 2u);
    EXPECT_EQ(boxes.Calls()[0].text,
              "CLogDia\n\nWARNUNG:\nSetDreieck() darf nur NACH Create() \nund VOR zeichnen() aufgerufen werden");
    EXPECT_EQ(boxes.Calls()[1].text,
              "CLogDia\n\nWARNUNG:\nSetXAchsenWert() darf nur NACH Create() \nund VOR zeichnen() aufgerufen werden");
    // The mask keeps only the icon part of the flags, so other flags do not matter to the
    // comparison.
    EXPECT_EQ(boxes.Calls()[0].flags & MsgIconMask, MsgIconError);
    EXPECT_EQ(f.dia.GetDreieckCount(), 0);

    f.dia.Create(f.dc, GradingLayout(0.02, 100));
    EXPECT_TRUE(f.dia.IsInSetup());
    // Five more than fit: each list takes 100 entries, and the surplus must neither overwrite
    // earlier ones nor add a warning.
    for (int i = 0; i < 105; ++i) {
        f.dia.SetDreieck(1, i, 1, 200, 0);
        f.dia.SetXAchsenWert(1, std::to_string(i), "Arial", 260, 2, 150, 1);
    }
    EXPECT_EQ(f.dia.GetDreieckCount(), 100);
    EXPECT_EQ(f.dia.GetXAchsenWertCount(), 100);
    EXPECT_EQ(boxes.Calls().size(), 2u); // the 101st is dropped without a word

    f.dia.zeichnen(f.dc);
    EXPECT_FALSE(f.dia.IsInSetup());
    // Drawing has ended the set-up phase, so this call warns again although the diagram was
    // created.
    f.dia.SetDreieck(1, 50, 1, 200, 0);
    EXPECT_EQ(boxes.Calls().size(), 3u);

    // Create starts a new drawing.
    f.dia.Create(f.dc, GradingLayout(0.02, 100));
    EXPECT_EQ(f.dia.GetDreieckCount(), 0);
    EXPECT_EQ(f.dia.GetXAchsenWertCount(), 0);
}

TEST(LogDia, RequirementRowsBecomeMarkers)
{
    // Fields of a row used here: 1 size, 2 limit, 4 draw it or not, 5 retained instead of passing,
    // 6 evaluated, 8 the second sieve of a pair, 9 requirement line. A retained limit is turned
    // into a passing with 100 - value, which also swaps its direction: at most 10 retained means
    // at least 90 passing, so a lower marker at 90.
    const struct
    {
        const char* name;
        std::string rows;
        std::vector<DiaDreieck> markers; // x, y, lower, size, style, not evaluated, line
    } cases[] = {
        {"upper limit", "0.063|1.0_LE|0.063 (GS)|1||1||", {{0.063, 1.0, 0, 200, 0, 0, 0}}},
        {"retained range turns round",
         "31.5|0-5|31.5|1|1|1|||",
         {{31.5, 100, 0, 200, 0, 0, 0}, {31.5, 95, 1, 200, 0, 0, 0}}},
        {"passing range", "2|30-65|2|1|0|1|||", {{2, 30, 1, 200, 0, 0, 0}, {2, 65, 0, 200, 0, 0, 0}}},
        {"EQ is a lower limit here", "80|100_EQ|80|1||1||", {{80, 100, 1, 200, 0, 0, 0}}},
        {"retained single limit", "63|10_LE|63|1|1|1||", {{63, 90, 1, 200, 0, 0, 0}}},
        {"not evaluated, on line 2", "8|40_GE|8|1||0|||2", {{8, 40, 1, 200, 0, 1, 2}}},
        {"negative line number", "8|40_GE|8|1||1|||-3", {{8, 40, 1, 200, 0, 0, 0}}},
        {"comma decimal", "0,5|2,5_GE|x|1||1||", {{0.5, 2.5, 1, 200, 0, 0, 0}}},
        {"not to be drawn", "4|50_GE|4|0||1||", {}},
        {"between two sieves", "4|50_GE|4|1||1||8|", {}},
        {"no limit", "4||4|1||1||", {}},
        {"placeholder limit", "4|#|4|1||1||", {}},
    };
    for (const auto& c : cases) {
        Fixture f;
        // A fresh diagram for every row, so the marker count belongs to that row alone.
        f.dia.Create(f.dc, GradingLayout(0.02, 100));
        f.dia.SetRequirements(Requirements(c.rows));
        // The loop below indexes the expected markers with the diagram's count, so the counts have
        // to agree first.
        ASSERT_EQ(f.dia.GetDreieckCount(), static_cast<int>(c.markers.size())) << c.name;
        for (int i = 0; i < f.dia.GetDreieckCount(); ++i) {
            const DiaDreieck& m = f.dia.GetDreieck(i);
            const DiaDreieck& e = c.markers[static_cast<std::size_t>(i)];
            EXPECT_DOUBLE_EQ(m.x, e.x) << c.name;
            EXPECT_DOUBLE_EQ(m.y, e.y) << c.name;
            EXPECT_EQ(m.lower, e.lower) << c.name;
            EXPECT_EQ(m.size, 200) << c.name;
            EXPECT_EQ(m.notEvaluated, e.notEvaluated) << c.name;
            EXPECT_EQ(m.lineNumber, e.lineNumber) << c.name;
        }
    }

    // Requirement tokens through the shared marker arithmetic.
    Fixture f;
    f.dia.Create(f.dc, GradingLayout(0.02, 100));
    // A range adds two markers. With _R they are retained values: 100 - 30 = 70 becomes the upper
    // limit and 100 - 65 = 35 the lower one.
    DrawRequirementMarker(f.dia, 40, "30-65_R");
    DrawRequirementMarker(f.dia, 2, "90_EQ");
    ASSERT_EQ(f.dia.GetDreieckCount(), 3);
    EXPECT_DOUBLE_EQ(f.dia.GetDreieck(0).y, 70);
    EXPECT_EQ(f.dia.GetDreieck(0).lower, 0);
    EXPECT_DOUBLE_EQ(f.dia.GetDreieck(1).y, 35);
    EXPECT_EQ(f.dia.GetDreieck(1).lower, 1);
    EXPECT_EQ(f.dia.GetDreieck(2).lower, 0); // "EQ" is an upper limit for tokens
}

TEST(LogDia, LimitTrianglesAndRequirementLinesAreDrawnWhereTheyBelong)
{
    Fixture f;
    f.dia.Create(f.dc, GradingLayout(0.02, 100));
    const std::string rows = "0.063|3_LE|0.063|1||1||@" // upper triangle
                             "63|90_GE|63|1||1||@"      // lower triangle
                             "20|5_GE|20|1||0||@"       // hollow triangle
                             "200|5_GE|200|1||1||@"     // outside the x range
                             "2|30_GE|2|1||1|||1@"      // lower requirement line
                             "16|70_GE|16|1||1|||1@"
                             "2|60_LE|2|1||1|||2@" // upper requirement line
                             "16|95_LE|16|1||0|||2";
    f.dia.SetRequirements(Requirements(rows, "|untere Grenze|obere Grenze"));
    EXPECT_EQ(f.dia.GetLayout().height, 8000 - 100); // two legend lines
    // Read only after SetRequirements, because the legend has shortened the frame to 7900. Every y
    // position below depends on it: 3 % lies at -7900 + 237 = -7663.
    const int height = f.dia.GetLayout().height;
    f.dia.zeichnen(f.dc);

    const std::vector<const DcRecord*> triangles = Records(f.dc, DcRecordKind::Polygon);
    // Of the eight rows, the four with a line number become circles on their line and the one at
    // 200 mm lies outside the axis, which leaves three triangles.
    ASSERT_EQ(triangles.size(), 3u);
    const int b0 = f.dia.XToDevice(0.063, false);
    const int t0 = f.dia.YToDevice(3, false);
    EXPECT_EQ(t0, -height + height * 3 / 100);
    // The tip marks the limit. An upper limit has its base 200 units above the tip, a lower limit
    // has it 200 below.
    EXPECT_EQ(triangles[0]->points, (std::vector<Point>{{b0 - 100, t0 + 200}, {b0, t0}, {b0 + 100, t0 + 200}}));
    EXPECT_EQ(LayoutOf(triangles[0]->state.brush.color), 7);
    EXPECT_EQ(triangles[0]->state.brush.style, BrushStyle::Solid);
    EXPECT_EQ(triangles[0]->state.pen.width, 2); // layout 7 at unit 1
    const int b1 = f.dia.XToDevice(63, false);
    const int t1 = f.dia.YToDevice(90, false);
    EXPECT_EQ(triangles[1]->points, (std::vector<Point>{{b1 - 100, t1 - 200}, {b1, t1}, {b1 + 100, t1 - 200}}));
    // A limit that is not evaluated is drawn as an outline only, with a much wider pen than the
    // filled triangles.
    EXPECT_EQ(triangles[2]->state.brush.style, BrushStyle::Hollow);
    EXPECT_EQ(triangles[2]->state.pen.width, 40); // the outline at unit 20

    // Each requirement line: circles of radius 100 in its layout (10 + line), joined in order.
    for (int line : {1, 2}) {
        const double y0 = line == 1 ? 30 : 60;
        const double y1 = line == 1 ? 70 : 95;
        const Point p0{f.dia.XToDevice(2, false), f.dia.YToDevice(y0, false)};
        const Point p1{f.dia.XToDevice(16, false), f.dia.YToDevice(y1, false)};
        std::vector<Rect> circles;
        for (const DcRecord* r : Records(f.dc, DcRecordKind::Ellipse))
            if (LayoutOf(r->state.pen.color) == 10 + line && r->rect.Normalized().Width() == 200
                && r->rect.top > -height)
                circles.push_back(r->rect);
        ASSERT_EQ(circles.size(), 2u) << line;
        // Top is the larger y here, since y grows upwards.
        EXPECT_EQ(circles[0], (Rect{p0.x - 100, p0.y + 100, p0.x + 100, p0.y - 100}));
        EXPECT_EQ(circles[1], (Rect{p1.x - 100, p1.y + 100, p1.x + 100, p1.y - 100}));
        bool joined = false;
        for (const DcRecord* r : LinesOfLayout(f.dc, 10 + line))
            joined |= r->points[0] == p0 && r->points[1] == p1;
        EXPECT_TRUE(joined) << line;
    }

    // Legend under the title: the texts after their line samples.
    const DcRecord* lower = f.dc.FindText("untere Grenze");
    const DcRecord* upper = f.dc.FindText("obere Grenze");
    ASSERT_NE(lower, nullptr);
    ASSERT_NE(upper, nullptr);
    // 500 below the frame comes the title and another 500 below that the legend: -500 - 7900 - 500
    // = -8900.
    const int legendY = -500 - height - 500;
    EXPECT_EQ(lower->points[0], (Point{100, legendY - 150}));
    EXPECT_EQ(lower->state.font.height, 250);
    // The second entry starts after the first text, whose 13 characters count half the font height
    // of 250 each, plus 800 units: 100 + 1625 + 800 = 2525.
    EXPECT_EQ(upper->points[0].x, 100 + 13 * 125 + 800);
    EXPECT_EQ(LayoutOf(lower->state.pen.color), 11);
    EXPECT_EQ(LayoutOf(upper->state.pen.color), 12);
}

TEST(LogDia, LegendOfAnEarlierMaterialIsNotDrawnAgain)
{
    Fixture f;
    f.dia.Create(f.dc, GradingLayout(0.02, 100));
    f.dia.SetRequirements(Requirements("", "|alte Linie"));
    f.dia.zeichnen(f.dc);
    ASSERT_NE(f.dc.FindText("alte Linie"), nullptr);

    // Without clearing, the text recorded by the first drawing would still be found at the end.
    f.dc.ClearRecords();
    f.dia.Create(f.dc, GradingLayout(0.02, 100));
    f.dia.zeichnen(f.dc);
    EXPECT_EQ(f.dc.FindText("alte Linie"), nullptr);
}

TEST(LogDia, FractionHeaderShowsTheSiltPartOnlyForFineAxes)
{
    const std::vector<std::string> sieveTexts = {"Siebkorn", "Sand", "Kies", "Fein-", "Mittel-", "Grob-", "Steine"};
    const std::vector<std::string> siltTexts = {"Schlämmkorn", "Schluff", "Feinstes"};
    // One axis starts just above the silt range and one far below it; 0.05 in the checks merely
    // tells the two apart.
    for (double xMin : {0.063, 0.001}) {
        Fixture f;
        LogDiaLayout layout = GradingLayout(xMin, 100);
        // Turns on the fraction header above the frame.
        layout.background = 1;
        f.dia.Create(f.dc, layout);
        f.dia.zeichnen(f.dc);
        const std::vector<std::string> texts = f.dc.Texts();
        auto count = [&texts](const std::string& t) { return std::count(texts.begin(), texts.end(), t); };
        for (const std::string& t : sieveTexts)
            EXPECT_GE(count(t), 1) << t << " " << xMin;
        for (const std::string& t : siltTexts)
            EXPECT_EQ(count(t), xMin < 0.05 ? 1 : 0) << t << " " << xMin;
        // Sand and gravel each have a fine part; the silt adds a third one.
        EXPECT_EQ(count("Fein-"), xMin < 0.05 ? 3 : 2);

        // Band fonts: (T / 4 * 3) rounded down to tens; "Steine" at the bottom font / 1.3.
        const DcRecord* top = f.dc.FindText("Siebkorn");
        // A band height of 450 gives about 337, so 330, and 400 gives 300. For "Steine" 300 / 1.3
        // is about 230.8, so 230.
        EXPECT_EQ(top->state.font.height, 370);
        EXPECT_EQ(top->points[0].y, 300 + 400 + 450);
        EXPECT_EQ(top->state.textAlign, TextAlign::Center | TextAlign::Bottom);
        // The band runs from 0.06 to the end of the axis. With an axis from 0.063 its start would
        // lie left of the frame, so it is cut off at 0 before the middle is taken.
        EXPECT_EQ(top->points[0].x, (std::max(0, f.dia.XToDevice(0.06, false)) + f.dia.XToDevice(100, false)) / 2);
        EXPECT_EQ(f.dc.FindText("Sand")->state.font.height, 330);
        EXPECT_EQ(f.dc.FindText("Grob-")->state.font.height, 300);
        EXPECT_EQ(f.dc.FindText("Steine")->state.font.height, 230);
        EXPECT_EQ(f.dc.FindText("Steine")->points[0].y, 300 + 400);
    }
}

TEST(LogDia, FractionHeaderStaysWithinTheSizeAxis)
{
    Fixture f;
    // Both ends of this axis fall inside a fraction, so bands have to be cut on the left and on
    // the right.
    LogDiaLayout layout = GradingLayout(0.02, 45);
    layout.background = 1;
    f.dia.Create(f.dc, layout);
    f.dia.zeichnen(f.dc);
    const int above = 300; // the header stands above the gap
    for (const DcRecord* r : Records(f.dc, DcRecordKind::TextOut)) {
        if (r->points[0].y < above)
            continue;
        EXPECT_GE(r->points[0].x, 0) << r->text;
        EXPECT_LE(r->points[0].x, layout.width) << r->text;
    }
    for (const DcRecord* r : Records(f.dc, DcRecordKind::LineTo)) {
        // A line is passed over only if both ends are below the header; one that reaches into it
        // is checked at both ends.
        if (r->points[0].y < above && r->points[1].y < above)
            continue;
        for (const Point& p : r->points) {
            EXPECT_GE(p.x, 0);
            EXPECT_LE(p.x, layout.width);
        }
    }
    // The silt band begins at the axis; what lies wholly outside it is left out.
    const DcRecord* silt = f.dc.FindText("Schlämmkorn");
    ASSERT_NE(silt, nullptr);
    EXPECT_EQ(silt->points[0].x, f.dia.XToDevice(0.06, false) / 2);
    EXPECT_EQ(f.dc.FindText("Feinstes"), nullptr);
    EXPECT_EQ(f.dc.FindText("Steine"), nullptr);
    const DcRecord* gravel = f.dc.FindText("Kies");
    ASSERT_NE(gravel, nullptr);
    // The gravel band is cut at the right edge, and its text is centred on the part that remains.
    EXPECT_EQ(gravel->points[0].x, (f.dia.XToDevice(2, false) + layout.width) / 2);
    const std::vector<std::string> texts = f.dc.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Fein-"), 2); // the fine silt is outside
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Grob-"), 3); // coarse silt 0.02-0.06 is in
}

TEST(LogDia, TargetCurvesAreDrawnAfterTheFrame)
{
    Fixture f;
    f.dia.Create(f.dc, GradingLayout(0.02, 100));
    f.dia.zeichnen(f.dc);
    // The frame's own records and state changes are left behind here, so what follows shows only
    // what DrawCurves does.
    f.dc.ClearRecords();
    f.dc.MarkState();

    // An entry is a list of {size;passing} points followed by a flag, 1 for a spline and 0 for a
    // polyline, and a letter.
    const std::string list = "{0.1;10}{1;40}{10;90}|1|O|" // spline
                             "{0;0}{0.2;20}{2;60}|0|U|"   // polyline; the size 0 is left out
                             "{5;50}|0|O|"                // one point: not a curve
                             "{0.5;30}{5;70}|0|U";        // a fourth curve
    // The result counts the entries of the list, including the one that draws nothing.
    EXPECT_EQ(f.dia.DrawCurves(f.dc, list, 0, 0), 4);
    const std::vector<const DcRecord*> lines = Records(f.dc, DcRecordKind::Polyline);
    ASSERT_EQ(lines.size(), 3u); // the one-point entry does not repeat the previous curve

    EXPECT_GT(lines[0]->points.size(), 20u); // densified
    EXPECT_EQ(lines[0]->points.front(), f.dia.ToDevice(0.1, 10));
    EXPECT_EQ(lines[0]->points.back(), f.dia.ToDevice(10, 90));
    EXPECT_EQ(lines[1]->points, (std::vector<Point>{f.dia.ToDevice(0.2, 20), f.dia.ToDevice(2, 60)}));
    // The second and fourth entries have the same letter but different layouts, so the letter
    // alone does not decide the pen.
    EXPECT_EQ(LayoutOf(lines[0]->state.pen.color), 8);
    EXPECT_EQ(LayoutOf(lines[1]->state.pen.color), 8);
    EXPECT_EQ(LayoutOf(lines[2]->state.pen.color), 10);
    EXPECT_EQ(lines[2]->state.pen.width, 40);
    EXPECT_TRUE(f.dc.StateIsAsMarked()) << f.dc.StateChangesSinceMark();

    // The offsets move every point.
    f.dc.ClearRecords();
    EXPECT_EQ(f.dia.DrawCurves(f.dc, "{0.2;20}{2;60}|0|U", 100, -50), 1);
    const Point p = f.dia.ToDevice(0.2, 20);
    // The offsets are subtracted: 100 moves the curve left by 100, and -50 moves it up by 50.
    EXPECT_EQ(Records(f.dc, DcRecordKind::Polyline).at(0)->points.front(), (Point{p.x - 100, p.y + 50}));
    EXPECT_EQ(f.dia.DrawCurves(f.dc, "", 0, 0), 0);
}

TEST(LogDia, MeasuredPointsSkipPositionsLeftOfThePage)
{
    Fixture f;
    // The frame's left edge at page x 500, so that a size a decade below the axis is at -1500.
    f.dia.Create(f.dc, GradingLayout(0.01, 100, 500));
    f.dia.zeichnen(f.dc);
    f.dc.ClearRecords();
    f.dc.MarkState();

    CPunktArray points;
    points.Add(0.001, 1); // left of the page: not drawn, breaks the line
    points.Add(0.063, 5);
    points.Add(0, 10); // no place on the axis
    points.Add(2, 50);
    points.Add(16, 100);
    DrawMeasuredPoints(points, f.dc, 70, f.dia);

    const std::vector<const DcRecord*> circles = Records(f.dc, DcRecordKind::Ellipse);
    // Two of the five points have no circle, the one left of the page and the one of size 0.
    ASSERT_EQ(circles.size(), 3u);
    const Point p2 = f.dia.ToDevice(2, 50);
    EXPECT_EQ(circles[1]->rect, (Rect{p2.x - 70, p2.y + 70, p2.x + 70, p2.y - 70}));
    EXPECT_EQ(circles[0]->state.brush.style, BrushStyle::Hollow);
    EXPECT_EQ(LayoutOf(circles[0]->state.pen.color), 6);
    const std::vector<const DcRecord*> lines = Records(f.dc, DcRecordKind::LineTo);
    // The point at 0.063 stands alone, since its neighbours on both sides are skipped.
    ASSERT_EQ(lines.size(), 1u); // only 2 -> 16 mm: the point of size 0 broke the line
    EXPECT_EQ(lines[0]->points[0], p2);
    EXPECT_EQ(lines[0]->points[1], f.dia.ToDevice(16, 100));
    EXPECT_TRUE(f.dc.StateIsAsMarked()) << f.dc.StateChangesSinceMark();

    f.dc.ClearRecords();
    // A single point draws nothing at all, not even its circle.
    CPunktArray single;
    single.Add(2, 50);
    DrawMeasuredPoints(single, f.dc, 70, f.dia);
    EXPECT_TRUE(f.dc.Records().empty());

    // Data-point drawing helpers.
    f.dia.MoveTo(f.dc, 1, 20);
    // Starts at the position set by MoveTo, so the one recorded line begins at (1, 20).
    f.dia.LineTo(f.dc, 10, 80);
    f.dia.LineTo(f.dc, 0, 90); // skipped
    f.dia.DrawCircle(f.dc, 10, 80, 70);
    ASSERT_EQ(Records(f.dc, DcRecordKind::LineTo).size(), 1u);
    EXPECT_EQ(Records(f.dc, DcRecordKind::LineTo)[0]->points[0], f.dia.ToDevice(1, 20));
    ASSERT_EQ(Records(f.dc, DcRecordKind::Ellipse).size(), 1u);
}

TEST(LogDia, DrawingLeavesTheDeviceContextAsItFoundIt)
{
    Fixture f;
    // A caller's own state, including a window origin of its own.
    Font callerFont;
    callerFont.faceName = "Times New Roman";
    callerFont.height = 310;
    f.dc.SelectFont(callerFont);
    f.dc.SelectPen(Pen{PenStyle::Dash, 10, MakeColorref(0, 0, 200)});
    f.dc.SetTextAlign(TextAlign::Baseline | TextAlign::Right);
    f.dc.SetWindowOrg(100, -200);
    f.dc.MarkState();

    LogDiaLayout layout = GradingLayout(0.001, 100);
    layout.background = 1;
    // Standard labels, fraction header, a requirement line, a triangle and a legend all take part,
    // so the state is checked after each of these kinds of drawing.
    f.dia.CreateWithGrainAxis(f.dc, layout);
    f.dia.SetRequirements(Requirements("2|30_GE|2|1||1|||1@16|70_GE|16|1||1|||1@1|5_LE|1|1||1||", "|Linie"));
    f.dia.zeichnen(f.dc);
    EXPECT_TRUE(f.dc.StateIsAsMarked()) << f.dc.StateChangesSinceMark();
    // The page origin accounts for the caller's origin.
    EXPECT_EQ(f.dia.GetPageOrigin(), (Point{100 - 2000, -200 + 3000}));

    // Curves and measured points change pens and brushes on their own after the frame is finished,
    // so they are checked separately against the same mark.
    f.dia.DrawCurves(f.dc, "{1;20}{10;80}|1|O", 0, 0);
    CPunktArray points;
    points.Add(1, 20);
    points.Add(10, 80);
    DrawMeasuredPoints(points, f.dc, 70, f.dia);
    EXPECT_TRUE(f.dc.StateIsAsMarked()) << f.dc.StateChangesSinceMark();
}

TEST(LogDia, LabelFontIsTheTitleFontAtTheLayoutsAngle)
{
    Fixture f;
    f.dia.Create(f.dc, GradingLayout(0.02, 100));
    Font font;
    // The layout's angle is 0 here, and the font carries the usual extra tenth of a degree.
    f.dia.CreateLabelFont(font);
    EXPECT_EQ(font.faceName, "Arial");
    EXPECT_EQ(font.height, 350);
    EXPECT_EQ(font.escapement, 1);
    EXPECT_EQ(font.orientation, 1);
}

TEST(LogDia, TurnedDiagramTurnsItsFrame)
{
    Fixture f;
    LogDiaLayout layout = GradingLayout(0.02, 100);
    // Angles are given in tenths of a degree.
    layout.angle = 900; // a quarter turn
    f.dia.Create(f.dc, layout);
    f.dia.zeichnen(f.dc);
    // The top grid line from (0, 0) to (width, 0) now runs down from the corner.
    bool turned = false;
    // The quarter turn takes (x, y) to (y, -x), so the far end (8000, 0) of the top line lands at
    // (0, -8000), give or take one unit of rounding.
    for (const DcRecord* r : LinesOfLayout(f.dc, 0))
        turned |= r->points[0] == Point{0, 0} && r->points[1].x == 0 && std::abs(r->points[1].y + 8000) <= 1;
    EXPECT_TRUE(turned);
    const DcRecord* caption = f.dc.FindText(layout.yCaption);
    ASSERT_NE(caption, nullptr);
    // The caption's own 2700 is added to the angle of the diagram, and its level position (-600,
    // -4000) turns into (-4000, 600).
    EXPECT_EQ(caption->state.font.escapement, 900 + 2700 + 1);
    EXPECT_NEAR(caption->points[0].x, -4000, 1);
    EXPECT_NEAR(caption->points[0].y, 600, 1);
}

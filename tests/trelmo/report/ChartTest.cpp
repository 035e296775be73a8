// The chart part: which measured points are plotted, legends, markers and the armourstone
// charts, on the recording device context.
#include "ReportTestSupport.h"
#include "trelmo/report/DiagrammTeil.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace reporttest;

namespace {

// The area the drawing tests hand to the chart part. Y runs downward into negative values, so top
// is -4500 and bottom -11300: 14800 wide and 6800 high. Expected positions are written relative to
// its edges, and the recorded pens, points and texts are then checked against them.
const Rect kChart{3300, -4500, 18100, -11300};

// Layout i draws in red i + 1, so that a recorded pen tells its layout.
const AppSettings& DistinctLayouts()
{
    // Built once and kept for the whole run, so the address the tests pass to SetSettings stays
    // valid as long as any chart.
    static const AppSettings settings = [] {
        AppSettings s;
        for (int i = 0; i < AppSettings::LayoutCount; ++i) {
            // Starting at 1 keeps layout 0 apart from a plain black pen, whose red part is 0.
            s.LineColor[static_cast<std::size_t>(i)] = MakeColorref(i + 1, 0, 0);
            s.LineWidthFactor[static_cast<std::size_t>(i)] = 1;
        }
        return s;
    }();
    return settings;
}

// Undoes the coding of DistinctLayouts: red 6 gives layout 5, black gives -1. Green and blue are
// ignored, so the result means something only for pens that come from those settings.
int LayoutOf(COLORREF c)
{
    return ColorRed(c) - 1;
}

// The two lists run in opposite directions: the tests give sieves from the finest up, but passings
// from the coarsest sieve down. With "2;4;8;16;31.5" the first passing belongs to 31.5.
CVersuch GradingOf(const std::string& sieves, const std::string& passings)
{
    CVersuch r;
    r.SetFieldRaw(5, "SDM;;Kies;;;;;;[SDM-4011]");
    r.SetFieldPart(6, 0, sieves);
    r.SetFieldPart(3, 1, passings);
    return r;
}

// Reduces the points to their positions in the sorted sieve list, where 0 is the coarsest sieve,
// so a whole selection can be compared at once.
std::vector<int> Indices(const std::vector<DiagrammTeil::MeasuredPoint>& points)
{
    std::vector<int> out;
    for (const auto& p : points)
        out.push_back(p.index);
    return out;
}

} // namespace

TEST(Chart, MeasuredPointsOfTheCoarseEnd)
{
    struct Case
    {
        const char* name;
        const char* passings;
        std::vector<int> grading;
        std::vector<int> ballast;
    };
    const char* sieves = "2;4;8;16;31.5"; // sorted largest first by the chart part
    // In the first case 31.5, 16 and 8 all pass 100 %, and 8 (index 2) is the one that stays. The
    // marked value in the second case stays although it starts the run, so just index 1 drops out.
    // The third case is where the two charts differ: 100.5 is missing from the grading points but
    // kept for ballast. In the last, three sieves have no passing and are still plotted, at 0.
    const Case cases[] = {
        {"run of three 100 % keeps the finest", "100.0;100.0;100.0;95.2;40.1", {2, 3, 4}, {2, 3, 4}},
        {"a marked 100.0x stays in", "100.0x;100.0;100.0;95.2;40.1", {0, 2, 3, 4}, {0, 2, 3, 4}},
        {"above 100 % is left out", "100.5;98.0;90.0;60.0;20.0", {1, 2, 3, 4}, {0, 1, 2, 3, 4}},
        {"missing passings read 0", "100.0;80.0", {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        DiagrammTeil chart;
        const CVersuch record = GradingOf(sieves, c.passings);
        chart.LoadFromRecord(&record);
        // The indices checked next count in this order.
        EXPECT_EQ(chart.SieveList(), "31.5;16;8;4;2") << c.name;
        EXPECT_EQ(Indices(chart.GradingPoints()), c.grading) << c.name;
        EXPECT_EQ(Indices(chart.BallastPoints()), c.ballast) << c.name;
    }
}

TEST(Chart, GradingChartCurveCirclesLegendAndMarkers)
{
    CVersuch record = GradingOf("0.063;0.25;1;2;4;8;16;31.5", "100.0;96.0;74.0;55.0;41.0;30.0;12.0;3.0");
    // Requirement kind 5: "0.063-2" with a "_D" token marks at the first size as retained.
    std::string line = "SDM";
    // "SDM" is entry 0, so i is the entry's own index: the code lands in entry 8, the size range
    // in 40 and the limits in 41.
    for (int i = 1; i < 100; ++i)
        line += ";" + std::string(i == 40 ? "0.063-2" : i == 41 ? "0-5_D" : i == 8 ? "[SDM-4011]" : "");
    record.SetFieldRaw(5, line);
    RequirementSet requirements;
    requirements.Set(line, "");
    // Two and three target curves differ in the legend: the "Sollwerte Allgem." entry is expected
    // with three and must be absent with two.
    for (int curves : {2, 3}) {
        std::string targets;
        for (int k = 0; k < curves; ++k)
            targets += std::string(k ? "|" : "") + "{1;10;-1}{8;50;-1}{31.5;100;-1}|0|U";
        // Each curve takes up three parts of the field, so three curves fill nine.
        record.SetFieldRaw(11, targets);
        DiagrammTeil chart;
        chart.SetSettings(&DistinctLayouts());
        chart.LoadFromRecord(&record);
        RecordingDeviceContext dc(TypicalPrinter());
        chart.DrawGradingChart(dc, kChart, false, &requirements, nullptr);
        // The drawing has to put back what it selects into the context; on failure the message
        // lists what was left changed.
        EXPECT_TRUE(dc.StateIsAsConstructed()) << dc.StateChangesSinceConstruction();

        // The measured curve (layout 5) through the eight points, a circle at each.
        const DcRecord* curve = nullptr;
        for (const DcRecord* r : dc.Find(DcRecordKind::Polyline))
            if (LayoutOf(r->state.pen.color) == 5)
                curve = r;
        ASSERT_NE(curve, nullptr);
        EXPECT_EQ(curve->points.size(), 8u);
        int circles = 0;
        // Circles of the measured points are told from other ellipses by their fill colour.
        for (const DcRecord* r : dc.Find(DcRecordKind::Ellipse))
            circles += r->state.brush == SolidBrush(MakeColorref(191, 255, 255)) ? 1 : 0;
        EXPECT_EQ(circles, 8);

        const DcRecord* general = dc.FindText("Sollwerte Allgem.");
        if (curves == 2) {
            EXPECT_EQ(general, nullptr);
            continue;
        }
        ASSERT_NE(general, nullptr);
        EXPECT_EQ(general->points[0], (Point{kChart.left + 1200, kChart.bottom - 820}));
        EXPECT_EQ(general->state.textAlign, TextAlign::Baseline | TextAlign::Left);
        EXPECT_EQ(dc.FindText("Sollwerte SDV")->points[0], (Point{kChart.left + 1200, kChart.bottom - 1220}));

        const CLogDia& dia = chart.LogDiagram();
        std::vector<std::pair<double, double>> markers;
        for (int i = 0; i < dia.GetDreieckCount(); ++i)
            if (std::abs(dia.GetDreieck(i).x - 0.063) < 1e-9)
                markers.emplace_back(dia.GetDreieck(i).y, dia.GetDreieck(i).lower);
        // The limits 0-5 are retained shares, so they turn into passings: 100 - 0 = 100 for the
        // upper marker and 100 - 5 = 95 for the lower one. The comparison also fixes their order.
        EXPECT_EQ(markers, (std::vector<std::pair<double, double>>{{100.0, 0}, {95.0, 1}}));
    }
}

TEST(Chart, BallastChartWithoutPassingsAndFinesNotJoined)
{
    CVersuch record = GradingOf("0.063;0.5;22.4;31.5;40;50;63", "");
    record.SetFieldRaw(5, "SDM;;Gleisschotter;;;;;;[SDM-DBDBDB-GS-0001]");
    record.SetFieldRaw(11, "{22.4;3;-1}{31.5;25;-1}{63;99;-1}|0|O");
    DiagrammTeil chart;
    chart.SetSettings(&DistinctLayouts());
    chart.LoadFromRecord(&record);
    RecordingDeviceContext dc(TypicalPrinter());
    chart.DrawBallastChart(dc, kChart);
    // Texts are left out because their records also carry whatever pen is selected at the time.
    // The context is captured by reference, so a call counts what is recorded at that moment.
    auto ofLayout = [&dc](int layout) {
        int n = 0;
        for (const DcRecord& r : dc.Records())
            n += LayoutOf(r.state.pen.color) == layout && r.kind != DcRecordKind::TextOut ? 1 : 0;
        return n;
    };
    EXPECT_EQ(ofLayout(4), 0); // no measured curve
    EXPECT_EQ(ofLayout(9), 1); // the target curve

    record.SetFieldPart(3, 1, "100.0;100.0;90.0;60.0;30.0;1.0;0.2");
    // The same chart is loaded a second time, so nothing of the empty first load may remain.
    chart.LoadFromRecord(&record);
    dc.ClearRecords();
    chart.DrawBallastChart(dc, kChart);
    // Six kept points (the first of the two 100.0 goes), six circles; of the five segments
    // the two starting on the fine sieves (30 mm from the left edge) are not drawn.
    int lines = 0;
    int circles = 0;
    for (const DcRecord& r : dc.Records()) {
        if (LayoutOf(r.state.pen.color) != 4)
            continue;
        lines += r.kind == DcRecordKind::LineTo ? 1 : 0;
        circles += r.kind == DcRecordKind::Ellipse ? 1 : 0;
    }
    EXPECT_EQ(circles, 6);
    // Left are the segments between 22.4, 31.5, 40 and 50. The points at 0.063 and 0.5 keep their
    // circles but are not joined.
    EXPECT_EQ(lines, 3);
    EXPECT_TRUE(dc.StateIsAsConstructed()) << dc.StateChangesSinceConstruction();
}

TEST(Chart, MassDistributionLineAndMissingClass)
{
    DiagrammTeil chart;
    chart.SetSettings(&DistinctLayouts());
    RecordingDeviceContext dc(TypicalPrinter());
    // Masses 0.5, 3 and 5 kg with limits up to 10 kg (x axis to 14): 0.5 kg counts in the
    // total but is not plotted, so the line ends below 100 %.
    std::string value = "2|0.5@3@5@";
    // Twelve separators open parts 2 to 13; the next one puts the class limits in part 14 and the
    // ranges in part 16.
    for (int i = 2; i < 14; ++i)
        value += "|";
    value += "|1 2 5 10||0-5 0-10 10-50 70-100 <=20";
    chart.DrawMassDistributionChart(dc, kChart, value);
    std::vector<Point> measured;
    for (const DcRecord& r : dc.Records())
        if (r.kind == DcRecordKind::LineTo && LayoutOf(r.state.pen.color) == 4)
            measured = r.points;
    // A LineTo record holds both its start and its end, so one segment gives two points.
    ASSERT_EQ(measured.size(), 2u);
    const CLogDia& dia = chart.LogDiagram();
    EXPECT_NEAR(dia.DeviceToX(measured[0].x), 3.0, 0.01);
    // The total is 0.5 + 3 + 5 = 8.5, but the running sum leaves out the 0.5: 3 / 8.5 is 35.3 % at
    // 3 kg and 8 / 8.5 is 94.1 % at 5 kg.
    EXPECT_NEAR(dia.DeviceToY(measured[0].y), 300 / 8.5, 0.05);
    EXPECT_NEAR(dia.DeviceToY(measured[1].y), 800 / 8.5, 0.05);
    EXPECT_NE(dc.FindText("Sollwertgrenzen"), nullptr);
    EXPECT_TRUE(dc.StateIsAsConstructed()) << dc.StateChangesSinceConstruction();

    // No class chosen: limits "0.00" give no axis; frame, titles and legend only.
    dc.ClearRecords();
    chart.DrawMassDistributionChart(dc, kChart, "2|0.5@3@||||||||||||0.00 0.00 0.00 0.00");
    for (const DcRecord& r : dc.Records()) {
        EXPECT_NE(LayoutOf(r.state.pen.color), 4);
        // Without an axis no size can be scaled; the bound catches coordinates that run away from
        // the page.
        for (const Point& p : r.points)
            EXPECT_LT(std::abs(p.x), 100000);
    }
    EXPECT_NE(dc.FindText("Sollwertgrenzen"), nullptr);
    EXPECT_NE(dc.FindText("Masse [kg]"), nullptr);
}

TEST(Chart, ArmourGradingLineEndsOnTheSmallestUnusedSieve)
{
    // Eleven rows from the coarsest sieve down: above 360, 360, 250, ..., 22.4, pan. The two
    // finest sieves (31.5 and 22.4) have no retained entry: the line ends at (22.4, 100).
    const std::string sizes = "> 360@360@250@180@125@90@63@45@31.5@22.4@< 22.4";
    // The lists pair up by position with the sizes: 0-5 is the fifth entry, at 125, and 90-100 the
    // eighth, at 45.
    const std::string ranges = "@@@@0-5@@@90-100@@@";
    const std::string retained = "0@0@0@5@20@30@25@20@@@";
    const std::string passings = "100@100@100@95@75@45@20@0@@@";
    std::string value = "1";
    for (int i = 1; i < 9; ++i)
        value += "|";
    // Puts the ranges in part 9, the sizes in 10, the retained shares in 12 and the passings in
    // 13.
    value += "|" + ranges + "|" + sizes + "||" + retained + "|" + passings;
    DiagrammTeil chart;
    chart.SetSettings(&DistinctLayouts());
    RecordingDeviceContext dc(TypicalPrinter());
    chart.DrawArmourGradingChart(dc, kChart, value);
    const CLogDia& dia = chart.LogDiagram();
    std::vector<std::pair<double, double>> line;
    // Taking the end point of each segment leaves out the line's very first point, so seven
    // entries stand for eight points.
    for (const DcRecord& r : dc.Records())
        if (r.kind == DcRecordKind::LineTo && LayoutOf(r.state.pen.color) == 4)
            line.emplace_back(dia.DeviceToX(r.points[1].x), dia.DeviceToY(r.points[1].y));
    ASSERT_FALSE(line.empty());
    EXPECT_NEAR(line.back().first, 22.4, 0.05);
    EXPECT_NEAR(line.back().second, 100.0, 0.05);
    EXPECT_EQ(line.size(), 7u); // 45 .. 360 joined (six lines), then on to 22.4
    // Two red-marker positions: 125 mm (0-5) and 45 mm (90-100).
    EXPECT_EQ(dia.GetDreieckCount(), 4);
}

TEST(Chart, DefinitionPreviewDrawsThePlantGradingWithoutAMeasuredCurve)
{
    DiagrammTeil chart;
    chart.SetSettings(&DistinctLayouts());
    chart.LoadFromDefinition("0.063 1.0 2.0 4.0 8.0 16.0", "0.063 1@2.0 12@8.0 92@16.0 100");
    EXPECT_EQ(chart.SieveList(), "16.0;8.0;4.0;2.0;1.0;0.063");
    // Points come from the four size and passing pairs; the sieves 1.0 and 4.0 have no pair and
    // add none.
    EXPECT_EQ(chart.PlantPoints().GetAnz(), 4);
    EXPECT_FALSE(chart.IsBallast());
    RecordingDeviceContext dc(TypicalPrinter());
    chart.DrawGradingChart(dc, kChart, true, nullptr, nullptr);
    // A definition has no passings, and missing ones read 0, so without a special case the curve
    // would run along the bottom of the chart.
    for (const DcRecord* r : dc.Find(DcRecordKind::Polyline))
        EXPECT_NE(LayoutOf(r->state.pen.color), 5) << "a measured curve along 0 %";
    EXPECT_TRUE(dc.StateIsAsConstructed()) << dc.StateChangesSinceConstruction();
}

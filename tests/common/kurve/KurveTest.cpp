/*
 * Checks the polyline and the monotone spline against small point sets whose results can be worked
 * out by hand. Tests of shared behaviour run the same points through both kinds, built by
 * MakeCurve, and the remaining ones look at one kind alone. Each follows the same path: Create
 * fixes the density, Set sorts, levels and accepts or refuses the points, and then the output
 * points, extremes, lookups or intersections are read back. Values are compared exactly where the
 * curve must reproduce a point and with a tolerance where arithmetic comes in between.
 */
#include "common/kurve/Kurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "common/kurve/PolygonMonoton.h"
#include "common/kurve/SplineMonoton.h"

namespace {

// Adds the points in the order given and checks nothing itself, so a test can hand unsorted, too
// close or non-finite points straight to Set.
CPunktArray Points(std::initializer_list<CPunkt> list)
{
    CPunktArray points;
    for (const CPunkt& p : list)
        points.Add(p);
    return points;
}

// Returns a copy, so a list taken before a later Set can still be compared with what the curve
// holds afterwards.
std::vector<CPunkt> Vec(const CPunktArray& points)
{
    return points.Points();
}

// Create has to come before Set: a spline that was not created refuses its points, as
// CurveWithoutPointsAnswersFalse checks.
std::unique_ptr<CKurve> MakeCurve(bool spline, int density = 20)
{
    std::unique_ptr<CKurve> curve;
    if (spline)
        curve = std::make_unique<CSplineMonoton>();
    else
        curve = std::make_unique<CPolygonMonoton>();
    curve->Create(density);
    return curve;
}

TEST(Kurve, SupportPointsAreSortedAndNeverFall)
{
    for (bool spline : {false, true}) {
        auto curve = MakeCurve(spline);
        // Sorted by x the y values are 20, 10, 15. Each one below its predecessor is raised to it,
        // which gives 20, 20, 20.
        ASSERT_TRUE(curve->Set(Points({{2, 10}, {1, 20}, {3, 15}})));
        const std::vector<CPunkt> expected = {{1, 20}, {2, 20}, {3, 20}};
        EXPECT_EQ(Vec(curve->SupportPoints()), expected) << spline;
        // The points a spline adds between its support points must also lie exactly on the
        // plateau, hence no tolerance.
        for (const CPunkt& p : curve->GetPunkte().Points())
            EXPECT_EQ(p.y, 20) << spline;
        EXPECT_EQ(curve->GetFirst(), CPunkt(1, 20));
        EXPECT_EQ(curve->GetLast(), CPunkt(3, 20));
    }
}

TEST(Kurve, UnusablePointsKeepThePreviousCurve)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // In order: no point, a single point, two x values only 0.000005 apart, a NaN in x and an
    // infinite y.
    const CPunktArray unusable[] = {
        Points({}),
        Points({{1, 1}}),
        Points({{1.0, 10}, {1.000005, 20}, {2, 30}}),
        Points({{0, 0}, {nan, 5}, {2, 30}}),
        Points({{0, 0}, {1, inf}}),
    };
    for (bool spline : {false, true}) {
        auto curve = MakeCurve(spline);
        ASSERT_TRUE(curve->Set(Points({{0, 0}, {1, 50}, {2, 100}})));
        const std::vector<CPunkt> support = Vec(curve->SupportPoints());
        const std::vector<CPunkt> output = Vec(curve->GetPunkte());
        // One curve goes through all the refused sets in turn, so a Set that changed anything
        // before giving up would show in the comparisons, at the latest in the next round.
        for (const CPunktArray& points : unusable) {
            EXPECT_FALSE(curve->Set(points)) << spline;
            EXPECT_EQ(Vec(curve->SupportPoints()), support) << spline;
            EXPECT_EQ(Vec(curve->GetPunkte()), output) << spline;
            EXPECT_EQ(curve->GetMaxPunkt(), CPunkt(2, 100));
        }
    }
}

TEST(Kurve, CurveWithoutPointsAnswersFalse)
{
    for (bool spline : {false, true}) {
        auto curve = MakeCurve(spline);
        EXPECT_FALSE(curve->Set(Points({{1, 1}})));
        EXPECT_FALSE(curve->IsBuilt());
        EXPECT_TRUE(curve->GetPunkte().IsEmpty());
        double v = -7;
        int i = -7;
        EXPECT_FALSE(curve->Interpolate(1, v));
        EXPECT_FALSE(curve->GetX(0, v));
        EXPECT_FALSE(curve->FindSegment(1, i));
        // A failed lookup leaves the caller's variable as it was. GetY has no way to report
        // failure and answers 0 instead.
        EXPECT_EQ(v, -7);
        EXPECT_EQ(curve->GetY(1), 0);
        // The list starts with an old point to show that Intersect empties it even when it returns
        // false.
        CPunktArray crossings = Points({{9, 9}});
        auto other = MakeCurve(false);
        other->Set(Points({{0, 0}, {2, 2}}));
        EXPECT_FALSE(curve->Intersect(other.get(), crossings));
        EXPECT_TRUE(crossings.IsEmpty());
        // Now the curve asked is usable and the argument is not: an unbuilt curve and a null
        // pointer must both give false.
        EXPECT_FALSE(other->Intersect(curve.get(), crossings));
        EXPECT_FALSE(other->Intersect(nullptr, crossings));
    }
    // Set before Create builds nothing.
    CSplineMonoton notCreated;
    EXPECT_FALSE(notCreated.Set(Points({{0, 0}, {1, 1}})));
    EXPECT_FALSE(notCreated.IsBuilt());
}

TEST(Kurve, PolylineOutputIsItsSupport)
{
    // The density has no effect on a polyline, not even a negative one: GetDensity reports 0 and
    // no points are added between the support points.
    for (int density : {0, 20, -5}) {
        CPolygonMonoton curve;
        ASSERT_TRUE(curve.CreateAndSet(density, Points({{0, 0}, {1, 50}, {3, 60}})));
        EXPECT_EQ(curve.GetDensity(), 0);
        EXPECT_EQ(Vec(curve.GetPunkte()), Vec(curve.SupportPoints())) << density;
        // Halfway from (1, 50) to (3, 60) is 55. Beyond either end GetY holds the value of the
        // nearest end point, 0 or 60.
        EXPECT_DOUBLE_EQ(curve.GetY(2), 55);
        EXPECT_EQ(curve.GetY(-1), 0);
        EXPECT_EQ(curve.GetY(4), 60);
    }
}

TEST(Kurve, LookupsOnTheSupportPolyline)
{
    for (bool spline : {false, true}) {
        auto curve = MakeCurve(spline);
        // One table of answers serves both kinds because the lookups follow the straight lines
        // between the support points, also for a spline. The segments are 0.063 to 2, the plateau
        // 2 to 4, and 4 to 8.
        ASSERT_TRUE(curve->Set(Points({{0.063, 5}, {2, 60}, {4, 60}, {8, 100}})));

        // GetX accepts both end values, 5 and 100, whereas Interpolate below refuses both end
        // positions. For 80, halfway from 60 to 100, x is halfway from 4 to 8, so 6.
        struct XCase
        {
            double y;
            bool found;
            double x;
        } const xCases[] = {
            {60, true, 2}, // left end of the plateau
            {5, true, 0.063}, {100, true, 8},    {80, true, 6},
            {4.9, false, 0},  {100.1, false, 0}, {std::numeric_limits<double>::quiet_NaN(), false, 0},
        };
        for (const XCase& c : xCases) {
            double x = -1;
            EXPECT_EQ(curve->GetX(c.y, x), c.found) << c.y;
            if (c.found) {
                EXPECT_DOUBLE_EQ(x, c.x) << c.y;
            }
        }

        // 1.0315 is the middle of 0.063 and 2, so y is the middle of 5 and 60, which is 32.5.
        struct YCase
        {
            double x;
            bool found;
            double y;
        } const yCases[] = {
            {0.063, false, 0}, // the ends are excluded
            {8, false, 0},     {0.0, false, 0}, {9, false, 0},        {2, true, 60},
            {3, true, 60},     {6, true, 80},   {1.0315, true, 32.5},
        };
        for (const YCase& c : yCases) {
            double y = -1;
            EXPECT_EQ(curve->Interpolate(c.x, y), c.found) << c.x;
            if (c.found) {
                EXPECT_NEAR(y, c.y, 1e-12) << c.x;
            }
        }

        // FindSegment includes both ends of the range. A support point shared by two segments
        // belongs to the left one: 2 gives segment 0, not 1.
        int i = -1;
        EXPECT_TRUE(curve->FindSegment(0.063, i));
        EXPECT_EQ(i, 0);
        EXPECT_TRUE(curve->FindSegment(2, i));
        EXPECT_EQ(i, 0);
        EXPECT_TRUE(curve->FindSegment(2.5, i));
        EXPECT_EQ(i, 1);
        EXPECT_TRUE(curve->FindSegment(8, i));
        EXPECT_EQ(i, 2);
        EXPECT_FALSE(curve->FindSegment(8.5, i));
    }
}

TEST(Kurve, SplineThroughThreePoints)
{
    CSplineMonoton spline;
    ASSERT_TRUE(spline.CreateAndSet(20, Points({{0, 0}, {1, 50}, {2, 100}})));
    const CPunktArray& out = spline.GetPunkte();
    // 20 points inside each of the two equally long segments
    ASSERT_EQ(out.GetAnz(), 43);
    EXPECT_EQ(out[0], CPunkt(0, 0));
    // Index 21 follows the first point and its 20 inner points; another 20 inner points put the
    // last support point at index 42.
    EXPECT_EQ(out[21], CPunkt(1, 50));
    EXPECT_EQ(out[42], CPunkt(2, 100));
    for (int i = 1; i < out.GetAnz(); ++i) {
        EXPECT_GT(out[i].x, out[i - 1].x);
        EXPECT_GE(out[i].y, out[i - 1].y);
    }
    EXPECT_EQ(spline.GetMinPunkt(), CPunkt(0, 0));
    EXPECT_EQ(spline.GetMaxPunkt(), CPunkt(2, 100));
    // outside its range the spline keeps its end values
    EXPECT_EQ(spline.GetY(-1), 0);
    EXPECT_EQ(spline.GetY(3), 100);
    // NaN gives 0, which here equals the value held at the low end.
    EXPECT_EQ(spline.GetY(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(Kurve, SplineDensifySharesPointsByLength)
{
    // a short and a long segment: 40 points shared 0.6 : 3.4 of the length
    CSplineMonoton spline;
    ASSERT_TRUE(spline.CreateAndSet(20, Points({{0, 0}, {0.6, 0}, {4, 0}})));
    const CPunktArray& out = spline.GetPunkte();
    // e = int(0.6 * 40 / 4 + 0.6) = 6 and int(3.4 * 40 / 4 + 0.6) = 34
    ASSERT_EQ(out.GetAnz(), 1 + 6 + 1 + 34 + 1);
    // The first point and the 6 inner points of the short segment take the indexes 0 to 6.
    EXPECT_EQ(out[7], CPunkt(0.6, 0));
}

TEST(Kurve, SplineFlatStretchStaysFlat)
{
    CSplineMonoton spline;
    ASSERT_TRUE(spline.CreateAndSet(20, Points({{0, 0}, {1, 50}, {2, 50}, {3, 100}})));
    // With slope 0 at both ends of the level segment the spline cannot leave 50 between them, so
    // the points there are compared exactly.
    EXPECT_EQ(spline.GetSlopes()[1], 0);
    EXPECT_EQ(spline.GetSlopes()[2], 0);
    for (const CPunkt& p : spline.GetPunkte().Points()) {
        if (p.x >= 1 && p.x <= 2) {
            EXPECT_EQ(p.y, 50) << p.x;
        }
    }
}

TEST(Kurve, TwoPointSplineIsStraightAndForgetsEarlierSlopes)
{
    CSplineMonoton spline;
    ASSERT_TRUE(spline.CreateAndSet(20, Points({{0, 0}, {1, 90}, {1.1, 100}, {5, 100}})));
    // The second Set replaces four points by two. Slopes left over from the steep first set would
    // bend the line, so there must be exactly two, and the slope is 100 / 4 = 25.
    ASSERT_TRUE(spline.Set(Points({{0, 0}, {4, 100}})));
    ASSERT_EQ(spline.GetSlopes().size(), 2u);
    EXPECT_DOUBLE_EQ(spline.GetSlopes()[1], 25);
    for (const CPunkt& p : spline.GetPunkte().Points())
        EXPECT_NEAR(p.y, 25 * p.x, 1e-9) << p.x;
}

TEST(Kurve, SplineOvershootIsRemoved)
{
    // steep-flat-steep sets whose plain spline would rise above the next point
    const CPunktArray sets[] = {
        Points({{0, 0}, {1, 90}, {1.1, 100}, {5, 100}}),
        Points({{0, 0}, {10, 1}, {11, 99}, {12, 100}}),
        Points({{0, 0}, {1, 0}, {2, 100}}),
        Points({{0, 0}, {0.2, 99}, {0.25, 99.5}, {100, 100}}),
    };
    for (const CPunktArray& points : sets) {
        CSplineMonoton spline;
        ASSERT_TRUE(spline.CreateAndSet(20, points));
        const CPunktArray& out = spline.GetPunkte();
        for (int i = 1; i < out.GetAnz(); ++i)
            EXPECT_GE(out[i].y, out[i - 1].y) << i;
        // The given sets are already sorted and rising, so the last point is the highest. An
        // overshoot anywhere in the output would raise the maximum above it.
        EXPECT_EQ(spline.GetMaxPunkt().y, points[points.GetUpperBound()].y);
        EXPECT_EQ(spline.GetMinPunkt().y, 0);
    }
}

TEST(Kurve, SplineTakesMoreThanAHundredPoints)
{
    CPunktArray points;
    // The values rise towards 100 without falling, so Set levels nothing and the last point comes
    // back unchanged.
    for (int i = 0; i < 250; ++i)
        points.Add(i * 0.4, 100.0 * (1 - std::exp(-i / 60.0)));
    CSplineMonoton spline;
    ASSERT_TRUE(spline.CreateAndSet(5, points));
    EXPECT_EQ(spline.SupportPoints().GetAnz(), 250);
    EXPECT_EQ(spline.GetPunkte()[spline.GetPunkte().GetUpperBound()], points[249]);
    double y = 0;
    ASSERT_TRUE(spline.Interpolate(99.0, y));
    // x = 99.0 lies midway between points 247 (98.8) and 248 (99.2), hence 247.5. The tolerance
    // covers the small gap between the chord and the exponential.
    EXPECT_NEAR(y, 100.0 * (1 - std::exp(-247.5 / 60.0)), 0.01);
}

// overlap is the expected return value: it is true whenever the x ranges share a stretch, even if
// no crossing is found. The crossings are listed by ascending x.
struct IntersectCase
{
    const char* name;
    CPunktArray a;
    CPunktArray b;
    bool overlap;
    std::vector<CPunkt> crossings;
};

TEST(Kurve, IntersectionOfSupportPolylines)
{
    // A crossing counts only where the curves change sides, so touching and returning, touching at
    // the end and running alongside give none. In the case with the later start, 10 * (x - 2) = 10
    // + 2 * x gives x = 3.75 and y = 17.5. Ranges that meet in a single x do not count as
    // overlapping.
    const IntersectCase cases[] = {
        {"one crossing inside a segment", Points({{0, 0}, {10, 10}}), Points({{0, 4}, {10, 6}}), true, {{5, 5}}},
        {"crossing through a common support point",
         Points({{0, 0}, {5, 5}, {10, 10}}),
         Points({{0, 2}, {5, 5}, {10, 8}}),
         true,
         {{5, 5}}},
        {"touch at a common support point and return",
         Points({{0, 0}, {5, 5}, {10, 10}}),
         Points({{0, 2}, {5, 5}, {10, 12}}),
         true,
         {}},
        {"touch at the last sample", Points({{0, 0}, {10, 10}}), Points({{0, 5}, {10, 10}}), true, {}},
        {"crossing at the other curve's support point",
         Points({{0, 0}, {10, 100}}),
         Points({{0, 50}, {4, 50}, {6, 60}, {10, 60}}),
         true,
         {{6, 60}}},
        {"later start and different support x",
         Points({{2, 0}, {8, 60}}),
         Points({{0, 10}, {10, 30}}),
         true,
         {{3.75, 17.5}}},
        {"three crossings",
         Points({{0, 0}, {2, 20}, {4, 20}, {6, 40}}),
         Points({{0, 10}, {2, 10}, {4, 30}, {6, 30}}),
         true,
         {{1, 10}, {3, 20}, {5, 30}}},
        {"the same curve", Points({{0, 0}, {5, 5}, {10, 10}}), Points({{0, 0}, {5, 5}, {10, 10}}), true, {}},
        {"side by side within a hair", Points({{0, 0}, {10, 10}}), Points({{0, 0.002}, {10, 10.002}}), true, {}},
        {"converging without crossing", Points({{0, 0}, {10, 10}}), Points({{0, 0.003}, {10, 10.001}}), true, {}},
        {"disjoint x ranges", Points({{0, 0}, {1, 1}}), Points({{2, 0}, {3, 1}}), false, {}},
        {"ranges that only meet", Points({{0, 0}, {1, 1}}), Points({{1, 0}, {3, 1}}), false, {}},
    };
    for (const IntersectCase& c : cases) {
        // The first curve is tried as a polyline and as a spline with the same expected crossings,
        // since the support polylines are intersected and not the densified output.
        for (bool spline : {false, true}) {
            auto a = MakeCurve(spline);
            auto b = MakeCurve(false);
            ASSERT_TRUE(a->Set(c.a)) << c.name;
            ASSERT_TRUE(b->Set(c.b)) << c.name;
            // An old point that must be gone after the call, whether crossings are found or not.
            CPunktArray crossings = Points({{-1, -1}});
            EXPECT_EQ(a->Intersect(b.get(), crossings), c.overlap) << c.name;
            ASSERT_EQ(crossings.GetAnz(), static_cast<int>(c.crossings.size())) << c.name;
            for (int i = 0; i < crossings.GetAnz(); ++i) {
                EXPECT_NEAR(crossings[i].x, c.crossings[static_cast<std::size_t>(i)].x, 1e-9) << c.name;
                EXPECT_NEAR(crossings[i].y, c.crossings[static_cast<std::size_t>(i)].y, 1e-9) << c.name;
            }
        }
    }
}

} // namespace

/*
 * Checks the point array behind the curves: reading points from text, growing on write access,
 * stable sorting by x, appending and measuring the length of the line through the points.
 */
#include "common/kurve/PunktArray.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

TEST(PunktArray, ParsesPointTexts)
{
    struct Case
    {
        const char* text;
        std::vector<CPunkt> points;
    } const cases[] = {
        {"", {}},
        {"0.063 5@2 60@22,4 100", {{0.063, 5}, {2, 60}, {22.4, 100}}},
        {"1 2@@3 4@", {{1, 2}, {3, 4}}},
        {"  1   2@x 5@7", {{1, 2}, {7, 0}}},
    };
    for (const Case& c : cases) {
        CPunktArray points;
        // This point must be gone afterwards: parsing replaces the content. Empty pieces and "x 5"
        // are skipped, while "7" alone gets y = 0.
        points.Add(9, 9);
        points.ParsePoints(c.text);
        EXPECT_EQ(points.Points(), c.points) << c.text;
    }
}

TEST(PunktArray, GrowsSortsAndAppends)
{
    CPunktArray points;
    EXPECT_EQ(points.GetAt(0), CPunkt());
    // Writing through At grows the array and fills the gap with zero points; GetAt outside the
    // range returns a default point.
    points.At(2) = CPunkt(5, 1);
    ASSERT_EQ(points.GetAnz(), 3);
    EXPECT_EQ(points.GetUpperBound(), 2);
    EXPECT_EQ(points.GetAt(1), CPunkt(0, 0));
    EXPECT_EQ(points.GetAt(-1), CPunkt());
    EXPECT_EQ(points.GetAt(3), CPunkt());

    const double nan = std::numeric_limits<double>::quiet_NaN();
    CPunktArray sorted;
    sorted.Add(3, 1);
    // NaN has to sort behind all numbers.
    sorted.Add(nan, 2);
    sorted.Add(1, 3);
    sorted.Add(3, 4);
    sorted.Add(1, 5);
    sorted.SortByX();
    const double xs[] = {1, 1, 3, 3};
    const double ys[] = {3, 5, 1, 4};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(sorted[i].x, xs[i]);
        EXPECT_EQ(sorted[i].y, ys[i]) << "equal x keep their order";
    }
    EXPECT_TRUE(std::isnan(sorted[4].x));

    CPunktArray more;
    more.Add(7, 7);
    // Returns the index of the first appended point.
    EXPECT_EQ(more.Append(points), 1);
    EXPECT_EQ(more.GetAnz(), 4);
    EXPECT_DOUBLE_EQ(PolylineLength(more), std::hypot(7, 7) + 0 + std::hypot(5, 1));
}

} // namespace

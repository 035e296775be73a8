/*
 * Checks how CDiaAchse turns a value into a whole device offset and back on its ballast, linear
 * and logarithmic scales. Init fixes length, end values and scale before either direction is used.
 * Values without a place give kUnmappable, and reading back is exact only to the step that one
 * device unit stands for.
 */
#include "common/kurve/DiaAchse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(DiaAchse, BallastScaleStandsTheSievesAtEqualSteps)
{
    CDiaAchse axis;
    // Nine sieves make eight steps of 100 units. Between two sieves the scale is linear in
    // millimetres: 45 lies midway from 40 to 50 and gives 450.
    axis.Init(800, 0.063, 100, CDiaAchse::BallastSieves);
    const struct
    {
        double value;
        int offset;
    } cases[] = {
        {0.01, 0}, {0.063, 0}, {0.5, 100}, {22.4, 200}, {31.5, 300}, {40, 400},  {45, 450},
        {50, 500}, {63, 600},  {80, 700},  {85, 750},   {90, 800},   {100, 800}, {-3, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(axis.MapAxisValue(c.value), c.offset) << c.value;
}

TEST(DiaAchse, BallastScaleReadsBackInsideAndClampsAtItsEnds)
{
    CDiaAchse axis;
    axis.Init(800, 0.063, 100, CDiaAchse::BallastSieves);
    for (double v : {0.063, 0.5, 11.45, 22.4, 31.5, 35.0, 40.0, 63.0, 85.0})
        EXPECT_NEAR(axis.DeviceToValue(axis.MapAxisValue(v)), v, 0.2) << v;
    // The right edge is the last sieve, not a step past the table; offsets outside the axis
    // give the end sizes.
    EXPECT_DOUBLE_EQ(axis.DeviceToValue(800), 90.0);
    EXPECT_DOUBLE_EQ(axis.DeviceToValue(5000), 90.0);
    EXPECT_DOUBLE_EQ(axis.DeviceToValue(0), 0.063);
    EXPECT_DOUBLE_EQ(axis.DeviceToValue(-40), 0.063);
    EXPECT_DOUBLE_EQ(axis.DeviceToValue(750), 85.0);
}

TEST(DiaAchse, LinearAndLogarithmicScalesAndTheirInverses)
{
    CDiaAchse linear;
    linear.Init(1000, 0, 100, CDiaAchse::Linear);
    EXPECT_EQ(linear.MapAxisValue(0), 0);
    EXPECT_EQ(linear.MapAxisValue(37.55), 375); // truncated toward zero
    // -5.5 becomes -5, not -6. The linear scale also goes on before its start, where the ballast
    // scale stops at 0.
    EXPECT_EQ(linear.MapAxisValue(-0.55), -5);
    EXPECT_EQ(linear.MapAxisValue(100), 1000);
    EXPECT_DOUBLE_EQ(linear.DeviceToValue(375), 37.5);

    CDiaAchse log;
    log.Init(10000, 0.001, 100, CDiaAchse::Logarithmic); // 2000 per decade
    EXPECT_NEAR(log.MapAxisValue(0.001), 0, 1);
    EXPECT_NEAR(log.MapAxisValue(1), 6000, 1);
    EXPECT_NEAR(log.MapAxisValue(2), 6602, 1);
    EXPECT_NEAR(log.MapAxisValue(100), 10000, 1);
    // One unit is 1/2000 of a decade, a factor of about 1.00115, so losing a fraction of a unit
    // stays within 0.002.
    for (double v : {0.002, 0.063, 1.0, 31.5, 100.0})
        EXPECT_NEAR(log.DeviceToValue(log.MapAxisValue(v)) / v, 1.0, 0.002) << v;

    CDiaAchse other;
    // 7 is none of the scales used here; 50 maps to 0, where the linear scale would give 500.
    other.Init(1000, 0, 100, 7);
    EXPECT_EQ(other.MapAxisValue(50), 0);
}

TEST(DiaAchse, ValuesWithoutAPlaceAreUnmappable)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    CDiaAchse log;
    log.Init(10000, 0.02, 100, CDiaAchse::Logarithmic);
    for (double v : {0.0, -1.0, nan})
        EXPECT_EQ(log.MapAxisValue(v), CDiaAchse::kUnmappable) << v;

    CDiaAchse badRange;
    // A lower end of 0 has no logarithm, so even the ordinary value 1.0 finds no place.
    badRange.Init(10000, 0.0, 100, CDiaAchse::Logarithmic);
    EXPECT_EQ(badRange.MapAxisValue(1.0), CDiaAchse::kUnmappable);
    EXPECT_DOUBLE_EQ(badRange.DeviceToValue(500), 0.0);

    CDiaAchse flat;
    // Equal ends leave no span to divide by; reading back gives the start value.
    flat.Init(1000, 5, 5, CDiaAchse::Linear);
    EXPECT_EQ(flat.MapAxisValue(5), CDiaAchse::kUnmappable);
    EXPECT_DOUBLE_EQ(flat.DeviceToValue(100), 5.0);

    // Far outside the axis the offset is clamped instead of overflowing.
    CDiaAchse linear;
    linear.Init(1000, 0, 100, CDiaAchse::Linear);
    EXPECT_EQ(linear.MapAxisValue(1e300), CDiaAchse::kMaxOffset);
    EXPECT_EQ(linear.MapAxisValue(-1e300), -CDiaAchse::kMaxOffset);
}

/*
 * Checks the soil figures derived from a grading curve: characteristic sizes, passings, the
 * coefficients U and Cc, two permeabilities, the shares and the soil group. Most tests fill the
 * members by hand and call ComputeGradingCharacteristics, which rounds them in place and derives
 * the rest. The later ones let FormatGradingCharacteristics read sizes and passings off a curve
 * through the axes and append the finished rows. Throughout, -1 stands for a value not determined
 * and shows as "-".
 */
#include "common/kurve/GradingCharacteristics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/kurve/PolygonMonoton.h"

namespace {

// Leaves p1 and p4 at 0, so that a row is decided by the three sizes and by p2 and p3, the
// passings at 0.063 mm and 2 mm.
GradingCharacteristics WithSizes(double d10, double d30, double d60, double p2, double p3)
{
    GradingCharacteristics g;
    g.Reset();
    g.m_d10 = d10;
    g.m_d30 = d30;
    g.m_d60 = d60;
    g.m_p1 = 0;
    g.m_p2 = p2;
    g.m_p3 = p3;
    g.m_p4 = 0;
    return g;
}

TEST(GradingCharacteristics, CoefficientsPermeabilityAndSoilGroup)
{
    // U is d60/d10 and Cc is d30² / (d10 · d60): the first row gives 0.6/0.1 = 6 and 0.09/0.06 =
    // 1.5. k2 is 0.0116 · d10² and is given only below U = 5; without a U it is still given, as
    // the row without d60 shows.
    struct Case
    {
        const char* name;
        double d10, d30, d60, p2, p3;
        const char* u;
        const char* cc;
        const char* k1;
        const char* k2;
        const char* group;
    } const cases[] = {
        {"U of 6 is still narrow", 0.1, 0.3, 0.6, 3, 70, "6.0", "1.5", "8.000e-05", "- (U >= 5)", "SE"},
        {"well graded gravel", 0.1, 0.5, 1.0, 3, 40, "10.0", "2.5", "7.000e-05", "- (U >= 5)", "GW"},
        {"intermittently graded", 0.1, 0.2, 1.0, 3, 40, "10.0", "0.4", "7.000e-05", "- (U >= 5)", "GI"},
        {"U below 0.95 has no k1", 1.0, 0.95, 0.9, 3, 70, "0.9", "1.0", "-", "1.160e-02", "SE"},
        {"p2 of 5", 0.1, 0.3, 0.6, 5, 40, "6.0", "1.5", "8.000e-05", "- (U >= 5)", "GU, GT"},
        {"p2 of 15", 0.1, 0.3, 0.6, 15, 40, "6.0", "1.5", "8.000e-05", "- (U >= 5)", "GU, GT"},
        {"p2 of 15 in sand", 0.1, 0.3, 0.6, 15, 70, "6.0", "1.5", "8.000e-05", "- (U >= 5)", "SU, ST"},
        {"p2 of 15.1", 0.1, 0.3, 0.6, 15.1, 40, "6.0", "1.5", "8.000e-05", "- (U >= 5)", "GU*, GT*"},
        {"p2 of 40 in sand", 0.1, 0.3, 0.6, 40, 61, "6.0", "1.5", "8.000e-05", "- (U >= 5)", "SU*, ST*"},
        {"p2 above 40", 0.1, 0.3, 0.6, 40.1, 70, "6.0", "1.5", "8.000e-05", "- (U >= 5)", "-"},
        {"k2 below U of 5", 0.2, 0.3, 0.8, 3, 70, "4.0", "0.6", "3.600e-04", "4.640e-04", "SE"},
        {"no d10", -1, 0.3, 0.6, 3, 70, "-", "-", "-", "-", "-"},
        {"d10 too small to show", 0.0004, 0.3, 0.6, 3, 70, "-", "-", "-", "-", "-"},
        {"no d60", 0.1, 0.3, -1, 3, 70, "-", "-", "-", "1.160e-04", "-"},
        {"no d30", 0.1, -1, 0.6, 3, 70, "6.0", "-", "8.000e-05", "- (U >= 5)", "-"},
        {"passings not determined", 0.1, 0.3, 0.6, -1, -1, "6.0", "1.5", "8.000e-05", "- (U >= 5)", "-"},
    };
    // The group needs the sizes as well as the passings: a missing d30 leaves it "-" though U and
    // k1 are there. By p2 it changes from 5 on, above 15 and above 40, where no group is named.
    for (const Case& c : cases) {
        GradingCharacteristics g = WithSizes(c.d10, c.d30, c.d60, c.p2, c.p3);
        g.ComputeGradingCharacteristics(1);
        EXPECT_EQ(g.m_UText, c.u) << c.name;
        EXPECT_EQ(g.m_CcText, c.cc) << c.name;
        EXPECT_EQ(g.m_k1Text, c.k1) << c.name;
        EXPECT_EQ(g.m_k2Text, c.k2) << c.name;
        EXPECT_EQ(g.m_soilGroupText, c.group) << c.name;
    }

    // The same input as the first row, now checking the numbers behind the texts.
    GradingCharacteristics g = WithSizes(0.1, 0.3, 0.6, 3, 70);
    g.ComputeGradingCharacteristics(1);
    EXPECT_DOUBLE_EQ(g.m_U, 6.0);
    EXPECT_DOUBLE_EQ(g.m_Cc, 1.5);
    EXPECT_NEAR(g.m_k1, 8e-5, 1e-15);
    EXPECT_NEAR(g.m_k2, 1.16e-4, 1e-15);
}

TEST(GradingCharacteristics, PermeabilityBandsOfU)
{
    // k1 is a coefficient times d10², and the coefficient falls in steps as U grows. A bound
    // belongs to the band above it: 1.9 still gives 1.1e-2, 2.0 already 1.0e-2.
    struct Case
    {
        double u;
        const char* k1; // d10 = 1 mm: k1 is the coefficient itself
    } const cases[] = {
        {1.0, "1.100e-02"},  {1.9, "1.100e-02"},  {2.0, "1.000e-02"},  {2.9, "1.000e-02"},
        {3.0, "9.000e-03"},  {4.9, "9.000e-03"},  {5.0, "8.000e-03"},  {9.9, "8.000e-03"},
        {10.0, "7.000e-03"}, {19.9, "7.000e-03"}, {20.0, "6.000e-03"}, {55.0, "6.000e-03"},
    };
    for (const Case& c : cases) {
        // With d10 at 1, d60 is U itself; d30 has no part in k1.
        GradingCharacteristics g = WithSizes(1.0, 2.0, c.u, 3, 70);
        g.ComputeGradingCharacteristics(1);
        EXPECT_EQ(g.m_k1Text, c.k1) << c.u;
    }
}

TEST(GradingCharacteristics, SharesAndTheirTexts)
{
    // Shares are differences of neighbouring passings: 2, 10, 60, 95 give 2, 8, 50, 35 and the
    // remaining 5. A p4 of 0 counts as not given: G then reaches up to 100, here 100 - 55 = 45,
    // and X is -1. A p2 of 0 leaves Us at -1, and S takes the whole 30.
    struct Case
    {
        double p1, p2, p3, p4;
        double t, us, s, g, x;
        const char* tus;
        const char* gx;
    } const cases[] = {
        {0, 8, 55, 0, 0, 8, 47, 45, -1, "0/8.0/47.0", "45/-"},
        {2, 10, 60, 95, 2, 8, 50, 35, 5, "2/8.0/50.0", "35/5"},
        {0, 0, 30, 80, 0, -1, 30, 50, 20, "0/-/30.0", "50/20"},
        {-1, -1, -1, -1, -1, -1, -1, -1, -1, "-/-/-", "-/-"},
    };
    for (const Case& c : cases) {
        GradingCharacteristics g;
        g.m_p1 = c.p1;
        g.m_p2 = c.p2;
        g.m_p3 = c.p3;
        g.m_p4 = c.p4;
        g.ComputeGradingCharacteristics(1);
        EXPECT_DOUBLE_EQ(g.m_T, c.t) << c.tus;
        EXPECT_DOUBLE_EQ(g.m_Us, c.us) << c.tus;
        EXPECT_DOUBLE_EQ(g.m_S, c.s) << c.tus;
        EXPECT_DOUBLE_EQ(g.m_G, c.g) << c.tus;
        EXPECT_DOUBLE_EQ(g.m_X, c.x) << c.tus;
        EXPECT_EQ(g.FormatTUS(), c.tus);
        EXPECT_EQ(g.FormatGX(), c.gx);
    }
}

TEST(GradingCharacteristics, RoundingOfValuesAndPassings)
{
    // The text is "-" up to one unit of the last place, so 0.001 keeps its value but shows
    // nothing. 12.25 is exact in binary and goes up to 12.3, where rounding half to even would
    // give 12.2.
    struct Case
    {
        double value;
        int decimals;
        const char* text;
        double rounded;
    } const cases[] = {
        {0.1234, 3, "0.123", 0.123},
        {0.0015, 3, "0.002", 0.002},
        {0.001, 3, "-", 0.001},
        {0.0004, 3, "-", 0.0},
        {-1, 3, "-", -1},
        {12.25, 1, "12.3", 12.3},
    };
    for (const Case& c : cases) {
        // A copy, because RoundValue writes the rounded number back into its argument.
        double value = c.value;
        std::string text;
        GradingCharacteristics::RoundValue(value, text, c.decimals);
        EXPECT_EQ(text, c.text) << c.value;
        EXPECT_DOUBLE_EQ(value, c.rounded) << c.value;
    }
    // p3 and p4 take the given decimals, p1 and p2 always one
    GradingCharacteristics g;
    g.m_p1 = 1.26;
    g.m_p2 = 8.44;
    g.m_p3 = 55.46;
    g.m_p4 = 97.5;
    // The passings themselves are replaced by their rounded values, so a second call would start
    // from those.
    g.ComputeGradingCharacteristics(0);
    EXPECT_DOUBLE_EQ(g.m_p1, 1.3);
    EXPECT_DOUBLE_EQ(g.m_p2, 8.4);
    EXPECT_DOUBLE_EQ(g.m_p3, 55);
    EXPECT_DOUBLE_EQ(g.m_p4, 98);
}

TEST(GradingCharacteristics, RecomputingReplacesEarlierResults)
{
    GradingCharacteristics g = WithSizes(0.1, 0.3, 0.6, 3, 70);
    g.ComputeGradingCharacteristics(1);
    ASSERT_EQ(g.m_soilGroupText, "SE");
    // Taking d10 away must also clear what an earlier call derived from it, both numbers and
    // texts.
    g.m_d10 = -1;
    g.ComputeGradingCharacteristics(1);
    EXPECT_EQ(g.m_UText, "-");
    EXPECT_EQ(g.m_k1Text, "-");
    EXPECT_EQ(g.m_k2Text, "-");
    EXPECT_EQ(g.m_soilGroupText, "-");
    EXPECT_EQ(g.m_U, -1);
}

TEST(GradingCharacteristics, NotANumberNeverReachesTheCaller)
{
    const double nan = std::nan("");
    // Comparisons with NaN are false, so a plain test for negative values would let it through
    // into the results. d60 and p1 stay real numbers, which is why T still shows 0 at the end.
    GradingCharacteristics g = WithSizes(nan, nan, 0.6, nan, nan);
    g.m_d85 = nan;
    g.m_p4 = nan;
    g.ComputeGradingCharacteristics(1);
    for (double v : {g.m_d10, g.m_d30, g.m_d85, g.m_p2, g.m_p3, g.m_p4, g.m_U, g.m_Cc, g.m_k1, g.m_k2, g.m_T, g.m_Us,
                     g.m_S, g.m_G, g.m_X})
        EXPECT_FALSE(std::isnan(v));
    EXPECT_EQ(g.m_d10Text, "-");
    EXPECT_EQ(g.m_UText, "-");
    EXPECT_EQ(g.FormatTUS(), "0/-/-");
}

// A log axis 0.001..100 mm and a linear axis 0..100 % on 10000 device units.
GradingCharacteristics::Axes DiagramAxes()
{
    GradingCharacteristics::Axes axes;
    // Five decades over 10000 units make 2000 for each: 0.01 mm gives 2000 and 1 mm gives 6000.
    // The cast cuts off fractions, so 0.063 mm lands on 3598.
    axes.xToDevice = [](double mm) { return static_cast<int>(10000.0 * (std::log10(mm) + 3.0) / 5.0); };
    axes.deviceToX = [](int d) { return std::pow(10.0, d * 5.0 / 10000.0 - 3.0); };
    axes.yToDevice = [](double percent) { return static_cast<int>(percent * 100.0); };
    axes.deviceToY = [](int d) { return d / 100.0; };
    return axes;
}

TEST(GradingCharacteristics, ReadsTheTableOffACurve)
{
    // 0.01 mm at 0 %, 1 mm at 50 %, 10 mm at 100 %, in device units
    CPunktArray points;
    points.Add(2000, 0);
    points.Add(6000, 5000);
    points.Add(8000, 10000);
    CPolygonMonoton curve;
    ASSERT_TRUE(curve.CreateAndSet(0, points));

    GradingCharacteristics g;
    // A row already there must stay in front, since the new rows are appended.
    std::vector<std::string> rows = {"earlier row"};
    // Rows named in the list come without the closing "|0", the others carry it. U is formed from
    // the rounded sizes: 1.585/0.025 = 63.4, while the unrounded ones would give about 63.1.
    g.FormatGradingCharacteristics(rows, 0, &curve, DiagramAxes(), "@U@d10@Bodengruppe");

    // 0.063 mm lies at device 3598, where the curve reads 19.97 %; 2 mm at 6602
    // reads 65.05 %; 63 mm lies beyond the curve's end; 0.002 mm before its start.
    EXPECT_DOUBLE_EQ(g.m_p1, 0);
    EXPECT_DOUBLE_EQ(g.m_p2, 20.0);
    EXPECT_DOUBLE_EQ(g.m_p3, 65);
    EXPECT_DOUBLE_EQ(g.m_p4, 100);
    const std::vector<std::string> expected = {
        "earlier row",
        "U [-]:|63.4",
        "Cc [-]:|0.6|0",
        "T/U/S [M.-%]:|0/20.0/45.0|0",
        "G/X [M.-%]:|35/0|0",
        "K (d10/U) [m/s]:|3.750e-06|0",
        "K (Hazen) [m/s]:|- (U >= 5)|0",
        "d10 [mm]:|0.025",
        "d15 [mm]:|0.040|0",
        "d30 [mm]:|0.158|0",
        "d50 [mm]:|1.000|0",
        "d60 [mm]:|1.585|0",
        "d85 [mm]:|5.012|0",
        "Bodengruppe:|SU*, ST*",
    };
    EXPECT_EQ(rows, expected);
}

TEST(GradingCharacteristics, CurveThatDoesNotReachASize)
{
    // from 20 % at 0.1 mm (device 4000) to 100 % at 10 mm
    CPunktArray points;
    points.Add(4000, 2000);
    points.Add(8000, 10000);
    CPolygonMonoton curve;
    ASSERT_TRUE(curve.CreateAndSet(0, points));
    GradingCharacteristics g;
    std::vector<std::string> rows;
    g.FormatGradingCharacteristics(rows, 1, &curve, DiagramAxes(), "");
    // The curve starts at 20 %, so the sizes at 10 % and 15 % lie before its first point and are
    // not extrapolated; d30 is within it.
    EXPECT_EQ(g.m_d10, -1);
    EXPECT_EQ(g.m_d15, -1);
    EXPECT_EQ(g.m_d10Text, "-");
    EXPECT_GT(g.m_d30, 0);
    EXPECT_EQ(g.m_UText, "-");
    // The number of rows is fixed: sizes that were not found still get their row, and an empty
    // list marks all of them with "|0".
    ASSERT_EQ(rows.size(), 13u);
    for (const std::string& row : rows)
        EXPECT_EQ(row.substr(row.size() - 2), "|0") << row;
}

TEST(GradingCharacteristics, NoCurveLeavesEverythingUndetermined)
{
    GradingCharacteristics g;
    // Values left over from earlier use, which a call without a curve must replace.
    g.m_d50 = 3;
    g.m_d50Text = "3.000";
    std::vector<std::string> rows;
    g.FormatGradingCharacteristics(rows, 1, nullptr, DiagramAxes(), "@U@C@d50");
    EXPECT_EQ(g.m_d50, -1);
    // Without a curve the passing becomes 0, unlike the sizes, which become -1.
    EXPECT_EQ(g.m_p2, 0);
    EXPECT_EQ(g.m_U, -1);
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows[0], "U [-]:|-");
    // The row for Cc is named by "C" in the list.
    EXPECT_EQ(rows[1], "Cc [-]:|-");
    EXPECT_EQ(rows[4], "K (d10/U) [m/s]:|-|0");
    EXPECT_EQ(rows[9], "d50 [mm]:|-");
    EXPECT_EQ(rows[12], "Bodengruppe:|-|0");

    // axes that are not set up read nothing either
    CPunktArray points;
    // This curve covers the whole field, so d50 can be missing only because the axes have no
    // functions.
    points.Add(0, 0);
    points.Add(10000, 10000);
    CPolygonMonoton curve;
    curve.CreateAndSet(0, points);
    g.FormatGradingCharacteristics(rows, 1, &curve, GradingCharacteristics::Axes(), "");
    EXPECT_EQ(g.m_d50, -1);
}

} // namespace

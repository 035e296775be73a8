// Counts, quantiles and requirement values of the listing, worked out by hand.
#include "brenlo/StatAuswertung.h"
#include "brenlo/StatQuantile.h"
#include "brenlo/Statistik.h"
#include "common/kurve/RequirementSet.h"

#include <gtest/gtest.h>

using stat_quantile::ComputeQuantile;

namespace {

std::vector<double> Values(int n)
{
    // Descending on purpose: the quantile sorts first.
    std::vector<double> v;
    for (int i = n; i >= 1; --i)
        v.push_back(i);
    return v;
}

} // namespace

TEST(StatAuswertungTest, Quantiles)
{
    struct Case
    {
        std::vector<double> values;
        int p;
        const char* expected;
    };
    const Case cases[] = {
        {Values(19), 5, ""},     // 95 < 100
        {Values(19), 10, "2.0"}, // x[1]
        {Values(20), 5, "1.5"},  // (x[0] + x[1]) / 2
        {Values(20), 10, "2.5"}, // (x[1] + x[2]) / 2
        {Values(25), 5, "2.0"},  // x[1]
        {Values(25), 10, "3.0"}, // x[2]
        {Values(9), 10, ""},
        {Values(10), 10, "1.5"},
        {{}, 5, ""},
        {{7.25}, 10, ""},
        // Ties: the sorted column is 3 3 3 3 3 3 3 3 3 5.
        {{5, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 10, "3.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComputeQuantile(c.values, c.p), c.expected) << c.values.size() << " values, p " << c.p;
}

TEST(StatAuswertungTest, OnlyNumberLikeCellsCount)
{
    struct Case
    {
        const char* field;
        bool taken;
        double value;
    };
    const Case cases[] = {{"12.5_*", true, 12.5}, {"-3", true, -3},   {"+1", true, 1}, {".5", true, 0.5},
                          {"7,5", true, 7.5},     {"n.b.", false, 0}, {"", false, 0},  {"_#", false, 0}};
    for (const Case& c : cases) {
        double value = -99;
        EXPECT_EQ(stat_quantile::TakeValue(c.field, value), c.taken) << c.field;
        if (c.taken) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.field;
        }
    }
}

// Four tests: conformity "1", "0", "" and "1"; one sieve run with a red mark, one empty; the
// grain shape with a red and an orange mark, flakiness once, the water content never.
TEST(StatAuswertungTest, CountsOfConformingTests)
{
    StatAuswertung a(3);
    a.Add("{1;d;s;n;m;1; }{10;50;90;}{20;15;;;;;}");
    a.Add("{2;d;s;n;m;0; }{12;55_*;95;}{35_*;;;;;;}");
    a.Add("{3;d;s;n;m;; }{;;;}{_#;;;;;;}");
    a.Add("{4;d;s;n;m;1; }");
    EXPECT_EQ(a.CountsText(), "{X4;2}{3;1;;;;;;;;;;;}");
    EXPECT_EQ(a.OkText(), "{X2;1}{1;1;;;;;;;;;;;}");
    EXPECT_EQ(a.PercentText(), "{X50;50}{33;100;;;;;;;;;;;}");
    // Three sieve columns with two values each: too few for a quantile.
    EXPECT_EQ(a.QuantileText(10), "{;;;}{;;;;;}");
}

// Every column that shows a limit is counted: the long grains (field 8), the organic matter
// (6, a railway line's environment) and the particle density (11); a column without a limit
// (7) is not, whatever it holds.
TEST(StatAuswertungTest, EveryColumnThatShowsALimitIsCounted)
{
    StatAuswertung a(0);
    a.Add("{1;d;s;n;m;1; }{}{;;;;;;1;x;1.2;;;2.65;}");
    a.Add("{2;d;s;n;m;1; }{}{;;;;;;;x;4.0_*;;;;}");
    a.Add("{3;d;s;n;m;1; }{}{;;;;;;;x;;;;2.70_#;}");
    EXPECT_EQ(a.CountsText(), "{X3;0}{;;;;;;1;;2;;;2;}");
    EXPECT_EQ(a.OkText(), "{X3;}{;;;;;;1;;1;;;1;}");
    EXPECT_EQ(a.PercentText(), "{X100;}{;;;;;;100;;50;;;50;}");
}

TEST(StatAuswertungTest, NoTestsGiveEmptyCounts)
{
    StatAuswertung a(0);
    EXPECT_EQ(a.CountsText(), "{X0;0}{;;;;;;;;;;;;}");
    EXPECT_EQ(a.OkText(), "{X;}{;;;;;;;;;;;;}");
    EXPECT_EQ(a.PercentText(), "{X;}{;;;;;;;;;;;;}");
    EXPECT_EQ(a.QuantileText(5), "{}{;;;;;}");
}

// Every sieve column gets its quantile, also past the tenth.
TEST(StatAuswertungTest, QuantilesOfEverySieveColumn)
{
    StatAuswertung a(12);
    for (int i = 1; i <= 10; ++i) {
        std::string sieves;
        for (int j = 0; j < 12; ++j)
            sieves += std::to_string(i + j) + ";";
        a.Add("{n;d;s;n;m;1;}{" + sieves + "}{" + std::to_string(i) + ";}");
    }
    EXPECT_EQ(a.QuantileText(10), "{1.5;2.5;3.5;4.5;5.5;6.5;7.5;8.5;9.5;10.5;11.5;12.5;}{1.5;;;;;}");
}

TEST(StatAuswertungTest, RequirementValuesOfTheTower)
{
    RequirementSet r;
    r.Set("SDM;;Kies",
          "{0}{id|Kies|16;8;2|2 35@16 99|d|}{1|0|0}{a|b|c|12.50|2025-01-01}"
          "{2|30-50||||||@8|70-90||||||@16|90_GE||||||@4|10-20||||||x}"
          "{[VA_KORNF|20.05][VA_PLATT|15.0_LE][VA_BRUCH|90_GE|0.5_LE||4/8][VA_WASSERG|2.25_LE][VA_ORGAN|]"
          "[VA_ROHDI|][VA_100MM|3_LE]}{}");
    EXPECT_EQ(StatAuswertung::GetWtsValues(r, "2.0;2;8;16;;31.5"), ";35;;99;");
    EXPECT_EQ(StatAuswertung::GetSollSieveValues(r, "2.0;4;8;16"), "30-50;;70-90;>= 90;");
    // In the columns of a test line: the crushed faces' > 50 % limit (field 1) over "> 50", the
    // rounded share's (field 2) over "< 10", the 100 mm limit in column 8.
    EXPECT_EQ(StatAuswertung::GetSollSecondaryValues(r, false), "<=20.05;<= 15;;>= 90;<= 0.5;<= 2.3;;;<= 3;;;;;");
    RequirementSet token;
    token.Set("", "{0}{id}{}{}{}{[VA_KORNF|20_LE]}{}");
    EXPECT_EQ(StatAuswertung::GetSollSecondaryValues(token, false), "<= 20;;;;;;;;;;;;;");
    RequirementSet none;
    EXPECT_EQ(StatAuswertung::GetSollSecondaryValues(none, false), ";;;;;;;;;;;;;");
    EXPECT_EQ(StatAuswertung::GetSollSecondaryValues(none, true), ";;;;;;;");
    EXPECT_EQ(StatAuswertung::GetSollSieveValues(none, ""), "");
}

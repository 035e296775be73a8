/*
 * Checks the built-in armourstone classes: what Load fills in for a class name, what the getters
 * give afterwards, and into which band Classify puts a value. Load comes first in each test, since
 * getters and Classify work on the class loaded last. A failed Load leaves no limits, sieves or
 * ranges of the class before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/kurve/WBSCoarseGrading.h"
#include "common/kurve/WBSMassGrading.h"

namespace {

TEST(Armourstone, MassClassesLoadTheirLimitsAndRanges)
{
    struct Case
    {
        const char* name;
        // Four ascending limits, each with the range at the same index: for LMA 5/40 the limit 40
        // belongs to "70-100".
        double limits[4];
        const char* ranges[4];
    } const cases[] = {
        {"LMA 5/40", {1.5, 5, 40, 80}, {"0-2", "0-10", "70-100", "97-100"}},
        {"LMB 60/300", {30, 60, 300, 450}, {"0-2", "0-10", "70-100", "97-100"}},
        {"HMB 300/1000", {200, 300, 1000, 1500}, {"0-5", "0-10", "70-100", "97-100"}},
        {"HMA 1000/3000", {650, 1000, 3000, 4500}, {"0-5", "0-10", "70-100", "97-100"}},
        {"HMB 10000/15000", {6500, 10000, 15000, 22500}, {"0-5", "0-10", "70-100", "97-100"}},
    };
    for (const Case& c : cases) {
        WBSMassGrading grading;
        ASSERT_TRUE(grading.Load(c.name)) << c.name;
        for (int i = 0; i < 4; ++i) {
            EXPECT_DOUBLE_EQ(grading.GetLimit(i), c.limits[i]) << c.name << " " << i;
            EXPECT_EQ(grading.GetRange(i), c.ranges[i]) << c.name << " " << i;
        }
    }
}

TEST(Armourstone, UnknownClassClearsEverything)
{
    WBSMassGrading mass;
    ASSERT_TRUE(mass.Load("HMB 300/1000"));
    // The name must match exactly: these differ from a known one by case, by a lost digit, by
    // being empty and by a trailing blank.
    for (const char* name : {"hmb 300/1000", "HMB 300/100", "", "HMB 300/1000 "}) {
        // Loaded anew for each name, so that the zeros below come from the failed Load and not
        // from the round before.
        ASSERT_TRUE(mass.Load("HMB 300/1000"));
        EXPECT_FALSE(mass.Load(name)) << name;
        EXPECT_FALSE(mass.IsLoaded());
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(mass.GetLimit(i), 0) << name;
            EXPECT_EQ(mass.GetRange(i), "") << name;
        }
    }

    WBSCoarseGrading coarse;
    ASSERT_TRUE(coarse.Load("CP 45/125"));
    EXPECT_FALSE(coarse.Load("cp 45/125"));
    // The name asked for is kept even though nothing was loaded, so GetName() does not tell
    // whether a class is there.
    EXPECT_EQ(coarse.GetName(), "cp 45/125");
    EXPECT_EQ(coarse.GetUpperSize(), 0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(coarse.GetSieve(i), 0);
        EXPECT_EQ(coarse.GetRange(i), "");
    }
    EXPECT_EQ(coarse.GetRangeForSieve(63), "");
    // Cleared slots hold sieve 0, yet asking for sieve 0 must not find one of them.
    EXPECT_EQ(coarse.GetRangeForSieve(0), "");
}

TEST(Armourstone, CoarseClasses)
{
    WBSCoarseGrading grading;
    ASSERT_TRUE(grading.Load("CP 90/180"));
    EXPECT_EQ(grading.GetName(), "CP 90/180");
    // This class has four sieves; the fifth slot stays 0 with an empty range, and the upper size
    // is the last real sieve, 250.
    const double sieves[] = {45, 90, 180, 250, 0};
    const char* ranges[] = {"0-5", "0-20", "80-100", "98-100", ""};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(grading.GetSieve(i), sieves[i]) << i;
        EXPECT_EQ(grading.GetRange(i), ranges[i]) << i;
    }
    EXPECT_EQ(grading.GetUpperSize(), 250);
    EXPECT_EQ(grading.GetRangeForSieve(0), "");

    ASSERT_TRUE(grading.Load("CP 45/125"));
    EXPECT_EQ(grading.GetSieve(0), 22.4);
    EXPECT_EQ(grading.GetSieve(4), 180);
    EXPECT_EQ(grading.GetRange(4), "98-100");
    EXPECT_EQ(grading.GetUpperSize(), 180);
    EXPECT_EQ(grading.GetRangeForSieve(63), "0-50");
    EXPECT_EQ(grading.GetRangeForSieve(22.4), "0-5");
    EXPECT_EQ(grading.GetRangeForSieve(64), "");
    EXPECT_EQ(grading.GetRangeForSieve(-63), "");

    // getters outside the class read as nothing
    EXPECT_EQ(grading.GetSieve(5), 0);
    EXPECT_EQ(grading.GetRange(-1), "");
}

TEST(Armourstone, ClassifyIntoBands)
{
    WBSMassGrading mass;
    ASSERT_TRUE(mass.Load("LMA 5/40"));
    struct Case
    {
        double value;
        // A value on a limit stays in the band below it, with a tolerance of about 0.001: 80.0009
        // still counts as 80 and gives 3, while 80.002 gives 4.
        int band;
    } const massCases[] = {
        {-1, 0},   {0, 0},  {0.0005, 0}, {1.5, 0},     {1.5011, 1}, {5, 1},
        {39.9, 2}, {40, 2}, {80, 3},     {80.0009, 3}, {80.002, 4}, {1e9, 4},
    };
    for (const Case& c : massCases)
        EXPECT_EQ(mass.Classify(c.value), c.band) << c.value;

    ASSERT_TRUE(mass.Load("HMB 300/1000"));
    EXPECT_EQ(mass.Classify(300), 1);
    EXPECT_EQ(mass.Classify(300.01), 2);

    WBSCoarseGrading coarse;
    ASSERT_TRUE(coarse.Load("CP 63/180"));
    const Case coarseCases[] = {{20, 0}, {31.5, 0}, {63, 1}, {100, 3}, {250, 4}, {251, 5}};
    for (const Case& c : coarseCases)
        EXPECT_EQ(coarse.Classify(c.value), c.band) << c.value;
    // a class of four sieves: beyond the fourth is the last band
    ASSERT_TRUE(coarse.Load("CP 90/180"));
    // 200 lies between the third sieve, 180, and the fourth, 250. Past the fourth, band 4 is
    // skipped: 260 gives 5.
    EXPECT_EQ(coarse.Classify(200), 3);
    EXPECT_EQ(coarse.Classify(260), 5);
}

} // namespace

// The derived columns of the railway-ballast sieve table.
#include "trelmo/records/Versuch.h"
#include "trelmo/report/BallastSieveColumns.h"

#include <gtest/gtest.h>

// Each sieve makes a fraction with the one before it: "63;50;40" gives "> 63", "50 - 63" and "40 -
// 50". A closing 0 stays a plain "0", and the last entry read gets no label.
TEST(BallastColumns, FractionAndSieveLabels)
{
    struct Case
    {
        const char* name;
        const char* sieves;
        const char* fractions;
        const char* labels;
    };
    const Case cases[] = {
        {"usual tower", "63;50;40;31.5;22.4;0", "> 63;50 - 63;40 - 50;31.5 - 40;22.4 - 31.5;0", "63;50;40;31.5;22.4;"},
        {"point zero dropped, kept in entries with 0.063", "80.0;63.0;0.063;0", "> 80;63 - 80;0.063 - 63.0;0",
         "80;63;0.063;"},
        {"read up to the first empty entry", "63;50;;40", "> 63;50", "63;"},
        {"a single sieve", "63", "> 63", ""},
        {"empty list", "", "", ""},
    };
    for (const Case& c : cases) {
        // Starting from "old" shows that both outputs are replaced, even for an empty list.
        std::string fractions = "old";
        std::string labels = "old";
        BuildBallastFractionLabels(c.sieves, fractions, labels);
        EXPECT_EQ(fractions, c.fractions) << c.name;
        EXPECT_EQ(labels, c.labels) << c.name;
    }
}

TEST(BallastColumns, RequirementsFollowTheSieveLabels)
{
    // 0.25 is no ballast sieve, 80 is not in the list, the second 50 replaces the first, and
    // the range group stays out of the per-sieve columns.
    const std::string groups = "{a@63@100.0@>= 99@2@}{b@50@70.0@30-65@2@}{c@50@70.0@<= 1,0@1@}"
                               "{d@0.25@1.0@<= 3@2@}{e@80@100@>= 100@2@}{f@31.5-50@50@>= 50@0@}";
    std::string requirements;
    std::string verdicts;
    // One entry for each of the three sieves: status 2 gives " Ja ", status 1 "nein", and 40 has
    // no group and stays empty. ">=" and "<=" become the characters that the Symbol face draws as
    // those signs.
    BuildBallastRequirementColumns("63;50;40;", groups, requirements, verdicts);
    EXPECT_EQ(requirements, "\xC2\xB3 99;\xC2\xA3 1,0;;");
    EXPECT_EQ(verdicts, " Ja ;nein;;");

    // The group comes back without its braces.
    EXPECT_EQ(FindRangeRequirementGroup(groups), "f@31.5-50@50@>= 50@0@");
    // A leading "-" is a negative number, no range.
    EXPECT_EQ(FindRangeRequirementGroup("{a@-5@1@x@2@}{b@63@1@x@2@}"), "");
}

TEST(BallastColumns, ToleratedPassingOnlyAt50And63AboveNinetyNine)
{
    CVersuch record;
    EXPECT_FALSE(record.IsToleratedBallastPassing("63", "99.5")); // no tolerance flag
    record.SetFieldPart(Fld::MaterialTexts, Marks::BallastTolerance, "1");
    struct Case
    {
        const char* sieve;
        const char* passing;
        bool tolerated;
    };
    // The passing must be above 99, so 99.0 itself is not enough. A decimal comma is read like a
    // point, and "-" is no number.
    const Case cases[] = {{"63", "99.5", true},  {"50", "100.0", true}, {"63", "99.0", false},
                          {"40", "99.5", false}, {"63", "99,5", true},  {"63", "-", false}};
    for (const Case& c : cases)
        EXPECT_EQ(record.IsToleratedBallastPassing(c.sieve, c.passing), c.tolerated) << c.sieve << " " << c.passing;
}

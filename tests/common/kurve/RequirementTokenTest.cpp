/*
 * Checks the functions that judge a measured value against a requirement token, which is a number
 * with an operator, such as "5_LE", or a range, such as "0-5". An evaluation yields met, not met
 * or none, and an inverted range also raises a message box, which a recorder catches so that the
 * tests can count it. The other functions work on text alone: they find an entry in the material
 * line, sort number lists, format a number for display and turn a token into diagram markers.
 */
#include "common/kurve/RequirementToken.h"

#include <gtest/gtest.h>

#include "tests/support/RecordingMessageBox.h"

namespace {

TEST(RequirementToken, EvaluatesLimitsAndRanges)
{
    // The recorder is set up before the first evaluation, so the final check covers the whole
    // table: none of these tokens may raise a message, not even "0-", whose range 0 to 0 is not
    // inverted.
    RecordingMessageBox boxes;
    // "_EQ" allows a small tolerance below 100: 99.999995 is met and 99.9999 is not. In "-5_GE"
    // the minus is a sign, while in "0-5" it separates the bounds.
    struct Case
    {
        const char* token;
        const char* measured;
        int expected;
    } const cases[] = {
        // limits are inclusive only where the operator says so
        {"5_LE", "5", RequirementMet},
        {"5_LE", "5.01", RequirementNotMet},
        {"5_LT", "5", RequirementNotMet},
        {"5_LT", "4.99", RequirementMet},
        {"5_GE", "5", RequirementMet},
        {"5_GE", "4.99", RequirementNotMet},
        {"5_GT", "5", RequirementNotMet},
        {"5_GT", "5.01", RequirementMet},
        // decimal comma in the token, "_Z" ignored anywhere, basis suffix ignored
        {"0,5_LE", "0.5", RequirementMet},
        {"0,5_LE", "0.51", RequirementNotMet},
        {"0.5_LE_Z", "0.5", RequirementMet},
        {"0.5_Z_LE", "0.6", RequirementNotMet},
        {"3,0_LT_D", "2.9", RequirementMet},
        {"3,0_LT_D", "3", RequirementNotMet},
        // a measured value with a decimal comma is that number, not 0
        {"0,5_LE", "0,6", RequirementNotMet},
        {"0,5_LE", "0,4", RequirementMet},
        // "_EQ" means all passing, whatever number stands before it
        {"100_EQ", "99.999995", RequirementMet},
        {"100_EQ", "99.9999", RequirementNotMet},
        {"50_EQ", "50", RequirementNotMet},
        {"50_EQ", "100", RequirementMet},
        // ranges are inclusive at both ends; a leading '-' is a sign
        {"0-5", "0", RequirementMet},
        {"0-5", "5", RequirementMet},
        {"0-5", "5.1", RequirementNotMet},
        {"0-5", "-0.1", RequirementNotMet},
        {"30-65_R", "40", RequirementMet},
        {"0,5-2,5", "2.5", RequirementMet},
        {"-5_GE", "-5", RequirementMet},
        {"-5_GE", "-5.5", RequirementNotMet},
        // no requirement, or nothing to judge
        {"5", "3", RequirementNone},
        {"", "3", RequirementNone},
        {"5_LE", "", RequirementNone},
        {"#", "3", RequirementNone},
        {"abc_LE", "3", RequirementNone},
        {"5_LE", "-", RequirementNone},
        {"5_LE", "n.b.", RequirementNone},
        {"5_LE", "nan", RequirementNone},
        {"0-5", "", RequirementNone},
        // a bound without a number reads 0: "0-" is the range 0 to 0
        {"0-_R", "3", RequirementNotMet},
        {"0-_R", "0", RequirementMet},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EvaluateRequirement(c.token, c.measured), c.expected) << c.token << " with " << c.measured;
        // The short form returns true for a met requirement only, so it cannot tell a failed one
        // from a missing one. Code that needs the difference must use EvaluateRequirement.
        EXPECT_EQ(IsRequirementMet(c.token, c.measured), c.expected == RequirementMet)
            << c.token << " with " << c.measured;
    }
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST(RequirementToken, InvertedRangeWarnsOncePerEvaluationAndNeverPasses)
{
    RecordingMessageBox boxes;
    // A missing upper bound reads 0, so "30-" is inverted too.
    const std::pair<const char*, const char*> cases[] = {{"5-0", "0"}, {"5-0", "3"},    {"5-0", "5"},  {"30-", "50"},
                                                         {"30-", "0"}, {"30-_R", "30"}, {"30-x", "40"}};
    for (const auto& [token, measured] : cases) {
        // The recorder is emptied before each token, so the count of one below belongs to a single
        // evaluation.
        boxes.Clear();
        // No value satisfies an inverted range, not even one of its own bounds: 0 and 5 both fail
        // "5-0".
        EXPECT_EQ(EvaluateRequirement(token, measured), RequirementNotMet) << token << " with " << measured;
        ASSERT_EQ(boxes.Calls().size(), 1u) << token << " with " << measured;
        EXPECT_EQ(boxes.Calls()[0].text, "Error 5137");
        // Only the button bits are compared, so other flags of the box do not affect the test.
        EXPECT_EQ(boxes.Calls()[0].flags & MsgButtonMask, static_cast<unsigned>(MsgOk));
    }
}

TEST(RequirementToken, FindsSecondaryTestEntryByKeyPrefix)
{
    // The entries stand in the sixth block, each in square brackets. An entry is returned without
    // its brackets but with all its parts, such as the third one of VA_GS_KRISTALL.
    const std::string line = "{0}{SDM-X|Name|0.063 2}{1|0.02|90.0}{||||}{rows}"
                             "{[VA_GS_KORNFORM|5-30][VA_GS_WASSER|0,5_LE][VA_GS_KRISTALL|3,0_LT_D|22.4]}";
    EXPECT_EQ(FindSecondaryTestEntry(line, "VA_GS_KORNFORM"), "VA_GS_KORNFORM|5-30");
    EXPECT_EQ(FindSecondaryTestEntry(line, "VA_GS_KRISTALL"), "VA_GS_KRISTALL|3,0_LT_D|22.4");
    EXPECT_EQ(FindSecondaryTestEntry(line, "VA_GS_WASS"), "VA_GS_WASSER|0,5_LE");
    EXPECT_EQ(FindSecondaryTestEntry(line, "VA_UWERT"), "");
    // An empty key is a prefix of any entry, yet it must find nothing.
    EXPECT_EQ(FindSecondaryTestEntry(line, ""), "");
    EXPECT_EQ(FindSecondaryTestEntry("", "VA_GS_KORNFORM"), "");
    // The walk stops at the first empty entry.
    EXPECT_EQ(FindSecondaryTestEntry("{0}{}{}{}{}{[VA_A|1][][VA_B|2]}", "VA_B"), "");
}

TEST(RequirementToken, SortsNumberLists)
{
    EXPECT_EQ(SortNumberListDescending("31.5;63;0.5;22.4"), "63;31.5;22.4;0.5");
    EXPECT_EQ(SortNumberListAscending("31.5;63;0.5;22.4"), "0.5;22.4;31.5;63");
    // Reading stops at the first empty piece, so the 1 after the double semicolon is lost.
    EXPECT_EQ(SortNumberListDescending("3;;1"), "3");
    EXPECT_EQ(SortNumberListAscending(""), "");
    // equal values keep their order; both decimal marks are numbers
    EXPECT_EQ(SortNumberListAscending("2.0;1;2;0,5"), "0,5;1;2.0;2");
    // 2.0 stands before 2 here as well as in the ascending list, so a descending sort is not
    // simply the ascending one reversed. Each number also keeps its own spelling.
    EXPECT_EQ(SortNumberListDescending("2.0;1;2;22,4"), "22,4;2.0;2;1");
}

TEST(RequirementToken, FormatsRequirementNumbers)
{
    // A single number gets one decimal and a decimal comma, so "0,25" is rounded up to "0,3". A
    // range only loses its suffix, and text without a number is returned unchanged.
    EXPECT_EQ(FormatRequirementNumber("5"), "5,0");
    EXPECT_EQ(FormatRequirementNumber("0,25"), "0,3");
    EXPECT_EQ(FormatRequirementNumber("1.04"), "1,0");
    EXPECT_EQ(FormatRequirementNumber("0-5_R"), "0-5");
    EXPECT_EQ(FormatRequirementNumber("#x"), "#x");
    EXPECT_EQ(FormatRequirementNumber(""), "");
}

TEST(RequirementToken, ComputesDiagramMarkers)
{
    // The suffix "_R" mirrors a value at 100 and swaps lower and upper. "30-65_R" gives 100 - 30 =
    // 70 as the upper marker, then 100 - 65 = 35 as the lower one, in the order of the token. For
    // "50_GE_R" the value stays 50 and only the side changes.
    struct Case
    {
        const char* token;
        std::vector<RequirementMarker> expected;
    } const cases[] = {
        {"30-65_R", {{40, 70, false}, {40, 35, true}}},
        {"30-65", {{40, 30, true}, {40, 65, false}}},
        {"50_GE", {{40, 50, true}}},
        {"50_GT", {{40, 50, true}}},
        {"1,0_LE", {{40, 1, false}}},
        {"100_EQ", {{40, 100, false}}},
        {"1.0_LE_R", {{40, 99, true}}},
        {"50_GE_R", {{40, 50, false}}},
        {"", {}},
        {"#", {}},
    };
    for (const Case& c : cases) {
        const std::vector<RequirementMarker> markers = ComputeRequirementMarkers(40, c.token);
        // This has to stop the test on a mismatch, since the loop below indexes the expected
        // markers by the same counter.
        ASSERT_EQ(markers.size(), c.expected.size()) << c.token;
        for (std::size_t i = 0; i < markers.size(); ++i) {
            EXPECT_DOUBLE_EQ(markers[i].x, c.expected[i].x) << c.token;
            EXPECT_DOUBLE_EQ(markers[i].y, c.expected[i].y) << c.token;
            EXPECT_EQ(markers[i].lower, c.expected[i].lower) << c.token << " marker " << i;
        }
    }
}

} // namespace

/*
 * Covers the small text helpers that turn a requirement token and a result into an evaluation, a
 * status, a report line and a statistics value. EvaluateResult comes first, StatusFromEvaluation
 * combines its verdict with the result text, and ReportLineMark depends on the status alone.
 * PartList and SafePartText are checked as the means of editing separated fields without
 * disturbing their other parts.
 */
#include "trelmo/editors/EditorFlags.h"
#include "trelmo/editors/PartList.h"

#include <gtest/gtest.h>

TEST(EditorFlagsTest, StatusAndMarksFollowTheEvaluation)
{
    struct Case
    {
        const char* name;
        const char* token;
        const char* result;
        int evaluation;
        const char* status;
        const char* mark;
    } cases[] = {
        {"no requirement", "", "3.9", EvalNone, "1", " "},
        {"met", "5_LE", "3.9", EvalMet, "8", "2"},
        {"not met", "5_LE", "5.1", EvalNotMet, "9", "1"},
        {"comma in the token", "5,0_LE", "5.0", EvalMet, "8", "2"},
        {"range met", "2-6", "3.9", EvalMet, "8", "2"},
        {"empty result against a requirement", "5_LE", "", EvalNotMet, "0", ""},
        {"blank result", "5_LE", "  ", EvalNotMet, "0", ""},
        {"token without a limit gives no verdict", "5", "7.0", EvalNone, "1", " "},
        {"empty result against a token without a limit", "5", "", EvalNone, "0", ""},
        {"empty result against an operator without a number", "_LE", "", EvalNone, "0", ""},
        {"empty result against an all-passing token", "100_EQ", "", EvalNotMet, "0", ""},
        {"empty result against a range", "2-6", "", EvalNotMet, "0", ""},
        {"nothing at all", "", "", EvalNone, "0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int evaluation = EvaluateResult(c.token, c.result);
        EXPECT_EQ(evaluation, c.evaluation);
        // The result text is needed again here because an empty or blank result gives "0" even
        // where the evaluation already says not met, so a missing value is not reported as a
        // failure.
        const std::string status = StatusFromEvaluation(evaluation, c.result);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(ReportLineMark(status), c.mark);
    }
}

TEST(EditorFlagsTest, ReportLineAndStatisticsValue)
{
    EXPECT_EQ(BuildReportLine("Wassergehalt [%]:", "6.3", "<= 5", "9"), "Wassergehalt [%]:@@6.3@<= 5@1");
    EXPECT_EQ(BuildReportLine("L:", "1.0", "", "1"), "L:@@1.0@@ ");
    EXPECT_EQ(BuildReportLine("L:", "", "<= 5", "0"), "");
    EXPECT_EQ(StatValueText("6.3", "9"), "6.3_*");
    EXPECT_EQ(StatValueText("4.1", "8"), "4.1");
    // These digits run opposite to the report marks: met is "1" here but "2" in a report line.
    EXPECT_EQ(StateText(EvalMet), "1");
    EXPECT_EQ(StateText(EvalNotMet), "2");
    EXPECT_EQ(StateText(EvalNone), "0");
}

TEST(EditorFlagsTest, PartListKeepsEveryPartAndSeparator)
{
    for (const char* stored : {"", "a", "a||b|", "|||", "1.0|x|y@z||$|", "ä|\xBF|"}) {
        SCOPED_TRACE(stored);
        EXPECT_EQ(PartList(stored).Format(), stored);
    }
    PartList parts("a|b");
    // Setting a part beyond the end fills the gap with empty parts, while reading beyond the end
    // gives an empty text.
    parts.Set(4, "e");
    EXPECT_EQ(parts.Format(), "a|b|||e");
    EXPECT_EQ(parts.Get(9), "");
    parts.Set(1, "B");
    EXPECT_EQ(parts.Format(), "a|B|||e");
    // "|", "~" and "$" are always replaced, "@" only when the second argument asks for it.
    EXPECT_EQ(SafePartText("a|b~c$d@e"), "a#b#c#d@e");
    EXPECT_EQ(SafePartText("a@b", true), "a#b");
}

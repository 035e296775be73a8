/*
 * The tests run tables of inputs through the helpers that read numbers from text, round them and
 * write them back, and through the list, array and tokenizer types built around such text. Input
 * may use a comma or a point as decimal mark, while formatted output uses a point. Halves go away
 * from zero, judged by the stored binary value unless the biased variant nudges it first. The last
 * test repeats a selection under another locale, where the results have to be the same.
 */
#include "common/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "CommaLocale.h"
#include "common/ArrayDouble.h"
#include "common/TextTokenizer.h"

namespace {

// Reading skips leading blanks and stops at the first character that no longer fits, so " 2,75kg"
// gives 2.75 and "2:5" gives 2 in ParseDouble. Text without a number gives 0, as do "inf" and
// "nan"; "0x10" ends at the x and also gives 0.
TEST(NumberText, ParseAndTextToDouble)
{
    struct Case
    {
        const char* text;
        double parsed;
        double textToDouble;
    } const cases[] = {
        {"1,5", 1.5, 1.5}, {"1.5", 1.5, 1.5},  {" 2,75kg", 2.75, 2.75}, {" 1,5 ", 1.5, 1.5},
        {"2:5", 2.0, 2.5}, // only TextToDouble takes ':' and ';' as the mark
        {"3;5", 3.0, 3.5}, {"-3", -3.0, -3.0}, {"1e3", 1000.0, 1000.0}, {"", 0.0, 0.0},
        {"abc", 0.0, 0.0}, {"inf", 0.0, 0.0},  {"nan", 0.0, 0.0},       {"0x10", 0.0, 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseDouble(c.text), c.parsed) << c.text;
        EXPECT_EQ(TextToDouble(c.text), c.textToDouble) << c.text;
    }
    // Each mark is replaced, not just the first, so the result need not be a valid number.
    EXPECT_EQ(NormalizeDecimalPoint("1,2:3;4.5"), "1.2.3.4.5");
}

TEST(NumberText, RoundNumberTextRewritesAndReturnsTheValueAsRead)
{
    struct Case
    {
        const char* text;
        int decimals;
        const char* rewritten;
        double value;
    } const cases[] = {
        {" 2,5 ", 2, "2.50", 2.5},   {"2.5", 0, "3", 2.5},    {"0.125", 2, "0.13", 0.125},
        {"12.25", 1, "12.3", 12.25}, {"-2,5", 0, "-3", -2.5}, {"2.675", 2, "2.67", 2.675}, // stored just below the half
        {"1:26", 1, "1.3", 1.26},    {"", 2, "", 0.0},        {"   ", 2, "", 0.0},
        {"abc", 1, "0.0", 0.0},
    };
    for (const auto& c : cases) {
        // The function edits its argument in place, so it gets a copy and c.text stays as it was
        // for the checks below.
        std::string text = c.text;
        EXPECT_EQ(RoundNumberText(text, c.decimals), c.value) << c.text;
        EXPECT_EQ(text, c.rewritten) << c.text;
        EXPECT_EQ(RoundedNumberText(c.text, c.decimals), c.rewritten) << c.text;
    }
}

// Unlike RoundNumberText, this returns the rounded value, and it moves the number slightly away
// from zero before rounding, so -2.675 gives -2.68.
TEST(NumberText, RoundNumberTextBiased)
{
    struct Case
    {
        const char* text;
        // kAdaptiveDecimals picks the decimals by size: two below 100, one from there up to 6000,
        // none above. The signed value counts, so -250 gets two. The choice comes before rounding:
        // 5999.99 still gets one decimal and becomes "6000.0", while 99.9999999995 is nudged to
        // 100 and gets one instead of two.
        int decimals;
        const char* rewritten;
        double value;
    } const cases[] = {
        {"99.994", kAdaptiveDecimals, "99.99", 99.99},
        {"99.995", kAdaptiveDecimals, "100.00", 100.0},
        {"150", kAdaptiveDecimals, "150.0", 150.0},
        // the size class goes by the nudged value: 6000 itself is above 6000 then
        {"6000", kAdaptiveDecimals, "6000", 6000.0},
        {"5999.99", kAdaptiveDecimals, "6000.0", 6000.0},
        {"99.9999999995", kAdaptiveDecimals, "100.0", 100.0},
        {"99.99999999", kAdaptiveDecimals, "100.00", 100.0},
        {"7000", kAdaptiveDecimals, "7000", 7000.0},
        {"-250", kAdaptiveDecimals, "-250.00", -250.0},
        {"2,675", 2, "2.68", 2.68}, // the nudge lifts the stored 2.67499.. over the half
        {"-2.675", 2, "-2.68", -2.68},
        {"1,005", 2, "1.01", 1.01},
        {" ", 2, "", 0.0},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(RoundNumberTextBiased(text, c.decimals), c.value) << c.text;
        EXPECT_EQ(text, c.rewritten) << c.text;
    }
}

TEST(NumberText, FormatHelpers)
{
    // 2.5 is an exact half; rounding to even, as printf usually does, would give "2".
    EXPECT_EQ(FormatDouble(2.5, 0), "3");
    EXPECT_EQ(FormatDouble(1234.5678, 2), "1234.57");
    EXPECT_EQ(FormatDouble(3.0, 0), "3");

    std::string out = "old";
    FormatDoubleTo(0.125, 2, out);
    EXPECT_EQ(out, "0.13");
    // Only zero empties the text here; a negative value is still written.
    FormatDoubleOrEmpty(out, 0.0, 2);
    EXPECT_EQ(out, "");
    FormatDoubleOrEmpty(out, -1.5, 2);
    EXPECT_EQ(out, "-1.50");

    // The return value is the rounded number, 2.67 because 2.675 is stored just below the half.
    // Zero and negative values give 0 and an empty text.
    EXPECT_EQ(FormatPositiveOrEmpty(2.675, 2, out), 2.67);
    EXPECT_EQ(out, "2.67");
    EXPECT_EQ(FormatPositiveOrEmpty(0.0, 2, out), 0.0);
    EXPECT_EQ(out, "");
    EXPECT_EQ(FormatPositiveOrEmpty(-3.0, 2, out), 0.0);
    EXPECT_EQ(out, "");
}

// A leading zero goes only from a negative exponent: e-05 becomes e-5, but e+04 and e-10 stay.
// 12345 lies exactly between 1.234e+04 and 1.235e+04 and goes away from zero.
TEST(NumberText, FormatScientificDropsOnlyTheExponentZero)
{
    struct Case
    {
        double value;
        const char* expected;
    } const cases[] = {
        {1.5e-5, "1.500e-5"},   {-1.5e-10, "-1.500e-10"}, {1e-100, "1.000e-100"},
        {12345.0, "1.235e+04"}, {0.0, "0.000e+00"},       {-0.0, "-0.000e+00"}, // the mantissa keeps its zero
        {-0.5, "-5.000e-1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatScientific(c.value), c.expected) << c.value;
}

TEST(NumberText, RoundToDecimalsRoundsHalvesAwayFromZero)
{
    struct Case
    {
        double value;
        int n;
        // Doubles are compared exactly, so the result for 1.26 must be the very double that the
        // literal 1.3 stands for.
        double expected;
    } const cases[] = {
        {1.26, 1, 1.3},
        {-1.26, 1, -1.3}, // not -1.2
        {-1.25, 1, -1.3},
        {2.5, 0, 3.0},
        {-2.5, 0, -3.0},
        {0.49999999999999994, 0, 0.0}, // adding 0.5 would give 1
        {3e9 + 0.4, 0, 3e9},           // beyond a 32-bit integer
        {-3e9 - 0.6, 0, -3e9 - 1},
        {1e300, 2, 1e300},    // scaling would overflow
        {123.456, -1, 123.0}, // negative n counts as 0
        {0.123456, 40, 0.123456},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundToDecimals(c.value, c.n), c.expected) << c.value << " to " << c.n;
    // Infinity has to come through as infinity and not turn into NaN.
    EXPECT_TRUE(std::isinf(RoundToDecimals(INFINITY, 2)));
}

// A suffix such as _LE selects the sign and the number before it is rounded; "5,0_LE" gives 5.0,
// then "<= 5". Without a suffix the token is split at its first '-', so "30-65" is a range, while
// "-12" has an empty low part and gives an empty text.
TEST(NumberText, FormatRequirementValue)
{
    struct Case
    {
        const char* token;
        int decimals;
        const char* expected;
    } const cases[] = {
        {"5,0_LE", 1, "<= 5"},  {"0,5_LT", 1, "< 0.5"},
        {"-5_LE", 1, "<= -5"},  {"7_GE", 0, ">= 7"},
        {"7_GT", 2, "> 7.00"},                          // only a trailing ".0" goes
        {"1,5_EQ", 1, "= 1.5"}, {"3_LT_LE", 1, "<= 3"}, // _LE is tested first
        {"30-65", 1, "30-65"},  {"0,5-2,5", 1, "0.5-2.5"},
        {"-5-3", 1, ""}, // low part empty
        {"5-", 1, ""},          {"12", 1, ""},
        {"-12", 1, ""},         {"", 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatRequirementValue(c.token, c.decimals), c.expected) << c.token;
}

TEST(NumberText, IsoDateAndLookup)
{
    EXPECT_EQ(IsoDateToGermanDate("2024-03-07"), "07.03.2024");
    // Month and day need two digits each; a shorter form is rejected, not padded.
    EXPECT_EQ(IsoDateToGermanDate("2024-3-7"), "");
    EXPECT_EQ(IsoDateToGermanDate(""), "");

    const std::map<std::string, std::string> map{{"a", "1"}, {"b", ""}};
    EXPECT_EQ(LookupOrEmpty(map, "a"), "1");
    EXPECT_EQ(LookupOrEmpty(map, "z"), "");
}

// Entries are compared by their numeric value but moved as text, so "1,5" keeps its comma and "2a"
// its letter. Both directions are stable: descending gives "2a;2b;1", which is not the ascending
// list reversed.
TEST(NumberText, SortNumberListsStopAtTheFirstEmptyEntry)
{
    struct Case
    {
        const char* list;
        const char* separator;
        const char* ascending;
        const char* descending;
    } const cases[] = {
        {"3;1,5;2;", ";", "1,5;2;3", "3;2;1,5"},
        {"10;9;100", ";", "9;10;100", "100;10;9"}, // by value, not by text
        {"2a;1;2b", ";", "1;2a;2b", "2a;2b;1"},    // equal values keep their order
        {"3;;1", ";", "3", "3"},                   // entries after an empty one go
        {"", ";", "", ""},
        {"3#CRLF#1#CRLF#2", "#CRLF#", "1#CRLF#2#CRLF#3", "3#CRLF#2#CRLF#1"},
        {"3;1", "", "3;1", "3;1"}, // empty separator: one entry
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SortNumberList(c.list, c.separator), c.ascending) << c.list;
        EXPECT_EQ(SortFieldListDescending(c.list, c.separator), c.descending) << c.list;
    }
}

TEST(NumberText, ArrayDoubleFromListSkipsEmptyFields)
{
    CArrayDouble values;
    // This old value must be gone after SetFromList, which replaces the contents instead of
    // appending.
    values.push_back(99.0);
    // Empty fields are passed over and reading goes on, unlike in the list sorts, which stop
    // there.
    values.SetFromList("1,5;;3;-2;", ';');
    EXPECT_EQ(values, (std::vector<double>{1.5, 3.0, -2.0}));
    values.Sort();
    EXPECT_EQ(values, (std::vector<double>{-2.0, 1.5, 3.0}));
    values.SetFromList("", ';');
    EXPECT_TRUE(values.empty());
}

TEST(NumberText, TextTokenizerReadsEveryTokenAndStartsAgain)
{
    CTextTokenizer tokens("a|b||c", '|');
    // The first "" is the real empty field between the two marks; the last two come after the end.
    // An empty token therefore does not tell a caller that the text is used up.
    const std::vector<std::string> expected{"a", "b", "", "c", "", ""};
    for (const auto& e : expected)
        EXPECT_EQ(tokens.NextToken(), e);
    tokens.Reset();
    EXPECT_EQ(tokens.NextToken(), "a");

    CTextTokenizer trailing("x|", '|');
    EXPECT_EQ(trailing.NextToken(), "x");
    EXPECT_EQ(trailing.NextToken(), "");
    CTextTokenizer empty("", '|');
    EXPECT_EQ(empty.NextToken(), "");
}

TEST(NumberText, ResultsDoNotDependOnTheLocale)
{
    // The object has to live until the end of the test so that the checks run under its locale; if
    // it is not active, the test is skipped and not counted as passed.
    CommaLocale locale;
    if (!locale.active())
        GTEST_SKIP() << locale.reason();

    EXPECT_EQ(ParseDouble("1.5"), 1.5);
    EXPECT_EQ(ParseDouble("1,5"), 1.5);
    EXPECT_EQ(TextToDouble(" 2.25 "), 2.25);
    std::string text = " 2,5 ";
    EXPECT_EQ(RoundNumberText(text, 2), 2.5);
    EXPECT_EQ(text, "2.50");
    text = "99.994";
    EXPECT_EQ(RoundNumberTextBiased(text, kAdaptiveDecimals), 99.99);
    EXPECT_EQ(text, "99.99");
    EXPECT_EQ(FormatDouble(0.125, 2), "0.13");
    EXPECT_EQ(FormatScientific(1.5e-5), "1.500e-5");
    EXPECT_EQ(FormatRequirementValue("0,5-2,5", 1), "0.5-2.5");
    // Both decimal marks are read within one list, and each entry keeps its own.
    EXPECT_EQ(SortNumberList("3;1.5;2,5", ";"), "1.5;2,5;3");
}

} // namespace

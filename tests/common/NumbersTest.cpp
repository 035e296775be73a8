/*
 * Checks how qnum reads numbers from text and writes them back: how many characters a scan uses,
 * where values clamp, how halves round and that the locale has no say. Tables of fixed cases cover
 * the rules, and random doubles are then compared with snprintf as the reference. For that
 * comparison RandomValues supplies the inputs, IsExactTie tells real halves from near ones by the
 * full decimal expansion, and CFormat changes the rounding mode for the real ones. The reference
 * has to write a decimal point, so those tests need the C locale. The generators have fixed seeds,
 * so a failing value turns up again on the next run.
 */
#include "common/Numbers.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "CommaLocale.h"

namespace {

struct ScanCase
{
    const char* name;
    const char* text;
    qnum::Mark mark;
    double value;
    // Counts from the start of the text, skipped blanks and the sign included: " \t-2.5e3kg" uses
    // 8, which leaves "kg". It is 0 when no number was found, and that tells "abc" from a real
    // zero such as "0x10", which uses 1.
    std::size_t used;
};

TEST(Numbers, ScanDoubleReadsDecimalPrefixesOnly)
{
    using qnum::Mark;
    // Overflow is judged on the whole number and not on its exponent alone: "0.000000001e310" is a
    // valid 1e301, while "123456789e310" is too large although its digits look harmless. An
    // exponent without digits is given back to the caller, so "1e+x" uses 1 character and not 3.
    const ScanCase cases[] = {
        {"point", "1.5", Mark::PointOrComma, 1.5, 3},
        {"comma", "1,5", Mark::PointOrComma, 1.5, 3},
        {"comma is no mark when point only", "1,5", Mark::PointOnly, 1.0, 1},
        {"blanks sign exponent and trailer", " \t-2.5e3kg", Mark::PointOrComma, -2500.0, 8},
        {"other white space skipped", "\n\r\v\f7", Mark::PointOrComma, 7.0, 5},
        {"plus and no integer digits", "+.5", Mark::PointOrComma, 0.5, 3},
        {"comma without integer digits", ",25", Mark::PointOrComma, 0.25, 3},
        {"mark without fraction digits", "5.", Mark::PointOrComma, 5.0, 2},
        {"second mark ends the number", "1.2.3", Mark::PointOrComma, 1.2, 3},
        {"exponent upper case negative", "1E-2", Mark::PointOrComma, 0.01, 4},
        {"incomplete exponent not used", "1e", Mark::PointOrComma, 1.0, 1},
        {"incomplete signed exponent not used", "1e+x", Mark::PointOrComma, 1.0, 1},
        {"lone mark", ".", Mark::PointOrComma, 0.0, 0},
        {"lone sign", "-", Mark::PointOrComma, 0.0, 0},
        {"mark and exponent only", ".e5", Mark::PointOrComma, 0.0, 0},
        {"empty", "", Mark::PointOrComma, 0.0, 0},
        {"blanks only", "   ", Mark::PointOrComma, 0.0, 0},
        {"word", "abc", Mark::PointOrComma, 0.0, 0},
        {"inf", "inf", Mark::PointOrComma, 0.0, 0},
        {"Infinity with sign", "-Infinity", Mark::PointOrComma, 0.0, 0},
        {"nan", "nan", Mark::PointOrComma, 0.0, 0},
        {"hex reads only its zero", "0x10", Mark::PointOrComma, 0.0, 1},
        {"hex float", "0x1p3", Mark::PointOrComma, 0.0, 1},
        {"overflow clamps", "1e400", Mark::PointOrComma, DBL_MAX, 5},
        {"negative overflow clamps", "-1e400", Mark::PointOrComma, -DBL_MAX, 6},
        {"huge exponent clamps", "2e99999999999999999999", Mark::PointOrComma, DBL_MAX, 22},
        {"long mantissa overflow", "123456789e310", Mark::PointOrComma, DBL_MAX, 13},
        {"underflow gives zero", "1e-400", Mark::PointOrComma, 0.0, 6},
        {"leading zeros do not overflow", "0.000000001e310", Mark::PointOrComma, 1e301, 15},
        {"zero with huge exponent", "0e99999", Mark::PointOrComma, 0.0, 7},
        {"subnormal", "4.9406564584124654e-324", Mark::PointOrComma, 4.9406564584124654e-324, 23},
        {"many digits", "123456789012345678901234567890", Mark::PointOrComma, 123456789012345678901234567890.0, 30},
    };
    for (const auto& c : cases) {
        const qnum::ScanResult r = qnum::ScanDouble(c.text, c.mark);
        // Compares with ==, so a result that is off by the last bit fails. The sign of a zero is
        // not seen by this check.
        EXPECT_EQ(r.value, c.value) << c.name;
        EXPECT_EQ(r.used, c.used) << c.name;
        // Too large a number ends at DBL_MAX and words such as "inf" or "nan" are not read, so
        // callers need not expect a non-finite result from these texts.
        EXPECT_TRUE(std::isfinite(r.value)) << c.name;
    }
    // Without a mark argument the comma is accepted as well, and text after the number is ignored.
    EXPECT_EQ(qnum::ToDouble("2,75 kg"), 2.75);
    EXPECT_EQ(qnum::ToDouble("Inf"), 0.0);
}

// Every double written with 17 significant digits reads back bit for bit.
TEST(Numbers, ScanDoubleIsCorrectlyRounded)
{
    // A fixed seed keeps the sequence the same from run to run.
    std::mt19937_64 rng(20240611);
    for (int i = 0; i < 3000; ++i) {
        // Random bit patterns spread over all exponents, tiny and huge ones included, which a
        // uniform range of values would hardly reach.
        std::uint64_t bits = rng();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        // An exponent field of all ones means infinity or NaN, about one pattern in 2048; neither
        // has a decimal text to read back.
        if (!std::isfinite(v))
            continue;
        char text[64];
        std::snprintf(text, sizeof text, "%.17g", v);
        ASSERT_EQ(qnum::ToDouble(text), v) << text;
    }
    EXPECT_EQ(qnum::ToDouble("0.1"), 0.1);
    EXPECT_EQ(qnum::ToDouble("2,345"), 2.345);
}

TEST(Numbers, IntegersClampInsteadOfOverflowing)
{
    struct Case
    {
        const char* text;
        // The scan clamps to long long first and ToInt then clamps to int, so 99999999999 is kept
        // whole here but becomes INT_MAX in asInt.
        long long scanned;
        // Digits beyond the range are still used up: the 23 digits and the sign of the last case
        // give 24, so no rest of the number is left for the caller to read as another one.
        std::size_t used;
        int asInt;
    } const cases[] = {
        {"42", 42, 2, 42},
        {" -17x", -17, 4, -17},
        {"+3", 3, 2, 3},
        {"abc", 0, 0, 0},
        {"-", 0, 0, 0},
        {"99999999999", 99999999999LL, 11, INT_MAX},
        {"-99999999999", -99999999999LL, 12, INT_MIN},
        {"9223372036854775807", LLONG_MAX, 19, INT_MAX},
        {"-9223372036854775808", LLONG_MIN, 20, INT_MIN},
        {"9223372036854775808", LLONG_MAX, 19, INT_MAX},
        {"-99999999999999999999999", LLONG_MIN, 24, INT_MIN},
    };
    for (const auto& c : cases) {
        const qnum::IntScanResult r = qnum::ScanInt(c.text);
        EXPECT_EQ(r.value, c.scanned) << c.text;
        EXPECT_EQ(r.used, c.used) << c.text;
        EXPECT_EQ(qnum::ToInt(c.text), c.asInt) << c.text;
    }
    EXPECT_EQ(qnum::FormatInt(-1234), "-1234");
    // LLONG_MIN has no positive counterpart in long long, so a formatter that negates first and
    // then writes the digits would overflow here.
    EXPECT_EQ(qnum::FormatInt(LLONG_MIN), "-9223372036854775808");
}

TEST(Numbers, FormatFixedRoundsExactHalvesAwayFromZero)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The stored binary value decides, not the decimal text in the source. 2.5, 0.125 and 12.25
    // are exact halves and tell this rule from rounding ties to even, which would give 2, 0.12 and
    // 12.2. A carry may add a digit, as in 9.96 to "10.0", and a negative number of decimals
    // counts as 0.
    struct Case
    {
        double value;
        int decimals;
        const char* expected;
    } const cases[] = {
        {2.5, 0, "3"},
        {0.125, 2, "0.13"},
        {-2.5, 0, "-3"},
        {12.25, 1, "12.3"},
        {0.5, 0, "1"},
        {99.5, 0, "100"},
        {-99.5, 0, "-100"},
        {9.96, 1, "10.0"},
        {2.675, 2, "2.67"}, // stored just below the half
        {2.345, 2, "2.35"}, // stored just above it
        {9.995, 2, "9.99"}, // likewise
        {1.005, 2, "1.00"}, // likewise
        {0.3, 1, "0.3"},
        {-0.4, 0, "0"}, // a zero has no sign ("%.0f" writes "-0")
        {-0.0, 2, "0.00"},
        {-0.04, 1, "0.0"},
        {-0.05, 1, "-0.1"}, // not a zero once rounded
        {-4.9406564584124654e-324, 3, "0.000"},
        {0.0, 0, "0"},
        {1.0 / 3.0, 5, "0.33333"},
        {1234.5678, 2, "1234.57"},
        {1.5, -3, "2"},
        {1e21, 0, "1000000000000000000000"},
        {4.9406564584124654e-324, 0, "0"},
        {inf, 2, "inf"},
        {-inf, 2, "-inf"},
        {nan, 2, "nan"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qnum::FormatFixed(c.value, c.decimals), c.expected) << c.value << " at " << c.decimals;

    // The number of decimals is capped at 340, so the text is "0." plus 340 digits. The digits
    // after the first show the stored value of 0.1, not padding with zeros.
    const std::string clamped = qnum::FormatFixed(0.1, 100000);
    EXPECT_EQ(clamped.size(), 2u + 340u);
    EXPECT_EQ(clamped.substr(0, 22), "0.10000000000000000555");
    // The largest double has 309 digits before the point, and a buffer for the result has to hold
    // them all.
    EXPECT_EQ(qnum::FormatFixed(DBL_MAX, 0).size(), 309u);
}

TEST(Numbers, FormatExponentRoundsExactHalvesAwayFromZero)
{
    // Unlike FormatFixed, a negative zero keeps its sign here. Ties to even would turn 12345 into
    // 1.234e+04 and 1.0625 into 1.062e+00. When rounding carries past 9, as for 9.99951, the
    // mantissa goes back to 1 and the exponent rises by one.
    struct Case
    {
        double value;
        int decimals;
        const char* expected;
    } const cases[] = {
        {1.5e-5, 3, "1.500e-05"},   {0.0, 3, "0.000e+00"},      {-0.0, 3, "-0.000e+00"},
        {12345.0, 3, "1.235e+04"}, // exact half
        {1.0625, 3, "1.063e+00"},  // exact half
        {-1.0625, 3, "-1.063e+00"}, {9.99951, 3, "1.000e+01"},  {1e100, 3, "1.000e+100"},
        {1e-100, 3, "1.000e-100"},  {DBL_MAX, 3, "1.798e+308"}, {4.9406564584124654e-324, 2, "4.94e-324"},
        {7.0, 0, "7e+00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qnum::FormatExponent(c.value, c.decimals), c.expected) << c.value << " at " << c.decimals;
}

// Random values against the C library (under the C locale, which it keeps until
// a test changes it). glibc rounds exact ties to even in the current rounding
// mode; rounding away from zero is asked for with the directed modes.
std::string CFormat(const char* conversion, int decimals, double value, bool awayFromZero = false)
{
    const std::string format = std::string("%.*") + conversion;
    // The longest text asked for is a large negative double with 1100 decimals: a sign, 309
    // digits, the point and 1100 digits, 1411 characters in all.
    char buffer[1600];
    const int oldMode = std::fegetround();
    // Away from zero is down for negative values and up for the others. A directed mode moves
    // every inexact value, not just ties: 2.675 is stored below the half, yet upward rounding to
    // two decimals would give 2.68. Callers therefore ask for it on exact ties alone.
    if (awayFromZero)
        std::fesetround(value < 0 ? FE_DOWNWARD : FE_UPWARD);
    std::snprintf(buffer, sizeof buffer, format.c_str(), decimals, value);
    // The rounding mode belongs to the thread and would otherwise affect the arithmetic and
    // formatting that follow.
    std::fesetround(oldMode);
    return buffer;
}

// "%f" as this program writes it: a zero without a sign.
std::string WithoutSignOfZero(std::string text)
{
    // The sign goes when nothing but zeros and the point follow it: "-0.00" becomes "0.00", while
    // "-0.1" stays.
    if (text.size() > 1 && text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos)
        text.erase(0, 1);
    return text;
}

bool IsExactTie(double value, int decimals)
{
    // glibc writes the exact expansion when asked for enough digits.
    const std::string exact = CFormat("f", 1100, value);
    // The smallest double needs 1074 decimals, so with 1100 nothing has been rounded off.
    const std::size_t point = exact.find('.');
    // Index of the first digit that rounding drops. For 0.125 at two decimals it is the 5, with
    // zeros after it, so this is a tie; 2.345 also has a 5 there, but digits other than zero
    // follow further on.
    const std::size_t next = point + 1 + static_cast<std::size_t>(decimals);
    return exact[next] == '5' && exact.find_first_not_of('0', next + 1) == std::string::npos;
}

std::vector<double> RandomValues()
{
    std::mt19937_64 rng(7);
    std::vector<double> values;
    std::uniform_int_distribution<long long> mantissa(-2000000, 2000000);
    std::uniform_int_distribution<int> shift(0, 10);
    std::uniform_real_distribution<double> exponent(-9.0, 15.0);
    std::uniform_int_distribution<int> coin(0, 1);
    for (int i = 0; i < 1500; ++i) {
        // Binary fractions: many exact ties.
        values.push_back(std::ldexp(static_cast<double>(mantissa(rng)), -shift(rng)));
        // Short decimal fractions: many near-ties like 2.675.
        values.push_back(static_cast<double>(mantissa(rng)) / std::pow(10.0, shift(rng) % 7));
        // Any magnitude.
        const double v = std::pow(10.0, exponent(rng)) * (1.0 + static_cast<double>(rng() % 1000000) / 1e6);
        values.push_back(coin(rng) ? v : -v);
    }
    // Raw bit patterns add the extremes, from values that print as all zeros to those with
    // hundreds of digits.
    for (int i = 0; i < 300; ++i) {
        std::uint64_t bits = rng();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v))
            values.push_back(v);
    }
    return values;
}

TEST(Numbers, FormatFixedMatchesExactRoundingOnRandomValues)
{
    int ties = 0;
    int compared = 0;
    for (const double v : RandomValues()) {
        for (int decimals = 0; decimals <= 6; ++decimals) {
            // Decides which rounding mode the reference uses for this value and number of
            // decimals.
            const bool tie = IsExactTie(v, decimals);
            ASSERT_EQ(qnum::FormatFixed(v, decimals), WithoutSignOfZero(CFormat("f", decimals, v, tie)))
                << CFormat("f", 30, v) << " at " << decimals << (tie ? " (tie)" : "");
            ties += tie ? 1 : 0;
            ++compared;
        }
    }
    // The first 1500 rounds give 4500 values, so 31500 comparisons at seven settings before the
    // raw patterns are added. A generator that yields too little fails here and does not pass
    // unnoticed.
    EXPECT_GT(compared, 30000);
    EXPECT_GT(ties, 1000); // the ties really were exercised
}

TEST(Numbers, FormatExponentMatchesExactRoundingOnRandomValues)
{
    for (const double v : RandomValues()) {
        for (const int decimals : {0, 2, 3, 6}) {
            // A tie in "%e" is a tie of the mantissa: detect it on the scaled digits.
            const std::string exact = CFormat("e", 800, v);
            const std::size_t point = exact.find('.');
            const std::size_t next = point + 1 + static_cast<std::size_t>(decimals);
            const std::size_t e = exact.find('e');
            // Only zeros may stand between the 5 and the exponent letter. 1.0625 at three decimals
            // gives "1.0625000...e+00" and is a tie.
            const bool tie = v != 0 && exact[next] == '5' && exact.find_first_not_of('0', next + 1) == e;
            // The sign of a zero is not stripped from the reference, because FormatExponent keeps
            // it.
            ASSERT_EQ(qnum::FormatExponent(v, decimals), CFormat("e", decimals, v, tie))
                << exact.substr(0, 40) << " at " << decimals;
        }
    }
}

TEST(Numbers, ResultsDoNotDependOnTheLocale)
{
    // Has to live to the end of the test, as the checks below depend on the locale it sets.
    CommaLocale locale;
    if (!locale.active())
        GTEST_SKIP() << locale.reason();
    char probe[16];
    // Proves that the comma locale is in force; without this the checks below could pass under the
    // C locale and show nothing.
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    ASSERT_STREQ(probe, "1,5") << "the C library should now write a comma";

    EXPECT_EQ(qnum::ToDouble("1.5"), 1.5);
    EXPECT_EQ(qnum::ToDouble("1,5"), 1.5);
    EXPECT_EQ(qnum::ScanDouble("2.5e3", qnum::Mark::PointOnly).used, 5u);
    // The mark argument decides even where the locale's own mark is a comma.
    EXPECT_EQ(qnum::ToDouble("1,5", qnum::Mark::PointOnly), 1.0);
    EXPECT_EQ(qnum::FormatFixed(1234.5, 2), "1234.50");
    EXPECT_EQ(qnum::FormatFixed(2.5, 0), "3");
    EXPECT_EQ(qnum::FormatExponent(1.5e-5, 3), "1.500e-05");
    EXPECT_EQ(qnum::FormatInt(-1234567), "-1234567");
    EXPECT_EQ(qnum::ToInt("1234567"), 1234567);
}

} // namespace

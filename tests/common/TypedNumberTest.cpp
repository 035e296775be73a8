/*
 * Runs a table of typed texts through TypedNumber::Read and compares the verdict, the value and
 * the text handed back. The field rule given with each text decides two things: whether a leading
 * sign is taken, and whether a blank entry is Empty or Missing. The rows do not depend on each
 * other, and a failed check lets the loop go on to the next row.
 */
#include "common/TypedNumber.h"

#include <gtest/gtest.h>

namespace {

using V = TypedNumber::Verdict;
using F = TypedNumber::Field;
using Sign = TypedNumber::Sign;
using Empty = TypedNumber::Empty;

// The four rules combine sign and emptiness, so the same text can end differently: "-5" is
// NoNumber here but a Number under kSigned, and "" is Empty here but Missing under
// kUnsignedNeeded.
constexpr F kUnsigned{Sign::Refused, Empty::Allowed};
constexpr F kSigned{Sign::Allowed, Empty::Allowed};
constexpr F kUnsignedNeeded{Sign::Refused, Empty::Refused};
constexpr F kSignedNeeded{Sign::Allowed, Empty::Refused};

struct Case
{
    const char* typed;
    F field;
    V verdict;
    double value;
    // Rows without a number leave this out, which makes the loop demand an empty text for Empty,
    // Missing and NoNumber alike.
    const char* text = "";
};

TEST(TypedNumber, TakesPlainDecimalsAndRefusesEverythingElse)
{
    // The text handed back is trimmed and has a point for the comma, but is otherwise as typed:
    // "+2,5" gives "+2.5", "5." keeps its point and "007" its zeros.
    const Case cases[] = {
        // numbers, with either mark and blanks around
        {"12", kUnsigned, V::Number, 12.0, "12"},
        {"12.5", kUnsigned, V::Number, 12.5, "12.5"},
        {"92,5", kUnsigned, V::Number, 92.5, "92.5"},
        {"  0,063\t", kUnsignedNeeded, V::Number, 0.063, "0.063"},
        {",5", kUnsigned, V::Number, 0.5, ".5"},
        {"5.", kUnsigned, V::Number, 5.0, "5."},
        {"007", kUnsigned, V::Number, 7.0, "007"},
        // signs only where the field takes one
        {"-5", kUnsigned, V::NoNumber, 0.0},
        {"+5", kUnsigned, V::NoNumber, 0.0},
        {"-5", kSigned, V::Number, -5.0, "-5"},
        {"+2,5", kSignedNeeded, V::Number, 2.5, "+2.5"},
        {"-,5", kSigned, V::Number, -0.5, "-.5"},
        {"--5", kSigned, V::NoNumber, 0.0},
        {"5-", kSigned, V::NoNumber, 0.0},
        {"- 5", kSigned, V::NoNumber, 0.0},
        {"-", kSigned, V::NoNumber, 0.0},
        // empty where the field allows it, missing where it needs a number
        {"", kUnsigned, V::Empty, 0.0},
        {"   ", kSigned, V::Empty, 0.0},
        {"", kUnsignedNeeded, V::Missing, 0.0},
        {" \t ", kSignedNeeded, V::Missing, 0.0},
        // slips that the lenient readers turned into numbers
        {"abc", kUnsigned, V::NoNumber, 0.0},
        {"3O1.5", kUnsigned, V::NoNumber, 0.0},
        {"12,4abc", kUnsigned, V::NoNumber, 0.0},
        {"1.250,5", kUnsigned, V::NoNumber, 0.0},
        {"1.234.5", kUnsigned, V::NoNumber, 0.0},
        {"1e5", kUnsigned, V::NoNumber, 0.0},
        {"1E-3", kSigned, V::NoNumber, 0.0},
        {"62|x", kUnsigned, V::NoNumber, 0.0},
        {"1 000", kUnsigned, V::NoNumber, 0.0},
        {".", kUnsigned, V::NoNumber, 0.0},
        {",", kUnsignedNeeded, V::NoNumber, 0.0},
        {"0x10", kUnsigned, V::NoNumber, 0.0},
        {"inf", kSigned, V::NoNumber, 0.0},
        {"nan", kSigned, V::NoNumber, 0.0},
        {"12%", kUnsigned, V::NoNumber, 0.0},
        {"\xC2\xBD", kUnsigned, V::NoNumber, 0.0}, // "½"
        {"\xD9\xA3", kUnsigned, V::NoNumber, 0.0}, // an Arabic-Indic three
    };
    for (const Case& c : cases) {
        const TypedNumber::Reading reading = TypedNumber::Read(c.typed, c.field);
        EXPECT_EQ(reading.verdict, c.verdict) << '"' << c.typed << '"';
        EXPECT_DOUBLE_EQ(reading.value, c.value) << '"' << c.typed << '"';
        EXPECT_EQ(reading.text, c.text) << '"' << c.typed << '"';
        // A blank entry counts as accepted where the field may stay empty, so a caller must look
        // at the verdict before using the value, which is 0 for Empty too.
        EXPECT_EQ(reading.Accepted(), c.verdict == V::Number || c.verdict == V::Empty) << '"' << c.typed << '"';
    }
}

} // namespace

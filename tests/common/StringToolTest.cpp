/*
 * Pins the edge cases of the string functions in CStringTool: cutting, inserting, searching,
 * replacing, splitting into fields, and reading or writing delimited groups. The tests share no
 * state, and in the tables a function that changes its text gets a fresh std::string for each row.
 * Positions count bytes and field numbers start at 0; input out of range must give a defined
 * result, such as -1, an empty text or the unchanged text. Split, GetFieldCountStr and GetFieldStr
 * have to agree on where fields begin, so one test compares them with each other.
 */
#include "common/StringTool.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using T = CStringTool;

TEST(StringTool, DeleteInsertAndReplaceAt)
{
    // A negative index moves to 0 without shortening the count: index -2 with count 2 still
    // removes two characters, so "abcdef" becomes "cdef".
    struct DeleteCase
    {
        const char* text;
        int index;
        int count;
        const char* expected;
    } const deletes[] = {
        {"abcdef", 1, 2, "adef"},
        {"abcdef", 1, -1, "a"},     // negative count: to the end
        {"abcdef", 4, 10, "abcd"},  // beyond the end: to the end
        {"abcdef", 6, 1, "abcdef"}, // index at the end: nothing
        {"abcdef", 99, 1, "abcdef"},
        {"abcdef", -2, 2, "cdef"}, // negative index counts as 0
        {"", 0, 1, ""},
    };
    for (const auto& c : deletes) {
        std::string s = c.text;
        EXPECT_EQ(T::Delete(s, c.index, c.count), c.expected) << c.text << " " << c.index;
    }

    struct InsertCase
    {
        const char* text;
        int index;
        const char* part;
        const char* expected;
    } const inserts[] = {
        {"abc", 1, "XY", "aXYbc"}, {"abc", 3, "X", "abcX"},
        {"ab", 5, "X", "ab   X"}, // padded with blanks up to the index
        {"ab", 5, "", "ab"},      // an empty text does not pad either
        {"ab", -3, "X", "Xab"},
    };
    for (const auto& c : inserts) {
        std::string s = c.text;
        EXPECT_EQ(T::Insert(s, c.index, c.part), c.expected) << c.text << " " << c.index;
    }

    std::string s = "ab";
    EXPECT_EQ(T::InsertChar(s, 1, '-'), "a-b");
    s = "abcdef";
    // The three characters "bcd" go and one comes in, so the new part need not be as long as the
    // replaced one.
    EXPECT_EQ(T::ReplaceAt(s, 1, 3, "Z"), "aZef");
    s = "ab";
    // Past the end there is nothing to remove, but the text is padded as for Insert: two blanks
    // bring "ab" to index 4, where "Z" follows.
    EXPECT_EQ(T::ReplaceAt(s, 4, 1, "Z"), "ab  Z");
}

TEST(StringTool, ForwardSearches)
{
    // The start only limits where the search begins; the result still counts from the start of the
    // text. From index 2 the separator at 1 is skipped and the one at 3 is found.
    EXPECT_EQ(T::FindChar("a;b;c", ';', 2), 3);
    EXPECT_EQ(T::FindChar("a;b;c", ';', -5), 1);
    EXPECT_EQ(T::FindChar("a;b;c", ';', 99), -1);
    EXPECT_EQ(T::FindChar("abc", ';', 0), -1);
    EXPECT_EQ(T::Find("abcabc", "bc", 2), 4);
    EXPECT_EQ(T::Find("abcabc", "bc", 5), -1);
    EXPECT_EQ(T::Find("abcabc", "", 0), -1); // an empty text matches nothing
    EXPECT_EQ(T::Find("", "a", 0), -1);

    EXPECT_EQ(T::FindCharNoCase("xxAxa", 'a', 0), 2);
    EXPECT_EQ(T::FindCharNoCase("xxAxa", 'A', 3), 4);
    EXPECT_EQ(T::FindCharNoCase("QWE", 'w', 0), 1); // only the upper-case form present
    EXPECT_EQ(T::FindCharNoCase("QWE", 'z', 0), -1);
    EXPECT_EQ(T::FindCharNoCase("a1", '1', 0), 1);
}

// Case folding covers ASCII and the Western European letters, and positions
// stay byte positions of the original UTF-8 text.
TEST(StringTool, NoCaseFoldsWesternLettersWithoutShiftingPositions)
{
    // Expected values are byte positions: in "Größe ÄPFEL" the letters ö and ß take two bytes
    // each, so Ä stands at 8 and not at 6. × and ÷ lie as far apart in Unicode as À and à, so
    // folding by that distance alone would wrongly match them.
    struct Case
    {
        const char* text;
        const char* part;
        int expected;
    } const cases[] = {
        {"Größe ÄPFEL", "äpfel", 8}, {"ÄÖx", "X", 4}, {"STRAßE", "straße", 0}, {"ŠKODA Œuvre", "škoda", 0},
        {"ŠKODA Œuvre", "œUVRE", 7}, {"xŸ", "ÿ", 1},  {"xžŽ", "ŽŽ", 1},        {"×", "÷", -1}, // not a letter pair
        {"ÀÉÎÕÜÝÞ", "àéîõüýþ", 0},   {"abc", "", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(T::FindNoCase(c.text, c.part, 0), c.expected) << c.text << " / " << c.part;

    std::string s = "ÄÖÜ ABC ß Ÿ× ŠŒŽ É";
    EXPECT_EQ(T::MakeLower(s), "äöü abc ß ÿ× šœž é");
    std::string invalid = "A\xC3";
    EXPECT_EQ(T::MakeLower(invalid), "a\xC3"); // a cut sequence stays as it is
}

TEST(StringTool, ReverseSearchesReachIndexZero)
{
    // start is the last index at which a match may begin, not where it must end: "ab" in "abab" is
    // found at 2 from start 2, but only at 0 from start 1. A negative start, or one past the end,
    // searches the whole text.
    struct Case
    {
        const char* text;
        const char* part;
        int start;
        int expected;
    } const cases[] = {
        {"abxx", "ab", -1, 0}, // a match at the very beginning is found
        {"abxx", "ab", 0, 0},  {"abab", "ab", -1, 2}, {"abab", "ab", 1, 0}, {"abab", "ab", 2, 2}, {"abab", "ab", 99, 2},
        {"abab", "ab", -7, 2}, {"abc", "", -1, -1},   {"a", "abc", -1, -1}, {"", "a", -1, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(T::ReverseFind(c.text, c.part, c.start), c.expected)
            << c.text << " / " << c.part << " from " << c.start;

    EXPECT_EQ(T::ReverseFind("ABxx", "ab", -1), -1);
    EXPECT_EQ(T::ReverseFindNoCase("ABxx", "ab", -1), 0);
    // ä takes bytes 0 and 1 and b byte 2, so the second pair begins at byte 3.
    EXPECT_EQ(T::ReverseFindNoCase("äbÄb", "ÄB", -1), 3);
    EXPECT_EQ(T::ReverseFindCharNoCase("aXbx", 'x', 2), 1);
    EXPECT_EQ(T::ReverseFindCharNoCase("aXbx", 'x', -1), 3);
}

TEST(StringTool, FindReplace)
{
    struct Case
    {
        const char* text;
        const char* oldPart;
        const char* newPart;
        bool all;
        bool noCase;
        const char* expected;
        int count;
    } const cases[] = {
        {"a.b.c", ".", ",", true, false, "a,b,c", 2},
        {"a.b.c", ".", ",", false, false, "a,b.c", 1},
        {"aaa", "a", "aa", true, false, "aaaaaa", 3}, // goes on after the inserted text
        {"abc", "", "x", true, false, "abc", 0},      // empty search text: nothing, no loop
        {"abc", "x", "y", true, false, "abc", 0},
        {"a#CRLF#b", "#CRLF#", "\n", true, false, "a\nb", 1},
        {"Foo FOO foo", "foo", "bar", true, true, "bar bar bar", 3},
        {"Maß: ÄPFEL und Äpfel", "äpfel", "Birnen", true, true, "Maß: Birnen und Birnen", 2},
        {"xAbAbx", "ab", "-", true, true, "x--x", 2},
        {"xAbAbx", "ab", "ABAB", true, true, "xABABABABx", 2},
        {"Foo foo", "FOO", "x", false, true, "x foo", 1},
        {"Foo", "foo", "x", true, false, "Foo", 0},
    };
    for (const auto& c : cases) {
        std::string s = c.text;
        // Both functions change s in place and return the number of replacements. When nothing is
        // found the count is 0 and the text stays as it was.
        const int n = c.noCase ? T::FindReplaceNoCase(s, c.oldPart, c.newPart, c.all)
                               : T::FindReplace(s, c.oldPart, c.newPart, c.all);
        EXPECT_EQ(s, c.expected) << c.text << " / " << c.oldPart;
        EXPECT_EQ(n, c.count) << c.text << " / " << c.oldPart;
    }
}

TEST(StringTool, FieldCounts)
{
    EXPECT_EQ(T::CountChar("a;b;;c", ';'), 3);
    // The number of fields is the number of separators plus one. An empty text therefore has one
    // empty field, and a separator at the end opens another empty one.
    EXPECT_EQ(T::GetFieldCount("", ';'), 1);
    EXPECT_EQ(T::GetFieldCount("a;b;", ';'), 3);
    EXPECT_EQ(T::GetFieldCountStr("a#CRLF#b#CRLF#", "#CRLF#"), 3);
    // The matches lie at 0 and 2, which leaves three empty fields; a match at 1 would overlap the
    // first.
    EXPECT_EQ(T::GetFieldCountStr("aaaa", "aa"), 3); // occurrences do not overlap
    EXPECT_EQ(T::GetFieldCountStr("abc", ""), 1);
    EXPECT_EQ(T::GetFieldCountStr("", "@"), 1);
}

TEST(StringTool, GetField)
{
    // An empty result can mean an empty field, as in "a;;c" field 1, or a field that does not
    // exist, as in "a;b" field 5. A caller that must tell them apart needs the field count.
    struct Case
    {
        const char* text;
        const char* separator;
        int n;
        const char* expected;
    } const cases[] = {
        {"a;b", ";", 5, ""},
        {"a;b;;;;f", ";", 5, "f"},
        {"a;b;c", ";", 1, "b"},
        {"a;b;c", ";", 2, "c"},
        {"a;;c", ";", 1, ""},
        {"a;b", ";", -1, ""},
        {"", ";", 0, ""},
        {"abc", ";", 0, "abc"},
        {"x#CRLF#y#CRLF#z", "#CRLF#", 1, "y"},
        {"x#CRLF#y#CRLF#z", "#CRLF#", 2, "z"},
        {"x#CRLF#y", "#CRLF#", 2, ""},
        {"abc", "", 0, "abc"}, // empty separator: one field, the whole text
        {"abc", "", 1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(T::GetFieldStr(c.text, c.separator, c.n), c.expected) << c.text << " field " << c.n;
        // GetField takes a single character, so rows with a longer or an empty separator are
        // checked through GetFieldStr alone.
        if (std::string(c.separator).size() == 1) {
            EXPECT_EQ(T::GetField(c.text, c.separator[0], c.n), c.expected) << c.text << " field " << c.n;
        }
    }
}

TEST(StringTool, SplitGivesTheFieldsGetFieldReads)
{
    const std::pair<std::string, std::string> cases[] = {
        {"a;b;;;;f", ";"}, {"a;b;", ";"}, {"", ";"}, {"abc", ";"}, {"x#CRLF#y#CRLF#", "#CRLF#"},
        {"aaaa", "aa"},    {"abc", ""}, // no separator: no endless split
        {"1¿2¿", "¿"},
    };
    for (const auto& [text, separator] : cases) {
        const std::vector<std::string> fields = T::Split(text, separator);
        // The count is compared first because the loop below runs over the fields Split returned
        // and would not notice a missing one.
        ASSERT_EQ(static_cast<int>(fields.size()), T::GetFieldCountStr(text, separator)) << text;
        for (std::size_t i = 0; i < fields.size(); ++i)
            EXPECT_EQ(fields[i], T::GetFieldStr(text, separator, static_cast<int>(i))) << text << " field " << i;
    }
}

TEST(StringTool, GetFieldRangeKeepsTheLeadingSeparator)
{
    // A range that does not begin at field 0 keeps the separator before it, so two neighbouring
    // ranges join to the original: "a|b" and "|c|d" give "a|b|c|d". A last of -1 means up to the
    // end, and a last beyond the end is cut to it. A negative first, or a last before the first,
    // gives an empty text.
    struct Case
    {
        const char* text;
        int first;
        int last;
        const char* expected;
    } const cases[] = {
        {"a|b|c|d", 0, 1, "a|b"}, {"a|b|c|d", 2, -1, "|c|d"}, {"a|b|c|d", 1, 2, "|b|c"}, {"a", 0, 1, "a"},
        {"a|b|c", 2, -1, "|c"},   {"|b|c", 0, 1, "|b"},       {"a||c", 1, 1, "|"},       {"a|b", 3, -1, ""},
        {"a|b|c", 2, 1, ""},      {"a|b", -1, 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(T::GetFieldRange(c.text, '|', c.first, c.last), c.expected)
            << c.text << " " << c.first << ".." << c.last;
}

TEST(StringTool, DelimitedGroupsDoNotNest)
{
    // Groups are counted by their opening marks, and each ends at the next closing mark. In
    // "{a{b}c}" groups 0 and 1 both end at the first "}", which gives "a{b" and "b"; there is no
    // third opening mark for group 2.
    EXPECT_EQ(T::GetDelimitedField("{a{b}c}", "{", "}", 0), "a{b");
    EXPECT_EQ(T::GetDelimitedField("{a{b}c}", "{", "}", 1), "b");
    EXPECT_EQ(T::GetDelimitedField("{a{b}c}", "{", "}", 2), "");
    EXPECT_EQ(T::GetDelimitedField("p{a}q{b}", "{", "}", 1), "b");
    EXPECT_EQ(T::GetDelimitedField("x{a", "{", "}", 0), ""); // no close
    EXPECT_EQ(T::GetDelimitedField("<<a>><<b>>", "<<", ">>", 1), "b");
    EXPECT_EQ(T::GetDelimitedField("{a}", "", "}", 0), "");
    EXPECT_EQ(T::GetDelimitedField("{a}", "{", "}", -1), "");

    // Unlike GetDelimitedField, the range keeps the marks around its groups. A last of -1 or
    // beyond the last group reaches to the last group, and the text before the first and after the
    // last chosen group is left out.
    EXPECT_EQ(T::GetDelimitedFieldRange("{a}{b}{c}", '{', '}', 0, 1), "{a}{b}");
    EXPECT_EQ(T::GetDelimitedFieldRange("x{a}y{b}{c}z", '{', '}', 1, -1), "{b}{c}");
    EXPECT_EQ(T::GetDelimitedFieldRange("{a}{b}{c}", '{', '}', 1, 9), "{b}{c}");
    EXPECT_EQ(T::GetDelimitedFieldRange("{a}{b}{c}", '{', '}', 3, -1), "");
    EXPECT_EQ(T::GetDelimitedFieldRange("{a}{b}{c}", '{', '}', 2, 1), "");
}

TEST(StringTool, SetFieldAppendsMissingSeparators)
{
    // Only as many separators are added as the field number needs: field 3 of "a" needs three,
    // which gives "a;;;v". A negative number leaves the text alone.
    struct Case
    {
        const char* text;
        int n;
        const char* value;
        const char* expected;
    } const cases[] = {
        {"a", 2, "x", "a;;x"},  {"a;b;c;d", 2, "x", "a;b;x;d"}, {"a;b;c", 2, "x", "a;b;x"},
        {"a", 3, "v", "a;;;v"}, {"a;b", 0, "x", "x;b"},         {"a", 0, "x", "x"},
        {"", 1, "x", ";x"},     {"a;b", 1, "", "a;"},           {"a;b", -1, "x", "a;b"},
    };
    for (const auto& c : cases) {
        std::string s = c.text;
        EXPECT_EQ(T::SetField(s, ';', c.n, c.value), c.expected) << c.text << " field " << c.n;
    }
}

TEST(StringTool, SetDelimitedFieldRebuildsTheGroups)
{
    // The calls up to the last "{a}{B}{}{x}" build on the same s, so their order matters. Setting
    // group 3 of a text with two groups first adds the empty group 2.
    std::string s = "{a}{b}";
    EXPECT_TRUE(T::SetDelimitedFieldStr(s, "{", "}", 3, "x"));
    EXPECT_EQ(s, "{a}{b}{}{x}");
    EXPECT_FALSE(T::SetDelimitedFieldStr(s, "{", "}", 3, "x")); // same content
    EXPECT_EQ(s, "{a}{b}{}{x}");
    EXPECT_TRUE(T::SetDelimitedField(s, '{', '}', 1, "B"));
    EXPECT_EQ(s, "{a}{B}{}{x}");

    s = "p{a}q";
    // The return value tells whether the whole text changed, not just the group: the content "a"
    // is the same as before, yet the result is true because "p" and "q" are dropped.
    EXPECT_TRUE(T::SetDelimitedField(s, '{', '}', 0, "a")); // text outside the groups goes
    EXPECT_EQ(s, "{a}");

    s = "{a}}"; // two closes: two groups, the second unreadable
    // The number of groups to rebuild comes from the closing marks here. Group 1 has no opening
    // mark, so it reads as empty and is written back as "{}".
    EXPECT_TRUE(T::SetDelimitedField(s, '{', '}', 0, "z"));
    EXPECT_EQ(s, "{z}{}");

    s = "{a}";
    // An empty opening mark or a negative number is refused: the result is false and s stays
    // untouched.
    EXPECT_FALSE(T::SetDelimitedFieldStr(s, "", "}", 0, "x"));
    EXPECT_FALSE(T::SetDelimitedFieldStr(s, "{", "}", -1, "x"));
    EXPECT_EQ(s, "{a}");
}

} // namespace

TEST(StringTool, TrimmedTakesOnlyTheGivenCharactersFromTheEnds)
{
    // A null blanks stands for the call without a second argument, whose default set takes blanks,
    // tabs and line ends. With " " given, a tab at the end stops the trimming, so "\t16 \t" stays
    // whole.
    const struct
    {
        const char* text;
        const char* blanks;
        const char* expected;
    } cases[] = {
        {" \t4/8\r\n", nullptr, "4/8"}, {"   ", nullptr, ""},        {"", nullptr, ""},
        {"a b", nullptr, "a b"},        {"\t16 \t", " ", "\t16 \t"}, {"  0/32\t", " ", "0/32\t"},
    };
    for (const auto& c : cases) {
        const std::string trimmed = c.blanks ? CStringTool::Trimmed(c.text, c.blanks) : CStringTool::Trimmed(c.text);
        EXPECT_EQ(trimmed, c.expected) << '"' << c.text << '"';
    }
}

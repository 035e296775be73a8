/*
 * Checks how a RequirementSet answers after Set has been given two texts: a requirement line of
 * 100 fields separated by semicolons, and a material line made of blocks in braces. The helpers
 * build the first text from a sparse map, so a test names only the fields it cares about, while
 * the second is one fixed constant. Results come back through reference parameters, and some tests
 * fill these beforehand to see whether a call overwrites them. Set can be called again on the same
 * object, and the new texts then replace what the old ones left.
 */
#include "common/kurve/RequirementSet.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// A requirement line of 100 fields with the given ones set.
std::string RequirementLine(const std::map<int, std::string>& fields)
{
    std::string line;
    for (int i = 0; i < 100; ++i) {
        // The separator precedes each field except the first, so 100 fields give 99 semicolons and
        // the index of a field equals the number of semicolons before it.
        if (i > 0)
            line += ';';
        const auto it = fields.find(i);
        if (it != fields.end())
            line += it->second;
    }
    return line;
}

// The line written when a catalogue material is assigned to a new record.
std::string SdmLine()
{
    // These fields stay empty while the others from 27 up hold '#'. None of them is a sieve or
    // token field in the tables below, so each kind asked for on this line meets a '#'.
    const std::set<int> empty = {28, 33, 36, 39, 42, 45, 48, 51, 53, 56, 58, 61};
    std::map<int, std::string> fields = {{0, "SDM"}, {2, "31,5/63 Gleisschotter"}, {8, "[SDM-DBDBDB-GS-0001]"}};
    for (int i = 27; i < 100; ++i) {
        if (!empty.count(i))
            fields[i] = "#";
    }
    return RequirementLine(fields);
}

// The two lists do not overlap, because they go with different calls: these kinds have a sieve and
// a token and are read with GetRequirementWithLabel, the single kinds have only a token and are
// read with GetRequirement. Kinds 13 to 19 are in neither.
const int kPointKinds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 26, 28, 29};
const int kSingleKinds[] = {20, 21, 22, 23, 24, 25, 27};

// The sieve rows fill the fifth block, separated by '@', and their parts are separated by '|'.
// Counted from 0, the parts tested below are sieve (0), limit (1), name (2), retained (4),
// evaluate (5), second sieve (7) and line number (8). The first row ends before part 8.
const char* const kMaterialLine = "{0}{SDM-DBDBDB-GS-0001|31,5/63 Gleisschotter|0.063 0.5 22.4|0.063 1@22.4 3@63 98|"
                                  "2024-01-01 10:00|}{1|0.02|90.0}{||||}"
                                  "{0.063|1.0_LE|0.063 (GS)|1||1||@22.4|0-5|Kornscheide (GS)|1||0|||-3"
                                  "@31.5|50_GE|4. Zwischensieb (GS)|1|1|1||63|2}"
                                  "{[VA_GS_KORNFORM|5-30][VA_GS_WASSER|0,5_LE]}{|Linie 1|Linie 2}";

TEST(RequirementSet, ReadsEveryKindFromItsFields)
{
    // Kinds 0 to 2 answer with a fixed sieve, kind 10 with an empty one, and the rest read it from
    // the line. For kind 3, field 34 holds "31.5" and field 35 holds "7_LE", and both come back.
    struct Case
    {
        int kind;
        int sieveField; // -1: fixed text
        const char* sieve;
        int tokenField;
    } const cases[] = {
        {0, -1, "0.09", 27}, {1, -1, "0.02", 31}, {2, -1, "0.063", 32}, {3, 34, "", 35},
        {4, 37, "", 38},     {5, 40, "", 41},     {6, 43, "", 44},      {7, 46, "", 47},
        {8, 49, "", 50},     {9, 59, "", 60},     {10, -1, "", 57},     {11, 66, "", 67},
        {12, 64, "", 65},    {26, 82, "", 83},    {28, 86, "", 87},     {29, 88, "", 89},
    };
    for (const Case& c : cases) {
        // Only the fields of one kind are filled, so a kind that read a neighbour's field would
        // find it empty and fail here.
        std::map<int, std::string> fields = {{c.tokenField, "7_LE"}};
        if (c.sieveField >= 0)
            fields[c.sieveField] = "31.5";
        RequirementSet set;
        ASSERT_TRUE(set.Set(RequirementLine(fields), ""));
        // The old contents show that both outputs are written, even when the sieve of the kind is
        // empty, as for kind 10.
        std::string sieve = "old";
        std::string token = "old";
        EXPECT_TRUE(set.GetRequirementWithLabel(c.kind, sieve, token)) << c.kind;
        EXPECT_EQ(sieve, c.sieveField >= 0 ? "31.5" : c.sieve) << c.kind;
        EXPECT_EQ(token, "7_LE") << c.kind;
    }

    // Kind numbers do not follow the order of the fields: 21 reads field 81 but 22 reads field 80,
    // so no fixed offset can replace the table.
    const std::pair<int, int> singles[] = {{20, 52}, {21, 81}, {22, 80}, {23, 54}, {24, 55}, {25, 84}, {27, 85}};
    for (const auto& [kind, field] : singles) {
        RequirementSet set;
        set.Set(RequirementLine({{field, "5-30"}}), "");
        std::string token;
        EXPECT_TRUE(set.GetRequirement(kind, token)) << kind;
        EXPECT_EQ(token, "5-30") << kind;
    }
}

TEST(RequirementSet, AbsentRequirements)
{
    // '#' anywhere in the field, an empty field, the catalogue form, an empty line
    const std::string lines[] = {
        RequirementLine({{35, "5_LE#"}, {52, "#"}}),
        RequirementLine({}),
        SdmLine(),
        "",
    };
    for (const std::string& line : lines) {
        RequirementSet set;
        set.Set(line, "");
        for (int kind : kPointKinds) {
            std::string sieve;
            std::string token;
            EXPECT_FALSE(set.GetRequirementWithLabel(kind, sieve, token)) << kind << " in " << line;
        }
        for (int kind : kSingleKinds) {
            std::string token;
            EXPECT_FALSE(set.GetRequirement(kind, token)) << kind << " in " << line;
        }
        for (int n = 0; n < 4; ++n) {
            std::string a, b, c;
            EXPECT_FALSE(set.GetTripleRequirement(n, a, b, c)) << n << " in " << line;
        }
    }
    RequirementSet sdm;
    sdm.Set(SdmLine(), "");
    EXPECT_FALSE(sdm.HasTripleRequirements());
    EXPECT_EQ(sdm.GetSieveList(), "[SDM-DBDBDB-GS-0001]");
}

// A kind that the called method does not know leaves the outputs alone, and the result only tells
// whether the passed token has text. Kind 20 is a single kind, so the labelled call keeps "9_GE"
// and returns true although field 52 holds "2_LE". A caller must therefore empty the token before
// asking.
TEST(RequirementSet, KindOutsideTheTablesAnswersFromThePassedToken)
{
    RequirementSet set;
    set.Set(RequirementLine({{27, "1_LE"}, {52, "2_LE"}}), "");
    std::string sieve = "keep";
    std::string token = "9_GE";
    EXPECT_TRUE(set.GetRequirementWithLabel(20, sieve, token));
    EXPECT_EQ(sieve, "keep");
    EXPECT_EQ(token, "9_GE");
    token = "";
    EXPECT_FALSE(set.GetRequirement(0, token));
    EXPECT_EQ(token, "");
}

TEST(RequirementSet, AlternativesOfTheFineSieve)
{
    RequirementSet set;
    // Field 32 is the token field of kind 2. The part before the slash is the first alternative,
    // the part after it the second.
    set.Set(RequirementLine({{1, "Gemisch A/B"}, {32, "0.5_LE/1.0_LE"}}), "");
    EXPECT_TRUE(set.HasAlternatives());
    std::string sieve;
    std::string token;
    ASSERT_TRUE(set.GetRequirementWithLabel(2, sieve, token));
    EXPECT_EQ(token, "0.5_LE");
    set.SetAlternative(true);
    ASSERT_TRUE(set.GetRequirementWithLabel(2, sieve, token));
    EXPECT_EQ(token, "1.0_LE");
    // without a second alternative nothing is claimed
    set.Set(RequirementLine({{32, "0.5_LE/"}}), "");
    // The second alternative was chosen above and no new choice is made. The empty text after the
    // slash counts as no requirement and does not fall back to "0.5_LE", while a token without a
    // slash is returned whole.
    EXPECT_FALSE(set.GetRequirementWithLabel(2, sieve, token));
    set.Set(RequirementLine({{32, "0.5_LE"}}), "");
    ASSERT_TRUE(set.GetRequirementWithLabel(2, sieve, token));
    EXPECT_EQ(token, "0.5_LE");

    // A slash with a digit on both sides, as in "0/32", does not announce alternatives. A digit on
    // one side only, as in "2/" or "/2", is not enough to rule them out.
    struct Case
    {
        const char* heading;
        bool alternatives;
    } const headings[] = {
        {"Gemisch A/B", true}, {"0/2", false}, {"KG 0/32", false}, {"2/", true}, {"/2", true}, {"ohne", false},
    };
    for (const Case& c : headings) {
        RequirementSet h;
        h.Set(RequirementLine({{1, c.heading}}), "");
        EXPECT_EQ(h.HasAlternatives(), c.alternatives) << c.heading;
    }
}

TEST(RequirementSet, TriplesSieveListAndHeading)
{
    RequirementSet set;
    set.Set(RequirementLine({{1, "Kopf"},
                             {2, "Bez"},
                             {4, "Vier"},
                             {5, "Fuenf"},
                             {6, "Sechs"},
                             {7, "Sieben"},
                             {8, "0.063"},
                             {9, "0.5"},
                             {12, "22.4"},
                             {24, "63 "},
                             {68, "#"},
                             {71, "a1"},
                             {72, "b1"},
                             {73, "c1"},
                             {74, "#"},
                             {77, "#"}}),
            "");
    // Empty fields between the sizes are skipped and the blank after "63" is trimmed, so gaps add
    // neither a separator nor to the count.
    EXPECT_EQ(set.GetSieveList(), "0.063;0.5;22.4;63");
    EXPECT_EQ(set.GetSieveCount(), 4);
    EXPECT_TRUE(set.HasTripleRequirements());
    std::string a, b, c;
    // Each triple takes three fields from 68 on: number 0 has 68 to 70, number 1 has 71 to 73. The
    // '#' in field 68 makes number 0 absent.
    EXPECT_FALSE(set.GetTripleRequirement(0, a, b, c));
    ASSERT_TRUE(set.GetTripleRequirement(1, a, b, c));
    EXPECT_EQ(a + b + c, "a1b1c1");
    // Number 4 is past the last triple. The three strings still hold "a1", "b1" and "c1" from the
    // call before, so the next check proves that a failed call empties them.
    EXPECT_FALSE(set.GetTripleRequirement(4, a, b, c));
    EXPECT_EQ(a + b + c, "");

    // Forms 0 and 1 use the same fields 1, 5, 4 and 6 and differ only in the width of the gaps.
    // Form 3 takes 2, 6, 7 and 5 and ends with a blank.
    EXPECT_EQ(set.FormatRequirementText(0), "Kopf Fuenf       (Vier)       Sechs");
    EXPECT_EQ(set.FormatRequirementText(1), "Kopf Fuenf (Vier) Sechs");
    EXPECT_EQ(set.FormatRequirementText(3), "Bez Sechs Sieben (Fuenf) ");
    EXPECT_EQ(set.FormatRequirementText(2), "");
    set.Set(RequirementLine({{2, "Bez"}}), "");
    // Missing fields drop their text and their brackets but keep the separators, which leaves four
    // blanks after "Bez".
    EXPECT_EQ(set.FormatRequirementText(3), "Bez    ");

    RequirementSet empty;
    empty.Set("", "");
    EXPECT_EQ(empty.GetSieveList(), "");
    EXPECT_EQ(empty.GetSieveCount(), 0);
}

TEST(RequirementSet, SieveRowsOfTheMaterialLine)
{
    RequirementSet set;
    set.Set(SdmLine(), kMaterialLine);
    EXPECT_EQ(set.GetWTS(), "0.063 1@22.4 3@63 98");
    ASSERT_EQ(set.GetSieveRowCount(), 3);
    EXPECT_EQ(set.GetLineTexts(), "|Linie 1|Linie 2");

    std::string sieve1, sieve2, limit, name, text;
    // These start values are the opposite of what row 0 holds, so an output that was not written
    // would be noticed.
    bool retained = true;
    bool evaluate = false;
    int lineNumber = -1;
    ASSERT_TRUE(set.GetSieveRow(0, sieve1, sieve2, limit, name, retained, evaluate, text, lineNumber));
    EXPECT_EQ(sieve1, "0.063");
    EXPECT_EQ(limit, "1.0_LE");
    EXPECT_EQ(name, "0.063 (GS)");
    EXPECT_FALSE(retained);
    EXPECT_TRUE(evaluate);
    EXPECT_EQ(sieve2, "");
    EXPECT_EQ(lineNumber, 0);

    ASSERT_TRUE(set.GetSieveRow(1, sieve1, sieve2, limit, name, retained, evaluate, text, lineNumber));
    EXPECT_FALSE(evaluate);
    EXPECT_EQ(lineNumber, 0); // "-3" is read as 0

    ASSERT_TRUE(set.GetSieveRow(2, sieve1, sieve2, limit, name, retained, evaluate, text, lineNumber));
    EXPECT_TRUE(retained);
    EXPECT_EQ(sieve2, "63");
    EXPECT_EQ(lineNumber, 2);

    EXPECT_FALSE(set.GetSieveRow(3, sieve1, sieve2, limit, name, retained, evaluate, text, lineNumber));
    // Both ends of the index are guarded: with three rows, 3 and -1 are refused.
    EXPECT_FALSE(set.GetSieveRow(-1, sieve1, sieve2, limit, name, retained, evaluate, text, lineNumber));
    EXPECT_EQ(set.FindSecondaryRequirement("VA_GS_WASSER"), "VA_GS_WASSER|0,5_LE");
}

TEST(RequirementSet, ReusedSetStartsClean)
{
    RequirementSet set;
    set.Set("", kMaterialLine);
    ASSERT_EQ(set.GetSieveRowCount(), 3);
    ASSERT_FALSE(set.GetLineTexts().empty());

    // An empty material line must clear the rows, the line texts and the secondary tests of the
    // previous one, or a reused set would judge a material by another's limits.
    set.Set(RequirementLine({{35, "5_LE"}}), "");
    EXPECT_EQ(set.GetSieveRowCount(), 0);
    EXPECT_EQ(set.GetSieveRequirements(), "");
    EXPECT_EQ(set.GetLineTexts(), "");
    EXPECT_EQ(set.FindSecondaryRequirement("VA_GS_WASSER"), "");

    // a copy keeps its own state
    RequirementSet copy = set;
    copy.Set("", kMaterialLine);
    EXPECT_EQ(copy.GetSieveRowCount(), 3);
    EXPECT_EQ(set.GetSieveRowCount(), 0);
}

} // namespace

/*
 * Checks how one-line material definitions are read, completed and written back, and what the
 * built-in list of such lines contains. A line goes through ParseMaterialRecord into a record of
 * keyed values, where empty texts are filled in from the ID and the name, and FormatMaterialRecord
 * turns the record back into a line. The built-in lines take the same path, so changing a
 * derivation rule can fail the list checks as well as the record checks. The tests are mostly
 * tables of cases walked by a loop, and they share only the constant sample lines and the Parsed
 * helper, so they can run in any order.
 */
#include "common/kurve/BuiltInMaterials.h"
#include "common/kurve/MaterialRecord.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Braces enclose groups, "|" separates fields, "@" separates sieve rows and square brackets
// enclose secondary tests. The line serves both as parser input and as the exact text expected at
// index 1 of the built-in list, so an edit here affects both uses. Its name still carries "*3*",
// the regulation and the date, which parsing moves to other fields.
const char* const kGs0001 =
    "{0}{SDM-DBDBDB-GS-0001|31,5/63 Gleisschotter (neu) - Nasssiebung*3* DIN EN 13450 / DBS 918061 "
    "August 2006|0.063 0.5 22.4 31.5 40.0 50.0 63.0 80.0}{1|0.02|90.0}{||||}{0.063|1.0_LE|0.063 (GS)|1||"
    "1||@22.4|0-5|Kornscheide (GS)|1||1||@31.5|1-25|Überkorn (GS)|1||1||@40|30-65|0. Zwischensieb (GS)|1||"
    "1||@50|65-99|1. Zwischensieb (GS)|1||1||@63|97-99|2. Zwischensieb (GS)|1||1||@80|100_EQ|3. "
    "Zwischensieb (GS)|1||1||@31.5|50_GE|4. Zwischensieb (GS)|1|1|1||63}{[VA_GS_KORNFORM|5-30]"
    "[VA_GS_LAENGER100|6_LE][VA_GS_WASSER|0,5_LE][VA_GS_KRISTALL|3,0_LT_D|22.4][VA_GS_REINHEIT|1.0_LE]"
    "[VA_GS_PLATTIGKEIT|0-35]}";

// Compared with the list entry at index 29 over its full length, so a change to any limit in that
// entry shows up, not just a change of ID.
const char* const kBk0101 =
    "{0}{SDM-DBDBDB-BK-0101|KG1 (0/32)|0.02 0.063 0.125 0.25 0.5 1 2 4 8 16 31.5 45}{1|0.02|45}{||||}"
    "{0.02|3_LE||1||1||@0.063|5_LE||1||1||@0.125|7-17||1||1||@0.25|12-32||1||1||@0.5|23-43||1||1||"
    "@1|32-53||1||1||@2|40-60||1||1||@4|50-71||1||1||@8|62-82||1||1||@10|85_LE||1||1||@16|73-92||1||1||"
    "@31.5|85-99||1||1||}{[VA_GS_KORNFORM|]}";

MaterialRecord Parsed(const std::string& line)
{
    MaterialRecord record;
    // A non-fatal check is needed because gtest's ASSERT macros can only be used in functions
    // returning void. After a failure the record is still returned and the caller's comparisons
    // run on it. Captions are expected to give true as well, so the result does not tell a record
    // from a caption; HasName does.
    EXPECT_TRUE(ParseMaterialRecord(record, line));
    return record;
}

// Reading and writing must be exact inverses once a line has all its groups and nothing is left to
// derive.
TEST(MaterialRecord, FullLineRoundTrips)
{
    // The first line puts separators inside values: "@" in the fourth field of the ID group, "<t>"
    // and "<k>" marks in a sieve row, and "|" in the last group, which must come back as one
    // value. Its creation time is already stored, so the stamp in the ID adds nothing. The second
    // line gives every field its own letter, so two swapped keys would show.
    const std::string lines[] = {
        "{0}{SDM-240315103012345|Überkorn-Splitt 2/8|0.063 2 8 11.2|0.063 1@2 5@8 95|2024-03-15 10:30|"
        "2024-04-01 08:00}{1|0.02|100.0}{Edelsplitt|TL Gestein-StB|Erstprüfung|12.50|2024-01-01}"
        "{0.063|1.0_LE|Feinanteil|1||1||@2|5-20|<t>d<n>|1||1|x<k>y|4}{[VA_KORNF|20_LE|1|2-8][VA_PLATT|15_LE]}"
        "{Linie 1|Linie 2}",
        // Nothing to derive and nothing empty to fill in.
        "{0}{X|a|b|c|d|e}{f|g|h}{i|j|k|l|m}{n}{o}{p}",
    };
    for (const std::string& line : lines) {
        const MaterialRecord record = Parsed(line);
        EXPECT_EQ(FormatMaterialRecord(record), line);
    }
}

// The input has six groups and only three fields beside the ID. The output has seven groups with
// all separators written out, so a formatted built-in line is not equal to its source.
TEST(MaterialRecord, BuiltInLineGainsEmptyFieldsAndDerivedTexts)
{
    const MaterialRecord record = Parsed(kGs0001);
    // Rows and tests are taken from the record itself and put into the expected text, so the
    // whole-line comparison proves only where they are placed. The two prefix checks below it look
    // at their content.
    const std::string rows = record.GetValue("SIEBANFORDERUNGEN");
    const std::string tests = record.GetValue("NEBENPRUEFUNGEN");
    EXPECT_EQ(FormatMaterialRecord(record),
              "{0}{SDM-DBDBDB-GS-0001|31,5/63 Gleisschotter (neu) - Nasssiebung|"
              "0.063 0.5 22.4 31.5 40.0 50.0 63.0 80.0||2006-08-01|}{1|0.02|90.0}"
              "{Gleisschotter|DIN EN 13450 / DBS 918061|Werkseigene Produktionskontrolle||}{"
                  + rows + "}{" + tests + "}{}");
    EXPECT_EQ(rows.substr(0, 31), "0.063|1.0_LE|0.063 (GS)|1||1||@");
    EXPECT_EQ(tests.substr(0, 21), "[VA_GS_KORNFORM|5-30]");

    // A caption is no record: every key stays empty.
    const MaterialRecord caption = Parsed(" ==== Gleisschotter, neu ====");
    // The separators show the field counts: six in the ID group, three and five in the next two,
    // then three groups holding a single value, 17 keys in all. The leading "{0}" is written even
    // for an empty record.
    EXPECT_EQ(FormatMaterialRecord(caption), "{0}{|||||}{||}{||||}{}{}{}");
    EXPECT_FALSE(caption.HasName());
}

// The text after the name is split by meaning: in the first case "DIN EN 13450 / DBS 918061"
// becomes SPEZ_2 and "August 2006" becomes the creation time 2006-08-01, the first day of that
// month. The ID alone decides the class texts, which is why the three "KG2 (0/32)" cases end up as
// Brechkorn, Rundkorn and Recycling.
TEST(MaterialRecord, DerivesTextsFromIdAndName)
{
    struct Case
    {
        const char* id;
        const char* name;
        const char* spez1;
        const char* spez2;
        const char* expectName;
        const char* expectSpez1;
        const char* expectSpez2;
        const char* expectSpez3;
        const char* expectCtime;
        // Expected return value: true as soon as one text differs from before. The GSRC case keeps
        // its name and is still true because class texts were filled in.
        bool changed;
    } const cases[] = {
        {"SDM-DBDBDB-GS-0001", "31,5/63 Gleisschotter (neu) - Nasssiebung*3* DIN EN 13450 / DBS 918061 August 2006", "",
         "", "31,5/63 Gleisschotter (neu) - Nasssiebung", "Gleisschotter", "DIN EN 13450 / DBS 918061",
         "Werkseigene Produktionskontrolle", "2006-08-01", true},
        {"SDM-DBDBDB-GS-0007", "31,5/63 Gleisschotter (neu) - Nasssiebung*2* DBS 918 061 August 2006", "", "",
         "31,5/63 Gleisschotter (neu) - Nasssiebung", "Gleisschotter", "DBS 918 061",
         "Werkseigene Produktionskontrolle", "2006-08-01", true},
        // The short edition leaves "*2* " behind, which the ballast rule cuts off.
        {"SDM-DBDBDB-GS-0013", "22,4/63 Gleisschotter (neu) - Nasssiebung*2* DBS 918 061", "", "",
         "22,4/63 Gleisschotter (neu) - Nasssiebung", "Gleisschotter", "DBS 918 061",
         "Werkseigene Produktionskontrolle", "", true},
        {"SDM-DBDBDB-GSRC-0019", "31,5/63 Gleisschotter (aufbereitet) - Nasssiebung", "", "",
         "31,5/63 Gleisschotter (aufbereitet) - Nasssiebung", "Gleisschotter", "", "Werkseigene Produktionskontrolle",
         "", true},
        // Class texts replace what was there; a kept SPEZ_2 stays.
        {"SDM-DBDBDB-BK-0105", "KG2 (0/32)", "Kies", "ZTV", "KG2 (0/32)", "Brechkorn", "ZTV",
         "Werkseigene Produktionskontrolle", "", true},
        {"SDM-DBDBDB-RK-0205", "KG2 (0/32)", "", "", "KG2 (0/32)", "Rundkorn", "", "Werkseigene Produktionskontrolle",
         "", true},
        {"SDM-DBDBDB-RC-0305", "KG2 (0/32)", "", "", "KG2 (0/32)", "Recycling", "", "Werkseigene Produktionskontrolle",
         "", true},
        // A user's definition: only a regulation in its name is moved out, and only after
        // the name's first character.
        {"SDM-240315103012345", "Schotter DBS 918 061", "Schotter", "", "Schotter ", "Schotter", "DBS 918 061", "", "",
         true},
        {"SDM-240315103012345", "DBS 918 061 Schotter", "Schotter", "", "DBS 918 061 Schotter", "Schotter", "", "", "",
         false},
        {"SDM-240315103012345", "Sand 0/2", "Sand", "TL", "Sand 0/2", "Sand", "TL", "", "", false},
    };
    for (const Case& c : cases) {
        std::string name = c.name, spez1 = c.spez1, spez2 = c.spez2, spez3, ctime;
        // The call rewrites its arguments in place, so it has to come before the comparisons, and
        // each case needs fresh copies. spez3 and ctime start empty.
        EXPECT_EQ(DeriveMaterialSpecifications(c.id, name, spez1, spez2, spez3, ctime), c.changed) << c.id;
        EXPECT_EQ(name, c.expectName) << c.id;
        EXPECT_EQ(spez1, c.expectSpez1) << c.id;
        EXPECT_EQ(spez2, c.expectSpez2) << c.id;
        EXPECT_EQ(spez3, c.expectSpez3) << c.id;
        EXPECT_EQ(ctime, c.expectCtime) << c.id;
    }
}

// A stamp is "SDM-" followed by exactly 15 digits, optionally with a suffix such as "-7". The
// first ten give the result: 24 03 15 10 30 becomes 2024-03-15 10:30, and the remaining five are
// not shown. With 14 or 16 digits, or without the prefix, the result is empty.
TEST(MaterialRecord, CreationTimeFromStampInId)
{
    struct Case
    {
        const char* id;
        const char* expected;
    } const cases[] = {
        {"SDM-240315103012345", "2024-03-15 10:30"},
        {"SDM-240315103012345-7", "2024-03-15 10:30"},
        {"SDM-24031510301234", ""},
        {"SDM-2403151030123456", ""},
        {"SDM-DBDBDB-GS-0001", ""},
        {"240315103012345", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatStampAsDateTime(c.id), c.expected) << c.id;

    // Parsing fills an empty creation time and keeps a stored one.
    EXPECT_EQ(Parsed("{0}{SDM-240315103012345|Sand}").GetValue("CTIME"), "2024-03-15 10:30");
    // Here all six fields are present and the fifth is empty, which must count the same as a line
    // that ends after the name.
    EXPECT_EQ(Parsed("{0}{SDM-240315103012345|Sand||||}").GetValue("CTIME"), "2024-03-15 10:30");
    EXPECT_EQ(Parsed("{0}{SDM-240315103012345|Sand|||2023-01-02 03:04|}").GetValue("CTIME"), "2023-01-02 03:04");
}

// The entry comes back without its brackets but with all its fields. The start of a test name is
// enough, so "VA_GS_REIN" finds VA_GS_REINHEIT, while "VA_KORNF" does not match VA_GS_KORNFORM.
TEST(MaterialRecord, FindsSecondaryTestEntries)
{
    const MaterialRecord gs = Parsed(kGs0001);
    EXPECT_EQ(gs.FindSecondaryTestEntry("VA_GS_KRISTALL"), "VA_GS_KRISTALL|3,0_LT_D|22.4");
    EXPECT_EQ(gs.FindSecondaryTestEntry("VA_GS_REIN"), "VA_GS_REINHEIT|1.0_LE");
    EXPECT_EQ(gs.FindSecondaryTestEntry("VA_KORNF"), "");

    // The walk ends at the first empty entry.
    MaterialRecord record;
    // The "[]" in the middle hides VA_KORNF although its entry is well formed, so code that builds
    // this value must not leave an empty entry before others.
    record.SetValue("NEBENPRUEFUNGEN", "[VA_PLATT|15_LE][][VA_KORNF|20_LE]");
    EXPECT_EQ(record.FindSecondaryTestEntry("VA_PLATT"), "VA_PLATT|15_LE");
    EXPECT_EQ(record.FindSecondaryTestEntry("VA_KORNF"), "");
}

// A record stores a value under any key, and a key that was not set reads as empty. NOTE can
// therefore be read back but is lost when the record is written as a line; GRUNDPR survives as the
// fourth field of its group.
TEST(MaterialRecord, ValuesOfUnknownKeysAndMissingKeys)
{
    MaterialRecord record;
    EXPECT_EQ(record.GetValue("GRUNDPR"), "");
    EXPECT_EQ(record.GetValue("NOTE"), "");
    record.SetValue("NOTE", "n");
    record.SetValue("GRUNDPR", "12.50");
    EXPECT_EQ(record.GetValue("NOTE"), "n");
    EXPECT_EQ(record.GetValue("GRUNDPR"), "12.50");
    // Only the seventeen keys belong to the one-line form.
    EXPECT_EQ(FormatMaterialRecord(record), "{0}{|||||}{||}{|||12.50|}{}{}{}");
}

// Each block is a caption followed by its records, with a line holding one space between blocks.
// The current list also ends with such a line, at index 57, so the older blocks can follow
// directly from 58. The older list has none after its last record at index 92.
TEST(BuiltInMaterials, BlockOrderAndCaptions)
{
    struct Case
    {
        bool withOlder;
        std::size_t count;
        std::size_t index;
        const char* text; // a caption, or the start of a record line up to its ID
    } const cases[] = {
        {false, 58, 0, " ==== Gleisschotter, neu ===="},
        {false, 58, 1, "{0}{SDM-DBDBDB-GS-0001|"},
        {false, 58, 18, "{0}{SDM-DBDBDB-GS-0018|"},
        {false, 58, 19, " "},
        {false, 58, 20, " ====  Gleisschotter, aufbereitet ===="},
        {false, 58, 21, "{0}{SDM-DBDBDB-GSRC-0019|"},
        {false, 58, 26, "{0}{SDM-DBDBDB-GSRC-0024|"},
        {false, 58, 27, " "},
        {false, 58, 28, " ==== Korngezelke Brechkorn ===="},
        {false, 58, 29, kBk0101},
        {false, 58, 31, "{0}{SDM-DBDBDB-BK-0105|"},
        {false, 58, 36, "{0}{SDM-DBDBDB-BK-0114|"},
        {false, 58, 37, " "},
        {false, 58, 38, " ==== Korngezelke Rundkorn ===="},
        {false, 58, 41, "{0}{SDM-DBDBDB-RK-0205|"},
        {false, 58, 47, " "},
        {false, 58, 48, " ==== Korngezelke RC ===="},
        {false, 58, 51, "{0}{SDM-DBDBDB-RC-0305|"},
        {false, 58, 56, "{0}{SDM-DBDBDB-RC-0314|"},
        {false, 58, 57, " "},
        {true, 93, 57, " "},
        {true, 93, 58, " ==== Korngezelke Brechkorn alt ===="},
        {true, 93, 59, "{0}{SDM-DBDBDB-BK-0025|KG1|}"},
        {true, 93, 63, "{0}{SDM-DBDBDB-BK-1025|"},
        {true, 93, 68, "{0}{SDM-DBDBDB-BK-0030|"},
        {true, 93, 69, " "},
        {true, 93, 70, " ==== Korngezelke Rundkorn alt ===="},
        {true, 93, 71, "{0}{SDM-DBDBDB-RK-0031|"},
        {true, 93, 81, " "},
        {true, 93, 82, " ==== Korngezelke RC alt ===="},
        {true, 93, 83, "{0}{SDM-DBDBDB-RC-0037|KG1|}{1|0.02|90.0}{||||}{}{[VA_RCZUS|][VA_GS_KORNFORM|]}"},
        {true, 93, 92, "{0}{SDM-DBDBDB-RC-0042|"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = BuiltInMaterialLines(c.withOlder);
        // This check must be fatal: with a shorter list, the index below could reach past the end
        // of the vector.
        ASSERT_EQ(lines.size(), c.count);
        const std::string expected = c.text;
        const std::string& line = lines[c.index];
        // Record texts are compared only over the length given in the table, while captions and
        // separators must match completely, including their leading spaces.
        if (expected[0] == '{')
            EXPECT_EQ(line.substr(0, expected.size()), expected) << c.index;
        else
            EXPECT_EQ(line, expected) << c.index;
    }

    // The first ballast line is the published one, and every record has its own ID.
    const std::vector<std::string> lines = BuiltInMaterialLines(true);
    EXPECT_EQ(lines[1], kGs0001);
    std::set<std::string> ids;
    for (const std::string& line : lines) {
        // Skips captions and the one-space separators. On an empty string, index 0 would read the
        // terminating null character, which std::string allows.
        if (line[0] != '{')
            continue;
        const MaterialRecord record = Parsed(line);
        EXPECT_TRUE(record.HasName()) << line;
        // insert reports false in second when the ID is already in the set, so a duplicate is
        // named by its line here and also lowers the total below.
        EXPECT_TRUE(ids.insert(record.GetValue("ID")).second) << line;
        // SPEZ_3 is filled in during parsing from the class in the ID, so this also shows that
        // each built-in ID belongs to a class the derivation knows.
        EXPECT_EQ(record.GetValue("SPEZ_3"), "Werkseigene Produktionskontrolle") << line;
    }
    // Ballast, processed ballast, current mixtures (three blocks of 8) and older mixtures (three
    // blocks of 10) make 78 records. The other 15 of the 93 lines are 8 captions and 7 separators.
    EXPECT_EQ(ids.size(), 18u + 6u + 24u + 30u);
}

// The variants differ in few places. In these cases wet sieving starts the tower at 0.063 and dry
// sieving at 0.5, the "- S -" names lower the purity limit from 1.0 to 0.5, and "DBS 918 061"
// widens the 50 row from 65-99 to 65-100.
TEST(BuiltInMaterials, RailwayBallastVariants)
{
    const std::vector<std::string> lines = BuiltInMaterialLines(false);
    struct Case
    {
        std::size_t index;
        const char* name;
        const char* spez2;
        const char* tower;
        const char* firstRow;
        const char* row5;
        const char* purity;
    } const cases[] = {
        {2, "31,5/63 Gleisschotter (neu) - Trockensiebung", "DIN EN 13450 / DBS 918061",
         "0.5 22.4 31.5 40.0 50.0 63.0 80.0", "0.5|1.0_LE|Unterkorn (GS)|1||1||",
         "50|65-99|1. Zwischensieb (GS)|1||1||", "[VA_GS_REINHEIT|1.0_LE]"},
        {3, "31,5/63-bes.A. Gleisschotter (neu) - Nasssiebung", "DIN EN 13450 / DBS 918061",
         "0.063 0.5 22.4 31.5 40.0 50.0 63.0 80.0", "0.063|0.5_LE|0.063 (GS)|1||1||",
         "50|65-99|1. Zwischensieb (GS)|1||1||", "[VA_GS_REINHEIT|1.0_LE]"},
        {4, "31,5/63-W.v.O. Gleisschotter (neu) - Nasssiebung", "DIN EN 13450 / DBS 918061",
         "0.063 0.5 22.4 31.5 40.0 50.0 63.0 80.0", "0.063|1.0_LE|0.063 (GS)|1||1||",
         "50|65-99|1. Zwischensieb (GS)|1||1||", "[VA_GS_REINHEIT|1.0_LE]"},
        {5, "31,5/63 Gleisschotter (neu) - S - Nasssiebung", "DIN EN 13450 / DBS 918061",
         "0.063 0.5 22.4 31.5 40.0 50.0 63.0 80.0", "0.063|1.0_LE|0.063 (GS)|1||1||",
         "50|65-99|1. Zwischensieb (GS)|1||1||", "[VA_GS_REINHEIT|0.5_LE]"},
        {7, "31,5/63 Gleisschotter (neu) - Nasssiebung", "DBS 918 061", "0.063 0.5 22.4 31.5 40.0 50.0 63.0 80.0",
         "0.063|1.0_LE|0.063 (GS)|1||1||", "50|65-100|1. Zwischensieb (GS)|1||1||", "[VA_GS_REINHEIT|1.0_LE]"},
        {18, "22,4/63 Gleisschotter (neu) - S - Trockensiebung", "DBS 918 061", "0.5 22.4 31.5 40.0 50.0 63.0 80.0",
         "0.5|1.0_LE|Unterkorn (GS)|1||1||", "50|65-100|1. Zwischensieb (GS)|1||1||", "[VA_GS_REINHEIT|0.5_LE]"},
        {22, "31,5/63 Gleisschotter (aufbereitet) - Trockensiebung", "DIN EN 13450 / DBS 918061",
         "0.5 22.4 31.5 40.0 50.0 63.0 80.0", "0.5|1.0_LE|Unterkorn (GS)|1||1||",
         "50|65-99|1. Zwischensieb (GS)|1||1||", "[VA_GS_REINHEIT|1.0_LE]"},
    };
    for (const Case& c : cases) {
        const MaterialRecord record = Parsed(lines[c.index]);
        const std::string rows = record.GetValue("SIEBANFORDERUNGEN");
        EXPECT_EQ(record.GetValue("BEZEICHNUNG"), c.name) << c.index;
        EXPECT_EQ(record.GetValue("SPEZ_1"), "Gleisschotter") << c.index;
        EXPECT_EQ(record.GetValue("SPEZ_2"), c.spez2) << c.index;
        EXPECT_EQ(record.GetValue("SIEBTURM"), c.tower) << c.index;
        // Cuts the text at the first "@" to get the first row alone; without any "@", substr would
        // return the whole text.
        EXPECT_EQ(rows.substr(0, rows.find('@')), c.firstRow) << c.index;
        // The "@" on both sides makes the search match a complete row. It works because the 50 row
        // is neither first nor last, as those lack a separator on one side.
        EXPECT_NE(rows.find("@" + std::string(c.row5) + "@"), std::string::npos) << c.index;
        EXPECT_NE(record.GetValue("NEBENPRUEFUNGEN").find(c.purity), std::string::npos) << c.index;
    }
    // Processed ballast asks for environmental compatibility instead of water and crystals.
    EXPECT_EQ(Parsed(lines[21]).GetValue("NEBENPRUEFUNGEN"),
              "[VA_GS_UMWELT|][VA_GS_KORNFORM|5-30][VA_GS_LAENGER100|6_LE][VA_GS_REINHEIT|1.0_LE]"
              "[VA_GS_PLATTIGKEIT|0-35]");
    // The mixture copies are classed by their ID.
    EXPECT_EQ(Parsed(lines[41]).GetValue("SPEZ_1"), "Rundkorn");
    EXPECT_EQ(Parsed(lines[51]).GetValue("SPEZ_1"), "Recycling");
}

// Every program tells the built-in definitions from the plant's own by one test, whatever
// text it holds: an ID, a record's material key or a whole catalogue line.
TEST(BuiltInMaterials, KnownByTheirIdInAnyText)
{
    // The kind is the text between "SDM-DBDBDB-" and the next dash, so the ID cut off after "BK"
    // is built in but has no kind. DBDBDB inside a name does not count without the ID prefix
    // before it.
    struct Case
    {
        const char* text;
        bool builtIn;
        const char* kind;
    } const cases[] = {
        {"SDM-DBDBDB-GS-0001", true, "GS"},
        {"[SDM-DBDBDB-GSRC-0019|Gleisschotter (aufbereitet)]", true, "GSRC"},
        {"{0}{SDM-DBDBDB-RK-0205|Korngemisch 0/32|0.063 2 32}", true, "RK"},
        {"SDM-DBDBDB-BK", true, ""}, // cut off before its number
        {"SDM-20250312-141500-7", false, ""},
        {"{0}{SDM-20250312-141500-7|Sand DBDBDB 0/2}", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsBuiltInMaterial(c.text), c.builtIn) << c.text;
        EXPECT_EQ(BuiltInMaterialKind(c.text), c.kind) << c.text;
    }
    // Ties the test on free text to the real list: a new built-in line whose ID lacks the prefix
    // or the kind fails here.
    for (const std::string& line : BuiltInMaterialLines(true)) {
        if (line.empty() || line[0] != '{')
            continue;
        EXPECT_TRUE(IsBuiltInMaterial(line)) << line;
        EXPECT_FALSE(BuiltInMaterialKind(line).empty()) << line;
    }
}

} // namespace

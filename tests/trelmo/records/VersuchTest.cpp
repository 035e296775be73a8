/*
 * Checks the record class: access to its 33 text fields and their nested parts, and the knowledge
 * derived from them, such as the kind of material, target curves, sieving mode, list texts and
 * measured points. A field is split by "|" into parts, and some fields hold groups in braces or
 * entries in brackets. Most tests run a table of cases, fill a few fields of an empty record, call
 * one operation and compare the stored text. Raw setters place text exactly as given, so that
 * damaged or older contents can be tried; the other setters apply the storage rules. Later tests
 * check that operations leave foreign fields alone and that copies do not affect each other.
 */
#include "trelmo/records/Versuch.h"

#include "common/Dib.h"
#include "common/kurve/MaterialRecord.h"
#include "common/kurve/PunktArray.h"
#include "tests/support/SampleRecords.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

namespace {

// The material line a new record gets when a material is assigned.
std::string MaterialLine(const std::string& name, const std::string& id)
{
    // The name is part 2 and the bracketed key part 8, counted from 0. The long tail matters as
    // well: the upgrade test compares a whole field with a second call of this helper, so a change
    // anywhere in the tail would show.
    return "SDM;;" + name + ";;;;;;[" + id
        + "];;;;;;;;;;;;;;;;;;;#;;#;#;#;#;;#;#;;#;#;;#;#;;#;#;;#;#;;#;#;;#;;#;"
          "#;;#;;#;#;;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#";
}

// Only the material line is filled. The copy in field 25 stays empty, so whatever the record says
// about its material comes from the key.
CVersuch WithMaterialKey(const std::string& id)
{
    CVersuch record;
    record.SetField(5, MaterialLine("Material", id));
    return record;
}

TEST(Versuch, FieldsPartsAndGroups)
{
    CVersuch record;
    // Valid indices are 0..32; others read empty and refuse writes.
    EXPECT_FALSE(record.SetFieldRaw(33, "x"));
    // An index outside the range is reported by the return value and does not raise an error, so a
    // caller who ignores the result loses the text silently.
    EXPECT_FALSE(record.SetFieldPart(33, 0, "x"));
    EXPECT_FALSE(record.SetFieldRaw(-1, "x"));
    EXPECT_EQ(record.GetField(33), "");
    EXPECT_EQ(record.GetField(-1), "");
    EXPECT_TRUE(record.SetFieldRaw(32, "last"));
    EXPECT_EQ(record.GetField(32), "last");

    // Writing beyond the last part adds the empty parts in between: "a|b|c" with part 4 set to "x"
    // becomes "a|b|c||x". An empty value keeps the place of its part, so the later ones do not
    // move up.
    struct Case
    {
        const char* stored;
        int part;
        const char* value;
        const char* expected;
    } const cases[] = {
        {"", 3, "v", "|||v"},
        {"a|b|c", 0, "x", "x|b|c"},
        {"a|b|c", 2, "x", "a|b|x"},
        {"a|b|c", 4, "x", "a|b|c||x"},
        {"a||c", 1, "", "a||c"},
        // Separators of the store and customer files never reach a part.
        {"a|b", 1, "a|b~c$d", "a|a#b#c#d"},
        // Line breaks are stored in their escaped form.
        {"", 0, "Zeile 1\r\nZeile 2\nZeile 3\rEnde", "Zeile 1#CRLF#Zeile 2#CRLF#Zeile 3#CRLF#Ende"},
    };
    for (const Case& c : cases) {
        // Raw storing lets each case start from exactly this text, since the same record is used
        // for the whole table.
        ASSERT_TRUE(record.SetFieldRaw(1, c.stored));
        EXPECT_TRUE(record.SetFieldPart(1, c.part, c.value));
        EXPECT_EQ(record.GetField(1), c.expected) << c.stored << " " << c.part;
    }
    // Field 1 now holds the single part of the last case, so part 3 lies behind its end. Reading
    // there gives an empty text, as a negative part does.
    EXPECT_EQ(record.GetFieldPart(1, 3), "");
    EXPECT_EQ(record.GetFieldPart(1, -1), "");

    // Groups are counted from 0 like parts. Group 1 is "ID|Name|Turm", so its part 2 is "Turm"; a
    // group or part that does not exist reads as empty.
    record.SetFieldRaw(25, "{0}{ID|Name|Turm}{1|0.02}");
    EXPECT_EQ(record.GetFieldGroup(25, 0), "0");
    EXPECT_EQ(record.GetFieldGroup(25, 2), "1|0.02");
    EXPECT_EQ(record.GetFieldGroup(25, 3), "");
    EXPECT_EQ(record.GetFieldGroupPart(25, 1, 2), "Turm");
    EXPECT_EQ(record.GetFieldGroupPart(25, 1, 3), "");
    EXPECT_EQ(record.GetFieldGroupPart(25, 4, 0), "");

    // A number is read as far as it goes, so "4.7" gives 4. Text, an empty part and a missing part
    // all give 0, which means that a caller cannot tell a stored 0 from no number.
    record.SetFieldRaw(10, "12|x|-3|4.7|");
    EXPECT_EQ(record.GetSubFieldInt(10, 0), 12);
    EXPECT_EQ(record.GetSubFieldInt(10, 1), 0);
    EXPECT_EQ(record.GetSubFieldInt(10, 2), -3);
    EXPECT_EQ(record.GetSubFieldInt(10, 3), 4);
    EXPECT_EQ(record.GetSubFieldInt(10, 4), 0);
    EXPECT_EQ(record.GetSubFieldInt(10, 9), 0);
}

// In field 18 SetField drops the first ";" and keeps later ones, but drops nothing if the text
// begins with ";". Line breaks are escaped in the same call, so "a;b\nc" is stored as "ab#CRLF#c".
// Field 17 shows that the ";" rule does not hold for its neighbour.
TEST(Versuch, SetFieldRulesForField18AndLineBreaks)
{
    struct Case
    {
        int field;
        const char* text;
        const char* stored;
    } const cases[] = {
        {18, "abc;def;ghi", "abcdef;ghi"},  {18, ";abc;def", ";abc;def"},           {18, "abc", "abc"},
        {17, "abc;def;ghi", "abc;def;ghi"}, {21, "eins\r\nzwei", "eins#CRLF#zwei"}, {18, "a;b\nc", "ab#CRLF#c"},
    };
    for (const Case& c : cases) {
        CVersuch record;
        EXPECT_TRUE(record.SetField(c.field, c.text));
        EXPECT_EQ(record.GetField(c.field), c.stored) << c.text;
    }
    CVersuch record;
    // The raw setter bypasses the rule, so a ";" can still be present in field 18.
    record.SetFieldRaw(18, "a;b");
    EXPECT_EQ(record.GetField(18), "a;b");
}

TEST(Versuch, DisplayDates)
{
    // The length decides the form. Fewer than 8 characters are shown unchanged, 8 give the date,
    // and 14 add the time. The lengths between, here 10, show the date alone, and characters after
    // the 14th are cut off.
    const std::pair<const char*, const char*> cases[] = {
        {"20240517", "2024-05-17"},   {"20240517093000", "2024-05-17 09:30:00"},
        {"2024051709", "2024-05-17"}, {"2024051709300012", "2024-05-17 09:30:00"},
        {"2024051", "2024051"},       {"", ""},
    };
    for (const auto& [stored, shown] : cases)
        EXPECT_EQ(CVersuch::FormatDisplayDate(stored), shown) << stored;

    const std::string today = FormatTodayYmd();
    ASSERT_EQ(today.size(), 8u);
    EXPECT_EQ(today.substr(0, 2), "20");
}

TEST(Versuch, RailwayClassification)
{
    // The prefix SDM-DBDBDB- alone makes a material a railway one. The class and number need a
    // further part: "SDM-DBDBDB-BK" has no number, so it is not parsed and not counted as a grain
    // class. XX is parsed, but belongs to no known class.
    struct Case
    {
        const char* id;
        bool railway, ballast, newBallast, recycled, grainClass;
        const char* classText;
        int number;
        bool parses;
    } const cases[] = {
        {"SDM-DBDBDB-GSRC-0019", true, true, false, true, false, "GSRC", 19, true},
        {"SDM-DBDBDB-GS-0001", true, true, true, false, false, "GS", 1, true},
        {"SDM-DBDBDB-BK-0105", true, false, false, false, true, "BK", 105, true},
        {"SDM-DBDBDB-RK-0205", true, false, false, false, true, "RK", 205, true},
        {"SDM-DBDBDB-RC-0314", true, false, false, false, true, "RC", 314, true},
        {"SDM-DBDBDB-XX-0105", true, false, false, false, false, "XX", 105, true},
        {"SDM-DBDBDB-BK", true, false, false, false, false, "", 0, false},
        {"SDM-240315103012345", false, false, false, false, false, "", 0, false},
        {"", false, false, false, false, false, "", 0, false},
    };
    for (const Case& c : cases) {
        const CVersuch record = WithMaterialKey(c.id);
        // The key is returned with its brackets, as it stands in the material line.
        EXPECT_EQ(record.GetMaterialKey(), "[" + std::string(c.id) + "]");
        EXPECT_EQ(record.IsRailwayMaterial(), c.railway) << c.id;
        EXPECT_EQ(record.IsGleisschotter(), c.ballast) << c.id;
        EXPECT_EQ(record.IsGleisschotterTest(), c.ballast) << c.id;
        EXPECT_EQ(record.IsGleisschotterNeu(), c.newBallast) << c.id;
        EXPECT_EQ(record.IsGleisschotterRC(), c.recycled) << c.id;
        EXPECT_EQ(record.IsRailwayGrainMaterial(), c.grainClass) << c.id;
        // Both outputs start with values no case expects. A failed parse must therefore reset them
        // to an empty text and 0, and not just leave them alone.
        std::string classText = "old";
        int number = -1;
        EXPECT_EQ(record.ParseRailwayMaterialId(classText, number), c.parses) << c.id;
        EXPECT_EQ(classText, c.classText) << c.id;
        EXPECT_EQ(number, c.number) << c.id;
        // Field 7 is empty here, so the flag follows from the ballast material alone.
        EXPECT_EQ(record.GetMixCurveFlag(), c.ballast ? 1 : 0) << c.id;
    }
}

// A record whose material line or material copy was lost keeps its kind: told by the copy's id,
// else the key, and without either by the texts kept of them (the designation with the material
// kind the list shows, as the three grain classes share their names; the ballast's standard).
TEST(Versuch, TheKindIsToldByWhatSurvives)
{
    // The ID in group 1 of this copy is enough to tell the kind, even though the material line is
    // empty.
    const std::string copyKG2 = "{0}{SDM-DBDBDB-RC-0041|KG2||||}{1|0.02|90.0}{Recycling||Werkseigene "
                                "Produktionskontrolle||}{}{[VA_RCZUS|][VA_GS_KORNFORM|]}{}";
    struct Case
    {
        const char* what;
        std::string line;         // field 5
        std::string copy;         // field 25
        const char* marks;        // field 18
        const char* materialKind; // list column of the material kind
        const char* kind;
        // Stays 0 when the kind is known but the number is not, as for the ballast that is
        // recognised by its standard only.
        int number;
        bool railway;
    } const cases[] = {
        {"copy, no line", "", copyKG2, "KG2", "Recycling", "RC", 41, true},
        {"line, no copy", MaterialLine("KG1 (0/32)", "SDM-DBDBDB-BK-0101"), "", "", "", "BK", 101, true},
        {"crushed by its texts", "", "", "KG1 (0/32)", "Brechkorn", "BK", 101, true},
        {"round by its texts", "", "", "KG1 (0/32)", "Rundkorn", "RK", 201, true},
        {"recycled by its texts", "", "", "KG2", "Recycling", "RC", 41, true},
        {"ballast by its standard", "", "",
         "31,5/63 Gleisschotter (aufbereitet) - Nasssiebung|DIN EN 13450 / DBS 918061", "Gleisschotter", "GSRC", 0,
         true},
        {"an own material's texts", "", "", "KG1 (0/32)", "Kies", "", 0, false},
        {"nothing left", "", "", "", "", "", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CVersuch record;
        record.SetField(Fld::MaterialLine, c.line);
        record.SetField(Fld::MaterialRecord, c.copy);
        record.SetField(Fld::MaterialTexts, c.marks);
        record.SetFieldPart(Fld::ListTexts, ListCol::MaterialKind, c.materialKind);
        // The designation is the text before the first "|". Without a "|" find returns npos, and
        // substr then takes the whole text.
        record.SetFieldPart(Fld::ListTexts, ListCol::Designation,
                            std::string(c.marks).substr(0, std::string(c.marks).find('|')));
        std::string kind;
        int number = -1;
        // The result is not needed, because the two outputs already tell a failure: the kind is
        // then empty and the number 0. The designation "KG1 (0/32)" alone would be ambiguous;
        // "Brechkorn" makes it BK 101, "Rundkorn" RK 201, and "Kies" no railway material at all.
        record.ParseRailwayMaterialId(kind, number);
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(number, c.number);
        EXPECT_EQ(record.IsRailwayMaterial(), c.railway);
        // The class questions must agree with the parsed kind, also when that kind was recovered
        // from texts and not from a key.
        EXPECT_EQ(record.IsRailwayGrainMaterial(), kind == "BK" || kind == "RK" || kind == "RC");
        EXPECT_EQ(record.IsGleisschotterRC(), kind == "GSRC");
    }
}

// The standard is read from part 1 of field 18. "DBS 918 061" and "DIN EN 13450 / DBS 918061" must
// not be confused: the second also names the DBS, but written without the blank, and counts as EN
// only. For other materials both answers are false, whatever the text says.
TEST(Versuch, RegulationTagsOnlyForBallast)
{
    struct Case
    {
        const char* id;
        const char* standard;
        bool dbs, en;
    } const cases[] = {
        {"SDM-DBDBDB-GS-0007", "DBS 918 061", true, false},
        {"SDM-DBDBDB-GS-0001", "DIN EN 13450 / DBS 918061", false, true},
        {"SDM-DBDBDB-GSRC-0019", "DIN EN 13450 / DBS 918061", false, true},
        {"SDM-DBDBDB-BK-0101", "DBS 918 061", false, false},
        {"SDM-240315103012345", "DIN EN 13450 / DBS 918061", false, false},
    };
    for (const Case& c : cases) {
        CVersuch record = WithMaterialKey(c.id);
        record.SetFieldPart(18, 1, c.standard);
        EXPECT_EQ(record.IsNormDBS918061(), c.dbs) << c.id;
        EXPECT_EQ(record.IsNormEN13450(), c.en) << c.id;
    }
}

TEST(Versuch, TargetCurvesOfGrainClasses)
{
    // A recognisable set of curves in field 11. It must come back unchanged whenever the
    // material's class and number have no fixed curves.
    const std::string own = "{1;2;-1}{3;4;-1}|0|O|";
    struct Case
    {
        const char* id;
        const char* startsWith; // "" = own curves
        // With the flag, some classes add a second pair of curves behind the first. Number 101 has
        // fixed curves but no second pair, so both calls return the same text for it.
        bool secondPairWithFlag;
    } const cases[] = {
        {"SDM-DBDBDB-BK-0105", "{0.063;5;-1}{0.5;35;-1}{1;40;-1}", true},
        {"SDM-DBDBDB-RK-0213", "{0.063;5;-1}{1;35;-1}", true},
        {"SDM-DBDBDB-RC-0310", "{0.063;5;-1}{0.5;35;-1}{1;40;-1}{2;47;-1}{5.6;60;-1}", true},
        {"SDM-DBDBDB-BK-0101", "{0.02;3;-1}", false},
        {"SDM-DBDBDB-BK-0100", "", false},
        {"SDM-DBDBDB-BK-0400", "", false},
        {"SDM-DBDBDB-BK-0103", "", false},
        {"SDM-DBDBDB-GS-0105", "", false},
    };
    for (const Case& c : cases) {
        CVersuch record = WithMaterialKey(c.id);
        record.SetFieldRaw(11, own);
        const std::string plain = record.GetSollkurven(false);
        const std::string flagged = record.GetSollkurven(true);
        // The fixed curves are only returned, not stored: field 11 keeps the record's own set
        // after both calls.
        EXPECT_EQ(record.GetField(11), own) << c.id;
        if (std::string(c.startsWith).empty()) {
            EXPECT_EQ(plain, own) << c.id;
            EXPECT_EQ(flagged, own) << c.id;
            continue;
        }
        EXPECT_EQ(plain.rfind(c.startsWith, 0), 0u) << c.id;
        // The flagged text must begin with the plain one, so the flag may only append.
        EXPECT_EQ(flagged.substr(0, plain.size()), plain) << c.id;
        EXPECT_EQ(flagged.size() > plain.size(), c.secondPairWithFlag) << c.id;
    }

    // The set of class number 5 in full.
    const std::string set5 =
        "{0.063;5;-1}{0.5;35;-1}{1;40;-1}{2;47;-1}{4;60;-1}{8;68;-1}{16;85;-1}{31.5;99;-1}{45;100;-1}|1|O|"
        "{0.063;0;-1}{0.5;5;-1}{1;9;-1}{2;16;-1}{4;22;-1}{8;35;-1}{16;55;-1}{31.5;90;-1}{45;100;-1}|1|U|";
    // The second pair lies within the first: at 0.5 the O curve goes down from 35 to 30 and the U
    // curve up from 5 to 10. At the two coarsest sizes both pairs meet.
    const std::string pair5 =
        "{0.063;5;-1}{0.5;30;-1}{1;35;-1}{2;40;-1}{4;52;-1}{8;60;-1}{16;77;-1}{31.5;99;-1}{45;100;-1}|1|O|"
        "{0.063;0;-1}{0.5;10;-1}{1;14;-1}{2;23;-1}{4;30;-1}{8;43;-1}{16;63;-1}{31.5;90;-1}{45;100;-1}|1|U|";
    // The comparison covers the whole text, so order, separators and each single value of both
    // pairs are fixed here.
    const CVersuch bk = WithMaterialKey("SDM-DBDBDB-BK-0106");
    EXPECT_EQ(bk.GetSollkurven(false), set5);
    EXPECT_EQ(bk.GetSollkurven(true), set5 + pair5);
}

TEST(Versuch, SievingMode)
{
    // Part 2 of field 7 gives the mode: "1" yields 2, "0" yields 1, and anything else yields 0.
    // The sieve tower in part 2 of the material's group 1 is a precondition and is asked for in
    // addition.
    struct Case
    {
        const char* material; // field 25
        const char* options;  // field 7
        int mode;
    } const cases[] = {
        {"{0}{ID|Sand|0.063 2}", "||1|", 2},
        {"{0}{ID|Sand|0.063 2}", "||0|", 1},
        {"{0}{ID|Sand|0.063 2}", "||x|", 0},
        {"{0}{ID|Sand|0.063 2}", "", 0},
        // Without a sieve tower there is no grading, whatever field 7 says.
        {"{0}{ID|Sand|}", "||1|", 0},
        {"", "||0|", 0},
    };
    for (const Case& c : cases) {
        CVersuch record;
        record.SetFieldRaw(25, c.material);
        record.SetFieldRaw(7, c.options);
        EXPECT_EQ(record.GetSievingMode(), c.mode) << c.material << " " << c.options;
    }

    CVersuch record;
    // Writing to an empty field creates the two parts in front, which is why the result is "||1"
    // and not "1".
    record.SetDrySieving(true);
    EXPECT_EQ(record.GetField(7), "||1");
    record.SetDrySieving(false);
    EXPECT_EQ(record.GetField(7), "||0");
}

TEST(Versuch, ListTextsFromBasicDataAndMaterial)
{
    CVersuch record;
    std::string basic;
    // Part numbers of the basic data. They do not match the columns of the list texts: part 20
    // becomes column 6, part 11 column 10, and part 5 column 14.
    const std::pair<int, const char*> parts[] = {
        {0, "12-345-2024-0001"}, {5, "20240517093000"},  {6, "20240601"},  {7, "Info eins"},
        {8, "Info zwei"},        {9, "20240516"},        {11, "20240515"}, {12, "Halde 3"},
        {17, "Werk Nord"},       {18, "Betreiber GmbH"}, {20, "Kunde AG"},
    };
    for (const auto& [n, value] : parts)
        record.SetFieldPart(1, n, value);
    // The double blank in the name, and the trailing ones inserted below, must disappear when the
    // designation is put together: the result is "Splitt 2/8 Edel".
    std::string line = MaterialLine("Splitt  2/8", "SDM-240315103012345");
    // Parts 6 and 7 of the material line join the designation.
    line.replace(line.find(";;;;;;["), 7, ";;;;Edel  ;;[");
    record.SetField(5, line);
    // The three classifying texts in group 3 are spread over the columns: "Edelsplitt" goes to
    // column 3, "TL Gestein" to 5 and "Erstprüfung" to 2.
    record.SetMaterialRecord("{0}{SDM-240315103012345|Splitt 2/8|2 8}{1|0.02|90.0}"
                             "{Edelsplitt|TL Gestein|Erstprüfung||}{}{}{}");
    // Only the first two parts are replaced by designation and standard. The parts from "500" on
    // belong to the record and have to stay.
    record.SetFieldRaw(18, "alt|alt|500|x|y|5|6|1");

    record.UpdateListTexts();
    EXPECT_EQ(record.GetField(30),
              "12-345-2024-0001||Erstprüfung|Edelsplitt|Splitt 2/8 Edel|TL Gestein|Kunde AG|Info eins|"
              "Info zwei|2024-05-16|2024-05-15|Halde 3|Werk Nord|Betreiber GmbH|2024-05-17 09:30:00|2024-06-01");
    EXPECT_EQ(record.GetField(18), "Splitt 2/8 Edel|TL Gestein|500|x|y|5|6|1");
}

// Dates of every length in the list texts, and the material texts of field 18 completed
// however many parts the field had.
TEST(Versuch, ListTextsOfShortDatesAndShortMaterialTexts)
{
    struct Case
    {
        const char* stored;   // basic-data part 9
        const char* shown;    // list text 9
        const char* field18;  // before
        const char* expected; // field 18 after
    } const cases[] = {
        {"", "", "", "Splitt 2/8|TL Gestein"},
        {"2024051", "2024051", "Splitt 2/8", "Splitt 2/8|TL Gestein"},
        {"20240516", "2024-05-16", "Splitt 2/8|TL Gestein", "Splitt 2/8|TL Gestein"},
        {"2024051612345", "2024-05-16", "Splitt 2/8|TL Gestein|7", "Splitt 2/8|TL Gestein|7"},
        {"20240516123456789", "2024-05-16 12:34:56", "|", "Splitt 2/8|TL Gestein"},
        {"2024$516", "2024-#5-16", "Splitt 2/8|alt", "Splitt 2/8|TL Gestein"},
    };
    for (const Case& c : cases) {
        CVersuch record;
        // Nine separators put the text into part 9. It is stored raw so that the "$" of the last
        // case gets into the field; the list text then shows it as "#". That case also shows that
        // the date is cut by position, without a check for digits.
        record.SetFieldRaw(1, std::string(9, '|') + c.stored);
        record.SetField(5, MaterialLine("Splitt 2/8", "SDM-240315103012345"));
        record.SetMaterialRecord("{0}{SDM-240315103012345|Splitt 2/8|2 8}{1|0.02|90.0}"
                                 "{Edelsplitt|TL Gestein|Erstprüfung||}{}{}{}");
        // The field may have no part, one part or more. Designation and standard are filled in or
        // replaced, and a third part such as "7" is kept.
        record.SetFieldRaw(18, c.field18);
        record.UpdateListTexts();
        EXPECT_EQ(record.GetFieldPart(Fld::ListTexts, 9), c.shown) << c.stored;
        EXPECT_EQ(record.GetField(18), c.expected) << c.field18;
    }
}

TEST(Versuch, UpgradeOfOldRecords)
{
    // Only a part that is exactly "x" is decided by the upgrade. It becomes "1" for ballast whose
    // designation says Trockensiebung, otherwise "0". A value already decided stays even if it
    // contradicts the designation, and "xx" is not taken for "x".
    struct Case
    {
        const char* designation;
        const char* sieving; // field 7 part 2 before
        const char* expected;
    } const cases[] = {
        {"31,5/63 Gleisschotter (neu) - Trockensiebung", "x", "1"},
        {"31,5/63 Gleisschotter (neu) - Nasssiebung", "x", "0"},
        {"Trockensiebung 0/2", "x", "0"},
        {"31,5/63 Gleisschotter (neu) - Nasssiebung", "1", "1"},
        {"31,5/63 Gleisschotter (neu) - Trockensiebung", "0", "0"},
        {"31,5/63 Gleisschotter (neu) - Trockensiebung", "xx", "xx"},
    };
    for (const Case& c : cases) {
        CVersuch record;
        record.SetField(5, MaterialLine(c.designation, "SDM-240315103012345"));
        record.SetFieldPart(7, 2, c.sieving);
        record.UpgradeLoadedRecord();
        EXPECT_EQ(record.GetFieldPart(7, 2), c.expected) << c.designation << " " << c.sieving;
    }

    // A record of the older form: the regulation still stands in the designations.
    const std::string oldName = "31,5/63 Gleisschotter (neu) - Trockensiebung*3* DIN EN 13450 / DBS 918061 August 2006";
    // The regulation has to be cut off the designation in fields 5, 18 and 30, and its standard
    // moved to the part meant for it. The date "August 2006" and the "*3*" mark are dropped. No
    // material copy is set, so the missing kind and classification are filled in without one.
    CVersuch record;
    record.SetField(5, MaterialLine(oldName, "SDM-DBDBDB-GS-0002"));
    record.SetFieldRaw(30, "P-1||||" + oldName + "||Kunde|i1|i2|d9|d11|ort|werk|betr|d5|d6");
    record.SetFieldRaw(18, oldName + "||750|a|b");
    record.SetFieldRaw(7, "1000|500|x|1");
    record.UpgradeLoadedRecord();

    const std::string name = "31,5/63 Gleisschotter (neu) - Trockensiebung";
    EXPECT_EQ(record.GetField(30),
              "P-1||Werkseigene Produktionskontrolle|Gleisschotter|" + name
                  + "|DIN EN 13450 / DBS 918061|Kunde|i1|i2|d9|d11|ort|werk|betr|d5|d6");
    EXPECT_EQ(record.GetField(18), name + "|DIN EN 13450 / DBS 918061|750|a|b");
    EXPECT_EQ(record.GetField(5), MaterialLine(name, "SDM-DBDBDB-GS-0002"));
    EXPECT_EQ(record.GetField(7), "1000|500|1|1");
    // Follows from the standard that the upgrade has just written to part 1 of field 18.
    EXPECT_TRUE(record.IsNormEN13450());

    // Upgrading again finds nothing more to do.
    const CVersuch once = record;
    // The upgrade has to be repeatable: the "x" is gone and the designations no longer carry a
    // regulation, so a second run must leave all fields alone.
    record.UpgradeLoadedRecord();
    for (int i = 0; i < CVersuch::FieldCount; ++i)
        EXPECT_EQ(record.GetField(i), once.GetField(i)) << i;
}

TEST(Versuch, MeasuredPointsOfTheGrading)
{
    struct Case
    {
        const char* tower;    // field 6 part 0
        const char* passings; // field 3 part 1, largest sieve first
        // Passings are matched from the largest sieve down, whichever way the tower is written. In
        // the first case 31.5, 16 and 8 have 100, so the points start at 8; then 2 gets 40.5 and
        // 0.063 gets 2.5, read from "2,5" with a comma.
        std::vector<std::pair<double, double>> points;
    } const cases[] = {
        // Of the coarse run of 100 % only the finest sieve stays.
        {"0.063;2;8;16;31.5", "100.0;100.0;100.0;40.5;2,5", {{8, 100}, {2, 40.5}, {0.063, 2.5}}},
        // "100.0x" keeps its point.
        {"31.5;16;8;2;0.063", "100.0x;100.0;100.0;40;2", {{31.5, 100}, {8, 100}, {2, 40}, {0.063, 2}}},
        // Passings above 100 are left out; a missing passing reads as 0.
        {"4;2;1", "101;50", {{2, 50}, {1, 0}}},
        {"", "100.0;50", {}},
    };
    for (const Case& c : cases) {
        CVersuch record;
        record.SetFieldPart(6, 0, c.tower);
        record.SetFieldPart(3, 1, c.passings);
        CPunktArray points;
        // A leftover point that must be gone afterwards: the call replaces the contents of the
        // array and does not add to them.
        points.Add(9, 9);
        record.FillPointArray(points);
        // Fatal on purpose, since the loop below uses the same index for both lists.
        ASSERT_EQ(points.GetAnz(), static_cast<int>(c.points.size())) << c.passings;
        for (int i = 0; i < points.GetAnz(); ++i) {
            EXPECT_DOUBLE_EQ(points[i].x, c.points[static_cast<std::size_t>(i)].first) << c.passings << i;
            EXPECT_DOUBLE_EQ(points[i].y, c.points[static_cast<std::size_t>(i)].second) << c.passings << i;
        }
    }
}

TEST(Versuch, StatisticsAndReportHelpers)
{
    CVersuch record;
    record.SetFieldRaw(12, "a|17,5_*|c");
    // The "_*" mark stays only for status 9; with status 8 the bare value "17,5" is returned. A
    // key that is not in the list gives an empty text. The search needs the opening bracket, so
    // "VA_KORNF:9" is not found, while the cut-off "[VA_KORNF" counts as an entry without status
    // 9.
    const std::string list = "[VA_GRUND:1][VA_KORNF:9][VA_PLATT:8]";
    EXPECT_EQ(record.GetPartMarkedByStatus(12, 1, list, "VA_KORNF"), "17,5_*");
    EXPECT_EQ(record.GetPartMarkedByStatus(12, 1, list, "VA_PLATT"), "17,5");
    EXPECT_EQ(record.GetPartMarkedByStatus(12, 1, list, "VA_ORGAN"), "");
    EXPECT_EQ(record.GetPartMarkedByStatus(12, 1, "VA_KORNF:9", "VA_KORNF"), "");
    EXPECT_EQ(record.GetPartMarkedByStatus(12, 1, "[VA_KORNF", "VA_KORNF"), "17,5");

    EXPECT_EQ(record.GetBlankText(3, "12"), "");
    // Parts 23 and 24 of the basic data are still empty, so the default labels are used; once
    // filled, the stored texts replace them.
    EXPECT_EQ(record.GetBaustelleLabel(), "Baustelle");
    EXPECT_EQ(record.GetSchichtLabel(), "Schicht");
    record.SetFieldPart(1, 23, "Los");
    record.SetFieldPart(1, 24, "Tag");
    // The time is cut off: the sampling day is the first 8 characters.
    record.SetFieldPart(1, 11, "20240515083000");
    EXPECT_EQ(record.GetBaustelleLabel(), "Los");
    EXPECT_EQ(record.GetSchichtLabel(), "Tag");
    EXPECT_EQ(record.GetSamplingDay(), "20240515");

    // A statistics value is written as one part of field 10, so its "|" has to become "#", or the
    // following parts would shift. The next call fills all of field 31, and there the "|" is kept
    // as a separator.
    record.SetStatValue(12, "1,3|x");
    EXPECT_EQ(record.GetFieldPart(10, 12), "1,3#x");
    record.SetSandEqData("a|b");
    EXPECT_EQ(record.GetField(31), "a|b");
    record.SetFieldRaw(27, "0|1|2|3|4");
    EXPECT_EQ(record.GetSievingMethod(), "4");
    // This record has no ballast material, so here the flag comes from part 6 of the field.
    record.SetFieldRaw(7, "||||||1");
    EXPECT_EQ(record.GetMixCurveFlag(), 1);

    EXPECT_TRUE(IsSingleChar("x", 'x'));
    EXPECT_FALSE(IsSingleChar("xx", 'x'));
    EXPECT_FALSE(IsSingleChar("", 'x'));
}

// The secondary tests stand in group 5 of the material copy. An entry without a value, such as
// "VA_ORGAN|", is answered like a missing one, so an empty result does not mean that the key is
// absent from the copy.
TEST(Versuch, SecondaryTestsOfTheMaterialCopy)
{
    CVersuch record;
    EXPECT_EQ(record.FindSecondaryTestEntry("VA_KORNF"), "");
    record.SetMaterialRecord("{0}{ID|Name|0.063}{}{}{}{[VA_KORNF|20_LE][VA_PLATT|15_LE][][VA_ORGAN|]}");
    EXPECT_EQ(record.GetSecondaryTests(), "[VA_KORNF|20_LE][VA_PLATT|15_LE][][VA_ORGAN|]");
    EXPECT_EQ(record.FindSecondaryTestEntry("VA_PLATT"), "VA_PLATT|15_LE");
    EXPECT_EQ(record.FindSecondaryTestEntry("VA_ORGAN"), "");
}

// Every operation leaves the fields it does not own as they were, and copies are independent.
TEST(Versuch, UntouchedFieldsSurviveEveryOperation)
{
    CVersuch record;
    // Each field gets its own text with all kinds of separators, so a mix-up of fields or a split
    // at the wrong character would show.
    for (int i = 0; i < CVersuch::FieldCount; ++i)
        record.SetFieldRaw(i, "f" + std::to_string(i) + "|a;b{c}[d]");
    record.SetField(5, MaterialLine("31,5/63 Gleisschotter (neu) - Nasssiebung", "SDM-DBDBDB-GS-0001"));
    record.SetMaterialRecord("{0}{SDM-DBDBDB-GS-0001|Name|0.063 22.4}{1|0.02|90.0}{||||}{}"
                             "{[VA_GS_KORNFORM|5-30]}");
    // Serves as the reference and also as a test of independence, as the operations below must not
    // reach it.
    const CVersuch before = record;

    record.SetFieldPart(1, 40, "x");
    // An undecided sieving mark gives the upgrade something to change, so that it does not pass by
    // merely doing nothing.
    record.SetFieldPart(7, 2, "x");
    record.UpgradeLoadedRecord();
    record.UpdateListTexts();
    record.InitTestList();
    record.SetTestResult("VA_GS_KORNFORM", "8");
    record.SetStatValue(3, "1");
    record.SetDrySieving(true);

    // The missing numbers are the fields that the operations own: 1 (basic data), 7 (sieving), 10
    // (statistics), 18 and 30 (material and list texts) and 29 (test list).
    for (int i : {0, 2, 3, 4, 5, 6, 8, 9, 11, 12, 13, 14, 15, 16, 17, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 31, 32})
        EXPECT_EQ(record.GetField(i), before.GetField(i)) << i;
    EXPECT_EQ(before.GetField(29), "f29|a;b{c}[d]");
    // The new list replaces only "f29". The separators in the remaining text must not be taken for
    // list entries.
    EXPECT_EQ(record.GetField(29), "[VA_GRUND:0][VA_SIEBL:0][VA_GS_KORNFORM:8]|a;b{c}[d]");
}

// The fields share one buffer: growing, shrinking and emptying any field in any order moves
// its neighbours without touching their texts, and a copy keeps its own.
TEST(Versuch, FieldsInOneBufferStayApart)
{
    // The fixed seed repeats the same sequence on every run, so a failure can be reproduced.
    std::mt19937 rng(11);
    std::array<std::string, CVersuch::FieldCount> model;
    CVersuch record;
    CVersuch copy;
    for (int step = 0; step < 3000; ++step) {
        const int i = static_cast<int>(rng() % CVersuch::FieldCount);
        // About a third of the texts are empty and the others have up to 299 characters, so fields
        // keep growing, shrinking and vanishing. The letter depends on the field, which makes text
        // from a neighbour visible.
        std::string text(rng() % 3 == 0 ? 0 : rng() % 300, static_cast<char>('a' + i % 26));
        // A separator at the very end stands directly at the border to the next field, where a
        // wrong offset would be noticed.
        if (!text.empty())
            text.back() = '|';
        record.SetFieldRaw(i, text);
        model[static_cast<std::size_t>(i)] = text;
        // Copied halfway, so the original goes through many more changes while the copy exists.
        if (step == 1500)
            copy = record;
    }
    for (int i = 0; i < CVersuch::FieldCount; ++i)
        EXPECT_EQ(record.GetField(i), model[static_cast<std::size_t>(i)]) << i;
    copy.SetFieldRaw(0, "changed");
    EXPECT_EQ(record.GetField(0), model[0]);
    EXPECT_EQ(record.GetField(CVersuch::FieldCount), "");
    EXPECT_EQ(record.GetField(-1), "");
}

// The pointer type is char, so the array needs its own deleter; the default one would call delete
// instead of delete[]. The extra byte is not filled, so a reader has to take the length from the
// field ends and not from a terminator.
std::shared_ptr<char> Buffer(const std::string& text)
{
    std::shared_ptr<char> buffer(new char[text.size() + 1], std::default_delete<char[]>());
    std::copy(text.begin(), text.end(), buffer.get());
    return buffer;
}

// Filling all fields at once follows the rules of SetField, and the record keeps the buffer
// it was given apart from its copies' changes.
TEST(Versuch, AllFieldsAtOnce)
{
    // All texts stand one after another, and ends[i] is the offset just behind field i. Fields 0
    // to 6 have one character each, so ends[6] is 7; field 7 holds three characters and ends at
    // 10.
    std::string text;
    std::array<std::uint32_t, CVersuch::FieldCount> ends{};
    for (int i = 0; i < CVersuch::FieldCount; ++i) {
        // Fields 18 and 7 get text that SetField would change, so the comparison proves that
        // filling all at once applies both rules.
        text += i == 18 ? std::string("a;b;c") : i == 7 ? std::string("x\ry") : std::to_string(i);
        ends[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(text.size());
    }
    CVersuch record;
    record.AssignFields(Buffer(text), ends);
    CVersuch single;
    for (int i = 0; i < CVersuch::FieldCount; ++i) {
        // A field begins where the one before it ends; field 0 has none before it and begins at 0.
        const std::size_t begin = i == 0 ? 0 : ends[static_cast<std::size_t>(i - 1)];
        single.SetField(i, text.substr(begin, ends[static_cast<std::size_t>(i)] - begin));
    }
    EXPECT_EQ(record.GetField(18), "ab;c");
    EXPECT_EQ(record.GetField(7), "x#CRLF#y");
    for (int i = 0; i < CVersuch::FieldCount; ++i)
        EXPECT_EQ(record.GetField(i), single.GetField(i)) << i;

    // The record and its copy may share the buffer until one of them is changed, so the change to
    // the copy must not show in the record.
    CVersuch copy = record;
    copy.SetFieldPart(5, 1, "changed");
    EXPECT_EQ(record.GetField(5), "5");
    EXPECT_EQ(copy.GetField(5), "5|changed");

    // Field 3 would begin at 3 and end at 1. Such a negative length has to read as empty and must
    // not wrap around to a huge one, and field 2 before it stays intact.
    ends[3] = 1; // before the end of field 2
    record.AssignFields(Buffer(text), ends);
    EXPECT_EQ(record.GetField(3), "");
    EXPECT_EQ(record.GetField(2), "2");
}

// The list shows the classifying texts of the material copy exactly as the parsed and
// completed material record gives them.
TEST(Versuch, ListTextsShowTheCompletedMaterialTexts)
{
    std::vector<CVersuch> records = sample_records::MakeRecords(40, 8);
    // Copies in odd shapes: surplus parts, missing groups, nested braces, separators inside the
    // texts, a regulation within the name, an unclosed group and no text at all. For each one the
    // list must show what the full parser finds.
    const char* const lines[] = {
        "{0}{SDM-DBDBDB-GS-0003|Gleisschotter 31,5/63|0.063 63|1|||}{1|0|0}{|||x|y}{}{}{}",
        "{0}{SDM-DBDBDB-BK-0101|Brechkorn DIN EN 13450 / DBS 918061 extra|||||}{}{Alt|Norm|Stelle}",
        "{0}{SDM-DBDBDB-RC-0201|Recycling *2* DBS 918 061 August 2006}{}{||}",
        "{0}{SDM-X-1|Name|{nested}|}{}{a~b|c$d|e}",
        "{0}{only one group",
        "",
    };
    for (const char* line : lines) {
        records.push_back(records.front());
        records.back().SetMaterialRecord(line);
    }
    for (CVersuch& record : records) {
        // Parsed separately from the record's own evaluation, so that two independent ways to the
        // texts are compared.
        MaterialRecord material;
        ParseMaterialRecord(material, std::string(record.GetField(Fld::MaterialRecord)));
        record.UpdateListTexts();
        SCOPED_TRACE(std::string(record.GetField(Fld::MaterialRecord)));
        // Repeats the replacement done on storing a part. Without it a text such as "a~b" would
        // differ from the stored "a#b" although both ways agree.
        const auto cleaned = [](std::string text) {
            for (char& c : text)
                c = (c == '~' || c == '|' || c == '$') ? '#' : c;
            return text;
        };
        EXPECT_EQ(record.GetFieldPart(Fld::ListTexts, 2), cleaned(material.GetValue("SPEZ_3")));
        EXPECT_EQ(record.GetFieldPart(Fld::ListTexts, 3), cleaned(material.GetValue("SPEZ_1")));
        EXPECT_EQ(record.GetFieldPart(Fld::ListTexts, 5), cleaned(material.GetValue("SPEZ_2")));
        EXPECT_EQ(record.GetFieldPart(Fld::MaterialTexts, 1), cleaned(material.GetValue("SPEZ_2")));
        // Column 1 stays empty, and nothing is appended behind column 15, the last one.
        EXPECT_EQ(record.GetFieldPart(Fld::ListTexts, 1), "");
        EXPECT_EQ(record.GetFieldPart(Fld::ListTexts, 16), "");
    }
}

TEST(Versuch, SignatureBitmap)
{
    const TestFolder dir("signature");
    const std::filesystem::path& folder = dir.Path();
    // A 1x1 24-bit picture.
    const unsigned char bmp[] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0,  0, 54, 0, 0, 0, 40, 0, 0,   0, 1, 0,
                                 0,   0,   1,  0, 0, 0, 1, 0, 24, 0, 0,  0, 0, 0, 4,  0, 0,   0, 0, 0,
                                 0,   0,   0,  0, 0, 0, 0, 0, 0,  0, 0,  0, 0, 0, 0,  0, 255, 0};
    // The temporary stream is destroyed at the end of the statement, which closes the file, so the
    // picture is complete on disk before it is loaded.
    std::ofstream(folder / "sig.bmp", std::ios::binary).write(reinterpret_cast<const char*>(bmp), sizeof bmp);
    std::ofstream(folder / "bad.bmp", std::ios::binary) << "no picture";

    struct Case
    {
        std::string stored;
        bool loaded;
    } const cases[] = {
        {(folder / "sig.bmp").string(), true},
        {(folder / "bad.bmp").string(), false},
        {(folder / "missing.bmp").string(), false},
        {"C:\\Signaturen\\sig.bmp", false},
        {"", false},
    };
    for (const Case& c : cases) {
        CVersuch record;
        // A good picture is loaded first. A failed load afterwards must then clear it; otherwise a
        // record would go on showing the signature of the previous path.
        record.SetFieldPart(1, 25, (folder / "sig.bmp").string());
        record.LoadSignatureBitmap();
        ASSERT_FALSE(record.GetSignatureBitmap().IsEmpty());
        record.SetFieldPart(1, 25, c.stored);
        // The path is returned as stored, whether or not it can be loaded, such as the Windows
        // path among the cases.
        EXPECT_EQ(record.GetSignatureFile(), c.stored);
        record.LoadSignatureBitmap();
        EXPECT_EQ(!record.GetSignatureBitmap().IsEmpty(), c.loaded) << c.stored;
    }
}

} // namespace

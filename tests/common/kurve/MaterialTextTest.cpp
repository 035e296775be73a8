/*
 * Checks how a stored material definition turns into text: an HTML row built from a template, the
 * cells for secondary tests, a plain data sheet, and the small lookups between keys, operators and
 * signs. Most tests set raw values in a MaterialRecord, run one formatter and compare the result
 * with exact expected text, so spacing, escaping and decimal signs are part of the contract. The
 * language tests set up a LanguageTestFolder with the English texts before formatting, because the
 * program's own words depend on the current language. Data sheet tests cut the text into lines and
 * compare by index, so an added or removed line shifts the expectations after it.
 */
#include "common/ProductVersion.h"
#include "common/kurve/BuiltInMaterials.h"
#include "common/kurve/MaterialRecord.h"
#include "common/kurve/MaterialText.h"
#include "tests/support/LanguageTestFolder.h"
#include "tests/support/SampleData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Cuts only at the pair CR LF; a lone CR or LF stays inside its line. The text after the last
// separator is added even when empty, so n separators give n + 1 lines: "a\r\n" gives "a" and "".
std::vector<std::string> SplitCrLf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, p - start));
        start = p + 2;
    }
    lines.push_back(text.substr(start));
    return lines;
}

TEST(MaterialText, HtmlRowFillsPlaceholdersAndEscapesUserText)
{
    MaterialRecord record;
    record.SetValue("ID", "SDM-1");
    // The stored name contains a placeholder and HTML special characters on purpose. The row must
    // show {SPEZ_1} literally although that key has a value, so inserted text is not searched for
    // placeholders again.
    record.SetValue("BEZEICHNUNG", "Splitt <2/8> & Co {SPEZ_1}");
    record.SetValue("SPEZ_1", "X");
    // Points are separated by @ and written as sieve/value: "0.063 1@2 5" becomes "0.063/1 2/5".
    record.SetValue("WTS", "0.063 1@2 5");
    // Entries are separated by @ and fields by |. The first three fields are sieve, requirement
    // and name, the seventh is a remark with style tags, and the eighth an optional second sieve.
    // The middle entry has sieves 2 and 4, so it shows as 2-4mm; its range 5-20 is set in blue,
    // while the one-sided limits of the other two are not.
    record.SetValue("SIEBANFORDERUNGEN",
                    "0.063|1.0_LE|Feinanteil|1||1||@2|5-20||1||1|<t>d<n> x<k>5|4@8|90_GE|A & B|1||1|<t>max|");
    // VA_PLATT occurs twice to pin down that the first entry wins: the cell shows 15, not 99.
    record.SetValue("NEBENPRUEFUNGEN", "[VA_PLATT|15_LE][VA_BRUCH|90-100|0-3||2-8_8-16][VA_PLATT|99_LE]");

    const std::string html = FormatMaterialHtml(
        record,
        "<td>{BEZEICHNUNG}</td><td>{ID}</td><td>{WTS}</td><td>{SIEBANFORDERUNGEN}</td>"
        "<td>{VA_KORNF}</td><td>{VA_PLATT}</td><td>{VA_BRUCH}</td><td>{VA_PETRO}</td><td>{UNKNOWN}</td>");
    // A known test without an entry, such as VA_KORNF here, gives an empty cell, while a
    // placeholder nobody knows stays in the text as written.
    EXPECT_EQ(html,
              "<td>Splitt &lt;2/8&gt; &amp; Co {SPEZ_1}</td><td>SDM-1</td><td>0.063/1 2/5</td>"
              "<td>Feinanteil<br />0.063mm / &lt;= 1%<br />"
              "<span class=\"bluefont\">2-4mm / 5-20% / <sub>d</sub> x,5</span><br />"
              "A &amp; B<br />8mm / >= 90% / <sub>max</sub></td>"
              "<td></td><td>&lt;= 15</td>"
              "<td>>50%: <span class=\"bluefont\">90-100%</span>; &lt;10%: <span class=\"bluefont\">0-3%</span>"
              "<br />Fraktionen: 2-8_8-16</td><td></td><td>{UNKNOWN}</td>");
}

// pordex's overview of a built-in railway-ballast definition in English: its name, kind, test
// type and the names of its requirement rows are the program's words, in the window's language.
TEST(MaterialText, HtmlRowOfABuiltInDefinitionInTheWindowsLanguage)
{
    LanguageTestFolder language;
    language.UseShippedEnglish();
    MaterialRecord record;
    ASSERT_TRUE(ParseMaterialRecord(record, BuiltInMaterialLines(false).at(1)));
    // Pins which definition index 1 holds, and that the record itself still carries the German
    // name. The translation therefore happens while formatting, not while parsing.
    ASSERT_EQ(record.GetValue("BEZEICHNUNG"), "31,5/63 Gleisschotter (neu) - Nasssiebung");
    const std::string html = FormatMaterialHtml(
        record, "<td>{BEZEICHNUNG}</td><td>{SPEZ_1}</td><td>{SPEZ_3}</td><td>{SIEBANFORDERUNGEN}</td>");
    // A find result of 0 means the row starts with this text. The expected piece ends at the
    // opening of the sieve cell, whose content is checked by fragments below.
    EXPECT_EQ(html.find("<td>31.5/63 railway ballast (new) - Washed sieving</td><td>Railway ballast</td>"
                        "<td>Factory production control</td><td>"),
              0u)
        << html;
    EXPECT_NE(html.find("Oversize (GS)<br />31.5mm"), std::string::npos) << html;
    // The search is case-sensitive, so the lower-case "korn" catches compounds such as Überkorn
    // that were left untranslated.
    for (const char* german : {"Gleisschotter", "Werkseigene", "korn", "Zwischensieb"})
        EXPECT_EQ(html.find(german), std::string::npos) << german << ": " << html;
}

TEST(MaterialText, SecondaryTestCells)
{
    // One bracket entry without its brackets, and the cell it must give. In VA_BRUCH both the
    // #CRLF# mark and the bytes C2 BF come out as a space; its literal is split before "c" because
    // c is a hex digit and would otherwise join the escape. VA_RCZUS holds two parallel lists
    // separated by @@, so the first name pairs with 90_GE and the second with 1_LE.
    struct Case
    {
        const char* element;
        const char* cell;
    } const cases[] = {
        {"VA_KORNF||0|", "ja"},
        {"VA_KORNF|20_LE", "&lt;= 20_LE<br />"},
        // A long fractions list breaks once near its middle.
        {"VA_KORNF||1|4-8_8-16_16-32_32-63_63-90_90-125", "Fraktionen: 4/8 8/16<br />16/32 32/63 63/90 90/125<br />"},
        {"VA_KORNF||1|4-8_8-16", "Fraktionen: 4/8 8/16<br />"},
        {"VA_BRUCH|90-100|0-3||a#CRLF#b\xC2\xBF"
         "c",
         ">50%: <span class=\"bluefont\">90-100%</span>; &lt;10%: <span class=\"bluefont\">0-3%</span>"
         "<br />Fraktionen: a b c"},
        {"VA_RCZUS|Beton & Mörtel@@Ziegel|90_GE@@1_LE",
         "Beton &amp; Mörtel <span class=\"bluefont\">>= 90%</span><br />"
         "Ziegel <span class=\"bluefont\">&lt;= 1%</span><br /><br />"},
        {"VA_UWERT|3_GE", ">= 3"},
        {"VA_100MM|4,0_LE", "&lt;= 4"},
        {"VA_WASSERG|", "ja"},
        {"VA_ORGAN|x", "ja"},
        {"VA_GS_KORNFORM|5-30", "ja"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatSecondaryTestHtml(c.element), c.cell) << c.element;
}

TEST(MaterialText, Datasheet)
{
    MaterialRecord record;
    record.SetValue("ID", "SDM-240315103012345");
    // The percent signs surround a key that has a value below, yet the sheet must print the name
    // unchanged: stored text is not expanded.
    record.SetValue("BEZEICHNUNG", "Sand %SIEBTURM%");
    record.SetValue("SIEBTURM", "0.063 2");
    record.SetValue("WTS", "0.063 1@2 90");
    record.SetValue("SPEZ_2", "TL Gestein");
    record.SetValue("SIEBANFORDERUNGEN", "0.063|1.0_LE|Feinanteil|1||1||@2|85-99|Überkorn|1||1||4");
    record.SetValue("NEBENPRUEFUNGEN", "[VA_KORNF|20_LE][VA_GS_WASSER|0,5_LE]");

    const std::string text = FormatMaterialDatasheet(record);
    // The final line break is checked and then removed; left in place, SplitCrLf would return a
    // 34th, empty line.
    ASSERT_EQ(text.substr(text.size() - 2), "\r\n");
    const std::vector<std::string> lines = SplitCrLf(text.substr(0, text.size() - 2));
    // An assertion that stops the test, because the lines are indexed up to 32 below.
    ASSERT_EQ(lines.size(), 33u);
    // Pairs of line index and exact text. Labels fill 22 columns and a space follows the value, so
    // a missing value still leaves 23 characters. The last sieve row and the last test name end in
    // a space, the ones before them do not. VA_GS_WASSER has no display name and appears as its
    // key.
    const std::pair<std::size_t, std::string> expected[] = {
        {0, ""},
        {1, "=== DATENBLATT ==========================================="},
        {2, " "},
        {3, "Bezeichnung:          Sand %SIEBTURM% "},
        {5, "ID:                   SDM-240315103012345 "},
        {6, "Angelegt:              "},
        {7, "zuletzt geändert:      "},
        {9, "Siebturm:             0.063 2 "},
        {10, "Werkstyp. Sieblinie:  0.063/1 2/90 "},
        {12, "Materialart:           "},
        {13, "Vorschrift:           TL Gestein "},
        {14, "Prüfart:               "},
        {16, "--- Siebanforderungen ------------------------------------"},
        {18, "1. Sieb   2. Sieb   Anforderung   Bezeichnung "},
        {19, ""},
        {20, "0.063               <= 1          Feinanteil"},
        {21, "2         4         85-99         Überkorn "},
        {23, "--- Nebenprüfungen ---------------------------------------"},
        {24, ""},
        {25, "Kornform"},
        {26, "VA_GS_WASSER "},
        {27, "  (Anm: Eine detailierte Darstellung der Nebenprüfungen"},
        {28, "  erfolgt in einer späteren Version) "},
        {30, "=========================================================="},
    };
    for (const auto& [index, line] : expected)
        EXPECT_EQ(lines[index], line) << index;
    EXPECT_EQ(lines[31].substr(0, 22), "Datenblatt generiert: ");
    // Only the length of what follows the 22-character label is checked, 16 characters and one
    // more, not its content.
    EXPECT_EQ(lines[31].size(), 22u + 16u + 1u) << lines[31];
    EXPECT_EQ(lines[32], std::string("qalo pordex ") + kProductVersion + " - Materialdefinitionen");
}

// In English the sheet's own words are English and its values keep their column; what the
// definition stores (typed names, regulation) stays as stored, the names the programs write
// show in English, and German stays German with the English file beside it.
TEST(MaterialText, DatasheetInTheUsersLanguage)
{
    MaterialRecord record;
    record.SetValue("BEZEICHNUNG", "Edelsplitt");
    record.SetValue("SIEBTURM", "2 8");
    record.SetValue("WTS", "2 3@8 95");
    record.SetValue("SPEZ_2", "TL Gestein");
    record.SetValue("SIEBANFORDERUNGEN", "8|90_GE|Überkorn|1||1||@2|0-10|Unterkorn|1||1||4");
    record.SetValue("NEBENPRUEFUNGEN", "[VA_KORNF|20_LE][VA_GS_WASSER|0,5_LE]");
    // Used in both directions: every word must appear in the German sheet and none in the English
    // one. Kornform is here because it is the display name of the stored key VA_KORNF.
    const char* const german[] = {
        "DATENBLATT",  "Bezeichnung",    "Angelegt", "geändert",          "Siebturm",  "Werkstyp",
        "Materialart", "Vorschrift",     "Prüfart",  "Siebanforderungen", "1. Sieb",   "2. Sieb",
        "Anforderung", "Nebenprüfungen", "Anm:",     "späteren",          "generiert", "Materialdefinitionen",
        "Kornform"};

    LanguageTestFolder language;
    language.UseShippedEnglish();
    for (const char* code : {"en", "de"}) {
        SCOPED_TRACE(code);
        // The same record is formatted in both passes; only the language code changes, so
        // differences in the text come from the language alone.
        Language().LanguageCode = code;
        const std::string text = FormatMaterialDatasheet(record);
        const std::vector<std::string> lines = SplitCrLf(text.substr(0, text.size() - 2));
        // The count is the same in both languages, which lets the English expectations use the
        // line numbers of the German sheet.
        ASSERT_EQ(lines.size(), 33u);
        // Stored texts are the definition's own.
        EXPECT_NE(text.find("TL Gestein"), std::string::npos);
        if (Language().IsGerman()) {
            EXPECT_NE(text.find("Überkorn"), std::string::npos);
            for (const char* word : german)
                EXPECT_NE(text.find(word), std::string::npos) << word;
            // The German pass ends here; everything below applies to English only.
            continue;
        }
        // The sheet's own words, without the stored names and the regulation.
        std::string own = text;
        // Cuts the first occurrence only. The text has to be present, since replace throws when
        // find returned npos.
        for (const char* stored : {"TL Gestein"})
            own.replace(own.find(stored), std::string(stored).size(), "");
        for (const char* word : german)
            EXPECT_EQ(own.find(word), std::string::npos) << word;
        // Values start in the same columns as in German: "Name:" is padded to 22 characters, and
        // the sieve table keeps its columns at 0, 10, 20 and 34.
        const std::pair<std::size_t, std::string> expected[] = {
            {1, "=== DATA SHEET ==========================================="},
            {3, "Name:                 Edelsplitt "},
            {5, "ID:                    "},
            {9, "Sieve set:            2 8 "},
            {10, "Plant-typ. grading:   2/3 8/95 "},
            {13, "Standard:             TL Gestein "},
            {16, "--- Sieve requirements -----------------------------------"},
            {18, "1st sieve 2nd sieve Requirement   Name "},
            {20, "8                   >= 90         Oversize"},
            {21, "2         4         0-10          Undersize "},
            {23, "--- Secondary tests --------------------------------------"},
            {25, "Particle shape"},
            {26, "VA_GS_WASSER "},
            {27, "  (Note: a detailed view of the secondary tests"},
            {28, "  follows in a later version) "},
        };
        for (const auto& [index, line] : expected)
            EXPECT_EQ(lines[index], line) << index;
        EXPECT_EQ(lines[31].substr(0, 22), "Data sheet generated: ");
        EXPECT_EQ(lines[32], std::string("qalo pordex ") + kProductVersion + " - Material definitions");
    }
}

TEST(MaterialText, NamesAndRelations)
{
    // A key without a display name is returned unchanged, as VA_GS_KORNFORM shows, and an empty
    // key gives an empty name.
    const std::pair<const char*, const char*> names[] = {
        {"VA_SANDEQ", "Sandäquivalent"}, {"VA_100MM", "Länge > 100 mm"},       {"VA_UWERT", "U-Wert"},
        {"VA_GRUND", "Grunddaten"},      {"VA_GS_KORNFORM", "VA_GS_KORNFORM"}, {"", ""},
    };
    for (const auto& [key, name] : names)
        EXPECT_EQ(TestKindDisplayName(key), name) << key;

    // The operator may be followed by more text, as in 5_LT_D. With two operators the less-than
    // side wins, so 1_GE_LE gives "<=". A range or _EQ has no sign.
    const std::pair<const char*, const char*> relations[] = {
        {"1.0_LE", "<="}, {"5_LT_D", "<"}, {"50_GE", ">="},   {"3_GT", ">"},
        {"0-5", ""},      {"100_EQ", ""},  {"1_GE_LE", "<="},
    };
    for (const auto& [token, sign] : relations)
        EXPECT_EQ(RequirementRelationText(token), sign) << token;

    // The opposite direction. Text after the sign is ignored, "=" has no operator, and ">=<" gives
    // _LT, so here too the less-than side wins over the greater-than side.
    const std::pair<const char*, const char*> operators[] = {
        {"<=", "_LE"}, {"< 5", "_LT"}, {">=", "_GE"}, {"> ", "_GT"}, {"=", ""}, {">=<", "_LT"}, {"", ""},
    };
    for (const auto& [sign, op] : operators)
        EXPECT_EQ(RelationTextToOperator(sign), op) << sign;
}

} // namespace

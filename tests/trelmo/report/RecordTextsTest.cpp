/*
 * Checks the text helpers and record queries that the report sections draw from, without a page or
 * a device context. The tables pair stored codes or lines with the text to be printed, and the
 * record queries are asked of records filled part by part. The last test depends on shared
 * language state: the shipped English is loaded first, and the flag for German printing is set
 * only after the English results have been compared.
 */
#include "tests/support/LanguageTestFolder.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/report/RecordTexts.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(RecordTexts, WrapTextToLines)
{
    struct Case
    {
        const char* name;
        std::string text;
        int max;
        std::vector<std::string> lines;
    };
    // Each word is stored with a blank after it, and a word joins the line only if line plus word
    // stays below the maximum. "abcd " and "efgh" make 5 + 4 = 9, which breaks at 9 and fits at
    // 10. In the regulation text 21 + 17 = 38 fits below 39, so the "ö" has to count as one
    // character.
    const Case cases[] = {
        {"blanks trimmed and collapsed", "  abcd   efgh  ijkl ", 20, {"abcd efgh ijkl "}},
        {"empty text gives one blank line", "", 20, {" "}},
        {"first word reaching the maximum: empty first line",
         "abcdefghijklmnopqrst uv",
         20,
         {"", "abcdefghijklmnopqrst ", "uv "}},
        {"line plus word must stay below the maximum", "abcd efgh", 9, {"abcd ", "efgh "}},
        {"fits below the maximum", "abcd efgh", 10, {"abcd efgh "}},
        {"regulation text of 39 characters a line",
         "DIN EN 12620:2008-07 Gesteinskörnungen für Beton in Verbindung mit TL Gestein-StB 04",
         39,
         {"DIN EN 12620:2008-07 Gesteinskörnungen ", "für Beton in Verbindung mit TL ", "Gestein-StB 04 "}},
    };
    for (const Case& c : cases) {
        // The vector goes in with the whole text as its single entry and comes back holding the
        // wrapped lines.
        std::vector<std::string> lines{c.text};
        WrapTextToLines(lines, c.max);
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

TEST(RecordTexts, StatusAndValueTexts)
{
    EXPECT_EQ(YesNoText("1"), "ja");
    EXPECT_EQ(YesNoText("2"), "nein");
    // The code must match exactly: "12" begins with a valid code and still gives an empty text.
    for (const char* other : {"0", "", "ja", "12"})
        EXPECT_EQ(YesNoText(other), "") << other;

    // Codes outside the known ones pass through unchanged, as " " and "x" do, while "0" prints
    // nothing.
    const std::pair<const char*, const char*> fulfilment[] = {{"2", "ja"}, {"1", "nein"}, {"1a", "nein !"},
                                                              {"0", ""},   {" ", " "},    {"x", "x"}};
    for (const auto& [code, text] : fulfilment)
        EXPECT_EQ(FulfilmentText(code), text) << code;

    // Zeros go only after a decimal point, then a point left at the end goes too: "3.00" becomes
    // "3", but "100" stays. The same rule takes the last point from "n.b.".
    const std::pair<const char*, const char*> trimmed[] = {{"12.50", "12.5"}, {"3.00", "3"},  {"100", "100"},
                                                           {"0.0", "0"},      {"10.0", "10"}, {"n.b.", "n.b"}};
    for (const auto& [value, text] : trimmed)
        EXPECT_EQ(TrimMeasuredValue(value), text) << value;
}

TEST(RecordTexts, RecordAnswersForTheReport)
{
    struct Wash
    {
        const char* setup;
        const char* first;
        const char* second;
        bool washed;
    };
    // The setup value picks the part that decides: "0" looks at part 7/2, "1" at part 8/2, and a
    // "0" found there means washed. An empty setup or another value in the part counts as not
    // washed.
    const Wash table[] = {{"0", "0", "1", true},  {"0", "1", "0", false}, {"1", "1", "0", true},
                          {"1", "0", "1", false}, {"", "0", "0", false},  {"0", "x", "0", false}};
    for (const Wash& w : table) {
        CVersuch r;
        r.SetFieldPart(3, 0, w.setup);
        r.SetFieldPart(7, 2, w.first);
        r.SetFieldPart(8, 2, w.second);
        EXPECT_EQ(r.IsWashedSieving(), w.washed) << w.setup << "/" << w.first << "/" << w.second;
    }

    CVersuch crushed;
    // Starting from -1 shows that the query writes both results even for an empty record.
    int first = -1;
    int count = -1;
    crushed.GetCrushedFacesFractions(first, count);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(count, 0);
    crushed.SetFieldPart(20, 22, "8/16@1500@20");
    crushed.SetFieldPart(20, 24, "16/32@2200@31");
    // The empty part "@@" is not counted and the gap at part 23 does no harm: parts 22 and 24 give
    // a count of 2.
    crushed.SetFieldPart(20, 25, "@@");
    crushed.GetCrushedFacesFractions(first, count);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(count, 2);

    CVersuch ballast;
    ballast.SetFieldPart(18, 9, "1");
    EXPECT_TRUE(ballast.HasBallastSieveTolerance());
    // The comparison is exact, so a trailing blank already switches the tolerance off.
    ballast.SetFieldPart(18, 9, "1 ");
    EXPECT_FALSE(ballast.HasBallastSieveTolerance());
    ballast.SetFieldRaw(25, "{0}{ID|Kies}{1|0|0}{Gesteinskörnung|DIN EN 12620|Werkseigene Produktionskontrolle}");
    EXPECT_EQ(ballast.GetTestTypeText(), "Werkseigene Produktionskontrolle");
}

TEST(RecordTexts, OrganicColourLineInThePagesLanguage)
{
    LanguageTestFolder language;
    language.UseShippedEnglish();
    struct Case
    {
        const char* stored;
        const char* english;
        const char* german;
    };
    const Case cases[] = {
        {"Farbe: farblos bis gelb; heller als Farbbezugslösung",
         "Colour: colourless to yellow; lighter than the reference colour solution",
         "Farbe: farblos bis gelb; heller als Farbbezugslösung"},
        {"Colour: reddish to black; darker than the reference colour solution",
         "Colour: reddish to black; darker than the reference colour solution",
         "Farbe: rötlich bis schwarz; dunkler als Farbbezugslösung"},
        // A typed colour stays, the program's words around it follow the page.
        {"Farbe: hellbraun; heller als Farbbezugslösung",
         "Colour: hellbraun; lighter than the reference colour solution",
         "Farbe: hellbraun; heller als Farbbezugslösung"},
        // A line of another form prints as stored.
        {"nicht nachweisbar", "nicht nachweisbar", "nicht nachweisbar"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OrganicColourText(c.stored), c.english) << c.stored;
    // The English texts stay loaded; the flag alone turns the output to German, so this must
    // follow the English loop.
    Language().PrintGerman = true;
    for (const Case& c : cases)
        EXPECT_EQ(OrganicColourText(c.stored), c.german) << c.stored;
}

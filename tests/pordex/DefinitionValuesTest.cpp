/*
 * Checks how a material definition is created, duplicated, edited and turned into text. Values
 * travel from a MaterialRecord into DefinitionValues and back through ApplyToNew or
 * ApplyToExisting, whose result tells whether the record changed. Days and stamps are passed in,
 * so nearly all results are fixed strings; only the stamp made without arguments is checked by
 * length alone.
 */
#include "common/StringTool.h"
#include "common/kurve/MaterialRecord.h"
#include "pordex/DefinitionValues.h"
#include "tests/support/LanguageTestFolder.h"
#include "tests/support/SampleData.h"

#include <gtest/gtest.h>

#include <set>

TEST(DefinitionValues, RequirementLineHoldsNameAndIdInTheirFields)
{
    MaterialRecord record;
    record.SetValue("BEZEICHNUNG", "Kies 2/8");
    record.SetValue("ID", "SDM-240312082210000");
    const std::string line = FormatRequirementLine(record);
    // Positions below 62 that hold "#" as a placeholder. Every other position there, apart from 0,
    // 2 and 8, must be empty, so one shifted field fails the loop.
    const std::set<int> hashes = {27, 29, 30, 31, 32, 34, 35, 37, 38, 40, 41, 43,
                                  44, 46, 47, 49, 50, 52, 54, 55, 57, 59, 60};
    ASSERT_EQ(CStringTool::GetFieldCount(line, ';'), 100);
    for (int f = 0; f < 100; ++f) {
        std::string expected;
        if (f == 0)
            expected = "SDM";
        else if (f == 2)
            expected = "Kies 2/8";
        else if (f == 8)
            expected = "[SDM-240312082210000]";
        else if (hashes.count(f) || f >= 62)
            expected = "#";
        EXPECT_EQ(CStringTool::GetField(line, ';', f), expected) << "field " << f;
    }
}

TEST(DefinitionValues, StampsIdsAndDuplicates)
{
    // Two digits each for year, month, day, hour, minute and second, then three for the
    // milliseconds: 26 03 04 05 06 07 089. The padding keeps the length at 15.
    EXPECT_EQ(MakeIdStamp(2026, 3, 4, 5, 6, 7, 89), "260304050607089");
    EXPECT_EQ(MakeIdStamp().size(), 15u);

    MaterialRecord original;
    ParseMaterialRecord(original,
                        "{0}{SDM-240312081530000|Sand 0/2 gewaschen Rheinau ab||||2024-05-01 10:00}"
                        "{1|0.02|100.0}{||||}{}{}{}");
    MaterialRecord copy;
    MakeDuplicate(copy, original, "260101120000123");
    // The prefix counts towards a limit of 30 characters: "(dub) " takes 6, leaving 24 of the old
    // name, so " ab" and the end of "Rheinau" are dropped.
    EXPECT_EQ(copy.GetValue("BEZEICHNUNG"), "(dub) Sand 0/2 gewaschen Rhein");
    EXPECT_EQ(copy.GetValue("ID"), "SDM-260101120000123");
    // The creation time is read back from the stamp, while MTIME is carried over from the
    // original.
    EXPECT_EQ(copy.GetValue("CTIME"), "2026-01-01 12:00");
    EXPECT_EQ(copy.GetValue("MTIME"), "2024-05-01 10:00");
    // Characters, not bytes: an umlaut at the cut is not split.
    original.SetValue("BEZEICHNUNG", "Gesteinskörnung für OfÖÖÖ");
    MakeDuplicate(copy, original, "260101120000124");
    EXPECT_EQ(copy.GetValue("BEZEICHNUNG"), "(dub) Gesteinskörnung für OfÖÖ");
}

TEST(DefinitionValues, ANewDefinitionIsNamedInTheUsersLanguage)
{
    LanguageTestFolder language;
    // The default name is looked up when ForNew runs, so the language must be set before it.
    language.UseShippedEnglish();
    EXPECT_EQ(DefinitionValues::ForNew(CalendarDay{2026, 12, 12}).designation, "unnamed");
}

TEST(DefinitionValues, EditCountsOnlyRealChanges)
{
    const CalendarDay today{2026, 12, 12};
    MaterialRecord record;
    DefinitionValues::ForNew(today).ApplyToNew(record, "261212100000000");
    // Without a price the whole price group stays empty, its date included.
    EXPECT_EQ(FormatMaterialRecord(record), "{0}{SDM-261212100000000|unbenannt||||}{1|0.02|100.0}{||||}{}{}{}");
    EXPECT_FALSE(DefinitionValues::FromRecord(record, today).ApplyToExisting(record, "2026-12-12 10:00"))
        << "a new definition without a price, opened and confirmed unchanged";
    MaterialRecord priced;
    DefinitionValues withPrice = DefinitionValues::ForNew(today);
    withPrice.price = "12.50";
    withPrice.ApplyToNew(priced, "261212100000001");
    // The date comes from the day given to ForNew and is stored only because a price is present.
    EXPECT_EQ(priced.GetValue("GRUNDPRDAT"), "2026-12-12");
    EXPECT_FALSE(DefinitionValues::FromRecord(priced, today).ApplyToExisting(priced, "2026-12-12 10:00"));

    // Opened and confirmed unchanged: no change, MTIME kept.
    MaterialRecord stored;
    ParseMaterialRecord(stored,
                        "{0}{SDM-240312081530000|Sand|0.063 2||2024-03-12 08:15|2024-03-12 08:15}"
                        "{1|0.02|100.0}{A|B|C|12.50|2024-01-02}{}{}{}");
    DefinitionValues v = DefinitionValues::FromRecord(stored, today);
    // A stored price date wins over today's; otherwise merely confirming the dialog would alter
    // the record.
    EXPECT_EQ(v.priceDate, (CalendarDay{2024, 1, 2}));
    EXPECT_FALSE(v.ApplyToExisting(stored, "2026-12-12 10:00"));
    EXPECT_EQ(stored.GetValue("MTIME"), "2024-03-12 08:15");

    // Other normalised values, a tower out of order, or a price of 0 count as changes.
    struct Case
    {
        const char* line;
        const char* price;
        const char* expectPrice;
        const char* expectDate;
    } const cases[] = {
        {"{0}{SDM-1|A|0.063 2|||}{2|0.02|100.0}{||||}{}{}{}", "", "", ""},
        {"{0}{SDM-1|A|2 0.063|||}{1|0.02|100.0}{||||}{}{}{}", "", "", ""},
        {"{0}{SDM-1|A|0.063 2|||}{1|0.02|100.0}{|||3.00|2024-01-02}{}{}{}", "0.00", "", ""},
        {"{0}{SDM-1|A|0.063 2|||}{1|0.063|16}{|||3.00|2024-01-02}{}{}{}", "3.00", "3.00", "2024-01-02"},
    };
    for (const Case& c : cases) {
        MaterialRecord r;
        ParseMaterialRecord(r, c.line);
        DefinitionValues values = DefinitionValues::FromRecord(r, today);
        // Only the third case really alters the price: "0.00" clears both price and date. In the
        // others it equals the stored one, so the change must come from the tower order or the
        // numbers of the third group, and the last case keeps its old price date.
        values.price = c.price;
        EXPECT_TRUE(values.ApplyToExisting(r, "2026-12-12 10:00")) << c.line;
        EXPECT_EQ(r.GetValue("MTIME"), "2026-12-12 10:00");
        EXPECT_EQ(r.GetValue("SIEBTURM"), "0.063 2");
        EXPECT_EQ(r.GetValue("GRUNDPR"), c.expectPrice);
        EXPECT_EQ(r.GetValue("GRUNDPRDAT"), c.expectDate);
    }
}

TEST(DefinitionValues, FreeTextsLoseTheSeparatorsOfStoredForms)
{
    // Each separator is swapped for one harmless character, so the length stays: "|" becomes "/",
    // "@" a space, ";" a comma.
    EXPECT_EQ(SafeFreeText("a|b{c}[d]@e~f$g;h"), "a/b(c)(d) e-f-g,h");
    // Slashes, umlauts and the long dash pass unchanged.
    EXPECT_EQ(SafeFreeText("Sand 0/2 – ÖKO"), "Sand 0/2 – ÖKO");
}

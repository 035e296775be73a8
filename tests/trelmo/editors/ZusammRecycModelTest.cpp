/*
 * Checks two models for the composition of recycled material: one judges each row against the
 * limits in the material's entry, the other has freely named rows and reaches no verdict. The
 * tests load a record into a model, set masses as text, then call Recalculate for totals and
 * shares and Accept for the status. Where the stored form matters, Store then writes the result
 * back to the record, and some tests load it again. The status is "0" without a usable mass, "1"
 * when weighed but not judged, "8" when the limits are met and "9" when one is missed.
 */
#include "trelmo/editors/ZusammRecycDBKGModel.h"
#include "trelmo/editors/ZusammRecycModel.h"

#include "EditorRecords.h"
#include "trelmo/editors/EditorFlags.h"
#include "trelmo/editors/PartList.h"
#include "trelmo/records/TestValueParts.h"
#include "tests/support/LanguageTestFolder.h"

#include <gtest/gtest.h>

namespace {

// Twelve names, then twelve tokens matched to them by position. The empty places keep Schwimmendes
// and its token 5_LE in the last row. Glas has a name but no token, so it is weighed without being
// judged.
const char* const kEntry = "[VA_RCZUS|Beton@Klinker@Asphalt@Glas@@@@@@@@Schwimmendes|90_GE@10_LE@1_LE@@@@@@@@@5_LE]";

} // namespace

TEST(ZusammRecycModelTest, SharesAreJudgedAsWritten)
{
    struct Case
    {
        const char* name;
        // Texts as typed, for the first four rows. An empty text means not entered, which differs
        // from "0".
        const char* masses[4];
        const char* volume;
        const char* shares[4];
        // The volume row's share is volume per kilogram of the total mass, not a percentage: 15
        // with 3000 g gives 5.0 and just meets 5_LE, while 18 gives 6.0 and fails.
        const char* perKilogram;
        const char* total;
        // 1 is met, 2 not met, 0 not judged. The fourth is 0 throughout because Glas has no token.
        // A row with a token but no mass counts as not met.
        int states[4];
        // One failed row is enough for "9", the volume row included. Without a total mass the
        // status stays "0", although the rows with a token are already marked 2.
        const char* status;
    } cases[] = {
        {"600/300/100", {"600", "300", "100", ""}, "", {"60.0", "30.0", "10.0", ""}, "", "100.0", {2, 2, 2, 0}, "9"},
        {"equal shares keep their rounding",
         {"1", "1", "1", ""},
         "",
         {"33.3", "33.3", "33.3", ""},
         "",
         "100.0",
         {2, 2, 2, 0},
         "9"},
        {"conforming with floating material",
         {"2850", "120", "20", "10"},
         "15",
         {"95.0", "4.0", "0.7", "0.3"},
         "5.0",
         "100.0",
         {1, 1, 1, 0},
         "8"},
        {"floating material fails",
         {"2850", "120", "20", "10"},
         "18",
         {"95.0", "4.0", "0.7", "0.3"},
         "6.0",
         "100.0",
         {1, 1, 1, 0},
         "9"},
        {"row with a token but no mass",
         {"2900", "100", "", ""},
         "",
         {"96.7", "3.3", "", ""},
         "",
         "100.0",
         {1, 1, 2, 0},
         "9"},
        {"nothing entered", {"", "", "", ""}, "", {"", "", "", ""}, "", "", {2, 2, 2, 0}, "0"},
        {"all masses zero", {"0", "0", "0", ""}, "10", {"", "", "", ""}, "", "", {2, 2, 2, 0}, "0"},
        {"masses as text", {"viel", "x", "", ""}, "", {"", "", "", ""}, "", "", {2, 2, 2, 0}, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CVersuch record = RecordWithMaterial(kEntry);
        ZusammRecycModel model;
        model.Load(record);
        for (int k = 0; k < 4; ++k)
            model.Masses[k] = c.masses[k];
        // The volume is set apart from the weighed rows because it does not enter the total: 2850,
        // 120, 20 and 10 make 3000 g with or without it.
        model.Masses[ZusammRecycModel::kVolumeRow] = c.volume;
        model.Recalculate();
        model.Accept();
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(model.Shares[k], c.shares[k]) << k;
            EXPECT_EQ(model.States[k], c.states[k]) << k;
        }
        EXPECT_EQ(model.Shares[ZusammRecycModel::kVolumeRow], c.perKilogram);
        // The total share is not the sum of the rounded rows: three times 33.3 would give 99.9,
        // yet 100.0 is expected.
        EXPECT_EQ(model.TotalShare, c.total);
        EXPECT_EQ(model.Status, c.status);
    }
}

// 900 g of 1000 g is 90.0 % and meets ">= 90", although the written shares add up to 100.1:
// no rounding remainder is taken off the largest share, in either editor.
TEST(ZusammRecycModelTest, LargestShareKeepsItsOwnRounding)
{
    // The masses add up to exactly 1000 g, so a share is a tenth of the mass. The two of 0.5 g are
    // 0.05 % and round up to 0.1, which is what lifts the sum of the rows to 100.1.
    const char* const masses[] = {"900", "50", "30", "10", "8", "1", "0.5", "0.5"};
    // Only the first row has a limit, so the status hangs on 90.0 alone. The entry names three
    // rows, but masses in the five rows after them still count.
    CVersuch record = RecordWithMaterial("[VA_RCZUS|Beton, Betonprodukte, M\xC3\xB6rtel@Klinker@Asphalt|90_GE@@]");
    ZusammRecycModel model;
    model.Load(record);
    for (int k = 0; k < 8; ++k)
        model.Masses[k] = masses[k];
    model.Recalculate();
    model.Accept();
    EXPECT_EQ(model.TotalMass, "1000.0");
    EXPECT_EQ(model.TotalShare, "100.0");
    const char* const shares[] = {"90.0", "5.0", "3.0", "1.0", "0.8", "0.1", "0.1", "0.1"};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(model.Shares[k], shares[k]) << k;
    EXPECT_EQ(model.States[0], EvalMet);
    EXPECT_EQ(model.Status, "8");
    model.Store(record);
    EXPECT_EQ(std::string(record.GetField(Fld::RecycledMix)).substr(0, 12), "1000.0|100.0");
    EXPECT_NE(record.GetTestList().find("[VA_RCZUS:8]"), std::string::npos) << record.GetTestList();
    const std::string stat = record.GetFieldPart(Fld::StatValues, Stat::RecycledMix);
    // The expected text is split after \xBF because a hex escape takes in every hex digit that
    // follows, and the 9 and 0 of "90.0" would become part of it.
    EXPECT_EQ(stat.substr(0, stat.find('@') + 1),
              "Beton, Betonprodukte, M\xC3\xB6rtel\xC2\xBF"
              "90.0@");

    ZusammRecycDBKGModel rail;
    // This model needs no entry in the material, as its rows are not tied to limits.
    rail.Load(RecordWithMaterial(""));
    for (int k = 0; k < 8; ++k)
        rail.Masses[k] = masses[k];
    rail.Recalculate();
    EXPECT_EQ(rail.Shares[0], "90.0");
    EXPECT_EQ(rail.Shares[7], "0.1");
    EXPECT_EQ(rail.TotalShare, "100.0");
}

TEST(ZusammRecycModelTest, StoredStringStatisticsAndMaterialNames)
{
    CVersuch record = RecordWithMaterial(kEntry);
    // Stored names, tokens and shares are not read back: the material's names apply.
    record.SetFieldRaw(Fld::RecycledMix,
                       "1000.0|100.0|Alt@@@@@@@@@@@@|@@@@@@@@@@@@|600.0@300.0@100.0@@@@@@@@@@|x@@@@@@@@@@@|");
    ZusammRecycModel model;
    model.Load(record);
    EXPECT_EQ(model.Names[0], "Beton");
    EXPECT_EQ(model.Names[11], "Schwimmendes");
    EXPECT_EQ(model.Tokens[11], "5_LE");
    EXPECT_EQ(model.Caption(), "stoffliche Zusammensetzung   Prüf-Nr.: 12-3-25004");
    // An entered zero is a result: Asphalt gets 0.0 and meets 1_LE, whereas an empty mass would
    // fail it. The total falls to 900 g, so 600 g becomes 66.7 % and 300 g 33.3 %.
    model.Masses[2] = "0";
    model.Recalculate();
    model.Accept();
    model.Store(record);
    // Order of the parts: total mass, total share, names, tokens, masses, shares, states. The last
    // five are lists of twelve in which each value ends with @, so a row keeps its place when it
    // is empty.
    EXPECT_EQ(std::string(record.GetField(Fld::RecycledMix)),
              "900.0|100.0|Beton@Klinker@Asphalt@Glas@@@@@@@@Schwimmendes@|90_GE@10_LE@1_LE@@@@@@@@@5_LE@|"
              "600.0@300.0@0.0@@@@@@@@@@|66.7@33.3@0.0@@@@@@@@@@|2@2@1@0@0@0@0@0@0@0@0@2@");
    EXPECT_EQ(PartList(std::string(record.GetField(Fld::RecycledMix))).Count(), 7);
    // The statistics leave out rows without a name. A named row without a share, such as Glas,
    // keeps its name with nothing behind it.
    EXPECT_EQ(record.GetFieldPart(Fld::StatValues, Stat::RecycledMix),
              "Beton\xC2\xBF"
              "66.7@Klinker\xC2\xBF"
              "33.3@Asphalt\xC2\xBF"
              "0.0@Glas\xC2\xBF@Schwimmendes\xC2\xBF@_*");
    EXPECT_NE(record.GetTestList().find("[VA_RCZUS:9]"), std::string::npos);
}

// The sample's constituent tokens state no limit ("90", "10"): no row is judged, the empty
// rows included, and the test is stored done without a verdict.
TEST(ZusammRecycModelTest, TokensWithoutALimitGiveNoVerdict)
{
    // These tokens are bare numbers without _GE or _LE, so there is no direction to compare in.
    CVersuch record = RecordWithMaterial("[VA_RCZUS|Beton@Naturstein@Ziegel@Asphalt@Sonstiges|90@90@10@30@1]");
    ZusammRecycModel model;
    model.Load(record);
    model.Masses[0] = "600";
    model.Masses[1] = "300";
    model.Masses[2] = "100";
    model.Recalculate();
    model.Accept();
    for (int k = 0; k < ZusammRecycModel::kRows; ++k)
        EXPECT_EQ(model.States[k], EvalNone) << k;
    model.Store(record);
    EXPECT_NE(record.GetTestList().find("[VA_RCZUS:1]"), std::string::npos) << record.GetTestList();
    EXPECT_EQ(record.GetFieldPart(Fld::StatValues, Stat::RecycledMix),
              "Beton\xC2\xBF"
              "60.0@Naturstein\xC2\xBF"
              "30.0@Ziegel\xC2\xBF"
              "10.0@Asphalt\xC2\xBF@Sonstiges\xC2\xBF@");
}

TEST(ZusammRecycModelTest, RailwayGrainClassesTakeFreeNames)
{
    CVersuch record = RecordWithMaterial("");
    ZusammRecycDBKGModel fresh;
    fresh.Load(record);
    // The first two rows are preset when the record holds nothing yet.
    EXPECT_EQ(fresh.Names[0], "Altschotter");
    EXPECT_EQ(fresh.Names[1], "Neuschotter");
    EXPECT_EQ(fresh.Caption(), "RC-Zusammensetzung   Prüf-Nr.: 12-3-25004");
    fresh.Recalculate();
    fresh.Accept();
    // The preset names alone do not count as input.
    EXPECT_EQ(fresh.Status, "0");

    fresh.Names[1] = "Neuschotter 32/63";
    // The separator | inside a name would shift all later parts, so it is stored as #.
    fresh.Names[2] = "Fremd|stoffe";
    fresh.Masses[0] = "1";
    fresh.Masses[1] = "1";
    fresh.Masses[2] = "1";
    fresh.Recalculate();
    fresh.Accept();
    EXPECT_EQ(fresh.Status, "1");
    fresh.Store(record);
    std::string expected = "3.0|100.0|Altschotter|1.0|33.3|Neuschotter 32/63|1.0|33.3|Fremd#stoffe|1.0|33.3|";
    for (int k = 3; k < 10; ++k)
        expected += "|||";
    EXPECT_EQ(std::string(record.GetField(Fld::RecycledMix)), expected);
    // Two totals and ten rows of name, mass and share make 32 parts, each closed by |. The empty
    // text after the last | is counted as the 33rd.
    EXPECT_EQ(PartList(expected).Count(), 33);

    ZusammRecycDBKGModel reopened;
    reopened.Load(record);
    EXPECT_EQ(reopened.Names[1], "Neuschotter 32/63");
    reopened.Recalculate();
    reopened.Accept();
    // Loading and accepting without a change must give back the same text, or merely opening the
    // editor would alter the record.
    EXPECT_EQ(reopened.ValueString(), expected);
}

// The preset rows show in the window's language and are stored in German, as other
// installations read them; a name the user typed is stored as typed.
TEST(ZusammRecycModelTest, RailwayGrainPresetsShowInTheWindowsLanguageAndStoreInGerman)
{
    LanguageTestFolder language;
    // The language is set before Load, since Load fills in the preset names.
    language.UseShippedEnglish();
    CVersuch record = RecordWithMaterial("");
    ZusammRecycDBKGModel fresh;
    fresh.Load(record);
    EXPECT_EQ(fresh.Names[0], "Old ballast");
    EXPECT_EQ(fresh.Names[1], "New ballast");
    // This name begins with a preset's English text but is not equal to it, so it must not be
    // translated.
    fresh.Names[2] = "Old ballast 32/63";
    for (int k = 0; k < 3; ++k)
        fresh.Masses[k] = "1";
    fresh.Recalculate();
    fresh.Accept();
    fresh.Store(record);
    const PartList stored(std::string(record.GetField(Fld::RecycledMix)));
    EXPECT_EQ(stored.Get(RecycledBallastPart::Name(0)), "Altschotter");
    EXPECT_EQ(stored.Get(RecycledBallastPart::Name(1)), "Neuschotter");
    EXPECT_EQ(stored.Get(RecycledBallastPart::Name(2)), "Old ballast 32/63");

    ZusammRecycDBKGModel again;
    again.Load(record);
    // The German name in the record is turned back into the window's language on loading.
    EXPECT_EQ(again.Names[0], "Old ballast");
    EXPECT_EQ(again.Names[2], "Old ballast 32/63");
}

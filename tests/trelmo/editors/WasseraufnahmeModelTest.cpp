/*
 * Checks the water absorption of single stones, from their dry and soaked masses to a percentage
 * for each, a mean and a status. Load takes the requirement from the material entry, Recalculate
 * rounds the masses and derives the rest, and Accept precedes the value string. Stones and mean
 * are judged separately. The string has a fixed number of parts, which neither empty rows nor
 * typed separators may change.
 */
#include "trelmo/editors/WasseraufnahmeModel.h"

#include "EditorRecords.h"
#include "trelmo/editors/EditorFlags.h"
#include "trelmo/editors/PartList.h"

#include <gtest/gtest.h>

namespace {

std::string EmptyRows(int from)
{
    std::string rows;
    // The 0 is the stone's verdict, present even in an empty row. In the stored rows 1 means met
    // and 2 not met.
    for (int i = from; i < WasseraufnahmeModel::kStones; ++i)
        rows += "@@@@@0@|";
    return rows;
}

// The record ends with this function, so a test that also calls Store needs a record of its own.
WasseraufnahmeModel Opened(const std::string& tests, const std::string& stored = std::string())
{
    CVersuch record = RecordWithMaterial(tests);
    record.SetFieldRaw(Fld::Water, stored);
    WasseraufnahmeModel model;
    model.Load(record);
    return model;
}

} // namespace

TEST(WasseraufnahmeModelTest, StonesAndVerdicts)
{
    struct Case
    {
        const char* name;
        const char* token;
        std::vector<std::pair<const char*, const char*>> masses;
        // Absorbed water over dry mass: (1012.3 - 1000) / 1000 = 1.23 %. A row without a usable
        // dry mass has no percentage and does not count in the mean.
        std::vector<const char*> percents;
        const char* mean;
        const char* status;
        // The mean's own verdict can differ from the status: 0.33, 0.60 and 0.10 average 0.34 and
        // meet 0.5, yet the stone at 0.60 makes the status "9".
        int meanState;
    } cases[] = {
        {"comma decimals", "0,5_LE", {{"1000", "1012,3"}}, {"1.23"}, "1.23", "9", EvalNotMet},
        {"all met", "0,5_LE", {{"812.4", "815.1"}, {"1020.7", "1024.9"}}, {"0.33", "0.41"}, "0.37", "8", EvalMet},
        {"one failing stone fails the test, mean on its own",
         "0,5_LE",
         {{"812.4", "815.1"}, {"900", "905.4"}, {"1000", "1001"}},
         {"0.33", "0.60", "0.10"},
         "0.34",
         "9",
         EvalMet},
        {"no requirement", "", {{"812.4", "815.1"}}, {"0.33"}, "0.33", "1", EvalNone},
        {"dry mass 0 skips the row",
         "0,5_LE",
         {{"0", "815.1"}, {"812.4", "815.1"}},
         {"", "0.33"},
         "0.33",
         "8",
         EvalMet},
        {"text as a mass skips the row", "0,5_LE", {{"abc", "815.1"}}, {""}, "", "0", EvalNone},
        {"soaked below dry counts", "", {{"1000", "990"}}, {"-1.00"}, "-1.00", "1", EvalNone},
        {"nothing entered", "0,5_LE", {}, {}, "", "0", EvalNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WasseraufnahmeModel model = Opened(std::string("[VA_GS_WASSER|") + c.token + "]");
        for (size_t i = 0; i < c.masses.size(); ++i) {
            model.Stones[i].DryMass = c.masses[i].first;
            model.Stones[i].SoakedMass = c.masses[i].second;
        }
        model.Recalculate();
        for (size_t i = 0; i < c.percents.size(); ++i)
            EXPECT_EQ(model.Stones[i].WaterPercent, c.percents[i]) << "stone " << i + 1;
        EXPECT_EQ(model.Mean, c.mean);
        EXPECT_EQ(model.Status, c.status);
        EXPECT_EQ(model.MeanState, c.meanState);
    }
}

TEST(WasseraufnahmeModelTest, RoundedMassesAndAbsorbedWaterAsShown)
{
    WasseraufnahmeModel model = Opened("[VA_GS_WASSER|0,5_LE]");
    model.Stones[0].DryMass = "1000";
    model.Stones[0].SoakedMass = "1012,3";
    // The masses are rounded before the difference is taken, and the percentage comes from
    // the grams as shown.
    model.Stones[1].DryMass = "400.125";
    model.Stones[1].SoakedMass = "402.13";
    model.Recalculate();
    EXPECT_EQ(model.Stones[0].DryMass, "1000.00");
    EXPECT_EQ(model.Stones[0].SoakedMass, "1012.30");
    EXPECT_EQ(model.Stones[0].WaterGrams, "12.30");
    EXPECT_EQ(model.Stones[0].WaterPercent, "1.23");
    EXPECT_EQ(model.Stones[1].DryMass, "400.13");
    // 402.13 - 400.13 = 2.00, and 2.00 / 400.13 = 0.4998 %, shown as 0.50.
    EXPECT_EQ(model.Stones[1].WaterGrams, "2.00");
    EXPECT_EQ(model.Stones[1].WaterPercent, "0.50");
}

TEST(WasseraufnahmeModelTest, EmptyTestStillWritesTwentySixParts)
{
    WasseraufnahmeModel model = Opened("[VA_GS_WASSER|0,5_LE]");
    model.Recalculate();
    model.Accept();
    EXPECT_EQ(model.ValueString(), "|0,5_LE|<= 0.5|||0|||||" + EmptyRows(0));
    // Ten leading parts, one for each of the 15 stones, and the empty one behind the last
    // separator.
    EXPECT_EQ(PartList(model.ValueString()).Count(), 26);
    EXPECT_EQ(model.Status, "0");
}

TEST(WasseraufnahmeModelTest, StoredStringRoundTrips)
{
    // The first two rows end with one separator more than the third, and both forms have to come
    // back as they were stored.
    const std::string stored = "|0,5_LE|<= 0.5|1|0.34|1|||||1@812.40@815.10@2.70@0.33@1@Kante@|"
                               "2@900.00@905.40@5.40@0.60@2@@|3@1000.00@1001.00@1.00@0.10@1@gerissen|"
        + EmptyRows(3);
    CVersuch record = RecordWithMaterial("[VA_GS_WASSER|0,5_LE]");
    record.SetFieldRaw(Fld::Water, stored);
    WasseraufnahmeModel model;
    model.Load(record);
    model.Recalculate();
    model.Accept();
    EXPECT_EQ(model.ValueString(), stored);
    model.Store(record);
    EXPECT_EQ(record.GetField(Fld::Water), model.ValueString());
    EXPECT_NE(record.GetTestList().find("[VA_GS_WASSER:9]"), std::string::npos);
}

TEST(WasseraufnahmeModelTest, RequirementRemovedFromTheMaterialLeavesNoVerdict)
{
    // The stored string still names the old requirement and a failed stone. The material's empty
    // entry overrides both.
    const std::string stored = "|0,5_LE|<= 0.5|1|0.60|2|||||1@900.00@905.40@5.40@0.60@2@|" + EmptyRows(1);
    WasseraufnahmeModel model = Opened("[VA_GS_WASSER|]", stored);
    model.Recalculate();
    EXPECT_EQ(model.Stones[0].State, EvalNone);
    EXPECT_EQ(model.Status, "1");
    model.Accept();
    EXPECT_EQ(PartList(model.ValueString()).Get(1), "");
    EXPECT_EQ(PartList(model.ValueString()).Get(5), "0");
}

TEST(WasseraufnahmeModelTest, ClearedStonesLeaveNoMeanAndTypedSeparatorsCannotSplitTheString)
{
    WasseraufnahmeModel model = Opened("[VA_GS_WASSER|0,5_LE]");
    model.Stones[0].DryMass = "900";
    model.Stones[0].SoakedMass = "905.4";
    model.Recalculate();
    EXPECT_EQ(model.Mean, "0.60");
    // The soaked mass stays, but without a dry mass the stone no longer counts, so the earlier
    // mean has to disappear and not linger.
    model.Stones[0].DryMass.clear();
    model.Stones[0].Remark = "Riss | Kante @ 2";
    model.Recalculate();
    model.Accept();
    EXPECT_EQ(model.Mean, "");
    const PartList parts(model.ValueString());
    EXPECT_EQ(parts.Count(), 26);
    EXPECT_EQ(parts.Get(4), "");
    EXPECT_EQ(parts.Get(10), "@@905.40@@@0@Riss # Kante # 2");
}

TEST(WasseraufnahmeModelTest, AbsurdMassesGiveNoInfinity)
{
    WasseraufnahmeModel model = Opened("[VA_GS_WASSER|0,5_LE]");
    // The difference of the two masses, 3.4e308, is beyond the range of a double, so the row is
    // treated as having no result.
    model.Stones[0].DryMass = "-1.7e308";
    model.Stones[0].SoakedMass = "1.7e308";
    model.Recalculate();
    EXPECT_EQ(model.Stones[0].WaterPercent, "");
    EXPECT_EQ(model.Mean, "");
    EXPECT_EQ(model.Status, "0");
}

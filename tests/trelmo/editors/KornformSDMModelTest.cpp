// The particle-shape editors of ordinary records: the full form over the grading's fractions
// and the simple form with one pair of masses.
#include "trelmo/editors/KornformSDMEinfachModel.h"
#include "trelmo/editors/KornformSDMModel.h"

#include "EditorRecords.h"
#include "trelmo/editors/PartList.h"
#include "trelmo/records/ShapeValueParts.h"

#include <gtest/gtest.h>

namespace {

// Grading 16 / 11.2 / 8 / 4 / pan: 600 g in 8-16, 400 g in 4-8, nothing in 63-80.
CVersuch GradedRecord(const std::string& entry)
{
    // The entry is passed in by each test because it holds the limit and the list of fractions,
    // while the grading below stays the same for all of them.
    CVersuch record = RecordWithMaterial(entry);
    // The sieve list and the mass list run in parallel: 350 g on 11.2 and 250 g on 8 make up 8-16,
    // 400 g on 4 make up 4-8, and the 50 g in the pan belong to neither. A sieve added to one list
    // needs its mass at the same place in the other.
    record.SetFieldRaw(Fld::GradingResults, "0|x|16;11.2;8;4;< 4||||||0.0;350.0;250.0;400.0;50.0");
    return record;
}

} // namespace

// Each index is bad / (bad + good) in percent, weighted with the fraction's share of the retained
// mass: 10.0 * 60 % + 20.0 * 40 % = 6.0 + 8.0 = 14.0, which meets the limit of 15. The status
// follows this weighted mean, so it is 8 although 4-8 alone lies above the limit.
TEST(KornformSDMModelTest, WeightsTheFractionIndicesWithTheirRetainedShares)
{
    CVersuch record = GradedRecord("[VA_KORNF|15|1|8-16_4-8_63-80]");
    KornformSDMModel model;
    model.Load(record);
    // A wrong count ends the test here, since the checks below index rows 0 to 2.
    ASSERT_EQ(model.FractionCount(), 3);
    EXPECT_EQ(model.Rows[0].Retained, "600.0");
    EXPECT_EQ(model.Rows[1].Retained, "400.0");
    EXPECT_FALSE(model.Rows[2].Enabled()) << "no retained mass in 63-80";
    // The sum covers the listed fractions only, 600 + 400, and not the 1050 g of the whole
    // grading.
    EXPECT_EQ(model.RetainedSum, "1000.0");
    EXPECT_EQ(model.LimitDisplay(), "<= 15");

    model.Rows[0].Bad = "30";
    model.Rows[0].Good = "270";
    // A decimal comma has to be read like a point: 40 / (40 + 160) gives the 20.0 expected below.
    model.Rows[1].Bad = "40,0";
    model.Rows[1].Good = "160";
    // The minimum is free text and must reach the value string exactly as typed.
    model.Rows[0].Minimum = "ca. 2 kg";
    model.Recalculate();
    model.Accept();
    EXPECT_EQ(model.Rows[0].Index, "10.0");
    EXPECT_EQ(model.Rows[1].Index, "20.0");
    EXPECT_EQ(model.Rows[0].Share, "60.0");
    EXPECT_EQ(model.Rows[1].Share, "40.0");
    EXPECT_EQ(model.Rows[0].Product, "6.0");
    EXPECT_EQ(model.Rows[1].Product, "8.0");
    EXPECT_EQ(model.Rows[2].Share, "");
    EXPECT_EQ(model.ShareSum, "100.0");
    EXPECT_EQ(model.ProductSum, "14.0");
    EXPECT_EQ(model.ShapeIndex, "14.0");
    EXPECT_EQ(model.Rows[0].Flag, 1);
    EXPECT_EQ(model.Rows[1].Flag, 0) << "the fraction fails on its own";
    EXPECT_EQ(model.Status, "8");
    // Values per fraction are joined by _ and minimums by @. The disabled 63-80 keeps an empty
    // slot, so positions still match the fraction list, and its flag is -1. 70.0 and 430.0 are the
    // column sums 30 + 40 and 270 + 160.
    EXPECT_EQ(model.ValueString(),
              "2||15||8-16_4-8_63-80|30.0_40.0_|270.0_160.0_|10.0_20.0_|1_0_-1|ca. 2 kg@@||70.0|430.0|14.0|1");

    // Store fills single parts of this field, so a marker in part 0 shows whether the rest is left
    // alone.
    record.SetFieldRaw(Fld::ShapeSettings, "keep");
    model.Store(record);
    EXPECT_EQ(record.GetFieldPart(Fld::ShapeSettings, 0), "keep");
    // The last piece of a report part is 2 for met and 1 for not met: 10.0 against 15 gives 2,
    // 20.0 against 15 gives 1.
    EXPECT_EQ(record.GetFieldPart(Fld::ShapeSettings, 9), "Kornform für [mm]:@8-16@10.0@15@2");
    EXPECT_EQ(record.GetFieldPart(Fld::ShapeSettings, 10), "Kornform für [mm]:@4-8@20.0@15@1");
    EXPECT_EQ(record.GetFieldPart(Fld::ShapeSettings, 11), "");
    EXPECT_EQ(record.GetFieldPart(Fld::ShapeSettings, 24), "Kornformkennzahl:@@14.0@15@2");
    EXPECT_EQ(record.GetFieldPart(Fld::StatValues, Stat::ParticleShape), "14.0");
    EXPECT_NE(record.GetTestList().find("[VA_KORNF:8]"), std::string::npos);
}

TEST(KornformSDMModelTest, StatusWithoutVerdictAndTheInputsUsersType)
{
    // Only the first row gets masses, so its index is also the overall one. Status 1 stands for an
    // index without a limit, 0 for no index, 8 and 9 for a limit met or missed.
    struct Case
    {
        const char* name;
        const char* entry;
        const char* bad0;
        const char* good0;
        const char* index0;
        const char* shapeIndex;
        const char* status;
    } cases[] = {
        {"no limit, index exists", "[VA_KORNF||1|8-16_4-8]", "30", "270", "10.0", "10.0", "1"},
        {"nothing entered", "[VA_KORNF|15|1|8-16_4-8]", "", "", "", "", "0"},
        {"zero masses", "[VA_KORNF|15|1|8-16_4-8]", "0", "0", "", "", "0"},
        {"text typed", "[VA_KORNF|15|1|8-16_4-8]", "viel", "wenig", "", "", "0"},
        {"negative mass", "[VA_KORNF|15|1|8-16_4-8]", "-30", "270", "", "", "0"},
        {"limit not met", "[VA_KORNF|5|1|8-16_4-8]", "30", "270", "10.0", "10.0", "9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CVersuch record = GradedRecord(c.entry);
        KornformSDMModel model;
        model.Load(record);
        model.Rows[0].Bad = c.bad0;
        model.Rows[0].Good = c.good0;
        model.Recalculate();
        model.Accept();
        EXPECT_EQ(model.Rows[0].Index, c.index0);
        EXPECT_EQ(model.ShapeIndex, c.shapeIndex);
        EXPECT_EQ(model.Status, c.status);
        // 0 / (0 + 0) would be formatted as nan if the zero sum were not caught before the
        // division.
        EXPECT_EQ(model.ShapeIndex.find("nan"), std::string::npos);
    }
}

// Weights count only fractions that have an index. With the 400 g of 4-8 still in the divisor, the
// mean would drop to 10.0 * 60 % = 6.0.
TEST(KornformSDMModelTest, AFractionWithoutIndexDoesNotLowerTheMean)
{
    CVersuch record = GradedRecord("[VA_KORNF|15|1|8-16_4-8]");
    KornformSDMModel model;
    model.Load(record);
    model.Rows[0].Bad = "30";
    model.Rows[0].Good = "270";
    model.Rows[1].Bad = "0";
    model.Rows[1].Good = "0";
    model.Recalculate();
    EXPECT_EQ(model.Rows[1].Share, "");
    EXPECT_EQ(model.ShapeIndex, "10.0");
}

TEST(KornformSDMModelTest, StoredStringReadsMassesAndMinimumsBack)
{
    // The results in this string fit the grading of GradedRecord, 600 g to 400 g. Recalculate
    // computes them again from the masses, so another grading there would break the comparison at
    // the end.
    const std::string stored = "2||15||8-16_4-8|30.0_40.0|270.0_160.0|10.0_20.0|1_0|2 kg@1 kg||70.0|430.0|14.0|1";
    CVersuch record = GradedRecord("[VA_KORNF|15|1|8-16_4-8]");
    record.SetFieldRaw(Fld::ParticleShape, stored);
    KornformSDMModel model;
    model.Load(record);
    EXPECT_EQ(model.Rows[1].Good, "160.0");
    EXPECT_EQ(model.Rows[1].Minimum, "1 kg");
    model.Recalculate();
    model.Accept();
    EXPECT_EQ(model.ValueString(), stored);
}

TEST(KornformSDMEinfachModelTest, BadShareAgainstThePlainLimit)
{
    struct Case
    {
        const char* name;
        const char* entry;
        const char* bad;
        const char* good;
        const char* share;
        const char* goodShare;
        const char* status;
        // After the limit come bad mass, good mass, bad share and verdict: 1 met, 0 not met, -1
        // not judged. Masses that give no share, such as -12.0 and 88.0, are stored all the same.
        const char* value;
        const char* report;
        // A value that misses its limit carries the suffix _*, and without a share the part stays
        // empty.
        const char* stat;
    } cases[] = {
        {"met", "[VA_KORNF|15|0|]", "12", "88", "12.0", "88.0", "8", "1||15|12.0|88.0|12.0|1", "Kornform:@@12.0@<=15@2",
         "12.0"},
        {"not met", "[VA_KORNF|10|0|]", "12", "88", "12.0", "88.0", "9", "1||10|12.0|88.0|12.0|0",
         "Kornform:@@12.0@<=10@1", "12.0_*"},
        {"no limit", "[VA_KORNF||0|]", "12,0", "88", "12.0", "88.0", "1", "1||--|12.0|88.0|12.0|-1",
         "Kornform:@@12.0@--@", "12.0"},
        {"no entry", "", "", "", "", "", "0", "1||--||||-1", "", ""},
        {"zero sum", "[VA_KORNF|15|0|]", "0", "0", "", "", "0", "1||15|0.0|0.0||-1", "", ""},
        {"text", "[VA_KORNF|15|0|]", "abc", "88", "0.0", "100.0", "8", "1||15|0.0|88.0|0.0|1", "Kornform:@@0.0@<=15@2",
         "0.0"},
        {"negative", "[VA_KORNF|15|0|]", "-12", "88", "", "", "0", "1||15|-12.0|88.0||-1", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CVersuch record = RecordWithMaterial(c.entry);
        KornformSDMEinfachModel model;
        model.Load(record);
        model.Bad = c.bad;
        model.Good = c.good;
        model.Recalculate();
        model.Accept();
        EXPECT_EQ(model.BadShare, c.share);
        EXPECT_EQ(model.GoodShare, c.goodShare);
        EXPECT_EQ(model.Status, c.status);
        EXPECT_EQ(model.ValueString(), c.value);
        model.Store(record);
        EXPECT_EQ(record.GetFieldPart(Fld::ShapeSettings, ShapeReport::Index), c.report);
        EXPECT_EQ(record.GetFieldPart(Fld::StatValues, Stat::ParticleShape), c.stat);
    }
}

// The masses come from the stored field and not from the material's entry, so they must load,
// compute and be written back even when the entry is gone.
TEST(KornformSDMEinfachModelTest, StoredMassesSurviveAMaterialWithoutEntry)
{
    for (const char* entry : {"[VA_KORNF|15|0|]", ""}) {
        SCOPED_TRACE(entry);
        CVersuch record = RecordWithMaterial(entry);
        record.SetFieldRaw(Fld::ParticleShape, "1||15|12.0|88.0|12.0|1");
        KornformSDMEinfachModel model;
        model.Load(record);
        model.Recalculate();
        model.Accept();
        EXPECT_EQ(model.Bad, "12.0");
        EXPECT_EQ(model.BadShare, "12.0");
        EXPECT_EQ(PartList(model.ValueString()).Get(ShapeSimple::Good), "88.0");
    }
}

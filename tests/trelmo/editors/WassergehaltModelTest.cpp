/*
 * Checks an editor model that derives a water content in percent of the dry mass and judges it
 * against a requirement token such as 5_LE. Masses go in as text, Recalculate works out the result
 * and a live evaluation, Accept settles the status, and Store writes the outcome into a CVersuch
 * record, from which Load fills the model again. The tests keep to that order, because what Store
 * writes depends on the accepted status.
 */
#include "trelmo/editors/WassergehaltModel.h"

#include "EditorRecords.h"
#include "trelmo/editors/EditorFlags.h"

#include <gtest/gtest.h>

#include <cmath>

// Status is 0 without a result, 1 for a result without a requirement, 8 for met and 9 for not met.
// The result is judged as displayed: (1523.4 - 1450.2) / 1450.2 is 5.048 %, shown as 5.0, and so
// meets 5_LE. An empty mass stays empty while text becomes 0.0; both leave the result empty, as
// does a dry mass that is not positive after rounding (0.04 becomes 0.0) or a moist mass that is
// not above the dry one.
TEST(WassergehaltModelTest, LaboratoryInputs)
{
    struct Case
    {
        const char* name;
        const char* token;
        const char* moist;
        const char* dry;
        const char* moistShown;
        const char* dryShown;
        const char* water;
        const char* status;
    } cases[] = {
        {"comma decimals, computed from the rounded masses", "", "250", "240,55", "250.0", "240.6", "3.9", "1"},
        {"met", "5_LE", "1523.4", "1450.2", "1523.4", "1450.2", "5.0", "8"},
        {"not met", "4_LE", "1523.4", "1450.2", "1523.4", "1450.2", "5.0", "9"},
        {"lower limit met", "2_GE", " 812.25 ", "790", "812.3", "790.0", "2.8", "8"},
        {"moist equals dry", "5_LE", "500", "500", "500.0", "500.0", "", "0"},
        {"moist below dry", "5_LE", "480", "500", "480.0", "500.0", "", "0"},
        {"dry zero", "", "500", "0", "500.0", "0.0", "", "0"},
        {"dry empty", "", "500", "", "500.0", "", "", "0"},
        {"both empty", "5_LE", "", "", "", "", "", "0"},
        {"text in a number field", "", "abc", "480", "0.0", "480.0", "", "0"},
        {"text as dry mass", "", "500", "n.b.", "500.0", "0.0", "", "0"},
        {"negative masses", "", "-480", "-500", "-480.0", "-500.0", "", "0"},
        {"negative dry mass", "", "480", "-500", "480.0", "-500.0", "", "0"},
        {"tiny dry mass", "", "1000", "0.04", "1000.0", "0.0", "", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WassergehaltModel model;
        model.RequirementText = c.token;
        model.MoistMass = c.moist;
        model.DryMass = c.dry;
        model.Recalculate();
        model.Accept();
        EXPECT_EQ(model.MoistMass, c.moistShown);
        EXPECT_EQ(model.DryMass, c.dryShown);
        EXPECT_EQ(model.WaterContent, c.water);
        EXPECT_EQ(model.Status, c.status);
        EXPECT_EQ(model.WaterContent.find("nan"), std::string::npos);
    }
}

// A missing result evaluates as not met while the editor is open, but Accept turns the same state
// into status 0, not 9.
TEST(WassergehaltModelTest, RequirementWithoutResultIsRedWhileOpenAndNotDoneOnOk)
{
    WassergehaltModel model;
    model.RequirementText = "5_LE";
    model.Recalculate();
    EXPECT_EQ(model.Evaluation, EvalNotMet);
    model.Accept();
    EXPECT_EQ(model.Status, "0");
}

TEST(WassergehaltModelTest, NewTestTakesTheMaterialRequirement)
{
    // The requirement is found by its VA_WASSERG key between two other entries. The token keeps
    // its decimal comma, and RequirementDisplay turns it into a dot.
    const CVersuch record = RecordWithMaterial("[VA_SANDEQ|_GE|60][VA_WASSERG|6,5_LE][VA_ORGAN|]");
    WassergehaltModel model;
    model.Load(record);
    EXPECT_EQ(model.TestNumber, "12-3-25004");
    EXPECT_EQ(model.RequirementText, "6,5_LE");
    EXPECT_EQ(model.RequirementDisplay(), "<= 6.5");
    EXPECT_EQ(model.MoistMass, "");
    EXPECT_EQ(model.Caption(), "Wassergehalt   Prüf-Nr.: 12-3-25004");
}

TEST(WassergehaltModelTest, StoredStringRoundTripsAndKeepsPartsItDoesNotOwn)
{
    // Part 2 is not the editor's; a seventh part was written by something else.
    const std::string stored = "5.0|6_LE|kept by others|Wassergehalt [%]:@@5.0@<= 6@2|1523.4|1450.2|extra";
    CVersuch record = RecordWithMaterial("[VA_WASSERG|4_LE]");
    record.SetFieldRaw(Fld::Water, stored);
    // Fourteen separators put 5.0 into part 14, as parts are counted from zero.
    record.SetFieldRaw(Fld::StatValues, std::string(14, '|') + "5.0");

    WassergehaltModel model;
    model.Load(record);
    EXPECT_EQ(model.RequirementText, "6_LE") << "a stored test keeps its requirement";
    model.Recalculate();
    model.Accept();
    EXPECT_EQ(model.Status, "8");
    model.Store(record);
    EXPECT_EQ(record.GetField(Fld::Water), stored);
    EXPECT_EQ(record.GetFieldPart(Fld::StatValues, Stat::WaterContent), "5.0");
    EXPECT_NE(record.GetTestList().find("[VA_WASSERG:8]"), std::string::npos);
}

// 1063 over 1000 gives 6.3 %. A failed requirement adds _* to the statistics value, and the report
// line ends in 1 for not met, 2 for met and a blank without a requirement. Equal masses give no
// result, so the statistics and report parts must be empty, yet the token and both masses are
// still stored.
TEST(WassergehaltModelTest, StoreWritesStatisticsAndReportLineByStatus)
{
    struct Case
    {
        const char* token;
        const char* moist;
        const char* stat;
        const char* report;
        const char* listEntry;
    } cases[] = {
        {"5_LE", "1063", "6.3_*", "Wassergehalt [%]:@@6.3@<= 5@1", "[VA_WASSERG:9]"},
        {"8_LE", "1063", "6.3", "Wassergehalt [%]:@@6.3@<= 8@2", "[VA_WASSERG:8]"},
        {"", "1063", "6.3", "Wassergehalt [%]:@@6.3@@ ", "[VA_WASSERG:1]"},
        {"5_LE", "1000", "", "", "[VA_WASSERG:0]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        CVersuch record = RecordWithMaterial(std::string("[VA_WASSERG|") + c.token + "]");
        WassergehaltModel model;
        model.Load(record);
        model.MoistMass = c.moist;
        model.DryMass = "1000";
        model.Recalculate();
        model.Accept();
        model.Store(record);
        EXPECT_EQ(record.GetFieldPart(Fld::StatValues, Stat::WaterContent), c.stat);
        EXPECT_EQ(record.GetFieldPart(Fld::Water, 3), c.report);
        EXPECT_EQ(record.GetFieldPart(Fld::Water, 1), c.token);
        EXPECT_EQ(record.GetFieldPart(Fld::Water, 4), std::string(c.moist) + ".0");
        EXPECT_EQ(record.GetFieldPart(Fld::Water, 5), "1000.0");
        EXPECT_NE(record.GetTestList().find(c.listEntry), std::string::npos);
        EXPECT_EQ(record.GetFieldPart(Fld::Basic, Basic::LastAccess), FormatTodayYmd());
    }
}

// Load has to supply masses that lead back to the stored percentage, or Recalculate would lose it.
// With a dry mass of 100.0, a moist mass of 105.0 gives 5.0 again.
TEST(WassergehaltModelTest, StoredWaterContentWithoutMassesReopensUnchanged)
{
    for (const char* w : {"5.0", "12.7", "0.3"}) {
        SCOPED_TRACE(w);
        CVersuch record = RecordWithMaterial("");
        record.SetFieldRaw(Fld::Water, std::string(w) + "|||");
        WassergehaltModel model;
        model.Load(record);
        EXPECT_EQ(model.DryMass, "100.0");
        model.Recalculate();
        EXPECT_EQ(model.WaterContent, w);
    }
}

TEST(WassergehaltModelTest, AbsurdMassesGiveNoInfinity)
{
    WassergehaltModel model;
    model.RequirementText = "5_LE";
    // 1e308 / 0.5 already exceeds the largest double, about 1.8e308. Such a result counts as none.
    model.MoistMass = "1e308";
    model.DryMass = "0.5";
    model.Recalculate();
    model.Accept();
    EXPECT_EQ(model.WaterContent, "");
    EXPECT_EQ(model.Status, "0");
}

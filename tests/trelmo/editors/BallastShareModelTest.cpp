// The two railway-ballast editors on the grain classes 40-50 and 31.5-40 mm, and the
// particle-shape editor of railway grain-class materials.
#include "trelmo/editors/KornformGleisschotterModel.h"
#include "trelmo/editors/KornformModel.h"
#include "trelmo/editors/PlattigkeitGleisschotterModel.h"

#include "EditorRecords.h"
#include "trelmo/editors/EditorFlags.h"
#include "trelmo/editors/PartList.h"
#include "trelmo/records/ShapeValueParts.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Lets one table of cases run against both editors through their common base. The caller owns the
// model.
std::unique_ptr<BallastShareModel> MakeBallast(bool flakiness)
{
    if (flakiness)
        return std::make_unique<PlattigkeitGleisschotterModel>();
    return std::make_unique<KornformGleisschotterModel>();
}

} // namespace

TEST(BallastShareModelTest, ShareStatusAndMarkForTypicalInputs)
{
    // The share is the sum of the two sub masses over the sum of the two totals: 400 of 8000 is
    // 5.0, and 400 of 5000 is 8.0, which lies within 0-35 but above 5. Status "0" is not done, "1"
    // done without a requirement, "8" met and "9" not met.
    struct Case
    {
        const char* name;
        const char* token;
        const char* t4050;
        const char* t3140;
        const char* s4050;
        const char* s3140;
        // Each sum stands by itself. With one total missing this one is empty while subSum still
        // shows 400.0. Text reads as 0 and still gives a sum.
        const char* totalSum;
        // In the comma case 120.25 + 80 is exactly 200.25 and must show as 200.3, so halves round
        // up. The share uses the unrounded sums: 200.25 of 4300.95 is 4.656, shown as 4.7.
        const char* subSum;
        // Empty when a class is missing, the total is zero or a mass is negative, even if both
        // sums can be shown, as with 3000 and -2000.
        const char* share;
        const char* status;
        const char* mark;
    } cases[] = {
        {"particle shape example", "", "5000", "3000", "300", "100", "8000.0", "400.0", "5.0", "1", "0"},
        {"flakiness example, met", "0-35", "3000", "2000", "300", "100", "5000.0", "400.0", "8.0", "8", "1"},
        {"upper limit not met", "5_LE", "3000", "2000", "300", "100", "5000.0", "400.0", "8.0", "9", "2"},
        {"comma decimals", "10_LE_D", "2500,55", "1800,4", "120,25", "80", "4301.0", "200.3", "4.7", "8", "1"},
        {"one class missing", "5_LE", "3000", "", "300", "100", "", "400.0", "", "0", "0"},
        {"all empty", "5_LE", "", "", "", "", "", "", "", "0", "0"},
        {"zero totals", "5_LE", "0", "0", "0", "0", "0.0", "0.0", "", "0", "0"},
        {"text typed", "5_LE", "abc", "x", "1", "2", "0.0", "3.0", "", "0", "0"},
        {"negative mass", "5_LE", "3000", "-2000", "300", "100", "1000.0", "400.0", "", "0", "0"},
    };
    for (bool flakiness : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (flakiness ? " (flakiness)" : " (shape)"));
            auto model = MakeBallast(flakiness);
            // Set directly instead of through Load, so no record or material is needed here.
            model->RequirementText = c.token;
            model->Total4050 = c.t4050;
            model->Total3140 = c.t3140;
            model->Sub4050 = c.s4050;
            model->Sub3140 = c.s3140;
            model->Recalculate();
            model->Accept();
            EXPECT_EQ(model->TotalSum, c.totalSum);
            EXPECT_EQ(model->SubSum, c.subSum);
            EXPECT_EQ(model->Share, c.share);
            EXPECT_EQ(model->Status, c.status);
            // The mark is read back from the stored layout: 1 for met, 2 for not met, 0 where
            // there is nothing to judge.
            EXPECT_EQ(PartList(model->ValueString()).Get(BallastShare::Mark), c.mark);
        }
    }
}

TEST(BallastShareModelTest, StoredStringRoundTripsWithTheTokenStoredAsR)
{
    // Both editors write the same layout into their own field.
    struct Case
    {
        bool flakiness;
        int field;
        const char* key;
    } cases[] = {{false, Fld::ParticleShape, "VA_GS_KORNFORM"}, {true, Fld::Flakiness, "VA_GS_PLATTIGKEIT"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The values agree with each other, 400.0 of 8000.0 being 5.0 and within <= 20, so
        // recalculating has to reproduce the string exactly.
        const std::string stored = "2|5.0|20_LE_R|<= 20|1|||||||5000.0|3000.0|300.0|100.0||8000.0|400.0|";
        // The material spells the token with _D while the stored string has _R, which shows which
        // of the two Load uses.
        CVersuch record = RecordWithMaterial(std::string("[") + c.key + "|20_LE_D]");
        record.SetFieldRaw(c.field, stored);
        auto model = MakeBallast(c.flakiness);
        model->Load(record);
        EXPECT_EQ(model->RequirementText, "20_LE_D") << "read from the material";
        EXPECT_EQ(model->Total3140, "3000.0");
        model->Recalculate();
        // Recalculate, not Load, turns the ending _D into _R. Without this step the string written
        // below would differ from the stored one.
        EXPECT_EQ(model->RequirementText, "20_LE_R");
        model->Accept();
        EXPECT_EQ(model->Status, "8");
        EXPECT_EQ(model->ValueString(), stored);
        model->Store(record);
        EXPECT_EQ(record.GetField(c.field), stored);
        // Only the start of the entry is searched for, so what follows the key does not matter
        // here.
        EXPECT_NE(record.GetTestList().find(std::string("[") + c.key), std::string::npos);
    }
}

TEST(BallastShareModelTest, TakesTheTotalsOverFromTheSievingOrChangesNothing)
{
    CVersuch record = RecordWithMaterial("[VA_GS_PLATTIGKEIT|0-35]");
    PlattigkeitGleisschotterModel model;
    model.Load(record);
    // Recognisable values that must survive the two refused calls below.
    model.Total4050 = "111.0";
    model.Total3140 = "222.0";
    // Set after Load: the totals come from the record passed to TakeOverTotals, not from what the
    // model has loaded.
    record.SetFieldRaw(Fld::SievingResults, "x|2000.5|3000");
    EXPECT_FALSE(model.TakeOverTotals(RecordWithMaterial(""))) << "no sieving";
    CVersuch blank = RecordWithMaterial("");
    // A class holding only a space counts as missing, and the other class must then not be taken
    // over alone.
    blank.SetFieldRaw(Fld::SievingResults, "x| |3000");
    EXPECT_FALSE(model.TakeOverTotals(blank)) << "one class blank";
    EXPECT_EQ(model.Total4050, "111.0");
    EXPECT_EQ(model.Total3140, "222.0");
    model.Sub4050 = "300";
    model.Sub3140 = "100";
    ASSERT_TRUE(model.TakeOverTotals(record));
    // The sieving lists the finer class first: part 1 goes to 31.5-40 and part 2 to 40-50. Swapped
    // parts would leave the share unchanged, so both totals are checked.
    EXPECT_EQ(model.Total4050, "3000.0") << "part 2 is the class 40-50";
    EXPECT_EQ(model.Total3140, "2000.5");
    // TakeOverTotals recalculates by itself, as no Recalculate is called here: 400 of 5000.5 is
    // 7.999, shown as 8.0.
    EXPECT_EQ(model.Share, "8.0");
    EXPECT_EQ(model.Status, "8");
    EXPECT_EQ(model.NoSievingText(), "Es sind noch keine Siebungsdaten vorhanden!");
    EXPECT_EQ(BallastShareModel::NoSievingCaption(), "Keine Daten vorhanden");
    EXPECT_EQ(model.Caption(), "Plattigkeitskennzahl  Prüf-Nr.: 12-3-25004");
    // A model that has loaded no record shows the caption with an empty number.
    EXPECT_EQ(KornformGleisschotterModel().Caption(), "Kornformkennzahl  Prüf-Nr.: ");
}

namespace {

// A requirement line whose field 52 (requirement 20, particle shape) holds `token`.
std::string RequirementLine(const std::string& token)
{
    std::string line;
    // Counting starts at 0 and each field ends with ';'. The "#" in the other fields is also what
    // the first case below uses for no requirement.
    for (int i = 0; i < 100; ++i)
        line += (i == 52 ? token : std::string("#")) + ";";
    return line;
}

} // namespace

TEST(KornformModelTest, BadShareAgainstRequirementTwentyOfTheRequirementLine)
{
    // The bad share is bad over bad plus good, 20 of 200 being 10.0. Unlike zero masses, which
    // give the sum "0.0", a missing mass leaves the sum empty.
    struct Case
    {
        const char* name;
        const char* token;
        const char* bad;
        const char* good;
        const char* sum;
        const char* badShare;
        const char* goodShare;
        const char* status;
        // The last number is 2 for met and 1 for not met, the reverse of the mark in the ballast
        // editors' stored string.
        const char* report;
    } cases[] = {
        {"example without requirement", "#", "20", "180", "200.0", "10.0", "90.0", "1", ""},
        {"met", "15_LE_D", "20", "180", "200.0", "10.0", "90.0", "8", "Kornform:@@10.0@<= 15@2"},
        {"not met", "5_LE", "20,0", "180", "200.0", "10.0", "90.0", "9", "Kornform:@@10.0@<= 5@1"},
        {"zero masses", "5_LE", "0", "0", "0.0", "", "", "0", ""},
        {"one mass empty", "5_LE", "20", "", "", "", "", "0", ""},
        {"negative", "5_LE", "-20", "180", "160.0", "", "", "0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CVersuch record = RecordWithMaterial("");
        record.SetFieldRaw(Fld::MaterialLine, RequirementLine(c.token));
        // Store may replace only part 2. The "old line" shows that a stale report is cleared when
        // there is nothing to report.
        record.SetFieldRaw(Fld::ShapeSettings, "a|b|old line|c");
        KornformModel model;
        model.Load(record);
        // Entered after Load, because Load fills both masses from the record.
        model.Bad = c.bad;
        model.Good = c.good;
        model.Recalculate();
        model.Accept();
        EXPECT_EQ(model.Sum, c.sum);
        EXPECT_EQ(model.BadShare, c.badShare);
        EXPECT_EQ(model.GoodShare, c.goodShare);
        EXPECT_EQ(model.Status, c.status);
        model.Store(record);
        EXPECT_EQ(record.GetFieldPart(Fld::ShapeSettings, 2), c.report);
        EXPECT_EQ(record.GetFieldPart(Fld::ShapeSettings, 3), "c");
    }
}

TEST(KornformModelTest, StoredStringRoundTrips)
{
    // Bad and good mass are the last two parts. The fifth part, where the ballast editors write
    // their mark, stays empty here although 10.0 meets <= 15.
    const std::string stored = "0|10.0|15_LE_R|<= 15||||||||20.0|180.0";
    CVersuch record = RecordWithMaterial("", "7-1-26001");
    // As with ballast, the token comes from the material side with _D and is stored with _R.
    record.SetFieldRaw(Fld::MaterialLine, RequirementLine("15_LE_D"));
    record.SetFieldRaw(Fld::ParticleShape, stored);
    KornformModel model;
    model.Load(record);
    model.Recalculate();
    model.Accept();
    EXPECT_EQ(model.ValueString(), stored);
    EXPECT_EQ(model.Caption(), "Kornform    Prüf-Nr.: 7-1-26001");
}

TEST(KornformModelTest, TheRequirementControlShowsDashesWithoutARequirement)
{
    // Both particle-shape editors of railway materials; the stored display stays empty.
    struct Case
    {
        const char* name;
        bool ballast;
        const char* token;
        const char* shown;
        const char* stored;
    } const cases[] = {
        {"ballast without requirement", true, "", "--", ""},
        {"ballast with requirement", true, "15_LE", "<= 15", "<= 15"},
        {"grain class without requirement", false, "", "--", ""},
        {"grain class with requirement", false, "15_LE", "<= 15", "<= 15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The two editors are reached through EditorModel here, since KornformModel is not built
        // by MakeBallast.
        std::unique_ptr<EditorModel> model;
        if (c.ballast)
            model = std::make_unique<KornformGleisschotterModel>();
        else
            model = std::make_unique<KornformModel>();
        model->RequirementText = c.token;
        model->Recalculate();
        model->Accept();
        // The dashes belong to the control only. The check after Store makes sure they do not end
        // up in the record.
        EXPECT_EQ(model->RequirementShown(), c.shown);
        CVersuch record = RecordWithMaterial("");
        model->Store(record);
        EXPECT_EQ(record.GetFieldPart(Fld::ParticleShape, ShapeRailwayGrain::Display), c.stored);
    }
    // The flakiness of ballast shows an empty display as it is.
    EXPECT_EQ(PlattigkeitGleisschotterModel().RequirementShown(), "");
}

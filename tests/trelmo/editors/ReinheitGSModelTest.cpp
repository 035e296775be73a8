/*
 * Checks the purity test of ballast, where named constituents are weighed and their share of the
 * sample mass is judged against the material's limit. Names and masses go in by row, Recalculate
 * derives the shares and the total, and Accept precedes reading the value string or calling Store.
 * A new record gets preset names, while a stored one keeps its own. The later tests cover what
 * must outlive a change of language or a lost sample mass.
 */
#include "trelmo/editors/ReinheitGSModel.h"

#include "EditorRecords.h"
#include "trelmo/editors/EditorFlags.h"
#include "trelmo/editors/PartList.h"
#include "trelmo/records/TestValueParts.h"
#include "tests/support/LanguageTestFolder.h"

#include <gtest/gtest.h>

namespace {

// A new test with the seven preset names, "tonige Bestandteile" at `clay` and the other named
// rows at 0.
ReinheitGSModel PresetTest(const std::string& token, const std::string& sample, const std::string& clay)
{
    // No Load takes place here, so the requirement, the sample mass and the names are set by hand.
    // The rows from 7 on stay without a name and need no mass.
    ReinheitGSModel model;
    model.RequirementText = token;
    model.SampleMass = sample;
    for (int k = 0; k < 7; ++k) {
        model.Names[k] = ReinheitGSModel::PresetName(k);
        model.Masses[k] = "0";
    }
    model.Masses[2] = clay;
    return model;
}

} // namespace

TEST(ReinheitGSModelTest, TotalShareAgainstTheRequirement)
{
    struct Case
    {
        const char* name;
        const char* token;
        const char* sample;
        const char* clay;
        const char* clayShare;
        // The total is rounded to one decimal before it is judged, but the limit is not. A mass of
        // 50 in 20000 is exactly 0.25 %, shown as 0.3, and so fails a limit of 0.25.
        const char* total;
        int evaluation;
        const char* status;
        const char* verdictPart;
    } cases[] = {
        {"within 1 %", "1_LE", "20000", "34", "0.2", "0.2", EvalMet, "8", "1"},
        {"above 0.1 %", "0,1_LE", "20000", "34", "0.2", "0.2", EvalNotMet, "9", "0"},
        {"at the limit", "0,2_LE", "20000", "40", "0.2", "0.2", EvalMet, "8", "1"},
        {"strict limit judged by its token", "0,2_LT", "20000", "40", "0.2", "0.2", EvalNotMet, "9", "0"},
        {"two-decimal limit not rounded", "0,25_LE", "20000", "50", "0.3", "0.3", EvalNotMet, "9", "0"},
        {"no requirement: no verdict", "", "20000", "34", "0.2", "0.2", EvalNone, "1", ""},
        {"no sample mass: no shares", "1_LE", "", "34", "", "", EvalNone, "0", ""},
        {"zero sample mass", "1_LE", "0", "34", "", "", EvalNone, "0", ""},
        {"mass as text reads 0", "1_LE", "20000", "etwas", "0.0", "0.0", EvalMet, "8", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReinheitGSModel model = PresetTest(c.token, c.sample, c.clay);
        model.Recalculate();
        model.Accept();
        EXPECT_EQ(model.Shares[2], c.clayShare);
        // A mass of 0 has a share of 0.0 once there is a sample mass; without one the share is
        // empty rather than zero.
        EXPECT_EQ(model.Shares[0], std::string(c.clayShare).empty() ? "" : "0.0");
        EXPECT_EQ(model.TotalShare, c.total);
        EXPECT_EQ(model.Evaluation, c.evaluation);
        EXPECT_EQ(model.Status, c.status);
        // The first part of the value string is the verdict: "1" met, "0" not met, empty without a
        // verdict.
        EXPECT_EQ(model.ValueString().substr(0, model.ValueString().find('|')), c.verdictPart);
    }
}

TEST(ReinheitGSModelTest, NamedRowsNeedAMass)
{
    ReinheitGSModel model = PresetTest("1_LE", "20000", "30");
    // This row keeps its name, so the missing mass makes the whole test incomplete.
    model.Masses[4].clear();
    model.Names[9] = "   "; // only blanks: no name
    model.Names[10] = "  Schlacke ";
    model.Masses[10] = "12";
    model.Names[1].clear(); // name deleted, mass left empty: not incomplete
    model.Masses[1].clear();
    model.Recalculate();
    model.Accept();
    EXPECT_FALSE(model.Complete);
    EXPECT_EQ(model.Status, "0");
    EXPECT_EQ(model.Names[10], "Schlacke");
    EXPECT_EQ(model.Names[9], "");
    // The sums are still computed for an incomplete test: 30 + 12 = 42, and 42 / 20000 = 0.21 %,
    // shown as 0.2. Only the verdict in front of them stays empty.
    EXPECT_EQ(model.TotalMass, "42.0");
    EXPECT_EQ(model.ValueString().substr(0, 10), "|42.0|0.2|");

    // An explicit 0 counts as a mass, so the row is complete and the verdict returns.
    model.Masses[4] = "0";
    model.Recalculate();
    model.Accept();
    EXPECT_TRUE(model.Complete);
    EXPECT_EQ(model.Status, "8");
}

TEST(ReinheitGSModelTest, StoredStringRoundTripsAndNewTestsArePreset)
{
    CVersuch record = RecordWithMaterial("[VA_GS_REINHEIT|1_LE]");
    record.SetFieldRaw(Fld::MaterialTexts, "Gleisschotter|TL|20000");
    ReinheitGSModel fresh;
    fresh.Load(record);
    EXPECT_EQ(fresh.Names[0], "organische Verunreinigung");
    EXPECT_EQ(fresh.Names[6], "verwittertes Rand- und Kontaktgestein");
    EXPECT_EQ(fresh.Names[7], "");
    EXPECT_EQ(fresh.RequirementDisplay(), "<= 1");
    EXPECT_EQ(fresh.Caption(), "Reinheit/Gesteinsbeschaffenheit   Prüf-Nr.: 12-3-25004");

    // Ten leading parts come before the rows, and each row takes three: name, mass and share.
    std::string stored = "1|34.0|0.2||||||||";
    stored += "organische Verunreinigung|0.0|0.0|tonige Bestandteile|34.0|0.2|Schlacke|0.0|0.0|";
    // Together with the three filled rows this makes 14 rows, also when they are empty. 10 + 14 *
    // 3 = 52 parts, and the empty one behind the last separator makes 53.
    for (int k = 3; k < 14; ++k)
        stored += "|||";
    record.SetFieldRaw(Fld::BallastPurity, stored);
    ReinheitGSModel model;
    model.Load(record);
    EXPECT_EQ(model.Names[1], "tonige Bestandteile") << "a stored test keeps its own names";
    model.Recalculate();
    model.Accept();
    model.Store(record);
    EXPECT_EQ(std::string(record.GetField(Fld::BallastPurity)), stored);
    EXPECT_EQ(PartList(stored).Count(), 53);
    EXPECT_NE(record.GetTestList().find("[VA_GS_REINHEIT:8]"), std::string::npos);
}

// The preset names show in the window's language and are stored in German, as other
// installations read them; a name typed in another form is stored as typed.
TEST(ReinheitGSModelTest, PresetNamesShowInTheWindowsLanguageAndStoreInGerman)
{
    LanguageTestFolder language;
    // The language has to be set before Load, which fills in the preset names.
    language.UseShippedEnglish();
    CVersuch record = RecordWithMaterial("[VA_GS_REINHEIT|1_LE]");
    record.SetFieldRaw(Fld::MaterialTexts, "Gleisschotter|TL|20000");
    ReinheitGSModel fresh;
    fresh.Load(record);
    EXPECT_EQ(fresh.Names[0], "organic contamination");
    EXPECT_EQ(fresh.Names[6], "weathered marginal and contact rock");
    // Differs from the English preset of row 2 only in its capital letter. That is enough to make
    // it a typed name, which is not turned into German.
    fresh.Names[7] = "Clayey constituents";
    fresh.Masses[2] = "20";
    fresh.Recalculate();
    fresh.Accept();
    fresh.Store(record);
    const PartList stored(std::string(record.GetField(Fld::BallastPurity)));
    EXPECT_EQ(stored.Get(PurityPart::Name(0)), "organische Verunreinigung");
    EXPECT_EQ(stored.Get(PurityPart::Name(2)), "tonige Bestandteile");
    EXPECT_EQ(stored.Get(PurityPart::Name(4)), "'Sonnenbrand (SB)'-Gestein");
    EXPECT_EQ(stored.Get(PurityPart::Name(7)), "Clayey constituents");

    ReinheitGSModel again;
    again.Load(record);
    EXPECT_EQ(again.Names[2], "clayey constituents");
    EXPECT_EQ(again.Names[7], "Clayey constituents");
}

// OK on stored shares whose sample mass (the sieve analysis's) was lost keeps the shares, the
// sum, the verdict and the status, unless a row was changed; with a sample mass OK computes again.
TEST(ReinheitGSModelTest, OkWithoutAChangeKeepsTheStoredSharesWhenTheSampleMassIsLost)
{
    CVersuch stored = RecordWithMaterial("[VA_GS_REINHEIT|1_LE]");
    stored.SetTestList("[VA_GRUND:1][VA_GS_REINHEIT:0]");
    ReinheitGSModel entered;
    entered.Load(stored);
    entered.SampleMass = "1832.5";
    entered.Masses[0] = "6.2";
    entered.Masses[1] = "1.4";
    // Each of the seven preset names needs a mass, or the status would be "0" instead of the "8"
    // required below.
    for (int k = 2; k < 7; ++k)
        entered.Masses[k] = "0";
    entered.Names[7] = "Lehmklumpen";
    entered.Masses[7] = "8.9";
    // 6.2 + 1.4 + 8.9 = 16.5, and 16.5 / 1832.5 = 0.90 %, which meets the limit of 1.
    entered.Recalculate();
    entered.Accept();
    entered.Store(stored);
    const std::string value(stored.GetField(Fld::BallastPurity));
    // The cases below start from this stored state, so the test stops here if it is not reached.
    ASSERT_EQ(PartList(value).Get(PurityPart::TotalShare), "0.9");
    ASSERT_NE(stored.GetTestList().find("[VA_GS_REINHEIT:8]"), std::string::npos);

    struct Case
    {
        const char* name;
        const char* sample;
        // A change is judged by value, not by spelling: "8,9" equals the stored 8.9 and keeps the
        // shares, while "9.9" clears them, since they can no longer be computed.
        const char* mass7; // nullptr: as loaded
        const char* total;
        const char* status;
    } cases[] = {
        {"sample mass lost, nothing changed", "", nullptr, "0.9", "8"},
        {"sample mass lost, a mass typed again", "", "8,9", "0.9", "8"},
        {"sample mass lost, a mass changed", "", "9.9", "", "0"},
        {"sample mass there", "183.25", nullptr, "9.0", "9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, because Store changes the record.
        CVersuch record = stored;
        record.SetFieldPart(Fld::MaterialTexts, Marks::SieveMass, c.sample);
        ReinheitGSModel model;
        model.Load(record);
        if (c.mass7)
            model.Masses[7] = c.mass7;
        model.Recalculate();
        model.Accept();
        // The total comes from the summed masses, not from the rounded shares. With 183.25 it is
        // 16.5 / 183.25 = 9.0, whereas the shares 3.4, 0.8 and 4.9 would add up to 9.1.
        EXPECT_EQ(model.TotalShare, c.total);
        EXPECT_EQ(model.Shares[7].empty(), std::string(c.total).empty());
        model.Store(record);
        // With neither a sample mass nor a typed mass, the field has to come back character for
        // character.
        if (!c.mass7 && !*c.sample) {
            EXPECT_EQ(record.GetField(Fld::BallastPurity), value);
        }
        EXPECT_EQ(PartList(std::string(record.GetField(Fld::BallastPurity))).Get(PurityPart::TotalShare), c.total);
        EXPECT_NE(record.GetTestList().find(std::string("[VA_GS_REINHEIT:") + c.status + "]"), std::string::npos)
            << record.GetTestList();
    }
}

/*
 * Checks the share of a mass in the sample mass, judged against a requirement token such as 1_LE.
 * The sample mass and the token come from the record or are set by the test; Recalculate and
 * Accept then give share, status and value string, and Store writes the string and the status of
 * the model's own key. Two variants write to the same field and differ in the key under which they
 * find their requirement and status. A stored share can outlive its sample mass as long as its own
 * mass is unchanged.
 */
#include "trelmo/editors/Laenger100Model.h"

#include "EditorRecords.h"

#include <gtest/gtest.h>

TEST(Laenger100ModelTest, ShareAgainstTheSampleMass)
{
    // Share is mass / sample mass in percent: 125 / 25000 = 0.5. Without a usable sample mass, or
    // with a negative mass, there is no share and the status is 0. With a share but no readable
    // limit the status is 1.
    struct Case
    {
        const char* name;
        const char* token;
        const char* sample;
        const char* mass;
        const char* massShown;
        const char* share;
        const char* status;
        // The parts are share, token, limit text and verdict, then the mass at the end. The
        // verdict is 1 for met, 2 for not met and 0 for not judged. The token keeps its comma, as
        // in 0,4_LE, while the limit text shows a point; a trailing _D becomes _R.
        const char* value;
    } cases[] = {
        {"met", "1_LE", "25000", "125", "125.0", "0.5", "8", "0.5|1_LE|<= 1|1|||||||125.0"},
        {"not met, comma", "0,4_LE", "25000", "125,04", "125.0", "0.5", "9", "0.5|0,4_LE|<= 0.4|2|||||||125.0"},
        {"basis turned to the sample", "3_LE_D", "20000", "100", "100.0", "0.5", "8", "0.5|3_LE_R|<= 3|1|||||||100.0"},
        {"no requirement", "", "25000", "125", "125.0", "0.5", "1", "0.5|||0|||||||125.0"},
        {"token without a limit", "abc", "25000", "125", "125.0", "0.5", "1", "0.5|abc||0|||||||125.0"},
        {"no sample mass", "1_LE", "", "125", "125.0", "", "0", "|1_LE|<= 1|0|||||||125.0"},
        {"zero sample mass", "1_LE", "0", "125", "125.0", "", "0", "|1_LE|<= 1|0|||||||125.0"},
        {"sample mass no number", "1_LE", "n.b.", "125", "125.0", "", "0", "|1_LE|<= 1|0|||||||125.0"},
        {"mass no number reads 0", "1_LE", "25000", "viel", "0.0", "0.0", "8", "0.0|1_LE|<= 1|1|||||||0.0"},
        {"negative mass", "1_LE", "25000", "-125", "-125.0", "", "0", "|1_LE|<= 1|0|||||||-125.0"},
        {"no mass", "1_LE", "25000", "", "", "", "0", "|1_LE|<= 1|0|||||||"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Laenger100Model model;
        model.RequirementText = c.token;
        model.SampleMass = c.sample;
        model.Mass = c.mass;
        model.Recalculate();
        model.Accept();
        EXPECT_EQ(model.Mass, c.massShown);
        EXPECT_EQ(model.Share, c.share);
        EXPECT_EQ(model.Status, c.status);
        EXPECT_EQ(model.ValueString(), c.value);
    }
}

TEST(Laenger100ModelTest, EachVariantReadsItsOwnRequirementAndStatus)
{
    for (const char* key : {"VA_100MM", "VA_GS_LAENGER100"}) {
        SCOPED_TRACE(key);
        // Both requirements are present with different limits, so a model that looked under the
        // wrong key would write the other token.
        CVersuch record = RecordWithMaterial("[VA_100MM|2_LE][VA_GS_LAENGER100|0,5_LE_D]");
        // The third part is the sample mass: 125 of 25000 gives the 0.5 expected for both keys.
        record.SetFieldRaw(Fld::MaterialTexts, "Gleisschotter|TL|25000");
        record.SetFieldRaw(Fld::TestParts, "[VA_GRUND:1][VA_100MM:0][VA_GS_LAENGER100:0]");
        // The stored token is not read back; the mass is.
        record.SetFieldRaw(Fld::Over100mm, "0.5|9_LE|<= 9.0|1|||||||125.0");
        Laenger100Model model(key);
        model.Load(record);
        EXPECT_EQ(model.Caption(), "Körner länger 100 mm    Prüf-Nr.: 12-3-25004");
        model.Recalculate();
        model.Accept();
        model.Store(record);
        const bool ballast = std::string(key) == "VA_GS_LAENGER100";
        EXPECT_EQ(std::string(record.GetField(Fld::Over100mm)),
                  ballast ? "0.5|0,5_LE_R|<= 0.5|1|||||||125.0" : "0.5|2_LE|<= 2|1|||||||125.0");
        EXPECT_NE(record.GetTestList().find(std::string("[") + key + ":8]"), std::string::npos);
    }
}

// OK on a stored share whose sample mass (the sieve analysis's) was lost keeps the share, its
// verdict and the status, unless the mass was changed; with a sample mass OK computes again.
TEST(Laenger100ModelTest, OkWithoutAChangeKeepsTheStoredShareWhenTheSampleMassIsLost)
{
    // The stored 3.2 does not follow from a sample of 1160, where 58 / 1160 gives 5.0. The shown
    // share therefore tells whether it was kept or computed again.
    struct Case
    {
        const char* name;
        const char* sample;
        // The comparison with the stored mass goes by value: 58 typed for a stored 58.0 is no
        // change, but 60 is, and then share, verdict and status are all reset.
        const char* mass; // nullptr: as loaded
        const char* shown;
        const char* stored;
        const char* status;
    } cases[] = {
        {"sample mass lost, nothing changed", "", nullptr, "3.2", "3.2|6_LE|<= 6|1|||||||58.0", "8"},
        {"sample mass lost, mass typed again", "", "58", "3.2", "3.2|6_LE|<= 6|1|||||||58.0", "8"},
        {"sample mass lost, mass changed", "", "60", "", "|6_LE|<= 6|0|||||||60.0", "0"},
        {"sample mass there", "1160", nullptr, "5.0", "5.0|6_LE|<= 6|1|||||||58.0", "8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CVersuch record = RecordWithMaterial("[VA_100MM|6_LE]");
        record.SetTestList("[VA_GRUND:1][VA_100MM:8]");
        record.SetFieldRaw(Fld::Over100mm, "3.2|6_LE|<= 6|1|||||||58.0");
        record.SetFieldPart(Fld::MaterialTexts, Marks::SieveMass, c.sample);
        // Without a key the model works on VA_100MM, the only entry in this record.
        Laenger100Model model;
        model.Load(record);
        if (c.mass)
            model.Mass = c.mass;
        model.Recalculate();
        model.Accept();
        EXPECT_EQ(model.Share, c.shown);
        model.Store(record);
        EXPECT_EQ(record.GetField(Fld::Over100mm), c.stored);
        // The whole list is compared, so the status of VA_GRUND must come through Store untouched.
        EXPECT_EQ(record.GetTestList(), std::string("[VA_GRUND:1][VA_100MM:") + c.status + "]");
    }
}

/*
 * Checks the flow coefficient from typed single times and a reference time through to the stored
 * field, its report lines and the statistics value. Recalculate averages the usable singles,
 * rounds the reference time and corrects the mean by the distance of that reference from 32;
 * Accept sets the status and Store writes the parts. The field contents stored by earlier tests,
 * including those without a reference time, must open with the same result.
 */
#include "trelmo/editors/FliesskoeffizientModel.h"

#include "EditorRecords.h"
#include "trelmo/records/TestValueParts.h"

#include <gtest/gtest.h>

TEST(FliesskoeffizientModelTest, LaboratoryInputs)
{
    struct Case
    {
        const char* name;
        const char* token;
        // Singles that are empty, zero, negative or not numeric are left out of the mean: 30, 31,4
        // and 0 average to 30.7, shown as 31.
        const char* singles[5];
        const char* reference;
        const char* mean;
        const char* referenceShown;
        // The coefficient is the mean plus 32 minus the reference as shown. With 30.4 and "31,6",
        // shown as 32, it is 30.4, so 30; the typed 31.6 would lead to 30.8 and 31. With a mean of
        // 5 and a reference of 40 it would be -3, so it stays empty.
        const char* coefficient;
        const char* status;
    } cases[] = {
        {"zero single left out", "", {"30", "31,4", "0", "", ""}, "32", "31", "32", "31", "1"},
        {"five singles, met", "35_LE", {"33.1", "32.8", "33.4", "33.0", "32.9"}, "32", "33", "32", "33", "8"},
        {"lower limit not met", "35_GE", {"33.1", "32.8", "", "", ""}, "32", "33", "32", "33", "9"},
        {"reference as shown, unrounded mean", "", {"30.4", "", "", "", ""}, "31,6", "30", "32", "30", "1"},
        {"reference decimals dropped", "", {"30.0", "31.4", "", "", ""}, "31.4", "31", "31", "32", "1"},
        {"reference zero", "35_LE", {"30", "31", "", "", ""}, "0", "31", "0", "", "0"},
        {"reference empty", "35_LE", {"30", "31", "", "", ""}, "", "31", "", "", "0"},
        {"coefficient not positive", "", {"5", "", "", "", ""}, "40", "5", "40", "", "0"},
        {"negative and text singles", "", {"-3", "abc", "", "", ""}, "32", "", "32", "", "0"},
        {"no singles", "35_LE", {"", "", "", "", ""}, "32", "", "32", "", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FliesskoeffizientModel model;
        model.RequirementText = c.token;
        for (int i = 0; i < 5; ++i)
            model.Singles[i] = c.singles[i];
        model.ReferenceTime = c.reference;
        model.Recalculate();
        model.Accept();
        EXPECT_EQ(model.Mean, c.mean);
        EXPECT_EQ(model.ReferenceTime, c.referenceShown);
        EXPECT_EQ(model.Coefficient, c.coefficient);
        EXPECT_EQ(model.Status, c.status);

        // The first run replaced the typed reference with its rounded form, so calculating again
        // from the shown texts must not shift the result.
        model.Recalculate();
        EXPECT_EQ(model.Coefficient, c.coefficient) << "a second recalculation";

        // Reopened, the stored test shows the result it was stored with (an empty reference
        // time opens as the old 32 s, so that case is left out here).
        if (*c.reference == '\0')
            continue;
        // The definition's requirement may differ from the case's token; only the coefficient is
        // compared after reopening.
        CVersuch record = RecordWithMaterial("[VA_FLIESSK|35_LE]");
        model.Store(record);
        FliesskoeffizientModel reopened;
        reopened.Load(record);
        reopened.Recalculate();
        EXPECT_EQ(reopened.Coefficient, c.coefficient) << "reopened";
    }
}

TEST(FliesskoeffizientModelTest, OpeningNewAndStoredTests)
{
    CVersuch record = RecordWithMaterial("[VA_FLIESSK|35_LE]");
    FliesskoeffizientModel fresh;
    fresh.Load(record);
    // With nothing stored yet, the requirement comes from the material definition.
    EXPECT_EQ(fresh.RequirementText, "35_LE");
    EXPECT_EQ(fresh.ReferenceTime, "") << "a first entry has no reference time";
    EXPECT_EQ(fresh.Caption(), "Fließkoeffizient   Prüf-Nr.: 12-3-25004");

    // Stored before the reference time existed: no part 11.
    record.SetFieldRaw(Fld::FlowOrCrystal, "30.0|31.4||||31|33_LE||x|2.65|y");
    FliesskoeffizientModel stored;
    stored.Load(record);
    EXPECT_EQ(stored.RequirementText, "33_LE") << "a stored test keeps its requirement";
    // A missing reference opens as 32, which makes the correction zero, so the mean of 30.7 still
    // gives the 31 stored back then.
    EXPECT_EQ(stored.ReferenceTime, "32.0");
    stored.Recalculate();
    EXPECT_EQ(stored.ReferenceTime, "32");
    EXPECT_EQ(stored.Coefficient, "31");
}

TEST(FliesskoeffizientModelTest, StoredStringRoundTripsWithReportLines)
{
    // Part 7 belongs to nobody here and must survive.
    const std::string stored = "30.0|31.4|||||33_LE|kept|Fließkoeffizient [s]:@@31@<= 33@2|2.65|"
                               "Rohdichte Fließk. [Mg/m³]:@@2.65@@0|32";
    // The definition asks for 40_LE while the stored test has 33_LE; the report line below must
    // keep the stored limit.
    CVersuch record = RecordWithMaterial("[VA_FLIESSK|40_LE]");
    record.SetFieldRaw(Fld::FlowOrCrystal, stored);
    FliesskoeffizientModel model;
    model.Load(record);
    model.Recalculate();
    model.Accept();
    ASSERT_EQ(model.Status, "8");
    model.Store(record);
    // Compared with the text loaded, only part 5 differs: it was empty and now holds the
    // calculated 31.
    EXPECT_EQ(std::string(record.GetField(Fld::FlowOrCrystal)),
              "30.0|31.4||||31|33_LE|kept|Fließkoeffizient [s]:@@31@<= 33@2|2.65|"
              "Rohdichte Fließk. [Mg/m³]:@@2.65@@0|32");
    EXPECT_EQ(record.GetFieldPart(Fld::StatValues, Stat::FlowCoefficient), "31");
    // The test list built by RecordWithMaterial has no entry for this test, so Store has to add
    // one with the status.
    EXPECT_NE(record.GetTestList().find("[VA_FLIESSK:8]"), std::string::npos);
}

TEST(FliesskoeffizientModelTest, ReportLinesFollowTheStatus)
{
    struct Case
    {
        const char* token;
        const char* single;
        const char* density;
        const char* line;
        const char* densityLine;
        const char* stat;
    } cases[] = {
        {"30_LE", "31.4", "2,648", "Fließkoeffizient [s]:@@31@<= 30@1", "Rohdichte Fließk. [Mg/m³]:@@2.65@@0", "31_*"},
        {"", "31.4", "", "Fließkoeffizient [s]:@@31@@ ", "", "31"},
        {"30_LE", "", "2.65", "", "", ""}, // density only: no results, no lines
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        CVersuch record = RecordWithMaterial("");
        FliesskoeffizientModel model;
        model.RequirementText = c.token;
        model.Singles[0] = c.single;
        // A reference of 32 leaves the mean uncorrected, so 31.4 appears as 31 in the report line.
        model.ReferenceTime = "32";
        model.Density = c.density;
        model.Recalculate();
        model.Accept();
        model.Store(record);
        // The mark at the end of this line follows the status, while the density line ends in "0"
        // whether or not the coefficient meets its limit. Without a coefficient both lines stay
        // empty, even though a density was typed.
        EXPECT_EQ(record.GetFieldPart(Fld::FlowOrCrystal, FlowPart::ReportLine), c.line);
        EXPECT_EQ(record.GetFieldPart(Fld::FlowOrCrystal, FlowPart::DensityLine), c.densityLine);
        EXPECT_EQ(record.GetFieldPart(Fld::StatValues, Stat::FlowCoefficient), c.stat);
    }
}

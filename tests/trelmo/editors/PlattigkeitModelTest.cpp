/*
 * Checks how sieve masses typed as text become a flakiness index, a mass loss and a status, and
 * how these are kept in one separated field of the record. The tests set the inputs, call
 * Recalculate and then Accept, and only then read the results or store them. Where a record is
 * involved, Load comes first, because it brings in the material's requirement and the stored
 * parts.
 */
#include "trelmo/editors/PlattigkeitModel.h"

#include "EditorRecords.h"
#include "trelmo/editors/EditorFlags.h"
#include "trelmo/editors/PartList.h"
#include "trelmo/records/ShapeValueParts.h"

#include <gtest/gtest.h>

TEST(PlattigkeitModelTest, IndexLossAndStatusForTypicalInputs)
{
    struct Case
    {
        const char* name;
        const char* token;
        const char* m0;
        const char* over80;
        const char* under4;
        const char* ri3; // 40/50
        const char* mi3;
        const char* ri8; // 12,5/16
        const char* mi8;
        // M1 sums the masses of the rows. A row with a negative mass drops out together with its
        // passing mass: -500/50 beside 400/40 leaves 400.0 and 40.0. A row whose mass is zero or
        // text still adds its passing mass to M2.
        const char* m1;
        const char* m2;
        const char* fl3;
        // The index is M2 over M1 in whole percent: 102 / 1120 = 9.1, shown as 9. Without M1 or M2
        // it stays empty.
        const char* index;
        // The share of M0 that the rows, Over80 and Under4 do not account for: (1250 - 1120 - 80 -
        // 40) / 1250 = 0.8 %. An M0 of zero, or text, gives no loss.
        const char* loss;
        // "8" is met, "9" not met, "1" an index without a requirement, and "0" no index.
        const char* status;
    } cases[] = {
        {"one fraction", "", "", "", "", "1000", "150", "", "", "1000.0", "150.0", "15.0", "15", "", "1"},
        {"mass balance", "20_LE", "1250", "80", "40", "620", "62", "500", "40", "1120.0", "102.0", "10.0", "9", "0.8",
         "8"},
        {"comma decimals, not met", "8_LE", "1250,0", "", "", "620,4", "62,2", "", "", "620.4", "62.2", "10.0", "10",
         "50.4", "9"},
        {"no mi at all", "20_LE", "1250", "", "", "620", "", "500", "", "1120.0", "", "", "", "10.4", "0"},
        {"zero Ri", "20_LE", "", "", "", "0", "10", "", "", "", "10.0", "", "", "", "0"},
        {"text typed", "20_LE", "viel", "", "", "abc", "12", "", "", "", "12.0", "", "", "", "0"},
        {"negative Ri", "20_LE", "1000", "", "", "-500", "50", "400", "40", "400.0", "40.0", "", "10", "60.0", "8"},
        {"zero M0", "", "0", "", "", "400", "40", "", "", "400.0", "40.0", "10.0", "10", "", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlattigkeitModel model;
        model.RequirementText = c.token;
        model.SampleMass = c.m0;
        model.Over80 = c.over80;
        model.Under4 = c.under4;
        model.Rows[2].Mass = c.ri3;
        model.Rows[2].Passing = c.mi3;
        model.Rows[7].Mass = c.ri8;
        model.Rows[7].Passing = c.mi8;
        model.Recalculate();
        model.Accept();
        EXPECT_EQ(model.M1, c.m1);
        EXPECT_EQ(model.M2, c.m2);
        EXPECT_EQ(model.Rows[2].Index, c.fl3);
        EXPECT_EQ(model.Index, c.index);
        EXPECT_EQ(model.Loss, c.loss);
        EXPECT_EQ(model.Status, c.status);
    }
}

TEST(PlattigkeitModelTest, StoresTheWholeFieldWithReportLineAndStatistics)
{
    struct Case
    {
        const char* token;
        const char* passing;
        const char* report;
        // A failed requirement is marked in the statistics by "_*" behind the index.
        const char* stat;
        const char* listEntry;
    } cases[] = {
        {"20_LE", "150", "Plattigkeitskennzahl [%]:@@15@<= 20@2", "15", "[VA_PLATT:8]"},
        {"10_LE", "150", "Plattigkeitskennzahl [%]:@@15@<= 10@1", "15_*", "[VA_PLATT:9]"},
        {"", "150", "Plattigkeitskennzahl [%]:@@15@@ ", "15", "[VA_PLATT:1]"},
        {"20_LE", "", "", "", "[VA_PLATT:0]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        CVersuch record = RecordWithMaterial(std::string("[VA_PLATT|") + c.token + "]");
        // The stored token is an older requirement: the material's holds.
        record.SetFieldRaw(Fld::Flakiness, "||||||||kept|99_LE||80|40");
        PlattigkeitModel model;
        model.Load(record);
        EXPECT_EQ(model.RequirementText, c.token);
        EXPECT_EQ(model.Over80, "80");
        model.SampleMass = "1250";
        model.Rows[0].Mass = "1000";
        model.Rows[0].Passing = c.passing;
        model.Recalculate();
        model.Accept();
        model.Store(record);
        const PartList parts{std::string(record.GetField(Fld::Flakiness))};
        EXPECT_EQ(parts.Get(Flakiness::Report), c.report);
        EXPECT_EQ(parts.Get(Flakiness::Token), c.token);
        // Part 8 is not the model's own and has to survive Store.
        EXPECT_EQ(parts.Get(8), "kept");
        EXPECT_EQ(parts.Get(Flakiness::Over80), "80.0");
        // The masses part holds 13 separators however few rows are filled, so a row is found by
        // its position.
        EXPECT_EQ(parts.Get(Flakiness::Masses), std::string("1000.0@") + std::string(12, '@'));
        EXPECT_EQ(record.GetFieldPart(Fld::StatValues, Stat::Flakiness), c.stat);
        EXPECT_NE(record.GetTestList().find(c.listEntry), std::string::npos) << record.GetTestList();
    }
}

TEST(PlattigkeitModelTest, StoredStringRoundTrips)
{
    // The figures agree with each other (62 / 620 = 10.0, 40 / 500 = 8.0), so computing them again
    // has to give the same string.
    const std::string stored =
        "1250.0|@@620.0@@@@@500.0@@@@@@|@@62.0@@@@@40.0@@@@@@|@@10.0@@@@@8.0@@@@@@|1120.0|102.0|9|"
        "0.8||20_LE|Plattigkeitskennzahl [%]:@@9@<= 20@2|80.0|40.0";
    CVersuch record = RecordWithMaterial("[VA_PLATT|20_LE]");
    record.SetFieldRaw(Fld::Flakiness, stored);
    PlattigkeitModel model;
    model.Load(record);
    model.Recalculate();
    model.Accept();
    EXPECT_EQ(model.Status, "8");
    EXPECT_EQ(model.ValueString(), stored);
}

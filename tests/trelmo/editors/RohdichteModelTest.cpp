/*
 * Checks the particle density found with a pycnometer from a temperature and four masses.
 * Recalculate first turns the temperature into a water density and then uses that, as shown, for
 * the particle density. An input that cannot be used leaves the result empty and the status at
 * "0". The record field also holds parts of other tests, so Load and Store may touch only the
 * model's own.
 */
#include "trelmo/editors/RohdichteModel.h"

#include "EditorRecords.h"
#include "trelmo/editors/PartList.h"

#include <gtest/gtest.h>

TEST(RohdichteModelTest, LaboratoryInputs)
{
    struct Case
    {
        const char* name;
        const char* t;
        const char* m1;
        const char* m2;
        const char* m3;
        const char* m4;
        const char* waterDensity;
        // The volume is M1 + M3 - M2, here 1000 + 1000 - 1620 = 380, and the density is 990 / 380
        // * 0.998 = 2.600. A volume of zero or below gives no density.
        const char* density;
        const char* status;
    } cases[] = {
        {"worked example", "20", "1000", "1620", "1000", "990", "0.998", "2.600", "1"},
        {"comma decimals", "22,5", "2013,4", "3875,1", "2612,4", "1998,7", "0.998", "2.657", "1"},
        {"temperature 0", "0", "1000", "1620", "1000", "990", "", "", "0"},
        {"temperature empty", "", "1000", "1620", "1000", "990", "", "", "0"},
        {"text as temperature", "warm", "1000", "1620", "1000", "990", "", "", "0"},
        {"dry mass missing", "20", "1000", "1620", "1000", "", "0.998", "", "0"},
        {"pycnometer mass missing", "20", "1000", "", "1000", "990", "0.998", "", "0"},
        {"dry mass negative", "20", "1000", "1620", "1000", "-990", "0.998", "", "0"},
        {"no volume", "20", "620", "1620", "1000", "990", "0.998", "", "0"},
        {"negative volume", "20", "500", "1620", "1000", "990", "0.998", "", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RohdichteModel model;
        model.Temperature = c.t;
        model.M1 = c.m1;
        model.M2 = c.m2;
        model.M3 = c.m3;
        model.M4 = c.m4;
        model.Recalculate();
        // The water density depends on the temperature alone, so it is shown even when a mass is
        // missing. A temperature of 0 counts as not entered.
        EXPECT_EQ(model.WaterDensity, c.waterDensity);
        EXPECT_EQ(model.ParticleDensity, c.density);
        EXPECT_EQ(model.Status, c.status);
    }
}

TEST(RohdichteModelTest, DensityUsesTheWaterDensityAsShown)
{
    // At 4 °C the polynomial gives 0.99997...; shown as 1.000, which the density uses.
    RohdichteModel model;
    model.Temperature = "4";
    model.M1 = "1000";
    model.M2 = "1620";
    model.M3 = "1000";
    model.M4 = "990";
    model.Recalculate();
    EXPECT_EQ(model.WaterDensity, "1.000");
    EXPECT_EQ(model.ParticleDensity, "2.605");
    // WaterDensityAt returns the unrounded value; the rounding to three decimals happens in
    // Recalculate.
    EXPECT_LT(RohdichteModel::WaterDensityAt(4.0), 1.0);
}

TEST(RohdichteModelTest, StoredPartsRoundTripAndForeignPartsStay)
{
    struct Case
    {
        const char* name;
        // Part 20 is the water density, 21 the particle density, and 23 to 27 the temperature and
        // the four masses. When the field begins with "1", part 20 belongs to the size
        // distribution and the water density is not written.
        std::string stored;
        std::string expected;
    } cases[] = {
        {"own parts only", std::string(20, '|') + "0.998|2.600||20.0|1000.0|1620.0|1000.0|990.0",
         std::string(20, '|') + "0.998|2.600||20.0|1000.0|1620.0|1000.0|990.0"},
        {"mass distribution and part 22 kept",
         "2|a|b" + std::string(20, '|') + "x|20.0|1000.0|1620.0|1000.0|990.0|tail",
         "2|a|b" + std::string(18, '|') + "0.998|2.600|x|20.0|1000.0|1620.0|1000.0|990.0|tail"},
        {"size distribution keeps its stone verdicts in part 20",
         "1|s" + std::string(19, '|') + "ja@nein@|||20|1000|1620|1000|990",
         "1|s" + std::string(19, '|') + "ja@nein@|2.600||20.0|1000.0|1620.0|1000.0|990.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CVersuch record = RecordWithMaterial("");
        record.SetFieldRaw(Fld::Armourstone, c.stored);
        RohdichteModel model;
        model.Load(record);
        model.Recalculate();
        model.Accept();
        model.Store(record);
        EXPECT_EQ(record.GetField(Fld::Armourstone), c.expected);
        EXPECT_NE(record.GetTestList().find("[VA_ROHDI:1]"), std::string::npos);
    }
}

TEST(RohdichteModelTest, AbsurdInputsGiveNoInfinity)
{
    RohdichteModel model;
    // The polynomial overflows at this temperature, and the result has to end as empty text, not
    // as "inf".
    model.Temperature = "1e200";
    model.M1 = "1000";
    model.M2 = "1620";
    model.M3 = "1000";
    model.M4 = "990";
    model.Recalculate();
    EXPECT_EQ(model.WaterDensity, "");
    EXPECT_EQ(model.ParticleDensity, "");
    EXPECT_EQ(model.Status, "0");
}

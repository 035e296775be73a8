/*
 * Checks the mass loss of two sieve classes and of their sum against a fixed limit of 3.0 %.
 * Masses are set on the model directly, loaded from a record or taken over from the sieving field;
 * Recalculate then formats them and derives the losses, and Accept completes the verdict before
 * status and value string are read. The sum decides the status, and it exists only when both
 * classes have usable masses. No entry is needed for the limit, as the first test judges without
 * loading a record.
 */
#include "trelmo/editors/KristallisationModel.h"

#include "EditorRecords.h"
#include "trelmo/records/TestValueParts.h"

#include <gtest/gtest.h>

TEST(KristallisationModelTest, LossSharesAgainstTheFixedLimit)
{
    using M = KristallisationModel;
    // Loss is (before - after) / before in percent. The verdict uses the unrounded value, so 76 /
    // 2500 = 3.04 fails though it shows 3.0, yet 20.1 / 670 must pass despite its binary error. In
    // the case with one failing class the sum loses 50 of 3000, about 1.7 %, and the status is 8.
    struct Case
    {
        const char* name;
        const char* b40;
        const char* a40;
        const char* b31;
        const char* a31;
        const char* share40;
        const char* flag40;
        const char* shareSum;
        const char* flagAll;
        const char* status;
    } cases[] = {
        {"both classes conform", "1000", "975", "1000", "975", "2.5", "1", "2.5", "1", "8"},
        {"exactly 3.0 conforms", "1000", "970", "500", "485", "3.0", "1", "3.0", "1", "8"},
        {"3.0 in decimals, above in binary", "670", "649,9", "670", "649.9", "3.0", "1", "3.0", "1", "8"},
        {"3.04 shows 3.0 but fails", "2500", "2424", "2500", "2424", "3.0", "0", "3.0", "0", "9"},
        {"one class fails, the sum conforms", "1000", "960", "2000", "1990", "4.0", "0", "1.7", "1", "8"},
        {"only the first class", "1000", "975", "", "", "2.5", "1", "", "", "0"},
        {"mass after missing", "1000", "", "1000", "975", "", "", "", "", "0"},
        {"zero mass before is emptied", "0", "10", "1000", "975", "", "", "", "", "0"},
        {"text and negative masses", "abc", "975", "-1000", "975", "", "", "", "", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KristallisationModel model;
        model.Before[M::Upper] = c.b40;
        model.After[M::Upper] = c.a40;
        model.Before[M::Lower] = c.b31;
        model.After[M::Lower] = c.a31;
        model.Recalculate();
        model.Accept();
        EXPECT_EQ(model.LossPercent[M::Upper], c.share40);
        EXPECT_EQ(model.Flag[M::Upper], c.flag40);
        EXPECT_EQ(model.LossPercent[M::Sum], c.shareSum);
        EXPECT_EQ(model.Flag[M::Sum], c.flagAll);
        EXPECT_EQ(model.Status, c.status);
    }
}

// The stored 99, 99 and 0 are wrong on purpose: 1000 - 975 must replace them with 25.0, 2.5 and 1.
// For the sum, 45 / 2000 = 2.25 % is shown as 2.3.
TEST(KristallisationModelTest, ValueStringIsWrittenWholeAndReadBack)
{
    CVersuch record = RecordWithMaterial("[VA_GS_KRISTALL|3,0_LT_D|22.4]");
    // Only the salt, the masses before and the masses after are read; the rest is recomputed.
    record.SetFieldRaw(Fld::FlowOrCrystal, "|1|Magnesiumsulfat (Mg)|1000.0|975.0|99|99|0|1000|980|||||||||");
    KristallisationModel model;
    model.Load(record);
    EXPECT_EQ(model.SaltIndex, 1);
    EXPECT_EQ(model.Caption(), "Kristallisation   Prüf-Nr.: 12-3-25004");
    EXPECT_EQ(model.LimitText(), "<= 3.0");
    model.Recalculate();
    model.Accept();
    model.Store(record);
    EXPECT_EQ(std::string(record.GetField(Fld::FlowOrCrystal)),
              "|1|Magnesiumsulfat (Mg)|1000.0|975.0|25.0|2.5|1|1000.0|980.0|20.0|2.0|1|2000.0|1955.0|45.0|2.3|1|");
    EXPECT_NE(record.GetTestList().find("[VA_GS_KRISTALL:8]"), std::string::npos);

    CVersuch fresh = RecordWithMaterial("");
    KristallisationModel empty;
    empty.Load(fresh);
    empty.Recalculate();
    empty.Accept();
    // An untouched test has salt index -1 and still writes all 18 separators, the same number as
    // the filled string above.
    EXPECT_EQ(empty.ValueString(), "|-1||" + std::string(15, '|'));
    EXPECT_EQ(empty.Status, "0");
}

TEST(KristallisationModelTest, TakeOverNeedsBothSievedClasses)
{
    using M = KristallisationModel;
    struct Case
    {
        const char* name;
        // Part 1 holds the 31.5-40 mass and part 2 the 40-50 mass, so they go to Lower and Upper
        // in that order. If either is missing, both typed masses must stay.
        const char* field27;
        bool taken;
        const char* b40;
        const char* b31;
    } cases[] = {
        {"both classes", "x|3012,5|5020.0|", true, "5020.0", "3012.5"},
        {"31.5-40 missing", "x||5020.0|", false, "1000.0", "900.0"},
        {"40-50 missing", "x|3012.5||", false, "1000.0", "900.0"},
        {"no sieving", "", false, "1000.0", "900.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CVersuch record = RecordWithMaterial("");
        record.SetFieldRaw(Fld::SievingResults, c.field27);
        KristallisationModel model;
        model.Before[M::Upper] = "1000";
        model.Before[M::Lower] = "900";
        EXPECT_EQ(model.TakeOver(record), c.taken);
        // Recalculate brings the masses into their shown form, which turns 1000 into 1000.0 and
        // 3012,5 into 3012.5.
        model.Recalculate();
        EXPECT_EQ(model.Before[M::Upper], c.b40);
        EXPECT_EQ(model.Before[M::Lower], c.b31);
    }
}

/*
 * Checks the sand equivalent, which is the height h2 as a percentage of h1 for up to two samples,
 * and their mean. Load reads the limit and the suitability value from the material entry, and the
 * heights are typed afterwards. Recalculate computes from the rounded heights, and Accept precedes
 * Store. The verdict has two stages: the mean is held against the limit, and only a mean that
 * meets it is held against the suitability value.
 */
#include "trelmo/editors/SandEqModel.h"

#include "EditorRecords.h"
#include "trelmo/editors/EditorFlags.h"

#include <gtest/gtest.h>

namespace {

CVersuch SandEqRecord(const std::string& entry, const std::string& stored = std::string())
{
    CVersuch record = RecordWithMaterial(entry);
    // The test is listed with status 0, so a later entry with another status shows that Store has
    // updated the list.
    record.SetFieldRaw(Fld::TestParts, "[VA_GRUND:1][VA_SANDEQ:0]");
    if (!stored.empty())
        record.SetFieldRaw(Fld::SandEquivalent, stored);
    return record;
}

} // namespace

TEST(SandEqModelTest, LaboratoryInputs)
{
    struct Case
    {
        const char* name;
        const char* entry;
        const char* h1a;
        const char* h2a;
        const char* h1b;
        const char* h2b;
        // Each result is rounded to a whole number: 8.9 / 12.4 = 71.8, shown as 72. If h1 is zero
        // after rounding to one decimal, as with 0.04, there is no result.
        const char* result1;
        const char* result2;
        // The mean of the shown results: 73 and 72 give 72.5, shown as 73. The unrounded 71.8
        // would lead to 72 instead. A single sample is its own mean.
        const char* mean;
        // "7" means that the limit is met but the suitability is not. The mean may lie at most 15
        // below the suitability value: 85 - 15 = 70 still passes with a mean of 70, while 90 - 15
        // = 75 does not. A missing value, or one of 15, fails too.
        const char* status;
        int evaluation;
        // Set only together with "7". A mean of 61 below the limit of 65 gives "9" without a
        // warning, although it is also below 80 - 15 = 65.
        bool warning;
    } cases[] = {
        {"one sample only", "[VA_SANDEQ|_GE|65|80]", "10", "7", "", "", "70", "", "70", "8", EvalMet, false},
        {"mean of the shown results", "[VA_SANDEQ|_GE|65|80]", "10,0", "7,25", "12.4", "8.9", "73", "72", "73", "8",
         EvalMet, false},
        {"suitability too far above", "[VA_SANDEQ|_GE|65|90]", "10", "7", "", "", "70", "", "70", "7",
         SandEqModel::EvalMetSuitabilityFailed, true},
        {"exactly 15 below suitability", "[VA_SANDEQ|_GE|65|85]", "10", "7", "", "", "70", "", "70", "8", EvalMet,
         false},
        {"no suitability value", "[VA_SANDEQ|_GE|65]", "10", "7", "", "", "70", "", "70", "7",
         SandEqModel::EvalMetSuitabilityFailed, true},
        {"suitability value of 15 is no value", "[VA_SANDEQ|_GE|65|15]", "10", "7", "", "", "70", "", "70", "7",
         SandEqModel::EvalMetSuitabilityFailed, true},
        {"mean below the limit", "[VA_SANDEQ|_GE|65|80]", "10", "6", "10", "6.2", "60", "62", "61", "9", EvalNotMet,
         false},
        {"upper limit", "[VA_SANDEQ|_LT|60|50]", "10", "5.5", "", "", "55", "", "55", "8", EvalMet, false},
        {"no requirement in the material", "", "10", "7", "", "", "70", "", "70", "1", EvalNone, false},
        {"suffix without a limit", "[VA_SANDEQ|_GE||80]", "10", "7", "", "", "70", "", "70", "1", EvalNone, false},
        {"limit without a comparison", "[VA_SANDEQ||65|80]", "10", "7", "", "", "70", "", "70", "1", EvalNone, false},
        {"no heights", "[VA_SANDEQ|_GE|65|80]", "", "", "", "", "", "", "", "0", EvalNone, false},
        {"h1 zero", "[VA_SANDEQ|_GE|65|80]", "0", "7", "", "", "", "", "", "0", EvalNone, false},
        {"h1 rounds to zero", "[VA_SANDEQ|_GE|65|80]", "0.04", "7", "", "", "", "", "", "0", EvalNone, false},
        {"h2 missing", "[VA_SANDEQ|_GE|65|80]", "10", "", "", "", "", "", "", "0", EvalNone, false},
        {"text as a height", "[VA_SANDEQ|_GE|65|80]", "abc", "7", "10", "x", "", "0", "0", "9", EvalNotMet, false},
        {"absurd heights", "[VA_SANDEQ|_GE|65|80]", "0.1", "1e308", "", "", "", "", "", "0", EvalNone, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CVersuch record = SandEqRecord(c.entry);
        SandEqModel model;
        model.Load(record);
        // Set after Load, so that the typed heights are the ones computed.
        model.H1[0] = c.h1a;
        model.H2[0] = c.h2a;
        model.H1[1] = c.h1b;
        model.H2[1] = c.h2b;
        model.Recalculate();
        model.Accept();
        EXPECT_EQ(model.Result[0], c.result1);
        EXPECT_EQ(model.Result[1], c.result2);
        EXPECT_EQ(model.Mean, c.mean);
        EXPECT_EQ(model.Status, c.status);
        EXPECT_EQ(model.Evaluation, c.evaluation);
        EXPECT_EQ(model.Warning, c.warning);
    }
}

TEST(SandEqModelTest, InputsAreRewrittenWithOneDecimal)
{
    SandEqModel model;
    model.H1[0] = " 10,04 ";
    model.H2[0] = "7";
    // Text becomes 0.0, whereas a height left empty stays empty.
    model.H1[1] = "n.b.";
    model.Recalculate();
    EXPECT_EQ(model.H1[0], "10.0");
    EXPECT_EQ(model.H2[0], "7.0");
    EXPECT_EQ(model.H1[1], "0.0");
    EXPECT_EQ(model.H2[1], "");
}

TEST(SandEqModelTest, StoredFieldRoundTripsAndKeepsPartsItDoesNotOwn)
{
    // Parts 3 and 7 and a thirteenth part belong to others.
    const std::string stored = "10.0|7.0|70|other 3|12.4|8.9|72|other 7|71|>= 65|80|Ja|extra";
    CVersuch record = SandEqRecord("[VA_SANDEQ|_GE|65|80|12.3.2025]", stored);
    SandEqModel model;
    model.Load(record);
    EXPECT_EQ(model.H1[1], "12.4");
    EXPECT_EQ(model.ComparisonText(), ">=");
    int day = 0, month = 0, year = 0;
    ASSERT_TRUE(model.SuitabilityDateParts(day, month, year));
    // Day and month in one number, 12 * 10000 + 3 * 100 = 120300, so a swap of the two would show.
    EXPECT_EQ(day * 10000 + month * 100, 120300);
    EXPECT_EQ(year, 2025);
    model.Recalculate();
    model.Accept();
    model.Store(record);
    EXPECT_EQ(record.GetField(Fld::SandEquivalent), stored);
    EXPECT_NE(record.GetTestList().find("[VA_SANDEQ:8]"), std::string::npos);
}

TEST(SandEqModelTest, StoreWritesTheVerdictByEvaluation)
{
    struct Case
    {
        const char* entry;
        const char* h2;
        // The last part reads "Nein" both for a missed limit and for a missed suitability; only
        // the status in the test list tells them apart. Limit and suitability value are written
        // even without a result.
        const char* field;
        const char* listEntry;
    } cases[] = {
        {"[VA_SANDEQ|_GE|65|80]", "7", "10.0|7.0|70||||||70|>= 65|80|Ja", "[VA_SANDEQ:8]"},
        {"[VA_SANDEQ|_GE|65|90]", "7", "10.0|7.0|70||||||70|>= 65|90|Nein", "[VA_SANDEQ:7]"},
        {"[VA_SANDEQ|_GE|75|90]", "7", "10.0|7.0|70||||||70|>= 75|90|Nein", "[VA_SANDEQ:9]"},
        {"", "7", "10.0|7.0|70||||||70| ||", "[VA_SANDEQ:1]"},
        {"[VA_SANDEQ|_GE|65|80]", "", "10.0|||||||||>= 65|80|", "[VA_SANDEQ:0]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        CVersuch record = SandEqRecord(c.entry);
        SandEqModel model;
        model.Load(record);
        model.H1[0] = "10";
        model.H2[0] = c.h2;
        model.Recalculate();
        model.Accept();
        model.Store(record);
        EXPECT_EQ(record.GetField(Fld::SandEquivalent), c.field);
        EXPECT_NE(record.GetTestList().find(c.listEntry), std::string::npos);
    }
}

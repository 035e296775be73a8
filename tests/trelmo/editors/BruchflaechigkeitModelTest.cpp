/*
 * Follows BruchflaechigkeitModel from typed mass texts to the stored record field. The tests fill
 * rows through Masses or load a record, let Recalculate turn the masses into shares, then call
 * Accept for the status and Store for the field parts. Requirements and grain classes come from
 * one pipe-separated material entry, set directly or read out of a record. Results are compared as
 * text, so rounding and the number of decimals belong to the expected behaviour.
 */
#include "trelmo/editors/BruchflaechigkeitModel.h"

#include "EditorRecords.h"
#include "common/kurve/MaterialCatalog.h"
#include "common/platform/Cp1252.h"
#include "pordex/BruchItem.h"
#include "tests/support/SampleData.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {
// Puts the texts into one row as if typed; nothing is calculated until Recalculate. Within a row
// the shares of tc and pc make up C50, op added to them gives C10, and tr is the rest. Leaving out
// the last argument also clears an earlier Einwaage.
void Masses(BruchflaechigkeitModel& model, int row, const char* m1, const char* tc, const char* pc, const char* op,
            const char* tr, const char* einwaage = "")
{
    auto& r = model.Rows[row];
    r.M1 = m1, r.Mtc = tc, r.Mpc = pc, r.Mop = op, r.Mtr = tr, r.Einwaage = einwaage;
}

// The crushed-surfaces entry as the definition program writes it, with the grain classes as
// lines of its fraction field.
std::string PordexEntry(const std::string& above50, const std::string& rounded, const std::string& fractions)
{
    BruchItem item = BruchItem::Parse("VA_BRUCH|" + above50 + "|" + rounded + "|");
    item.fractions = fractions;
    return item.Format();
}

// Only the value 1 gives a single class; any other number, such as the 3 in one case below, gives
// the two classes 2/8 and 8/16. The requirements are the same for every caller: C50 at least 90,
// Ctr at most 3.
BruchflaechigkeitModel WithClasses(int mode, int classes)
{
    BruchflaechigkeitModel model;
    model.SetRequirementEntry(PordexEntry("90_GE", "3_LE", classes == 1 ? "2/8" : "2/8\r\n8/16"));
    model.Mode = mode;
    return model;
}
} // namespace

TEST(BruchflaechigkeitModelTest, ResultsPerMode)
{
    struct Case
    {
        const char* name;
        int mode;
        int classes;
        // A row that lacks a category mass drops out, but its grading mass still counts in the
        // total. With the 600 row incomplete, the 400 row gives 0.4 * 50 = 20 for Ctc, and C10
        // ends at 38.
        std::array<std::array<const char*, 6>, 2> rows; // M1, Mtc, Mpc, Mop, Mtr, Einwaage
        const char* ctc;
        const char* cc;
        const char* co;
        // Ctr takes up the rounding, so that the four integers of complete rows sum to 100. The
        // masses 84.6, 10.4 and 3.5 show as 85, 10 and 4, which leaves 1, although 1.5 by itself
        // would round to 2.
        const char* ctr;
        const char* c10;
        const char* c50;
        // "0" stands for no result, "8" for requirements met and "9" for a missed one. The first
        // case gets "9" because its C50 of 89 is below 90, while its Ctr of 3 just meets the
        // limit.
        const char* status;
    } cases[] = {
        {"several classes, weighted by the grading",
         2,
         2,
         {{{"600", "90", "5", "3", "2", "100"}, {"400", "50", "30", "15", "5", "100"}}},
         "74",
         "15",
         "8",
         "3",
         "97",
         "89",
         "9"},
        {"old method: the rounded share is the remainder",
         0,
         1,
         {{{"", "84,6", "10.4", "3.5", "1.5", ""}, {"", "", "", "", "", ""}}},
         "85",
         "10",
         "4",
         "1",
         "99",
         "95",
         "8"},
        {"one class against its grading mass",
         1,
         3,
         {{{"200", "180", "10", "6", "4", ""}, {"", "", "", "", "", ""}}},
         "90",
         "5",
         "3",
         "2",
         "98",
         "95",
         "8"},
        {"one class without a grading mass keeps the integers",
         1,
         1,
         {{{"", "180", "10", "6", "4", ""}, {"", "", "", "", "", ""}}},
         "90",
         "5",
         "3",
         "2",
         "98",
         "95",
         "8"},
        {"several classes without grading masses keep the integers",
         2,
         2,
         {{{"", "90", "5", "3", "2", ""}, {"", "50", "30", "15", "5", ""}}},
         "70",
         "18",
         "9",
         "3",
         "97",
         "88",
         "9"},
        {"a class without a grading mass weighs nothing beside one with it",
         2,
         2,
         {{{"600", "90", "5", "3", "2", ""}, {"", "50", "30", "15", "5", ""}}},
         "90",
         "5",
         "3",
         "2",
         "98",
         "95",
         "8"},
        {"a missing category mass leaves the row out",
         2,
         2,
         {{{"600", "90", "5", "", "2", ""}, {"400", "50", "30", "15", "5", ""}}},
         "20",
         "12",
         "6",
         "2",
         "38",
         "32",
         "9"},
        {"nothing typed", 2, 2, {{{"", "", "", "", "", ""}, {"", "", "", "", "", ""}}}, "", "", "", "", "", "", "0"},
        {"text and zero masses",
         0,
         1,
         {{{"", "abc", "0", "0", "0", ""}, {"", "", "", "", "", ""}}},
         "",
         "",
         "",
         "",
         "",
         "",
         "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BruchflaechigkeitModel model = WithClasses(c.mode, c.classes);
        for (int r = 0; r < 2; ++r) {
            const auto& v = c.rows[r];
            Masses(model, r, v[0], v[1], v[2], v[3], v[4], v[5]);
        }
        model.Recalculate();
        model.Accept();
        EXPECT_EQ(model.Ctc, c.ctc);
        EXPECT_EQ(model.Cc, c.cc);
        EXPECT_EQ(model.Co, c.co);
        EXPECT_EQ(model.Ctr, c.ctr);
        EXPECT_EQ(model.C10, c.c10);
        EXPECT_EQ(model.C50, c.c50);
        EXPECT_EQ(model.Status, c.status);
    }
}

TEST(BruchflaechigkeitModelTest, RowsDeviationAndStatusWithoutRequirements)
{
    BruchflaechigkeitModel model = WithClasses(2, 2);
    // Emptying Blocks drops the requirements that WithClasses set, so the results stand without a
    // verdict.
    model.Blocks = {};
    // The categories sum to 985, of which 890 is 90.4 % and 50 is 5.1 %. C50 is the sum of these
    // rounded values, 95.5; dividing 940 by 985 in one step would give 95.4.
    Masses(model, 0, "600", "890", "50", "30", "15", "1000");
    Masses(model, 1, "400", "50", "30", "15", "5", "100");
    model.Recalculate();
    model.Accept();
    const auto& row = model.Rows[0];
    EXPECT_EQ(row.MXX, "985.0");
    EXPECT_EQ(row.PctTc, "90.4");
    EXPECT_EQ(row.C10, "98.5");
    EXPECT_EQ(row.C50, "95.5");
    EXPECT_EQ(row.Einwaage, "1000");
    // The deviation is related to Einwaage: (1000 - 985) / 1000 is 1.50 %, where dividing by 985
    // would show 1.52. This one row is enough to raise the warning, since row 1 deviates by 0.00.
    EXPECT_EQ(row.Dev, "1.50");
    EXPECT_TRUE(row.DeviationOut);
    EXPECT_TRUE(model.DeviationWarning);
    EXPECT_EQ(model.Rows[1].Dev, "0.00");
    EXPECT_FALSE(model.Rows[1].DeviationOut);
    EXPECT_EQ(model.TotEinwaage, "1100.0");
    EXPECT_EQ(model.Overall, -1);
    EXPECT_EQ(model.Status, "1") << "results without requirements are a finished test";
}

TEST(BruchflaechigkeitModelTest, StoredFieldRoundTripsAndKeepsPartsItDoesNotOwn)
{
    // The separator between the classes is byte BF of code page 1252, converted to UTF-8. It has a
    // literal of its own because a hex escape would also swallow the 8 of "8/16".
    CVersuch record =
        RecordWithMaterial("[VA_BRUCH|90_GE|3_LE||2/8" + std::string(Cp1252ToUtf8("\xBF")) + "8/16|80_GE|||]");
    std::string old = "kept0";
    for (int i = 1; i <= 44; ++i)
        old += "|" + std::string(i == 8 ? "kept8" : i == 30 ? "kept30" : i == 19 ? "2" : "");
    BruchflaechigkeitModel first;
    first.Load(record);
    EXPECT_EQ(first.Mode, 1) << "a new test takes the default mode";
    record.SetFieldRaw(Fld::Crushed, old);
    BruchflaechigkeitModel model;
    model.Load(record);
    EXPECT_EQ(model.Mode, 2);
    ASSERT_EQ(model.RowCount(), 2);
    Masses(model, 0, "600", "90", "5", "3", "2", "100");
    Masses(model, 1, "400", "50", "30", "15", "5", "100");
    model.Recalculate();
    model.Accept();
    model.Store(record);
    EXPECT_EQ(record.GetFieldPart(Fld::Crushed, 0), "kept0");
    EXPECT_EQ(record.GetFieldPart(Fld::Crushed, 8), "kept8");
    EXPECT_EQ(record.GetFieldPart(Fld::Crushed, 30), "kept30");
    EXPECT_EQ(record.GetFieldPart(Fld::Crushed, 3), "1") << "Ctr 3 against <= 3";
    EXPECT_EQ(record.GetFieldPart(Fld::Crushed, 6), "2") << "Ctc 74 against >= 80";
    EXPECT_EQ(record.GetFieldPart(Fld::Crushed, 7), "2") << "> 50 %: 89 against >= 90";
    EXPECT_EQ(record.GetFieldPart(Fld::Crushed, 9), "2");
    // One text per class, empty slots for unused classes, then the sum: 2.0 and 5.0 give 7.0.
    EXPECT_EQ(record.GetFieldPart(Fld::Crushed, 12), "2.0@5.0@@@@@@@@@7.0@");
    EXPECT_EQ(record.GetFieldPart(Fld::Crushed, 17), "100@100@@@@@@@@@");
    EXPECT_EQ(record.GetFieldPart(Fld::Crushed, 18), "2/8@8/16@@@@@@@@@");
    EXPECT_EQ(record.GetFieldPart(Fld::Crushed, 19), "2");
    // Row 0 in one text: the category sum, each category mass followed by its percentage from tr
    // up to tc, then C10, C50, Einwaage, the deviation and the grading mass. Mass and percentage
    // look alike because the sum is 100.
    EXPECT_EQ(record.GetFieldPart(Fld::Crushed, 20),
              "100.0@2.0@2.0@3.0@3.0@5.0@5.0@90.0@90.0@98.0@95.0@100@0.00@600.0@");
    EXPECT_EQ(record.GetFieldPart(Fld::Crushed, 31), "3");
    EXPECT_EQ(record.GetFieldPart(Fld::Crushed, 34), "89");
    EXPECT_EQ(record.GetFieldPart(Fld::Crushed, 43), "200.0");
    EXPECT_EQ(record.GetFieldPart(Fld::Crushed, 10), "0") << "Cc without requirement";
    // The order is C50, Ctr, Ctc, Cc, Co, and a value that misses its requirement carries the
    // suffix "_*".
    EXPECT_EQ(record.GetFieldPart(Fld::StatValues, Stat::Crushed), "89_*@3@74_*@15@8");
    EXPECT_EQ(model.Status, "9");

    BruchflaechigkeitModel again;
    again.Load(record);
    again.Recalculate();
    EXPECT_EQ(again.FieldText(std::string(record.GetField(Fld::Crushed))), std::string(record.GetField(Fld::Crushed)));

    record.SetFieldPart(Fld::Crushed, 19, "5");
    BruchflaechigkeitModel unknown;
    unknown.Load(record);
    EXPECT_EQ(unknown.Mode, 0) << "a mode of 3 or more reads as the old method";
}

TEST(BruchflaechigkeitModelTest, GrainClassesSplitWhereTheDefinitionProgramJoinedThem)
{
    const std::vector<std::string> classes = {"4/8", "8/16", "16/31,5"};
    struct Case
    {
        const char* name;
        // The on-disk entry is split into adjacent literals because "\xBF" directly followed by 8
        // or 1 would be read as one longer hex escape.
        std::string entry;
    } const cases[] = {
        {"as the definition program writes it", PordexEntry("50_GE", "1_LE", "4/8\r\n8/16\r\n16/31,5")},
        {"as the catalogue holds it on disk",
         Cp1252ToUtf8("VA_BRUCH|50_GE|1_LE||4/8\xBF"
                      "8/16\xBF"
                      "16/31,5")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BruchflaechigkeitModel model;
        model.SetRequirementEntry(c.entry);
        EXPECT_EQ(model.ClassList, classes);
    }

    // The sample catalogue's frost-protection mix: the class chosen is the text stored.
    std::vector<std::string> lines;
    std::string error;
    ASSERT_TRUE(LoadMaterialDefinitions(SampleDataFolder(), lines, error, false)) << error;
    std::string material;
    for (const std::string& line : lines) {
        if (line.find("Frostschutzgemisch 0/32") != std::string::npos)
            material = line;
    }
    ASSERT_FALSE(material.empty());
    CVersuch record = RecordWithMaterial("");
    record.SetMaterialRecord(material);
    // Only the mode part is filled, with 1 for a single class. Without a stored class the model
    // starts with the first one of the list.
    record.SetFieldRaw(Fld::Crushed, "|||||||||||||||||||1|");
    BruchflaechigkeitModel model;
    model.Load(record);
    EXPECT_EQ(model.ClassList, classes);
    EXPECT_EQ(model.ChosenClass, "4/8");
    model.ChosenClass = "8/16";
    Masses(model, 0, "500", "450", "30", "15", "5");
    model.Recalculate();
    model.Accept();
    model.Store(record);
    // With a single class evaluated, this part holds just the chosen class, not the "@" list that
    // mode 2 writes.
    EXPECT_EQ(record.GetFieldPart(Fld::Crushed, 18), "8/16");
    BruchflaechigkeitModel again;
    again.Load(record);
    EXPECT_EQ(again.ChosenClass, "8/16");
}

TEST(BruchflaechigkeitModelTest, MassesAreRoundedHalfUp)
{
    // Typed halves that the binary value holds just below the half still round up.
    struct Case
    {
        const char* typed;
        const char* shown;
    } const cases[] = {{"1.45", "1.5"}, {"0,15", "0.2"}, {"2.35", "2.4"}, {"1.44", "1.4"}, {"-1.45", "-1.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        BruchflaechigkeitModel model = WithClasses(2, 1);
        // The same text goes into all five mass columns, and Recalculate writes the rounded form
        // back with a decimal point, so "0,15" becomes "0.2". Halves move away from zero, which
        // takes -1.45 to -1.5.
        Masses(model, 0, c.typed, c.typed, c.typed, c.typed, c.typed, "");
        model.Recalculate();
        const auto& row = model.Rows[0];
        for (const std::string* mass : {&row.M1, &row.Mtc, &row.Mpc, &row.Mop, &row.Mtr})
            EXPECT_EQ(*mass, c.shown);
    }
}

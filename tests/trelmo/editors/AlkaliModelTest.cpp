/*
 * Feeds typed texts into AlkaliModel and compares the recalculated texts, classes and status with
 * worked results. A test writes Cells, indexed by column and then row, or Classes, then calls
 * Recalculate, which fills the derived cells, shares, marks and class names. Where evaluation or
 * status matters, Accept follows, because the tests read those from the finished calculation. The
 * last tests send the same state through a record (Load, MapText, Store) and through list text
 * (CopyText, Paste), and recalculate again to show that nothing drifts.
 */
#include "trelmo/editors/AlkaliModel.h"

#include "EditorRecords.h"
#include "trelmo/editors/EditorFlags.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {
// Opaline-sandstone test of one column: sample before and mass after the NaOH test.
void Naoh(AlkaliModel& model, int column, const char* before, const char* after)
{
    // Recalculate derives the loss in row 15 and its share in row 16 from these two rows: 100 and
    // 99.70 give 0.30 and 0.3.
    model.Cells[column][13] = before;
    model.Cells[column][14] = after;
}

// Column 4/8 or larger: masses and the flint density measurement.
void Column(AlkaliModel& model, int column, const char* insensitive, const char* flint, const char* opal,
            const char* wet, const char* under, const char* naohAfter)
{
    // Rows 7 (dry flint) and 13 (NaOH sample) are deliberately not set here. The model fills them
    // from the flint mass in row 3 and the opaline mass in row 5.
    model.Cells[column][1] = insensitive;
    model.Cells[column][3] = flint;
    model.Cells[column][5] = opal;
    model.Cells[column][8] = wet;
    model.Cells[column][9] = under;
    model.Cells[column][14] = naohAfter;
}
} // namespace

TEST(AlkaliModelTest, ColumnComputesSharesDensityAndReactiveFlint)
{
    AlkaliModel model;
    // 1000 g: 900 insensitive, 50 flint, 50 opaline; flint 50 g at 20 cm³ = 2500 kg/m³;
    // opaline 50 g loses 10 g in the NaOH test.
    Column(model, 2, "900", "50", "50", "55,0", "35", "40");
    model.Recalculate();
    const auto& m = model.Cells[2];
    EXPECT_EQ(m[0], "1000.0");
    EXPECT_EQ(m[2], "90.0");
    EXPECT_EQ(m[4], "5.0");
    EXPECT_EQ(m[7], "50.00") << "dry flint taken from the flint mass";
    EXPECT_EQ(m[8], "55.00");
    EXPECT_EQ(m[10], "20.00");
    EXPECT_EQ(m[11], "2500");
    // 8670/2500 is 3.468, less 3.33 leaves 0.138, and 5.0 times that is 0.69, shown as 0.7. The
    // next test divides by the same 0.138 to work backwards from a wanted share.
    EXPECT_EQ(m[12], "0.7") << "5.0 * (8670/2500 - 3.33)";
    EXPECT_EQ(m[13], "50.00") << "NaOH sample taken from the opaline mass";
    EXPECT_EQ(m[15], "10.00");
    // The loss of 10 g is set against the 1000 g of row 0, which gives 1.0; against the 50 g NaOH
    // sample it would be 20.
    EXPECT_EQ(m[16], "1.0") << "of the column's sample, not of the NaOH sample";
    EXPECT_EQ(m[19], "0.7");
    EXPECT_EQ(m[20], "5.7");
    EXPECT_EQ(model.Matrix[2][1], "X");
    EXPECT_EQ(model.Matrix[2][4], "X");
    EXPECT_EQ(model.ClassO, "E II-O");
    EXPECT_EQ(model.ClassOF, "E II-OF");
    // Row 7 was never entered, but the value taken from row 3 counts as given, so the cell gets no
    // mark.
    EXPECT_FALSE(model.Missing[2][7]);
}

TEST(AlkaliModelTest, ClassesAndVerdicts)
{
    // A requirement of 0 means none. Status "1" is tested without a requirement, "8" met, "9" not
    // met and "0" not done. Evaluation and status can differ: with a requirement and nothing
    // tested, the evaluation is EvalNotMet while the status stays "0".
    struct Case
    {
        const char* name;
        // -1 enters no test at all, so a class can then come only from the share below 1 mm: 95 %
        // is enough for E I, 90 % is not.
        int column;      // where o (and f) are entered
        const char* o;   // opaline share through the NaOH test of 100 g
        const char* f;   // reactive flint share, "" for none
        double belowOne; // share of < 1 mm
        int requiredO, requiredOF;
        const char* classO;
        const char* classOF;
        int evaluation;
        const char* status;
    } cases[] = {
        {"4/8 with o 1.0 and f 12: flint above 10", 2, "1", "12", 0, 0, 0, "E II-O", "E III-OF", EvalNone, "1"},
        {"1/2 classifies -OF by o alone", 0, "0.5", "", 0, 0, 0, "E I-O", "E I-OF", EvalNone, "1"},
        {"2/4 at the E II limit", 1, "2.0", "", 0, 0, 0, "E II-O", "E II-OF", EvalNone, "1"},
        {"E I / E II meets 2/2", 2, "0.5", "5", 0, 2, 2, "E I-O", "E II-OF", EvalMet, "8"},
        {"E III fails 2/2", 2, "2.5", "5", 0, 2, 2, "E III-O", "E III-OF", EvalNotMet, "9"},
        {"required above 3 counts as E I", 2, "1", "1", 0, 7, 0, "E II-O", "E II-OF", EvalNotMet, "9"},
        {"nothing tested, 95 % below 1 mm", -1, "", "", 95, 0, 0, "E I-O", "E I-OF", EvalNone, "1"},
        {"nothing tested, 90 % below 1 mm", -1, "", "", 90, 0, 0, "", "", EvalNone, "0"},
        {"nothing tested with a requirement", -1, "", "", 0, 3, 3, "", "", EvalNotMet, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AlkaliModel model;
        model.RequiredO = c.requiredO;
        model.RequiredOF = c.requiredOF;
        // Builds the entry in the form the material carries it, such as VA_ALKALI|2|2, with the
        // same numbers as the two fields above.
        model.SetRequirementEntry(std::string("VA_ALKALI|") + std::to_string(c.requiredO) + "|"
                                  + std::to_string(c.requiredOF));
        // The two classes add up to 100, so each mass equals its share in percent. With 0 both
        // stay empty and the model sees no sieving.
        model.Classes[1] = c.belowOne > 0 ? std::to_string(c.belowOne) : "";
        model.Classes[2] = c.belowOne > 0 ? std::to_string(100 - c.belowOne) : "";
        if (c.column >= 2) {
            // Sample 100 g, o from the NaOH loss, f through the flint share at 2500 kg/m³ (×0.138).
            const double flint = std::atof(c.f) / 0.138;
            model.Cells[c.column][3] = std::to_string(flint);
            model.Cells[c.column][5] = "10";
            // Insensitive, flint and opaline add up to 100 g. For f = 12 the flint is 86.96 g and
            // 3.04 g remain here; a case with f above about 12.4 would make this mass negative.
            model.Cells[c.column][1] = std::to_string(90 - flint);
            model.Cells[c.column][7] = std::to_string(flint);
            // The volume is the difference of the two weighings, flint * 0.4, so the density is
            // 1/0.4 = 2.5 g/cm³, or 2500 kg/m³, whatever the flint mass.
            model.Cells[c.column][8] = std::to_string(flint * 0.4 + 10);
            model.Cells[c.column][9] = "10";
            // The loss counts against the 100 g of the column, not the 10 g tested, so losing o
            // grams gives o percent: 2.5 leaves 7.5 g.
            Naoh(model, c.column, "10", std::to_string(10 - std::atof(c.o)).c_str());
        } else if (c.column >= 0) {
            // These columns have no flint part and the NaOH sample itself is the base. With 100 g,
            // grams lost equal percent.
            Naoh(model, c.column, "100", std::to_string(100 - std::atof(c.o)).c_str());
        }
        // Without both grain bounds the status would be "0" in every case, as the next test shows.
        model.GroupLow = "2";
        model.GroupHigh = "16";
        model.Recalculate();
        model.Accept();
        EXPECT_EQ(model.ClassO, c.classO);
        EXPECT_EQ(model.ClassOF, c.classOF);
        EXPECT_EQ(model.Evaluation, c.evaluation);
        EXPECT_EQ(model.Status, c.status);
    }
}

TEST(AlkaliModelTest, GrainGroupMissingLeavesTheTestNotDone)
{
    // A single space counts as missing just like an empty text, and either bound alone is not
    // enough.
    for (const auto& [low, high] : {std::pair{"", "16"}, std::pair{" ", "16"}, std::pair{"2", ""}}) {
        AlkaliModel model;
        Naoh(model, 0, "100", "99.8");
        model.GroupLow = low;
        model.GroupHigh = high;
        model.Recalculate();
        model.Accept();
        // 0.2 g lost of 100 g is 0.2 %, so the class is still worked out; only the status is held
        // back.
        EXPECT_EQ(model.ClassO, "E I-O");
        EXPECT_EQ(model.Status, "0");
    }
}

TEST(AlkaliModelTest, SharesAddUpToHundredAsShown)
{
    // Shares are rounded to one decimal and the largest class takes the difference to 100.0. Three
    // times 33.3 is 99.9, so the first of the equal classes becomes 33.4. Three times 16.7 plus
    // 50.0 is 100.1, so the 50.0 drops to 49.9.
    struct Case
    {
        const char* name;
        std::array<const char*, 7> masses;
        std::array<const char*, 8> shares;
        const char* total;
    } cases[] = {
        {"three equal classes: the first absorbs the remainder",
         {"1", "1", "1", "", "", "", ""},
         {"100.0", "33.4", "33.3", "33.3", "", "", "", ""},
         "3.0"},
        {"remainder to the largest",
         {"1", "1", "1", "3", "", "", ""},
         {"100.0", "16.7", "16.7", "16.7", "49.9", "", "", ""},
         "6.0"},
        {"comma decimals, no remainder",
         {"", "10", "20,0", "", "", "", "0.5"},
         {"100.0", "", "32.8", "65.6", "", "", "", "1.6"},
         "30.5"},
        {"no masses", {"", "", "", "", "", "", ""}, {"", "", "", "", "", "", "", ""}, ""},
        {"all zero", {"0", "0", "", "", "", "", ""}, {"", "", "", "", "", "", "", ""}, "0.0"},
        {"a negative mass gives no shares", {"10", "-5", "", "", "", "", ""}, {"", "", "", "", "", "", "", ""}, "5.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AlkaliModel model;
        // Classes[0] is the computed total, so the entered masses start at 1. Shares has the same
        // layout, with the 100.0 at 0.
        for (int i = 0; i < 7; ++i)
            model.Classes[i + 1] = c.masses[i];
        model.Recalculate();
        // The total is shown even where no shares follow: "0.0" for zeros and "5.0" for 10 and -5.
        // It stays empty only when no mass was entered.
        EXPECT_EQ(model.Classes[0], c.total);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(model.Shares[i], c.shares[i]) << "AP" << i;
    }
}

TEST(AlkaliModelTest, BadInputsGiveEmptyResultsAndOrangeMarks)
{
    AlkaliModel model;
    Column(model, 3, "abc", "", "0", "", "", "");
    // Equal weighings of 20 give a volume of 0, and the zero masses give a sample of 0, so both
    // divisions in this column have a zero divisor.
    Column(model, 4, "0", "0", "0", "20", "20", "");
    Naoh(model, 0, "0", "0");
    Naoh(model, 1, "5,5", "6");
    model.Recalculate();
    EXPECT_EQ(model.Cells[3][1], "0.0") << "text in a number field reads as 0";
    EXPECT_EQ(model.Cells[3][0], "") << "flint mass missing: no sample mass";
    EXPECT_TRUE(model.Missing[3][3]);
    EXPECT_FALSE(model.Missing[3][1]) << "given, only the flint mass is missing";
    EXPECT_EQ(model.Cells[4][0], "0.00");
    EXPECT_EQ(model.Cells[4][2], "") << "no share of a zero sample";
    EXPECT_EQ(model.Cells[4][10], "0.00");
    EXPECT_EQ(model.Cells[4][11], "") << "no density of a zero volume";
    // These cells are not blank. They are marked because together they give no density.
    EXPECT_TRUE(model.Missing[4][7] && model.Missing[4][8] && model.Missing[4][9]);
    EXPECT_EQ(model.Cells[0][16], "") << "zero NaOH sample";
    EXPECT_TRUE(model.Missing[0][13]);
    EXPECT_EQ(model.Cells[1][13], "5.50");
    EXPECT_EQ(model.Cells[1][15], "-0.50");
    EXPECT_EQ(model.Cells[1][16], "") << "more mass after the test than before: no share, no E I";
    EXPECT_EQ(model.ClassO, "");
    // A zero divided by zero would turn up as "nan" in a text, so the whole table is searched and
    // not just the cells checked above.
    for (int c = 0; c < AlkaliModel::kColumns; ++c)
        for (int r = 0; r < AlkaliModel::kRows; ++r)
            EXPECT_EQ(model.Cells[c][r].find("nan"), std::string::npos);
    // A cell outside the marking list is never marked.
    EXPECT_FALSE(model.Missing[0][3]);
    EXPECT_FALSE(model.Missing[4][17]);
}

TEST(AlkaliModelTest, StoredMapRoundTripsAndTakesGrainClassesFromTheSieving)
{
    CVersuch record = RecordWithMaterial("[VA_ALKALI|2|3]");
    // The part before the first '|' holds the seven grain-class masses, separated by ';'. They go
    // to Classes[1] to Classes[7].
    record.SetFieldRaw(Fld::SievingResults, "80,0;10;5;5;;;|x|y");
    // A1 in the map is stale: the sieve analysis has the masses. ZZ is not the editor's key.
    record.SetFieldRaw(Fld::Alkali, "A1:999|KG1:2|KG2:16|M013:100.00|M014:99.70|M203:5.0|ZZ:1|M200:broken:x|");
    AlkaliModel model;
    model.Load(record);
    EXPECT_EQ(model.RequiredO, 2);
    EXPECT_EQ(model.RequiredOF, 3);
    EXPECT_EQ(model.Classes[1], "80,0");
    // The key M200 is column 2, row 00. This cell is a computed one, so Recalculate drops the text
    // again and it does not reach the stored map.
    EXPECT_EQ(model.Cells[2][0], "broken:x") << "the value is what follows the first ':'";
    model.Recalculate();
    model.Accept();
    EXPECT_EQ(model.Caption(), "Alkaliempfindliche Bestandteile         Prüf-Nr.: 12-3-25004");
    // Keys come out sorted and empty cells are left out. A1 is 80.0 from the sieving instead of
    // 999, ZZ is gone, and M207 is new, filled from the flint mass M203.
    const std::string stored =
        "A0:100.0|A1:80.0|A2:10.0|A3:5.0|A4:5.0|AP0:100.0|AP1:80.0|AP2:10.0|AP3:5.0|AP4:5.0|B00:X|B03:X|"
        "E_O:E I-O|E_OF:E I-OF|KG1:2|KG2:16|M013:100.0|M014:99.70|M015:0.30|M016:0.3|M203:5.0|M207:5.00|";
    EXPECT_EQ(model.MapText(), stored);
    EXPECT_EQ(model.Status, "8") << "E I / E I against 2 / 3";
    model.Store(record);
    EXPECT_EQ(record.GetField(Fld::Alkali), stored);

    // Loading what was just stored must give the same text again, or a record would change each
    // time it is opened and accepted.
    AlkaliModel again;
    again.Load(record);
    again.Recalculate();
    EXPECT_EQ(again.MapText(), stored);
}

TEST(AlkaliModelTest, CopyAndPasteCarryTheFiftyFourListCells)
{
    AlkaliModel model;
    Naoh(model, 0, "100", "99");
    Column(model, 5, "900", "50", "50", "55", "35", "40");
    model.Recalculate();
    const std::string copied = model.CopyText();
    // A tab follows each cell, the last one included, so the number of tabs is the number of
    // cells.
    EXPECT_EQ(std::count(copied.begin(), copied.end(), '\t'), 54);
    // The cells of one column stand side by side: three empty ones, then the sample and the mass
    // after the test of column 0.
    EXPECT_EQ(copied.substr(0, 16), "\t\t\t100.0\t99.00\t\t");

    AlkaliModel pasted;
    // The added line end must not become part of the last cell.
    pasted.Paste(copied + "\r\n");
    pasted.Recalculate();
    EXPECT_EQ(pasted.CopyText(), copied);
    EXPECT_EQ(pasted.Cells[5][20], model.Cells[5][20]);
    // The class is not one of the copied cells, so it matches only if Recalculate can rebuild it
    // from what was pasted.
    EXPECT_EQ(pasted.ClassOF, model.ClassOF);
}

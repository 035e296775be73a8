/*
 * Checks a sieve sheet that turns the masses retained on nine sieves and a pan into percentages
 * and judges the passing values against the ranges of a stone class, together with a length to
 * thickness sheet for 220 stones. Both write into one '|' separated text: SaveValueText builds it,
 * the shape model's Save then puts its own parts in, and Store hands it to the record. The density
 * editor uses further parts of the same record field, so each editor must leave the others' parts
 * alone.
 */
#include "trelmo/editors/WbsSizeModel.h"

#include "EditorRecords.h"
#include "common/StringTool.h"
#include "trelmo/editors/RohdichteModel.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {
// Rows: 0 above the largest sieve, 1 "360" ... 9 "22.4", 10 the pan.
int Row(const char* label)
{
    // The labels have to be spelled exactly as SieveLabel gives them, since text that is neither a
    // sieve nor "pan" ends up as the row above the largest sieve.
    for (int r = 1; r < 10; ++r) {
        if (std::string(WbsSizeModel::SieveLabel(r)) == label)
            return r;
    }
    return std::string(label) == "pan" ? WbsSizeModel::kPan : WbsSizeModel::kAbove;
}

std::string Part(const std::string& text, int n)
{
    return CStringTool::GetField(text, '|', n);
}
} // namespace

// Cumulative values come from the masses and not from the rounded row percentages. Three equal
// rows give 33.3 each, 99.9 together, so the first is raised to 33.4, yet its cumulative value
// stays 33.3. Passing is 100 minus the cumulative value in whole percent. Masses are rounded
// before use: 12,34 and 0.06 become 12.3 and 0.1, total 12.4. A total of 1.0 kg is still too
// little for results.
TEST(WbsSizeModelTest, PercentagesOfTheRows)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<const char*, const char*>> masses;
        const char* total;
        // label, ri, Ri, passing
        std::vector<std::array<const char*, 4>> rows;
    } cases[] = {
        {"three sieves",
         {{"125", "10"}, {"90", "20"}, {"63", "30"}},
         "60.0",
         {{"125", "16.7", "16.7", "83"}, {"90", "33.3", "50.0", "50"}, {"63", "50.0", "100.0", "0"}}},
        // The remainder of the rounding goes to the first of equal largest rows.
        {"three equal rows",
         {{"180", "1.0"}, {"90", "1.0"}, {"45", "1.0"}},
         "3.0",
         {{"180", "33.4", "33.3", "67"}, {"90", "33.3", "66.7", "33"}, {"45", "33.3", "100.0", "0"}}},
        {"sum of 1.0 kg stays empty", {{"125", "0.6"}, {"90", "0.4"}}, "", {{"125", "", "", ""}, {"90", "", "", ""}}},
        {"masses rounded to one decimal",
         {{"125", "12,34"}, {"pan", "0.06"}},
         "12.4",
         {{"125", "99.2", "99.2", "1"}, {"pan", "0.8", "100.0", "0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WbsSizeModel model;
        model.LoadText("");
        for (const auto& [label, mass] : c.masses)
            model.Mass[Row(label)] = mass;
        model.Recalculate();
        EXPECT_EQ(model.Total, c.total);
        for (const auto& row : c.rows) {
            SCOPED_TRACE(row[0]);
            const int r = Row(row[0]);
            EXPECT_EQ(model.Retained[r], row[1]);
            EXPECT_EQ(model.Cumulative[r], row[2]);
            EXPECT_EQ(model.Passing[r], row[3]);
        }
    }
}

// The sample weighs 500 kg. Passing 125 is (500 - 10 - 60) / 500 = 86 %; moving 20 kg from 125 to
// 90 raises it to 90 %, which the range includes. A class sieve without an entry has no passing
// value, and this alone makes the status 0, even if other sieves fail. Once 0 is entered for it,
// the status becomes 9. The parts list the class sieves from the smallest up, with a blank after
// each entry, so an empty result shows as two blanks in a row or as blanks only.
TEST(WbsSizeModelTest, ClassTableAndStatus)
{
    // A sample of CP 45/125 (sieves 22.4 45 63 125 180): 2 % of the mass above 180, 14 % above
    // 125, so 86 % passes 125 where 90-100 is required.
    const std::vector<std::pair<const char*, const char*>> sample = {{"180", "10"}, {"125", "60"}, {"90", "150"},
                                                                     {"63", "200"}, {"45", "60"},  {"31.5", "10"},
                                                                     {"22.4", "5"}, {"pan", "5"}};
    struct Case
    {
        const char* name;
        const char* className;
        std::vector<std::pair<const char*, const char*>> changes;
        const char* sieves;
        const char* passings;
        const char* verdicts;
        const char* status;
    } cases[] = {
        {"one class sieve out of range",
         "CP 45/125",
         {},
         "22.4 45 63 125 180 ",
         "1 4 16 86 98 ",
         "ja ja ja nein ja ",
         "9"},
        {"passing on the lower limit of a range",
         "CP 45/125",
         {{"125", "40"}, {"90", "170"}},
         "22.4 45 63 125 180 ",
         "1 4 16 90 98 ",
         "ja ja ja ja ja ",
         "8"},
        // 250 is a sieve of this class, but nothing was retained there.
        {"class sieve without mass", "CP 63/180", {}, "31.5 63 90 180 250 ", "2 16 56 98  ", "ja nein nein ja  ", "0"},
        {"a mass of 0 counts as entered",
         "CP 63/180",
         {{"250", "0"}},
         "31.5 63 90 180 250 ",
         "2 16 56 98 100 ",
         "ja nein nein ja ja ",
         "9"},
        {"class of four sieves", "CP 90/180", {{"250", "0"}}, "45 90 180 250 ", "4 56 98 100 ", "ja nein ja ja ", "9"},
        {"nothing weighed",
         "CP 45/125",
         {{"180", ""}, {"125", ""}, {"90", ""}, {"63", ""}, {"45", ""}, {"31.5", ""}, {"22.4", ""}, {"pan", ""}},
         "22.4 45 63 125 180 ",
         "     ",
         "     ",
         "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WbsSizeModel model;
        model.LoadText("");
        model.ClassName = c.className;
        for (const auto& [label, mass] : sample)
            model.Mass[Row(label)] = mass;
        // The changes go in after the sample because they replace masses of the same rows. An
        // empty text takes the entry away, whereas "0" keeps it.
        for (const auto& [label, mass] : c.changes)
            model.Mass[Row(label)] = mass;
        model.SaveValueText();
        EXPECT_EQ(Part(model.ValueText, 15), c.sieves);
        EXPECT_EQ(Part(model.ValueText, 16), c.passings);
        EXPECT_EQ(Part(model.ValueText, 18), c.verdicts);
        EXPECT_EQ(model.Status, c.status);
    }
}

TEST(WbsSizeModelTest, NewTestAndRowLabels)
{
    WbsSizeModel model;
    model.LoadText("");
    EXPECT_EQ(model.ClassName, "CP 45/125");
    EXPECT_EQ(model.Shape.Category, 0);
    EXPECT_EQ(model.Shape.Requirement, "20");
    EXPECT_EQ(model.Label[WbsSizeModel::kAbove], "");
    EXPECT_EQ(model.Label[WbsSizeModel::kPan], "");
    // CP 45/125 goes up to 180 mm: the two larger sieves take no mass.
    EXPECT_FALSE(model.Enabled[Row("360")]);
    EXPECT_FALSE(model.Enabled[Row("250")]);
    EXPECT_TRUE(model.Enabled[Row("180")]);
    model.SaveValueText();
    EXPECT_EQ(model.Status, "0");

    // The labels of the outer rows follow the sieves in use: the largest and the smallest one with
    // a mass, here 125 and 31.5.
    model.Mass[Row("125")] = "20";
    model.Mass[Row("31.5")] = "5";
    model.Recalculate();
    EXPECT_EQ(model.Label[WbsSizeModel::kAbove], "> 125");
    EXPECT_EQ(model.Label[WbsSizeModel::kPan], "< 31.5");

    // An unknown class falls back to the starting class, so a size sheet has a class to work with
    // after loading.
    model.LoadText("1||CP 99/999|");
    EXPECT_EQ(model.ClassName, "CP 45/125");
}

TEST(WbsSizeModelTest, MassesAboveTheClassLeaveTheStoredResults)
{
    // Stored as CP 90/250 with a stone on 360, then changed to CP 45/125 (up to 180 mm).
    WbsSizeModel model;
    // Part 1 starts at sieve 360, one place earlier than the row numbers, so 10.0 lies on 360,
    // 20.0 on 250 and 30.0 on 125. The total is there straight after loading, without a call of
    // Recalculate.
    model.LoadText("1|10.0@20.0@@30.0@@@@@@@@|CP 90/250|");
    EXPECT_EQ(model.Total, "60.0");
    model.ClassName = "CP 45/125";
    model.SaveValueText();
    // The save drops the 10 and 20 kg on the two sieves that the new class does not take, and 30
    // kg remain, now 100 %. Parts 11 and 12 do include the row above the largest sieve, which is
    // why 30.0 stands one place further on than in part 1.
    EXPECT_EQ(Part(model.ValueText, 1), "@@@30.0@@@@@@@@");
    // The stored results are those of the masses that are stored.
    EXPECT_EQ(Part(model.ValueText, 14), "30.0");
    EXPECT_EQ(Part(model.ValueText, 11), "@@@@30.0@@@@@@");
    EXPECT_EQ(Part(model.ValueText, 12), "@@@@100.0@@@@@@");
}

TEST(WbsSizeModelTest, WholeValueStringOfASmallSample)
{
    CVersuch record = RecordWithMaterial("");
    record.SetFieldRaw(Fld::Armourstone, "");
    WbsSizeModel model;
    model.Load(record);
    model.ClassName = "CP 90/180";
    model.Mass[Row("250")] = "5";
    model.Mass[Row("180")] = "45";
    model.Mass[Row("90")] = "40";
    model.Mass[Row("45")] = "10";
    model.SaveValueText();
    // The total of 100 kg makes masses and percentages equal. Passing falls from 95 on 250 to 50,
    // 10 and 0 on 45. Ranges and results are written twice: by row from the top in parts 9 to 13,
    // and by class sieve from the smallest up in parts 15 to 18. There 0 and 10 are within 0-5 and
    // 0-20, while 50 and 95 miss 80-100 and 98-100. Parts 3 to 7 stay empty because they belong to
    // the shape sheet.
    EXPECT_EQ(model.ValueText,
              "1|@5.0@45.0@@40.0@@10.0@@@@@|CP 90/180||||||"
              "|@@98-100@80-100@@0-20@@0-5@@@@"                // ranges
              "|> 250@360@250@180@125@90@63@45@31.5@22.4@< 45" // labels
              "|@@5.0@45.0@@40.0@@10.0@@@"                     // masses
              "|@@5.0@45.0@@40.0@@10.0@@@"                     // ri
              "|@@95@50@@10@@0@@@"                             // passing
              "|100.0|45 90 180 250 |0 10 50 95 |0-5 0-20 80-100 98-100 |ja ja nein nein ");
    EXPECT_EQ(model.Status, "9");
    EXPECT_TRUE(model.Changed());
    model.Store(record);
    EXPECT_EQ(record.GetFieldPart(Fld::Armourstone, 14), "100.0");

    // Reopened, the sheet shows what was stored and OK changes nothing.
    WbsSizeModel again;
    // Loading the stored field and saving it again must give the same text, or closing with OK
    // would count as a change.
    again.Load(record);
    EXPECT_EQ(again.ClassName, "CP 90/180");
    EXPECT_EQ(again.Mass[Row("180")], "45.0");
    again.SaveValueText();
    EXPECT_FALSE(again.Changed());
}

// A ratio above 3 is badly shaped and marked "ja". The summary holds category, stones measured,
// badly shaped, their percentage, the limit and 1 for met: one of five is 20.0 %, which the limit
// of 20 allows. Category 0 has the fixed limit 20, 1 has none and 2 takes the typed one, at most
// 100. A stone counts as measured if both values are usable; a length of 0 is not, and neither is
// 1e400, which no double can hold.
TEST(WbsSizeModelTest, StoneShape)
{
    struct Case
    {
        const char* name;
        int category;
        const char* requirement;
        std::vector<std::pair<const char*, const char*>> stones;
        const char* ratios;
        const char* marks;
        const char* summary;
    } cases[] = {
        {"ratio 3.0 is well shaped, 3.1 is not",
         1,
         "",
         {{"30", "10"}, {"31", "10"}},
         "3.0@3.1@",
         "nein@ja@",
         "LT NR@2@1@50.0@@@"},
        {"LT A, one of five badly shaped",
         0,
         "",
         {{"40", "20"}, {"50", "20"}, {"35", "30"}, {"62", "20"}, {"30", "15"}},
         "2.0@2.5@1.2@3.1@2.0@",
         "nein@nein@nein@ja@nein@",
         "LT A@5@1@20.0@20@1@"},
        {"nothing measured", 0, "", {}, "", "", "LT A@0@0@0.0@20@1@"},
        {"typed requirement capped at 100", 2, "150", {{"62", "20"}}, "3.1@", "ja@", "LT angegeben@1@1@100.0@100@1@"},
        {"length without thickness", 2, "10", {{"62", ""}, {"0", "20"}}, "@@", "@@", "LT angegeben@0@0@0.0@10@1@"},
        {"lengths no stone has", 2, "10", {{"1e400", "0.01"}}, "@", "@", "LT angegeben@0@0@0.0@10@1@"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WbsShapeModel shape;
        shape.Load("");
        shape.Category = c.category;
        shape.Requirement = c.requirement;
        for (std::size_t i = 0; i < c.stones.size(); ++i) {
            shape.Length[i] = c.stones[i].first;
            shape.Thickness[i] = c.stones[i].second;
        }
        // The text has just three parts, so Save has to extend it to reach parts 19 and 20, and
        // must keep the class in part 2.
        std::string text = "1||CP 45/125|";
        shape.Save(text);
        const std::string ratios = Part(text, 19);
        const std::string marks = Part(text, 20);
        // Comparing the beginning is enough for the stones entered; the count of '@' then confirms
        // that the list covers all stones of the sheet.
        EXPECT_EQ(ratios.substr(0, std::string(c.ratios).size()), c.ratios);
        EXPECT_EQ(marks.substr(0, std::string(c.marks).size()), c.marks);
        EXPECT_EQ(CStringTool::CountChar(ratios, '@'), WbsShapeModel::kStones);
        EXPECT_EQ(Part(text, 7), c.summary);
        EXPECT_EQ(Part(text, 2), "CP 45/125");
    }
}

TEST(WbsSizeModelTest, ShapeRequirementRoundTrip)
{
    WbsShapeModel shape;
    shape.Load("1||||||||||||||||||||");
    shape.Category = 2;
    shape.Requirement = "12.6";
    // Index 219 is the last of the 220 rows, so a list cut one short would show here.
    shape.Length[219] = "55";
    shape.Thickness[219] = "10";
    std::string text;
    shape.Save(text);
    // Part 3 holds requirement, category index and category name. The requirement is rounded to
    // whole percent, 12.6 to 13.
    EXPECT_EQ(Part(text, 3), "13@2@LT angegeben@");
    EXPECT_EQ(CStringTool::GetField(Part(text, 5), '@', 219), "55.0");

    WbsShapeModel again;
    again.Load(text);
    EXPECT_EQ(again.Category, 2);
    EXPECT_EQ(again.Requirement, "13");
    EXPECT_EQ(again.Length[219], "55.0");
    EXPECT_EQ(again.Ratio[219], "5.5");

    // An index the sheet does not know leaves no category chosen; the requirement is typed.
    again.Load("1|||7@9@?@|");
    EXPECT_EQ(again.Category, -1);
    EXPECT_TRUE(again.RequirementEditable());
    // The unknown index 9 is not written back; -1 and an empty name take its place, while the
    // requirement 7 survives.
    again.Save(text);
    EXPECT_EQ(Part(text, 3), "7@-1@@");
}

TEST(WbsSizeModelTest, SizeDistributionAndDensityShareTheField)
{
    CVersuch record = RecordWithMaterial("");
    record.SetFieldRaw(Fld::Armourstone, "");
    RohdichteModel density;
    density.Load(record);
    density.Temperature = "20";
    density.M1 = "1000";
    density.M2 = "1620";
    density.M3 = "1000";
    density.M4 = "990";
    density.Recalculate();
    density.Store(record);
    // The checks below compare with this value, so there is no point in going on without it.
    ASSERT_EQ(record.GetFieldPart(Fld::Armourstone, Armour::Density), "2.600");

    WbsSizeModel size;
    size.Load(record);
    size.Mass[Row("125")] = "30";
    size.Shape.Length[0] = "62";
    size.Shape.Thickness[0] = "20";
    size.SaveValueText();
    // Shape.Save has to follow SaveValueText, as it writes into the text just built, and both must
    // be done before Store passes that text on.
    size.Shape.Save(size.ValueText);
    size.Store(record);
    EXPECT_EQ(record.GetFieldPart(Fld::Armourstone, Armour::Density), "2.600");
    EXPECT_EQ(record.GetFieldPart(Fld::Armourstone, 24), "1000.0");
    // 62 / 20 is 3.1, so the first stone is marked "ja" and the unmeasured ones stay empty.
    EXPECT_EQ(record.GetFieldPart(Fld::Armourstone, 20).substr(0, 4), "ja@@");

    // The density editor leaves the stones' marks in part 20 alone.
    density.Load(record);
    density.Recalculate();
    density.Store(record);
    EXPECT_EQ(record.GetFieldPart(Fld::Armourstone, 20).substr(0, 4), "ja@@");
    EXPECT_EQ(record.GetFieldPart(Fld::Armourstone, 1), "@@@30.0@@@@@@@@");
}

/*
 * Checks a weighing sheet that sorts up to 220 stones into five mass bands of a stone class, adds
 * dust and compares cumulative percentages with the ranges of the class. LoadText fills the
 * inputs, the Normalise methods tidy what was typed, and after SaveValueText the value text,
 * report, evaluation table and status hold the results. The value text is split by '|' into parts
 * counted from 0, whose entries are separated by '@' or a blank. Load and Store exchange it with a
 * record field that also carries density results.
 */
#include "trelmo/editors/WbsMassModel.h"

#include "EditorRecords.h"
#include "common/StringTool.h"
#include "tests/support/LanguageTestFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
std::string Part(const std::string& text, int n)
{
    return CStringTool::GetField(text, '|', n);
}

std::string Repeat(const std::string& item, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += item;
    return out;
}

struct Stone
{
    const char* mass;
    const char* length;
    const char* thickness;
};

// Runs a sheet through its usual sequence. LoadText comes first because it sets the starting
// values that the inputs then replace, and the rows are normalised before the save because
// SaveValueText leaves unnormalised texts as they are. At most 220 stones fit.
WbsMassModel Weighed(const char* className, int weightClass, const std::vector<Stone>& stones, const char* dust = "0")
{
    WbsMassModel model;
    model.LoadText("");
    model.ClassName = className;
    model.WeightClass = weightClass;
    model.Dust = dust;
    model.NormaliseDust();
    for (std::size_t i = 0; i < stones.size(); ++i) {
        model.Mass[i] = stones[i].mass;
        model.Length[i] = stones[i].length;
        model.Thickness[i] = stones[i].thickness;
        model.NormaliseStone(static_cast<int>(i));
    }
    model.SaveValueText();
    return model;
}
} // namespace

TEST(WbsMassModelTest, StonesOnTheClassLimits)
{
    // LMA 5/40: limits 1.5, 5, 40 and 80 kg. A stone of a limit's mass is in the band below it.
    struct Case
    {
        const char* mass;
        int band;
    } cases[] = {{"1.50", 0}, {"1.51", 1}, {"5", 1}, {"5.01", 2}, {"40.00", 2}, {"80", 3}, {"80.01", 4}, {"0.3", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mass);
        const WbsMassModel model = Weighed("LMA 5/40", 0, {{c.mass, "", ""}});
        EXPECT_EQ(model.Band[0], c.band);
        // Part 10 holds mass and band joined by an underscore, so the first entry 1.51_1 ends in
        // its band. Subtracting '0' is enough because a band, 0 to 4, is a single digit.
        EXPECT_EQ(CStringTool::GetField(Part(model.ValueText, 10), ' ', 0).back() - '0', c.band);
    }
}

// The sums behind the expected texts: 12.5 + 30 = 42.5 kg in the third band, 5 kg in the second
// and 0.5 kg of dust make 48 kg. The shape percentages refer to measured stones alone, so stone 3
// is left out: 12.5 / 42.5 is 29.41 % by mass and 1 of 2 is 50 % by number.
TEST(WbsMassModelTest, ReportTextAndValueStringOfThreeStones)
{
    // Stone 1 is badly shaped (60 / 15 = 4), stone 2 is not, stone 3 (exactly 5 kg) is not measured.
    const WbsMassModel model = Weighed("LMA 5/40", 1, {{"12.5", "60", "15"}, {"30", "40", "20"}, {"5", "", ""}}, "0.5");
    const std::string empty = "         |         |         |         |         |         |\r\n";
    std::string stones;
    for (int s = 4; s <= 220; ++s) {
        // The width of 3 keeps the colons in one column, and the longest text, 220:, fits into the
        // buffer with its terminating zero.
        char number[8];
        std::snprintf(number, sizeof number, "%3d:", s);
        stones += number + empty;
    }
    const std::string separator = "    ---------+---------+---------+---------+---------+---------+\r\n";
    EXPECT_EQ(model.ReportText,
              "    0.00     |1.50     |5.00     |40.00    |       >=| Schlecht|\r\n"
              "         1.50|     5.00|    40.00|    80.00|    80.00|  geformt|\r\n"
              "         [kg]|     [kg]|     [kg]|     [kg]|     [kg]|     [kg]|\r\n"
                  + separator
                  + "  1:         |         |    12.50|         |         |    12.50|\r\n"
                    "  2:         |         |    30.00|         |         |         |\r\n"
                    "  3:         |     5.00|         |         |         |         |\r\n"
                  + stones + separator
                  + "         0.00|     5.00|    42.50|     0.00|     0.00|    12.50|\r\n"
                    "Staub:   0.50\r\n"
                    "         0.50|     5.00|    42.50|     0.00|     0.00|         |\r\n"
                    "\r\n"
                    "    Masse Gesamtprobe      [kg]:     48.00\r\n"
                    "    Schlecht geformt in kg  [%]:     29.41 (12.50 / 42.50 kg)\r\n"
                    "    Schlecht geformt Anzahl [%]:     50.00 (1 / 2)\r\n");

    // Parts 11 and 12 are the band sums without and with dust, parts 15 and 16 the cumulative
    // masses and percentages: 0.50 + 5.00 = 5.50 kg, and 5.50 / 48.00 is 11.5 %. A blank separates
    // entries there, so blanks inside a name or before a unit are written as underscores. The
    // Repeat counts fill the stone lists up to 220 entries, for instance 3 masses and 217 empty
    // ones.
    EXPECT_EQ(model.ValueText,
              "2|12.50@30.00@5.00@" + Repeat("@", 217) + "|LMA 5/40|1|0.50|60.0@40.0@" + Repeat("@", 218)
                  + "|15.0@20.0@" + Repeat("@", 218) + "|12.50@" + Repeat("@", 219) + "|||12.50_2 30.00_2 5.00_1 "
                  + Repeat("_ ", 217)
                  + "|0.00 5.00 42.50 0.00 0.00"
                    "|0.50 5.00 42.50 0.00 0.00"
                    "|48.00"
                    "|1.50 5.00 40.00 80.00 Schlecht_geformt_in_kg Schlecht_geformt_Anzahl "
                    "|0.50 5.50 48.00 48.00 12.50_kg 1 "
                    "|1.0 11.5 100.0 100.0 29.41 50.00 "
                    "|0-2 0-10 70-100 97-100 <=20 . "
                    "|ja nein ja ja nein . |");
    // 11.5 % lies below 5 kg where 0-10 % is allowed.
    EXPECT_EQ(model.Status, "9");
    EXPECT_EQ(model.List[1][4], "nein");
    EXPECT_EQ(model.List[1][0], "0 - 5");
    EXPECT_EQ(model.List[1][1], "5.5 kg");

    // Reopened, nothing changes until something is typed.
    WbsMassModel again;
    // Saving a loaded sheet must rebuild the identical text, otherwise Changed would report an
    // edit that nobody made.
    again.LoadText(model.ValueText);
    again.SaveValueText();
    EXPECT_FALSE(again.Changed());
    EXPECT_EQ(again.ReportText, model.ReportText);
}

TEST(WbsMassModelTest, DustAndEmptySheet)
{
    // Dust goes into the first band of A and into the total, not into B, and has no stone line.
    const WbsMassModel dust = Weighed("LMA 5/40", 0, {{"50", "", ""}}, "2");
    // An empty row still adds 1e-7 kg to the first band. One stone of 50 kg leaves 219 such rows,
    // and their sum of 0.0000219 kg is what B[0] holds; A[0] is the same plus the 2 kg of dust.
    EXPECT_NEAR(dust.B[0], 219 * 1e-7, 1e-9);
    EXPECT_NEAR(dust.A[0], 2.0 + 219 * 1e-7, 1e-9);
    // The tolerance has to stay above the sum of these tiny additions, about 0.00002 kg.
    EXPECT_NEAR(dust.TotalMass, 52.0, 1e-4);
    // 4 head lines, 220 stone lines, 8 lines of sums.
    EXPECT_EQ(CStringTool::CountChar(dust.ReportText, '\n'), 232);
    EXPECT_NE(dust.ReportText.find("Staub:   2.00\r\n"), std::string::npos);

    // Without masses the percentages must be exactly 0 in spite of the tiny additions. The four
    // rows say "nein" even where 0 % would lie within the range, as in 0-2, while the status stays
    // at 0.
    const WbsMassModel empty = Weighed("LMA 5/40", 0, {});
    EXPECT_EQ(empty.Status, "0");
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(empty.D[j], 0.0);
        EXPECT_EQ(empty.List[j][4], "nein");
    }
}

// The masses shown are cumulative. The 1.2 kg stone counts from the first limit on, and the 7.5 kg
// stone, lying between 5 and 40 kg, from the third: 1.2, 1.2, 8.7, 8.7. Dust lies below the first
// limit and so appears in all four rows. A trace of the 1e-7 kg per row would show up here as
// extra decimals or as something other than 0 kg.
TEST(WbsMassModelTest, TheNudgeOfEveryStoneDoesNotShow)
{
    struct Case
    {
        const char* name;
        std::vector<Stone> stones;
        const char* dust;
        const char* shown[4];
    } const cases[] = {
        {"empty sheet", {}, "0", {"0 kg", "0 kg", "0 kg", "0 kg"}},
        {"dust only", {}, "0.4", {"0.4 kg", "0.4 kg", "0.4 kg", "0.4 kg"}},
        {"stones in two bands", {{"1.2", "", ""}, {"7.5", "", ""}}, "0", {"1.2 kg", "1.2 kg", "8.7 kg", "8.7 kg"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WbsMassModel model = Weighed("LMA 5/40", 0, c.stones, c.dust);
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(model.List[j][1], c.shown[j]) << j;
    }
}

TEST(WbsMassModelTest, ASaveKeepsTheTextsOfStonesNotLeft)
{
    // Texts stored unnormalised (by an older sheet, say) stay as they are until their row
    // is left; they still count with their value.
    WbsMassModel model;
    model.LoadText("2|12.346@7@|LMA 5/40|0|0.00|40@|10@|");
    model.SaveValueText();
    EXPECT_EQ(Part(model.ValueText, 1).substr(0, 9), "12.346@7@");
    EXPECT_EQ(Part(model.ValueText, 5).substr(0, 3), "40@");
    EXPECT_EQ(Part(model.ValueText, 6).substr(0, 3), "10@");
    EXPECT_EQ(Part(model.ValueText, 13), "19.35") << "12.346 + 7";
    // Normalising touches the given row alone: 12.346 becomes 12.35, while the 7 of the next row
    // keeps its form.
    model.NormaliseStone(0);
    model.SaveValueText();
    EXPECT_EQ(Part(model.ValueText, 1).substr(0, 10), "12.35@7@@@");
}

TEST(WbsMassModelTest, NoClassGivesNoVerdict)
{
    WbsMassModel model;
    // A class name the sheet does not know is dropped on loading, so there are no limits to judge
    // by. Ranges and verdicts become dots in the six places, and the status is 1 because a mass is
    // present.
    model.LoadText("2|40.00@|XMA 1/2|0|0.00|");
    EXPECT_EQ(model.ClassName, "");
    model.SaveValueText();
    EXPECT_EQ(model.Status, "1");
    EXPECT_EQ(Part(model.ValueText, 2), "");
    EXPECT_EQ(Part(model.ValueText, 17), ". . . . . . ");
    EXPECT_EQ(Part(model.ValueText, 18), ". . . . . . ");
    EXPECT_EQ(model.List[0][4], "");

    // With the last mass gone the status falls back to 0, whether or not a class is chosen.
    model.Mass[0].clear();
    model.SaveValueText();
    EXPECT_EQ(model.Status, "0");
}

// Weight class 2 limits the badly shaped stones by number to 5 %, weight class 1 by mass to 20 %,
// and 0 or an unknown class sets no limit. The limits themselves are allowed: 1 of 20 is exactly 5
// % and passes, 2 of 20 is 10 % and fails. A good stone has the ratio 40 / 20 = 2, a bad one 70 /
// 20 = 3.5. In the case with incomplete measurements two of four stones count, one of them bad,
// which gives 50 %.
TEST(WbsMassModelTest, BadlyShapedStones)
{
    const Stone good = {"10", "40", "20"};
    const Stone bad = {"10", "70", "20"};
    std::vector<Stone> twenty(20, good);
    twenty[0] = bad;
    std::vector<Stone> twoBad = twenty;
    twoBad[1] = bad;
    std::vector<Stone> fiveLight(5, {"4", "40", "20"});
    fiveLight[2] = {"4", "80", "20"}; // 4 kg of 20 kg

    struct Case
    {
        const char* name;
        int weightClass;
        std::vector<Stone> stones;
        const char* row4; // columns 2 to 4 of the mass row
        const char* row5; // columns 1 to 4 of the count row
        const char* ranges;
        const char* verdicts;
    } cases[] = {
        {"heavy, 1 of 20", 2, twenty, "5.00||", "1|5.00|<= 5|ja", ". <=5 ", ". ja "},
        {"heavy, 2 of 20", 2, twoBad, "10.00||", "2|10.00|<= 5|nein", ". <=5 ", ". nein "},
        {"light, exactly 20 % of the mass", 1, fiveLight, "20.00|<= 20|ja", "1|20.00||", "<=20 . ", "ja . "},
        {"no weight class", 0, twoBad, "10.00||", "2|10.00||", ". . ", ". . "},
        {"weight class unknown", -1, twoBad, "10.00||", "2|10.00||", ". . ", ". . "},
        // Not measured: no thickness, thickness 0. Length 0 is measured and well shaped.
        {"incomplete measurements",
         2,
         {{"10", "70", ""}, {"10", "70", "0"}, {"10", "0", "20"}, {"10", "70", "20"}},
         "50.00||",
         "1|50.00|<= 5|nein",
         ". <=5 ",
         ". nein "},
    };
    std::string status;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WbsMassModel model = Weighed("HMB 300/1000", c.weightClass, c.stones);
        // Row 4 is compared from column 2 on, so its mass in column 1 is not covered here. Row 5
        // starts with the number of badly shaped stones.
        EXPECT_EQ(model.List[4][2] + "|" + model.List[4][3] + "|" + model.List[4][4], c.row4);
        EXPECT_EQ(model.List[5][1] + "|" + model.List[5][2] + "|" + model.List[5][3] + "|" + model.List[5][4], c.row5);
        const std::string ranges = Part(model.ValueText, 17);
        const std::string verdicts = Part(model.ValueText, 18);
        // The two shape entries stand last in parts 17 and 18, behind the four for the mass
        // limits, so comparing the end of the text picks them out.
        EXPECT_EQ(ranges.substr(ranges.size() - std::string(c.ranges).size()), c.ranges);
        EXPECT_EQ(verdicts.substr(verdicts.size() - std::string(c.verdicts).size()), c.verdicts);
        // The shape does not enter the status: all stones are far too light for this class.
        EXPECT_EQ(model.Status, "9");
    }
}

TEST(WbsMassModelTest, InputsAreNormalised)
{
    WbsMassModel model;
    model.LoadText("");
    EXPECT_EQ(model.Dust, "0.00");
    EXPECT_EQ(model.WeightClass, 0);
    // A decimal comma and surrounding blanks are accepted. Masses are kept to two decimals,
    // lengths and thicknesses to one, so 9.96 becomes 10.0.
    model.Mass[7] = "12,3456";
    model.Length[7] = "55";
    model.Thickness[7] = " 9.96 ";
    model.NormaliseStone(7);
    model.NormaliseStone(220); // outside: ignored
    EXPECT_EQ(model.Mass[7], "12.35");
    EXPECT_EQ(model.Length[7], "55.0");
    EXPECT_EQ(model.Thickness[7], "10.0");

    // Text in a number field counts as nothing, never as NaN, and never reaches the field.
    model.Mass[0] = "abc";
    // The C library's number parsing accepts "nan" as a value, so this text needs rejecting as
    // much as "abc" does.
    model.Dust = "nan";
    model.NormaliseDust();
    model.SaveValueText();
    EXPECT_EQ(model.ValueText.find("nan"), std::string::npos);
    EXPECT_EQ(model.ValueText.find("inf"), std::string::npos);
    // 1e400 is beyond the range of double. With two such rows even a sum or a quotient of them
    // must not bring inf or nan into the text.
    model.Mass[1] = "1e400";
    model.Mass[2] = "1e400";
    model.SaveValueText();
    EXPECT_EQ(model.ValueText.find("nan"), std::string::npos);
    EXPECT_EQ(model.ValueText.find("inf"), std::string::npos);
    model.Mass[1] = model.Mass[2] = "";
    // Separators typed into a field must not shift the parts behind it. Of "2|5" the 2 remains,
    // the '~' disappears, and the text still has its 20 parts, 0 to 19.
    model.Dust = "2|5";
    model.Length[3] = "40~";
    model.SaveValueText();
    EXPECT_EQ(CStringTool::GetFieldCount(model.ValueText, '|'), 20);
    EXPECT_EQ(Part(model.ValueText, 4), "2.00");
    EXPECT_EQ(model.ValueText.find('~'), std::string::npos);
    // A weight class outside the known ones loads as -1, meaning none chosen, and is stored that
    // way instead of as 0.
    model.LoadText("2||LMA 5/40|7|");
    EXPECT_EQ(model.WeightClass, -1);
    model.SaveValueText();
    EXPECT_EQ(Part(model.ValueText, 3), "-1");
}

TEST(WbsMassModelTest, MassDistributionAndDensityShareTheField)
{
    CVersuch record = RecordWithMaterial("");
    // The text up to 0.00 and its separator ends part 4; fifteen more separators lead to part 20,
    // so 0.998 is part 20 and 2.600 is part 21. The mass sheet owns parts 0 to 19 and has to carry
    // the rest over.
    record.SetFieldRaw(Fld::Armourstone,
                       "2|40.00@|HMA 300/1000|2|0.00|" + Repeat("|", 15) + "0.998|2.600||20.0|1000.0");
    WbsMassModel model;
    model.Load(record);
    model.Mass[1] = "500";
    model.NormaliseStone(1);
    model.SaveValueText();
    model.Store(record);
    EXPECT_EQ(record.GetFieldPart(Fld::Armourstone, Armour::Density), "2.600");
    EXPECT_EQ(record.GetFieldPart(Fld::Armourstone, 20), "0.998");
    EXPECT_EQ(record.GetFieldPart(Fld::Armourstone, 24), "1000.0");
    // The stored stone of 40 kg and the new one of 500 kg show that the sheet was really
    // recalculated, not just copied.
    EXPECT_EQ(record.GetFieldPart(Fld::Armourstone, 13), "540.00");
}

TEST(WbsMassModelTest, AnEnglishSheetShowsEnglishAndStoresWhatAGermanOneStores)
{
    LanguageTestFolder language;
    language.UseShippedEnglish();
    const std::vector<Stone> stones = {{"12.5", "60", "15"}, {"30", "40", "20"}, {"5", "", ""}};
    // The language code is shared state, and a model keeps its texts in the language that was set
    // when they were built. Each sheet is therefore computed right after the switch; the German
    // one is still German at the end, although English is set by then.
    Language().LanguageCode = "de";
    const WbsMassModel german = Weighed("LMA 5/40", 1, stones, "0.5");
    Language().LanguageCode = "en";
    const WbsMassModel english = Weighed("LMA 5/40", 1, stones, "0.5");

    // The field other installations read holds the German verdicts and row names either way.
    EXPECT_EQ(english.ValueText, german.ValueText);
    EXPECT_EQ(Part(english.ValueText, 14), "1.50 5.00 40.00 80.00 Schlecht_geformt_in_kg Schlecht_geformt_Anzahl ");
    EXPECT_EQ(Part(english.ValueText, 18), "ja nein ja ja nein . ");

    // The evaluation table and the listing speak the window's language.
    EXPECT_EQ(english.List[4][0], "Badly shaped by mass");
    EXPECT_EQ(english.List[5][0], "Badly shaped by number");
    EXPECT_EQ(english.List[0][4] + " " + english.List[1][4] + " " + english.List[4][4], "yes no no");
    // The English words are padded to the widths of the German layout, so the columns and the
    // colons of the sums stay in line.
    for (const char* line : {"|       >=|    Badly|\r\n", "|    80.00|   shaped|\r\n", "\r\nDust:    0.50\r\n",
                             "\r\n    Mass of the whole sample [kg]:     48.00\r\n",
                             "\r\n    Badly shaped by mass      [%]:     29.41 (12.50 / 42.50 kg)\r\n",
                             "\r\n    Badly shaped by number    [%]:     50.00 (1 / 2)\r\n"})
        EXPECT_NE(english.ReportText.find(line), std::string::npos) << line;
    // These are German words that the English report must not contain. "Masse" does not match
    // "Mass of".
    for (const char* word : {"Schlecht", "geformt", "Staub", "Masse", "Anzahl"})
        EXPECT_EQ(english.ReportText.find(word), std::string::npos) << word;
    EXPECT_EQ(german.List[4][0], "Schlecht geformt in kg");
    EXPECT_EQ(german.List[1][4], "nein");
    EXPECT_NE(german.ReportText.find("\r\n    Schlecht geformt Anzahl [%]:     50.00 (1 / 2)\r\n"), std::string::npos);
}

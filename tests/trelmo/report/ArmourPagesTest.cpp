/*
 * Prints the two armourstone pages, E and F, of made-up records on a recording device context and
 * checks which texts were drawn, where they stand and whether they stay on the page. The editor
 * models build the stored field text of a size or a mass distribution, ArmourRecord wraps it in a
 * record, and Print draws one page of that record into a Printed. Some tests change single parts
 * of the stored text first, or call one drawing method directly. Coordinates are hundredths of a
 * millimetre with y growing upwards, so a smaller y is lower on the paper.
 */
#include "ReportTestSupport.h"

#include "common/StringTool.h"
#include "tests/support/LanguageTestFolder.h"
#include "trelmo/editors/WbsMassModel.h"
#include "trelmo/editors/WbsSizeModel.h"
#include "trelmo/records/RecordFields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

using namespace reporttest;

namespace {

// The distribution text goes in raw, with its '|' parts as the models stored them. Together with
// the test entry in field 29 it yields the page letters "EF", whichever kind the text names.
CVersuch ArmourRecord(const std::string& field26)
{
    CVersuch r;
    r.SetFieldRaw(5, "SDM;;Wasserbausteine;;;;;;[SDM-4011]");
    r.SetFieldPart(29, 0, "[VA_WBS:9]");
    r.SetFieldRaw(Fld::Armourstone, field26);
    return r;
}

// A size distribution as the sheet stores it, with the stones' shape judged in a category
// (0 "LT A", 2 a declared requirement).
std::string SizeDistribution(int shapeCategory = 0)
{
    // LoadText("") comes first so that the values set below land in a model already set up from an
    // empty text.
    WbsSizeModel model;
    model.LoadText("");
    model.ClassName = "CP 45/125";
    model.Shape.Category = shapeCategory;
    model.Shape.Requirement = "25";
    // The loop below reads kRows entries, so this array must not be shorter than kRows. The filled
    // rows add up to 500.
    const char* masses[] = {"", "", "", "12", "60", "150", "200", "60", "10", "5", "3"};
    for (int r = 0; r < WbsSizeModel::kRows; ++r)
        model.Mass[r] = masses[r];
    model.SaveValueText();
    // Length and thickness of ten stones. The ratios lie on both sides of 3: 62 / 20 = 3.1 and 40
    // / 12.5 = 3.2 are above it, 45 / 30 = 1.5 is below, and 51 / 17 is exactly 3.0.
    const char* stones[][2] = {{"62", "20"}, {"45", "30"}, {"51", "17"}, {"40", "12.5"}, {"38", "19"},
                               {"70", "21"}, {"33", "30"}, {"44", "20"}, {"39", "10"},   {"52", "26"}};
    for (int i = 0; i < 10; ++i) {
        model.Shape.Length[i] = stones[i][0];
        model.Shape.Thickness[i] = stones[i][1];
    }
    // The shape is saved into the text that SaveValueText has just written, so this call has to
    // follow it; the finished text is read after both.
    model.Shape.Save(model.ValueText);
    return model.ValueText;
}

// Seven stones with a total mass of 4490.5 and 12.5 of dust, which makes the 4503 that
// MassDistributionPages looks for on page F.
std::string MassDistribution()
{
    WbsMassModel model;
    model.LoadText("");
    model.ClassName = "HMB 300/1000";
    model.WeightClass = 2;
    const char* masses[] = {"420", "655.5", "980", "1210", "305", "150", "770"};
    for (int i = 0; i < 7; ++i) {
        model.Mass[i] = masses[i];
        // Stone 3 gets 190 / 55 = 3.45, the others 110 / 55 = 2.0, so exactly one stone counts as
        // badly shaped.
        model.Length[i] = i == 2 ? "190" : "110";
        model.Thickness[i] = "55";
        // Called once the stone's mass, length and thickness are all set, and before
        // SaveValueText, so the stored text holds the normalised entries.
        model.NormaliseStone(i);
    }
    model.Dust = "12.5";
    model.NormaliseDust();
    model.SaveValueText();
    return model.ValueText;
}

// One context for each printed page, so that texts of page E and page F can be searched apart. The
// rectangle is filled by Print and kept for the bounds checks.
struct Printed
{
    RecordingDeviceContext dc{TypicalPrinter()};
    Rect page;
};

// The page number counts from 1 within the record's pages: for the letters "EF", 1 is page E and 2
// is page F. The rectangle is taken from the same context that is drawn on.
void Print(const CVersuch& record, int number, Printed& out)
{
    auto page = MakePage(record, number);
    out.page = PrintableRect(out.dc);
    page->PrintPage(out.dc, out.page);
}

// The checks need a match of the whole drawn text: MassTableDetails expects no "." although "6.0"
// has been drawn.
bool HasText(const RecordingDeviceContext& dc, const std::string& text)
{
    return dc.FindText(text) != nullptr;
}

// The TextOut of a text with its reference point.
Point WhereIs(const RecordingDeviceContext& dc, const std::string& text)
{
    // A text that was not drawn gives (-1, -1) instead of ending the test, so whether it is there
    // at all is a question for HasText.
    const DcRecord* r = dc.FindText(text);
    return r ? r->points.at(0) : Point{-1, -1};
}

} // namespace

TEST(ArmourPages, KindOfTheFieldChoosesThePages)
{
    struct Case
    {
        const char* kind;
        // True when the sieve and stone shape tables are expected. "1 " with its trailing blank
        // counts as a mass distribution, so the kind is compared exactly.
        bool size;
    } cases[] = {{"1", true}, {"2", false}, {"1 ", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("kind '") + c.kind + "'");
        // Each case starts from a size distribution and replaces part 0 alone. For the other kinds
        // the mass pages therefore read a text that was stored for something else, and must still
        // print without a "nan".
        std::string field = SizeDistribution();
        CStringTool::SetField(field, '|', 0, c.kind);
        const CVersuch record = ArmourRecord(field);
        // The kind changes what the pages show, not which letters the record has.
        ASSERT_EQ(PageLettersOf(record), "EF");
        Printed e, f;
        Print(record, 1, e);
        Print(record, 2, f);
        EXPECT_EQ(HasText(e.dc, "Siebtabelle"), c.size);
        EXPECT_EQ(HasText(f.dc, "Tabelle der Steinform"), c.size);
        EXPECT_EQ(HasText(e.dc, "Gewichtsklasse:"), !c.size);
        EXPECT_EQ(HasText(f.dc, "Gewichtsklasse:"), !c.size);
        for (const Printed* p : {&e, &f}) {
            EXPECT_TRUE(p->dc.StateIsAsConstructed()) << p->dc.StateChangesSinceConstruction();
            // The bounds are checked for the matching kind; MassDistributionPages does the same
            // for the mass pages with a text of their own.
            if (c.size) {
                EXPECT_EQ(OutsidePage(p->dc, p->page), std::vector<std::string>{});
            }
            for (const std::string& text : p->dc.Texts())
                EXPECT_EQ(text.find("nan"), std::string::npos) << text;
        }
    }
}

TEST(ArmourPages, SizeDistributionPageE)
{
    const CVersuch record = ArmourRecord(SizeDistribution());
    Printed e;
    Print(record, 1, e);
    // The class's size range is set lower than its name.
    const Point cp = WhereIs(e.dc, "CP");
    const Point range = WhereIs(e.dc, "45/125");
    // 100 less in y is one millimetre further down.
    EXPECT_EQ(range.y, cp.y - 100);
    EXPECT_GT(range.x, cp.x);
    // Requirement table: header and five class sieves; 22.4 is drawn as "22" and ".4".
    const Point whole = WhereIs(e.dc, "22");
    const Point decimals = WhereIs(e.dc, ".4");
    // The decimals start at a fixed 2.4 mm right of the whole number, on the same line.
    EXPECT_EQ(decimals.x - whole.x, 240);
    EXPECT_EQ(decimals.y, whole.y);
    for (const char* text :
         {"Sieb [mm]", "Ist [%]", "Soll [%]", "erfüllt?", "98-100", "90-100", "Anz. gültige", "LT A", "Kategorie"})
        EXPECT_TRUE(HasText(e.dc, text)) << text;

    RecordingDeviceContext dc;
    auto page = MakePage(record, 1);
    // The method returns a row count: the header and five sieves make 6. An empty sieve list still
    // gives 2.
    EXPECT_EQ(page->PrintArmourRequirementTable(dc, 0, 0, "22.4 45 63 125 180 ", "", "", ""), 6);
    EXPECT_EQ(page->PrintArmourRequirementTable(dc, 0, 0, "", "", "", ""), 2);
}

TEST(ArmourPages, StoneShapeSummaryVerdict)
{
    struct Case
    {
        const char* value;
        // nullptr means that neither verdict may be drawn, as for an empty or an unknown value.
        const char* shown;
    } cases[] = {{"1", "ja"}, {"0", "nein"}, {"", nullptr}, {"x", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        RecordingDeviceContext dc;
        CDruckSeite page;
        // The verdict is the sixth '@' part of the summary, after the share "20.0" and the number
        // 20.
        page.PrintStoneShapeSummary(dc, 0, 0, std::string("LT A@10@2@20.0@20@") + c.value + "@");
        // The test for nullptr comes first because a std::string must not be built from a null
        // pointer.
        EXPECT_EQ(HasText(dc, "ja"), c.shown && std::string(c.shown) == "ja");
        EXPECT_EQ(HasText(dc, "nein"), c.shown && std::string(c.shown) == "nein");
        EXPECT_TRUE(HasText(dc, "20.0"));
    }
}

TEST(ArmourPages, StoneShapeTableHas230Rows)
{
    const CVersuch record = ArmourRecord(SizeDistribution());
    Printed f;
    Print(record, 2, f);
    // The first and last numbers of the three blocks: 1 to 80, 81 to 160 and 161 to 230. Ten
    // stones are stored, yet all the rows are numbered.
    for (const char* number : {"1", "80", "81", "160", "161", "230"})
        EXPECT_TRUE(HasText(f.dc, number)) << number;
    EXPECT_FALSE(HasText(f.dc, "231"));
    // Stone 1 (62 / 20) and the start of the second and third block.
    EXPECT_TRUE(HasText(f.dc, "62.0"));
    // The ratio of stone 1, 62 / 20.
    EXPECT_TRUE(HasText(f.dc, "3.1"));
    // Equal heights show that each block starts again at the top of the table.
    EXPECT_EQ(WhereIs(f.dc, "81").y, WhereIs(f.dc, "1").y);
    EXPECT_EQ(WhereIs(f.dc, "161").y, WhereIs(f.dc, "1").y);
}

TEST(ArmourPages, MassDistributionPages)
{
    const CVersuch record = ArmourRecord(MassDistribution());
    Printed e, f;
    Print(record, 1, e);
    Print(record, 2, f);
    // Page E: stones 1 to 50, page F: 51 to 220.
    EXPECT_TRUE(HasText(e.dc, "50"));
    EXPECT_FALSE(HasText(e.dc, "51"));
    EXPECT_TRUE(HasText(f.dc, "51"));
    EXPECT_TRUE(HasText(f.dc, "220"));
    EXPECT_FALSE(HasText(f.dc, "221"));
    // "Schwer" comes from weight class 2, and the mass entered as "980" is shown with two
    // decimals.
    for (const char* text : {"Schwer", "HMB", "300/1000", "980.00", "0.0 - 200.00 kg", "Schlecht geformt in kg"})
        EXPECT_TRUE(HasText(e.dc, text)) << text;
    // Heading of the class columns without decimals.
    EXPECT_TRUE(HasText(e.dc, "300 -"));
    EXPECT_TRUE(HasText(e.dc, "1500 kg"));
    // Stone 3 (190 / 55) is the only badly shaped one; the sums come on page F.
    EXPECT_TRUE(HasText(f.dc, "+ Staub "));
    EXPECT_TRUE(HasText(f.dc, "12.50"));
    // 4490.5 for the stones plus 12.5 of dust, without decimals.
    EXPECT_TRUE(HasText(f.dc, "4503"));
    for (const Printed* p : {&e, &f})
        EXPECT_EQ(OutsidePage(p->dc, p->page), std::vector<std::string>{});
}

TEST(ArmourPages, MassTableDetails)
{
    RecordingDeviceContext dc;
    CDruckSeite page;
    // Stone row: the mass goes into the column of its class; "_" leaves all empty.
    page.PrintMassTableRow(dc, 0, 0, "4", "12.50_3", "", "", "");
    // The number after "_" is the class column counted from 0. Column 3 ends at 500 + 4 * 1050 =
    // 4700, and the mass is placed 50 before that, at 4650.
    EXPECT_EQ(WhereIs(dc, "12.50").x, 500 + 4 * 1050 - 50);
    dc.ClearRecords();
    page.PrintMassTableRow(dc, 0, 0, "5", "_", "", "", "");
    // The row draws its number and three empty texts, and no text for a mass.
    EXPECT_EQ(dc.Texts(), (std::vector<std::string>{"5", "", "", ""}));
    dc.ClearRecords();
    // There is no class column 7, so this mass is left out of the row.
    page.PrintMassTableRow(dc, 0, 0, "6", "9.00_7", "", "", "");
    EXPECT_FALSE(HasText(dc, "9.00"));

    // Zeros go only after a decimal point: "6500.00" loses the point too, while "100" keeps both
    // of its zeros.
    struct Case
    {
        const char* stored;
        const char* shown;
    } limits[] = {{"6500.00", "6500"}, {"12.50", "12.5"}, {"100", "100"}, {"", ""}};
    for (const Case& c : limits)
        EXPECT_EQ(CDruckSeite::StripTrailingZeros(c.stored), c.shown) << c.stored;

    // Row 5 of the class table with "." shows lines only.
    dc.ClearRecords();
    // The lists are separated by blanks, so a name with blanks inside is stored with "_" and
    // printed with blanks again. The fifth entry of the first list is ".", which suppresses that
    // row's "5.0"; the sixth row prints normally.
    page.PrintMassClassTable(dc, 0, 0, "1.50 5.00 40.00 80.00 . Schlecht_geformt_Anzahl ", "1 2 3 4 x y ",
                             "1.0 2.0 3.0 4.0 5.0 6.0 ", "0-2 0-10 70-100 97-100 . <=5 ", "ja ja ja ja . nein ");
    EXPECT_FALSE(HasText(dc, "5.0"));
    EXPECT_TRUE(HasText(dc, "Schlecht geformt Anzahl"));
    EXPECT_TRUE(HasText(dc, "6.0"));
    EXPECT_TRUE(HasText(dc, "<=5"));
    EXPECT_FALSE(HasText(dc, "."));
}

TEST(ArmourPages, WeightClassAndBadlyShapedTotal)
{
    struct Case
    {
        const char* weight;
        const char* shown;
    } cases[] = {{"0", "keine"}, {"", "keine"}, {"1", "Leicht"}, {"2", "Schwer"}, {"7", "keine"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight);
        std::string field = MassDistribution();
        CStringTool::SetField(field, '|', 3, c.weight);
        // Part 7 holds the badly shaped masses in '@' parts. The empty one counts as nothing: 3.50
        // + 1.25 = 4.75.
        CStringTool::SetField(field, '|', 7, "3.50@@1.25@");
        Printed f;
        Print(ArmourRecord(field), 2, f);
        // An empty or unknown weight class such as "7" is shown as "keine", just like "0".
        EXPECT_TRUE(HasText(f.dc, c.shown));
        EXPECT_TRUE(HasText(f.dc, "4.75"));
    }
}

TEST(ArmourPages, TableHeadsPrintInTheChosenLanguage)
{
    LanguageTestFolder language;
    language.UseShippedEnglish();
    Printed shape;
    Print(ArmourRecord(SizeDistribution()), 2, shape);
    for (const char* text : {"no.", "Length", "Thickness", "Length /", "Badly", "shaped"})
        EXPECT_TRUE(HasText(shape.dc, text)) << text;
    Printed mass;
    Print(ArmourRecord(MassDistribution()), 1, mass);
    for (const char* text : {"no.", "Stone shape [cm]", "Length", "Thickness", "badly", "shaped [kg]"})
        EXPECT_TRUE(HasText(mass.dc, text)) << text;
    // Looking for the German heads as well catches a head that would be drawn in both languages.
    for (const Printed* p : {&shape, &mass}) {
        for (const char* german : {"Nr.", "Länge", "Dicke", "Länge /", "Schlecht", "geformt", "Steinform [cm]"})
            EXPECT_FALSE(HasText(p->dc, german)) << german;
    }
}

TEST(ArmourPages, MassTablesUnderALongHeaderStayOnThePage)
{
    // A customer and a regulation of three lines lower the page's top: page F's stones then go
    // on on a further sheet instead of running through the frame.
    CVersuch record = ArmourRecord(MassDistribution());
    record.SetFieldPart(Fld::Basic, Basic::CustomerName,
                        "Wasserstraßen-Neubauamt Aschaffenburg, Außenstelle Marktbreit");
    record.SetFieldPart(Fld::ListTexts, ListCol::Standard,
                        "TLW Technische Lieferbedingungen für Wasserbausteine, Ausgabe 2003, Abschnitt 4.2, "
                        "Gewichtsklasse LMA 40/200, mit Ergänzungen der Bauverwaltung");
    RecordingDeviceContext dc(TypicalPrinter());
    const Rect rect = PrintableRect(dc);
    std::vector<std::unique_ptr<CDruckSeite>> sheets;
    // The rectangle given here is also the one PrintPage gets below, so the split into sheets and
    // the drawing go by the same page size.
    BuildPrintPages(record, sheets, rect, &PlainSettings());
    ASSERT_GE(sheets.size(), 2u);
    std::map<std::string, int> onF;
    int sums = 0;
    bool firstAndLater = false;
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        // Each sheet is judged by itself, so the texts of the sheet before are dropped.
        dc.ClearRecords();
        sheets[s]->PrintPage(dc, rect);
        EXPECT_EQ(OutsidePage(dc, rect), std::vector<std::string>{}) << "sheet " << s + 1;
        EXPECT_TRUE(dc.StateIsAsConstructed()) << dc.StateChangesSinceConstruction();
        const std::vector<std::string> texts = dc.Texts();
        auto has = [&texts](const char* t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
        firstAndLater = firstAndLater || (has("51") && has("140"));
        for (const std::string& text : texts) {
            // Continuation sheets carry the letter F too. Page E is left out because it holds
            // stones 1 to 50.
            if (sheets[s]->PageLetter() == 'F')
                ++onF[text];
            // Counted over all the sheets: the sums must come once, not at the foot of each one.
            sums += text == "Masse gesamte Probe [kg]:";
        }
    }
    // At least once rather than exactly once, since onF counts every text with these digits,
    // whatever it stands for.
    for (int stone = 51; stone <= 220; ++stone)
        EXPECT_GE(onF[std::to_string(stone)], 1) << stone;
    // Both columns of a sheet take stones before they go on on the next sheet.
    EXPECT_TRUE(firstAndLater) << "stone 140 is not beside stone 51";
    EXPECT_EQ(onF["50"], 0);
    EXPECT_EQ(sums, 1);
}

// The verdicts, row names and shape category the sheets store print in the page's language,
// whichever language the sheet was filled in; the field is not changed by printing.
TEST(ArmourPages, StoredVerdictsAndRowNamesPrintInThePagesLanguage)
{
    LanguageTestFolder language;
    language.UseShippedEnglish();
    const std::vector<std::string> english = {"yes", "no", "Badly shaped by mass", "Badly shaped by number",
                                              "LT declared"};
    const std::vector<std::string> german = {"ja", "nein", "Schlecht geformt in kg", "Schlecht geformt Anzahl",
                                             "LT angegeben"};
    struct Case
    {
        const char* entered; // the language of the sheet
        bool printGerman;
        // These refer to the vectors above, which have to outlive the cases.
        const std::vector<std::string>& shown;
        const std::vector<std::string>& notShown;
    } const cases[] = {
        {"de", false, english, german},
        {"en", false, english, german},
        {"en", true, german, english},
        {"de", true, german, english},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("entered in ") + c.entered + (c.printGerman ? ", printed in German" : ""));
        // The models write verdicts and names while the records are built, so the language of the
        // sheet must be set before the two ArmourRecord calls and the language of the print after
        // them.
        Language().LanguageCode = c.entered;
        Language().PrintGerman = false;
        const CVersuch mass = ArmourRecord(MassDistribution());
        // Category 2 is the declared requirement, which puts "LT angegeben" or "LT declared" on
        // the page.
        const CVersuch size = ArmourRecord(SizeDistribution(2));
        Language().LanguageCode = "en";
        Language().PrintGerman = c.printGerman;
        // The words are spread over three pages, so the texts of all three are pooled before
        // looking for them.
        std::vector<std::string> texts;
        const std::pair<const CVersuch*, int> pages[] = {{&mass, 1}, {&size, 1}, {&size, 2}};
        for (const auto& [record, number] : pages) {
            Printed page;
            Print(*record, number, page);
            const std::vector<std::string> drawn = page.dc.Texts();
            texts.insert(texts.end(), drawn.begin(), drawn.end());
        }
        const auto printed = [&texts](const std::string& text) {
            return std::find(texts.begin(), texts.end(), text) != texts.end();
        };
        for (const std::string& text : c.shown)
            EXPECT_TRUE(printed(text)) << text;
        for (const std::string& text : c.notShown)
            EXPECT_FALSE(printed(text)) << text;
    }
}

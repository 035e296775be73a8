// Column layout, cell markup and the drawn and exported cells of the listing.
#include "brenlo/CellFormat.h"
#include "brenlo/StatLineDrawer.h"
#include "brenlo/StatTabelle.h"
#include "brenlo/StatZeichner.h"
#include "brenlo/Statistik.h"
#include "common/platform/RecordingDeviceContext.h"
#include "tests/brenlo/ParsedStatistic.h"
#include "tests/support/LanguageTestFolder.h"
#include "tests/support/SampleData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// Joins the numbers 1 to n with semicolons, putting the separator before each number but the
// first: Tower(3) is "1;2;3". Tower(0) is an empty string, which stands for a material without
// sieves.
std::string Tower(int n)
{
    std::string t;
    for (int i = 1; i <= n; ++i)
        t += (i > 1 ? ";" : "") + std::to_string(i);
    return t;
}

} // namespace

TEST(StatTabelleTest, SieveHeadGroups)
{
    struct Case
    {
        int sieves;
        int pageRight;
        int g1, g2, g3;
    };
    // The basic columns of a material statistic take 6900; the usable width is pageRight - 800.
    const Case cases[] = {
        {12, 28800, 12, 0, 0}, {12, 20000, 6, 6, 0}, {12, 10000, 4, 4, 4},
        {11, 10000, 4, 4, 3},  {10, 10000, 4, 4, 2}, {0, 10000, 0, 0, 0},
    };
    // At pageRight 10000 the sieves share 10000 - 800 - 6900 = 2300, at 20000 they share 12300 and
    // at 28800 they share 21100, so the narrower the page, the more groups. The sieves are split
    // as evenly as rounding up allows and the last group takes the rest: 11 in three groups give
    // 4, 4 and 3, and 10 give 4, 4 and 2.
    for (const Case& c : cases) {
        const CStatistik s = Parsed({"TYP=M", "SIEBTURM=" + Tower(c.sieves)});
        StatTabelle t;
        t.Build(s, c.pageRight, StatMasse(), false);
        EXPECT_EQ(t.block.sieves, c.sieves);
        EXPECT_EQ(t.block.g1, c.g1) << c.sieves << " at " << c.pageRight;
        EXPECT_EQ(t.block.g2, c.g2) << c.sieves << " at " << c.pageRight;
        EXPECT_EQ(t.block.g3, c.g3) << c.sieves << " at " << c.pageRight;
        // The four basic columns come on top of the sieves, so 12 sieves give 16 widths. The
        // grouping changes the heads, not the number of columns.
        EXPECT_EQ(t.widths.size(), static_cast<std::size_t>(4 + c.sieves));
    }
    StatTabelle t;
    t.Build(Parsed({"TYP=M", "SIEBTURM=" + Tower(11)}), 10000, StatMasse(), false);
    // Groups of 4, 4 and 3 show up as the span markers #04, #04 and #03. A spanning head is
    // followed by empty cells for the other columns it covers, three after #04 and two after #03,
    // so the row keeps one cell for each column.
    EXPECT_EQ(t.heads[0],
              "Prüf-Nr.|Entnahme-|Siebung|#CAnforde-|#04Siebkorn Durchgang|||"
              "|#04Siebkorn Durchgang||||#03Siebkorn Durchgang||");
    // The first 40 characters end exactly after "#C6". The rest of the row, with the sieves from 7
    // on, is left out of the comparison.
    EXPECT_EQ(t.heads[1].substr(0, 40), "|Datum||#Crungs-|#C1|#C2|#C3|#C4|#C5|#C6");
}

TEST(StatTabelleTest, SecondaryColumnsFollowValuesAndRequirements)
{
    // The first group ends in "E III", which brings the alkali column; a line with a blank there
    // gets none. The second group, the passings, is empty, and the third holds the secondary
    // values 12 and 8.
    const std::string line = "VERSUCH={1;d;s;n;m;1;E III}{}{12;8;;;;;;;;;;;;}{1@2@;}{3@}";
    // Grain shape and flakiness have values; flakiness is not required.
    const CStatistik s = Parsed({"TYP=M", "IS_NOETIG_VA_PLATT=0", "IS_NOETIG_VA_PETRO=1", line});
    StatTabelle t;
    t.Build(s, 28800, StatMasse(), false);
    EXPECT_TRUE(t.block.alkali);
    // Without empty columns a secondary column needs a value as well as a required test. The 12 in
    // slot 0 has both; the 8 in slot 1 is dropped because of IS_NOETIG_VA_PLATT=0, so one column
    // is left. A test without an IS_NOETIG_ key of its own counts as required.
    EXPECT_TRUE(t.block.secondary[0]);
    EXPECT_FALSE(t.block.secondary[1]);
    EXPECT_EQ(t.block.secondaryCount, 1);
    // Petrography comes as a fixed block of eight columns once it is required, however few values
    // the line has. Composition is not asked for here and takes none.
    EXPECT_EQ(t.block.petroCount, 8);
    EXPECT_EQ(t.block.compositionCount, 0);

    // Empty columns wanted: every required test gets its column, the crushed faces two;
    // flakiness is not required.
    StatTabelle empty;
    // This statistic has no test line at all, so with the last argument true the columns can come
    // from the requirements alone.
    empty.Build(Parsed({"TYP=M", "IS_NOETIG_VA_PLATT=0"}), 28800, StatMasse(), true);
    EXPECT_EQ(empty.block.secondaryCount, 8);

    // Railway: neither alkali, petrography nor composition.
    const CStatistik railway =
        Parsed({"TYP=MD", "IS_NOETIG_VA_PETRO=1", "IS_NOETIG_VA_RCZUS=1", "VA_RCZUS_MATERIALIEN=Beton@", line});
    StatTabelle r;
    r.Build(railway, 28800, StatMasse(), false);
    EXPECT_FALSE(r.block.alkali);
    EXPECT_EQ(r.block.petroCount + r.block.compositionCount, 0);
    // The same line gives two columns here and one above: this statistic does not switch VA_PLATT
    // off, so the 12 and the 8 both count.
    EXPECT_EQ(r.block.secondaryCount, 2);
}

TEST(StatTabelleTest, CompositionHeadsFromTheMaterialNames)
{
    const CStatistik s =
        Parsed({"TYP=M", "IS_NOETIG_VA_RCZUS=1", "VA_RCZUS_MATERIALIEN=Beton@@Asphaltgranulat und Teer@Ziegel@"});
    StatTabelle t;
    t.Build(s, 28800, StatMasse(), false);
    // The names are separated by "@". The empty name between the two "@" in a row and the one
    // after the last "@" give no column, which leaves Beton, Asphaltgranulat und Teer, and Ziegel.
    ASSERT_EQ(t.block.compositionCount, 3);
    // rfind picks the last spanning head of the row. Its span equals the number of materials, and
    // two empty cells follow for the second and third.
    EXPECT_EQ(t.heads[0].substr(t.heads[0].rfind("#03")), "#03Stoffliche Zusammensetzung||");
    // A long name is broken at a space: "Asphaltgranulat" stands in the second head row and "und
    // Teer" below it in the third, both centred.
    EXPECT_NE(t.heads[1].find("|#CAsphaltgranulat|"), std::string::npos) << t.heads[1];
    EXPECT_NE(t.heads[2].find("|#Cund Teer|"), std::string::npos) << t.heads[2];
}

TEST(StatTabelleTest, MarkupAndExportCells)
{
    using namespace cell_format;
    struct Markup
    {
        const char* text;
        const char* shown;
        int span;
        Align align;
    };
    // Two digits after "#" are a span and centre the text, "#C" centres and "#R" sets it right,
    // both over one column. With another letter only the "#" is dropped and the text stays left,
    // as it does without a marker.
    const Markup markups[] = {{"#08Petrographie", "Petrographie", 8, Align::Centre},
                              {"#C16", "16", 1, Align::Centre},
                              {"#RFoo", "Foo", 1, Align::Right},
                              {"#x", "x", 1, Align::Left},
                              {"plain", "plain", 1, Align::Left}};
    for (const Markup& m : markups) {
        // The start values differ from the 1 and Left of a plain cell, so a call that left its
        // results unset would show.
        int span = 0;
        Align align = Align::Right;
        EXPECT_EQ(ParseCellFormat(m.text, span, align), m.shown);
        EXPECT_EQ(span, m.span) << m.text;
        EXPECT_EQ(align, m.align) << m.text;
    }
    struct Export
    {
        const char* text;
        const char* cell;
    };
    // A plain number gets a decimal comma and no space in front: 98.5 becomes 98,5. Text that only
    // resembles a number, such as "5a", "<0.063" or "1.234.5", keeps its characters and gets a
    // leading space. "E III" and "-3.5" pass as they are, and an empty cell still writes its TAB.
    const Export cells[] = {{"98.5", "98,5\t"},      {"100", "100\t"},     {"1.234.5", " 1.234.5\t"},
                            {"<0.063", " <0.063\t"}, {"5a", " 5a\t"},      {"-3.5", "-3.5\t"},
                            {".5", " .5\t"},         {"E III", "E III\t"}, {"", "\t"}};
    for (const Export& e : cells) {
        std::string out;
        AppendExportCell(out, e.text, 1);
        EXPECT_EQ(out, e.cell) << e.text;
    }
    std::string out;
    // Unlike the cell export above, the text export does not turn 12.5 into a number: it keeps the
    // point and gets the leading space. The last argument is the number of TABs, so a text over
    // two columns is followed by two.
    AppendExportText(out, "12.5", 2);
    AppendExportText(out, "Kies", 1);
    EXPECT_EQ(out, " 12.5\t\tKies\t");
    // The marks "_*" and "_#" at the end of a value carry its colour and are not part of the
    // number.
    EXPECT_EQ(StripMarkers("75_*"), "75");
    EXPECT_EQ(StripMarkers("35_#"), "35");
}

// A test line drawn on a page and exported: conformity yes/no, red and orange marks, the
// light red petrography block.
TEST(StatTabelleTest, TestLineCells)
{
    const CStatistik s = Parsed({"TYP=M", "SIEBTURM=2;8", "IS_NOETIG_VA_PETRO=1",
                                 "VERSUCH={101;03.03.2025;Trocken;n;m;0; }{98.5_*;35_#}{12;;;;;;;;;;;;}{1@2_*@3@;}"});
    StatTabelle t;
    t.Build(s, 28800, StatMasse(), false);
    StatZeichner z;
    // The positions come from the finished table, so Build has to run before this call.
    z.SetPositions(t);
    z.SetPrintMode(true);
    RecordingDeviceContext dc;
    std::string out;
    // The row runs from -5000 down to -5400: y decreases towards the bottom of the page.
    const Rect row{1000, -5000, 28000, -5400};
    StatLineDrawer(z).DrawLine(&dc, row, s.GetTests()[0], &out);
    // The export takes the stored values, not the drawn ones: the verdict stays 0 and the marks
    // are gone. The line ends after 15 TABs, one for each column: four basic ones, two sieves, one
    // secondary column and eight for petrography, five of them empty.
    EXPECT_EQ(out, " 101\t 03.03.2025\tTrocken\t0\t98,5\t35\t12\t1\t2\t3\t\t\t\t\t\t");
    const auto texts = dc.Texts();
    // On the page the verdict 0 is written out as "nein", and 98.5 keeps its point.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "nein"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "98.5"), 1);
    int red = 0, orange = 0, light = 0;
    for (const DcRecord* r : dc.Find(DcRecordKind::FillSolidRect)) {
        red += r->color == StatZeichner::kRed;
        orange += r->color == StatZeichner::kOrange;
        light += r->color == StatZeichner::kLightRed;
    }
    EXPECT_EQ(red, 3); // conformity "nein", 98.5 and the petrography value 2
    // The one orange cell is the 35, marked "_#"; the red marks are "_*".
    EXPECT_EQ(orange, 1);
    EXPECT_EQ(light, 1);

    RecordingDeviceContext yes;
    // A null text pointer draws without exporting. The table still has its petrography columns,
    // but with verdict 1, no marks and no petrography values nothing is filled, not even the light
    // red block.
    StatLineDrawer(z).DrawLine(&yes, row, "{102;d;s;n;m;1; }{}{}", nullptr);
    EXPECT_NE(yes.FindText("ja"), nullptr);
    EXPECT_TRUE(yes.Find(DcRecordKind::FillSolidRect).empty());
}

TEST(StatTabelleTest, EnglishCellsShowTheSievingAndVerdictsTranslatedAndExportThemAsStored)
{
    LanguageTestFolder language;
    // The language is switched before the statistic is read and the table built, as their texts
    // depend on it.
    language.UseShippedEnglish();
    const CStatistik s = Parsed({"TYP=M", "SIEBTURM=2;8", "VERSUCH={101;03.03.2025;Nass;n;m;1; }{98.5;35}{}"});
    StatTabelle t;
    t.Build(s, 28800, StatMasse(), false);
    StatZeichner z;
    z.SetPositions(t);
    z.SetPrintMode(true);
    RecordingDeviceContext dc;
    std::string out;
    StatLineDrawer(z).DrawLine(&dc, Rect{1000, -5000, 28000, -5400}, s.GetTests()[0], &out);
    EXPECT_NE(dc.FindText("Wet"), nullptr);
    EXPECT_NE(dc.FindText("yes"), nullptr);
    EXPECT_EQ(dc.FindText("Nass"), nullptr);
    EXPECT_EQ(dc.FindText("ja"), nullptr);
    // The TABs on both sides make sure that the whole cell is "Nass", with no translated word
    // beside it.
    EXPECT_NE(out.find("\tNass\t"), std::string::npos) << out;
}

// The main program writes the sieving word and the test kind in its own language: brenlo
// shows them in its language whichever wrote the file, and any other text as it stands.
TEST(StatTabelleTest, SievingAndTestKindOfAFileWrittenInTheOtherLanguage)
{
    LanguageTestFolder language;
    language.UseShippedEnglish();
    struct Case
    {
        const char* code;
        const char* sieving;
        const char* kind;
        const char* shownSieving;
        const char* shownKind;
    };
    const Case cases[] = {
        {"de", "Wet", "Internal inspection", "Nass", "Eigenüberwachung"},
        {"en", "Trocken", "Eigenüberwachung", "Dry", "Internal inspection"},
        {"de", "Nass", "Eigenüberwachung", "Nass", "Eigenüberwachung"},
        {"de", "feucht", "Werk", "feucht", "Werk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.sieving);
        // The language is set before the file is read and stays for the whole case, so reading,
        // drawing and the test kind see the same one.
        Language().LanguageCode = c.code;
        const CStatistik s = Parsed({"TYP=M", "SIEBTURM=2;8", std::string("PRUEFART=") + c.kind,
                                     std::string("VERSUCH={101;03.03.2025;") + c.sieving + ";n;m;1; }{98.5;35}{}"});
        StatTabelle t;
        t.Build(s, 28800, StatMasse(), false);
        StatZeichner z;
        z.SetPositions(t);
        RecordingDeviceContext dc;
        std::string out;
        StatLineDrawer(z).DrawLine(&dc, Rect{1000, -5000, 28000, -5400}, s.GetTests()[0], &out);
        EXPECT_NE(dc.FindText(c.shownSieving), nullptr);
        // The export keeps the word of the file. In the first case "Wet" is drawn as "Nass" but
        // exported as "Wet".
        EXPECT_NE(out.find(std::string("\t") + c.sieving + "\t"), std::string::npos) << out;
        // The test kind is translated by the statistic itself, so it needs no drawing. "Werk"
        // belongs to neither language and comes back unchanged.
        EXPECT_EQ(s.TestKind(), c.shownKind);
    }
}

TEST(StatTabelleTest, SpanningHeadCoversItsColumns)
{
    const CStatistik s = Parsed({"TYP=M", "IS_NOETIG_VA_PETRO=1"});
    StatTabelle t;
    t.Build(s, 28800, StatMasse(), false);
    StatZeichner z;
    z.SetPositions(t);
    z.SetPrintMode(true);
    RecordingDeviceContext dc;
    std::string out;
    // The prefix "SPKO1:" tells DrawLine that the rest is the first head row with its cell
    // markers, not a test line.
    StatLineDrawer(z).DrawLine(&dc, Rect{0, 0, 28000, -400}, "SPKO1:" + t.heads[0], &out);
    // The markers are gone and the spanning head writes its text once, followed by eight TABs, one
    // for each column it covers. With the four basic heads that makes 12.
    EXPECT_EQ(out, "Prüf-Nr.\tEntnahme-\tSiebung\tAnforde-\tPetrographie\t\t\t\t\t\t\t\t");
    const auto texts = dc.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Petrographie"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Summe"), 0);
}

TEST(StatTabelleTest, StatisticsRowsStartAtConformityWithX)
{
    const CStatistik s = Parsed({"TYP=M", "SIEBTURM=2;8"});
    StatTabelle t;
    t.Build(s, 28800, StatMasse(), false);
    StatZeichner z;
    z.SetPositions(t);
    // The label spans the columns before the conformity column, in the text as on screen: the
    // values stand in the columns of their heads.
    std::string counts;
    // With no device and an empty rectangle the call only writes the text. The "X" puts the 4 into
    // the conformity column and the 2 into the first sieve column. The second group belongs to
    // secondary columns, which this table does not have, so its 3 and 1 do not appear.
    StatLineDrawer(z).DrawLine(nullptr, Rect{}, "STATISTIK:Prüfungen gesamt [Anzahl]:|{X4;2}{3;1;;;;;}", &counts);
    EXPECT_EQ(counts, "Prüfungen gesamt [Anzahl]:\t\t\t4\t2\t\t");
    std::string mean;
    StatLineDrawer(z).DrawLine(nullptr, Rect{}, "STATISTIK:Mittelwert:|{37.5;77.5}{}", &mean);
    // Without the "X" the values start at the first sieve, one column further right: four TABs
    // after the label instead of three.
    EXPECT_EQ(mean, "Mittelwert:\t\t\t\t37,5\t77,5\t");
    std::string heads;
    StatLineDrawer(z).DrawLine(nullptr, Rect{}, "SPKO2:" + t.heads[1], &heads);
    // Gives the zero-based column of a cell by counting the TABs before its first occurrence. The
    // cell must occur in the text, as the position found is used as the end of the range.
    const auto column = [](const std::string& text, const std::string& cell) {
        return std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(text.find(cell)), '\t');
    };
    // In the second head row the sieve 2 is exported as " 2", with the leading space of text that
    // looks like a number. The mean 37,5 must stand in the same column.
    EXPECT_EQ(column(mean, "37,5"), column(heads, " 2\t"));
    EXPECT_EQ(column(counts, "4\t"), t.block.ConformityColumn());
}

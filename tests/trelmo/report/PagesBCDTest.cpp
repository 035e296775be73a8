// Pages B (petrography), C (crushed faces and the sections below) and D (alkali) on the
// recording device context.
#include "ReportTestSupport.h"
#include "SectionRecords.h"
#include "tests/support/LanguageTestFolder.h"
#include "trelmo/records/TestValueParts.h"
#include "trelmo/report/PageCTextIds.h"
#include "trelmo/report/ReportDrawing.h"
#include "trelmo/report/AlkaliTable.h"
#include "trelmo/report/TableLayout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <tuple>

using namespace reporttest;
using namespace sectionrecords;

namespace {

// A record whose material names the secondary tests and which lists them as done.
CVersuch WithTests(const std::string& secondary, const std::string& list)
{
    // The material line and the material record share the id USR-0004, which ties them together.
    // The secondary tests go into the sixth brace group of the record, while the list of tests
    // done is a field of its own; a test's bracketed key, such as VA_BRUCH, stands in both.
    CVersuch r;
    r.SetFieldRaw(Fld::MaterialLine, ";;Recycling-Baustoff 0/32;;;;;;[USR-0004]");
    r.SetMaterialRecord("{0}{USR-0004|Recycling-Baustoff 0/32|||||}{}{||Werkseigene Produktionskontrolle}{}{"
                        + secondary + "}");
    r.SetFieldRaw(Fld::TestParts, list);
    r.SetFieldPart(Fld::Basic, Basic::TestNumber, "RC-2024-031");
    return r;
}

std::vector<const DcRecord*> NonEmptyTexts(const RecordingDeviceContext& dc)
{
    // The pointers lead into the context's own records, so use them only while that context lives
    // and before its records are cleared or added to.
    std::vector<const DcRecord*> out;
    for (const DcRecord& r : dc.Records())
        if ((r.kind == DcRecordKind::TextOut || r.kind == DcRecordKind::DrawText) && !r.text.empty())
            out.push_back(&r);
    return out;
}

} // namespace

TEST(PageD, LayoutTextsGiveTheRuledTable)
{
    TableLayout rules;
    rules.Parse(kAlkaliTableRules);
    EXPECT_TRUE(rules.cells.empty());
    std::set<std::tuple<int, int, int, int>> unique;
    int lowest = 0;
    // Each rule must be exactly one grid step long, across or down. Together with the set, which
    // would swallow a duplicate, this shows that the 476 rules are 476 different unit edges.
    for (const TableLayout::Rule& r : rules.rules) {
        EXPECT_EQ(std::abs(r.c2 - r.c1) + std::abs(r.r2 - r.r1), 1) << r.c1 << " " << r.r1;
        unique.insert({r.c1, r.r1, r.c2, r.r2});
        lowest = std::max({lowest, r.r1, r.r2});
    }
    EXPECT_EQ(rules.rules.size(), 476u);
    EXPECT_EQ(unique.size(), 476u);
    EXPECT_EQ(lowest, 29);

    TableLayout parsed;
    // The group without bars becomes a rule and the ones with bars become cells. The group behind
    // the empty {} adds no cell, so the count stays at three. The parser keeps "#A0" as it stands;
    // no value is filled in at this stage.
    parsed.Parse("{02 3 4 5 1}{0 13 1 14|a_L|Masse}{2 2 3 3|f_mono|#A0}{4 4 5 5|s_0 a_R|x}{}{1 1 2 2||never}");
    ASSERT_EQ(parsed.rules.size(), 1u);
    EXPECT_EQ(parsed.rules[0].c1, 2);
    ASSERT_EQ(parsed.cells.size(), 3u);
    EXPECT_EQ(parsed.cells[0].align, TableLayout::Align::Left);
    EXPECT_EQ(parsed.cells[0].style, TableLayout::Style::Text);
    EXPECT_EQ(parsed.cells[1].style, TableLayout::Style::Value);
    EXPECT_EQ(parsed.cells[1].text, "#A0");
    EXPECT_EQ(parsed.cells[2].align, TableLayout::Align::Right);
}

TEST(PageD, ClassificationFromTheAlkaliValues)
{
    // Reading ends at the first empty entry: KG1 and KG2 are taken, and E_O behind the double bar
    // is not.
    EXPECT_EQ(ReadAlkaliValues("KG1:4|KG2:8||E_O:EI-O|").size(), 2u);
    // A value ends at its second colon, so "12:x" yields "12".
    EXPECT_EQ(ReadAlkaliValues("A0:12:x|").at("A0"), "12");

    CVersuch record = WithTests("[VA_ALKALI|3|3]", "[VA_ALKALI:8]");
    record.SetFieldRaw(Fld::Alkali, "A0:4012.5|B20:X|E_O:EI-O|E_OF:EI-OF|KG1:2|KG2:16|M013:251.3|M214:12.7|");
    // LaidOut gives a page whose origins are already set, so that one section's method can be
    // called directly. Tests that go through PrintPage start from MakePage instead.
    auto page = LaidOut(record);
    RecordingDeviceContext dc(TypicalPrinter());
    page->PrintAlkaliClassification(dc);
    // A section must hand the device context back with the state it found, because the sections of
    // a page draw on the same context one after the other.
    EXPECT_TRUE(dc.StateIsAsConstructed()) << dc.StateChangesSinceConstruction();
    const DcRecord* value = dc.FindText("4012.5");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->state.font, page->Fonts().Courier330Bold);
    EXPECT_EQ(value->format & DrawTextFormat::Center, DrawTextFormat::Center);
    // The sentence: values in bold between the fixed pieces.
    std::string sentence;
    // The pieces of the sentence are drawn from the current position, and the UpdateCP flag picks
    // them out from the table's texts. The added bar marks where one piece ends, so the comparison
    // also checks how the sentence is split: "2/16 mm" is one piece built from KG1 and KG2.
    for (const DcRecord* r : dc.Find(DcRecordKind::TextOut))
        if (r->state.textAlign & TextAlign::UpdateCP)
            sentence += r->text + "|";
    EXPECT_NE(sentence.find("2/16 mm|         ist als        |EI-O - EI-OF|        einzustufen.|"), std::string::npos)
        << sentence;

    // Row 13's label: "G" on the line, "NW" lowered by 90, ")" back, one after the other.
    const DcRecord* before = dc.FindText("Masse nach NaOH-Test (abzügl. G");
    // y grows upward, so the lowered index has the smaller y. Each piece must start at the x where
    // the one before it ends, origin plus width.
    const DcRecord* index = dc.FindText("NW");
    const DcRecord* after = dc.FindText(")");
    ASSERT_TRUE(before && index && after);
    EXPECT_EQ(index->lines[0].origin.y, before->lines[0].origin.y - 90);
    EXPECT_EQ(after->lines[0].origin.y, before->lines[0].origin.y);
    EXPECT_EQ(index->lines[0].origin.x, before->lines[0].origin.x + before->lines[0].width);
    EXPECT_EQ(after->lines[0].origin.x, index->lines[0].origin.x + index->lines[0].width);

    // Without classes and group: the fixed pieces with empty values, and the whole grid.
    record.SetFieldRaw(Fld::Alkali, "|KG1:4|");
    // The leading bar makes the first entry empty, so reading stops there and even KG1:4 is not
    // taken. The same page object is used again: it reads the record while printing, so a change
    // to the record shows without a new layout, and the record has to outlive the page.
    RecordingDeviceContext empty(TypicalPrinter());
    page->PrintAlkaliClassification(empty);
    // One line per rule of the layout text, the same 476 as in the parsing test, drawn whether or
    // not there are values.
    EXPECT_EQ(empty.Find(DcRecordKind::LineTo).size(), 476u);
    EXPECT_NE(empty.FindText(" - "), nullptr);
    EXPECT_NE(empty.FindText("/ mm"), nullptr);
}

TEST(PageC, CrushedFacesFormsAndLabels)
{
    // A requirement is stored as the number and its direction: 90_GE prints as ">= 90".
    CVersuch record = WithTests("[VA_BRUCH|30_GE|5_LE|||90_GE|1_LE|]", "[VA_BRUCH:8]");
    // Fractions 0 and 2 hold data, fraction 1 was skipped.
    SetParts(record, Fld::Crushed,
             {{18, "8/11@11/16@16/22"},
              {19, "2"},
              {20, "1000@1204.2@60.2@412.3@20.6@120.0@6.0@100.1@5.0@92.0@96.0@1300"},
              {22, "1000@1511.0@75.5@300.0@15.0@110.0@5.5@80.0@4.0@95.0@97.5@1800"},
              {3, "1"},
              {4, "2"},
              {34, "96.7"}});
    // Part 18 names the fractions, and the values of fraction i stand in part 20 + i. Part 21 is
    // not set here, so fraction 1, "11/16", has no data.
    auto page = LaidOut(record);
    const Point origin = page->Layout().CrushedFacesOrigin;
    RecordingDeviceContext dc(TypicalPrinter());
    // The returned height covers the printed rows only: two rows of 350 and 4200 for the rest,
    // 4900 in all, though three fractions are named.
    EXPECT_EQ(page->PrintCrushedFacesByMethod(dc, 2), 2 * 350 + 4200);
    // Each row is labelled by the fraction whose values it shows.
    const DcRecord* second = dc.FindText("16/22");
    ASSERT_NE(second, nullptr);
    // Fraction 2 is the second row printed, so it lies one row step of 350 under the first, not
    // two. Its value stands 40 lower than its label: 1600 + 80 + 350 against 1600 + 350 + 40.
    EXPECT_EQ(dc.FindText("1511.0")->points[0].y, origin.y - 1600 - 80 - 350);
    EXPECT_EQ(second->points[0].y, origin.y - 1600 - 350 - 40);
    EXPECT_EQ(dc.FindText("11/16"), nullptr);
    EXPECT_NE(dc.FindText("Einwaage"), nullptr);
    EXPECT_NE(dc.FindText("Gewichtete"), nullptr);
    // Requirement cells: bare numbers print nothing, limits their sign.
    EXPECT_NE(dc.FindText(">= 90"), nullptr);
    EXPECT_TRUE(dc.StateIsAsConstructed()) << dc.StateChangesSinceConstruction();

    // Method 1 prints other columns from the same stored parts. The twelfth value of a part, 1300
    // here, has no place among them and must not slip into a neighbouring column.
    RecordingDeviceContext one(TypicalPrinter());
    page->PrintCrushedFacesByMethod(one, 1);
    EXPECT_EQ(one.FindText("Einwaage"), nullptr);
    EXPECT_NE(one.FindText("ganzz. ger.:"), nullptr);
    EXPECT_EQ(one.FindText("1300"), nullptr); // the sample-mass cell has no column

    // The older form, n = 0: frame, labels and rows without values; room 4700.
    CVersuch bare = WithTests("", "[VA_BRUCH:1]");
    // With no values stored the form must still take its full height, and no cell may print a
    // failed number as "nan".
    auto barePage = LaidOut(bare);
    RecordingDeviceContext older(TypicalPrinter());
    EXPECT_EQ(barePage->PrintCrushedFaces(older), 4700);
    EXPECT_NE(older.FindText("Anteil:"), nullptr);
    EXPECT_NE(older.FindText("Sollw. erfüllt?"), nullptr);
    for (const DcRecord* r : NonEmptyTexts(older))
        EXPECT_EQ(r->text.find("nan"), std::string::npos);
}

// The older form labels its rows from the fraction list too: the fractions pordex wrote
// print in the page's decimal mark, one the user typed as typed.
TEST(PageC, OlderFormFractionSizesInThePagesLanguage)
{
    CVersuch record = WithTests("[VA_BRUCH|30_GE|5_LE|||90_GE|1_LE|]", "[VA_BRUCH:8]");
    // Part 8 lists the fractions, separated by the two bytes C2 BF. The literals are split after
    // the separator because a hex escape takes in every hex digit that follows: written in one
    // piece, \xBF16 would be read as a single escape.
    SetParts(record, Fld::Crushed,
             {{8,
               "4/5,6\xC2\xBF"
               "16,0/22,4\xC2\xBF"
               "7/9,5"},
              {20, "1000@1204.2@60.2"},
              {21, "1000@1511.0@75.5"},
              {22, "1000@1300.0@70.1"}});
    // Each call lays out and prints the page afresh, so the language in force at that moment
    // decides the texts. Copies of the strings are returned, because the records end with the
    // local device context.
    const auto labels = [&record] {
        RecordingDeviceContext dc(TypicalPrinter());
        LaidOut(record)->PrintCrushedFaces(dc);
        std::set<std::string> texts;
        for (const DcRecord* r : NonEmptyTexts(dc))
            texts.insert(r->text);
        return texts;
    };
    const std::set<std::string> german = labels();
    for (const char* text : {"4/5,6", "16,0/22,4", "7/9,5"})
        EXPECT_EQ(german.count(text), 1u) << text;
    // The German labels must be collected before this point; from here on the shipped English
    // texts are in use.
    LanguageTestFolder english;
    english.UseShippedEnglish();
    const std::set<std::string> shown = labels();
    for (const char* text : {"4/5.6", "16.0/22.4", "7/9,5"})
        EXPECT_EQ(shown.count(text), 1u) << text;
    // Finding the point form is not enough; the comma form must be gone, or a label could have
    // been drawn in both.
    EXPECT_EQ(shown.count("4/5,6"), 0u);
}

// The labels of the table by method end before the next column's rule in either language
// ("Requirement:" is longer than "Sollwert:"), in both forms of the table.
TEST(PageC, MethodTableLabelsStayInTheirCells)
{
    CVersuch record = WithTests("[VA_BRUCH|30_GE|5_LE|||90_GE|1_LE|]", "[VA_BRUCH:8]");
    SetParts(record, Fld::Crushed, {{18, "8/11"}, {19, "2"}, {20, "1000@1204.2@60.2@412.3@20.6@120.0@6.0"}});
    auto check = [&record](const char* language) {
        for (int method : {1, 2}) {
            SCOPED_TRACE(std::string(language) + ", method " + std::to_string(method));
            auto page = LaidOut(record);
            const int x = page->Layout().CrushedFacesOrigin.x;
            // The label columns and the rules right of them; labels start 100 inside.
            const int rules[] = {x - 300, x + 1300, x + 2900};
            RecordingDeviceContext dc(TypicalPrinter());
            page->PrintCrushedFacesByMethod(dc, method);
            int labels = 0;
            for (const DcRecord* r : dc.Find(DcRecordKind::TextOut)) {
                // The two label columns are recognised by where their texts start, 100 right of a
                // rule, and by left alignment; value cells are passed over. The text must also end
                // 100 before the next rule, which leaves 1600 - 200 = 1400 for a label.
                for (int c = 0; c < 2; ++c) {
                    if (r->text.empty() || r->points[0].x != rules[c] + 100
                        || (r->state.textAlign & TextAlign::HorizontalMask) != TextAlign::Left)
                        continue;
                    ++labels;
                    EXPECT_LE(r->rect.right, rules[c + 1] - 100) << r->text;
                }
            }
            // Guards the filter above: if the labels moved and none matched, the width check would
            // pass without having looked at anything.
            EXPECT_GE(labels, 6);
            EXPECT_TRUE(dc.StateIsAsConstructed()) << dc.StateChangesSinceConstruction();
        }
    };
    check("German");
    LanguageTestFolder english;
    english.UseShippedEnglish();
    // Makes sure that the longer English word is really in use; otherwise the second run would
    // only measure the German labels again.
    ASSERT_EQ(MakeTranslatedText(kTextMethodRequired, "Sollwert:"), "Requirement:");
    check("English");
}

// The older form's heads and row labels stay between the rules of their cells and inside the
// table's frame in either language ("Requirement met?" is longer than "Sollw. erfüllt?"); only
// the rule between the two right groups starts above "bruchflächig", as the form always had it.
TEST(PageC, OlderFormHeadsAndLabelsStayInTheirCells)
{
    CVersuch record = WithTests("[VA_BRUCH|30_GE|5_LE|||90_GE|1_LE|]", "[VA_BRUCH:8]");
    // As in the other older-form test, the literal is split so that the digits of "11/16" do not
    // become part of the hex escape before them.
    SetParts(record, Fld::Crushed,
             {{8,
               "8/11\xC2\xBF"
               "11/16"},
              {20, "1204.2@60.2@5.0@412.3@20.6@120.0@6.0@100.1@5.0@92.0"},
              {21, "1511.0@75.5@5.0@300.0@15.0@110.0@5.5@80.0@4.0@95.0"},
              {37, "2715.2"},
              {31, "5.0"},
              {3, "1"},
              {4, "2"},
              {34, "96.7"}});
    auto check = [&record](const char* language) {
        SCOPED_TRACE(language);
        auto page = LaidOut(record);
        const int x = page->Layout().CrushedFacesOrigin.x;
        RecordingDeviceContext dc(TypicalPrinter());
        page->PrintCrushedFaces(dc);
        std::vector<const DcRecord*> upright;
        for (const DcRecord* line : dc.Find(DcRecordKind::LineTo))
            if (line->points[0].x == line->points[1].x)
                upright.push_back(line);
        // The upright rules are the walls between the cells, so their number is fixed before texts
        // are measured against them. A failed ASSERT leaves only this lambda, and the run in the
        // other language still takes place.
        ASSERT_EQ(upright.size(), 12u);
        // Looked up in the language of the current run, so that the one excepted text is
        // recognised in English as well.
        const std::string kept = MakeTranslatedText(kTextOlderCrushed, "bruchflächig");
        int inside = 0;
        for (const DcRecord* r : NonEmptyTexts(dc)) {
            const Extent e = ExtentOf(*r);
            // Title above the table and the closing block under it.
            if (e.top > page->Layout().CrushedFacesOrigin.y || r->text == kept)
                continue;
            // Stays true only for a text whose top lies under the lower end of every upright rule.
            // That is how the closing block is told from the table without naming its texts.
            bool below = true;
            for (const DcRecord* line : upright) {
                const int lx = line->points[0].x;
                const int low = std::min(line->points[0].y, line->points[1].y);
                const int high = std::max(line->points[0].y, line->points[1].y);
                below = below && e.top < low;
                // A rule crosses a text when its x lies strictly between the text's edges and its
                // span overlaps the text's height. Merely touching an edge does not count.
                EXPECT_FALSE(lx > e.left && lx < e.right && low < e.top && high > e.bottom)
                    << r->text << " across the rule at x " << lx;
            }
            if (below)
                continue;
            ++inside;
            EXPECT_GE(e.left, x + 50) << r->text;
            EXPECT_LE(e.right, x + 16900 - 50) << r->text;
        }
        // Without a lower limit the test would pass if the table were empty or the skips above
        // caught everything.
        EXPECT_GE(inside, 30);
        const DcRecord* met = dc.FindText(MakeTranslatedText(kTextOlderRequiredMet, "Sollw. erfüllt?"));
        ASSERT_NE(met, nullptr);
        // The anchor lies 100 left of x + 1900 and the text may not start before x + 100, so the
        // longer English label has to fit into 1700.
        EXPECT_EQ(met->points[0].x, x + 1900 - 100);
        EXPECT_GE(ExtentOf(*met).left, x + 100);
        EXPECT_TRUE(dc.StateIsAsConstructed()) << dc.StateChangesSinceConstruction();
    };
    check("German");
    LanguageTestFolder english;
    english.UseShippedEnglish();
    ASSERT_EQ(MakeTranslatedText(kTextOlderRequiredMet, "Sollw. erfüllt?"), "Requirement met?");
    check("English");
}

// A sand with its sand equivalent and no other test of page C: the page is printed, and holds
// the result.
TEST(PageC, SandEquivalentAloneOpensThePage)
{
    CVersuch record = WithTests("[VA_SANDEQ|]", "[VA_GRUND:1][VA_SANDEQ:8]");
    // The string holds the single results 85 and 87 and also their mean, 86. The mean is the value
    // looked for below.
    record.SetSandEqData("|10|85|||10|87||86|>= 60||ja");
    ASSERT_EQ(record.CountReportPages(), 1);
    auto page = MakePage(record);
    EXPECT_EQ(page->PageLetter(), 'C');
    RecordingDeviceContext dc(TypicalPrinter());
    page->PrintPage(dc, kPage);
    const DcRecord* mean = dc.FindText("Mittelwert [%]");
    const DcRecord* value = dc.FindText("86");
    ASSERT_NE(mean, nullptr);
    ASSERT_NE(value, nullptr);
    // Equal heights show that the value stands on the line of its label and is not another 86
    // elsewhere on the page.
    EXPECT_EQ(value->points[0].y, mean->points[0].y);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(OutsidePage(dc, kPage).empty()) << OutsidePage(dc, kPage).front();
}

// The editor stores its verdict as the German word; it prints in the page's language.
TEST(PageC, SandEquivalentVerdictPrintsInThePagesLanguage)
{
    CVersuch record = WithTests("[VA_SANDEQ|]", "[VA_GRUND:1][VA_SANDEQ:8]");
    record.SetSandEqData("|10|85|||10|87||86|>= 60||Ja");
    {
        // The German run has to come first, before the shipped English is put in use below; both
        // print the same stored verdict.
        RecordingDeviceContext dc(TypicalPrinter());
        MakePage(record)->PrintPage(dc, kPage);
        EXPECT_NE(dc.FindText("Ja"), nullptr);
    }
    LanguageTestFolder language;
    language.UseShippedEnglish();
    RecordingDeviceContext dc(TypicalPrinter());
    MakePage(record)->PrintPage(dc, kPage);
    EXPECT_EQ(dc.FindText("Ja"), nullptr);
    EXPECT_NE(dc.FindText("yes"), nullptr);
}

TEST(PageC, OffsetsChainTheSections)
{
    CVersuch record =
        WithTests("[VA_BRUCH|][VA_RCZUS|][VA_SANDEQ|][VA_100MM|]", "[VA_BRUCH:8][VA_RCZUS:8][VA_SANDEQ:8][VA_100MM:8]");
    SetParts(record, Fld::Crushed, {{18, "8/16@16/32"}, {19, "2"}, {20, "1@2@3"}, {21, "1@2@3"}});
    SetParts(record, Fld::RecycledMix,
             {{0, "2500.0"},
              {1, "100.0"},
              {2, "Beton@Ziegel@Asphalt"},
              {3, "90_GE@10_LE@"},
              {4, "2000.0@300.0@200.0"},
              {5, "80.0@12.0@8.0"},
              {6, "1@2@3"}});
    SetParts(record, Fld::Over100mm, {{0, "1.2"}, {2, "<= 5"}, {3, "2"}, {10, "310.0"}});
    record.SetSandEqData("|x|72|||x|70||71|>= 65|74|ja");
    auto page = MakePage(record);
    // The sections share one offset that grows as each is printed. Crushed faces take 4900 and a
    // gap of 300, which gives 5200. The composition adds 6220 and brings it to 11420, and the sand
    // equivalent adds 3300 and brings it to 14720, where the last section starts.
    RecordingDeviceContext dc(TypicalPrinter());
    page->PrintPage(dc, kPage);
    const int top = kPage.top - 5500;
    // Crushed faces n = 2 (height 5200), composition (+5920 +300), sand equivalent (+3000 +300).
    EXPECT_EQ(dc.FindText("Stoffliche Zusammensetzung")->points[0].y, top - 5200 + 500);
    // The label "Einzelwerte [%]" stands 550 under the top of its section, and the composition's
    // title stands 500 above its own offset. Changing the height of one section moves each section
    // under it.
    EXPECT_EQ(dc.FindText("Einzelwerte [%]")->points[0].y, top - 11420 - 550);
    EXPECT_EQ(dc.FindText("Bestimmung der Körner mit einer Länge > 100 mm")->points[0].y, top - 14720);
    EXPECT_NE(dc.FindText("Anforderung erfüllt: Nein"), nullptr);
    EXPECT_NE(dc.FindText(">= 90"), nullptr);
    // States "1", "2" and others; row 12 in Times.
    EXPECT_NE(dc.FindText("ja"), nullptr);
    EXPECT_NE(dc.FindText("nein"), nullptr);
    EXPECT_TRUE(OutsidePage(dc, kPage).empty()) << OutsidePage(dc, kPage).front();
    EXPECT_TRUE(dc.StateIsAsConstructed()) << dc.StateChangesSinceConstruction();

    // Without a total mass the composition is left out and the offset only grows by 300.
    record.SetFieldPart(Fld::RecycledMix, 0, "");
    // The page is printed again without a new layout, so the offsets are worked out anew from the
    // record at each printing.
    RecordingDeviceContext noMix(TypicalPrinter());
    page->PrintPage(noMix, kPage);
    EXPECT_EQ(noMix.FindText("Stoffliche Zusammensetzung"), nullptr);
    EXPECT_EQ(noMix.FindText("Einzelwerte [%]")->points[0].y, top - 5200 - 300 - 550);
}

TEST(PageC, RailwayGrainCompositionBelowCrushedFaces)
{
    CVersuch record;
    // The rows of this material lie in groups of three parts from part 2 on: name, mass, share.
    // "Sand" in part 5 has an empty mass in part 6, and "Splitt" in part 8 has no share in part
    // 10.
    record.SetFieldRaw(Fld::MaterialLine, ";;Bettungskies;;;;;;[SDM-DBDBDB-BK-0101]");
    SetParts(record, Fld::RecycledMix,
             {{0, "5000.0"},
              {1, "100.0"},
              {2, "Kies"},
              {3, "4200.0"},
              {4, "84.0"},
              {5, "Sand"},
              {6, ""},
              {8, "Splitt"},
              {9, "800.0"}});
    auto page = LaidOut(record);
    const Point origin = page->Layout().RecycledOrigin;
    RecordingDeviceContext dc(TypicalPrinter());
    // The second argument is the height already used above, here 5200 as after two rows of crushed
    // faces; everything is drawn that much lower.
    page->PrintRailwayGrainComposition(dc, 5200);
    // Two rows taken (a name without mass is skipped, a missing share stays empty).
    const int y0 = origin.y - 5200;
    EXPECT_EQ(dc.FindText("Kies")->points[0], (Point{origin.x + 100, y0 - 1220}));
    // "Splitt" moves up into the second row because the skipped "Sand" takes no space.
    EXPECT_EQ(dc.FindText("Splitt")->points[0].y, y0 - 1220 - 320);
    EXPECT_EQ(dc.FindText("Sand"), nullptr);
    // The sum follows the rows actually printed: 1220 for the first row, two steps of 320 and 100
    // more, 1960 under the start.
    EXPECT_EQ(dc.FindText("5000.0")->points[0].y, y0 - 1220 - 2 * 320 - 100);
    EXPECT_TRUE(dc.StateIsAsConstructed()) << dc.StateChangesSinceConstruction();
}

// The preset rows, stored in German, print in the page's language; a typed name as stored.
TEST(PageC, RailwayGrainPresetsPrintInThePagesLanguage)
{
    LanguageTestFolder language;
    language.UseShippedEnglish();
    CVersuch record;
    record.SetFieldRaw(Fld::MaterialLine, ";;Bettungskies;;;;;;[SDM-DBDBDB-RC-0301]");
    SetParts(record, Fld::RecycledMix,
             {{0, "1000.0"},
              {1, "100.0"},
              {2, "Altschotter"},
              {3, "600.0"},
              {5, "Neuschotter"},
              {6, "300.0"},
              {8, "Splitt"},
              {9, "100.0"}});
    // Laid out once and printed in both languages: the names are translated while drawing, so
    // switching PrintGerman between two prints is enough.
    auto page = LaidOut(record);
    for (const bool german : {false, true}) {
        Language().PrintGerman = german;
        RecordingDeviceContext dc(TypicalPrinter());
        page->PrintRailwayGrainComposition(dc, 5200);
        EXPECT_NE(dc.FindText(german ? "Altschotter" : "Old ballast"), nullptr) << german;
        EXPECT_NE(dc.FindText(german ? "Neuschotter" : "New ballast"), nullptr) << german;
        EXPECT_NE(dc.FindText("Splitt"), nullptr) << german;
    }
}

TEST(PageB, PetrographyReadsUpward)
{
    CVersuch record = WithTests("[VA_PETRO|]", "[VA_PETRO:8]");
    auto page = LaidOut(record);
    RecordingDeviceContext empty(TypicalPrinter());
    page->PrintPetrography(empty);
    // The frame is drawn even without any petrography data, and every text on it already has to be
    // turned.
    const std::size_t rules = empty.Find(DcRecordKind::LineTo).size();
    EXPECT_EQ(rules, 37u);
    for (const DcRecord* r : NonEmptyTexts(empty))
        EXPECT_EQ(r->state.font.escapement, 2701) << r->text;

    SetParts(record, Fld::Petro,
             {{11, "weiß#CRLF#porös#CRLF#weich#CRLF#vierte"},
              {16, "1523.4"},
              {25, "96.2"},
              {34, "<= 2,0"},
              {43, "1"},
              {44, "2"},
              {45, "0"}});
    RecordingDeviceContext dc(TypicalPrinter());
    page->PrintPetrography(dc);
    const int X = page->Layout().PetrographyTitleOrigin.x;
    const int Y = page->Layout().PetrographyTitleOrigin.y;
    // The remark is split at #CRLF#, and three lines are printed; the fourth is dropped.
    EXPECT_EQ(dc.FindText("porös")->points[0], (Point{X + 3000, Y - 15000}));
    EXPECT_EQ(dc.FindText("vierte"), nullptr);
    const DcRecord* mass = dc.FindText("1523.4");
    EXPECT_EQ(mass->points[0], (Point{X + 1300, Y - 7000}));
    EXPECT_EQ(mass->state.textAlign, TextAlign::Right | TextAlign::Top);
    // Reading upward: the text runs toward the top of the page, ending at its anchor.
    EXPECT_NEAR(mass->lines[0].direction.y, 1.0, 1e-9);
    EXPECT_LE(mass->lines[0].origin.y + mass->lines[0].width, Y - 7000 + 1);
    // Part 43 holds "1" and prints as met. Part 44 holds "2" and prints as not met, split over two
    // lines. As the text is turned, the second line lies further right, at x + 250, and keeps the
    // same y.
    EXPECT_EQ(dc.FindText("erfüllt")->points[0], (Point{X + 7000, Y - 4000}));
    EXPECT_EQ(dc.FindText("NICHT")->points[0], (Point{X + 7000, Y - 2200}));
    EXPECT_EQ(dc.FindText("ERFÜLLT")->points[0], (Point{X + 7250, Y - 2200}));
    EXPECT_TRUE(dc.StateIsAsConstructed()) << dc.StateChangesSinceConstruction();
}

TEST(PageC, ALongRailwayGrainCompositionPushesTheSectionsBelowDown)
{
    struct Case
    {
        const char* what;
        int rows;
    } cases[] = {{"two rows keep the usual place", 2}, {"ten rows, as many as the sheet takes", 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CVersuch record = WithTests("[VA_RCZUS|][VA_SANDEQ|]", "[VA_RCZUS:8][VA_SANDEQ:8]");
        // Replaces the material line that WithTests has set, since the id in it makes the record a
        // railway grain one. The assertion after it keeps the test from passing on the other kind
        // of composition.
        record.SetFieldRaw(Fld::MaterialLine, ";;Bettungskies;;;;;;[SDM-DBDBDB-BK-0101]");
        ASSERT_TRUE(record.IsRailwayGrainMaterial());
        SetParts(record, Fld::RecycledMix,
                 {{RecycledBallastPart::TotalMass, "5000.0"}, {RecycledBallastPart::TotalShare, "100.0"}});
        // Ten rows of 500.0 and 10.0 add up to the stored totals of 5000.0 and 100.0; with two
        // rows the totals stay as stored.
        for (int j = 0; j < c.rows; ++j) {
            SetParts(record, Fld::RecycledMix,
                     {{RecycledBallastPart::Name(j), "Stoff " + std::to_string(j + 1)},
                      {RecycledBallastPart::Mass(j), "500.0"},
                      {RecycledBallastPart::Share(j), "10.0"}});
        }
        record.SetSandEqData("|x|72|||x|70||71|>= 65|74|ja");
        auto page = MakePage(record);
        RecordingDeviceContext dc(TypicalPrinter());
        page->PrintPage(dc, kPage);
        const DcRecord* sum = dc.FindText("5000.0");
        const DcRecord* sandEq = dc.FindText("Einzelwerte [%]");
        ASSERT_NE(sum, nullptr);
        ASSERT_NE(sandEq, nullptr);
        ASSERT_NE(dc.FindText("Stoff " + std::to_string(c.rows)), nullptr);
        // Adding 550 goes back from the label to the top of its section.
        const int sandEqTop = sandEq->points[0].y + 550;
        const int sumFoot = sum->points[0].y - 330;
        // Smaller y means lower on the sheet. By the row steps checked above, the sum stands 1960
        // under the start for two rows but 1220 + 3200 + 100 = 4520 for ten, more than the 4500 of
        // the usual place, so the next section has to move down.
        EXPECT_LT(sandEqTop, sumFoot);
        if (c.rows == 2) {
            EXPECT_EQ(sandEqTop, page->Layout().SectionOrigin.y - 4500);
        }
        EXPECT_TRUE(OutsidePage(dc, kPage).empty()) << OutsidePage(dc, kPage).front();
    }
}

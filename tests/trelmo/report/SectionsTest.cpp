// Single sections of the report page on the recording device context.
#include "ReportTestSupport.h"
#include "common/StoredText.h"
#include "tests/support/LanguageTestFolder.h"
#include "trelmo/report/RecordTexts.h"
#include "trelmo/report/ReportDrawing.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace reporttest;

namespace {

// Collects the TextOut records whose start point lies at this height, in drawing order. DrawText
// records are not looked at. The pointers refer to the context's own records, so they are to be
// used before ClearRecords.
std::vector<const DcRecord*> TextsAtY(const RecordingDeviceContext& dc, int y)
{
    std::vector<const DcRecord*> out;
    for (const DcRecord* r : dc.Find(DcRecordKind::TextOut))
        if (r->points[0].y == y)
            out.push_back(r);
    return out;
}

} // namespace

// A leading comparison sign is cut off the value and drawn as a second text in the Symbol font; a
// value without one is a single centred text.
TEST(Sections, ComparisonValueSplitsTheSign)
{
    struct Case
    {
        const char* text;
        const char* number;
        const char* sign; // as the Symbol face shows it (cp1252 byte as a character)
    };
    // After a sign a trailing ".0" is dropped, so ">= 12.0" shows 12, while "12.0" alone keeps it.
    // "3,0" keeps its decimal because the separator is a comma. A hyphen inside "10-30" is no
    // sign.
    const Case cases[] = {{"12.0", "12.0", nullptr}, {">= 12.0", "12", "\xC2\xB3"},
                          {"> 7.5", "7.5", ">"},     {"<= 3,0", "3,0", "\xC2\xA3"},
                          {"< 5", "5", "<"},         {"10-30", "10-30", nullptr}};
    CVersuch record;
    auto page = LaidOut(record);
    for (const Case& c : cases) {
        RecordingDeviceContext dc(TypicalPrinter());
        page->DrawComparisonValue(dc, 5000, -2000, c.text);
        const auto texts = dc.Find(DcRecordKind::TextOut);
        // An assertion, because the entries are indexed below. The number is drawn first and the
        // sign second.
        ASSERT_EQ(texts.size(), c.sign ? 2u : 1u) << c.text;
        EXPECT_EQ(texts[0]->text, c.number) << c.text;
        EXPECT_EQ(texts[0]->points[0], (Point{5000, -2000}));
        if (!c.sign) {
            EXPECT_EQ(texts[0]->state.textAlign, TextAlign::Center | TextAlign::Top) << c.text;
            continue;
        }
        EXPECT_EQ(texts[0]->state.textAlign, TextAlign::Left | TextAlign::Top) << c.text;
        EXPECT_EQ(texts[1]->text, c.sign) << c.text;
        // The sign ends 100 units, which is 1 mm, left of the point where the number begins.
        EXPECT_EQ(texts[1]->points[0], (Point{4900, -2000}));
        EXPECT_EQ(texts[1]->state.textAlign, TextAlign::Right | TextAlign::Top);
        EXPECT_EQ(texts[1]->state.font.faceName, "Symbol");
        // The value cell puts back what it changed.
        EXPECT_TRUE(dc.StateIsAsConstructed()) << dc.StateChangesSinceConstruction();
    }
}

// The sentence is split around "nicht" into three texts so that the middle one can be bold; a
// triangle in front marks the line. An empty sentence draws neither.
TEST(Sections, VerdictLineSetsNichtInBold)
{
    CVersuch record;
    auto page = LaidOut(record);
    RecordingDeviceContext dc(TypicalPrinter());
    page->DrawVerdictLine(dc, 2000, -5000, "");
    EXPECT_TRUE(dc.Records().empty());

    page->DrawVerdictLine(dc, 2000, -5000, "Der Kristallisationsversuch ist nicht bedingungsgemäß.");
    const auto polygons = dc.Find(DcRecordKind::Polygon);
    ASSERT_EQ(polygons.size(), 1u);
    // The outline is closed by repeating its first point. It is 240 high, and its tip lies at half
    // that height, 120 below the start.
    EXPECT_EQ(polygons[0]->points, (std::vector<Point>{{2000, -5000}, {2000, -5240}, {2240, -5120}, {2000, -5000}}));
    EXPECT_EQ(polygons[0]->state.pen.width, 0);
    EXPECT_EQ(polygons[0]->state.brush, StockBlackBrush());
    const auto texts = dc.Find(DcRecordKind::TextOut);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0]->text, "Der Kristallisationsversuch ist");
    // The neighbouring pieces lose their blanks at the cut, and the bold word brings three of its
    // own on either side as the gap.
    EXPECT_EQ(texts[1]->text, "   nicht   ");
    EXPECT_EQ(texts[2]->text, "bedingungsgemäß.");
    EXPECT_EQ(texts[0]->points[0], (Point{2400, -4950}));
    EXPECT_EQ(texts[1]->state.font.weight, 700);
    EXPECT_EQ(texts[2]->state.font.weight, 400);
    // The pieces follow each other along the line.
    EXPECT_EQ(texts[1]->points[0].x, 2400 + texts[0]->lines[0].width);
    EXPECT_EQ(texts[2]->points[0].x, texts[1]->points[0].x + texts[1]->lines[0].width);
    // The verdict line puts back what it changed.
    EXPECT_TRUE(dc.StateIsAsConstructed()) << dc.StateChangesSinceConstruction();

    dc.ClearRecords();
    // With no words in front of it, "nicht" is not split off: the text stays whole, leading blank
    // included.
    page->DrawVerdictLine(dc, 2000, -5000, " nicht geprüft");
    ASSERT_EQ(dc.Find(DcRecordKind::TextOut).size(), 1u);
    EXPECT_EQ(dc.Find(DcRecordKind::TextOut)[0]->text, " nicht geprüft");
}

TEST(Sections, VerdictLineDrawsTheSameWhateverTheCallerLeftSelected)
{
    // A table before it left its cells' centred alignment and a Symbol font selected: the
    // sentence still starts right of the triangle, in Times 310.
    CVersuch record;
    auto page = LaidOut(record);
    // One sentence takes the path with a single text, the other the path split at "nicht"; both
    // must set alignment and font themselves.
    for (const char* text : {"Die Körnung ist bedingungsgemäß.", "Die Körnung ist nicht bedingungsgemäß."}) {
        RecordingDeviceContext dc(TypicalPrinter());
        dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
        dc.SelectFont(page->Fonts().Symbol330);
        dc.MarkState();
        page->DrawVerdictLine(dc, 2000, -5000, text);
        const auto texts = dc.Find(DcRecordKind::TextOut);
        ASSERT_FALSE(texts.empty()) << text;
        EXPECT_EQ(texts[0]->points[0], (Point{2400, -4950})) << text;
        // UpdateCP makes the current position advance with each text. Whether it is on does not
        // matter here, so it is masked out before the comparison.
        EXPECT_EQ(texts[0]->state.textAlign & ~TextAlign::UpdateCP, TextAlign::Left | TextAlign::Top) << text;
        EXPECT_EQ(texts[0]->state.font, page->Fonts().Times310) << text;
        EXPECT_TRUE(dc.StateIsAsMarked()) << text << ": " << dc.StateChangesSinceMark();
    }
}

// Follows the running height through the result table: rows, flow coefficient, organic note,
// warning and the returned end. The later parts change the record under the same page, which reads
// it afresh on each call.
TEST(Sections, ResultTableRowsNotesAndWarning)
{
    CVersuch record;
    std::string rows;
    // A row holds label, fraction, value, requirement, fulfilment code and category, separated by
    // "@". The tags in the category lower and raise the index.
    for (int i = 0; i < 17; ++i)
        rows += "{Durchgang: @" + std::to_string(i) + "@12.50@<= 15@2@G<t>c<n>85}";
    record.SetFieldPart(4, 0, rows);
    record.SetFieldPart(13, 8, "Fließkoeffizient [s]:@@12.50@@1@");
    record.SetFieldPart(19, 2, "nicht nachweisbar");
    record.SetFieldPart(7, 9, "1.0");
    auto page = LaidOut(record);
    RecordingDeviceContext dc(TypicalPrinter());
    const int end = page->PrintGradingResults(dc, -10000);
    const int x = page->Layout().ResultTableOrigin.x;
    // 17 rows step 3.5 mm; the flow coefficient keeps its decimals; fulfilment "1" is "nein".
    EXPECT_EQ(TextsAtY(dc, -10000 - 17 * 350).at(0)->text, "Durchgang: ");
    // The first row stands one step below the given y, so row 17 is at -15950 and the flow
    // coefficient takes the next step, -16300.
    const int flowY = -10000 - 18 * 350;
    ASSERT_NE(dc.FindText("Fließkoeffizient [s]:"), nullptr);
    EXPECT_EQ(dc.FindText("Fließkoeffizient [s]:")->points[0].y, flowY);
    EXPECT_EQ(dc.FindText("12.50")->points[0].y, flowY);
    EXPECT_EQ(dc.FindText("nein")->points[0], (Point{x + 4900, flowY}));
    // An ordinary row trims its 12.50 to "12.5"; the flow coefficient's "12.50" above is the
    // exception.
    EXPECT_EQ(dc.FindText("12.5")->points[0].x, x + 2200);
    // Category with a lowered index.
    EXPECT_EQ(dc.FindText("c")->points[0].y, -10000 - 350 - 100);
    // Organic note and the red warning below it.
    EXPECT_EQ(dc.FindText("Stoffe organ. Urspr.:")->points[0], (Point{x - 2300, flowY - 450}));
    const DcRecord* warning = dc.FindText("*** Der Siebverlust ist >= 1 M.-%, die Siebung muss wiederholt werden");
    ASSERT_NE(warning, nullptr);
    // Under the labels, and ending inside the page.
    EXPECT_EQ(warning->points[0].y, flowY - 850);
    // The warning may start further left than the labels, since its long text has to end 1 mm
    // before the right edge.
    EXPECT_LE(warning->points[0].x, x - 2300);
    EXPECT_LE(warning->points[0].x + warning->lines[0].width, kPage.right - 100);
    EXPECT_EQ(warning->state.textColor, MakeColorref(255, 0, 0));
    EXPECT_EQ(warning->state.font.weight, 700);
    // With flowY at -16300 the warning stands at -17150, and the section returns -17600 as the
    // place for what follows.
    EXPECT_EQ(end, flowY - 850 - 450);
    EXPECT_EQ(dc.GetTextColor(), MakeColorref(0, 0, 0));

    // Eighteen rows are set 3.1 mm apart; a loss under 1 % gives no warning.
    record.SetFieldPart(4, 0, rows + "{Durchgang: @99@1.0@@2@}");
    record.SetFieldPart(7, 9, "0.99");
    dc.ClearRecords();
    page->PrintGradingResults(dc, -10000);
    EXPECT_EQ(dc.FindText("99")->points[0].y, -10000 - 18 * 310);
    EXPECT_EQ(dc.FindText("*** Der Siebverlust ist >= 1 M.-%, die Siebung muss wiederholt werden"), nullptr);

    // No rows: no header, the note still follows at its offset.
    CVersuch empty;
    empty.SetFieldPart(19, 2, "nicht nachweisbar");
    auto emptyPage = LaidOut(empty);
    dc.ClearRecords();
    emptyPage->PrintGradingResults(dc, -10000);
    EXPECT_EQ(dc.FindText("Siebe [mm]"), nullptr);
    EXPECT_EQ(dc.FindText("Stoffe organ. Urspr.:")->points[0].y, -10450);
}

// The organic note's value starts clear of its label and ends inside the frame, in further lines
// where it is too long (the English colour sentence, or a label longer than its room): nothing of
// it is left out, and the warning under it moves down by those lines.
TEST(Sections, OrganicNoteKeepsAGapToItsLabelAndStaysInsideTheFrame)
{
    const std::string sentence = "Farbe: farblos bis gelb; heller als Farbbezugslösung";
    // The lambda reads the printed lines back from the records between the label and the warning.
    // Its assertions leave just the lambda, so a failure in one language does not stop the other.
    auto check = [&sentence](const char* language) {
        SCOPED_TRACE(language);
        CVersuch record;
        record.SetFieldPart(Fld::ShapeSettings, 0, "{Durchgang: @2@85.4@85-99@2@GF85}");
        record.SetFieldRaw(Fld::Organic,
                           "farblos bis gelb|0|" + sentence
                               + "|Frei von organischen Stoffen/nur unbedenkliche Mengen.|1");
        record.SetFieldPart(Fld::SievingOptions, Sieving::LossPercent, "1.0");
        auto page = LaidOut(record);
        RecordingDeviceContext dc(TypicalPrinter());
        page->PrintGradingResults(dc, -10000);
        const int at = IndexOfText(dc, MakeTranslatedText(6120, "Stoffe organ. Urspr.:"));
        ASSERT_GE(at, 0);
        const Extent label = ExtentOf(dc.Records()[static_cast<std::size_t>(at)]);
        std::string printed;
        // Heights fall down the page. Starting from the label's top lets the first line of the
        // value stand beside the label, while each further line must begin at or below the foot of
        // the one before.
        double above = label.top; // the foot of the line before
        bool warned = false;
        for (std::size_t i = static_cast<std::size_t>(at) + 1; i < dc.Records().size() && !warned; ++i) {
            const DcRecord& r = dc.Records()[i];
            if (r.kind != DcRecordKind::TextOut)
                continue;
            const Extent e = ExtentOf(r);
            EXPECT_LE(e.top, above) << r.text;
            above = e.bottom;
            // Searching backwards from position 0 can match only at the start, so this is a test
            // for the prefix that marks the warning.
            warned = r.text.rfind("*** ", 0) == 0;
            if (warned)
                break;
            EXPECT_GE(e.left - label.right, 100) << r.text;
            EXPECT_LE(e.right, kPage.right - 100) << r.text;
            printed += (printed.empty() ? "" : " ") + r.text;
        }
        EXPECT_TRUE(warned);
        // The lines are joined with single blanks, so a word lost or doubled at a line break shows
        // as a difference. The expected text is in the page's language although the stored one is
        // German.
        EXPECT_EQ(printed, OrganicColourText(sentence) + " " + kTextOrganicHarmless.Printed());
        EXPECT_TRUE(dc.StateIsAsConstructed()) << dc.StateChangesSinceConstruction();
    };
    // German has to run before the folder below is created, because the language is shared state.
    check("German");
    LanguageTestFolder english;
    english.UseShippedEnglish();
    // Makes sure the English texts are in use; otherwise the second run would quietly repeat the
    // German one.
    ASSERT_EQ(kTextOrganicLighter.Printed(), "lighter than the reference colour solution");
    check("English");
}

TEST(Sections, ResultLabelKeepsAGapToAWideFraction)
{
    struct Case
    {
        const char* line;
        const char* label;
        const char* fraction;
        bool narrowerFont;
    };
    // "31.5-45.0" is too wide for the normal font of height 330 and gets a smaller one; the short
    // fractions keep 330. Position and centring stay the same in either case.
    const Case cases[] = {
        {"Kornform für [mm]:@31.5-45.0@11.0@20@2", "Kornform für [mm]:", "31.5-45.0", true},
        {"Kornform für [mm]:@4-8@11.0@20@2", "Kornform für [mm]:", "4-8", false},
        {"Durchgang: @0.063@1.2@<= 3@2@", "Durchgang: ", "0.063", false},
    };
    for (const Case& c : cases) {
        CVersuch record;
        record.SetFieldPart(Fld::ShapeSettings, 2, c.line);
        auto page = LaidOut(record);
        RecordingDeviceContext dc(TypicalPrinter());
        page->PrintGradingResults(dc, -10000);
        const int x = page->Layout().ResultTableOrigin.x;
        const DcRecord* label = dc.FindText(c.label);
        const DcRecord* fraction = dc.FindText(c.fraction);
        ASSERT_NE(label, nullptr) << c.line;
        ASSERT_NE(fraction, nullptr) << c.line;
        const Extent l = ExtentOf(*label);
        const Extent v = ExtentOf(*fraction);
        // At least 1 mm free between label and value; the value inside its column, centred.
        EXPECT_GE(v.left - l.right, 100) << c.line;
        EXPECT_LE(v.right, x + 1600) << c.line;
        // The column's centre lies 800 right of the table origin and its right limit at 1600.
        EXPECT_EQ(fraction->points[0].x, x + 800) << c.line;
        EXPECT_EQ(fraction->state.font.height < 330, c.narrowerFont) << c.line;
        EXPECT_TRUE(dc.StateIsAsConstructed()) << dc.StateChangesSinceConstruction();
    }
}

// The row must be recognised by its label in either language. If the stored English label were not
// matched, the value would be trimmed to "12.5" like an ordinary one.
TEST(Sections, FlowCoefficientSavedInEnglishKeepsItsDecimalsInGerman)
{
    LanguageTestFolder language;
    language.UseShippedEnglish();
    Language().PrintGerman = true;
    CVersuch record;
    record.SetFieldPart(Fld::FlowOrCrystal, 8, "Flow coefficient [s]:@@12.50@@1@");
    auto page = LaidOut(record);
    RecordingDeviceContext dc(TypicalPrinter());
    page->PrintGradingResults(dc, -10000);
    EXPECT_NE(dc.FindText("Fließkoeffizient [s]:"), nullptr);
    EXPECT_NE(dc.FindText("12.50"), nullptr);
    EXPECT_EQ(dc.FindText("Flow coefficient [s]:"), nullptr);
}

// The sieving data returns a height that depends on what it printed, and the sections below are
// placed from it.
TEST(Sections, SievingDataChainsTheColumns)
{
    struct Case
    {
        const char* name;
        const char* setup;
        const char* dry;
        const char* before;
        int returned;         // relative to y0
        int characteristicsX; // where the characteristic values then stand
        const char* firstLabel;
    };
    const int y0 = -15000;
    // Without the mass before sieving the returned height is 640 above that of the three rows,
    // which is two row steps of 320. The washed form returns -1040.
    const Case cases[] = {
        {"dry, three rows", "0", "1", "2500.0", -320, 16200, "Probe vor Siebung [g]:"},
        {"dry, no mass before sieving", "0", "1", "", 320, 16200, "Probemenge [g]:"},
        {"washed", "0", "0", "2500.0", -1040, 16200, "getr. Probe M1 vor dem Auswaschen [g]:"},
    };
    for (const Case& c : cases) {
        CVersuch record;
        record.SetFieldPart(3, 0, c.setup);
        // With setup "0" this part decides the form: "1" gives the dry rows and "0" the washing
        // block.
        record.SetFieldPart(7, 2, c.dry);
        record.SetFieldPart(3, 13, c.before);
        record.SetFieldPart(3, 11, "2496.3");
        auto page = LaidOut(record);
        RecordingDeviceContext dc(TypicalPrinter());
        // The call also moves the origin of the characteristic values in the page's layout, so the
        // layout is to be read after it.
        const int result = page->PrintSievingData(dc, y0);
        EXPECT_EQ(result, y0 + c.returned) << c.name;
        const DcRecord* label = dc.FindText(c.firstLabel);
        ASSERT_NE(label, nullptr) << c.name;
        EXPECT_EQ(label->points[0].y, y0) << c.name;
        EXPECT_TRUE(dc.StateIsAsConstructed()) << c.name << dc.StateChangesSinceConstruction();
        if (std::string(c.name) == "washed") {
            // The washing block stands in the right column, directly above the values.
            EXPECT_EQ(label->points[0].x, 16200);
            EXPECT_EQ(page->Layout().CharacteristicsOrigin.y, y0 - 1440);
            // The returned height lies 400 above the characteristic values: -1040 - 400 = -1440.
            EXPECT_EQ(result - 400, y0 - 1440);
        } else {
            EXPECT_EQ(label->points[0].x, 11900) << c.name;
        }
    }
}

TEST(Sections, BallastDryMassesDropTheirPointZeroTogether)
{
    // Stores the three masses, prints the dry form and returns the values as drawn.
    auto masses = [](const char* a, const char* b, const char* c) {
        CVersuch record;
        record.SetFieldRaw(5, "SDM;;Gleisschotter;;;;;;[SDM-DBDBDB-GS-0001]");
        record.SetFieldPart(3, 0, "0");
        record.SetFieldPart(7, 2, "1");
        record.SetFieldPart(3, 11, a);
        record.SetFieldPart(3, 13, b);
        record.SetFieldPart(3, 14, c);
        auto page = LaidOut(record);
        RecordingDeviceContext dc(TypicalPrinter());
        page->PrintSievingData(dc, -15000);
        // Labels and values alternate, so the values have odd indices. They come in the printed
        // order, the second argument first, then the third, then the first.
        return std::vector<std::string>{dc.Texts()[1], dc.Texts()[3], dc.Texts()[5]};
    };
    // When all three end in ".0", two blanks take the place of the ending. A single other decimal,
    // such as 50.5, keeps the ending on all of them.
    EXPECT_EQ(masses("11950.0", "12000.0", "50.0"), (std::vector<std::string>{"12000  ", "50  ", "11950  "}));
    EXPECT_EQ(masses("11950.0", "12000.0", "50.5"), (std::vector<std::string>{"12000.0", "50.5", "11950.0"}));
}

TEST(Sections, CharacteristicValuesAndTheUSentence)
{
    CVersuch record;
    // Labels and values alternate between the "@" signs, one pair to a row; the sentence in the
    // next part belongs under the U row.
    record.SetFieldPart(3, 32, "d10 [mm]:@0.12@U [-]:@4.2@Cc [-]:@1.1");
    record.SetFieldPart(3, 33, "Soll >= 3 erfüllt");
    auto page = LaidOut(record);
    RecordingDeviceContext dc(TypicalPrinter());
    const int end = page->PrintCharacteristicValues(dc, -16000);
    EXPECT_EQ(dc.FindText("U [-]:")->points[0].y, -16320);
    // The sentence stands 300 below its row and Cc 340 below the sentence, so together they take
    // two steps of 320: -16320, -16960, and -17280 as the next free row.
    EXPECT_EQ(dc.FindText("Soll >= 3 erfüllt")->points[0].y, -16620);
    EXPECT_EQ(dc.FindText("Cc [-]:")->points[0].y, -16960);
    EXPECT_EQ(end, -17280);

    CVersuch none;
    auto nonePage = LaidOut(none);
    dc.ClearRecords();
    // Without values the start height comes back unchanged, so the section takes up no room.
    EXPECT_EQ(nonePage->PrintCharacteristicValues(dc, -16000), -16000);
    EXPECT_TRUE(dc.Records().empty());
}

TEST(Sections, RemarkBlockWithSievingMethod)
{
    CVersuch record;
    record.SetFieldRaw(5, "SDM;;Kies;;;;;;[SDM-4011]");
    record.SetFieldPart(29, 0, "[VA_SIEBL:8]"); // page A: its lists give way to the field
    // The value 3 calls for the two-line sentence on the sieving method; with 1, further down,
    // there is none.
    record.SetFieldPart(27, 4, "3");
    // "#CRLF#" separates the lines, and two in a row make an empty third line that keeps its
    // height: "vier" stands 600 below "zwei".
    record.SetFieldPart(1, 14, "eins#CRLF#zwei#CRLF##CRLF#vier#CRLF#fünf#CRLF#sechs#CRLF#sieben#CRLF#acht");
    auto page = LaidOut(record);
    RecordingDeviceContext dc(TypicalPrinter());
    page->DrawRemarkBlock(dc, 0);
    // Two method lines and six remark lines: the zone grows by two lines' height, so that the
    // fifth and sixth lines stand above the page's bottom edge too.
    const int y0 = -27700 + 600;
    EXPECT_EQ(page->Layout().BottomZoneRect.top, -27700 + 2300 + 600);
    EXPECT_EQ(dc.FindText("Bemerkung:")->points[0], (Point{1400, y0 + 1890}));
    EXPECT_EQ(dc.FindText("Die Korngrößenverteilung wurde auf der Grundlage von")->points[0].y, y0 + 1510);
    EXPECT_EQ(dc.FindText("zwei Siebungen ermittelt")->points[0].y, y0 + 1210);
    const std::pair<const char*, int> lines[] = {
        {"eins", 910}, {"zwei", 610}, {"vier", 10}, {"fünf", -290}, {"sechs", -590}};
    for (const auto& [text, dy] : lines)
        EXPECT_EQ(dc.FindText(text)->points[0].y, y0 + dy) << text;
    // A remark has six lines at most.
    for (const char* text : {"sieben", "acht"})
        EXPECT_EQ(dc.FindText(text), nullptr) << text;
    // The eight texts are the caption, two method lines and five remark lines.
    EXPECT_EQ(dc.Texts().size(), 8u); // the empty third line draws nothing

    // Without a method line six lines fit the zone as it is.
    record.SetFieldPart(27, 4, "1");
    // The height of the zone is settled when the page is laid out, so a changed record needs a new
    // layout here.
    page = LaidOut(record);
    EXPECT_EQ(page->Layout().BottomZoneRect.top, -27700 + 2300);
    dc.ClearRecords();
    page->DrawRemarkBlock(dc, 0);
    EXPECT_EQ(dc.FindText("sechs")->points[0].y, -27700 + 10);
    EXPECT_EQ(dc.FindText("sieben"), nullptr);
    EXPECT_TRUE(dc.StateIsAsConstructed()) << dc.StateChangesSinceConstruction();

    // A line wider than the room before the signature goes on in a further line, whole.
    const std::string words = "Probe aus der Halde am Nordrand entnommen, Material stark verunreinigt durch Lehm";
    record.SetFieldPart(1, 14, words);
    page = LaidOut(record);
    dc.ClearRecords();
    page->DrawRemarkBlock(dc, 0);
    std::string printed;
    for (const std::string& text : dc.Texts())
        printed += text == "Bemerkung:" ? "" : (printed.empty() ? "" : " ") + text;
    EXPECT_EQ(printed, words);
    // More than two texts means the caption and at least two lines, so the remark really was
    // wrapped.
    EXPECT_GT(dc.Texts().size(), 2u);
}

TEST(Sections, PageNumberAndTitleLines)
{
    CVersuch twoPages;
    twoPages.SetFieldRaw(5, "SDM;;Kies;;;;;;[SDM-4011]");
    twoPages.SetFieldPart(29, 0, "[VA_SIEBL:8][VA_PETRO:8]");
    auto second = MakePage(twoPages, 2);
    RecordingDeviceContext dc(TypicalPrinter());
    second->PrintPage(dc, kPage);
    const DcRecord* number = dc.FindText("Seite 2 von 2");
    ASSERT_NE(number, nullptr);
    // The text is anchored by its lower right corner, 50 units inside the page's right and bottom
    // edges.
    EXPECT_EQ(number->points[0], (Point{19350, -27650}));
    EXPECT_EQ(number->state.textAlign, TextAlign::Right | TextAlign::Bottom);
    // Its whole cell, descenders too, clear of the frame's bottom rule.
    EXPECT_EQ(ExtentOf(*number).bottom, kPage.bottom + 50);
    EXPECT_EQ(number->state.font.faceName, "Times New Roman");
    EXPECT_EQ(dc.FindText("KORNSUMMENLINIE"), nullptr); // page-1 items only on page 1

    struct Case
    {
        const char* standard;
        std::vector<std::string> lines;
        int height;
        int ruleY; // relative to the title box bottom
    };
    // (The fake metrics make 50 characters of Courier 330 wider than real ones, so the
    // unchanged font is shown with 40.)
    const std::string fifty(40, 'x');
    const std::string fiftyOne(51, 'x');
    // The designation is split at "*". A 1 in the middle prints the last part as a second line and
    // lowers the rule by 200; with 2 or 3 that part is left out. The 51 characters get the smaller
    // height 280.
    const Case cases[] = {{"Gleisschotter*1*DBS 918 061", {"Gleisschotter", "DBS 918 061"}, 330, -200},
                          {"Gleisschotter 31,5/63*2*Zusatz", {"Gleisschotter 31,5/63"}, 330, 0},
                          {"Schotter*3*rest", {"Schotter"}, 330, 0},
                          {fifty.c_str(), {fifty}, 330, 0},
                          {fiftyOne.c_str(), {fiftyOne}, 280, 0}};
    for (const Case& c : cases) {
        CVersuch ballast;
        ballast.SetFieldRaw(Fld::MaterialLine, "SDM;;Gleisschotter;;;;;;[SDM-DBDBDB-GS-0001]");
        ballast.SetFieldPart(Fld::MaterialTexts, Marks::Designation, c.standard);
        auto page = LaidOut(ballast);
        dc.ClearRecords();
        page->DrawTitle(dc, "KORNSUMMENLINIE");
        const Rect box = page->Layout().TitleRect;
        const auto texts = dc.Find(DcRecordKind::TextOut);
        // The first text is the title itself, so the designation's lines begin at index 1.
        ASSERT_EQ(texts.size(), c.lines.size() + 1) << c.standard;
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(texts[i + 1]->text, c.lines[i]) << c.standard;
            EXPECT_EQ(texts[i + 1]->points[0].y, box.bottom + (i == 0 ? 500 : 220)) << c.standard;
            EXPECT_EQ(texts[i + 1]->state.font.height, c.height) << c.standard;
        }
        EXPECT_EQ(dc.Find(DcRecordKind::LineTo).at(0)->points[0].y, box.bottom + c.ruleY) << c.standard;
    }
}

TEST(Sections, HeaderBlockGapsAndHiddenBlock)
{
    // This is a copy of the sample, so hiding the block further down leaves the shared records as
    // they are.
    CVersuch record = SampleWithPages("A");
    auto page = LaidOut(record);
    std::vector<std::string> items;
    std::vector<std::string> lines;
    // Fills the items, labels and values alternating, and the wrapped lines of the regulation, and
    // returns the height as a negative distance.
    const int height = page->PrintHeaderBlock(items, lines);
    ASSERT_GE(items.size(), 10u);
    EXPECT_EQ(items[0], "Prüf.-Nr.:");
    EXPECT_EQ(items[8], "SPACE");
    int expected = 0;
    // Steps over the values. A "SPACE" entry counts 120, the regulation 330 for each of its lines
    // and any other label 330.
    for (std::size_t i = 0; i < items.size(); i += 2)
        expected -= items[i] == "SPACE" ? 120 : items[i] == "Vorschrift:" ? 330 * static_cast<int>(lines.size()) : 330;
    EXPECT_EQ(height, expected);

    RecordingDeviceContext dc(TypicalPrinter());
    EXPECT_EQ(page->DrawHeaderBlock(dc), -400 + height);
    // Four rows and the gap stand above it: -400 - 1320 - 120 = -1840.
    EXPECT_EQ(dc.FindText("Prüfart:")->points[0].y, -400 - 4 * 330 - 120);

    // Hidden: nothing drawn, the sections below still start at the same y.
    record.SetFieldPart(18, 8, "1");
    dc.ClearRecords();
    EXPECT_EQ(page->DrawHeaderBlock(dc), -400 + height);
    EXPECT_TRUE(dc.Records().empty());
}

TEST(Sections, LongRemarkOnAFirstPageOtherThanAKeepsItsField)
{
    // Page B first: its form above does not give way, so the field keeps its height and the
    // lines, one of them wrapped, stand beside the caption in a smaller font, all of them.
    CVersuch record;
    record.SetFieldRaw(5, "SDM;;Kies;;;;;;[SDM-4011]");
    record.SetFieldPart(29, 0, "[VA_SIEBL:0][VA_PETRO:8]");
    // The case rests on B being the first page; with A in front the zone would grow instead.
    ASSERT_EQ(PageLettersOf(record), "B");
    record.SetFieldPart(1, 14,
                        "eins#CRLF#zwei#CRLF#drei ist eine Zeile, die weit über das Unterschriftsfeld hinaus bis an "
                        "den Rand der Seite reichen würde#CRLF#vier#CRLF#fünf#CRLF#sechs");
    auto page = LaidOut(record);
    const Rect zone = page->Layout().BottomZoneRect;
    EXPECT_EQ(zone.top, kPage.bottom + 2300);
    RecordingDeviceContext dc(TypicalPrinter());
    page->DrawRemarkBlock(dc, 0);
    std::string printed;
    for (const DcRecord* r : dc.Find(DcRecordKind::TextOut)) {
        // The blank after each text keeps words at a line break apart, so they can be searched for
        // wherever the wrapping falls.
        printed += r->text + " ";
        const Extent e = ExtentOf(*r);
        EXPECT_GE(e.bottom, zone.bottom) << r->text;
        EXPECT_LE(e.top, zone.top) << r->text;
        // The lines have to end within 11000 of the zone's left edge, which leaves the room beyond
        // to the signature.
        EXPECT_LE(e.right, zone.left + 11000) << r->text;
    }
    for (const char* word : {"eins", "zwei", "drei", "Rand", "würde", "vier", "fünf", "sechs"})
        EXPECT_NE(printed.find(word), std::string::npos) << word << " in " << printed;
}

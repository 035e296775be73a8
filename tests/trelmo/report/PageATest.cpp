// Page A of an ordinary aggregate drawn whole on the recording device context.
#include "ReportTestSupport.h"
#include "common/ProductVersion.h"
#include "trelmo/report/ReportFonts.h"

#include <gtest/gtest.h>

using namespace reporttest;

namespace {

// A sieved sand of the sample data with what the sieve-analysis program adds: characteristic
// values, evaluated requirement rows and a printed remark.
CVersuch GradingRecord()
{
    CVersuch r = SampleWithPages("A");
    r.SetFieldPart(7, 2, "1"); // dry
    r.SetFieldPart(3, 32, "U [-]:@4.2@Cc [-]:@1.1@d60 [mm]:@0.63");
    r.SetFieldPart(3, 33, "Soll >= 3 erfüllt");
    r.SetFieldPart(4, 0, "{Durchgang: @0.063@1.20@<= 3.0@2@f3}{Durchgang: @2@85.4@85-99@2@GF85}");
    r.SetFieldPart(1, 14, "Probe nach Regen#CRLF#leicht feucht");
    return r;
}

const DcRecord* Text(const RecordingDeviceContext& dc, const std::string& text)
{
    const DcRecord* r = dc.FindText(text);
    EXPECT_NE(r, nullptr) << text;
    return r;
}

void ExpectFont(const DcRecord* r, const char* face, int height, int weight = 400)
{
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->state.font.faceName, face) << r->text;
    EXPECT_EQ(r->state.font.height, height) << r->text;
    EXPECT_EQ(r->state.font.weight, weight) << r->text;
}

void ExpectAt(const DcRecord* r, int x, int y, unsigned align)
{
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->points.at(0), (Point{x, y})) << r->text;
    EXPECT_EQ(r->state.textAlign, align) << r->text;
}

} // namespace

TEST(PageA, ItemsStandWhereThePageGivesThem)
{
    const CVersuch record = GradingRecord();
    ASSERT_EQ(PageLettersOf(record), "A");
    auto page = MakePage(record);
    RecordingDeviceContext dc(TypicalPrinter());
    const Rect rect = PrintableRect(dc);
    page->PrintPage(dc, rect);

    // Title under the logo box; the header block at (L + 300, T - 100), values 20 mm right.
    const DcRecord* title = Text(dc, "KORNSUMMENLINIE");
    ExpectAt(title, 14900, -2192, TextAlign::Center | TextAlign::Top);
    ExpectFont(title, "Arial", 350);
    const DcRecord* designation = Text(dc, " Sand 0/2 gewaschen");
    ExpectAt(designation, 14900, -2562, TextAlign::Center | TextAlign::Top);
    ExpectFont(designation, "Courier New", 450);
    const DcRecord* number = Text(dc, "Prüf.-Nr.:");
    ExpectAt(number, 1500, -400, TextAlign::Left | TextAlign::Top);
    ExpectFont(number, "Times New Roman", 310);
    ExpectAt(Text(dc, record.GetFieldPart(1, 0)), 3500, -400, TextAlign::Left | TextAlign::Top);
    ExpectAt(Text(dc, "Betreiber:"), 1500, -730, 0);
    // Operator, plant, customer, a gap of 120, then the test type.
    ExpectAt(Text(dc, "Prüfart:"), 1500, -400 - 4 * 330 - 120, 0);
    ExpectFont(Text(dc, "DIN EN 12620 "), "Courier New", 330);

    // The chart hangs 8 mm under the header block and keeps its height; the body 12 mm under it.
    std::vector<std::string> items;
    std::vector<std::string> lines;
    const int headerBottom = -400 + page->PrintHeaderBlock(items, lines);
    const Rect& chart = page->Layout().ChartRect;
    EXPECT_EQ(chart, (Rect{3300, headerBottom - 800, 18100, headerBottom - 800 - 6800}));
    const int bodyTop = chart.bottom - 1200;
    EXPECT_EQ(page->Layout().BodyRect.top, bodyTop);

    // Sieve table: header cells word-wrapped into their columns, numbers right-aligned.
    const DcRecord* sizeHeader = Text(dc, "Siebgröße");
    ASSERT_NE(sizeHeader, nullptr);
    EXPECT_EQ(sizeHeader->kind, DcRecordKind::DrawText);
    EXPECT_EQ(sizeHeader->rect, (Rect{1500, bodyTop - 50, 2900, bodyTop - 800}));
    EXPECT_EQ(sizeHeader->format, 0x811u);
    const DcRecord* firstMass = nullptr;
    for (const DcRecord* r : dc.Find(DcRecordKind::TextOut))
        if (r->points[0] == Point{1500 + 2700, bodyTop - 800}) {
            firstMass = r;
            break;
        }
    ASSERT_NE(firstMass, nullptr);
    EXPECT_EQ(firstMass->text, "0.0");
    EXPECT_EQ(firstMass->state.textAlign, TextAlign::Right | TextAlign::Top);
    ExpectFont(firstMass, "Courier New", 330);
    // The first row's sieve, as the tower names it.
    const DcRecord* firstSieve = nullptr;
    for (const DcRecord* r : dc.Find(DcRecordKind::TextOut))
        if (r->text == "4.0" && r->points.at(0).x == 1500 + 700) {
            firstSieve = r;
            break;
        }
    ExpectAt(firstSieve, 1500 + 700, bodyTop - 800, TextAlign::Center | TextAlign::Top);
    const int rows = 8;
    ExpectAt(Text(dc, "Summe:"), 2200, bodyTop - 800 - 320 * rows - 100, TextAlign::Center | TextAlign::Top);

    // Dry sieving with a mass before sieving: three rows at R - 7500, then the
    // characteristic values at R - 3200 from 7.2 mm under the body's top.
    ExpectAt(Text(dc, "Probe vor Siebung [g]:"), 11900, bodyTop, TextAlign::Right | TextAlign::Top);
    ExpectAt(Text(dc, "Probe nach Siebung [g]:"), 11900, bodyTop - 640, TextAlign::Right | TextAlign::Top);
    ExpectAt(Text(dc, "U [-]:"), 16200, bodyTop - 720, TextAlign::Right | TextAlign::Top);
    ExpectAt(Text(dc, "4.2"), 19100, bodyTop - 720, TextAlign::Right | TextAlign::Top);
    ExpectAt(Text(dc, "Soll >= 3 erfüllt"), 19100, bodyTop - 1020, TextAlign::Right | TextAlign::Top);
    // After "U" the list goes on 6.4 mm lower; the result table 4 mm under its end.
    const int afterValues = bodyTop - 720 - 640 - 320 - 320;
    ExpectAt(Text(dc, "Siebe [mm]"), 11400 + 800, afterValues - 400, TextAlign::Center | TextAlign::Top);
    ExpectAt(Text(dc, "Durchgang: "), 11400, afterValues - 750, TextAlign::Right | TextAlign::Top);
    ExpectAt(Text(dc, "1.2"), 11400 + 2200, afterValues - 750, TextAlign::Center | TextAlign::Top);

    // Page-1 items: remark block at the bottom left, signature caption at the bottom right.
    ExpectAt(Text(dc, "Bemerkung:"), 1400, -27700 + 1890, TextAlign::Left | TextAlign::Bottom);
    ExpectAt(Text(dc, "Probe nach Regen"), 1400, -27700 + 1510, TextAlign::Left | TextAlign::Bottom);
    ExpectAt(Text(dc, "leicht feucht"), 1400, -27700 + 1210, TextAlign::Left | TextAlign::Bottom);
    ExpectAt(Text(dc, "Datum / Unterschrift"), 15850, -27400, TextAlign::Center | TextAlign::Bottom);

    // Version text reading upward in the left margin; a one-page report has no page number.
    const DcRecord* version = Text(dc, CDruckSeite::kVersionText);
    ExpectAt(version, 1200, -27700, TextAlign::Left | TextAlign::Bottom);
    EXPECT_EQ(version->state.font.escapement, 2701);
    EXPECT_LT(version->lines.at(0).up.x, -0.99);
    EXPECT_EQ(dc.FindText("Seite 1 von 1"), nullptr);

    // The frame closes the page with a 0.1 mm pen.
    const auto lineRecords = dc.Find(DcRecordKind::LineTo);
    ASSERT_GE(lineRecords.size(), 4u);
    const std::vector<Point> frame[] = {{{1200, -300}, {19400, -300}},
                                        {{19400, -300}, {19400, -27700}},
                                        {{19400, -27700}, {1200, -27700}},
                                        {{1200, -27700}, {1200, -300}}};
    for (int i = 0; i < 4; ++i) {
        const DcRecord* line = lineRecords[lineRecords.size() - 4 + static_cast<std::size_t>(i)];
        EXPECT_EQ(line->points, frame[i]);
        EXPECT_EQ(line->state.pen.width, 10);
    }
}

TEST(PageA, DrawOrderAndFonts)
{
    const CVersuch record = GradingRecord();
    auto page = MakePage(record);
    RecordingDeviceContext dc(TypicalPrinter());
    page->PrintPage(dc, PrintableRect(dc));
    const std::string bannerText = std::string("qalo ") + kProductVersion + " - Quarvel GmbH";
    const std::string order[] = {CDruckSeite::kVersionText,
                                 "KORNSUMMENLINIE",
                                 "Datum / Unterschrift",
                                 "Bemerkung:",
                                 "Prüf.-Nr.:",
                                 "Siebdurchgang in M.-%",
                                 "Siebgröße",
                                 "Probe vor Siebung [g]:",
                                 "U [-]:",
                                 "Siebe [mm]",
                                 bannerText};
    int previous = -1;
    for (const std::string& text : order) {
        const int index = IndexOfText(dc, text);
        EXPECT_GT(index, previous) << text;
        previous = index;
    }
    // Every text is in one of the page's faces, or the diagram's Arial.
    for (const DcRecord* r : dc.Find(DcRecordKind::TextOut)) {
        const std::string& face = r->state.font.faceName;
        EXPECT_TRUE(face == "Courier New" || face == "Times New Roman" || face == "Arial" || face == "Symbol")
            << r->text << " in " << face;
        EXPECT_GE(r->state.font.height, 200) << r->text;
    }
    // The footer banner reads upward at the right edge, 28.5 mm above the bottom.
    const DcRecord* banner = dc.FindText(bannerText);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->points[0], (Point{19400 - 60, -27700 + 2850}));
    EXPECT_EQ(banner->state.font.escapement, 2700);
    EXPECT_EQ(banner->state.textAlign, TextAlign::Baseline | TextAlign::Left);
}

TEST(PageA, EveryPageOfTheSampleDataStaysOnThePageAndLeavesTheContextAsFound)
{
    RecordingDeviceContext dc(TypicalPrinter());
    const Rect rect = PrintableRect(dc);
    int pages = 0;
    for (const CVersuch& sample : SampleRecords()) {
        CVersuch record = sample;
        std::vector<std::unique_ptr<CDruckSeite>> built;
        BuildPrintPages(record, built, rect, &PlainSettings());
        for (auto& page : built) {
            page->SetSettings(&PlainSettings());
            dc.ClearRecords();
            page->PrintPage(dc, rect);
            ++pages;
            const std::string name = record.GetFieldPart(1, 0) + " page " + std::to_string(page->PageNumber());
            EXPECT_EQ(OutsidePage(dc, rect), std::vector<std::string>{}) << name;
            EXPECT_TRUE(dc.StateIsAsConstructed()) << name << ": " << dc.StateChangesSinceConstruction();
            // Drawn twice (a preview repaint) the page is the same.
            const auto first = dc.Texts();
            dc.ClearRecords();
            page->PrintPage(dc, rect);
            EXPECT_EQ(dc.Texts(), first) << name;
        }
    }
    EXPECT_GE(pages, 30);
}

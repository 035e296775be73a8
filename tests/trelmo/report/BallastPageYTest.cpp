// Page Y (the second page) of a railway-ballast record on the recording device context.
#include "ReportTestSupport.h"
#include "SectionRecords.h"
#include "tests/support/LanguageTestFolder.h"
#include "trelmo/records/TestValueParts.h"

#include <gtest/gtest.h>

using namespace reporttest;
using namespace sectionrecords;

namespace {

// The verdict sentence drawn after the bullet triangle: its pieces joined; "" when none.
std::string Verdict(const RecordingDeviceContext& dc)
{
    // Each polygon clears the text, so the sentence after the last triangle before the break is
    // returned. Once a piece has been taken, the first record that is neither a matching piece nor
    // a polygon ends the scan, which keeps later texts in the same font out of the result.
    const auto& records = dc.Records();
    std::string text;
    bool after = false;
    for (const DcRecord& r : records) {
        if (r.kind == DcRecordKind::Polygon) {
            after = true;
            text.clear();
            continue;
        }
        // The first piece may be placed at an explicit point, but every further piece must carry
        // UpdateCP, meaning it continues from the current position. A matching text without that
        // flag therefore ends the sentence instead of being glued on.
        if (after && r.kind == DcRecordKind::TextOut && r.lines.size() == 1
            && r.state.font.faceName == "Times New Roman" && r.state.font.height == 310
            && (r.state.textAlign & TextAlign::UpdateCP || text.empty()))
            text += r.text;
        else if (after && !text.empty())
            break;
    }
    return text;
}

} // namespace

// Runs the print once per combination of the status in the test list and part 3 of the water
// field. Status 8 gives the conforming sentence, and 9 or 1 together with the mark "1" gives the
// negative one. Status 1 without the mark, status 0 and a missing entry must leave Verdict empty.
TEST(BallastPageY, WaterAbsorptionVerdictFollowsTheStatus)
{
    struct Case
    {
        const char* name;
        // A null status leaves the VA_GS_WASSER entry out of the list altogether, which is a
        // different case from status "0".
        const char* status;
        const char* part3;
        const char* verdict;
    };
    // Nothing stored or not evaluated must not read as conforming.
    const Case cases[] = {
        {"conforms", "8", "", "Die Wasseraufnahme ist bedingungsgemäß."},
        {"fails", "9", "1", "Die Wasseraufnahme ist   nicht   bedingungsgemäß."},
        {"fails, mark only", "1", "1", "Die Wasseraufnahme ist   nicht   bedingungsgemäß."},
        {"no requirement", "1", "", ""},
        {"not done", "0", "", ""},
        {"not listed", nullptr, "", ""},
    };
    for (const Case& c : cases) {
        CVersuch record = BallastRecord();
        // Status "9" produces "[VA_SIEBL:8][VA_GS_WASSER:9]"; the sieve entry is present in every
        // case, so the list is never empty.
        record.SetFieldRaw(Fld::TestParts,
                           c.status ? std::string("[VA_SIEBL:8][VA_GS_WASSER:") + c.status + "]" : "[VA_SIEBL:8]");
        record.SetFieldPart(Fld::Water, 3, c.part3);
        auto page = LaidOut(record, 2);
        RecordingDeviceContext dc(TypicalPrinter());
        page->PrintWaterAbsorption(dc);
        EXPECT_EQ(Verdict(dc), c.verdict) << c.name;
        // Printing must leave the device state as it found it, otherwise a font or alignment would
        // leak into whatever is drawn next.
        EXPECT_TRUE(dc.StateIsAsConstructed()) << dc.StateChangesSinceConstruction();
    }
}

TEST(BallastPageY, WaterAbsorptionTableAlwaysHasFifteenRows)
{
    CVersuch record = BallastRecord();
    // Part 10 holds the first stone as pieces separated by "@". The sixth piece is the fulfilled
    // mark, here "0", and the remark after the last "@" is empty.
    record.SetFieldPart(Fld::Water, 10, "1@812.40@814.90@2.50@0.31@0@");
    auto page = LaidOut(record, 2);
    const int x = page->Layout().PageYAnchor4.x;
    // Heights shrink down the page. The row of stone n stands at yh - 100 - (n - 1) * 320, so
    // stone 2 is at yh - 420 and stone 5, the one with the remark "Haarriss", at yh - 1380.
    const int yh = page->Layout().PageYAnchor4.y - 1100;
    RecordingDeviceContext dc(TypicalPrinter());
    page->PrintWaterAbsorption(dc);
    // Stone 1 with fulfilled "0": its cell stays empty; stone 2 says "ja".
    EXPECT_EQ(dc.FindText("812.40")->points[0], (Point{x + 800 + 1700, yh - 100}));
    // Heights of the "ja" cells in drawing order. Stone 1 must not contribute one, so the front
    // entry has to be the row of stone 2.
    std::vector<int> yesRows;
    for (const DcRecord* r : dc.Find(DcRecordKind::TextOut))
        if (r->text == "ja")
            yesRows.push_back(r->points[0].y);
    // An assertion that ends the test is needed here because front() on an empty vector is
    // undefined.
    ASSERT_FALSE(yesRows.empty());
    EXPECT_EQ(yesRows.front(), yh - 100 - 320);
    EXPECT_EQ(dc.FindText("Haarriss")->points[0], (Point{x + 8600, yh - 100 - 4 * 320}));
    EXPECT_EQ(dc.FindText("<= 0.5 %")->points[0].y, yh + 700);
    // Only the column is compared, x + 7000, because the sample stones can repeat the value 0.31
    // in other rows.
    EXPECT_EQ(dc.FindText("0.31")->points[0].x, x + 4400 + 2600);

    // An empty field still draws the table, and nothing prints "nan" or a stray "@".
    record.SetFieldRaw(Fld::Water, "");
    // The same page prints again after the field was emptied, so the checks below hold only if
    // printing reads the record afresh. Equal LineTo counts show that the grid does not depend on
    // the stored stones.
    RecordingDeviceContext empty(TypicalPrinter());
    page->PrintWaterAbsorption(empty);
    EXPECT_EQ(empty.Find(DcRecordKind::LineTo).size(), dc.Find(DcRecordKind::LineTo).size());
    for (const std::string& t : empty.Texts()) {
        EXPECT_EQ(t.find('@'), std::string::npos) << t;
        EXPECT_EQ(t.find("nan"), std::string::npos) << t;
    }
    EXPECT_NE(empty.FindText(" %"), nullptr);
}

// Parts 0 to 2 steer the bold words within the fixed sentences and part 3 steers the verdict. With
// "1", "0", "" and "0" only "   keine   " is inserted and the verdict is positive; with four empty
// parts there are no inserts and no triangle.
TEST(BallastPageY, EnvironmentalSentencesBoldInserts)
{
    struct Case
    {
        const char* p0;
        const char* p1;
        const char* p2;
        const char* p3;
        std::vector<std::string> bold;
        const char* verdict;
    };
    const Case cases[] = {
        {"1", "1", "1", "1", {"   keine   ", "   keinen   ", "   nicht   "}, "ist   nicht   bedingungsgemäß."},
        {"", "", "", "", {}, ""},
        {"1", "0", "", "0", {"   keine   "}, "Die Umweltverträglichkeit ist bedingungsgemäß."},
    };
    for (const Case& c : cases) {
        CVersuch record = BallastRecord(true);
        SetParts(record, Fld::Environment, {{0, c.p0}, {1, c.p1}, {2, c.p2}, {3, c.p3}});
        auto page = LaidOut(record, 2);
        RecordingDeviceContext dc(TypicalPrinter());
        page->PrintEnvironmentalCompatibility(dc);
        std::vector<std::string> bold;
        for (const DcRecord* r : dc.Find(DcRecordKind::TextOut)) {
            // Weight 700 is bold. The height limit drops bold text standing 1000 or more below the
            // anchor, so only inserts in the upper part of the section are compared, in drawing
            // order.
            if (r->state.font.weight == 700 && !r->text.empty()
                && r->points[0].y > page->Layout().PageYAnchor3.y - 1000)
                bold.push_back(r->text);
        }
        EXPECT_EQ(bold, c.bold) << c.p0 << c.p1 << c.p2;
        const std::string verdict = Verdict(dc);
        // An empty expectation cannot be checked with find, which matches an empty string
        // everywhere, so the absence of the triangle is checked instead.
        if (*c.verdict)
            EXPECT_NE(verdict.find(c.verdict), std::string::npos) << verdict;
        else
            EXPECT_EQ(dc.Find(DcRecordKind::Polygon).size(), 0u);
        EXPECT_NE(dc.FindText("Die Probe weist "), nullptr);
        EXPECT_NE(dc.FindText("frei von Verkrustungen."), nullptr);
    }
}

// One page serves all sections here while the record is edited between prints. The edits add up,
// so moving a block changes what the later ones see.
TEST(BallastPageY, PurityCrystallisationAndShape)
{
    CVersuch record = BallastRecord();
    auto page = LaidOut(record, 2);
    const Point purity = page->Layout().PageYAnchor2;
    RecordingDeviceContext dc(TypicalPrinter());
    page->PrintPurity(dc);
    // Slots 0, 1 and 5 filled: slot 5 stands 5 x 310 below slot 0; empty slots draw nothing.
    EXPECT_EQ(dc.FindText("Holz")->points[0], (Point{purity.x + 100, purity.y - 500}));
    EXPECT_EQ(dc.FindText("Lehmklumpen")->points[0], (Point{purity.x + 100, purity.y - 500 - 1550}));
    // These two bytes are U+00A3 in UTF-8, a code that the Symbol font shows as a less-or-equal
    // sign. The font check matters because another face would show a pound sign.
    const DcRecord* sign = dc.FindText("\xC2\xA3");
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->state.font.faceName, "Symbol");
    // The sign must begin exactly where "Soll:  " ends, its start plus its measured width.
    EXPECT_EQ(sign->points[0].x, dc.FindText("Soll:  ")->points[0].x + dc.FindText("Soll:  ")->lines[0].width);
    EXPECT_NE(Verdict(dc).find("Reinheit"), std::string::npos);
    record.SetFieldPart(Fld::BallastPurity, 0, "2");
    RecordingDeviceContext noVerdict(TypicalPrinter());
    page->PrintPurity(noVerdict);
    EXPECT_EQ(noVerdict.Find(DcRecordKind::Polygon).size(), 0u);

    RecordingDeviceContext crystal(TypicalPrinter());
    page->PrintCrystallisation(crystal);
    EXPECT_NE(crystal.FindText("mit Magnesiumsulfat"), nullptr);
    // Part 12 is the mark of the second round. Clearing it must turn only the middle row to
    // "nein", with the rows 320 apart at -40, -360 and -680.
    record.SetFieldPart(Fld::FlowOrCrystal, 12, "");
    RecordingDeviceContext secondNo(TypicalPrinter());
    page->PrintCrystallisation(secondNo);
    const int yb = page->Layout().PageYAnchor5.y - 1100;
    std::vector<std::string> fulfilled;
    for (const DcRecord* r : secondNo.Find(DcRecordKind::TextOut))
        if (r->text == "ja" || r->text == "nein")
            fulfilled.push_back(r->text + "@" + std::to_string(r->points[0].y - yb));
    EXPECT_EQ(fulfilled, (std::vector<std::string>{"ja@-40", "nein@-360", "ja@-680"}));
    // With the mark in part 17 cleared as well, the section must draw nothing at all, although the
    // masses are still stored.
    record.SetFieldPart(Fld::FlowOrCrystal, 17, "");
    RecordingDeviceContext none(TypicalPrinter());
    page->PrintCrystallisation(none);
    EXPECT_TRUE(none.Records().empty());

    // Flakiness: the formula line concatenates the stored values, "nicht" bold in the verdict.
    RecordingDeviceContext flaky(TypicalPrinter());
    // The flag selects the table: false prints flakiness, true the particle shape.
    page->PrintShapeIndex(flaky, false);
    std::string formula;
    for (const DcRecord* r : flaky.Find(DcRecordKind::TextOut))
        if (r->state.textAlign & TextAlign::UpdateCP
            && r->points[0].y == flaky.FindText("FL = D/C*100 = ")->points[0].y)
            formula += r->text;
    EXPECT_EQ(formula, "FL = D/C*100 = 5020.0/21730.0 = 23.1 M.-%");
    EXPECT_EQ(Verdict(flaky), "Die Plattigkeitskennzahl ist   nicht   bedingungsgemäß.");
    // The expected x is the midpoint of a column running from 1800 to 3500 right of the origin,
    // which is origin + 2650.
    EXPECT_EQ(flaky.FindText("25")->points[0].x, (page->Layout().FlakinessOrigin.x * 2 + 1800 + 3500) / 2);
    // Shape without values: the whole table, no verdict.
    record.SetFieldRaw(Fld::ParticleShape, "");
    RecordingDeviceContext shape(TypicalPrinter());
    page->PrintShapeIndex(shape, true);
    EXPECT_EQ(shape.Find(DcRecordKind::Polygon).size(), 0u);
    EXPECT_EQ(shape.Find(DcRecordKind::LineTo).size(), 11u);
    EXPECT_NE(shape.FindText("Körner  > 3:1"), nullptr);
    EXPECT_TRUE(shape.StateIsAsConstructed()) << shape.StateChangesSinceConstruction();
}

// The purity test's preset names, stored in German, print in the page's language; a name the
// user typed prints as stored.
TEST(BallastPageY, PurityPresetNamesPrintInThePagesLanguage)
{
    LanguageTestFolder language;
    language.UseShippedEnglish();
    CVersuch record = BallastRecord();
    record.SetFieldPart(Fld::BallastPurity, PurityPart::Name(0), "tonige Bestandteile");
    record.SetFieldPart(Fld::BallastPurity, PurityPart::Name(1), "'Sonnenbrand (SB)'-Gestein");
    auto page = LaidOut(record, 2);
    // The language is switched between prints of one page, so names must be translated at print
    // time and not during layout.
    for (const bool german : {false, true}) {
        Language().PrintGerman = german;
        RecordingDeviceContext dc(TypicalPrinter());
        page->PrintPurity(dc);
        EXPECT_NE(dc.FindText(german ? "tonige Bestandteile" : "clayey constituents"), nullptr) << german;
        EXPECT_NE(dc.FindText(german ? "'Sonnenbrand (SB)'-Gestein" : "'sunburn (SB)' rock"), nullptr) << german;
        EXPECT_NE(dc.FindText("Lehmklumpen"), nullptr) << german;
    }
}

// Prints both pages for ordinary and recycled ballast, four runs in all, and checks the bounds and
// the device state of each.
TEST(BallastPageY, WholePagesStayOnThePage)
{
    for (bool recycled : {false, true}) {
        CVersuch record = BallastRecord(recycled);
        record.SetFieldPart(Fld::MaterialTexts, Marks::Undersize, "1");
        record.SetFieldPart(Fld::MaterialTexts, Marks::BallastTolerance, "1");
        for (int number : {1, 2}) {
            auto page = MakePage(record, number);
            RecordingDeviceContext dc(TypicalPrinter());
            page->PrintPage(dc, kPage);
            // The streamed message is evaluated only when the check fails, so front() is reached
            // only with at least one text outside the page.
            EXPECT_TRUE(OutsidePage(dc, kPage).empty())
                << recycled << " page " << number << ": " << OutsidePage(dc, kPage).front();
            EXPECT_TRUE(dc.StateIsAsConstructed()) << dc.StateChangesSinceConstruction();
            // Page Y of recycled ballast shows the environmental compatibility instead of water
            // absorption and crystallisation.
            if (number == 2) {
                // Comparing presence with the flag checks both directions: the heading must appear
                // for one kind of ballast and be missing for the other.
                EXPECT_EQ(dc.FindText("Umweltverträglichkeit") != nullptr, recycled);
                EXPECT_EQ(dc.FindText("Kristallisation") != nullptr, !recycled);
            }
        }
    }
}

// Page X of a railway-ballast record on the recording device context.
#include "ReportTestSupport.h"
#include "SectionRecords.h"
#include "tests/support/LanguageTestFolder.h"
#include "trelmo/report/RecordTexts.h"
#include "trelmo/report/ReportDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace reporttest;
using namespace sectionrecords;

namespace {

// The text drawn right of a label on the same line, "" when none.
std::string ValueBeside(const RecordingDeviceContext& dc, const std::string& label)
{
    // The value is the first text drawn to the right at exactly the same height, in drawing order
    // rather than by distance. A missing label gives "<no label>", so it cannot be taken for an
    // empty value.
    const DcRecord* l = dc.FindText(label);
    if (!l)
        return "<no label>";
    for (const DcRecord* r : dc.Find(DcRecordKind::TextOut))
        if (r != l && r->points[0].y == l->points[0].y && r->points[0].x > l->points[0].x)
            return r->text;
    return "";
}

} // namespace

TEST(BallastPageX, HeaderBlockValues)
{
    struct Case
    {
        const char* kind;
        const char* shown;
    };
    // An unknown number such as "3" is printed as it stands, while "-1" leaves the value empty.
    const Case cases[] = {{"0", "Eigenüberwachung"},
                          {"1", "Baustellenüberw. / Lieferzust."},
                          {"2", "Baustellenüberw. / eingeb.Zust."},
                          {"3", "3"},
                          {"-1", ""}}; // the editor's "not chosen"
    for (const Case& c : cases) {
        CVersuch record = BallastRecord();
        record.SetFieldPart(Fld::Basic, Basic::InspectionKind, c.kind);
        auto page = LaidOut(record);
        RecordingDeviceContext dc(TypicalPrinter());
        // The header is called by itself on a page that is already laid out, so no other part of
        // the page can supply the texts.
        page->PrintBallastHeader(dc);
        EXPECT_EQ(ValueBeside(dc, "Prüfart:"), c.shown) << c.kind;
        EXPECT_TRUE(dc.StateIsAsConstructed()) << dc.StateChangesSinceConstruction();
    }
    CVersuch record = BallastRecord();
    auto page = LaidOut(record);
    RecordingDeviceContext dc(TypicalPrinter());
    page->PrintBallastHeader(dc);
    const int L = kPage.left;
    const int T = kPage.top;
    // The first row starts 3 mm right of the page's left edge and 1 mm below its top.
    EXPECT_EQ(dc.FindText("Prüf.-Nr.:")->points[0], (Point{L + 300, T - 100}));
    // 700 after the first and third rows, else 350.
    EXPECT_EQ(dc.FindText("Werk:")->points[0].y, T - 100 - 700 - 350);
    EXPECT_EQ(dc.FindText("Prüfart:")->points[0].y, T - 100 - 700 - 350 - 700);
    // Three more rows of 350 below "Prüfart:", which comes to T - 2900.
    EXPECT_EQ(dc.FindText("15.03.2024")->points[0], (Point{L + 2300, T - 100 - 700 - 350 - 700 - 3 * 350}));
    EXPECT_EQ(ValueBeside(dc, "Entnahmestelle:"), "Werk, ohne Reinigung, Radlader, Halde 3");
    // 700 below the date's row, so the sampling place starts after a wider gap.
    EXPECT_EQ(dc.FindText("Entnahmestelle:")->points[0], (Point{L + 300, T - 3600}));
    // In its column, or a blank (155 in Times 310 here) right of a label wider than the column.
    const DcRecord* weather = dc.FindText("Witterung bei Probenahme:");
    // The label may be wider than its column in this font; the larger of the two positions keeps
    // the value from running into it.
    EXPECT_EQ(dc.FindText("trocken, 12 °C")->points[0].x, std::max(L + 300 + 3200, weather->rect.right + 155));
    // Report number and year are separate parts of the record, joined here with " / ".
    EXPECT_EQ(ValueBeside(dc, "Protokoll- lfd.Nr./Jahr:"), "17 / 2024");
    EXPECT_EQ(ValueBeside(dc, "Entnahme am:"), "14.03.2024 10:30");

    // Empty sampling places still show their separators.
    for (int part :
         {BallastBasic::PlaceText, BallastBasic::CleaningText, BallastBasic::LoadingText, BallastBasic::StockpileText})
        record.SetFieldPart(Fld::Basic, part, "");
    RecordingDeviceContext empty(TypicalPrinter());
    // The page was laid out before the four parts were emptied, yet it has to show them empty. It
    // reads the record while printing, so the record must outlive the page.
    page->PrintBallastHeader(empty);
    EXPECT_EQ(ValueBeside(empty, "Entnahmestelle:"), ", , , ");
}

TEST(BallastPageX, SamplingPointChoicesPrintInThePagesLanguage)
{
    LanguageTestFolder language;
    language.UseShippedEnglish();
    struct Choice
    {
        int number;
        int text;
    };
    // Each choice is stored twice, as a number and as the text shown when it was saved.
    // SamplingPointText has to decide between the two.
    const Choice choices[] = {{BallastBasic::PlaceChoice, BallastBasic::PlaceText},
                              {BallastBasic::CleaningChoice, BallastBasic::CleaningText},
                              {BallastBasic::LoadingChoice, BallastBasic::LoadingText},
                              {BallastBasic::StockpileChoice, BallastBasic::StockpileText}};
    struct Case
    {
        const char* name;
        const char* numbers[4];
        const char* texts[4];
        const char* english;
        const char* german;
    };
    // A known number decides, so a record saved in English prints German for place "0" and
    // cleaning "1". In the third case the typed "an der Bahnverladung" stays untranslated, while
    // "ohne Nachreinigung", which has no number, is recognised by its words.
    const Case cases[] = {
        {"saved in German",
         {"1", "0", "0", "3"},
         {"an der Bahnverladung", "mit Nachreinigung", "mit Radlader", "Freilager (Halde)"},
         "at the rail loading, with re-screening, with a wheel loader, open store (stockpile)",
         "an der Bahnverladung, mit Nachreinigung, mit Radlader, Freilager (Halde)"},
        {"saved in English",
         {"0", "1", "0", "0"},
         {"at the plant", "without re-screening", "with a wheel loader", "from the silo/silo outlet"},
         "at the plant, without re-screening, with a wheel loader, from the silo/silo outlet",
         "im Werk, ohne Nachreinigung, mit Radlader, aus Silo/-auslauf"},
        // Typed for "other" (even a choice's words), and texts kept without their number.
        {"other choices and texts without numbers",
         {"3", "", "1", "-1"},
         {"an der Bahnverladung", "ohne Nachreinigung", "Radlader", "Bandabwurf"},
         "an der Bahnverladung, without re-screening, Radlader, belt discharge",
         "an der Bahnverladung, ohne Nachreinigung, Radlader, Bandabwurf"},
    };
    for (const Case& c : cases) {
        CVersuch record = BallastRecord();
        for (int i = 0; i < 4; ++i) {
            record.SetFieldPart(Fld::Basic, choices[i].number, c.numbers[i]);
            record.SetFieldPart(Fld::Basic, choices[i].text, c.texts[i]);
        }
        // A copy taken before the texts are made, to compare all the fields afterwards:
        // translating for the page must not write into the record.
        const CVersuch stored = record;
        // The same record is read in both languages, one right after the other, so the result must
        // follow the setting at the time of the call.
        Language().PrintGerman = false;
        EXPECT_EQ(SamplingPointText(record), c.english) << c.name;
        Language().PrintGerman = true;
        EXPECT_EQ(SamplingPointText(record), c.german) << c.name;
        for (int f = 0; f < CVersuch::FieldCount; ++f)
            EXPECT_EQ(std::string(record.GetField(f)), std::string(stored.GetField(f))) << c.name;
    }

    // On the page, however the header wraps the value.
    Language().PrintGerman = false;
    CVersuch record = BallastRecord();
    for (int i = 0; i < 4; ++i) {
        record.SetFieldPart(Fld::Basic, choices[i].number, cases[0].numbers[i]);
        record.SetFieldPart(Fld::Basic, choices[i].text, cases[0].texts[i]);
    }
    auto page = LaidOut(record);
    RecordingDeviceContext dc(TypicalPrinter());
    page->PrintBallastHeader(dc);
    // A wrapped value arrives in several pieces. They are joined with one blank, and none is added
    // where a piece already ends in one, so the whole value can be searched as a single text.
    std::string drawn;
    for (const DcRecord* r : dc.Find(DcRecordKind::TextOut))
        drawn += r->text + (r->text.empty() || r->text.back() == ' ' ? "" : " ");
    EXPECT_NE(drawn.find("Sampling point:"), std::string::npos) << drawn;
    EXPECT_NE(drawn.find(cases[0].english), std::string::npos) << drawn;
    // None of the four stored German texts may remain beside the English ones.
    for (const char* german : cases[0].texts)
        EXPECT_EQ(drawn.find(german), std::string::npos) << german;
}

TEST(BallastPageX, SummaryVerdictsFromTheTestList)
{
    struct Case
    {
        const char* list;
        bool tolerance;
        const char* grading;
        const char* shape;
    };
    // Status 8 is a pass and 9 a failure; 0, 1 and a missing entry all print as "nicht
    // bearbeitet". In the third case the tolerance mark turns the grading's 9 into a pass.
    const Case cases[] = {
        {"[VA_SIEBL:8][VA_GS_KORNFORM:9]", false, "bedingungsgemäß", "nicht bedingungsgemäß"},
        {"[VA_SIEBL:9][VA_GS_KORNFORM:1]", false, "nicht bedingungsgemäß", "nicht bearbeitet"},
        {"[VA_SIEBL:9][VA_GS_KORNFORM:0]", true, "bedingungsgemäß", "nicht bearbeitet"},
        {"", false, "nicht bearbeitet", "nicht bearbeitet"},
    };
    for (const Case& c : cases) {
        CVersuch record = BallastRecord();
        record.SetFieldRaw(Fld::TestParts, c.list);
        record.SetFieldPart(Fld::MaterialTexts, Marks::BallastTolerance, c.tolerance ? "1" : "");
        auto page = LaidOut(record);
        RecordingDeviceContext dc(TypicalPrinter());
        page->PrintBallastSummary(dc);
        EXPECT_EQ(ValueBeside(dc, "Bestimmung der Körnung:"), c.grading) << c.list;
        EXPECT_EQ(ValueBeside(dc, "Bestimmung der Kornformkennzahl:"), c.shape) << c.list;
        // No case lists this test, so its line stays at "nicht bearbeitet" throughout.
        EXPECT_EQ(ValueBeside(dc, "Bestimmung der Kristallisation:"), "nicht bearbeitet") << c.list;
        const Rect& s = page->Layout().StatementRect;
        // The line stands four rows of 340 below the first, which itself starts 80 under the top
        // of the statement: s.top - 1440.
        EXPECT_EQ(dc.FindText("Bestimmung der Wasseraufnahme:")->points[0],
                  (Point{s.left + 6000, s.top - 80 - 4 * 340}));
        EXPECT_EQ(dc.FindText("Zusammenfassende Bewertung /")->state.font.height, 380);
        EXPECT_TRUE(dc.StateIsAsConstructed()) << dc.StateChangesSinceConstruction();
    }
}

TEST(BallastPageX, PlantStatementDeficiencies)
{
    struct Case
    {
        const char* option;
        const char* list;
        bool deficiencies;
    };
    // Option "1" brings the deficiency lines even when the listed test passed. Option "0" leaves
    // it to the list, where the 9 brings them and the 8 alone does not. With an empty option they
    // stay away even for a 9.
    const Case cases[] = {{"1", "[VA_SIEBL:8]", true},
                          {"0", "[VA_SIEBL:8][VA_GS_WASSER:9]", true},
                          {"0", "[VA_SIEBL:8]", false},
                          {"", "[VA_SIEBL:9]", false}};
    for (const Case& c : cases) {
        CVersuch record = BallastRecord();
        record.SetFieldPart(Fld::Basic, BallastBasic::PrintOption, c.option);
        record.SetFieldRaw(Fld::TestParts, c.list);
        auto page = LaidOut(record);
        RecordingDeviceContext dc(TypicalPrinter());
        page->PrintPlantStatement(dc);
        // The sentence that there are no deficiencies is the exact opposite of the two labels, so
        // one of the two forms is printed and never both.
        EXPECT_EQ(dc.FindText("Mängel:") != nullptr, c.deficiencies) << c.option << c.list;
        EXPECT_EQ(dc.FindText("Abhilfe:") != nullptr, c.deficiencies);
        EXPECT_EQ(dc.FindText("Mängel wurden nicht festgestellt.") != nullptr, !c.deficiencies);
        // Both signature rows of the statement are always there.
        int places = 0;
        // The comparison counts as 1 or 0, so this adds up the signature rows.
        for (const std::string& t : dc.Texts())
            places += t == "Ort / Datum";
        EXPECT_EQ(places, 2);
        EXPECT_TRUE(dc.StateIsAsConstructed()) << dc.StateChangesSinceConstruction();
    }
}

TEST(BallastPageX, UndersizeNoticeOnlyForExactlyOne)
{
    // "1 " with a trailing blank must behave like "0": the mark is compared as text, not read as a
    // number.
    for (const char* mark : {"1", "1 ", "0", ""}) {
        CVersuch record = BallastRecord();
        record.SetFieldPart(Fld::MaterialTexts, Marks::Undersize, mark);
        auto page = MakePage(record);
        RecordingDeviceContext dc(TypicalPrinter());
        page->PrintPage(dc, kPage);
        bool notice = false;
        // The notice is one DrawText call that wraps by itself, so it is found by its beginning
        // and not among the TextOut records.
        for (const DcRecord* r : dc.Find(DcRecordKind::DrawText))
            notice = notice || r->text.rfind("** Der Unterkorn (GS) Anteil ist >= 0,5 M.-%. Die Probe", 0) == 0;
        EXPECT_EQ(notice, std::string(mark) == "1") << "'" << mark << "'";
        // The sieve table marks the 0.5 mm row only with the notice; this tower has none.
        EXPECT_EQ(dc.FindText("**"), nullptr);
    }
}

TEST(BallastPageX, SieveTableRowsMarksAndNote)
{
    CVersuch record = BallastRecord();
    auto page = LaidOut(record);
    // The positions in this test are counted from the upper left corner of the body area.
    const int X = page->Layout().BodyRect.left;
    const int Y = page->Layout().BodyRect.top;
    {
        RecordingDeviceContext dc(TypicalPrinter());
        // The table has a head of 1200, rows of 320 and a gap of 50 before the sum, so for seven
        // rows the sum stands at Y - 1200 - 2240 - 50 = Y - 3490.
        page->PrintBallastSieveTable(dc);
        // Seven rows; the range row below the sum row.
        const int B0 = Y - 1200 - 320 * 7 - 50;
        EXPECT_EQ(dc.FindText("Summe:")->points[0], (Point{X + 1200, B0}));
        EXPECT_EQ(dc.FindText("Summe:")->state.textAlign, TextAlign::Center | TextAlign::Top);
        // The sum of the masses, on the same height as its label.
        EXPECT_EQ(dc.FindText("41701.0")->points[0], (Point{X + 3900, B0}));
        // Fraction labels with their dashes in one column.
        const DcRecord* left = dc.FindText("50 -");
        ASSERT_NE(left, nullptr);
        // "50 - 63" is drawn in two pieces. The left one ends at X + 1250, which lines up the
        // dashes whatever the width of the number. It is in the third row, 2 * 320 below the
        // first.
        EXPECT_EQ(left->points[0], (Point{X + 1250, Y - 1200 - 2 * 320}));
        EXPECT_EQ(left->state.textAlign, TextAlign::Right | TextAlign::Top);
        EXPECT_EQ(dc.FindText("> 80")->points[0], (Point{X + 1200, Y - 1200}));
        // Requirements in the Symbol face, verdicts beside them; the pan's "-" passing is left out.
        const DcRecord* req = dc.FindText("\xC2\xB3 95");
        // Tested before use, because the next lines read through the pointer.
        ASSERT_NE(req, nullptr);
        EXPECT_EQ(req->state.font.faceName, "Symbol");
        EXPECT_EQ(req->points[0], (Point{X + 9050, Y - 1200 - 320}));
        EXPECT_EQ(dc.FindText("nein")->points[0], (Point{X + 10916, Y - 1200 - 3 * 320}));
        EXPECT_EQ(dc.FindText("-"), nullptr);
        // The range row, its verdict untranslated.
        EXPECT_EQ(dc.FindText("31.5-")->points[0], (Point{X + 1250, B0 - 370}));
        // The range row stands 370 below the sum row, and its passing shares that height.
        EXPECT_EQ(dc.FindText("50.0")->points[0], (Point{X + 8116, B0 - 370}));
        // The grading verdict from its status.
        EXPECT_NE(dc.FindText("Die Körnung ist"), nullptr);
        // Without the tolerance mark no row gets a star.
        EXPECT_EQ(dc.FindText("*"), nullptr);
        EXPECT_TRUE(dc.StateIsAsConstructed()) << dc.StateChangesSinceConstruction();
    }
    // With the tolerance: "*" on the tolerated rows and the note instead of the verdict.
    record.SetFieldPart(Fld::MaterialTexts, Marks::BallastTolerance, "1");
    // Three rows come close to the limit: 100.0 at 80 mm, where no tolerance applies, 99.6 at 63
    // mm, and 99.0 at 50 mm, which is not above 99. So the star belongs to the 63 mm row alone,
    // one row below the first.
    record.SetFieldPart(Fld::GradingResults, Grading::PassingTexts, "100.0;99.6;99.0;20.3;3.4;0.4;-");
    RecordingDeviceContext dc(TypicalPrinter());
    // The page laid out above is used again; the sieve table takes the new mark and passings from
    // the record.
    page->PrintBallastSieveTable(dc);
    const auto stars = dc.Find(DcRecordKind::TextOut);
    int starCount = 0;
    for (const DcRecord* r : stars) {
        if (r->text == "*") {
            ++starCount;
            EXPECT_EQ(r->points[0], (Point{X + 9850, Y - 1200 - 320}));
        }
    }
    EXPECT_EQ(starCount, 1);
    // Under the sample mass, the one row beside the table's top.
    EXPECT_EQ(dc.FindText("* Die Körnung erfüllt die Anforderungen")->points[0], (Point{X + 11550, Y - 330}));
    EXPECT_EQ(dc.Find(DcRecordKind::Polygon).size(), 0u);

    // After a washed sieving its four rows stand beside the table's top; the note moves below.
    record.SetFieldPart(Fld::GradingResults, Grading::SetUp, "0");
    // With this the sieving counts as washed, which gives four rows of sample masses instead of
    // one. The three extra rows move the note from Y - 330 down to Y - 1290.
    record.SetFieldPart(Fld::SievingOptions, Sieving::Dry, "0");
    RecordingDeviceContext washed(TypicalPrinter());
    page->PrintBallastSieveTable(washed);
    EXPECT_EQ(washed.FindText("* Die Körnung erfüllt die Anforderungen")->points[0],
              (Point{X + 11550, Y - 3 * 320 - 330}));
}

// What stands right of the sieve table (the sample masses beside its top, then the tolerance
// note or the grading verdict) shares no space, whatever the sieving: dry with the masses before
// and after, dry with the sample mass alone, washed; in German and in English.
TEST(BallastPageX, NoteAndSampleMassesBesideTheTableNeverShareSpace)
{
    struct Case
    {
        const char* what;
        bool washed;
        // Empty means that just the sample mass is known. The number of mass rows follows from
        // this and the washed flag: four when washed, three with a mass before sieving, otherwise
        // one.
        const char* before; // the mass before sieving of a dry sieving
        bool tolerance;
    };
    const Case cases[] = {{"dry, three masses", false, "10000.0", true},
                          {"dry, the sample mass", false, "", true},
                          {"washed", true, "", true},
                          {"dry, verdict", false, "10000.0", false},
                          {"washed, verdict", true, "", false}};
    // The checks are a lambda because they run twice, with the language switched in between.
    auto check = [&cases](const char* language) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(language) + ", " + c.what);
            CVersuch record = BallastRecord();
            // The third passing, 99.6 at 50 mm, is above 99, so the tolerance mark has a row to
            // act on.
            SetParts(record, Fld::GradingResults,
                     {{Grading::SetUp, "0"},
                      {Grading::PassingTexts, "100.0;100.0;99.6;20.3;3.4;0.4;-"},
                      {Grading::MassBefore, c.before},
                      {Grading::Loss, *c.before ? "0.0" : ""},
                      {Grading::SampleMass, "10000.0"}});
            // The washing values are filled in for the dry cases too. They must not appear there,
            // so the Dry part has to decide.
            SetParts(record, Fld::SievingOptions,
                     {{Sieving::Dry, c.washed ? "0" : "1"},
                      {Sieving::WashedBefore, "10021.7"},
                      {Sieving::WashedAfter, "10000.0"},
                      {Sieving::LossPercent, "0.2"},
                      {Sieving::Fines, "0.1"}});
            record.SetFieldPart(Fld::MaterialTexts, Marks::BallastTolerance, c.tolerance ? "1" : "0");
            // Makes sure that the record is of the kind the case names before any row is counted.
            ASSERT_EQ(record.IsWashedSieving(), c.washed);
            auto page = MakePage(record);
            RecordingDeviceContext dc(TypicalPrinter());
            page->PrintPage(dc, kPage);
            // The table is 11150 wide; whatever reaches beyond this line belongs to the texts
            // beside it.
            const int tableRight = page->Layout().BodyRect.left + 11150;
            const int top = page->Layout().BodyRect.top;
            std::vector<const DcRecord*> beside;
            // Collects the texts between the table's top, with 1 mm to spare, and the statement
            // below. Empty texts take no space and are left out.
            for (const DcRecord* r : dc.Find(DcRecordKind::TextOut)) {
                const Extent e = ExtentOf(*r);
                if (!r->text.empty() && !e.Empty() && e.right > tableRight && e.top <= top + 100
                    && e.bottom >= page->Layout().StatementRect.top)
                    beside.push_back(r);
            }
            // The masses' rows and the note's six lines, or the verdict.
            const std::size_t masses = c.washed ? 8 : *c.before ? 6 : 2;
            // Each mass row has a label and a value, so a washed sieving with the note needs at
            // least 4 * 2 + 6 = 14 texts. Without this check a page with nothing beside the table
            // would pass.
            EXPECT_GE(beside.size(), masses + (c.tolerance ? 6 : 1));
            const std::string first = "* " + MakeTranslatedText(6272, "Die Körnung erfüllt die Anforderungen");
            EXPECT_EQ(dc.FindText(first) != nullptr, c.tolerance);
            EXPECT_EQ(dc.FindText(MakeTranslatedText(6277, "bis 100 M.-% toleriert.")) != nullptr, c.tolerance);
            // The masses' own rows, 3.2 mm apart in a face of 3.3 mm, are the sieving data's.
            const int rows = c.washed ? 4 : *c.before ? 3 : 1;
            // A mass row lies a whole multiple of 320 below the top. For four rows these are 0,
            // 320, 640 and 960; anything lower, or between the rows, is the note or the verdict.
            auto mass = [top, rows](const DcRecord* r) {
                const int y = r->points[0].y;
                return y <= top && y > top - 320 * rows && (top - y) % 320 == 0;
            };
            // Compares each pair once. Two mass rows are skipped, but a mass row against a line of
            // the note is still checked.
            for (std::size_t a = 0; a < beside.size(); ++a) {
                for (std::size_t b = a + 1; b < beside.size(); ++b) {
                    if (mass(beside[a]) && mass(beside[b]))
                        continue;
                    const Extent p = ExtentOf(*beside[a]);
                    const Extent q = ExtentOf(*beside[b]);
                    // Two rectangles share space when they overlap in both directions. The
                    // comparison is strict, so edges that just touch are allowed.
                    const bool meet = std::min(p.right, q.right) > std::max(p.left, q.left)
                        && std::min(p.top, q.top) > std::max(p.bottom, q.bottom);
                    EXPECT_FALSE(meet) << "\"" << beside[a]->text << "\" over \"" << beside[b]->text << "\"";
                }
            }
            EXPECT_TRUE(dc.StateIsAsConstructed()) << dc.StateChangesSinceConstruction();
        }
    };
    // The German pass has to run before the English language folder is set up.
    check("German");
    LanguageTestFolder english;
    english.UseShippedEnglish();
    // Confirms that the translation is in force; otherwise the second pass would quietly repeat
    // the German one.
    ASSERT_EQ(MakeTranslatedText(6133, "Probe nach Siebung"), "Sample after sieving");
    check("English");
}

TEST(BallastPageX, SummeTakesTheLastLabelsAlignment)
{
    CVersuch record = BallastRecord();
    // The last label "31.5 - 40" has a dash: "Summe:" is then left-aligned at the dash column.
    record.SetFieldPart(Fld::GradingResults, Grading::SieveLabels, "63;50;40;31.5");
    record.SetFieldPart(Fld::GradingResults, Grading::Masses, "0;1;2;3");
    auto page = LaidOut(record);
    RecordingDeviceContext dc(TypicalPrinter());
    page->PrintBallastSieveTable(dc);
    // The list ends without a 0. The label "31.5" is then one centred text, and "Summe:" is
    // centred like it.
    EXPECT_EQ(dc.FindText("31.5")->state.textAlign, TextAlign::Center | TextAlign::Top);
    EXPECT_EQ(dc.FindText("Summe:")->state.textAlign, TextAlign::Center | TextAlign::Top);

    // With a closing 0 added to the list, "Summe:" comes out left-aligned instead, on the same
    // page object.
    record.SetFieldPart(Fld::GradingResults, Grading::SieveLabels, "63;50;40;31.5;0");
    RecordingDeviceContext dash(TypicalPrinter());
    page->PrintBallastSieveTable(dash);
    EXPECT_EQ(dash.FindText("Summe:")->state.textAlign, TextAlign::Left | TextAlign::Top);
}

TEST(BallastPageX, SignatureBlockWithoutPicture)
{
    CVersuch record = BallastRecord();
    auto page = LaidOut(record);
    RecordingDeviceContext dc(TypicalPrinter());
    page->DrawBallastSignatureBlock(dc);
    const Rect& b = page->Layout().BottomZoneRect;
    // The two lines below read through the pointer that FindText returns.
    ASSERT_NE(dc.FindText("Ort / Datum"), nullptr);
    // Both captions are placed from the lower right corner of the bottom zone: 7200 and 3000 left
    // of its edge, 500 above its foot.
    EXPECT_EQ(dc.FindText("Ort / Datum")->points[0], (Point{b.right - 7200, b.bottom + 500}));
    EXPECT_EQ(dc.FindText("Name / Unterschrift")->points[0], (Point{b.right - 3000, b.bottom + 500}));
    EXPECT_TRUE(dc.StateIsAsConstructed()) << dc.StateChangesSinceConstruction();
}

TEST(BallastPageX, RemarkLinesStayInsideTheirZone)
{
    // Up to three lines stand under the caption as laid out; six, one of them too long for a
    // line, stand beside it in a smaller font: all of them, none below the zone's frame.
    const std::string longLine = "dritte Zeile der Bemerkung, die so lang ist, dass sie über das Unterschriftsfeld "
                                 "hinausreichen würde";
    struct Case
    {
        std::string remark;
        std::vector<std::string> words;
    };
    // Line breaks are stored as "#CRLF#". The words of the long line are listed one by one,
    // because it may be broken between any two of them.
    const Case cases[] = {{"eins#CRLF#zwei#CRLF#drei", {"eins", "zwei", "drei"}},
                          {"eins#CRLF#zwei#CRLF#" + longLine + "#CRLF#vier#CRLF#fünf#CRLF#sechs",
                           {"eins", "zwei", "dritte", "hinausreichen", "würde", "vier", "fünf", "sechs"}}};
    for (const Case& c : cases) {
        CVersuch record = BallastRecord();
        record.SetFieldPart(Fld::Basic, Basic::PrintRemark, c.remark);
        auto page = LaidOut(record);
        RecordingDeviceContext dc(TypicalPrinter());
        // Drawn by itself, so the texts in the recording are those of the remark block.
        page->DrawRemarkBlock(dc, 1);
        const Rect zone = page->Layout().BottomZoneRect;
        std::string printed;
        for (const DcRecord* r : dc.Find(DcRecordKind::TextOut)) {
            printed += r->text + " ";
            const Extent e = ExtentOf(*r);
            EXPECT_GE(e.bottom, zone.bottom) << r->text;
            EXPECT_LE(e.top, zone.top) << r->text;
            // The remark must end 8400 before the zone's right edge, which leaves 12 mm to the
            // first signature caption at 7200.
            EXPECT_LE(e.right, zone.right - 8400) << r->text;
        }
        // Searched in all the pieces together, so a word passes in whichever line it landed, while
        // one that was dropped fails.
        for (const std::string& word : c.words)
            EXPECT_NE(printed.find(word), std::string::npos) << word << " in " << printed;
        EXPECT_TRUE(dc.StateIsAsConstructed()) << dc.StateChangesSinceConstruction();
    }
}

TEST(BallastPageX, WashedMassesAndUndersizeNoticeKeepClearOfTheSieveTable)
{
    // Nine sieve rows, a range row, a washed sieving and the undersize mark: the sample masses
    // start right of the table, and the notice stands where the table does not reach.
    CVersuch record = BallastRecord();
    // The five lists run in parallel, one entry for each of the nine sieves. The masses add up to
    // 41701.0, the mass after washing given below.
    SetParts(record, Fld::GradingResults,
             {{Grading::SieveLabels, "80.0;63.0;50.0;40.0;31.5;22.4;0.5;0.063;0"},
              {Grading::Passings, "100.0;97.1;70.2;20.3;3.4;0.4;0.3;0.2;0.0"},
              {Grading::Masses, "0.0;1236.5;11230.0;20800.4;7034.2;1249.7;40.0;30.0;80.2"},
              {Grading::Percentages, "0.0;2.9;26.9;49.9;16.9;3.0;0.1;0.1;0.2"},
              {Grading::PassingTexts, "100.0;97.1;70.2;20.3;3.4;0.4;0.3;0.2;-"}});
    // The values fit together: 41811.2 - 41701.0 = 110.2, and 110.2 of 41811.2 is 0.26 percent.
    SetParts(record, Fld::SievingOptions,
             {{Sieving::Dry, "0"},
              {Sieving::WashedBefore, "41811.2"},
              {Sieving::WashedAfter, "41701.0"},
              {Sieving::LossPercent, "0.26"},
              {Sieving::Fines, "0.4"}});
    record.SetFieldPart(Fld::GradingResults, Grading::SetUp, "0");
    record.SetFieldPart(Fld::MaterialTexts, Marks::Undersize, "1");
    // The four mass rows under test exist just for a washed sieving, so the record is checked
    // first.
    ASSERT_TRUE(record.IsWashedSieving());
    auto page = LaidOut(record);
    RecordingDeviceContext dc(TypicalPrinter());
    page->PrintPage(dc, kPage);
    const int tableRight = page->Layout().BodyRect.left + 11150;
    // The first and the last label of the mass rows; both have to start beyond the table's right
    // edge.
    for (const char* label : {"getr. Probe M1 vor dem Auswaschen [g]:", "Feinanteil f [M.-%]:"}) {
        const DcRecord* r = dc.FindText(label);
        ASSERT_NE(r, nullptr) << label;
        EXPECT_GT(ExtentOf(*r).left, tableRight) << label;
    }
    // Moving the masses to the right must not push their values over the page's edge.
    EXPECT_LE(ExtentOf(*dc.FindText("41811.2")).right, kPage.right);
    // The range row is the table's lowest; the notice starts below it or right of the table.
    const DcRecord* range = dc.FindText("31.5-"); // the range row of "Anteil: 31.5-50"
    ASSERT_NE(range, nullptr);
    const DcRecord* notice = nullptr;
    // The notice is recognised by its leading stars.
    for (const DcRecord* r : dc.Find(DcRecordKind::DrawText))
        if (r->text.rfind("** ", 0) == 0)
            notice = r;
    ASSERT_NE(notice, nullptr);
    const Extent n = ExtentOf(*notice);
    // Either way out is accepted: top below the range row's foot, meaning a smaller y, or left
    // edge beyond the table.
    EXPECT_TRUE(n.top < ExtentOf(*range).bottom || n.left > tableRight)
        << "notice " << n.left << ", " << n.top << "; range row bottom " << ExtentOf(*range).bottom;
    // Its foot must also stay above the statement, so it cannot simply slide down into the next
    // block.
    EXPECT_GT(n.bottom, page->Layout().StatementRect.top);
}

// Header values long enough to wrap (regulation, sampling place, weather, blast pile) push the
// chart's top down below the header's last line; the chart's foot, and all under it, stay. The
// last line's value keeps a gap after its label.
TEST(BallastPageX, AWrappingHeaderPushesTheChartDown)
{
    struct Case
    {
        const char* what;
        std::string standard, place, weather, blastPile;
        bool moved; // the chart's top lower than under the short header
    } cases[] = {
        {"short values", "DBS 918 061", "Werk", "trocken, 12 °C", "S-112", false},
        {"every value wraps", "DIN EN 13450:2013-08 / DBS 918061:2019-06 mit Anhang B, Ergänzung 2 und Änderung 1",
         "Werk Hartfels Süd an der Bahnverladung Gleis 4, Übergabestelle der Verladeanlage",
         "bedeckt, leichter Nieselregen am Vormittag, am Nachmittag trocken bei 12 °C und Westwind",
         "Sprenghaufwerk S-112 aus der zweiten Sohle, Abbauabschnitt Nordost, Sprengung vom 12.03.", true},
    };
    // Filled by the first case and compared in the second, so the short header has to stay first
    // in the list.
    Extent plain; // the chart under the short header
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CVersuch record = BallastRecord();
        record.SetFieldPart(Fld::MaterialTexts, Marks::Standard, c.standard);
        record.SetFieldPart(Fld::Basic, BallastBasic::PlaceText, c.place);
        record.SetFieldPart(Fld::Basic, BallastBasic::Weather, c.weather);
        record.SetFieldPart(Fld::Basic, BallastBasic::BlastPile, c.blastPile);
        record.SetFieldPart(Fld::Basic, BallastBasic::ReportNumber, "52");
        record.SetFieldPart(Fld::Basic, BallastBasic::Year, "2025");
        auto page = MakePage(record);
        RecordingDeviceContext dc(TypicalPrinter());
        page->PrintPage(dc, kPage);

        // The chart draws with the window origin at its corner, the header without.
        Extent chart;
        double headerFoot = 1e18;
        // Goes through the records of every kind, since the chart consists of lines as well as
        // texts. A moved window origin marks what belongs to it.
        for (const DcRecord& r : dc.Records()) {
            const Extent e = ExtentOf(r);
            // A record that covers no area would distort the highest and lowest edge.
            if (e.Empty())
                continue;
            if (r.state.windowOrg != Point{}) {
                // With y growing upwards the chart's top is the largest value and its bottom the
                // smallest.
                chart.top = std::max(chart.top, e.top);
                chart.bottom = std::min(chart.bottom, e.bottom);
            }
        }
        const DcRecord* label = dc.FindText("Protokoll- lfd.Nr./Jahr:");
        const DcRecord* value = dc.FindText("52 / 2025");
        ASSERT_NE(label, nullptr);
        ASSERT_NE(value, nullptr);
        // The lower of label and value is the end of the header, in case the two differ in height.
        headerFoot = std::min(ExtentOf(*label).bottom, ExtentOf(*value).bottom);
        EXPECT_GT(headerFoot, chart.top);
        // The value starts beyond the label's drawn right edge, not just at the column's usual
        // place.
        EXPECT_GT(value->points[0].x, label->rect.right);
        EXPECT_EQ(value->points[0].y, label->points[0].y);
        if (!c.moved) {
            plain = chart;
        } else {
            EXPECT_LT(chart.top, plain.top);
            // The foot must stay exactly where it was: the chart gives up height and does not
            // slide down onto the blocks below.
            EXPECT_EQ(chart.bottom, plain.bottom);
        }
        // The message is evaluated when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(OutsidePage(dc, kPage).empty()) << OutsidePage(dc, kPage).front();
    }
}

// The printed mix report on the recording device context: the print map, the page geometry,
// the tables and the header, footer and chart of a small mix designed into its band.
#include "common/AppSettings.h"
#include "common/QaloApp.h"
#include "common/StringTool.h"
#include "common/platform/Cp1252.h"
#include "common/platform/FileIo.h"
#include "common/platform/FileOps.h"
#include "common/platform/RecordingDeviceContext.h"
#include "common/kurve/BuiltInMaterialText.h"
#include "common/kurve/BuiltInMaterials.h"
#include "common/kurve/MaterialCatalog.h"
#include "tests/support/BuiltInProgramWords.h"
#include "tests/support/GermanTextCheck.h"
#include "tests/support/LanguageTestFolder.h"
#include "tests/support/SampleData.h"
#include "tests/support/ShownWordCheck.h"
#include "tests/support/TestFolder.h"
#include "common/DefaultTextIds.h"
#include "trelmo/records/MixFileExport.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/report/ReportDrawing.h"
#include "zelk/MixFile.h"
#include "zelk/MixPrintMap.h"
#include "zelk/MixReport.h"
#include "zelk/RequirementList.h"
#include "zelk/ZelkSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <regex>
#include <set>

namespace {

// A requirement line made from a material definition: "SDM", its name and its id.
std::string SdmLine()
{
    // Joins 100 fields with 99 semicolons, most of them empty, because a field is known by its
    // position. The bracketed id in field 8 is the same id that SdmRecord puts in its second
    // group, which ties the line to the record.
    std::string line;
    for (int i = 0; i < 100; ++i) {
        const std::string field = i == 0 ? "SDM"
            : i == 2                     ? "Frostschutz"
            : i == 8                     ? "[SDM-KTS-0/32]"
            : i == 92                    ? "#"
                                         : "";
        // The last field gets no separator; one more semicolon would make a 101st field.
        line += field + (i < 99 ? ";" : "");
    }
    return line;
}

// Sieve requirement rows "sieve|token|name||0|1||"; the definition's regulation is "TL SoB-StB".
std::string SdmRecord(const std::string& rows)
{
    // The groups in braces are told apart by position, so the empty ones must stay. The regulation
    // is the second field of the fourth group, and the rows, joined by "@", fill the fifth.
    return "{0}{SDM-KTS-0/32|Frostschutz|||2025-01-01 10:00|}{1|0|0}{Baustoff|TL SoB-StB|x||}{" + rows + "}{}{}";
}

// Three rows: at least 90 at 31.5 mm, 20 to 40 at 2 mm, at most 7 at 0.063 mm. Two share a label,
// which the evaluation table test relies on. The umlauts are single bytes of the Windows code page
// because the text goes to disk as it stands.
const char kRows[] = "31.5|90_GE|K\xF6rnung||0|1||@2|20-40|K\xF6rnung||0|1||@0.063|7_LE|Feinanteil||0|1||";

// Sizes and passings pair up by position, coarse to fine. The shares are tenths of a percent and
// add up to 1000: 300 + 250 + 250 + 200.
const char kMaterials[] =
    "MATERIAL=[1-1   Sand 0/2 (Brechkorn)|4;2;1;0.5;0.25;0.063|100;95;70;45;20;3][300|1|0][21.50|2025-01-02]\r\n"
    "MATERIAL=[1-2   Kies 2/8|16;8;4;2;1|100;95;40;5;1][250|1|0][18.00|2025-01-02]\r\n"
    "MATERIAL=[1-3   Kies 8/16|31.5;16;8;4|100;92;10;1][250|1|0][16.40|2025-01-02]\r\n"
    "MATERIAL=[1-4   Kies 16/32|45;31.5;16;8|100;95;8;1][200|1|0][15.90|2025-01-02]\r\n";

// Ten sieves from coarse to fine. The sieve table and chart tests count on this number.
const char kTower[] = "45;31.5;16;8;4;2;1;0.5;0.25;0.063";

// A mix file in a folder of its own, opened and computed, so that a test can draw from the session
// at once. The folder is declared before the session and therefore removed after it. Tests change
// the session afterwards through Mix() or SetRequirement() to see what the report makes of it.
struct Mix
{
    TestFolder folder{"zelk-report"};
    CZelkSession session;

    // The file's lines before the materials; a requirement row list of "" means none.
    explicit Mix(const std::string& options, const std::string& rows = kRows, const std::string& tower = kTower,
                 const std::string& materials = kMaterials)
    {
        // Written in the Windows code page, like the file itself. "S\xFC" and "d" are separate
        // literals because the d would otherwise be taken as part of the hex escape.
        std::string text = "BEZEICHNUNG=[Frostschutz 0/32]\r\n"
                           "KOPFTEXT_LINKS=[Kieswerk Nord]\r\n"
                           "KOPFTEXT_RECHTS=[Labor S\xFC"
                           "d]\r\n"
                           "ANGELEGT_AM=[250131101500]\r\n"
                           "BEMERKUNG=[erste Zeile{{{CRLF}}}zweite Zeile{{{CRLF}}}]\r\n"
            + options;
        // The requirement line and its definition come together or not at all.
        if (!rows.empty())
            text += "ANFORDSTRING=[" + SdmLine() + "]\r\nSDM=[" + SdmRecord(rows) + "]\r\n";
        TestFolder::Put(folder / "zelk" / "mix.qlm", text + materials);
        // Open returns an empty text on success. An ASSERT cannot be used in a constructor, so
        // after a failure here the test runs on, and this message explains what fails later.
        EXPECT_EQ(session.Open((folder / "zelk" / "mix.qlm").string(), tower), "");
        session.ResolveTargetCurves(folder.Path());
        // Comes last because the tests read the mixture's rows and curves, which have to reflect
        // the opened file and its requirement.
        session.Recompute();
    }
};

// A printer that reports 200 x 287 mm printable and 5 mm offsets at 600 dpi.
DeviceCapsTable TypicalPrinter()
{
    DeviceCapsTable caps = DeviceCapsTable::A4Printer600();
    // Sizes are in millimetres, offsets in device dots: 118 dots at 600 dpi are 118 / 600 x 25.4,
    // about 5 mm.
    caps.horzSize = 200;
    caps.vertSize = 287;
    caps.physicalOffsetX = 118;
    caps.physicalOffsetY = 118;
    return caps;
}

// One printout of a session on its own recording device. The report reads the session and the
// settings when it draws, not when it is built: tests load a logo into settings after construction
// and still get it printed. The session must therefore outlive this object, and a copy's report
// would go on using the settings of the object it was copied from.
struct Printed
{
    AppSettings settings;
    RecordingDeviceContext dc{TypicalPrinter()};
    Rect printable;
    CMixReport report;

    explicit Printed(const CZelkSession& session) : report(session)
    {
        // Runs in the constructor body because it needs settings and dc, both built by then, and
        // fills the printable area that Print() passes on.
        CQaloApp::GetPrintableRect(settings, dc, printable);
        report.SetSettings(&settings);
    }
    void Print() { report.PrintPage(dc, printable); }
    // Read it after Print(), as the tests here do, since the layout belongs to the page that was
    // drawn.
    const Rect& Page() const { return report.Layout().page; }
};

// Corners of what a record covers, in page coordinates (diagrams move the window origin).
std::vector<PointF> Corners(const DcRecord& r)
{
    std::vector<PointF> corners;
    // The origin in force when the record was made, not the current one, so records from inside
    // and outside a diagram become comparable.
    const Point org = r.state.windowOrg;
    auto add = [&](double x, double y) { corners.push_back(PointF{x - org.x, y - org.y}); };
    switch (r.kind) {
    case DcRecordKind::LineTo:
    case DcRecordKind::Polyline:
    case DcRecordKind::Polygon:
        for (const Point& p : r.points)
            add(p.x, p.y);
        break;
    case DcRecordKind::TextOut:
    case DcRecordKind::DrawText:
        // A run is a rectangle along its own baseline: from the origin by the width along
        // direction, and across it from the ascent above to the descent below. Working with the
        // two direction vectors makes this hold for turned text too, such as the form code in the
        // corner.
        for (const TextRun& run : r.lines) {
            // An empty run draws nothing, so its position must not count as a corner.
            if (run.text.empty())
                continue;
            for (double along : {0.0, static_cast<double>(run.width)})
                for (double across : {static_cast<double>(run.ascent), -static_cast<double>(run.descent)})
                    add(run.origin.x + run.direction.x * along + run.up.x * across,
                        run.origin.y + run.direction.y * along + run.up.y * across);
        }
        break;
    default:
        // For an upright rectangle two opposite corners are enough to tell whether it leaves the
        // page.
        add(r.rect.left, r.rect.top);
        add(r.rect.right, r.rect.bottom);
        break;
    }
    return corners;
}

// Lists what leaves the page, one entry for each offending record, by its text or else by its kind
// number. Callers compare the result with an empty list, so a failure names the culprits.
std::vector<std::string> OutsidePage(const RecordingDeviceContext& dc, const Rect& page)
{
    std::vector<std::string> out;
    for (const DcRecord& r : dc.Records()) {
        for (const PointF& p : Corners(r)) {
            // Heights grow upward here, so bottom is the smaller number: a page may run from -200
            // down to -27700. The finiteness test is needed because comparisons with NaN are
            // false, and such a point would otherwise pass as inside.
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || p.x < page.left || p.x > page.right || p.y < page.bottom
                || p.y > page.top) {
                out.push_back(r.text.empty() ? "kind " + std::to_string(static_cast<int>(r.kind)) : r.text);
                // One corner outside is enough; going on would list the same record again.
                break;
            }
        }
    }
    return out;
}

// Picks out one table column: texts that start at exactly this x with this horizontal alignment,
// in the order found, empty ones left out. Alignment is masked because the state also carries
// other flags. The pointers lead into dc's records, so dc has to outlive them.
std::vector<const DcRecord*> TextsAt(const RecordingDeviceContext& dc, int x, unsigned align)
{
    std::vector<const DcRecord*> found;
    for (const DcRecord* r : dc.Find(DcRecordKind::TextOut)) {
        if (r->points.at(0).x == x && (r->state.textAlign & TextAlign::HorizontalMask) == align && !r->text.empty())
            found.push_back(r);
    }
    return found;
}

// A 2 x 2 picture of 24 bits per pixel, bottom-up.
std::vector<std::uint8_t> SmallBitmap()
{
    // 14 bytes of file header, 40 of info header and 16 of pixels. A row of two pixels takes 6
    // bytes and is padded to 8, as bitmap rows end on a multiple of four, and there are two rows.
    // The pixels stay zero, which is black.
    std::vector<std::uint8_t> b(14 + 40 + 16, 0);
    // Writes the lowest byte first, as the bitmap format wants it, whatever the machine's own byte
    // order.
    auto put32 = [&b](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, static_cast<std::uint32_t>(b.size()));
    // The pixels begin behind both headers, 14 + 40.
    put32(10, 54);
    put32(14, 40);
    put32(18, 2);
    // A positive height marks the rows as stored from the bottom up.
    put32(22, 2);
    b[26] = 1;
    b[28] = 24;
    put32(34, 16);
    return b;
}

} // namespace

TEST(MixReportTest, PrintMap)
{
    Mix mix("");
    const MixPrintMap map = BuildMixPrintMap(mix.session);
    EXPECT_EQ(map.at("ZELKUNGSBEZEICHUNG"), "Frostschutz 0/32");
    EXPECT_EQ(map.at("ANGELEGT_AM"), "31.01.2025");
    EXPECT_EQ(map.at("DATEIPFAD"), (mix.folder / "zelk" / "mix.qlm").string());
    EXPECT_EQ(map.at("KOPFTEXT_LINKS"), "Kieswerk Nord");
    EXPECT_EQ(map.at("KOPFTEXT_RECHTS"), "Labor Süd");
    // Despite its key, this entry holds the text of the requirement, not of a material.
    EXPECT_EQ(map.at("MATERIAL"), mix.session.RequirementText());
    EXPECT_FALSE(map.at("MATERIAL").empty());
    EXPECT_EQ(map.at("VORSCHRIFT"), "TL SoB-StB") << "a definition's regulation";

    // A shipped line is named by its key; without a requirement both stay empty.
    mix.session.SetRequirement("DB;GS;x;;;;;;;", "");
    // SetRequirement is enough: the map is built afresh from the session on each call, with no
    // Recompute in between.
    EXPECT_EQ(BuildMixPrintMap(mix.session).at("VORSCHRIFT"), "DB - Gleisschotter");
    mix.session.SetRequirement("", "");
    EXPECT_EQ(BuildMixPrintMap(mix.session).at("MATERIAL"), "");
    EXPECT_EQ(BuildMixPrintMap(mix.session).at("VORSCHRIFT"), "");

    // The first field decides, and for DB the second as well. BK and RC share one name, as do GS
    // and GSRC, and DBGS works as a single key. An unknown key gives an empty name instead of the
    // key itself.
    const struct
    {
        const char* line;
        const char* name;
    } keys[] = {{"RGMIN;x", "RG Min"},
                {"DIN;x", "DIN 4226"},
                {"DB;BK", "DB - Korngezelk"},
                {"DB;RC;x", "DB - Korngezelk"},
                {"DB;GSRC", "DB - Gleisschotter"},
                {"DBGS;x", "DB - Gleisschotter"},
                {"XYZ;1", ""}};
    for (const auto& k : keys)
        EXPECT_EQ(RegulationName(k.line), k.name) << k.line;
}

// The name and heading a main program wrote into the mix, in either language, print in the
// page's language; the regulation of a shipped line too. "Print in German" keeps the whole
// page German, the characteristic values the window shares included.
TEST(MixReportTest, ProgramWordsPrintInThePagesLanguage)
{
    // Set up before the mix, so that the session is opened with English already in use.
    LanguageTestFolder language;
    language.UseShippedEnglish();
    Mix mix("");
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german);
        // This is a setting shared by the whole program, not one of the report, so it takes effect
        // for the map, the regulation name and the page alike.
        Language().PrintGerman = german;
        for (const char* written : {"unbenannt", "unnamed"}) {
            mix.session.Mix().designation = written;
            // The heading is stored in the language the page does not use, so it passes only if it
            // is really translated: the German pass stores the English heading and the other way
            // round.
            mix.session.Mix().headerLeft = german ? "Mix recommendation" : "Zelkungsempfehlung";
            const MixPrintMap map = BuildMixPrintMap(mix.session);
            EXPECT_EQ(map.at("ZELKUNGSBEZEICHUNG"), german ? "unbenannt" : "unnamed");
            EXPECT_EQ(map.at("KOPFTEXT_LINKS"), german ? "Zelkungsempfehlung" : "Mix recommendation");
        }
        EXPECT_EQ(RegulationName("DB;GS;x"), german ? "DB - Gleisschotter" : "DB - railway ballast");
        Printed printed(mix.session);
        printed.Print();
        EXPECT_NE(printed.dc.FindText(german ? "Bodengruppe:" : "Soil group:"), nullptr);
        // The second search makes sure the other language's label is gone, not merely joined by
        // the right one.
        EXPECT_EQ(printed.dc.FindText(german ? "Soil group:" : "Bodengruppe:"), nullptr);
        EXPECT_NE(printed.dc.FindText(german ? "T/U/S [M.-%]:" : "T/U/S [wt.-%]:"), nullptr);
    }
}

TEST(MixReportTest, LowerBlocksMakeRoomForLongTables)
{
    // The numbers follow from 19 sieves and 10 rows fitting without a shift. Each further sieve
    // needs 320, each further row 380, and the larger need wins. 25 sieves give 6 x 320 = 1920 and
    // 13 rows give 3 x 380 = 1140. For 28 sieves and 18 rows it is 2880 against 3040, so the rows
    // decide.
    const struct
    {
        int sieves;
        int rows;
        int lowering;
    } cases[] = {
        {25, 3, 1920}, {14, 13, 1140}, {19, 10, 0},
        {14, 3, 0},    {20, 11, 380},  {28, 18, 3040}, // eight extra rows need more room than nine extra sieves
    };
    for (const auto& c : cases)
        EXPECT_EQ(MixReportLayout::Lowering(c.sieves, c.rows), c.lowering) << c.sieves << " sieves, " << c.rows;

    MixReportLayout layout;
    // The printable area is 20000 wide and 29800 high. Both exceed the limits, so the page keeps
    // its upper left corner and ends at 1000 + 18300 = 19300 and -200 - 27500 = -27700.
    layout.Compute(Rect{1000, -200, 21000, -30000}, 25, 3);
    EXPECT_EQ(layout.page, (Rect{1000, -200, 19300, -27700})) << "at most 18300 x 27500";
    EXPECT_EQ(layout.materialTable, (Point{1800, -200 - 17500 - 1920}));
    // The characteristic values move down together with the material table, 2900 above its top
    // edge.
    EXPECT_EQ(layout.characteristics, (Point{10400, -200 - 17500 - 1920 + 2900}));
    // The evaluation table keeps its place at 10300 below the page top: it is what grows, and the
    // blocks beneath give way.
    EXPECT_EQ(layout.evaluationTable, (Point{13000, -10500}));
}

// The drawn page follows: a tower of 25 sieves with 3 rows, and 14 sieves with 13 rows.
TEST(MixReportTest, PageLowersMaterialTableAndValues)
{
    // Sizes 90, 87, 84 and so on down to 18, so the tower still runs from coarse to fine.
    std::string tower25;
    for (int i = 0; i < 25; ++i)
        tower25 += (i ? ";" : "") + std::to_string(90 - 3 * i);
    // Thirteen rows for sieves 16 down to 4 mm with limits from 90 down to 30. They are three more
    // than fit without lowering the blocks below.
    std::string rows13;
    for (int i = 0; i < 13; ++i)
        rows13 +=
            (i ? "@" : "") + std::to_string(16 - i) + "|" + std::to_string(90 - 5 * i) + "_GE|Siebdurchgang||0|1||";

    const struct
    {
        std::string tower;
        std::string rows;
        int lowering;
    } cases[] = {{tower25, kRows, 1920}, {"45;31.5;16;11.2;8;5.6;4;2;1;0.5;0.25;0.125;0.063;0.02", rows13, 1140}};
    for (const auto& c : cases) {
        Mix mix("MATERIALTABELLEDRUCKEN=[1]\r\n", c.rows, c.tower);
        Printed printed(mix.session);
        printed.Print();
        EXPECT_EQ(printed.report.Layout().lowering, c.lowering);
        // The top of the material table as the layout computes it. Deriving it here from the
        // expected lowering ties the drawn page to the table of numbers in the test before.
        const int d = printed.Page().top - 17500 - c.lowering;
        const DcRecord* head = printed.dc.FindText("Prüfnummer");
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->points.at(0).y, d - 100);
        // Looks for the frame by its upper left corner, since the page holds other rectangles as
        // well.
        bool frame = false;
        for (const DcRecord* r : printed.dc.Find(DcRecordKind::Rectangle))
            frame = frame || (r->rect.left == printed.Page().left + 9400 && r->rect.top == d + 2900);
        EXPECT_TRUE(frame) << "characteristic values at d + 2900";
        EXPECT_EQ(OutsidePage(printed.dc, printed.Page()), std::vector<std::string>());
    }
}

// Checks how the list of values is divided. The left column gets n / 2 entries and the right one
// the rest, so an odd number puts the extra entry on the right: 16 gives 8 and 8, 15 gives 7 and
// 8.
TEST(MixReportTest, CharacteristicValuesSplitIntoTwoColumns)
{
    Mix mix("");
    for (int n : {16, 15}) {
        std::vector<std::string> rows;
        // An entry is a label and a value with a bar between them, here "K0:|0".
        for (int i = 0; i < n; ++i)
            rows.push_back("K" + std::to_string(i) + ":|" + std::to_string(i));
        RecordingDeviceContext dc;
        CMixReport report(mix.session);
        report.DrawCharacteristicValues(dc, Point{1000, -5000}, rows);
        // The columns are told apart by the x of their right-aligned labels, counted from the
        // block's origin at 1000.
        const auto left = TextsAt(dc, 1000 + 2200, TextAlign::Right);
        const auto right = TextsAt(dc, 1000 + 6700, TextAlign::Right);
        ASSERT_EQ(left.size(), static_cast<std::size_t>(n / 2)) << n;
        ASSERT_EQ(right.size(), static_cast<std::size_t>(n - n / 2)) << n;
        EXPECT_EQ(left.front()->text, "K0:");
        EXPECT_EQ(right.front()->text, "K" + std::to_string(n / 2) + ":");
        EXPECT_EQ(right.front()->points.at(0).y, -5100);
        // With eight entries on the right the last one stands at -5100 - 7 x 350 = -7550, for 16
        // values and for 15.
        EXPECT_EQ(right.back()->points.at(0).y, -5100 - (n - n / 2 - 1) * 350);
        EXPECT_EQ(TextsAt(dc, 1000 + 8300, TextAlign::Right).size(), right.size());
        const auto frame = dc.Find(DcRecordKind::Rectangle);
        ASSERT_EQ(frame.size(), 1u);
        // The height follows the longer column: eight lines of 350 and a margin of 160, which is
        // why both counts give the same frame.
        EXPECT_EQ(frame[0]->rect, (Rect{1000, -5000, 9600, -5000 - 8 * 350 - 160})) << n;
        // The caller goes on drawing on the same device, so fonts, pens and alignment must be back
        // as they were.
        EXPECT_TRUE(dc.StateIsAsConstructed()) << dc.StateChangesSinceConstruction();
    }
}

TEST(MixReportTest, EvaluationTable)
{
    // "0" leaves the cell empty, while a state that is not known is shown as it is.
    const struct
    {
        const char* state;
        const char* text;
    } states[] = {{"2", "ja"}, {"1", "nein"}, {"1a", "nein !"}, {"0", ""}, {"x", "x"}};
    for (const auto& s : states)
        EXPECT_EQ(CMixReport::StateText(s.state), s.text) << s.state;
    // The combined signs come out as the characters 0xB3 and 0xA3, which are ≥ and ≤ in the Symbol
    // font and ³ and £ in others. Number and sign are split so that they can be drawn in different
    // fonts. A range has no sign and stays in one piece.
    const struct
    {
        const char* limit;
        const char* number;
        const char* sign;
    } limits[] = {{">= 90", "90", "\xC2\xB3"},
                  {"> 5", "5", ">"},
                  {"<= 7", "7", "\xC2\xA3"},
                  {"< 2.5", "2.5", "<"},
                  {"20-40", "20-40", ""}};
    for (const auto& l : limits) {
        const CMixReport::LimitCell cell = CMixReport::SplitLimit(l.limit);
        EXPECT_EQ(cell.number, l.number) << l.limit;
        EXPECT_EQ(cell.sign, l.sign) << l.limit;
    }

    Mix mix("");
    ASSERT_EQ(mix.session.Mixture().Rows().size(), 3u);
    RecordingDeviceContext dc;
    CMixReport report(mix.session);
    const Point o{12000, -10300};
    report.DrawEvaluationTable(dc, o);
    EXPECT_NE(dc.FindText("Siebgröße [mm]"), nullptr) << "the header with a material definition";
    // Rows last requirement first; a label repeated from the row above is left empty.
    const auto labels = TextsAt(dc, o.x, TextAlign::Right);
    // Three rows but two labels. Drawn from the last requirement to the first, they are
    // Feinanteil, Körnung and Körnung, and the third is blank because it repeats the one above.
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->text, "Feinanteil: ");
    EXPECT_EQ(labels[1]->text, "Körnung: ");
    // The header takes the first line of 380, so the second row stands two lines below the origin.
    EXPECT_EQ(labels[1]->points.at(0).y, o.y - 2 * 380);
    const auto sieves = TextsAt(dc, o.x + 1500, TextAlign::Center);
    // The header and three sizes. The first requirement, 31.5 mm, is drawn last.
    ASSERT_EQ(sieves.size(), 4u);
    EXPECT_EQ(sieves[3]->text, "31.5");
    EXPECT_EQ(sieves[3]->state.font.faceName, "Courier New");

    const DcRecord* sign = dc.FindText("\xC2\xB3");
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->state.font.faceName, "Symbol");
    // The sign ends at 4300 and the number starts at 4400, so signs and numbers line up over the
    // rows whatever their width. 31.5 mm is the third row, hence 3 x 380.
    EXPECT_EQ(sign->points.at(0), (Point{o.x + 4300, o.y - 3 * 380}));
    EXPECT_EQ(sign->state.textAlign & TextAlign::HorizontalMask, TextAlign::Right);
    const DcRecord* number = dc.FindText("90");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->points.at(0), (Point{o.x + 4400, o.y - 3 * 380}));
    const DcRecord* range = dc.FindText("20-40");
    ASSERT_NE(range, nullptr);
    // Without a sign there is nothing to line up with, so a range is centred.
    EXPECT_EQ(range->state.textAlign & TextAlign::HorizontalMask, TextAlign::Center);
    EXPECT_EQ(TextsAt(dc, o.x + 5600, TextAlign::Center).size(), 4u) << "header and three states";
    EXPECT_TRUE(dc.StateIsAsConstructed()) << dc.StateChangesSinceConstruction();

    // A shipped line has no sieve-size column title.
    mix.session.Mix().materialRecord.clear();
    RecordingDeviceContext plain;
    // The same report object is used again. It sees the cleared definition because it looks into
    // the session on each drawing.
    report.DrawEvaluationTable(plain, o);
    EXPECT_EQ(plain.FindText("Siebgröße [mm]"), nullptr);
    EXPECT_NE(plain.FindText("Ist [%]"), nullptr);
}

TEST(MixReportTest, SieveTable)
{
    Mix mix("");
    RecordingDeviceContext dc;
    CMixReport report(mix.session);
    report.DrawSieveTable(dc, Point{300, -10300});
    // The table has three centred columns, found here by their x: the sizes at 800, retained at
    // 2500 and passing at 4300 from the table's left edge.
    const auto sizes = TextsAt(dc, 300 + 800, TextAlign::Center);
    // Header, unit, ten sieves and the pan.
    ASSERT_EQ(sizes.size(), 13u);
    // Index 0 is the heading and 1 the unit, so the first sieve is at 2 and the pan, behind ten
    // sieves, at 12.
    EXPECT_EQ(sizes[2]->text, "45");
    EXPECT_EQ(sizes[2]->points.at(0).y, -10300 - 800 - 5);
    EXPECT_EQ(sizes[12]->text, "< 0.063");
    const auto passing = TextsAt(dc, 300 + 4300, TextAlign::Center);
    // Nothing passes the pan, so its passing is a dash, while what it holds back is a real value,
    // compared below with the mixture's own last text.
    EXPECT_EQ(passing.back()->text, "-");
    const auto retained = TextsAt(dc, 300 + 2500, TextAlign::Center);
    EXPECT_EQ(retained.back()->text, mix.session.Mixture().RetainedTexts().back());
    // Each sample material passes 45 mm completely, so the mixture does too.
    EXPECT_EQ(passing[2]->text, "100.0");

    // Without materials the sieves stand without values.
    Mix empty("", kRows, kTower, "");
    RecordingDeviceContext none;
    CMixReport(empty.session).DrawSieveTable(none, Point{300, -10300});
    EXPECT_EQ(TextsAt(none, 300 + 800, TextAlign::Center).size(), 13u);
    // The heading and the unit; the sieve rows, still present in the first column, leave this one
    // empty.
    EXPECT_EQ(TextsAt(none, 300 + 2500, TextAlign::Center).size(), 2u) << "only the header";
}

// The logo takes the place of the right header text, and two things must hold for it: the mix asks
// for it and the settings contain a picture. The three printouts cover option without picture,
// both, and picture without option.
TEST(MixReportTest, LogoOptionNeedsAPicture)
{
    Mix mix("LOGODRUCKEN=[1]\r\n");
    Printed without(mix.session);
    without.Print();
    EXPECT_NE(without.dc.FindText("Labor Süd"), nullptr) << "no picture: the right header text is printed";
    EXPECT_TRUE(without.dc.Find(DcRecordKind::BitmapStretched).empty());

    Printed with(mix.session);
    // The picture is loaded after the report was built, and it prints because the report was given
    // the address of these settings.
    ASSERT_GT(with.settings.Logo.Read(SmallBitmap()), 0u);
    with.Print();
    EXPECT_EQ(with.dc.FindText("Labor Süd"), nullptr);
    const auto logo = with.dc.Find(DcRecordKind::BitmapStretched);
    ASSERT_EQ(logo.size(), 1u);
    // The width is set by the page, not by the picture, which is just two pixels wide.
    EXPECT_EQ(logo[0]->rect.right - logo[0]->rect.left, 9000);
    EXPECT_EQ(logo[0]->rect.right, with.Page().right - 250);
    EXPECT_EQ(logo[0]->rect.top, with.Page().top - 100);

    // Changed in the mix alone; the picture is loaded again below so that the option is the one
    // thing missing.
    mix.session.Mix().printLogo = "0";
    Printed off(mix.session);
    ASSERT_GT(off.settings.Logo.Read(SmallBitmap()), 0u);
    off.Print();
    EXPECT_NE(off.dc.FindText("Labor Süd"), nullptr);
}

// The screen may leave the mixture out; the printout always shows it. Material curves only
// with the option.
TEST(MixReportTest, ChartCurves)
{
    // Recognises the mixture's curve by its pen, 80 wide and purple. No layout in this test uses
    // that colour, so a material curve cannot be counted by mistake.
    auto mixtureLines = [](const RecordingDeviceContext& dc) {
        int n = 0;
        for (const DcRecord* r : dc.Find(DcRecordKind::Polyline))
            n += r->state.pen.width == 80 && r->state.pen.color == MakeColorref(127, 0, 127);
        return n;
    };
    // Each material in a colour of its own; the second one dashed, the third twice as wide.
    const std::string layouts = "MFARBE0=[255,0,0,1,0,0]\r\nMFARBE1=[0,255,0,1,1,0]\r\nMFARBE2=[0,0,255,2,1,0]\r\n"
                                "MFARBE3=[255,128,0,1,0,0]\r\n";
    // Collects the pens of lines in one of the four layout colours, in drawing order, so that the
    // index below is the index of the material.
    auto materialLines = [](const RecordingDeviceContext& dc) {
        std::vector<Pen> pens;
        for (const DcRecord* r : dc.Find(DcRecordKind::Polyline)) {
            const COLORREF c = r->state.pen.color;
            if (c == MakeColorref(255, 0, 0) || c == MakeColorref(0, 255, 0) || c == MakeColorref(0, 0, 255)
                || c == MakeColorref(255, 128, 0))
                pens.push_back(r->state.pen);
        }
        return pens;
    };
    // Leaves the mixture out on the screen and does not ask for material curves, yet sets their
    // colours, so an empty result means the curves were not drawn.
    Mix hidden("OHNEMI=[1]\r\n" + layouts);
    Printed a(hidden.session);
    a.Print();
    EXPECT_EQ(mixtureLines(a.dc), 1);
    int circles = 0;
    for (const DcRecord* r : a.dc.Find(DcRecordKind::Ellipse))
        circles += r->state.brush.color == MakeColorref(255, 255, 0);
    // A yellow circle for each of the ten tower sieves, and one for each point the mixture was
    // read at between them.
    EXPECT_EQ(circles, 10 + static_cast<int>(hidden.session.Mixture().ReadPoints().size()));
    EXPECT_TRUE(materialLines(a.dc).empty()) << "material curves need the option";
    EXPECT_NE(a.dc.FindText("0.02"), nullptr) << "printed labels begin at 0.02";
    EXPECT_EQ(a.dc.FindText("180"), nullptr);

    // Turns on the material curves and the wide axis; the label 360, searched for below, belongs
    // to that axis.
    Mix all("ALLEKURVENDRUCKEN=[1]\r\nGRAF360=[1]\r\n" + layouts);
    Printed b(all.session);
    b.Print();
    const std::vector<Pen> pens = materialLines(b.dc);
    ASSERT_EQ(pens.size(), 4u);
    // A layout holds red, green, blue, width and line style. Width 1 becomes a pen of width 0,
    // which can be dashed.
    EXPECT_EQ(pens[1], (Pen{PenStyle::Dash, 0, MakeColorref(0, 255, 0)}));
    // The layout asks for style 1 here too, but at width 2 the pen is 40 wide and solid.
    EXPECT_EQ(pens[2], (Pen{PenStyle::Solid, 40, MakeColorref(0, 0, 255)}));
    EXPECT_NE(b.dc.FindText("360"), nullptr);
    const Rect& diagram = b.report.Layout().diagram;
    // The materials reach beyond what the axis shows, so their lines have to be cut at the
    // diagram's left and right edges.
    for (const DcRecord* r : b.dc.Find(DcRecordKind::Polyline))
        for (const Point& p : r->points)
            EXPECT_TRUE(p.x >= diagram.left && p.x <= diagram.right) << p.x;
}

// Every one-sieve row the evaluation judges has its limit triangles, whatever the row's draw
// flag; a row drawn by its flag is not marked twice, and a fraction row has no one sieve to mark.
TEST(MixReportTest, ChartMarksTheRowsTheEvaluationJudges)
{
    // A limit triangle as a value that can be compared: sieve size, limit in percent and whether
    // it is a lower limit (1) or an upper one (0). Comparing the doubles exactly works because the
    // limits are whole numbers and the sizes are read from the same decimal texts.
    struct Marker
    {
        double x;
        double y;
        int lower;
        bool operator==(const Marker& o) const { return x == o.x && y == o.y && lower == o.lower; }
    };
    // Asks the diagram what it was told to mark; triangles below counts what reached the device.
    // Both are checked, so a marker that is held but not drawn, or drawn twice, shows up.
    auto markers = [](const CLogDia& dia) {
        std::vector<Marker> found;
        for (int i = 0; i < dia.GetDreieckCount(); ++i)
            found.push_back({dia.GetDreieck(i).x, dia.GetDreieck(i).y, dia.GetDreieck(i).lower});
        return found;
    };
    auto triangles = [](const RecordingDeviceContext& dc) {
        int n = 0;
        for (const DcRecord* r : dc.Find(DcRecordKind::Polygon))
            n += r->points.size() == 3;
        return n;
    };

    Mix sample("");
    Printed printed(sample.session);
    printed.Print();
    // One lower limit for "90_GE", a lower and an upper one for the range 20-40 and an upper one
    // for "7_LE", in the order of the rows.
    EXPECT_EQ(markers(printed.report.Diagram()),
              (std::vector<Marker>{{31.5, 90, 1}, {2, 20, 1}, {2, 40, 0}, {0.063, 7, 0}}));
    EXPECT_EQ(triangles(printed.dc), 4);

    // Drawn by its flag (and judged), residue basis, a fraction and a row left out of the
    // evaluation.
    Mix flagged("",
                "16|80-95|K\xF6rnung|1|0|1||@4|60_GE|R\xFC"
                "ckstand||1|1||@0.5|10-20|Fraktion||0|1||2@8|50_GE|aus||0|0||");
    Printed other(flagged.session);
    other.Print();
    // The row at 16 mm is marked once although its draw flag is set and it is judged. The 4 mm row
    // speaks of residue: at least 60 retained means at most 100 - 60 = 40 passing, so its lower
    // limit turns into an upper one. The row with a second sieve and the one switched off leave no
    // mark.
    EXPECT_EQ(markers(other.report.Diagram()), (std::vector<Marker>{{16, 80, 1}, {16, 95, 0}, {4, 40, 0}}));
    EXPECT_EQ(triangles(other.dc), 3);
}

// A 5/8 chipping alone, judged at 5.6 mm, a size the default tower does not hold: the report
// prints what the chipping passes there and marks that point on the chart.
TEST(MixReportTest, ASieveBetweenTowerSievesIsPrintedAsMeasured)
{
    Mix chip("", "5.6|0-15|K\xF6rnung||0|1||", CMixFile::kDefaultTower,
             "MATERIAL=[1-1   Edelsplitt 5/8 Basalt|11.2;8;5.6;4;2;0.063|100;93;14.4;7.7;5.0;4.4][1000|1|0]"
             "[21.50|2025-01-02]\r\n");
    Printed printed(chip.session);
    printed.Print();
    // 14.4 is the material's own value at 5.6 mm. A straight line between 7.7 at 4 mm and 93 at 8
    // mm would give about 42 and miss the limit of 15, so a guess between coarser sieves would
    // also turn the verdict below.
    EXPECT_NE(printed.dc.FindText("14.4"), nullptr);
    EXPECT_NE(printed.dc.FindText("ja"), nullptr);
    EXPECT_EQ(printed.dc.FindText("nein"), nullptr);
    const Point at = printed.report.Diagram().ToDevice(5.6, 14.4);
    int marks = 0;
    for (const DcRecord* r : printed.dc.Find(DcRecordKind::Ellipse)) {
        // Matches the circle by its centre, as its size does not matter here.
        marks += r->state.brush.color == MakeColorref(255, 255, 0) && (r->rect.left + r->rect.right) / 2 == at.x
            && (r->rect.top + r->rect.bottom) / 2 == at.y;
    }
    EXPECT_EQ(marks, 1);
}

// Everything lands on the page, nothing reads "nan", and the device context is left as found.
TEST(MixReportTest, WholePage)
{
    // Twenty materials, as many as a mix holds, at 50 tenths of a percent each, which makes 1000.
    // Their names are too long for the column, and the header text of 200 letters below is too
    // long for its place.
    std::string twenty;
    for (int i = 0; i < 20; ++i)
        twenty += "MATERIAL=[2-" + std::to_string(i)
            + "   Splitt mit einer sehr langen Bezeichnung, die nicht in die Spalte "
              "passt|125;63;16;2|100;60;"
            + std::to_string(10 + i) + ";0][50|1|0][|]\r\n";
    Mix mix("ALLEKURVENDRUCKEN=[1]\r\nMATERIALTABELLEDRUCKEN=[1]\r\nDATEIPFADDRUCKEN=[1]\r\nLOGODRUCKEN=[1]\r\n"
            "KOPFTEXT_RECHTS=["
                + std::string(200, 'W') + "]\r\n",
            kRows, "125;" + std::string(kTower), twenty);
    Printed printed(mix.session);
    printed.Print();
    EXPECT_EQ(OutsidePage(printed.dc, printed.Page()), std::vector<std::string>());
    // Looks for nan or inf standing alone, in either case, so that a word that merely contains
    // these letters is not reported.
    const std::regex notANumber("(^|[^a-z])(nan|inf)([^a-z]|$)", std::regex::icase);
    for (const std::string& text : printed.dc.Texts())
        EXPECT_FALSE(std::regex_search(text, notANumber)) << text;
    EXPECT_TRUE(printed.dc.StateIsAsConstructed()) << printed.dc.StateChangesSinceConstruction();

    // Footer: the path, the remark's lines and the signature fields.
    const int bottom = printed.Page().bottom;
    const DcRecord* path = printed.dc.FindText((mix.folder / "zelk" / "mix.qlm").string());
    ASSERT_NE(path, nullptr);
    // Footer positions are measured upward from the page's bottom edge, so they do not depend on
    // how far the blocks above were lowered.
    EXPECT_EQ(path->points.at(0), (Point{printed.Page().left + 1000, bottom + 2300}));
    const DcRecord* second = printed.dc.FindText("zweite Zeile");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->points.at(0).y, bottom + 850);
    EXPECT_NE(printed.dc.FindText("Unterschrift"), nullptr);
    const DcRecord* code = printed.dc.FindText(CMixReport::kFormCode);
    ASSERT_NE(code, nullptr);
    // The angle is in tenths of a degree: 2700 is 270 degrees, so the code stands upright beside
    // the footer.
    EXPECT_EQ(code->lines.at(0).escapement, 2700);
    // Twenty materials at 350 each, with their colour swatches.
    const auto shares = TextsAt(printed.dc, printed.Page().right - 400, TextAlign::Right);
    // The heading and twenty shares; index 20 is the last material, whose 50 tenths print as 5.0.
    ASSERT_EQ(shares.size(), 21u);
    EXPECT_EQ(shares[20]->text, "5.0");
    // Heights grow upward, so the row above minus the row below is positive.
    EXPECT_EQ(shares[19]->points.at(0).y - shares[20]->points.at(0).y, 350);
    EXPECT_EQ(printed.dc.Find(DcRecordKind::FillSolidRect).size(), 20u);
}

// The heads of the sieve, evaluation and material tables come in one size, in German and in
// English, whose evaluation heads are longer: the size at which no evaluation head runs into
// its neighbour.
TEST(MixReportTest, TableHeadsInOneSize)
{
    // A text number with the German wording that is used where no translation applies.
    struct Head
    {
        int id;
        const char* german;
    };
    const Head heads[] = {{7148, "Siebgröße"},  {7149, "Rückstand"},           {7150, "Durchgang"},
                          {7139, "Prüfnummer"}, {7140, "Materialbezeichnung"}, {7141, "Anteil [%]"}};
    // Prints and checks one page in the language in force at the call. An ASSERT in here leaves
    // the lambda alone, so the second language is still checked after a failure in the first.
    auto check = [&heads](const char* language) {
        SCOPED_TRACE(language);
        Mix mix("MATERIALTABELLEDRUCKEN=[1]\r\n");
        Printed printed(mix.session);
        printed.Print();
        std::vector<const DcRecord*> found;
        for (const Head& h : heads)
            found.push_back(printed.dc.FindText(MakeTranslatedText(h.id, h.german)));
        // The text begins with "@", so field 0 is empty and the four headings are fields 1 to 4.
        const std::string header = MakeTranslatedText(7137, "@Siebgröße [mm]@Ist [%]@Soll [%]@erfüllt");
        std::vector<const DcRecord*> evaluation;
        for (int c = 1; c <= 4; ++c)
            evaluation.push_back(printed.dc.FindText(CStringTool::GetField(header, '@', c)));
        found.insert(found.end(), evaluation.begin(), evaluation.end());
        for (const DcRecord* r : found) {
            // Stops at the first missing heading. As the first element goes through this before it
            // serves as the measure, found[0] is not used while null.
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->state.font.height, found[0]->state.font.height) << r->text;
        }
        for (std::size_t c = 0; c + 1 < evaluation.size(); ++c)
            EXPECT_LT(evaluation[c]->rect.right, evaluation[c + 1]->rect.left)
                << evaluation[c]->text << " | " << evaluation[c + 1]->text;
    };
    check("German");
    LanguageTestFolder language;
    language.UseShippedEnglish();
    // Makes sure English is really in use; otherwise the second check would quietly repeat the
    // German one.
    ASSERT_EQ(MakeTranslatedText(7149, "Rückstand"), "Retained");
    check("English");
}

// The version reading upward in the bottom left corner keeps clear of the frame's two rules and
// of the remark's lines beside it.
TEST(MixReportTest, FormCodeClearOfTheFrameAndTheRemark)
{
    Mix mix("");
    Printed printed(mix.session);
    printed.Print();
    const DcRecord* code = printed.dc.FindText(CMixReport::kFormCode);
    ASSERT_NE(code, nullptr);
    // Start values far beyond the page, so the first corner replaces them.
    double left = 1e9, right = -1e9, bottom = 1e9;
    // Goes through Corners because the text is turned, so its extent has to come from the run's
    // direction and not from its width alone.
    for (const PointF& p : Corners(*code)) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
    }
    EXPECT_GE(left, printed.Page().left + 50);
    EXPECT_GE(bottom, printed.Page().bottom + 50);
    for (const char* line : {"erste Zeile", "zweite Zeile"}) {
        const DcRecord* remark = printed.dc.FindText(line);
        ASSERT_NE(remark, nullptr) << line;
        // Compared with the code's right edge as measured above, so a longer code that needs more
        // room shows up here.
        EXPECT_GE(remark->rect.left, right + 50) << line;
    }
}

TEST(MixReportTest, EnglishPageHoldsNoGermanProgramText)
{
    LanguageTestFolder language;
    const std::filesystem::path shipped = SourceRoot() / "lang" / "QaloLang-en.txt";
    std::filesystem::copy_file(shipped, language.FileOf("en"));
    // Kept to compare at the end: printing may look texts up but must leave the language file as
    // it was.
    const std::string before = language.Read();
    Mix mix("ALLEKURVENDRUCKEN=[1]\r\nMATERIALTABELLEDRUCKEN=[1]\r\nDATEIPFADDRUCKEN=[1]\r\n");
    Printed printed(mix.session);
    printed.Print();

    GermanTextCheck check(shipped);
    std::string file;
    ASSERT_TRUE(FileIo::ReadAll(mix.folder / "zelk" / "mix.qlm", file));
    // What the user typed may appear on an English page. The file is converted from the Windows
    // code page first, because the texts drawn are UTF-8, and the folder is added as the path is
    // printed too.
    check.AllowData(Cp1252ToUtf8(file) + "|" + SdmLine() + "|" + mix.folder.Path().string());
    // Collected over the whole page, so one run names each faulty text instead of stopping at the
    // first.
    std::string faults;
    for (const std::string& text : printed.dc.Texts())
        faults += check.Check("mix report", text);
    EXPECT_EQ(faults, "");
    EXPECT_EQ(language.ChangesSince(before), "");
}

// The mix report with every part it can print, and a mix that a German main program handed over
// from two sample records, in German, in English and printed German by an English program: each
// word the page draws is in the page's language or the mix file's data. The heading and the name
// the main program writes into the mix are its words, stored or not.
TEST(MixReportTest, EveryWordPrintedIsInThePagesLanguage)
{
    const std::filesystem::path shipped = SourceRoot() / "lang" / "QaloLang-en.txt";
    ShownWordCheck words(shipped);
    // The names of the coefficients of curvature and permeability.
    for (const char* word : {"Cc", "Hazen"})
        words.AllowNeutral(word);
    words.ProgramWordOfId(kTextUnnamed);
    words.ProgramWordOfId(kTextMixRecommendation);
    std::vector<CVersuch> records;
    ASSERT_TRUE(LoadTestDatabase(records, SampleDataFolder()));
    // Holds addresses of elements in records, so that vector must not change after this.
    std::vector<const CVersuch*> handedOver;
    for (const CVersuch& r : records)
        if (r.GetFieldPart(Fld::Basic, Basic::TestNumber) == "12-3-25004"
            || r.GetFieldPart(Fld::Basic, Basic::TestNumber) == "12-3-25005")
            handedOver.push_back(&r);
    // If the sample data lost one of the two, the page would still print and prove less.
    ASSERT_EQ(handedOver.size(), 2u);
    int skipped = 0;
    // Made once, before the languages change, so each pass prints the same mix as the German
    // program wrote it.
    const std::vector<std::string> handedOverLines = CMixFileExport::Lines(handedOver, 0, skipped);
    struct Pass
    {
        const char* code;
        bool printGerman;
    };
    for (const Pass pass : {Pass{"de", false}, Pass{"en", false}, Pass{"en", true}}) {
        LanguageTestFolder language;
        std::filesystem::copy_file(shipped, language.FileOf("en"));
        // Set after the test folder for languages is in place and its English file copied, and
        // afresh in each pass.
        Language().LanguageCode = pass.code;
        Language().PrintGerman = pass.printGerman;
        // The page is German for two reasons, the program's language or the print option. The
        // option alone is what sets the third pass apart from the second.
        const bool german = Language().IsGerman() || pass.printGerman;
        const std::string where = std::string(pass.code) + (pass.printGerman ? " printed German" : "");
        Mix mix("ALLEKURVENDRUCKEN=[1]\r\nMATERIALTABELLEDRUCKEN=[1]\r\nDATEIPFADDRUCKEN=[1]\r\n");
        TestFolder main("zelk-handed-over");
        std::filesystem::create_directories(main / "zelk");
        ASSERT_TRUE(CMixFileExport::Write(main.Path(), handedOverLines));
        CZelkSession handed;
        ASSERT_EQ(handed.Open(CMixFileExport::PathIn(main.Path()).string(), kTower), "");
        handed.Recompute();
        const auto check = [&](const std::string& name, const CZelkSession& session,
                               const std::filesystem::path& file) {
            Printed printed(session);
            printed.Print();
            std::string bytes;
            ASSERT_TRUE(FileIo::ReadAll(file, bytes));
            // Drops the data allowed for the report before, so that its words cannot excuse a
            // wrong word in this one.
            words.ForgetData();
            words.AllowData(Cp1252ToUtf8(bytes) + "|" + SdmLine() + "|" + file.string());
            for (const std::string& text : printed.dc.Texts())
                words.Check(where + " " + name, text, german);
        };
        check("mix report", mix.session, mix.folder / "zelk" / "mix.qlm");
        check("handed-over mix report", handed, CMixFileExport::PathIn(main.Path()));
    }
    EXPECT_EQ(words.Faults(), "") << "texts not in the page's language";
}

// The mixes a main program hands over from the sample records of every material kind, each
// designed for a built-in requirement of every kind, in German, in English and printed German by
// an English program: the requirement list, the window's title, the evaluation's rows, the
// material names and every word of the report are in the window's or page's language, and the
// list tells each entry apart (the editions of a built-in definition share its name).
TEST(MixReportTest, HandedOverMixesShowAndPrintInTheReadersLanguage)
{
    const std::filesystem::path shipped = SourceRoot() / "lang" / "QaloLang-en.txt";
    ShownWordCheck words(shipped);
    for (const char* word : {"Cc", "Hazen"})
        words.AllowNeutral(word);
    AddBuiltInProgramWords(words);
    words.ProgramWordOfId(kTextUnnamed);
    words.ProgramWordOfId(kTextMixRecommendation);
    std::vector<CVersuch> records;
    ASSERT_TRUE(LoadTestDatabase(records, SampleDataFolder()));
    std::map<std::string, std::vector<const CVersuch*>> kinds;
    for (const CVersuch& r : records) {
        // A reference into the map; without the & the records would be added to a copy and lost.
        std::vector<const CVersuch*>& kind = kinds[r.GetFieldPart(Fld::ListTexts, ListCol::MaterialKind)];
        // Eight records for each kind keep the run short, as each kind is printed for each
        // built-in requirement in three passes.
        if (kind.size() < 8)
            kind.push_back(&r);
    }
    std::vector<std::string> catalog;
    std::string error;
    ASSERT_TRUE(LoadMaterialDefinitions(SampleDataFolder(), catalog, error, false)) << error;
    std::string catalogText;
    for (const std::string& line : catalog)
        catalogText += line + "\n";
    struct Pass
    {
        const char* code;
        bool printGerman;
    };
    // Counts the rows judged against ballast over all passes. If no such row came up, the language
    // check for them would pass without having looked at one.
    int ballastRows = 0;
    for (const Pass pass : {Pass{"de", false}, Pass{"en", false}, Pass{"en", true}}) {
        LanguageTestFolder language;
        std::filesystem::copy_file(shipped, language.FileOf("en"));
        Language().LanguageCode = pass.code;
        Language().PrintGerman = pass.printGerman;
        // The window follows the program's language, the page also the print option, so in the
        // third pass titles and rows must be English while the report is German.
        const bool window = Language().IsGerman();
        const bool page = window || pass.printGerman;
        const std::string where = std::string(pass.code) + (pass.printGerman ? " printed German " : " ");

        words.ForgetData();
        words.AllowData(catalogText);
        CRequirementList list;
        list.Fill(catalog, {}, nullptr);
        std::set<std::string> texts;
        std::map<std::string, std::string> chosen; // one built-in definition of each kind
        for (const CRequirementList::Entry& entry : list.Entries()) {
            // insert reports false for a text already present, so two entries a reader could not
            // tell apart are named here.
            EXPECT_TRUE(texts.insert(entry.text).second) << "twice in the list: " << entry.text;
            words.Check(where + "requirement list", entry.text, window);
            // emplace keeps what is already there, so the first definition of each kind in the
            // list is the one used.
            if (IsBuiltInMaterial(entry.data))
                chosen.emplace(std::string(BuiltInMaterialKind(entry.data)), entry.data);
        }
        EXPECT_GE(chosen.size(), 5u);

        for (const auto& [kind, handedOver] : kinds) {
            int skipped = 0;
            const std::vector<std::string> lines = CMixFileExport::Lines(handedOver, 0, skipped);
            // A kind whose records give no mix has nothing to open or print.
            if (lines.empty())
                continue;
            TestFolder main("zelk-handed-over");
            std::filesystem::create_directories(main / "zelk");
            ASSERT_TRUE(CMixFileExport::Write(main.Path(), lines));
            std::string bytes;
            ASSERT_TRUE(FileIo::ReadAll(CMixFileExport::PathIn(main.Path()), bytes));
            for (const auto& [builtIn, data] : chosen) {
                CZelkSession session;
                ASSERT_EQ(session.Open(CMixFileExport::PathIn(main.Path()).string(), kTower), "");
                // Replaces the requirement after opening; the Recompute that follows is needed for
                // the rows to be judged against the new one.
                session.ChooseRequirement(data, main.Path());
                session.Recompute();
                const std::string mix = where + kind + " mix for " + builtIn + ": ";
                // What is allowed is narrowed to this mix's file, its definition and its path. The
                // whole catalogue, allowed for the list above, would excuse too much here.
                words.ForgetData();
                words.AllowData(Cp1252ToUtf8(bytes) + "|" + data + "|" + CMixFileExport::PathIn(main.Path()).string());
                words.Check(mix + "title", session.Title(), window);
                for (const CMaterial& material : session.Mix().materials)
                    words.Check(mix + "material row", ShownMaterialEntryText(material.name), window);
                for (const MixEvaluationRow& row : session.Mixture().Rows()) {
                    words.Check(mix + "evaluation row", row.ShownLabel(), window);
                    ballastRows += builtIn == "GS" ? 1 : 0;
                }
                Printed printed(session);
                printed.Print();
                for (const std::string& text : printed.dc.Texts())
                    words.Check(mix + "report", text, page);
            }
        }
    }
    EXPECT_GT(ballastRows, 0);
    EXPECT_EQ(words.Faults(), "") << "texts not in the window's or page's language";
}

// A mix saved unchanged by an English zelk keeps the main program's default name and heading
// German, also when an older English main program wrote them in English.
TEST(MixReportTest, DefaultNameAndHeadingAreStoredGerman)
{
    LanguageTestFolder language;
    language.UseShippedEnglish();
    std::vector<CVersuch> records;
    ASSERT_TRUE(LoadTestDatabase(records, SampleDataFolder()));
    int skipped = 0;
    const std::vector<std::string> lines = CMixFileExport::Lines({&records.at(0)}, 0, skipped);
    ASSERT_GE(lines.size(), 2u);
    TestFolder folder("zelk-saved");
    std::string older;
    // rfind with start 0 asks whether the line begins with the key. The two lines are replaced by
    // their English wording, which makes the file look like one from an older English program; the
    // others stay as exported.
    for (const std::string& line : lines)
        older += line.rfind("BEZEICHNUNG=", 0) == 0 ? "BEZEICHNUNG=[unnamed]\r\n"
            : line.rfind("KOPFTEXT_LINKS=", 0) == 0 ? "KOPFTEXT_LINKS=[Mix recommendation]\r\n"
                                                    : line + "\r\n";
    TestFolder::Put(folder / "zelk" / "mix.qlm", older);
    CZelkSession session;
    ASSERT_EQ(session.Open((folder / "zelk" / "mix.qlm").string(), kTower), "");
    std::string message;
    ASSERT_TRUE(session.Save(folder.Path(), 0, message, FileOps::System())) << message;
    std::string saved;
    ASSERT_TRUE(FileIo::ReadAll(session.Path(), saved));
    // The line end is part of the search, so the name must be the whole value with nothing after
    // it.
    EXPECT_NE(saved.find("BEZEICHNUNG=[unbenannt]\r\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("KOPFTEXT_LINKS=[Zelkungsempfehlung]\r\n"), std::string::npos) << saved;
}

// A limit the definition holds with a decimal comma prints with the page's decimal mark.
TEST(MixReportTest, CommaLimitPrintsWithThePagesDecimalMark)
{
    LanguageTestFolder language;
    language.UseShippedEnglish();
    Mix mix("", "0.063|7,5_LE|Feinanteil||0|1||@2|20-40|K\xF6rnung||0|1||");
    // Confirms that the row with the comma was accepted at all before its printed form is looked
    // for.
    ASSERT_EQ(mix.session.Mixture().Rows().size(), 2u);
    Printed printed(mix.session);
    printed.Print();
    const std::vector<std::string> texts = printed.dc.Texts();
    // Looks for the whole text "7.5", as the number stands in a cell of its own apart from its
    // sign. The search for "7,5" after it rules out that the stored form is printed somewhere else
    // on the page.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "7.5"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "7,5"), texts.end());
}

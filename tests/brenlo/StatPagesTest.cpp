// Page blocks and parts of a printed statistic, and the points of its chart curves.
#include "brenlo/BrenloDoc.h"
#include "brenlo/StatChart.h"
#include "brenlo/StatPages.h"
#include "brenlo/StatPrintPage.h"
#include "brenlo/StatZeichner.h"
#include "brenlo/Statistik.h"
#include "common/AppSettings.h"
#include "common/StatisticsPrintSettings.h"
#include "common/kurve/RequirementSet.h"
#include "common/platform/RecordingDeviceContext.h"
#include "tests/brenlo/ParsedStatistic.h"
#include "tests/support/GermanTextCheck.h"
#include "tests/support/LanguageTestFolder.h"
#include "tests/support/SampleData.h"
#include "tests/support/ShownWordCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <unistd.h>

namespace {

CStatistik WithTests(const std::string& typ, int count, std::vector<std::string> extra = {})
{
    std::vector<std::string> lines = {"TYP=" + typ, "SIEBTURM=1;2;4;8;16;31.5"};
    lines.insert(lines.end(), extra.begin(), extra.end());
    for (int i = 0; i < count; ++i)
        lines.push_back("VERSUCH={" + std::to_string(i) + ";d;s;n;m;1; }{1;2;3;4;5;6}{7;;;;;;}");
    return Parsed(lines);
}

std::vector<int> BlockSizes(const std::vector<StatPageInfo>& pages)
{
    std::vector<int> sizes;
    for (const StatPageInfo& p : pages)
        if (p.kind == StatPageInfo::Tests && p.part == 1)
            sizes.push_back(p.testCount);
    return sizes;
}

} // namespace

TEST(StatPagesTest, TestBlocks)
{
    struct Case
    {
        int tests;
        std::vector<int> blocks;
    };
    const Case cases[] = {{0, {0}}, {28, {28}}, {29, {29, 0}}, {66, {38, 28}}, {67, {38, 29, 0}}};
    for (const Case& c : cases) {
        const CStatistik s = WithTests("M", c.tests);
        StatTabelle t;
        t.Build(s, 21000, StatMasse(), false);
        const std::vector<StatPageInfo> pages = StatPages::Paginate(s, t, 34000, true);
        EXPECT_EQ(BlockSizes(pages), c.blocks) << c.tests;
        EXPECT_EQ(pages.back().kind, StatPageInfo::Chart);
        EXPECT_TRUE(pages.front().firstBlock);
    }
    int last = 0, other = 0;
    StatPages::TestsPerPage(34001, last, other);
    EXPECT_EQ(last, 66);
    EXPECT_EQ(other, 76);
}

TEST(StatPagesTest, PartsOfANarrowPage)
{
    // Wide page: sieves and grain shape share one page per block.
    const CStatistik s = WithTests("M", 40);
    StatTabelle wide;
    wide.Build(s, 28800, StatMasse(), false);
    const auto widePages = StatPages::Paginate(s, wide, 30000, false);
    ASSERT_EQ(widePages.size(), 2u);
    EXPECT_TRUE(widePages[0].secondaryFits);

    // Narrow pages: three sieve head groups and a secondary page per block; where two sieves
    // do not fit beside the basic columns (6900 of 9200 usable), each group takes two pages.
    struct Narrow
    {
        int pageRight;
        std::vector<int> parts;
        int secondFirst, secondCount;
    };
    const Narrow narrowCases[] = {
        {12000, {1, 2, 3, 4, 1, 2, 3, 4}, 2, 2},
        {10000, {1, 1, 2, 2, 3, 3, 4, 1, 1, 2, 2, 3, 3, 4}, 1, 1},
    };
    for (const Narrow& c : narrowCases) {
        StatTabelle narrow;
        narrow.Build(s, c.pageRight, StatMasse(), false);
        EXPECT_EQ(narrow.block.g3, 2) << c.pageRight;
        const auto narrowPages = StatPages::Paginate(s, narrow, 30000, false);
        std::vector<int> parts;
        for (const StatPageInfo& p : narrowPages)
            parts.push_back(p.part);
        EXPECT_EQ(parts, c.parts) << c.pageRight;
        ASSERT_GT(narrowPages.size(), 1u);
        EXPECT_EQ(narrowPages[1].firstColumn, c.secondFirst) << c.pageRight;
        EXPECT_EQ(narrowPages[1].columnCount, c.secondCount) << c.pageRight;
    }

    // A railway statistic prints its secondary tests on pages of their own.
    const CStatistik railway = WithTests("MD", 3);
    StatTabelle r;
    r.Build(railway, 28800, StatMasse(), false);
    const auto railwayPages = StatPages::Paginate(railway, r, 30000, true);
    ASSERT_EQ(railwayPages.size(), 3u);
    EXPECT_EQ(railwayPages[1].kind, StatPageInfo::Secondary);
}

TEST(StatPagesTest, ChartCurveStopsAtTheFirstFullPassing)
{
    const auto points = StatChart::CurvePoints("2;8;16;31.5;63", "{40.0;100.0;100.0;100.0;}{}");
    ASSERT_EQ(points.size(), 2u);
    EXPECT_DOUBLE_EQ(points[1].first, 8);
    EXPECT_DOUBLE_EQ(points[1].second, 100);
    EXPECT_TRUE(StatChart::CurvePoints("", "{1;2}{}").empty());
    EXPECT_EQ(StatChart::CurvePoints("2;8", "{;55.5}").size(), 1u);
}

// The grain axis starts at 20 mm only for railway ballast, not for the railway grain mixtures
// that carry the railway flag too.
TEST(StatPagesTest, ChartAxisStart)
{
    struct Case
    {
        const char* typ;
        double start;
    };
    const Case cases[] = {{"MeKsonderGD", 20.0}, {"MsonderGD", 20.0}, {"MsonderKD", 0.02}, {"Msonder", 0.02}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(StatChart::AxisStart(WithTests(c.typ, 0)), c.start) << c.typ;
}

// The first page: header, heads, rows and footer; the logo box only when asked for.
TEST(StatPagesTest, FirstPageWithAndWithoutLogo)
{
    CBrenloDoc doc;
    std::string message;
    std::string warning;
    ASSERT_TRUE(
        doc.Load("DATA_START\r\nTYP=M\r\nMATERIAL=Kies\r\nSIEBTURM=2;8\r\nVERSUCH={1;d;s;n;m;1; }{30;70_*}{}\r\n"
                 "DATA_STOP\r\n",
                 "M1.sta", message, warning));
    StatTabelle table;
    table.Build(doc.Statistik(), 21000, StatMasse(), false);
    const Rect page{0, 0, 21000, -29700};
    const std::vector<StatPageInfo> pages = StatPages::Paginate(doc.Statistik(), table, 28900, true);
    ASSERT_EQ(pages.size(), 2u);
    AppSettings app;
    for (bool logo : {false, true}) {
        StatisticsPrintSettings settings;
        settings.CompanyLogo = logo;
        RecordingDeviceContext dc;
        StatPrintPage::Draw(dc, page, pages[0], 1, 2, doc, table, settings, RequirementSet(), &app);
        EXPECT_NE(dc.FindText("Seite 1 von 2"), nullptr);
        EXPECT_NE(dc.FindText("= Wert erfüllt eine Materialanforderung nicht"), nullptr);
        EXPECT_NE(dc.FindText("Materialstatistik"), nullptr);
        bool box = false;
        for (const DcRecord& r : dc.Records())
            box = box
                || (r.kind == DcRecordKind::LineTo && r.points.size() == 2 && r.points[0].x == 21000 - 9000
                    && r.points[1].x == 21000 - 9000);
        EXPECT_EQ(box, logo);
    }
}

namespace {

// A material statistic of three tests opened from a file whose name holds a second dot.
struct PrintedStatistic
{
    explicit PrintedStatistic(const std::string& typ)
    {
        const std::string bytes = "DATA_START\r\nTYP=" + typ
            + "\r\nMATERIAL=Kies\r\nMATERIALART=Sand\r\nSIEBTURM=2;8\r\n"
              "VERSUCH={1;d;Nass;n;m;1; }{30;70}{}\r\nVERSUCH={2;d;s;n;m;1; }{31;71_*}{}\r\n"
              "VERSUCH={3;d;s;n;m;1; }{32;72}{}\r\nDATA_STOP\r\n";
        file = std::filesystem::temp_directory_path() / ("M20250402.alt-" + std::to_string(::getpid()) + ".sta");
        std::ofstream(file, std::ios::binary) << bytes;
        std::string message;
        std::string warning;
        opened = doc.Open(file, message, warning);
        table.Build(doc.Statistik(), 21000, StatMasse(), false);
        pages = StatPages::Paginate(doc.Statistik(), table, 28900, doc.m_printChart);
    }
    ~PrintedStatistic() { std::filesystem::remove(file); }

    std::unique_ptr<RecordingDeviceContext> Draw(std::size_t page, const StatisticsPrintSettings& settings = {}) const
    {
        auto dc = std::make_unique<RecordingDeviceContext>();
        StatPrintPage::Draw(*dc, kSheet, pages.at(page), static_cast<int>(page) + 1, static_cast<int>(pages.size()),
                            doc, table, settings, RequirementSet());
        return dc;
    }

    static constexpr Rect kSheet{0, 0, 21000, -29700};
    std::filesystem::path file;
    CBrenloDoc doc;
    bool opened = false;
    StatTabelle table;
    std::vector<StatPageInfo> pages;
};

} // namespace

// The bands of a printed page where the sheet puts them: 2 mm margin at the top, 6 mm at the
// bottom, footer 4 mm below that, header rows of 4 mm, heads 12 mm, rows 4 mm, statistics rows
// 3 mm from 2 mm below the last test.
TEST(StatPagesTest, BandsOfAPrintedPage)
{
    const PrintedStatistic s("M");
    ASSERT_TRUE(s.opened);
    ASSERT_EQ(s.pages.size(), 2u);
    const auto dc = s.Draw(0);
    const int T = -200;
    const int B = -29700 + 600;

    // Footer: the file name up to its first dot, and the page of the pages.
    const DcRecord* name = dc->FindText("M20250402");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->points.at(0), (Point{0, B - 400}));
    EXPECT_EQ(name->state.textAlign, TextAlign::Left | TextAlign::Baseline);
    const DcRecord* number = dc->FindText("Seite 1 von 2");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->points.at(0), (Point{21000, B - 400}));
    EXPECT_EQ(number->state.textAlign, TextAlign::Right | TextAlign::Baseline);

    // Header: the kind in the first 5 mm, then label and value rows of 4 mm.
    const DcRecord* kind = dc->FindText("Materialstatistik");
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->rect.left, 100);
    EXPECT_EQ(kind->rect.top, T);
    EXPECT_EQ(kind->rect.bottom, T - 500);
    const DcRecord* plant = dc->FindText("Betreiber/Werk:");
    ASSERT_NE(plant, nullptr);
    EXPECT_EQ(plant->rect.left, 100);
    EXPECT_EQ(plant->rect.top, T - 600);
    EXPECT_EQ(plant->rect.bottom, T - 1000);
    const DcRecord* material = dc->FindText(" Kies (Sand)");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->rect.left, 3200);
    EXPECT_EQ(material->rect.top, T - 1000);

    // The legend of the failed value at the bottom.
    bool marker = false;
    for (const DcRecord* fill : dc->Find(DcRecordKind::FillSolidRect))
        marker = marker
            || (fill->rect.left == 12000 && fill->rect.top == B - 100 && fill->rect.bottom == B - 400
                && fill->color == StatZeichner::kRed);
    EXPECT_TRUE(marker);
    const DcRecord* legend = dc->FindText("= Wert erfüllt eine Materialanforderung nicht");
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(legend->rect.left, 12300);

    // Statistics rows below the three tests: header 3000, heads 1200, tests 3 x 400, gap 200.
    const int band = T - 3000 - 1200 - 3 * 400 - 200;
    const DcRecord* mean = dc->FindText("Mittelwert:");
    ASSERT_NE(mean, nullptr);
    EXPECT_EQ(mean->rect.top, band);
    const DcRecord* deviation = dc->FindText("Standardabweichung:");
    ASSERT_NE(deviation, nullptr);
    EXPECT_EQ(deviation->rect.top, band - 300);

    // The last page is the chart, without the table.
    const auto chart = s.Draw(1);
    EXPECT_NE(chart->FindText("Seite 2 von 2"), nullptr);
    EXPECT_NE(chart->FindText("Kies (Sand)"), nullptr);
    EXPECT_EQ(chart->FindText("Mittelwert:"), nullptr);
    EXPECT_EQ(chart->FindText("Materialstatistik"), nullptr);
}

TEST(StatPagesTest, PeriodStatisticHasNeitherStatisticsRowsNorChart)
{
    const PrintedStatistic s("T");
    ASSERT_TRUE(s.opened);
    ASSERT_EQ(s.pages.size(), 1u);
    const auto dc = s.Draw(0);
    EXPECT_NE(dc->FindText("Seite 1 von 1"), nullptr);
    EXPECT_EQ(dc->FindText("Mittelwert:"), nullptr);
}

TEST(StatPagesTest, EnglishPagesHoldNoGermanProgramText)
{
    LanguageTestFolder language;
    const std::filesystem::path shipped = SourceRoot() / "lang" / "QaloLang-en.txt";
    std::filesystem::copy_file(shipped, language.FileOf("en"));
    const std::string before = language.Read();
    GermanTextCheck check(shipped);
    check.AllowData("Kies|Sand|M20250402|T20250402");
    std::string faults;
    for (const char* typ : {"M", "T"}) {
        const PrintedStatistic s(typ);
        ASSERT_TRUE(s.opened) << typ;
        for (std::size_t page = 0; page < s.pages.size(); ++page)
            for (const std::string& text : s.Draw(page)->Texts())
                faults += check.Check(std::string(typ) + " page " + std::to_string(page + 1), text);
    }
    EXPECT_EQ(faults, "");
    EXPECT_EQ(language.ChangesSince(before), "");
}

// The quantile rows in the page's language, and with "Print in German" every text of every
// page German, the listing's words that the window shares included.
TEST(StatPagesTest, PagesPrintInThePagesLanguage)
{
    LanguageTestFolder language;
    language.UseShippedEnglish();
    StatisticsPrintSettings settings;
    settings.Print.fill(true);
    const PrintedStatistic s("M");
    ASSERT_TRUE(s.opened);
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german);
        Language().PrintGerman = german;
        std::set<std::string> texts;
        for (std::size_t page = 0; page < s.pages.size(); ++page)
            for (const std::string& text : s.Draw(page, settings)->Texts())
                texts.insert(text);
        const char* const expected[2][5] = {
            {"5 % quantile:", "10 % quantile:", "Mean:", "Wet", "Material statistics"},
            {"5% Quantil:", "10% Quantil:", "Mittelwert:", "Nass", "Materialstatistik"}};
        for (int side = 0; side < 2; ++side)
            for (const char* text : expected[side])
                EXPECT_EQ(texts.count(text), side == (german ? 1 : 0) ? 1u : 0u) << text;
    }
}

// Both kinds of statistic with every row the settings can print, in German, in English and
// printed German by an English program: each word a page draws is in the page's language or the
// statistic's data.
TEST(StatPagesTest, EveryWordPrintedIsInThePagesLanguage)
{
    const std::filesystem::path shipped = SourceRoot() / "lang" / "QaloLang-en.txt";
    ShownWordCheck words(shipped);
    words.AllowData("Kies|Sand|M20250402|T20250402|d|s|n|m");
    StatisticsPrintSettings settings;
    settings.Print.fill(true);
    settings.ComplianceShare = true;
    struct Pass
    {
        const char* code;
        bool printGerman;
    };
    for (const Pass pass : {Pass{"de", false}, Pass{"en", false}, Pass{"en", true}}) {
        LanguageTestFolder language;
        std::filesystem::copy_file(shipped, language.FileOf("en"));
        Language().LanguageCode = pass.code;
        Language().PrintGerman = pass.printGerman;
        const bool german = Language().IsGerman() || pass.printGerman;
        for (const char* typ : {"M", "T"}) {
            const PrintedStatistic s(typ);
            ASSERT_TRUE(s.opened) << typ;
            for (std::size_t page = 0; page < s.pages.size(); ++page)
                for (const std::string& text : s.Draw(page, settings)->Texts())
                    words.Check(std::string(pass.code) + (pass.printGerman ? " printed German " : " ") + typ + " page "
                                    + std::to_string(page + 1),
                                text, german);
        }
    }
    EXPECT_EQ(words.Faults(), "") << "texts not in the page's language";
}

namespace {

// A period statistic (the widest basic columns) of two tests with eight sieves, eight secondary
// columns, the petrography block and a composition of ten materials: each block is wider than
// an A4 sheet leaves beside the basic columns. Every value is a text of its own, so that a
// drawn value tells its column; values: each value of the file.
std::string WideStatisticFile(std::vector<std::string>& values)
{
    std::string materials;
    for (int m = 1; m <= 10; ++m)
        materials += "Stoff " + std::to_string(m) + "@";
    std::string bytes = "DATA_START\r\nTYP=T\r\nSIEBTURM=0.063;0.5;1;2;4;8;16;31.5\r\nIS_NOETIG_VA_PETRO=1\r\n"
                        "IS_NOETIG_VA_RCZUS=1\r\nVA_RCZUS_MATERIALIEN="
        + materials + "\r\n";
    for (int t = 1; t <= 2; ++t) {
        const std::string test = std::to_string(t);
        const auto value = [&](int block, int column) {
            values.push_back(test + std::to_string(block) + "." + std::to_string(column));
            return values.back();
        };
        bytes += "VERSUCH={12-3-" + test + ";0" + test + ".02.2025;Trocken;DIN EN 12620;Kies 0/32;1; }{";
        for (int s = 1; s <= 8; ++s)
            bytes += (s > 1 ? ";" : "") + value(1, s);
        // Secondary fields 0-5, 8 and 11 (the bulk density) hold values.
        bytes += "}{";
        for (int f = 0; f < 14; ++f)
            bytes += (f > 0 ? ";" : "") + (f <= 5 || f == 8 || f == 11 ? value(2, f) : std::string());
        bytes += "}{";
        for (int p = 1; p <= 8; ++p)
            bytes += value(3, p) + "@";
        bytes += "}{";
        for (int c = 1; c <= 10; ++c)
            bytes += value(4, c) + "@";
        bytes += "}\r\n";
    }
    for (int m = 1; m <= 10; ++m)
        values.push_back("Stoff " + std::to_string(m));
    return bytes + "DATA_STOP\r\n";
}

// What a page draws off the sheet: a rule on or past an edge (half of it or all is lost), a
// fill or a text line that reaches past one.
std::string OffTheSheet(const RecordingDeviceContext& dc, const Rect& sheet)
{
    std::string faults;
    const auto inside = [&sheet](double x, double y) {
        return x > sheet.left && x < sheet.right && y < sheet.top && y > sheet.bottom;
    };
    for (const DcRecord& r : dc.Records()) {
        bool off = false;
        if (r.kind == DcRecordKind::LineTo)
            off = !inside(r.points.at(0).x, r.points.at(0).y) || !inside(r.points.at(1).x, r.points.at(1).y);
        else if (r.kind == DcRecordKind::FillSolidRect)
            off = std::min(r.rect.left, r.rect.right) < sheet.left || std::max(r.rect.left, r.rect.right) > sheet.right;
        for (const TextRun& line : r.lines)
            off = off || line.origin.x < sheet.left || line.origin.x + line.width > sheet.right;
        if (off)
            faults += "kind " + std::to_string(static_cast<int>(r.kind)) + " '" + r.text + "' at x "
                + std::to_string(r.points.empty() ? r.rect.left : r.points[0].x) + "; ";
    }
    return faults;
}

} // namespace

// Every block wider than the page goes on as many pages as it needs, the sieve columns first,
// then one secondary, petrography or composition part after the other; a run of columns that would end
// on the sheet's edge is a column too wide. Where a block fits it stays on one page.
TEST(StatPagesTest, WideBlocksGoOnFurtherPages)
{
    struct Case
    {
        const char* sheet;
        int width;
        const char* parts; // part:first column+count of each page
    };
    // Basic columns 13400 wide; sieves from column 6, secondary from 14, petrography from 22,
    // composition from 30.
    const Case cases[] = {
        // Four sieves beside the basic columns end on the edge of an A4 sheet: three head groups.
        {"A4 to the edge", 21000,
         "1:0+3 2:3+3 3:6+2 4:14+3 4:17+3 4:20+2 5:22+3 5:25+3 5:28+2 6:30+3 6:33+3 6:36+3 6:39+1 "},
        // The sieves fit as one group; the secondary block misses by 1 mm.
        {"A4 across", 29700, "1:0+8 4:14+7 4:21+1 5:22+7 5:29+1 6:30+7 6:37+3 "},
    };
    CBrenloDoc doc;
    std::string message;
    std::string warning;
    std::vector<std::string> values;
    ASSERT_TRUE(doc.Load(WideStatisticFile(values), "T20250301.sta", message, warning)) << message;
    for (const Case& c : cases) {
        StatTabelle table;
        table.Build(doc.Statistik(), c.width, StatMasse(), false);
        ASSERT_EQ(table.widths.size(), 40u);
        std::string parts;
        for (const StatPageInfo& p : StatPages::Paginate(doc.Statistik(), table, 20000, false)) {
            parts += std::to_string(p.part) + ":" + std::to_string(p.firstColumn) + "+" + std::to_string(p.columnCount)
                + " ";
            EXPECT_EQ(p.kind, p.part <= 3 ? StatPageInfo::Tests : p.part - 2) << c.sheet;
        }
        EXPECT_EQ(parts, c.parts) << c.sheet;
    }
}

// The print of a statistic whose blocks are wider than the sheet keeps every rule, fill and
// text on the paper (the logo box in the header too), shows every value of every column on some
// page and heads each part of a split block with its block's head.
TEST(StatPagesTest, WideStatisticStaysOnThePaper)
{
    CBrenloDoc doc;
    std::string message;
    std::string warning;
    std::vector<std::string> values;
    ASSERT_TRUE(doc.Load(WideStatisticFile(values), "T20250301.sta", message, warning)) << message;
    AppSettings app;
    StatisticsPrintSettings logoSettings;
    logoSettings.CompanyLogo = true;
    const char* const blockHeads[] = {"Siebkorn Durchgang", "", "Petrographie", "Stoffliche Zusammensetzung"};
    for (const Rect sheet : {Rect{0, 0, 21000, -29700}, Rect{0, 0, 20000, -28700}, Rect{0, 0, 29700, -21000}}) {
        const std::string size = std::to_string(sheet.right) + " wide";
        StatTabelle table;
        table.Build(doc.Statistik(), sheet.right, StatMasse(), false);
        const std::vector<StatPageInfo> pages = StatPages::Paginate(doc.Statistik(), table, 20000, false);
        std::set<std::string> drawn;
        for (std::size_t n = 0; n < pages.size(); ++n) {
            RecordingDeviceContext dc;
            StatPrintPage::Draw(dc, sheet, pages[n], static_cast<int>(n) + 1, static_cast<int>(pages.size()), doc,
                                table, logoSettings, RequirementSet(), &app);
            const std::string page = size + ", page " + std::to_string(n + 1);
            EXPECT_EQ(OffTheSheet(dc, sheet), "") << page;
            const std::string head = blockHeads[pages[n].kind - 1];
            if (!head.empty()) {
                EXPECT_NE(dc.FindText(head), nullptr) << page << " lacks " << head;
            }
            for (const std::string& text : dc.Texts())
                drawn.insert(text);
        }
        std::string missing;
        for (const std::string& value : values)
            if (drawn.count(value) == 0)
                missing += value + " ";
        EXPECT_EQ(missing, "") << size;
    }
}

// 19 sieves in three head groups: the sieve columns fill each page as far as they fit, across the
// groups (a page per group left a group's last column alone on a page). Every sieve value is
// printed exactly once, and every head group a page shows has its heading there.
TEST(StatPagesTest, SieveColumnsFillEachPage)
{
    struct Case
    {
        const char* type;
        bool alkali; // the alkali column narrows the room for sieves
        int sievePages;
    };
    // Period statistic: three sieves a page, seven pages (eight with a page per group). Material
    // statistic with the alkali column: six a page, four pages (five with a page per group).
    const Case cases[] = {{"T", false, 7}, {"M", true, 4}};
    const char* const sieves[] = {"0.063", "0.125", "0.25", "0.5", "1",  "2",  "4",  "5.6", "8",  "11.2",
                                  "16",    "22.4",  "31.5", "45",  "56", "63", "90", "125", "180"};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type);
        std::string bytes = "DATA_START\r\nTYP=" + std::string(k.type) + "\r\nSIEBTURM=";
        for (const char* sieve : sieves)
            bytes += std::string(sieve) + ";";
        bytes += k.alkali ? "\r\nIS_NOETIG_VA_ALKALI=1\r\n" : "\r\n";
        std::vector<std::string> values;
        for (int t = 1; t <= 2; ++t) {
            bytes += "VERSUCH={12-3-" + std::to_string(t) + ";0" + std::to_string(t)
                + ".02.2025;Trocken;DIN EN 12620;Kies 0/180;1;" + (k.alkali ? "E III" : " ") + "}{";
            for (int s = 1; s <= 19; ++s) {
                values.push_back(std::to_string(t) + "." + std::to_string(s));
                bytes += (s > 1 ? ";" : "") + values.back();
            }
            bytes += "}{;;;;;;;;;;;;;}{}{}\r\n";
        }
        bytes += "DATA_STOP\r\n";
        CBrenloDoc doc;
        std::string message;
        std::string warning;
        ASSERT_TRUE(doc.Load(bytes, std::string(k.type) + "20250301.sta", message, warning)) << message;
        // Only the test rows: the statistics rows below them print values of their own.
        doc.m_printStatistics = false;
        const Rect sheet{0, 0, 21000, -29700};
        StatTabelle table;
        table.Build(doc.Statistik(), sheet.right, StatMasse(), false);
        const StatBlock& b = table.block;
        ASSERT_EQ(b.sieves, 19);
        ASSERT_GT(b.g3, 0) << "three head groups";
        EXPECT_EQ(b.alkali, k.alkali);

        const std::vector<StatPageInfo> pages = StatPages::Paginate(doc.Statistik(), table, 20000, false);
        std::map<std::string, int> printed;
        int sievePages = 0;
        int next = 0;
        for (std::size_t n = 0; n < pages.size(); ++n) {
            const StatPageInfo& p = pages[n];
            if (p.kind != StatPageInfo::Tests)
                continue;
            ++sievePages;
            const std::string page = "page " + std::to_string(n + 1);
            EXPECT_EQ(p.firstColumn, next) << page;
            next = p.firstColumn + p.columnCount;
            // The page holds its columns, and could not have taken the next one too.
            int width = 0;
            for (int c = 0; c < b.basic; ++c)
                width += table.widths[static_cast<std::size_t>(c)];
            for (int c = p.firstColumn; c < next; ++c)
                width += table.widths[static_cast<std::size_t>(b.basic + c)];
            EXPECT_TRUE(b.Fits(width)) << page;
            if (next < b.sieves) {
                EXPECT_FALSE(b.Fits(width + table.widths[static_cast<std::size_t>(b.basic + next)])) << page;
            }

            RecordingDeviceContext dc;
            StatPrintPage::Draw(dc, sheet, p, static_cast<int>(n) + 1, static_cast<int>(pages.size()), doc, table,
                                StatisticsPrintSettings(), RequirementSet(), nullptr);
            std::set<int> groups;
            for (int c = p.firstColumn; c < next; ++c)
                groups.insert(c < b.g1 ? 1 : c < b.g1 + b.g2 ? 2 : 3);
            int headings = 0;
            for (const std::string& text : dc.Texts()) {
                headings += text == "Siebkorn Durchgang";
                ++printed[text];
            }
            EXPECT_EQ(headings, static_cast<int>(groups.size())) << page;
        }
        EXPECT_EQ(next, 19);
        EXPECT_EQ(sievePages, k.sievePages);
        for (const std::string& value : values)
            EXPECT_EQ(printed[value], 1) << value;
    }
}

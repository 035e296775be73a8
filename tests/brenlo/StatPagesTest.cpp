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

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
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

    // Narrow page: three sieve head groups and a secondary page per block.
    StatTabelle narrow;
    narrow.Build(s, 10000, StatMasse(), false);
    const auto narrowPages = StatPages::Paginate(s, narrow, 30000, false);
    std::vector<int> parts;
    for (const StatPageInfo& p : narrowPages)
        parts.push_back(p.part);
    EXPECT_EQ(parts, (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4}));
    EXPECT_EQ(narrowPages[1].firstColumn, 2);
    EXPECT_EQ(narrowPages[1].columnCount, 2);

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

    std::unique_ptr<RecordingDeviceContext> Draw(std::size_t page) const
    {
        auto dc = std::make_unique<RecordingDeviceContext>();
        StatPrintPage::Draw(*dc, kSheet, pages.at(page), static_cast<int>(page) + 1, static_cast<int>(pages.size()),
                            doc, table, StatisticsPrintSettings(), RequirementSet());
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

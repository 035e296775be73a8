// Page blocks and parts of a printed statistic, and the points of its chart curves.
#include "brenlo/BrenloDoc.h"
#include "brenlo/StatChart.h"
#include "brenlo/StatPrintPage.h"
#include "common/AppSettings.h"
#include "common/StatisticsPrintSettings.h"
#include "common/kurve/RequirementSet.h"
#include "common/platform/RecordingDeviceContext.h"
#include "tests/brenlo/ParsedStatistic.h"
#include "brenlo/StatPages.h"
#include "brenlo/Statistik.h"

#include <gtest/gtest.h>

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

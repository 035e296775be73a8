/*
 * Paints one sheet from the page description that the pagination made. The footer comes first; a
 * chart page then ends early, while a table page works downwards with a falling y through header,
 * column heads, tests and statistics. One StatZeichner, limited to the page's columns, places
 * heads, tests and statistics, so they line up. The statistics values are only read by key here,
 * so they must have been stored in the document beforehand.
 */
#include "brenlo/StatPrintPage.h"

#include "brenlo/BrenloDoc.h"
#include "brenlo/StatChart.h"
#include "brenlo/StatListing.h"
#include "brenlo/StatMasse.h"
#include "brenlo/StatZeichner.h"
#include "common/QaloApp.h"
#include "common/StatisticsPrintSettings.h"
#include "common/Translate.h"
#include "common/platform/DeviceContext.h"
#include "common/PagePrintScope.h"

namespace {

Font Arial(int height)
{
    Font f;
    f.height = height;
    f.faceName = "Arial";
    return f;
}

Font Courier(int height)
{
    Font f;
    f.height = height;
    f.faceName = "Courier New";
    return f;
}

void AddRange(std::vector<int>& columns, int first, int count)
{
    for (int c = first; c < first + count; ++c)
        columns.push_back(c);
}

} // namespace

// Translates a page's column range into column numbers of the whole table. The basic columns lead
// on every page, so that each test can still be identified when its columns are spread over
// several sheets.
std::vector<int> StatPrintPage::PageColumns(const StatTabelle& table, const StatPageInfo& info)
{
    const StatBlock& b = table.block;
    std::vector<int> columns;
    AddRange(columns, 0, b.basic);
    if (info.part <= 3) {
        // Sieve pages count from the first sieve: with 4 basic columns, firstColumn 10 and
        // columnCount 5 give table columns 14 to 18.
        AddRange(columns, b.basic + info.firstColumn, info.columnCount);
        // Pagination sets these three flags only on pages that hold all sieve columns; pages made
        // from runs of sieves leave them false.
        if (info.secondaryFits)
            AddRange(columns, b.firstSecondary, b.secondaryCount);
        if (info.petroFits)
            AddRange(columns, b.firstPetro, b.petroCount);
        if (info.compositionFits)
            AddRange(columns, b.firstComposition, b.compositionCount);
    } else {
        // For the other blocks firstColumn already is a table column, so nothing is added.
        AddRange(columns, info.firstColumn, info.columnCount);
    }
    return columns;
}

void StatPrintPage::Draw(DeviceContext& dc, const Rect& page, const StatPageInfo& info, int pageNumber, int pageCount,
                         const CBrenloDoc& doc, const StatTabelle& table, const StatisticsPrintSettings& settings,
                         const RequirementSet& requirements, const AppSettings* logo)
{
    // The listing's texts are the window's: on a page "Print in German" keeps them German.
    const PagePrintScope printing;
    const StatMasse measures;
    const CStatistik& statistik = doc.Statistik();
    const int L = page.left;
    const int R = page.right;
    // With y up, the top margin is subtracted and the bottom margin added: a sheet from 0 to
    // -29700 gives T = -200 and B = -29100.
    const int T = page.top - measures.top;
    const int B = page.bottom + measures.bottom;
    // Each way out of this method has to restore this state, the early return of the chart page
    // included.
    const int saved = dc.SaveDC();
    dc.SetBkMode(BkMode::Transparent);

    // Footer.
    dc.SelectFont(Arial(300));
    dc.SetTextAlign(TextAlign::Left | TextAlign::Baseline);
    const std::string& title = doc.GetTitle();
    // Cuts the title at its first dot; without a dot, find returns npos and the whole title is
    // printed.
    dc.TextOut(L, B - 400, title.substr(0, title.find('.')));
    dc.SetTextAlign(TextAlign::Right | TextAlign::Baseline);
    dc.TextOut(R, B - 400,
               TranslatedText(7340, "Seite") + " " + std::to_string(pageNumber) + " " + TranslatedText(7341, "von")
                   + " " + std::to_string(pageCount));
    // The footer's right and baseline alignment must not carry over to the drawing below.
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);

    if (info.kind == StatPageInfo::Chart) {
        StatChart::Draw(dc, Rect{L + 2200, T - 1850, R - 2000, B + 2000}, statistik, requirements,
                        statistik.MaterialText());
        dc.RestoreDC(saved);
        return;
    }

    int y = T;
    const unsigned vcentre = DrawTextFormat::SingleLine | DrawTextFormat::VCenter | DrawTextFormat::NoPrefix;
    if (info.firstBlock) {
        std::vector<std::pair<std::string, std::string>> pairs;
        statistik.BuildInfoLines(pairs);
        for (std::size_t k = 0; k < pairs.size(); ++k) {
            // The first pair is the headline: only its label is printed, larger, and its value is
            // left out.
            if (k == 0) {
                dc.SelectFont(Arial(400));
                dc.DrawText(pairs[k].first, Rect{L + 100, y, R, y - 500}, vcentre);
                continue;
            }
            // The pairs after the headline start 600 below y and step by 400, so k = 1 lies at y -
            // 600 and k = 2 at y - 1000.
            const int top = y - 600 - 400 * static_cast<int>(k - 1);
            dc.SelectFont(Arial(300));
            dc.DrawText(pairs[k].first, Rect{L + 100, top, L + 3200, top - 400}, vcentre);
            dc.DrawText(" " + pairs[k].second, Rect{L + 3200, top, R, top - 400}, vcentre);
        }
        if (settings.CompanyLogo && logo != nullptr) {
            // The box's right rule stays 1 mm inside the sheet: on the edge it is half cut off.
            const int width = 9000 - 100;
            const bool picture = !logo->Logo.IsEmpty() && logo->Logo.GetWidth() > 0;
            // The picture keeps its proportions, and the width test above prevents a division by
            // zero. Multiplying first avoids losing the ratio to integer division; without a
            // picture the box is 8900 * 310 / 1498 = 1841 high.
            const int height = picture ? width * logo->Logo.GetHeight() / logo->Logo.GetWidth() : width * 310 / 1498;
            CQaloApp::DrawLogoBox(*logo, dc, Rect{R - 9000, y, R - 9000 + width, y - height}, true);
        }
        // The band has a fixed height, whatever the number of info lines and with or without a
        // logo.
        y -= CBrenloDoc::kHeaderBand;
    }

    StatZeichner z;
    z.SetPositions(table);
    z.SetPrintMode(true);
    // Needed before any drawing or measuring with z, since it fixes which columns the page has.
    z.SetVisibleColumns(PageColumns(table, info));
    z.SetFonts(Arial(250), Courier(300));
    const int rowLeft = L + measures.left;
    // The table was built for the window; its heads are taken again in the page's language.
    const std::array<std::string, 3> heads = table.HeadsNow(statistik);
    for (int h = 0; h < 3; ++h) {
        const Rect row{rowLeft, y - 400 * h, R, y - 400 * (h + 1)};
        z.DrawHeadRow(&dc, row, h + 1, heads[static_cast<std::size_t>(h)], nullptr);
        z.DrawRowEnd(&dc, row);
    }
    y -= CBrenloDoc::kHeadBand;

    z.SetFonts(Arial(300), Courier(300));
    bool failed = false;
    const std::vector<std::string>& tests = statistik.GetTests();
    // The second bound keeps the index inside the list even if the page description names more
    // tests than there are.
    for (int t = info.firstTest; t < info.firstTest + info.testCount && t < static_cast<int>(tests.size()); ++t) {
        const std::string& line = tests[static_cast<std::size_t>(t)];
        // "_*" marks a value that misses a requirement. One such test is enough for the legend
        // below.
        failed = failed || line.find("_*") != std::string::npos;
        z.DrawTestLine(&dc, Rect{rowLeft, y, R, y - CBrenloDoc::kRowHeight}, line, nullptr);
        y -= CBrenloDoc::kRowHeight;
    }
    if (failed) {
        // The legend hangs on the page bottom rather than on y, so it keeps its place however many
        // tests are printed.
        dc.FillSolidRect(Rect{12000, B - 100, 12000 + 104, B - 400}, StatZeichner::kRed);
        dc.SelectFont(Arial(250));
        dc.DrawText(TranslatedText(7342, "= Wert erfüllt eine Materialanforderung nicht"),
                    Rect{12300, B - 100, R, B - 400}, vcentre);
    }

    // The statistics follow the last tests, hence the last block only, and appear beside sieve and
    // secondary columns but not on petrography or composition pages.
    if (doc.m_printStatistics && info.lastBlock && info.part <= 4 && statistik.GetType() == CStatistik::Material) {
        const int right = rowLeft + z.TotalWidth(&dc);
        dc.SelectPen(StockBlackPen());
        // Two short strokes carry the table's left and right edges across the gap of 200 between
        // the last test and the first statistics row.
        dc.MoveTo(rowLeft, y);
        dc.LineTo(rowLeft, y - 200);
        dc.MoveTo(right, y);
        dc.LineTo(right, y - 200);
        int top = y - 200;
        for (int r : StatListing::ShownRows(settings, statistik.IsRailway())) {
            const Rect row{rowLeft, top, R, top - 300};
            Rect cell;
            // The label spans all columns before the conformity column; if they give no rectangle,
            // only the values are drawn.
            if (z.CellRect(&dc, row, 0, table.block.ConformityColumn(), cell)) {
                z.DrawFrame(&dc, cell);
                dc.SelectFont(Arial(300));
                z.DrawText(&dc, cell, StatListing::RowLabel(r), cell_format::Align::Right);
            }
            z.DrawStatisticValues(&dc, row, statistik.Value(StatListing::RowKey(r)), nullptr);
            top -= 300;
        }
    }
    dc.RestoreDC(saved);
}

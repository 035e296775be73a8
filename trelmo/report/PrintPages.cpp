/*
 * Splits a record's report into sheets and appends them to the caller's list. Each page is drawn
 * into a scratch context, its PageSpace tells where the lists stopped, and those marks start the
 * next sheet of the same page until nothing is left over.
 */
#include "trelmo/report/PrintPages.h"

#include "common/AppSettings.h"
#include "common/QaloApp.h"
#include "common/kurve/DiagramDrawing.h"
#include "common/platform/RecordingDeviceContext.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/report/DruckSeite.h"

namespace {

// A page that does not end after this many sheets is broken: its lists stop there.
constexpr int kMaxSheetsPerLetter = 40;

} // namespace

std::string PageLettersOf(const CVersuch& record)
{
    std::string letters;
    for (char letter : std::string("ABCDEFXY")) {
        if (record.IsReportPageUsed(std::string("SEITE_") + letter))
            letters += letter;
    }
    return letters;
}

void BuildPrintPages(CVersuch& record, std::vector<std::unique_ptr<CDruckSeite>>& pages, const Rect& pageRect,
                     const AppSettings* settings)
{
    const int count = record.CountReportPages();
    record.LoadSignatureBitmap();
    // The list may already hold sheets of other records; numbering starts here and leaves those
    // alone.
    const std::size_t firstSheet = pages.size();
    for (int n = 1; n <= count; ++n) {
        PageSpace::Marks starts{};
        for (int continuation = 0;; ++continuation) {
            auto page = std::make_unique<CDruckSeite>();
            page->SetSettings(settings);
            page->Init(&record, n);
            page->SetSheet(continuation, starts);
            // Drawn once without output to learn where the sheet's lists end.
            RecordingDeviceContext scratch;
            page->PrintPage(scratch, pageRect);
            // Compared before starts is overwritten below: equal marks mean the sheet moved no
            // list on, so another would repeat it. The last continuation is 39, the fortieth
            // sheet.
            const bool more =
                page->Space().Continues() && page->Space().Next() != starts && continuation + 1 < kMaxSheetsPerLetter;
            starts = page->Space().Next();
            pages.push_back(std::move(page));
            if (!more)
                break;
        }
    }
    // Numbered in a second pass, because the total is known only after the last page has been
    // split.
    const int sheets = static_cast<int>(pages.size() - firstSheet);
    for (int i = 0; i < sheets; ++i)
        pages[firstSheet + static_cast<std::size_t>(i)]->SetSheetNumbering(i + 1, sheets);
}

void BuildPrintPages(CVersuch& record, std::vector<std::unique_ptr<CDruckSeite>>& pages, const AppSettings* settings)
{
    RecordingDeviceContext a4;
    AppSettings copy = DiagramSettings(settings);
    Rect rect;
    CQaloApp::GetPrintableRect(copy, a4, rect);
    // The copy serves only to find the rectangle; the sheets get the caller's own pointer, null
    // included.
    BuildPrintPages(record, pages, rect, settings);
}

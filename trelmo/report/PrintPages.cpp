#include "trelmo/report/PrintPages.h"

#include "trelmo/records/Versuch.h"
#include "trelmo/report/DruckSeite.h"

std::string PageLettersOf(const CVersuch& record)
{
    std::string letters;
    for (char letter : std::string("ABCDEFXY")) {
        if (record.IsReportPageUsed(std::string("SEITE_") + letter))
            letters += letter;
    }
    return letters;
}

void BuildPrintPages(CVersuch& record, std::vector<std::unique_ptr<CDruckSeite>>& pages)
{
    const int count = record.CountReportPages();
    record.LoadSignatureBitmap();
    for (int n = 1; n <= count; ++n) {
        auto page = std::make_unique<CDruckSeite>();
        page->Init(&record, n);
        pages.push_back(std::move(page));
    }
}

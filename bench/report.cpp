// Report pages of many records: page A of 1,000 records drawn to the recording device context
// and printed through Qt into one PDF file; prints the time per page.
#include "common/AppSettings.h"
#include "common/QaloApp.h"
#include "common/platform/RecordingDeviceContext.h"
#include "common/ui/QtDeviceContext.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/report/DruckSeite.h"
#include "trelmo/report/PrintPages.h"

#include <QGuiApplication>
#include <QPrinter>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Sample records are multiplied to the wanted count and turned into print pages once; the same
// page objects are then drawn twice, first to a context that keeps the drawing calls in memory,
// then to a PDF. Comparing the two times separates the cost of laying out a page from that of Qt's
// PDF output. Building the records and pages is not timed.
double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// 1,000 records of page A: the sample data's page-A records again and again, each with a
// test number of its own.
std::vector<CVersuch> PageARecords(int count)
{
    std::vector<CVersuch> samples;
    LoadTestDatabase(samples, QALO_SAMPLE_DATA);
    std::vector<CVersuch> pageA;
    for (const CVersuch& r : samples)
        if (PageLettersOf(r) == "A")
            pageA.push_back(r);
    std::vector<CVersuch> out;
    // With no page-A sample the loop ends at once, which also keeps the modulo below from dividing
    // by zero; main reports the empty result.
    for (int i = 0; i < count && !pageA.empty(); ++i) {
        // The samples are reused in turn: with 3 of them, i = 4 copies sample 1 and numbers it
        // B-100004.
        CVersuch r = pageA[static_cast<std::size_t>(i) % pageA.size()];
        r.SetFieldPart(Fld::Basic, Basic::TestNumber, "B-" + std::to_string(100000 + i));
        out.push_back(std::move(r));
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Text that is not a number reads as 0 and is raised to 1.
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    std::vector<CVersuch> records = PageARecords(count);
    if (records.empty()) {
        std::fprintf(stderr, "no page-A records in %s\n", QALO_SAMPLE_DATA);
        return 1;
    }
    AppSettings settings;
    std::vector<std::unique_ptr<CDruckSeite>> pages;
    for (CVersuch& r : records)
        BuildPrintPages(r, pages);
    // The pages are handed the address of settings, which is declared before them and so is
    // destroyed after them.
    for (auto& page : pages)
        page->SetSettings(&settings);

    RecordingDeviceContext recording;
    Rect area;
    CQaloApp::GetPrintableRect(settings, recording, area);
    std::size_t primitives = 0;
    auto start = Clock::now();
    for (auto& page : pages) {
        // Clearing before each page makes Records().size() the count of that page alone, so the
        // sum counts no primitive twice.
        recording.ClearRecords();
        page->PrintPage(recording, area);
        primitives += recording.Records().size();
    }
    const double recordingMs = MillisecondsSince(start);

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("report.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    QtDeviceContext::SetUpA4(printer, QMarginsF(5, 5, 5, 5));
    start = Clock::now();
    {
        // The inner block destroys the context before the clock is read, so finishing the document
        // counts towards the PDF time.
        QtDeviceContext pdf(printer, MapMode::HiMetric);
        // The area still holds the recording context's rectangle and is worked out anew for the
        // printer.
        CQaloApp::GetPrintableRect(settings, pdf, area);
        for (std::size_t i = 0; i < pages.size(); ++i) {
            // The printer starts on its first page, so a break is needed only between pages: 1,000
            // pages take 999 breaks.
            if (i > 0)
                pdf.NewPage();
            pages[i]->PrintPage(pdf, area);
        }
        pdf.End();
    }
    const double pdfMs = MillisecondsSince(start);
    const double n = static_cast<double>(pages.size());
    std::printf("pages: %zu (page A), %.0f primitives a page\n", pages.size(), primitives / n);
    std::printf("recording device context: %8.1f ms total, %6.3f ms a page\n", recordingMs, recordingMs / n);
    std::printf("PDF through QPrinter:     %8.1f ms total, %6.3f ms a page, %lld bytes\n", pdfMs, pdfMs / n,
                static_cast<long long>(QFileInfo(file).size()));
    return 0;
}

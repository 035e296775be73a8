/*
 * Runs print jobs to a printer, a PDF file or a preview through one shared path. Each job first
 * has the layout callback count the pages for the printer's current settings, then picks page
 * numbers and has the draw callback paint them one by one. A negative count stops the job without
 * a message, while an empty choice or a device failure can be reported. The public entry points
 * call EndJob once on each way out, not Run, because a preview may run the pages many times.
 */
#include "common/ui/PagePrinter.h"

#include "common/OwnTextIds.h"
#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/ui/PrintTextIds.h"
#include "common/ui/QtDeviceContext.h"
#include "common/PagePrintScope.h"

#include <QPageRanges>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

PagePrinter::PagePrinter() : PagePrinter(nullptr, nullptr) { }

PagePrinter::PagePrinter(Layout layout, DrawPage draw) : m_layout(std::move(layout)), m_draw(std::move(draw))
{
    // Set here, and reached by the default constructor too, because the messages call it without
    // checking for an empty function.
    m_failureLead = [] { return TranslatedText(kTextCannotPrint, "Der Bericht kann nicht gedruckt werden:"); };
}

void PagePrinter::SetFailureText(int id, const std::string& german)
{
    // Translated when shown: the language may change while the program runs.
    m_failureLead = [id, german] { return TranslatedText(id, german); };
}

// Page numbers start at 1, and an upper bound below 1 means the last page. With 5 pages, 0 to 0
// gives 1 to 5, 3 to 9 gives 3 to 5, and 4 to 2 gives none.
std::vector<int> PagePrinter::PagesInRange(int count, int from, int to)
{
    const int first = std::max(1, from);
    const int last = to < 1 ? count : std::min(count, to);
    std::vector<int> pages;
    for (int n = first; n <= last; ++n)
        pages.push_back(n);
    return pages;
}

std::vector<int> PagePrinter::ChosenPages(const QPrinter& printer, int count)
{
    if (printer.printRange() != QPrinter::PageRange || printer.pageRanges().isEmpty())
        return PagesInRange(count, 0, 0);
    // "1-2,5" prints pages 1, 2 and 5, not 1 to 5.
    const QPageRanges ranges = printer.pageRanges();
    std::vector<int> pages;
    // Going through the existing pages drops chosen numbers past the end: "4-9" of 5 pages gives 4
    // and 5.
    for (int n = 1; n <= count; ++n)
        if (ranges.contains(n))
            pages.push_back(n);
    return pages;
}

void PagePrinter::SetUpPdf(QPrinter& printer, const QString& file)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    QtDeviceContext::SetUpA4(printer, QMarginsF(5, 5, 5, 5));
}

int PagePrinter::LayOut(QPrinter& printer)
{
    // The orientation has to be set before the capabilities are read, since it swaps the page's
    // width and height.
    if (m_orientation)
        printer.setPageOrientation(*m_orientation);
    return m_layout ? m_layout(QtDeviceContext::CapsOf(printer)) : 0;
}

int PagePrinter::PageCount(QPrinter& printer)
{
    return LayOut(printer);
}

void PagePrinter::EndJob()
{
    if (m_ended)
        m_ended();
}

void PagePrinter::ReportFailure(const QPrinter& printer) const
{
    std::string reason;
    // PDF output is asked about first: it needs no printer, so a missing one must not be given as
    // the reason.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        reason = TranslatedText(kTextPdfNotWritten, "Die PDF-Datei kann nicht geschrieben werden:") + "\n"
            + printer.outputFileName().toStdString();
    } else if (printer.printerName().isEmpty() || QPrinterInfo::printerInfo(printer.printerName()).isNull()) {
        reason = TranslatedText(kTextNoPrinter,
                                "Es ist kein Drucker eingerichtet. Wählen Sie einen Drucker oder "
                                "die Ausgabe in eine PDF-Datei.");
    } else {
        reason = TranslatedText(kTextPrinterRefused, "Der Drucker nimmt den Auftrag nicht an:") + "\n"
            + printer.printerName().toStdString();
    }
    ShowMessage(m_failureLead() + "\n" + reason, TranslatedText(5151, "Druck/Seitenansicht"), MsgOk | MsgIconError);
}

// Lays out again on every call, as a dialog may have changed the printer or its paper since the
// last count. The choose callback turns the new count into the pages to draw.
bool PagePrinter::Run(QPrinter& printer, const std::function<std::vector<int>(int)>& choose, bool reportEmpty)
{
    const int count = LayOut(printer);
    if (count < 0)
        return false;
    const std::vector<int> pages = choose(count);
    if (pages.empty()) {
        if (reportEmpty)
            ShowMessage(m_failureLead() + "\n"
                            + TranslatedText(kTextNoPageInRange,
                                             "Der gewählte Seitenbereich enthält keine Seite des Ausdrucks."),
                        TranslatedText(5151, "Druck/Seitenansicht"), MsgOk | MsgIconWarning);
        return false;
    }
    // Every job draws in 1/100 mm with y up, as the pages are laid out.
    QtDeviceContext dc(printer, MapMode::HiMetric);
    bool done = dc.IsActive();
    for (std::size_t i = 0; done && i < pages.size(); ++i) {
        // New pages are started only between pages, so choosing 2 and 5 starts one. Without a draw
        // callback the pages stay blank.
        if (i > 0 && !dc.NewPage())
            done = false;
        else if (m_draw) {
            const PagePrintScope printing;
            m_draw(dc, pages[i]);
        }
    }
    // End() stands on the left so that it is called even when a page has failed already.
    done = dc.End() && done;
    if (!done)
        ReportFailure(printer);
    return done;
}

bool PagePrinter::PrintPages(QPrinter& printer, int from, int to)
{
    const bool done = Run(
        printer, [from, to](int count) { return PagesInRange(count, from, to); }, true);
    EndJob();
    return done;
}

bool PagePrinter::PrintDirect(QPrinter& printer)
{
    return PrintPages(printer);
}

bool PagePrinter::Print(QPrinter& printer, QWidget* parent)
{
    // This first layout only supplies the dialog's highest page number; Run counts anew with the
    // settings the user accepted.
    const int count = LayOut(printer);
    if (count < 0) {
        EndJob();
        return false;
    }
    // Every job starts with all pages chosen, as the dialog shows them.
    printer.setPrintRange(QPrinter::AllPages);
    printer.setPageRanges(QPageRanges());
    QPrintDialog dialog(&printer, parent);
    // The upper limit is kept at 1 or more, so that a count of 0 does not put it below the lower
    // limit.
    dialog.setMinMax(1, std::max(1, count));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted) {
        EndJob();
        return false;
    }
    const bool done = Run(
        printer, [&printer](int pages) { return ChosenPages(printer, pages); }, true);
    EndJob();
    return done;
}

void PagePrinter::Preview(QPrinter& printer, QWidget* parent)
{
    // Tried before the dialog is built, so a layout that stops the job opens no preview.
    if (LayOut(printer) < 0) {
        EndJob();
        return;
    }
    printer.setPrintRange(QPrinter::AllPages);
    printer.setPageRanges(QPageRanges());
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QString::fromStdString(TranslatedText(5151, "Druck/Seitenansicht")));
    // The preview's own print button passes the printer with the range of its print dialog;
    // painting the preview itself cannot fail, so a failure is that print job's.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [this](QPrinter* target) {
        // An empty result is reported only for a chosen page range; otherwise each repaint of an
        // empty preview would open a message box.
        Run(
            *target, [target](int count) { return ChosenPages(*target, count); },
            target->printRange() == QPrinter::PageRange);
    });
    if (m_previewOpen)
        m_previewOpen(true);
    // Blocks until the preview is closed. The job is ended only afterwards, because paint requests
    // lay out and draw the pages again while it is open.
    dialog.exec();
    if (m_previewOpen)
        m_previewOpen(false);
    EndJob();
}

bool PagePrinter::PrintToPdf(const QString& file)
{
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, file);
    return PrintPages(printer);
}

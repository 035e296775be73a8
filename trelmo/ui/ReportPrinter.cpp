#include "trelmo/ui/ReportPrinter.h"

#include "common/AppSettings.h"
#include "common/OwnTextIds.h"
#include "common/QaloApp.h"
#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/ui/QtDeviceContext.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/report/DruckSeite.h"
#include "trelmo/report/PrintPages.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>

namespace {

// A job that could not begin (a file that cannot be written, a printer that is gone).
void ReportFailure(const QPrinter& printer)
{
    const QString target = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    ShowMessage(TranslatedText(kTextCannotPrint, "Der Bericht kann nicht gedruckt werden:") + "\n"
                    + target.toStdString(),
                TranslatedText(5151, "Druck/Seitenansicht"), MsgOk | MsgIconError);
}

} // namespace

CReportPrinter::CReportPrinter(QObject* parent) : QObject(parent) { }

CReportPrinter::~CReportPrinter() = default;

AppSettings& CReportPrinter::Settings()
{
    if (m_settings)
        return *m_settings;
    if (CQaloApp* app = CQaloApp::Instance())
        return app->Settings;
    static AppSettings defaults;
    return defaults;
}

void CReportPrinter::FreePrintPages()
{
    m_pages.clear();
}

int CReportPrinter::BuildSelectionPages()
{
    FreePrintPages();
    if (!m_selected)
        return 0;
    for (CVersuch* record : m_selected()) {
        if (record)
            BuildPrintPages(*record, m_pages);
    }
    for (auto& page : m_pages)
        page->SetSettings(&Settings());
    return static_cast<int>(m_pages.size());
}

bool CReportPrinter::PrintPages(QPrinter& printer, int from, int to)
{
    QtDeviceContext dc(printer, MapMode::HiMetric);
    if (!dc.IsActive())
        return false;
    if (m_pages.empty())
        return true;
    const int count = static_cast<int>(m_pages.size());
    from = from < 1 ? 1 : std::min(from, count);
    to = to < 1 ? count : std::min(to, count);
    Rect area;
    CQaloApp::GetPrintableRect(Settings(), dc, area);
    for (int n = from; n <= to; ++n) {
        if (n > from)
            dc.NewPage();
        m_pages[static_cast<std::size_t>(n - 1)]->PrintPage(dc, area);
    }
    return dc.End();
}

bool CReportPrinter::PreparePrinting(QPrinter& printer, QWidget*)
{
    const int count = BuildSelectionPages();
    printer.setPageOrientation(QPageLayout::Portrait);
    if (!m_selected || m_selected().empty()) {
        ShowMessage(TranslatedText(5150, "Es muss mindestens ein Eintrag ausgewählt sein!"),
                    TranslatedText(5151, "Druck/Seitenansicht"), MsgOk | MsgIconWarning);
        return false;
    }
    return count >= 0;
}

void CReportPrinter::Print(QPrinter& printer, QWidget* parent)
{
    if (!PreparePrinting(printer, parent))
        return;
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, std::max(1, static_cast<int>(m_pages.size())));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() == QDialog::Accepted) {
        // The pages are built again for the job: a record may have changed meanwhile.
        BuildSelectionPages();
        const bool range = printer.printRange() == QPrinter::PageRange;
        if (!PrintPages(printer, range ? printer.fromPage() : 0, range ? printer.toPage() : 0))
            ReportFailure(printer);
    }
    FreePrintPages();
}

void CReportPrinter::PrintDirect(QPrinter& printer, QWidget* parent)
{
    if (!PreparePrinting(printer, parent))
        return;
    if (!PrintPages(printer))
        ReportFailure(printer);
    FreePrintPages();
}

void CReportPrinter::Preview(QPrinter& printer, QWidget* parent)
{
    if (!PreparePrinting(printer, parent))
        return;
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QString::fromStdString(TranslatedText(5151, "Druck/Seitenansicht")));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) { PrintPages(*target); });
    if (m_printingFlag)
        m_printingFlag(true);
    dialog.exec();
    if (m_printingFlag)
        m_printingFlag(false);
    FreePrintPages();
}

void CReportPrinter::SetUpPdf(QPrinter& printer, const QString& file)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    QtDeviceContext::SetUpA4(printer, QMarginsF(5, 5, 5, 5));
}

bool CReportPrinter::PrintToPdf(const QString& file, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, file);
    if (!PreparePrinting(printer, parent))
        return false;
    const bool written = PrintPages(printer);
    FreePrintPages();
    if (!written)
        ReportFailure(printer);
    return written;
}

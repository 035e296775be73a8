#include "grano/ui/GranoPrinter.h"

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
#include <memory>
#include <vector>

namespace {

AppSettings& Settings()
{
    if (CQaloApp* app = CQaloApp::Instance())
        return app->Settings;
    static AppSettings defaults;
    return defaults;
}

void ReportFailure(const QPrinter& printer)
{
    const QString target = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    ShowMessage(TranslatedText(kTextCannotPrint, "Der Bericht kann nicht gedruckt werden:") + "\n"
                    + target.toStdString(),
                TranslatedText(5151, "Druck/Seitenansicht"), MsgOk | MsgIconError);
}

} // namespace

CGranoPrinter::CGranoPrinter(CVersuch& record, QObject* parent) : QObject(parent), m_record(record) { }

int CGranoPrinter::PageCount() const
{
    std::vector<std::unique_ptr<CDruckSeite>> pages;
    BuildPrintPages(m_record, pages);
    return static_cast<int>(pages.size());
}

bool CGranoPrinter::PrintPages(QPrinter& printer, int from, int to)
{
    std::vector<std::unique_ptr<CDruckSeite>> pages;
    BuildPrintPages(m_record, pages);
    QtDeviceContext dc(printer, MapMode::HiMetric);
    if (!dc.IsActive())
        return false;
    if (pages.empty())
        return true;
    const int count = static_cast<int>(pages.size());
    from = from < 1 ? 1 : std::min(from, count);
    to = to < 1 ? count : std::min(to, count);
    Rect area;
    CQaloApp::GetPrintableRect(Settings(), dc, area);
    for (int n = from; n <= to; ++n) {
        if (n > from)
            dc.NewPage();
        CDruckSeite& page = *pages[static_cast<std::size_t>(n - 1)];
        page.SetSettings(&Settings());
        page.PrintPage(dc, area);
    }
    return dc.End();
}

void CGranoPrinter::Print(QPrinter& printer, QWidget* parent)
{
    printer.setPageOrientation(QPageLayout::Portrait);
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, std::max(1, PageCount()));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const bool range = printer.printRange() == QPrinter::PageRange;
    if (!PrintPages(printer, range ? printer.fromPage() : 0, range ? printer.toPage() : 0))
        ReportFailure(printer);
}

void CGranoPrinter::Preview(QPrinter& printer, QWidget* parent)
{
    printer.setPageOrientation(QPageLayout::Portrait);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QString::fromStdString(TranslatedText(5151, "Druck/Seitenansicht")));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) { PrintPages(*target); });
    dialog.exec();
}

bool CGranoPrinter::PrintToPdf(const QString& file)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    QtDeviceContext::SetUpA4(printer, QMarginsF(5, 5, 5, 5));
    const bool written = PrintPages(printer);
    if (!written)
        ReportFailure(printer);
    return written;
}

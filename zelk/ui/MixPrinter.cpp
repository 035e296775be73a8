#include "zelk/ui/MixPrinter.h"

#include "common/AppSettings.h"
#include "common/OwnTextIds.h"
#include "common/QaloApp.h"
#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/ui/QtDeviceContext.h"
#include "zelk/MixReport.h"
#include "zelk/ZelkSession.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

CMixPrinter::CMixPrinter(CZelkSession& session) : m_session(session) { }

AppSettings& CMixPrinter::Settings()
{
    if (m_settings)
        return *m_settings;
    if (CQaloApp* app = CQaloApp::Instance())
        return app->Settings;
    static AppSettings defaults;
    return defaults;
}

bool CMixPrinter::PrintPage(QPrinter& printer)
{
    QtDeviceContext dc(printer, MapMode::HiMetric);
    if (!dc.IsActive())
        return false;
    // The page shows the mix as it is now, whatever the screen drew last.
    m_session.Recompute();
    Rect area;
    CQaloApp::GetPrintableRect(Settings(), dc, area);
    CMixReport report(m_session);
    report.SetSettings(&Settings());
    report.PrintPage(dc, area);
    return dc.End();
}

void CMixPrinter::ReportFailure(const QPrinter& printer) const
{
    const QString target = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    ShowMessage(TranslatedText(kTextCannotPrint, "Der Bericht kann nicht gedruckt werden:") + "\n"
                    + target.toStdString(),
                TranslatedText(5151, "Druck/Seitenansicht"), MsgOk | MsgIconError);
}

void CMixPrinter::Print(QPrinter& printer, QWidget* parent)
{
    printer.setPageOrientation(QPageLayout::Portrait);
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, 1);
    if (dialog.exec() == QDialog::Accepted && !PrintPage(printer))
        ReportFailure(printer);
}

bool CMixPrinter::PrintDirect(QPrinter& printer)
{
    printer.setPageOrientation(QPageLayout::Portrait);
    const bool printed = PrintPage(printer);
    if (!printed)
        ReportFailure(printer);
    return printed;
}

void CMixPrinter::Preview(QPrinter& printer, QWidget* parent)
{
    printer.setPageOrientation(QPageLayout::Portrait);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QString::fromStdString(TranslatedText(5151, "Druck/Seitenansicht")));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [this](QPrinter* target) { PrintPage(*target); });
    dialog.exec();
}

bool CMixPrinter::PrintToPdf(const QString& file)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    QtDeviceContext::SetUpA4(printer, QMarginsF(5, 5, 5, 5));
    return PrintDirect(printer);
}

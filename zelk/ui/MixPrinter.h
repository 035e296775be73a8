#pragma once

#include "common/ui/PagePrinter.h"

#include <QString>

class CZelkSession;
class QPrinter;
class QWidget;
struct AppSettings;

// Prints and previews the mix report through the suite's print frame: one portrait page on
// the printer's printable area within the margins of the settings, the mixture computed afresh
// for every job. A job that cannot be done is reported.
class CMixPrinter
{
public:
    explicit CMixPrinter(CZelkSession& session);

    // Margins and logo; null: the running program's.
    void SetSettings(AppSettings* settings) { m_settings = settings; }

    // The printer dialog, then the job.
    void Print(QPrinter& printer, QWidget* parent) { m_frame.Print(printer, parent); }
    // The page on the printer as it is set, without the dialog.
    bool PrintDirect(QPrinter& printer) { return m_frame.PrintDirect(printer); }
    // The preview; it draws the page again on every repaint.
    void Preview(QPrinter& printer, QWidget* parent) { m_frame.Preview(printer, parent); }
    // The page as a PDF file on an A4 portrait sheet.
    bool PrintToPdf(const QString& file) { return m_frame.PrintToPdf(file); }

private:
    AppSettings& Settings();

    CZelkSession& m_session;
    AppSettings* m_settings = nullptr;
    PagePrinter m_frame;
};

#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class CDruckSeite;
class CVersuch;
class QPrinter;
class QWidget;
struct AppSettings;

// Prints and previews the reports of the selected records: builds one report page per
// page of every selected record (in list order), hands page n of the job to that page, and
// frees the pages when the job ends. Page areas follow the printer's printable area and the
// settings' margins.
class CReportPrinter : public QObject
{
    Q_OBJECT
public:
    explicit CReportPrinter(QObject* parent = nullptr);
    ~CReportPrinter() override;

    // The selected records in list order.
    void SetRecordSource(std::function<std::vector<CVersuch*>()> selected) { m_selected = std::move(selected); }
    // Told true while a preview is open, false when it closes.
    void SetPrintingFlag(std::function<void(bool)> flag) { m_printingFlag = std::move(flag); }
    // Margins and line layouts; null: the running program's.
    void SetSettings(AppSettings* settings) { m_settings = settings; }

    // Frees the pages, then builds those of every selected record; returns their number.
    int BuildSelectionPages();
    void FreePrintPages();
    const std::vector<std::unique_ptr<CDruckSeite>>& Pages() const { return m_pages; }

    // Draws the built pages from..to (1-based; 0 for all) on the printer, one sheet each.
    // False when painting could not begin (a file that cannot be written).
    bool PrintPages(QPrinter& printer, int from = 0, int to = 0);

    // The print command: the printer dialog with the page range, then the job.
    void Print(QPrinter& printer, QWidget* parent);
    // Printing on the printer as it is set, without the dialog.
    void PrintDirect(QPrinter& printer, QWidget* parent);
    // The print preview; it draws the pages again on every repaint.
    void Preview(QPrinter& printer, QWidget* parent);
    // The selected records' reports as one PDF file on A4 portrait sheets.
    bool PrintToPdf(const QString& file, QWidget* parent = nullptr);

    // A4 portrait with 5 mm margins on every side, as PDF output uses.
    static void SetUpPdf(QPrinter& printer, const QString& file);

private:
    // The preparation of a job: pages built, the printer set to portrait. False (and the
    // message shown) when no record is selected.
    bool PreparePrinting(QPrinter& printer, QWidget* parent);
    AppSettings& Settings();

    std::function<std::vector<CVersuch*>()> m_selected;
    std::function<void(bool)> m_printingFlag;
    AppSettings* m_settings = nullptr;
    std::vector<std::unique_ptr<CDruckSeite>> m_pages;
};

#pragma once

#include "common/ui/PagePrinter.h"

#include <QMarginsF>

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class CDruckSeite;
class CVersuch;
struct DeviceCapsTable;
class QPrinter;
class QWidget;
class QtDeviceContext;
struct AppSettings;

// Prints and previews the reports of the selected records on portrait sheets: builds one
// report page per page of every selected record (in list order), hands page n of the job to
// that page, and frees the pages when the job ends. Page areas follow the printer's printable
// area and the settings' margins.
class CReportPrinter : public QObject
{
    Q_OBJECT
public:
    explicit CReportPrinter(QObject* parent = nullptr);
    ~CReportPrinter() override;

    // The selected records in list order.
    void SetRecordSource(std::function<std::vector<CVersuch*>()> selected) { m_selected = std::move(selected); }
    // Told true while a preview is open, false when it closes.
    void SetPrintingFlag(std::function<void(bool)> flag) { m_frame.SetPreviewOpen(std::move(flag)); }
    // Margins and line layouts; null: the running program's.
    void SetSettings(AppSettings* settings) { m_settings = settings; }

    // Frees the pages, then builds those of every selected record for a printer of these
    // capabilities (none: an A4 sheet); returns their number.
    int BuildSelectionPages();
    int BuildSelectionPages(const DeviceCapsTable& caps);
    void FreePrintPages();
    const std::vector<std::unique_ptr<CDruckSeite>>& Pages() const { return m_pages; }

    // The pages from..to (1-based; 0 leaves that end open) on the printer, one sheet each,
    // built again for the job. False (and told) when nothing is selected or the job failed.
    bool PrintPages(QPrinter& printer, int from = 0, int to = 0) { return m_frame.PrintPages(printer, from, to); }

    // The print command: the printer dialog with the page range, then the job.
    void Print(QPrinter& printer, QWidget* parent) { m_frame.Print(printer, parent); }
    // Printing on the printer as it is set, without the dialog.
    void PrintDirect(QPrinter& printer) { m_frame.PrintDirect(printer); }
    // The print preview; it draws the pages again on every repaint.
    void Preview(QPrinter& printer, QWidget* parent) { m_frame.Preview(printer, parent); }
    // The selected records' reports as one PDF file on A4 portrait sheets.
    bool PrintToPdf(const QString& file) { return m_frame.PrintToPdf(file); }

    // The margins (mm, from the paper's edges) the report prints with on the printer as it is
    // set up: the settings' left and top ones, and at the right and bottom what the printable
    // area leaves.
    QMarginsF PaperMargins(const QPrinter& printer);
    // The page set-up command: paper and orientation; the report's margins are shown, not
    // offered, since the report keeps its own.
    bool PageSetUp(QPrinter& printer, QWidget* parent);

private:
    // The pages of the job, built for every job: a record may have changed meanwhile. -1 (and
    // the message shown) when no record is selected.
    int LayOutJob(const DeviceCapsTable& caps);
    void DrawPage(QtDeviceContext& dc, int page);
    AppSettings& Settings();

    std::function<std::vector<CVersuch*>()> m_selected;
    AppSettings* m_settings = nullptr;
    std::vector<std::unique_ptr<CDruckSeite>> m_pages;
    PagePrinter m_frame;
};

#pragma once

#include <QPageLayout>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct DeviceCapsTable;
class QPrinter;
class QWidget;
class QtDeviceContext;

// The print frame every program prints through: the print dialog with its page range, print
// preview, output to a PDF file, the orientation a program asks for, and a message for every
// job that cannot be done. What is printed comes from two callbacks: the layout, which tells the
// number of pages for the printer as it is set up, and the drawing of page n in 1/100 mm (y up).
class PagePrinter
{
public:
    // Lays the job out for a printer of these capabilities and returns its number of pages.
    // Called before the print dialog opens and again at the start of every job, since the user
    // may change paper and orientation in between. A negative count ends the job unprinted
    // (the callback has told the user why).
    using Layout = std::function<int(const DeviceCapsTable& caps)>;
    // Draws page `page` (1-based) of the job laid out last.
    using DrawPage = std::function<void(QtDeviceContext& dc, int page)>;

    PagePrinter();
    PagePrinter(Layout layout, DrawPage draw);

    void SetLayout(Layout layout) { m_layout = std::move(layout); }
    void SetDrawPage(DrawPage draw) { m_draw = std::move(draw); }
    // Called when a job is over (printed, failed or cancelled), e.g. to free its pages.
    void SetJobEnded(std::function<void()> ended) { m_ended = std::move(ended); }
    // Told true while a preview is open, false when it closes.
    void SetPreviewOpen(std::function<void(bool)> open) { m_previewOpen = std::move(open); }
    // The orientation set on the printer before every job; without it the printer's own.
    void SetOrientation(QPageLayout::Orientation orientation) { m_orientation = orientation; }
    // The first line of a failure message: what could not be printed.
    void SetFailureText(int id, const std::string& german);

    // The print dialog with the page range, then the chosen pages. False when cancelled, when
    // there is nothing to print or when the job failed (reported).
    bool Print(QPrinter& printer, QWidget* parent);
    // Every page on the printer as it is set, without the dialog.
    bool PrintDirect(QPrinter& printer);
    // The preview; it lays the job out and draws it again on every repaint.
    void Preview(QPrinter& printer, QWidget* parent);
    // Every page into a PDF file on A4 sheets with 5 mm margins.
    bool PrintToPdf(const QString& file);
    // Pages from..to (1-based; 0 leaves that end open) on the printer as it is set.
    bool PrintPages(QPrinter& printer, int from = 0, int to = 0);

    // The number of pages for the printer as it is set up (-1: nothing to print).
    int PageCount(QPrinter& printer);

    // The pages of from..to that exist among count pages (0 leaves an end open).
    static std::vector<int> PagesInRange(int count, int from, int to);
    // The pages the print dialog chose: its page ranges ("1-2,5"), else all.
    static std::vector<int> ChosenPages(const QPrinter& printer, int count);
    // A PDF writer of A4 portrait sheets with 5 mm margins on every side.
    static void SetUpPdf(QPrinter& printer, const QString& file);

private:
    // Lays out, draws the pages chosen from the count and ends the painting; a painting that
    // fails is reported, a choice without pages when reportEmpty is set.
    bool Run(QPrinter& printer, const std::function<std::vector<int>(int count)>& choose, bool reportEmpty);
    int LayOut(QPrinter& printer);
    void ReportFailure(const QPrinter& printer) const;
    void EndJob();

    Layout m_layout;
    DrawPage m_draw;
    std::function<void()> m_ended;
    std::function<void(bool)> m_previewOpen;
    std::optional<QPageLayout::Orientation> m_orientation;
    std::function<std::string()> m_failureLead;
};

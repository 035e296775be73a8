/*
 * Turns the selected records into report pages and lets a PagePrinter run the job over them. For a
 * job the PagePrinter calls LayOutJob for the page count and DrawPage for single pages, then the
 * job-ended callback frees the pages. Page areas come from the settings and the device in use,
 * both when laying out and when drawing.
 */
#include "trelmo/ui/ReportPrinter.h"

#include "common/AppSettings.h"
#include "common/QaloApp.h"
#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/platform/RecordingDeviceContext.h"
#include "common/ui/PageSetupDlg.h"
#include "common/ui/PrintTextIds.h"
#include "common/ui/QtDeviceContext.h"

#include <QPrinter>
#include "trelmo/records/Versuch.h"
#include "trelmo/report/DruckSeite.h"
#include "trelmo/report/PrintPages.h"

CReportPrinter::CReportPrinter(QObject* parent)
    : QObject(parent), m_frame([this](const DeviceCapsTable& caps) { return LayOutJob(caps); },
                               [this](QtDeviceContext& dc, int page) { DrawPage(dc, page); })
{
    m_frame.SetOrientation(QPageLayout::Portrait);
    m_frame.SetJobEnded([this] { FreePrintPages(); });
}

// Defined here because destroying m_pages needs the full CDruckSeite type, which the header only
// declares.
CReportPrinter::~CReportPrinter() = default;

AppSettings& CReportPrinter::Settings()
{
    return CQaloApp::SettingsFor(m_settings);
}

void CReportPrinter::FreePrintPages()
{
    m_pages.clear();
}

int CReportPrinter::BuildSelectionPages()
{
    return BuildSelectionPages(DeviceCapsTable::A4Printer600());
}

int CReportPrinter::BuildSelectionPages(const DeviceCapsTable& caps)
{
    // BuildPrintPages appends to m_pages, so pages of an earlier job would otherwise be counted
    // and printed again.
    FreePrintPages();
    if (!m_selected)
        return 0;
    // The sheets are laid out on the page area the printer will give them.
    RecordingDeviceContext printerCaps(caps);
    Rect area;
    CQaloApp::GetPrintableRect(Settings(), printerCaps, area);
    // A record may add several pages: with 2 and then 3 pages the job has 5, and page 4 is the
    // second page of the second record.
    for (CVersuch* record : m_selected()) {
        if (record)
            BuildPrintPages(*record, m_pages, area, &Settings());
    }
    return static_cast<int>(m_pages.size());
}

// Returns -1 also when the selected records yield no page at all, after a message that lists their
// test numbers.
int CReportPrinter::LayOutJob(const DeviceCapsTable& caps)
{
    const int count = BuildSelectionPages(caps);
    const std::vector<CVersuch*> selected = m_selected ? m_selected() : std::vector<CVersuch*>();
    if (selected.empty()) {
        ShowMessage(TranslatedText(5150, "Es muss mindestens ein Eintrag ausgewählt sein!"),
                    TranslatedText(5151, "Druck/Seitenansicht"), MsgOk | MsgIconWarning);
        return -1;
    }
    if (count == 0) {
        // Name the records: no page range was chosen that could be at fault.
        std::string numbers;
        for (const CVersuch* record : selected) {
            if (record && record->CountReportPages() == 0)
                numbers += (numbers.empty() ? "" : ", ") + std::string(record->KnownTestNumber());
        }
        ShowMessage(TranslatedText(kTextNoReportPages, "Für diese Prüfung gibt es keine Seite des Prüfberichts:") + "\n"
                        + numbers,
                    TranslatedText(5151, "Druck/Seitenansicht"), MsgOk | MsgIconWarning);
        return -1;
    }
    return count;
}

void CReportPrinter::DrawPage(QtDeviceContext& dc, int page)
{
    // Pages count from 1, the vector from 0. The check also covers a call after the pages were
    // freed.
    if (page < 1 || page > static_cast<int>(m_pages.size()))
        return;
    Rect area;
    CQaloApp::GetPrintableRect(Settings(), dc, area);
    m_pages[static_cast<std::size_t>(page - 1)]->PrintPage(dc, area);
}

QMarginsF CReportPrinter::PaperMargins(const QPrinter& printer)
{
    const DeviceCapsTable caps = QtDeviceContext::CapsOf(printer);
    RecordingDeviceContext dc(caps);
    // A copy: laying out a page set-up that is not taken changes no printable size.
    AppSettings settings = Settings();
    Rect area;
    CQaloApp::GetPrintableRect(settings, dc, area);
    // The area counts from the printable area's corner in 0.01 mm, y up.
    const Size offset = dc.DPtoHIMETRIC(Size{caps.physicalOffsetX, caps.physicalOffsetY});
    const Size paper = dc.DPtoHIMETRIC(Size{caps.physicalWidth, caps.physicalHeight});
    // With an offset of 500 and area.left 1500 the left margin is 20 mm. As y points up, top and
    // bottom are negative: offset 500 and top -1000 give 15 mm, and a paper height of 29700 with
    // bottom -27700 leaves (29700 - 500 - 27700) / 100 = 15 mm.
    return QMarginsF((offset.cx + area.left) / 100.0, (offset.cy - area.top) / 100.0,
                     (paper.cx - offset.cx - area.right) / 100.0, (paper.cy - offset.cy + area.bottom) / 100.0);
}

bool CReportPrinter::PageSetUp(QPrinter& printer, QWidget* parent)
{
    // The dialog gets a function instead of fixed values, so the margins can be worked out for the
    // printer it passes in.
    return CPageSetupDlg::Run(printer, parent, [this](const QPrinter& set) { return PaperMargins(set); });
}

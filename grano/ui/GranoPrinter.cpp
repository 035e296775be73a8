/*
 * Connects the report's page builder to the shared print frame. The frame gets callbacks that
 * build the pages for a job, draw one of them by its number and drop them when the job ends.
 */
#include "grano/ui/GranoPrinter.h"

#include "common/AppSettings.h"
#include "common/QaloApp.h"
#include "common/platform/RecordingDeviceContext.h"
#include "common/ui/QtDeviceContext.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/report/DruckSeite.h"
#include "trelmo/report/PrintPages.h"

CGranoPrinter::CGranoPrinter(CVersuch& record) : m_record(record)
{
    m_frame.SetLayout([this](const DeviceCapsTable& caps) { return BuildPages(caps); });
    m_frame.SetDrawPage([this](QtDeviceContext& dc, int page) {
        // Page numbers start at 1 and m_pages at 0, so page 1 draws m_pages[0]; a number outside 1
        // to size() draws nothing.
        if (page < 1 || page > static_cast<int>(m_pages.size()))
            return;
        Rect area;
        CQaloApp::GetPrintableRect(CQaloApp::SettingsFor(nullptr), dc, area);
        m_pages[static_cast<std::size_t>(page - 1)]->PrintPage(dc, area);
    });
    m_frame.SetJobEnded([this] { m_pages.clear(); });
    m_frame.SetOrientation(QPageLayout::Portrait);
}

CGranoPrinter::~CGranoPrinter() = default;

int CGranoPrinter::BuildPages(const DeviceCapsTable& caps)
{
    m_pages.clear();
    // Laid out on the page area the printer will give the sheets.
    RecordingDeviceContext printerCaps(caps);
    Rect area;
    CQaloApp::GetPrintableRect(CQaloApp::SettingsFor(nullptr), printerCaps, area);
    BuildPrintPages(m_record, m_pages, area, &CQaloApp::SettingsFor(nullptr));
    return static_cast<int>(m_pages.size());
}

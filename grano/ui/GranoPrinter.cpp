#include "grano/ui/GranoPrinter.h"

#include "common/AppSettings.h"
#include "common/QaloApp.h"
#include "common/ui/QtDeviceContext.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/report/DruckSeite.h"
#include "trelmo/report/PrintPages.h"

namespace {

AppSettings& Settings()
{
    if (CQaloApp* app = CQaloApp::Instance())
        return app->Settings;
    static AppSettings defaults;
    return defaults;
}

} // namespace

CGranoPrinter::CGranoPrinter(CVersuch& record) : m_record(record)
{
    m_frame.SetLayout([this](const DeviceCapsTable&) { return BuildPages(); });
    m_frame.SetDrawPage([this](QtDeviceContext& dc, int page) {
        if (page < 1 || page > static_cast<int>(m_pages.size()))
            return;
        Rect area;
        CQaloApp::GetPrintableRect(Settings(), dc, area);
        m_pages[static_cast<std::size_t>(page - 1)]->PrintPage(dc, area);
    });
    m_frame.SetJobEnded([this] { m_pages.clear(); });
    m_frame.SetOrientation(QPageLayout::Portrait);
}

CGranoPrinter::~CGranoPrinter() = default;

int CGranoPrinter::BuildPages()
{
    m_pages.clear();
    BuildPrintPages(m_record, m_pages);
    for (auto& page : m_pages)
        page->SetSettings(&Settings());
    return static_cast<int>(m_pages.size());
}

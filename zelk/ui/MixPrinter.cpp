#include "zelk/ui/MixPrinter.h"

#include "common/AppSettings.h"
#include "common/QaloApp.h"
#include "common/ui/QtDeviceContext.h"
#include "zelk/MixReport.h"
#include "zelk/ZelkSession.h"

CMixPrinter::CMixPrinter(CZelkSession& session) : m_session(session)
{
    // The page shows the mix as it is when the job starts, whatever the screen drew last.
    m_frame.SetLayout([this](const DeviceCapsTable&) {
        m_session.Recompute();
        return 1;
    });
    m_frame.SetDrawPage([this](QtDeviceContext& dc, int page) {
        if (page != 1)
            return;
        Rect area;
        CQaloApp::GetPrintableRect(Settings(), dc, area);
        CMixReport report(m_session);
        report.SetSettings(&Settings());
        report.PrintPage(dc, area);
    });
    m_frame.SetOrientation(QPageLayout::Portrait);
}

AppSettings& CMixPrinter::Settings()
{
    return CQaloApp::SettingsFor(m_settings);
}

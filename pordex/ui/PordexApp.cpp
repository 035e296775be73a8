/*
 * Starts the program in InitInstance and takes it down in ExitInstance. The session is loaded
 * before the main frame is built, because the frame is constructed on it. Unreadable definitions
 * or pick lists only cause a warning, whereas a failed load or frame creation returns false.
 */
#include "pordex/ui/PordexApp.h"

#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/ui/SingleInstance.h"
#include "pordex/PordexTextIds.h"
#include "pordex/ui/MainFrame.h"

CPordexApp::CPordexApp(int& argc, char** argv) : CQaloQtApp(argc, argv)
{
    setApplicationName(QStringLiteral("pordex"));
    // Qt would otherwise quit by itself when the last window closes; here the frame's Closed
    // signal decides.
    setQuitOnLastWindowClosed(false);
}

CPordexApp::~CPordexApp()
{
    // Destroys the frame while the session and the Qt application base still exist. After
    // ExitInstance the pointer is already empty and this does nothing.
    m_frame.reset();
}

CPordexApp* CPordexApp::Instance()
{
    return qobject_cast<CPordexApp*>(QCoreApplication::instance());
}

bool CPordexApp::InitInstance()
{
    if (!InitAppBase())
        return false;
    if (IsOtherInstanceRunning(kInstanceName, InstanceByDesktop)) {
        ShowMessage(TranslatedText(kTextPordexRunning, "Die Materialdefinitionsverwaltung läuft bereits!"),
                    TranslatedText(kTextPordexCaption, "Materialdefinitionsverwaltung"), MsgOk | MsgIconWarning);
        return false;
    }
    std::string caption, error;
    if (!m_session.Load(Settings.DataFolder, caption, error)) {
        ShowMessage(error, caption, MsgOk | MsgIconError);
        return false;
    }
    // Damaged definitions are named before the list opens without them.
    const std::string unread = m_session.Catalog().UnreadMessage();
    if (!unread.empty())
        ShowMessage(unread, TranslatedText(kTextPordexCaption, "Materialdefinitionsverwaltung"),
                    MsgOk | MsgIconWarning);
    const std::string unreadLists = m_session.Specifications().UnreadMessage();
    if (!unreadLists.empty())
        ShowMessage(unreadLists, TranslatedText(kTextPordexCaption, "Materialdefinitionsverwaltung"),
                    MsgOk | MsgIconWarning);
    m_frame = std::make_unique<CMainFrame>(m_session);
    if (!m_frame->Create()) {
        ShowMessage(TranslatedText(7010, "Error 6687:\nProcessShellCommand() fehlgeschlagen"), "Error 6687",
                    MsgOk | MsgIconError);
        return false;
    }
    // Queued, so quit runs from the event loop after the code that emitted Closed has returned.
    connect(m_frame.get(), &CMainFrame::Closed, this, &QCoreApplication::quit, Qt::QueuedConnection);
    m_frame->ActivateFrame();
    m_frame->show();
    return true;
}

int CPordexApp::ExitInstance()
{
    m_frame.reset();
    return CQaloQtApp::ExitInstance();
}

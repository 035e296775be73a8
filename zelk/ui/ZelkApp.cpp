/*
 * Starts the mix program and takes it down again. InitInstance opens the mix, resolves its target
 * curves and only then builds the view, whose constructor already computes and shows the mix.
 * Messages from opening or resolving are shown but do not stop the start.
 */
#include "zelk/ui/ZelkApp.h"

#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/ui/FramePlacement.h"
#include "zelk/ui/MainFrame.h"
#include "zelk/ui/ZelkView.h"

CZelkApp::CZelkApp(int& argc, char** argv) : CQaloQtApp(argc, argv)
{
    setApplicationName(QStringLiteral("zelk"));
}

CZelkApp::~CZelkApp()
{
    // Covers an end without ExitInstance; a second reset does nothing.
    m_frame.reset();
}

bool CZelkApp::InitInstance()
{
    if (!InitAppBase())
        return false;
    const QStringList args = arguments();
    // args[0] is the program itself; without a further argument Open gets an empty name.
    const std::string argument = args.size() > 1 ? args[1].toStdString() : std::string();
    const std::string tower = GetProfileString("Zielturm", "default", CMixFile::kDefaultTower);
    const std::string message = m_session.Open(argument, tower);
    // rfind from position 0 matches only at the start of the text.
    if (!message.empty())
        ShowMessage(message, "", MsgOk | (message.rfind("ERROR", 0) == 0 ? MsgIconError : MsgIconWarning));
    std::filesystem::path programFolder;
    GetExeFolder(programFolder);
    const std::string curves = m_session.ResolveTargetCurves(programFolder);
    if (!curves.empty())
        ShowMessage(curves, TranslatedText(7153, "Fehlerhafte Datenverknüpfung"), MsgOk | MsgIconError);
    const bool filterActive = GetProfileInt("Materialfilter", "aktiv", 0) != 0;
    auto* view = new CZelkView(m_session, Settings.DataFolder, programFolder, filterActive);
    m_frame = std::make_unique<CMainFrame>(view);
    if (!FramePlacement::Restore(m_frame.get(), CMainFrame::kPlacementSection))
        m_frame->resize(1100, 820);
    m_frame->show();
    return true;
}

int CZelkApp::ExitInstance()
{
    m_frame.reset();
    return CQaloQtApp::ExitInstance();
}

#include "trelmo/ui/MainFrame.h"
#include "common/MendTextIds.h"

#include "common/LanguageGlobals.h"
#include "common/QaloApp.h"
#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/ui/CommandIds.h"
#include "common/ui/LockIndicators.h"
#include "common/ui/CopyDataReceiver.h"
#include "common/ui/DialogTools.h"
#include "common/ui/MomentBitteDlg.h"
#include "common/ui/QtTranslations.h"
#include "common/ui/TranslateUi.h"
#include "common/ui/UiContext.h"
#include "common/ui/VersionsUndSystemDatenDlg.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/shell/ExternalPrograms.h"
#include "trelmo/shell/GranoRun.h"
#include "trelmo/shell/GranoTextIds.h"
#include "trelmo/shell/MainProgramState.h"
#include "trelmo/shell/PlantIdentity.h"
#include "trelmo/shell/WindowPlacement.h"
#include "trelmo/ui/AnzeigeBermerkungDlg.h"
#include "trelmo/ui/ArchiveCommands.h"
#include "trelmo/ui/CommandRegistry.h"
#include "trelmo/ui/Form1View.h"
#include "trelmo/ui/MaterialExtractionCommands.h"
#include "trelmo/ui/MixFileCommands.h"
#include "trelmo/ui/ProgramIcons.h"
#include "trelmo/shell/RecordList.h"
#include "trelmo/ui/TestPartDispatch.h"
#include "trelmo/ui/StatisticsCommands.h"
#include "trelmo/ui/ViewCommands.h"

#include <QAction>
#include <QRegularExpression>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSessionManager>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kSeparator = 0;
constexpr const char* kGermanText = "qaloGermanText";

struct MenuItem
{
    int id; // 0: separator; -1: a popup with the items that follow up to the popup's end (-2)
    const char* text;
};

// Menu 128 of the main window, in German.
const MenuItem kMenu[] = {
    {-1, "&Datei"},
    {9101, "&Archivieren"},
    {9104, "Dea&rchivieren"},
    {kSeparator, ""},
    {9102, "&Importieren"},
    {9103, "E&xportieren der mark. Datensätze"},
    {kSeparator, ""},
    {57607, "&Drucken...\tStrg+P"},
    {57609, "Sei&tenansicht\tStrg+T"},
    {57606, "Drucker&einrichtung..."},
    {kSeparator, ""},
    {57665, "&Beenden"},
    {-2, ""},
    {-1, "D&atenverwaltungen"},
    {9001, "&Materialdefinitionen"},
    {9005, "Materialdefinition aus Prüfnummer &extrahieren"},
    {kSeparator, ""},
    {9002, "&Kundenverwaltung"},
    {9003, "&Statistikverwaltung"},
    {9004, "&Zelkungsverwaltung"},
    {-2, ""},
    {-1, "&Einstellungen"},
    {9011, "&Allgemeine Einstellungen"},
    {9012, "Einstellungen für neue &Prüfnummern"},
    {9013, "Einstellungen für S&tatistiken"},
    {9014, "Tipps und T&ricks"},
    {-1, "&Sprache (experimentell)"},
    {40003, "&Deutsch"},
    {40004, "&Englisch"},
    {-2, ""},
    {10007, "Spalten &Layout zurücksetzen"},
    {10004, "&Menü und Toolbar beim nächsten Programmstart zurücksetzen"},
    {-2, ""},
    {-1, "&?"},
    {32818, "&Versions- und Systemdaten"},
    {kSeparator, ""},
    {57664, "Inf&o über qalo..."},
    {-2, ""},
};

// The toolbar, left to right; 0 is a separator.
const int kToolBar[] = {57607, 57609, 57606, 0,    9001, 9005, 9002, 9003, 9004, 9011, 9012,
                        9013,  0,     9101,  9104, 0,    9102, 9103, 0,    9014, 10005};

const MenuItem kContextMenu[] = {
    {9213, "&Duplizieren"},
    {9216, "&Material neu zuordnen"},
};

// The text of a menu item as a tooltip: without the accelerator mark and the shortcut.
QString PlainText(QString text)
{
    text = text.section(QLatin1Char('\t'), 0, 0);
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text.remove(QStringLiteral("..."));
}

bool LanguageIs(const char* prefix)
{
    const std::string& code = Language().LanguageCode;
    return code.compare(0, 2, prefix) == 0;
}

} // namespace

CMainFrame::CMainFrame(CQaloDoc& doc, const std::filesystem::path& dataFolder, QWidget* parent)
    : QMainWindow(parent), m_doc(doc), m_dataFolder(dataFolder), m_commands(new CCommandRegistry(this))
{
    setObjectName(QStringLiteral("qaloMainFrame"));
}

CMainFrame::~CMainFrame()
{
    delete m_pleaseWait;
}

bool CMainFrame::Create()
{
    UiContext& profile = UiContext::Current();
    CQaloApp* app = CQaloApp::Instance();
    if (profile.GetProfileInt("Allgemeines", "ResetLayout", 0) != 0) {
        profile.WriteProfileInt("Allgemeines", "ResetLayout", 0);
        if (app)
            app->WriteProfileBinary("Workspace", "MainFrameState", {});
    }

    BuildMenu();
    BuildToolBar();
    BuildStatusBar();
    InstallFrameCommands();

    QFont menuFont = menuBar()->font();
    menuFont.setPixelSize(QFontInfo(menuFont).pixelSize() + 5);
    menuBar()->setFont(menuFont);
    // Every menu, the nested language menu and the context menu too.
    const auto menus = findChildren<QMenu*>();
    for (QMenu* menu : menus)
        menu->setFont(menuFont);
    TranslateMenuBar();

    m_view = new CForm1View(this);
    m_view->SetDocument(&m_doc, m_dataFolder);
    setCentralWidget(m_view);
    connect(m_view, &CForm1View::StatusTextChanged, this, &CMainFrame::SetStatusText);
    connect(m_view, &CForm1View::ContextMenuRequested, this, &CMainFrame::ShowContextMenu);
    (new CTestPartDispatch(m_view))->InstallCommands(*m_commands);
    (new CViewCommands(m_view))->InstallCommands(*m_commands);
    (new CStatisticsCommands(m_view))->InstallCommands(*m_commands);
    (new CMixFileCommands(m_view))->InstallCommands(*m_commands);
    (new CMaterialExtractionCommands(m_view))->InstallCommands(*m_commands);
    auto* archive = new CArchiveCommands(m_view);
    archive->InstallCommands(*m_commands);

    if (app) {
        std::vector<std::uint8_t> state;
        if (app->GetProfileBinary("Workspace", "MainFrameState", state) && !state.empty())
            restoreState(QByteArray(reinterpret_cast<const char*>(state.data()), static_cast<int>(state.size())));
    }

    setWindowIcon(ProgramIcons::ProgramIcon(profile.EditGranted()));
    m_pleaseWait = new CMomentBitteDlg(nullptr);
    m_pleaseWait->hide();
    m_view->SetPleaseWait([this](bool show) {
        if (show) {
            m_pleaseWait->show();
            m_pleaseWait->repaint();
        } else {
            m_pleaseWait->hide();
        }
    });

    m_copyData = new CopyDataReceiver(static_cast<QWidget*>(this));
    connect(m_copyData, &CopyDataReceiver::Received, this, &CMainFrame::OnCopyData);
    // Without a listener under the inactive title the sieve analysis cannot report back; the
    // user learns it now, not from a grading that never arrives.
    connect(
        m_copyData, &CopyDataReceiver::ListenFailed, this,
        [](const QString& why) {
            if (MainState().GranoRunning)
                ShowMessage(TranslatedText(kTextGranoNoHandBack,
                                           "Die Rückmeldung der Siebanalyse kann nicht empfangen werden. Eine dort "
                                           "gespeicherte Siebung wird nicht übernommen:")
                                + "\n" + why.toStdString(),
                            "qalo", MsgOk | MsgIconWarning);
        },
        Qt::QueuedConnection);
    UpdateTitle();

    m_view->InitialUpdate();
    archive->FinishInterrupted();
    // A grading saved in the sieve analysis while this program was not there to take it.
    TakeLeftGrading();
#if QT_CONFIG(sessionmanager)
    // Ending the session while the sieve analysis works would leave its grading behind.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [](QSessionManager& manager) {
        if (MainState().GranoRunning && manager.allowsInteraction()) {
            WarnIfGranoRunning();
            manager.release();
            manager.cancel();
        }
    });
#endif

    // The framework's idle-time update of the commands, and the watch on the sieve-analysis
    // program, which may end without reporting back.
    m_idleTimer = new QTimer(this);
    m_idleTimer->setInterval(250);
    connect(m_idleTimer, &QTimer::timeout, this, [this] {
        m_commands->UpdateAll();
        WatchGrano();
    });
    m_idleTimer->start();
    m_commands->UpdateAll();
    return true;
}

void CMainFrame::BuildMenu()
{
    QMenuBar* bar = menuBar();
    std::vector<QMenu*> open;
    for (const MenuItem& item : kMenu) {
        if (item.id == -1) {
            QMenu* menu = open.empty() ? bar->addMenu(QString::fromUtf8(item.text))
                                       : open.back()->addMenu(QString::fromUtf8(item.text));
            menu->menuAction()->setProperty(kGermanText, QString::fromUtf8(item.text));
            connect(menu, &QMenu::aboutToShow, m_commands, &CCommandRegistry::UpdateAll);
            open.push_back(menu);
        } else if (item.id == -2) {
            open.pop_back();
        } else if (item.id == kSeparator) {
            open.back()->addSeparator();
        } else {
            QAction* action = m_commands->Action(item.id, QString::fromUtf8(item.text));
            action->setProperty(kGermanText, QString::fromUtf8(item.text));
            open.back()->addAction(action);
        }
    }
    m_commands->Action(57607)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    m_commands->Action(57609)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));

    m_contextMenu = new QMenu(this);
    for (const MenuItem& item : kContextMenu) {
        QAction* action = m_commands->Action(item.id, QString::fromUtf8(item.text));
        action->setProperty(kGermanText, QString::fromUtf8(item.text));
        m_contextMenu->addAction(action);
    }
}

void CMainFrame::BuildToolBar()
{
    m_toolBar = addToolBar(QStringLiteral("Symbolleiste"));
    m_toolBar->setObjectName(QStringLiteral("qaloToolBar"));
    m_toolBar->setIconSize(QSize(32, 32));
    m_toolBar->setMovable(true);
    for (int id : kToolBar) {
        if (id == 0) {
            m_toolBar->addSeparator();
            continue;
        }
        QAction* action = m_commands->Action(id, id == 10005 ? ToQ(TranslatedText(kTextHelpTip, "Hilfe")) : QString());
        action->setIcon(ProgramIcons::CommandIcon(id));
        m_toolBar->addAction(action);
    }
}

void CMainFrame::BuildStatusBar()
{
    m_statusText = new QLabel(this);
    m_statusText->setMinimumWidth(200);
    statusBar()->addWidget(m_statusText, 1);
    new CLockIndicators(statusBar());
}

void CMainFrame::SetGermanTexts()
{
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) {
        const QVariant german = menu->menuAction()->property(kGermanText);
        if (german.isValid())
            menu->setTitle(german.toString());
    }
    for (const auto& [id, action] : m_commands->Actions()) {
        const QVariant german = action->property(kGermanText);
        if (german.isValid())
            action->setText(german.toString());
    }
}

void CMainFrame::TranslateMenuBar()
{
    SetGermanTexts();
    TranslateMenu(menuBar(), kMenuId);
    TranslateMenu(m_contextMenu, kContextMenuId);
    // The bars' own menu (a right click beside them) names the tool bar by its title.
    m_toolBar->setWindowTitle(ToQ(TranslatedText(kTextToolBarTitle, "Symbolleiste")));
    // Its entry there is reached by the title's first letter.
    m_toolBar->toggleViewAction()->setText(QStringLiteral("&") + m_toolBar->windowTitle());
    for (const auto& [id, action] : m_commands->Actions()) {
        const QString text = PlainText(action->text());
        action->setToolTip(text);
        // The status-bar prompt of a command, translated under its command id.
        action->setStatusTip(QString::fromStdString(TranslatedText(id, text.toStdString())));
    }
}

void CMainFrame::InstallFrameCommands()
{
    CCommandRegistry& commands = *m_commands;
    commands.SetHandler(57665, [this] { close(); });
    commands.SetHandler(
        40003, [this] { SwitchLanguage("de"); }, {},
        [] { return Language().LanguageCode.empty() || LanguageIs("de"); });
    commands.SetHandler(
        40004, [this] { SwitchLanguage("en"); }, {}, [] { return LanguageIs("en"); });
    commands.SetHandler(32818, [this] {
        const CQaloApp* app = CQaloApp::Instance();
        CVersionsUndSystemDatenDlg dialog(app ? app->Settings.ProgramFolder : std::string(),
                                          app ? app->Settings.DataFolder : std::string(), this);
        dialog.DoModal();
    });
    commands.SetHandler(10004, [] { UiContext::Current().WriteProfileInt("Allgemeines", "ResetLayout", 1); });
    // Customers are managed only where records may be edited.
    commands.SetHandler(
        9002, [this] { m_view->OnCustomers(); }, [this] { return m_view && UiContext::Current().EditGranted(); });
}

void CMainFrame::UpdateTitle()
{
    setWindowTitle(QString::fromStdString(FormatMainTitle(MainState().Plant)));
}

void CMainFrame::OnCopyData(const QByteArray& data, qint64 senderProcess)
{
    if (!GranoRun::TakeReport(senderProcess, MainState())) {
        m_copyData->Refuse();
        return;
    }
    // The sieve analysis waits for the answer; the grading is taken after it, since taking it
    // may ask the user.
    QTimer::singleShot(0, this, [this, report = data.toStdString()] {
        int row = -1;
        const GranoRun::Outcome outcome = GranoRun::Finish(report, m_view->Records(), m_dataFolder,
                                                           UiContext::Current().EditGranted(), MainState(), row);
        UpdateTitle();
        if (outcome == GranoRun::Outcome::Taken)
            ShowTakenGrading(row);
        TakeLeftGrading();
    });
}

void CMainFrame::ShowTakenGrading(int row)
{
    m_view->RefreshRow(row);
    m_view->ShowTestPartStates();
    if (m_view->SaveAllRecords())
        GranoRun::ForgetTakenHandBack(m_dataFolder, MainState());
}

void CMainFrame::TakeLeftGrading()
{
    int row = -1;
    if (GranoRun::TakeLeftHandBack(m_view->Records(), m_dataFolder, UiContext::Current().EditGranted(), MainState(),
                                   row)
        == GranoRun::Outcome::Taken)
        ShowTakenGrading(row);
}

void CMainFrame::WatchGrano()
{
    MainProgramState& state = MainState();
    if (state.GranoRunning && state.GranoProcess > 0 && !IsStartedProgramRunning(state.GranoProcess)) {
        // Ended without a report (crashed, killed, or refused as a second instance): what it
        // saved is taken all the same.
        int row = -1;
        const GranoRun::Outcome outcome = GranoRun::EndedWithoutReport(m_view->Records(), m_dataFolder,
                                                                       UiContext::Current().EditGranted(), state, row);
        UpdateTitle();
        if (outcome == GranoRun::Outcome::Taken)
            ShowTakenGrading(row);
        TakeLeftGrading();
    }
    ReapStartedPrograms();
}

void CMainFrame::SetStatusText(const QString& text)
{
    m_statusText->setText(text);
}

QString CMainFrame::StatusText() const
{
    return m_statusText->text();
}

void CMainFrame::ShowContextMenu(const QPoint& globalPos)
{
    m_commands->UpdateAll();
    m_contextMenu->popup(globalPos);
}

void CMainFrame::SwitchLanguage(const std::string& code)
{
    Language().LanguageCode = code.substr(0, 2);
    QtTranslations::Apply(Language().LanguageCode);
    UiContext& profile = UiContext::Current();
    profile.WriteProfileString("General", "LangCode", code);
    profile.WriteProfileString("General", "PrintGerman", Language().PrintGerman ? "1" : "");
    TranslateMenuBar();
    if (m_view)
        m_view->RetranslateTestParts();
    m_commands->UpdateAll();
}

void CMainFrame::ActivateFrame()
{
    if (m_placementRestored)
        return;
    m_placementRestored = true;
    UiContext& profile = UiContext::Current();
    const int stored[6] = {profile.GetProfileInt("Layout", "flags", -1), profile.GetProfileInt("Layout", "showCmd", -1),
                           profile.GetProfileInt("Layout", "x1", -1),    profile.GetProfileInt("Layout", "y1", -1),
                           profile.GetProfileInt("Layout", "x2", -1),    profile.GetProfileInt("Layout", "y2", -1)};
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
    const int icon = style()->pixelMetric(QStyle::PM_LargeIconSize);
    WindowPlacement placement;
    if (!WindowPlacement::Restore(stored, area.width(), area.height(), icon > 0 ? icon : 32, icon > 0 ? icon : 32,
                                  placement)) {
        resize(std::min(1280, area.width()), std::min(800, area.height()));
        return;
    }
    setGeometry(placement.x1, placement.y1, std::max(1, placement.x2 - placement.x1),
                std::max(1, placement.y2 - placement.y1));
    if (placement.showCmd == WindowPlacement::kShowMaximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void CMainFrame::SavePlacement()
{
    const QRect normal = isMaximized() || normalGeometry().isValid() ? normalGeometry() : geometry();
    UiContext& profile = UiContext::Current();
    profile.WriteProfileInt("Layout", "flags", 0);
    profile.WriteProfileInt("Layout", "showCmd",
                            isMaximized() ? WindowPlacement::kShowMaximized : WindowPlacement::kShowNormal);
    profile.WriteProfileInt("Layout", "x1", normal.left());
    profile.WriteProfileInt("Layout", "y1", normal.top());
    profile.WriteProfileInt("Layout", "x2", normal.left() + normal.width());
    profile.WriteProfileInt("Layout", "y2", normal.top() + normal.height());
}

void CMainFrame::CloseOnTerminate()
{
    m_terminating = true;
    close();
}

void CMainFrame::TakeGradingAtTermination()
{
    int row = -1;
    if (!m_view
        || GranoRun::TakeAtTermination(m_view->Records(), m_dataFolder, UiContext::Current().EditGranted(), MainState(),
                                       row)
            != GranoRun::Outcome::Taken)
        return;
    std::fprintf(stderr, "trelmo: terminated; a grading saved in the sieve analysis was taken into %s\n",
                 std::string(m_view->Records().Record(row)->KnownTestNumber()).c_str());
    std::fflush(stderr);
}

bool CMainFrame::SaveOnceAtTermination()
{
    std::string why;
    if (!m_view || SaveTestDatabase(m_view->Records().Refs(), m_dataFolder, &why))
        return true;
    std::fprintf(stderr, "trelmo: terminated; the records were not saved (data.db is as it was before): %s\n",
                 why.c_str());
    std::fflush(stderr);
    m_endedUnsaved = true;
    return true;
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (m_closed) {
        event->accept();
        return;
    }
    // The sieve analysis reports its grading to this window: closing now would leave it
    // behind. At SIGTERM nobody may be there to answer; the next start takes it then.
    if (!m_terminating && WarnIfGranoRunning()) {
        event->ignore();
        return;
    }
    if (m_terminating) {
        TakeGradingAtTermination();
    } else if (m_view) {
        // What the sieve analysis saved for no main program goes into the store saved now.
        int row = -1;
        if (GranoRun::TakeLeftHandBack(m_view->Records(), m_dataFolder, UiContext::Current().EditGranted(), MainState(),
                                       row)
            == GranoRun::Outcome::Taken)
            m_view->RefreshRow(row);
    }
    if (m_terminating ? !SaveOnceAtTermination() : (m_view && !m_view->SaveAllRecords())) {
        // The user keeps the program open rather than lose the changes.
        event->ignore();
        return;
    }
    if (!m_endedUnsaved)
        GranoRun::ForgetTakenHandBack(m_dataFolder, MainState());
    if (m_pleaseWait) {
        m_pleaseWait->show();
        m_pleaseWait->repaint();
    }
    m_closed = true;
    SavePlacement();
    if (m_view) {
        m_view->SaveLayout();
        if (m_view->RemarkWindow())
            m_view->RemarkWindow()->hide();
    }
    if (CQaloApp* app = CQaloApp::Instance()) {
        const QByteArray state = saveState();
        app->WriteProfileBinary("Workspace", "MainFrameState", std::vector<std::uint8_t>(state.begin(), state.end()));
    }
    if (m_idleTimer)
        m_idleTimer->stop();
    event->accept();
    if (m_pleaseWait)
        m_pleaseWait->hide();
    emit Closed();
}

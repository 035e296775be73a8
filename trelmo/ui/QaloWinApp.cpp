/*
 * Brings the main program up, ties window, printing and daily backup together, and takes it all
 * down again. InitInstance is a chain of gates: the first that fails returns false, and later
 * steps rely on what earlier ones left behind, such as the data folder, the lock and the plant
 * identity. The frame carries the command handlers, and its Closed signal ends the event loop.
 * ExitInstance then waits for the backup before it gives up the lock. m_backupFinished makes the
 * backup's end count once, whether the event loop or the shut-down reaches it first.
 */
#include "trelmo/ui/QaloWinApp.h"

#include "common/OwnTextIds.h"
#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/ui/MomentBitteDlg.h"
#include "common/ui/SingleInstance.h"
#include "common/ui/Splash.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/shell/DataFolderCheck.h"
#include "trelmo/shell/DatabaseBackup.h"
#include "trelmo/shell/MainProgramState.h"
#include "trelmo/shell/PlantIdentity.h"
#include "trelmo/ui/AboutDlg.h"
#include "trelmo/ui/AutomationHooks.h"
#include "trelmo/ui/CommandRegistry.h"
#include "trelmo/ui/LockHinweisDlg.h"
#include "trelmo/ui/Form1View.h"
#include "trelmo/ui/MainFrame.h"
#include "trelmo/ui/ReportPrinter.h"
#include "trelmo/ui/SelectedRecords.h"
#include "trelmo/ui/WerkauswahlDlg.h"

#include <QAction>
#include <QPageSetupDialog>
#include <QPrinter>

CQaloWinApp::CQaloWinApp(int& argc, char** argv, bool editGranted) : CQaloQtApp(argc, argv)
{
    Permission.EditGranted = editGranted;
    // The caption of every message box without one of its own, the start-up's too.
    setApplicationName(QString::fromStdString(MainProgramName(editGranted)));
    // Closing a start-up dialog or the last window does not end the program; quit comes from the
    // frame's Closed signal, connected in InitInstance.
    setQuitOnLastWindowClosed(false);
    m_hooks = std::make_unique<AutomationHooks>();
}

CQaloWinApp::~CQaloWinApp()
{
    // Member order would destroy m_hooks before the frame; resetting here lets the frame go while
    // the hooks and the document still exist. After ExitInstance both pointers are already null
    // and nothing happens.
    m_frame.reset();
    m_splash.reset();
}

CQaloWinApp* CQaloWinApp::Instance()
{
    // Null when there is no application object or it is of another class.
    return qobject_cast<CQaloWinApp*>(QCoreApplication::instance());
}

bool CQaloWinApp::InitInstance()
{
    if (!InitAppBase())
        return false;

    std::filesystem::path programFolder;
    GetExeFolder(programFolder);
    CDataFolderCheck::OfferCategoryList(programFolder, Settings.DataFolder);

    // Having no plant list is no obstacle: the start goes on with the data folder from the
    // settings. Any other result ends it without a further message from here.
    switch (CWerkauswahlDlg::Run(*this)) {
    case CWerkauswahlDlg::Choice::Opened:
    case CWerkauswahlDlg::Choice::NoPlantList:
        break;
    default:
        return false;
    }

    if (!CheckDataFolder())
        return false;

    const bool editing = Permission.EditGranted;
    const char* instanceName = editing ? kInstanceNameEditing : kInstanceNameReader;
    if (!m_lock.Lock(Settings.DataFolder)) {
        // Started twice on this desktop: the running one holds the lock, and the user is
        // better told that it runs than shown his own name as the holder.
        if (m_lock.HeldByOwnRun() && IsOtherInstanceRunning(instanceName, InstanceByDesktop))
            ShowAlreadyRunning(editing);
        else
            CLockHinweisDlg::ShowRefusal(m_lock);
        return false;
    }

    // The lock guards one data folder, this check the desktop: a run that works on another folder
    // does not hold this lock but is still found here.
    if (IsOtherInstanceRunning(instanceName, InstanceByDesktop)) {
        ShowAlreadyRunning(editing);
        return false;
    }

    MainProgramState& state = MainState();
    // The plant is read before OnNewDocument receives the state. The view-only program makes no
    // tests and skips it.
    if (editing) {
        std::string error;
        if (!state.Plant.Read(PlantIdentity::FileIn(programFolder), &error)) {
            // Drops whatever a failed read may have filled in, so that no partial identity stays
            // in the shared state.
            state.Plant = PlantIdentity();
            // New tests would carry no plant number: the user has to know before making one.
            ShowMessage(TranslatedText(kTextPlantFileUnread, "Die Werksdaten konnten nicht gelesen werden:") + "\n"
                            + error,
                        "qalo", MsgOk | MsgIconWarning);
        }
    }

    // Lock can succeed without this run owning the lock, so ownership is asked separately before
    // anything in the folder is deleted.
    if (m_lock.OwnsLock())
        CRecordStore::RemoveLeftoverTemporaryFiles(Settings.DataFolder);

    m_splash = std::make_unique<CSplash>();
    m_splash->Create();
    // Lets the splash paint now; loading the records below keeps the event loop from running.
    processEvents();

    if (!m_doc.OnNewDocument(Settings.DataFolder, state))
        return false; // the store has said which files it could not read

    m_frame = std::make_unique<CMainFrame>(m_doc, Settings.DataFolder);
    if (!m_frame->Create()) {
        const QStringList args = arguments();
        ShowMessage("\na= " + (args.size() > 1 ? args.at(1).toStdString() : std::string()) + "\nb= \nc= \nd= ",
                    applicationName().toStdString(), MsgOk);
        return false;
    }
    // Needs the created frame, since the handlers go into its command registry and use its view.
    InstallAppCommands();
    // Queued, so that quit runs only after the frame's own closing code has returned; ExitInstance
    // destroys the frame.
    connect(m_frame.get(), &CMainFrame::Closed, this, &QCoreApplication::quit, Qt::QueuedConnection);
    m_splash->SetMayClose(true);

    BackupDatabase(std::filesystem::path(Settings.DataFolder) / "data.db");

    m_frame->ActivateFrame();
    m_frame->show();
    m_frame->repaint();
    m_hooks->MainWindowShown(m_frame.get());
    return true;
}

int CQaloWinApp::ExitInstance()
{
    // Ended by SIGTERM with records that could not be saved: the caller learns it.
    const bool unsaved = m_frame && m_frame->EndedUnsaved();
    // The backup's copy ends before the lock goes: no other start may take one meanwhile.
    FinishBackup();
    m_lock.Unlock();
    WriteProfileString("Allgemeines", "letzterAufruf", "heute");
    m_frame.reset();
    m_splash.reset();
    const int code = CQaloQtApp::ExitInstance();
    // Exit code 3 takes precedence over the base class's code. The flag was read at the top
    // because the frame is gone by now.
    return unsaved ? 3 : code;
}

void CQaloWinApp::ShowAlreadyRunning(bool editing)
{
    ShowMessage(editing ? TranslatedText(5130, "Das qalo Hauptprogramm läuft bereits!")
                        : TranslatedText(5131, "Der qalo Reader läuft bereits!"),
                applicationName().toStdString(), MsgOk | MsgIconWarning);
}

bool CQaloWinApp::CheckDataFolder()
{
    return CDataFolderCheck::CheckDataFolder(Settings.DataFolder);
}

// Leaves m_backupFinished false only while a started backup still has to be waited for;
// FinishBackup relies on this.
void CQaloWinApp::BackupDatabase(const std::filesystem::path& store)
{
    std::string why;
    m_backupStore = store;
    m_backupFinished = false;
    // The queued call brings the end of the backup into this object's thread, whichever thread
    // calls done.
    const auto done = [this] {
        QMetaObject::invokeMethod(
            this, [this] { FinishBackup(); }, Qt::QueuedConnection);
    };
    int err = 0;
    if (m_backup.Start(store, std::time(nullptr), done, &why, &err))
        return;
    // Nothing was started, so FinishBackup must not wait. An empty reason means that there is no
    // failure to report.
    m_backupFinished = true;
    if (!why.empty())
        ReportBackupFailure(why, err);
}

void CQaloWinApp::FinishBackup()
{
    if (m_backupFinished)
        return;
    // Set before waiting: the message box below runs an event loop, in which the queued call could
    // enter this method again.
    m_backupFinished = true;
    std::string why;
    int err = 0;
    if (!m_backup.Wait(&why, &err))
        ReportBackupFailure(why, err);
}

void CQaloWinApp::ReportBackupFailure(const std::string& why, int err)
{
    const std::filesystem::path& store = m_backupStore;
    std::fprintf(stderr, "trelmo: the daily backup failed: %s\n", why.c_str());
    ShowMessage(CDatabaseBackup::FailureText(store, why, err), "qalo", MsgOk | MsgIconWarning);
}

// Does nothing before the frame exists, because the frame owns the dialog.
void CQaloWinApp::ShowPleaseWait(bool show)
{
    CMomentBitteDlg* wait = m_frame ? m_frame->PleaseWait() : nullptr;
    if (!wait)
        return;
    if (show) {
        wait->show();
        // Paints at once; the work that follows may not return to the event loop for a while.
        wait->repaint();
    } else {
        wait->hide();
    }
}

QPrinter& CQaloWinApp::Printer()
{
    // Created at first use and then kept, so paper and orientation chosen in the page set-up hold
    // for later print jobs.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void CQaloWinApp::SetPrinterPortrait()
{
    Printer().setPageOrientation(QPageLayout::Portrait);
}

QIcon CQaloWinApp::GetCommandIcon(int commandId) const
{
    // A null icon also covers the time before the frame exists and commands without an action.
    if (!m_frame)
        return QIcon();
    const QAction* action = m_frame->Commands().Find(commandId);
    return action ? action->icon() : QIcon();
}

void CQaloWinApp::InstallAppCommands()
{
    CCommandRegistry& commands = m_frame->Commands();
    commands.SetHandler(57664, [this] { OnAbout(); });
    InstallPrintCommands();
}

void CQaloWinApp::InstallPrintCommands()
{
    // The frame is the parent and deletes the object, so the handlers below may keep the plain
    // pointer as long as the frame lives.
    auto* reports = new CReportPrinter(m_frame.get());
    CForm1View* view = m_frame->View();
    reports->SetRecordSource([view] { return SelectedRecordsOf(*view); });
    reports->SetPrintingFlag([this](bool on) { m_frame->m_printing = on; });
    // Goes with the print and preview commands, which need records. The page set-up is registered
    // without it and works with nothing selected.
    auto anySelected = [view] { return !view->SelectedRows().empty(); };
    CCommandRegistry& commands = m_frame->Commands();
    commands.SetHandler(57606, [this, reports] { reports->PageSetUp(Printer(), m_frame.get()); });
    commands.SetHandler(
        57607, [this, reports] { reports->Print(Printer(), m_frame.get()); }, anySelected);
    commands.SetHandler(
        57608, [this, reports] { reports->PrintDirect(Printer()); }, anySelected);
    commands.SetHandler(
        57609, [this, reports] { reports->Preview(Printer(), m_frame.get()); }, anySelected);
}

void CQaloWinApp::OnAbout()
{
    CAboutDlg dialog(m_frame.get());
    dialog.DoModal();
}

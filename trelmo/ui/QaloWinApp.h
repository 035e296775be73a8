#pragma once

#include "common/ui/QaloQtApp.h"
#include "trelmo/records/Lock.h"
#include "trelmo/shell/DatabaseBackup.h"
#include "trelmo/shell/QaloDoc.h"

#include <memory>

class AutomationHooks;
class CMainFrame;
class CSplash;
class QPrinter;

// The application object of the main program. Its start-up takes the steps in their order:
// base start-up, category-list offer, plant selection, data-folder check, lock, one instance
// per desktop, splash, the document with its records, the main window, the daily backup. Its
// shut-down releases the lock. The main program runs view-only unless it was built with the
// edit permission.
class CQaloWinApp : public CQaloQtApp
{
    Q_OBJECT
public:
    static constexpr const char* kInstanceNameEditing = "kiu342s77dc456";
    static constexpr const char* kInstanceNameReader = "kij342sw77c956";

    CQaloWinApp(int& argc, char** argv, bool editGranted);
    ~CQaloWinApp() override;

    static CQaloWinApp* Instance();

    bool InitInstance() override;
    int ExitInstance() override;

    bool CheckDataFolder();
    // Starts the daily backup of the store; its copy is made while the program works, and a
    // failure is reported when it has ended.
    void BackupDatabase(const std::filesystem::path& store);
    void ShowPleaseWait(bool show);
    // The default printer's orientation becomes portrait.
    void SetPrinterPortrait();
    QPrinter& Printer();

    QIcon GetCommandIcon(int commandId) const override;

    CMainFrame* MainFrame() const { return m_frame.get(); }
    CQaloDoc& Document() { return m_doc; }
    CLock& DataFolderLock() { return m_lock; }

private:
    void InstallAppCommands();
    // Reports a failed backup once (it has ended).
    void FinishBackup();
    // why: the system's words, err: its error number, which gives the reason shown.
    void ReportBackupFailure(const std::string& why, int err);
    void ShowAlreadyRunning(bool editing);
    void OnAbout();
    // Page set-up, print, direct print and preview of the selected records' reports.
    void InstallPrintCommands();

    CLock m_lock;
    CDatabaseBackup m_backup;
    std::filesystem::path m_backupStore;
    bool m_backupFinished = true;
    std::unique_ptr<CSplash> m_splash;
    CQaloDoc m_doc;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<AutomationHooks> m_hooks;
};

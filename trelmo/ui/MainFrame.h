#pragma once

#include <QMainWindow>

#include <filesystem>
#include <string>

class CCommandRegistry;
class CForm1View;
class CMomentBitteDlg;
class CQaloDoc;
class CopyDataReceiver;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;

// The main window of the main program: menu bar, toolbar and status bar around the record
// view. It keeps its title (product, version, plant), restores and stores its placement,
// switches the language, takes the sieve-analysis program's report through the copy-data
// message, and saves all records when it is closed.
class CMainFrame : public QMainWindow
{
    Q_OBJECT
public:
    // Closes for SIGTERM: the records are saved once, and the window closes even when that
    // fails (data.db is then as it was before), so that the lock is released and the program
    // ends; nobody may be there to answer.
    void CloseOnTerminate();
    // Closed by CloseOnTerminate with a save that failed.
    bool EndedUnsaved() const { return m_endedUnsaved; }
    static constexpr int kMenuId = 128;
    static constexpr int kContextMenuId = 140;

    CMainFrame(CQaloDoc& doc, const std::filesystem::path& dataFolder, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Builds the bars, the menu and the view, and sets the title. False when the window
    // cannot work (its copy-data channel is reported, not fatal).
    bool Create();
    // The placement stored in the settings, applied once before the window first shows.
    void ActivateFrame();

    CForm1View* View() const { return m_view; }
    CCommandRegistry& Commands() const { return *m_commands; }
    QToolBar* ToolBar() const { return m_toolBar; }
    CMomentBitteDlg* PleaseWait() const { return m_pleaseWait; }
    CopyDataReceiver* CopyData() const { return m_copyData; }

    void UpdateTitle();
    void SwitchLanguage(const std::string& code);
    void SetStatusText(const QString& text);
    QString StatusText() const;
    // The sieve-analysis program's report (its text is not looked at).
    void OnCopyData(const QByteArray& data, qint64 senderProcess);
    void ShowContextMenu(const QPoint& globalPos);

    // Set by the printing around a print or preview.
    bool m_printing = false;

signals:
    // The window has saved everything and closed.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    // At SIGTERM: one save without asking; a failure is written to standard error.
    bool SaveOnceAtTermination();
    // At SIGTERM: a grading saved in the sieve analysis that its record lacks goes into the
    // store first.
    void TakeGradingAtTermination();

private:
    void BuildMenu();
    void BuildToolBar();
    void BuildStatusBar();
    void SetGermanTexts();
    void TranslateMenuBar();
    void InstallFrameCommands();
    void SavePlacement();
    void WatchGrano();
    // A grading taken from the sieve analysis into the record of the row: shown and saved.
    void ShowTakenGrading(int row);
    // A grading the transfer file holds that no main program took: taken, told, shown and saved.
    void TakeLeftGrading();

    CQaloDoc& m_doc;
    std::filesystem::path m_dataFolder;
    CCommandRegistry* m_commands;
    CForm1View* m_view = nullptr;
    QToolBar* m_toolBar = nullptr;
    QLabel* m_statusText = nullptr;
    CMomentBitteDlg* m_pleaseWait = nullptr;
    CopyDataReceiver* m_copyData = nullptr;
    QMenu* m_contextMenu = nullptr;
    QTimer* m_idleTimer = nullptr;
    bool m_placementRestored = false;
    bool m_closed = false;
    bool m_terminating = false;
    bool m_endedUnsaved = false;
};

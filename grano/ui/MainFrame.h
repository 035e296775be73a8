#pragma once

#include <QMainWindow>

class CGranoView;
class GranoSession;
class QAction;

// The sieve analysis's main window: menu, tool bar and status bar around the form with its
// four pages. It remembers its placement, and closing it asks what to do with unsaved edits
// and tells the main program whether the record was saved.
class CMainFrame : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int kSaveCommand = 32773;
    static constexpr int kOptionsCommand = 32771;

    explicit CMainFrame(GranoSession& session, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // The pages read the record; false (after the message) when they cannot.
    bool Start();
    CGranoView* View() const { return m_view; }
    QAction* SaveAction() const { return m_save; }
    QAction* ToolBarSaveAction() const { return m_toolSave; }
    // The closing dialogue: true when the window may close, handBack the report then.
    bool CloseRequest(std::string& handBack);

signals:
    // The report to the main program, sent before the window closes.
    void Closing(const QString& handBack);
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildMenus();
    void RestorePlacement();
    void SavePlacement();
    void OnPrint();
    void OnPreview();
    void OnPrintSetup();

    GranoSession& m_session;
    CGranoView* m_view;
    QAction* m_save = nullptr;
    QAction* m_toolSave = nullptr;
    bool m_placementRestored = false;
};

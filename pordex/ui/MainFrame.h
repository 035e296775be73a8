#pragma once

#include <QMainWindow>

class CPordexView;
class PordexSession;

// The main window: the menu "Datei" with "Beenden" around the catalogue view. Its placement
// lives in the settings section "LayoutPordex". Closing saves the catalogue first; when that
// fails the user may try again or keep the window open.
class CMainFrame : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int kMenuId = 128;

    explicit CMainFrame(PordexSession& session, QWidget* parent = nullptr);
    ~CMainFrame() override;

    bool Create();
    // Applies the stored placement once.
    void ActivateFrame();
    CPordexView* View() const { return m_view; }

signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SavePlacement();

    PordexSession& m_session;
    CPordexView* m_view = nullptr;
    bool m_activated = false;
};

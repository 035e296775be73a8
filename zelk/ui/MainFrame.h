#pragma once

#include <QMainWindow>

class CZelkView;

// The mix program's window: the view, the file menu and a status bar. Every way of closing
// asks the view first.
class CMainFrame : public QMainWindow
{
    Q_OBJECT
public:
    explicit CMainFrame(CZelkView* view);
    CZelkView* View() const { return m_view; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CZelkView* m_view;
};

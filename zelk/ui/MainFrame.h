#pragma once

#include <QMainWindow>

#include <memory>

class CZelkView;
class QPrinter;

// The mix program's window: the view, the file menu and a status bar. Every way of closing
// asks the view first.
class CMainFrame : public QMainWindow
{
    Q_OBJECT
public:
    explicit CMainFrame(CZelkView* view);
    ~CMainFrame() override;
    CZelkView* View() const { return m_view; }
    // The printer of the print commands; its set-up lasts as long as the window.
    QPrinter& Printer();

    // The settings section of the window's placement.
    static const char* const kPlacementSection;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CZelkView* m_view;
    std::unique_ptr<QPrinter> m_printer;
};

#pragma once

#include <QMainWindow>

class GranoSession;

// The sieve analysis's main window.
class CMainFrame : public QMainWindow
{
    Q_OBJECT
public:
    explicit CMainFrame(GranoSession& session, QWidget* parent = nullptr);
    ~CMainFrame() override;

signals:
    // The report to the main program, sent before the window closes.
    void Closing(const QString& handBack);
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    GranoSession& m_session;
};

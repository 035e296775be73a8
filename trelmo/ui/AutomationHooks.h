#pragma once

#include <QObject>
#include <QPointer>

class AutomationScript;
class QSocketNotifier;
class QTimer;
class QWidget;

// Lets a script or a test run the program without a user; nothing here acts unless asked.
// SIGTERM closes the main window: the records are saved once, and the program ends even when
// that fails (with the reason on standard error and a non-zero exit code), releasing the
// lock; during start-up it cancels the dialog that is open, which ends the start.
// With QALO_AUTOCLOSE_MS set, every modal dialog and message box is written to standard
// error and answered as with its default button (dialogs as cancelled, unless a script still
// runs, whose steps answer them; Retry once, then Cancel), and the main window
// closes itself that many milliseconds after it was shown. QALO_SCRIPT runs a script of user
// steps once the main window is shown (see AutomationScript).
class AutomationHooks : public QObject
{
    Q_OBJECT
public:
    AutomationHooks();
    ~AutomationHooks() override;

    void MainWindowShown(QWidget* mainWindow);

    // The text a modal window is logged with.
    static QString Describe(const QWidget* modal);

private:
    void OnTerminate();
    void AnswerModal();

    QPointer<QWidget> m_mainWindow;
    QPointer<AutomationScript> m_script;
    QSocketNotifier* m_signalNotifier = nullptr;
    QTimer* m_modalTimer = nullptr;
    int m_autoCloseMs = -1;
    bool m_terminating = false;
    bool m_retried = false;
};

/*
 * Drives the program from outside through a signal and environment variables. The SIGTERM handler
 * just writes a byte to a socket pair; a notifier on the other end calls OnTerminate in the event
 * loop, where widgets may be used. OnTerminate clears open modal windows one after another and
 * then closes the main window. Separately, a timer lets AnswerModal answer modal windows, and
 * MainWindowShown starts the script and the delayed close.
 */
#include "trelmo/ui/AutomationHooks.h"

#include "trelmo/ui/AutomationScript.h"
#include "trelmo/ui/MainFrame.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler writes to end 0 and the notifier reads end 1. Static because a signal handler gets
// no object pointer; -1 means not yet created.
int s_signalFds[2] = {-1, -1};

void OnSigterm(int)
{
    const char byte = 1;
    // Only async-signal-safe work here; the event loop does the rest.
    [[maybe_unused]] const ssize_t n = ::write(s_signalFds[0], &byte, 1);
}

void Log(const QString& text)
{
    std::fprintf(stderr, "qalo: %s\n", text.toUtf8().constData());
    std::fflush(stderr);
}

} // namespace

AutomationHooks::AutomationHooks()
{
    // Unset or empty leaves -1, which switches the answering off. Text that is no number gives 0,
    // and so does "-5": both switch it on.
    if (const char* value = std::getenv("QALO_AUTOCLOSE_MS"); value && *value)
        m_autoCloseMs = std::max(0, std::atoi(value));

    // Both ends are non-blocking: the handler must not hang on a full buffer, and the read loop in
    // OnTerminate must end once the socket is empty.
    if (s_signalFds[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, s_signalFds) == 0) {
        ::fcntl(s_signalFds[0], F_SETFL, O_NONBLOCK);
        ::fcntl(s_signalFds[1], F_SETFL, O_NONBLOCK);
        struct sigaction action
        {
        };
        action.sa_handler = OnSigterm;
        sigemptyset(&action.sa_mask);
        // System calls interrupted by the signal are restarted where possible instead of failing
        // with EINTR.
        action.sa_flags = SA_RESTART;
        ::sigaction(SIGTERM, &action, nullptr);
    }
    if (s_signalFds[1] >= 0) {
        m_signalNotifier = new QSocketNotifier(s_signalFds[1], QSocketNotifier::Read, this);
        connect(m_signalNotifier, &QSocketNotifier::activated, this, &AutomationHooks::OnTerminate);
    }

    m_modalTimer = new QTimer(this);
    m_modalTimer->setInterval(50);
    connect(m_modalTimer, &QTimer::timeout, this, &AutomationHooks::AnswerModal);
    if (m_autoCloseMs >= 0)
        m_modalTimer->start();
}

AutomationHooks::~AutomationHooks()
{
    if (m_signalNotifier) {
        struct sigaction action
        {
        };
        // From here on SIGTERM ends the process directly, as no notifier is left to react to the
        // byte.
        action.sa_handler = SIG_DFL;
        ::sigaction(SIGTERM, &action, nullptr);
    }
}

QString AutomationHooks::Describe(const QWidget* modal)
{
    if (const auto* box = qobject_cast<const QMessageBox*>(modal))
        return QStringLiteral("message \"%1\": %2").arg(box->windowTitle(), box->text());
    return QStringLiteral("dialog \"%1\"").arg(modal->windowTitle());
}

void AutomationHooks::AnswerModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    // While a script runs, its steps answer ordinary dialogs; message boxes are still answered
    // here.
    if (!modal || (m_script && m_script->Running() && !qobject_cast<QMessageBox*>(modal)))
        return;
    Log(Describe(modal));
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        QAbstractButton* retry = box->button(QMessageBox::Retry);
        QAbstractButton* cancel = box->button(QMessageBox::Cancel);
        if (retry && cancel) {
            // A failure that stays would be retried for ever: once, then given up.
            QAbstractButton* answer = m_retried ? cancel : retry;
            // Flips at each such box: the first gets Retry, the next Cancel, a third Retry again.
            m_retried = !m_retried;
            answer->click();
            return;
        }
        if (QPushButton* button = box->defaultButton())
            button->click();
        else if (QAbstractButton* escape = box->escapeButton())
            escape->click();
        else
            box->done(QMessageBox::Ok);
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    } else {
        modal->close();
    }
}

void AutomationHooks::MainWindowShown(QWidget* mainWindow)
{
    m_mainWindow = mainWindow;
    // The signal came before there was a main window to close, so the closing is made up for now,
    // from the event loop.
    if (m_terminating) {
        QTimer::singleShot(0, mainWindow, [this] { OnTerminate(); });
        return;
    }
    if (const char* script = std::getenv("QALO_SCRIPT"); script && *script) {
        if (auto* frame = qobject_cast<CMainFrame*>(mainWindow))
            m_script = new AutomationScript(frame, QString::fromUtf8(script));
    }
    if (m_autoCloseMs >= 0) {
        // The window is the timer's context, so the call is dropped if the window is destroyed
        // earlier.
        QTimer::singleShot(m_autoCloseMs, mainWindow, [this] {
            Log(QStringLiteral("closing the main window"));
            if (m_mainWindow)
                m_mainWindow->close();
        });
    }
}

void AutomationHooks::OnTerminate()
{
    char buffer[16];
    // Empties the socket, or the notifier would fire again at once. On a repeat call from the
    // timer there may be nothing to read, and the loop ends immediately.
    while (::read(s_signalFds[1], buffer, sizeof buffer) > 0) {
    }
    m_terminating = true;
    Log(QStringLiteral("SIGTERM: closing"));
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        // The main window closes once the dialog's own loop has ended (a failed save that was
        // asking the user has then given up); a dialog still open is answered again.
        QTimer::singleShot(100, this, &AutomationHooks::OnTerminate);
        return;
    }
    if (auto* frame = qobject_cast<CMainFrame*>(m_mainWindow.data()))
        frame->CloseOnTerminate();
    else if (m_mainWindow)
        m_mainWindow->close();
}

#include "common/ui/RefusalNotice.h"

#include "common/platform/MessageBoxHandler.h"
#include "common/ui/DialogTools.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

struct Waiting
{
    std::string text;
    std::string caption;
    QPointer<QWidget> window;
    QPointer<const QLineEdit> edit;
};

std::vector<Waiting>& Queue()
{
    static std::vector<Waiting> queue;
    return queue;
}

void TellOne(const Waiting& waiting)
{
    ShowMessage(waiting.text, waiting.caption, MsgOk | MsgIconWarning);
}

// A dialog closed by Cancel or Escape: the values typed into it are discarded anyway. Hiding a
// dialog moves the focus out of its field, which would otherwise refuse the field's text.
bool Cancelled(const QWidget* window)
{
    auto* dialog = qobject_cast<const QDialog*>(window);
    return dialog && dialog->testAttribute(Qt::WA_WState_ExplicitShowHide) && dialog->isHidden()
        && dialog->result() == QDialog::Rejected;
}

void DropWaitingIn(const QWidget* window)
{
    std::vector<Waiting>& queue = Queue();
    queue.erase(std::remove_if(queue.begin(), queue.end(),
                               [window](const Waiting& w) { return !w.window || w.window.data() == window; }),
                queue.end());
}

// A cancelled dialog discards the value, so its refusals are not told. Connected once per
// dialog, for as long as the dialog lives, however many refusals wait in it.
void DropWhenCancelled(QDialog* dialog)
{
    static const char* const kConnected = "qaloRefusalsDroppedOnCancel";
    if (dialog->property(kConnected).toBool())
        return;
    dialog->setProperty(kConnected, true);
    QObject::connect(dialog, &QDialog::rejected, dialog, [dialog] { DropWaitingIn(dialog); });
}

// Takes the matching refusals out before any box runs: a box's own event loop may tell or
// queue others meanwhile.
template <typename Match>
bool TellMatching(Match match)
{
    std::vector<Waiting> matching;
    std::vector<Waiting>& queue = Queue();
    for (auto it = queue.begin(); it != queue.end();) {
        if (match(*it)) {
            matching.push_back(*it);
            it = queue.erase(it);
        } else {
            ++it;
        }
    }
    for (const Waiting& waiting : matching)
        TellOne(waiting);
    return !matching.empty();
}

// The focus went into a menu or onto a button: their event handling is still running.
bool FocusGoesToACommand()
{
    QWidget* focus = QApplication::focusWidget();
    return QApplication::activePopupWidget() || qobject_cast<QMenuBar*>(focus) || qobject_cast<QAbstractButton*>(focus);
}

// The menu is closed and the button let go (its click, if any, done).
bool SafeNow()
{
    if (QApplication::activePopupWidget() || qobject_cast<QMenuBar*>(QApplication::focusWidget()))
        return false;
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        return false;
    auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    return !button || !button->isDown();
}

void TellWhenSafe();

// Polls while a menu is open or a button held: cheap, and nothing else says when they end.
// A child of the application, so a test's next application gets a timer of its own.
QTimer* Poller()
{
    static QPointer<QTimer> timer;
    if (!timer && qApp) {
        timer = new QTimer(qApp);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, &TellWhenSafe);
    }
    return timer;
}

void TellWhenSafe()
{
    if (Queue().empty())
        return;
    if (!SafeNow()) {
        Poller()->start(30);
        return;
    }
    TellMatching([](const Waiting&) { return true; });
}

} // namespace

void CRefusalNotice::Tell(const std::string& text, QWidget* window, const QLineEdit* edit)
{
    if (Cancelled(window))
        return;
    const std::string caption = window ? FromQ(window->windowTitle()) : std::string();
    if (!FocusGoesToACommand()) {
        ShowMessage(text, caption, MsgOk | MsgIconWarning);
        return;
    }
    Queue().push_back({text, caption, window, edit});
    if (auto* dialog = qobject_cast<QDialog*>(window))
        DropWhenCancelled(dialog);
    QTimer* poller = Poller();
    if (poller)
        poller->start(0);
}

bool CRefusalNotice::TellWaitingFor(const QLineEdit* edit)
{
    const bool waits =
        std::any_of(Queue().begin(), Queue().end(), [edit](const Waiting& w) { return w.edit.data() == edit; });
    if (waits && SafeNow())
        TellMatching([edit](const Waiting& w) { return w.edit.data() == edit; });
    return waits;
}

bool CRefusalNotice::TellWaitingIn(const QWidget* window)
{
    const auto inWindow = [window](const Waiting& w) { return w.window.data() == window; };
    const bool waits = std::any_of(Queue().begin(), Queue().end(), inWindow);
    if (waits && SafeNow())
        TellMatching(inWindow);
    return waits;
}

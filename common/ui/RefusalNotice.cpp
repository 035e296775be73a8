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

int& Holds()
{
    static int holds = 0;
    return holds;
}

// The focus went into a menu or onto a button: their event handling is still running.
bool FocusGoesToACommand()
{
    QWidget* focus = QApplication::focusWidget();
    return QApplication::activePopupWidget() || qobject_cast<QMenuBar*>(focus) || qobject_cast<QAbstractButton*>(focus);
}

// No mouse button held and no button down (its click, if any, done).
bool ButtonsLetGo()
{
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        return false;
    auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    return !button || !button->isDown();
}

// The menu is closed and the button let go.
bool SafeNow()
{
    if (Holds() > 0 || QApplication::activePopupWidget() || qobject_cast<QMenuBar*>(QApplication::focusWidget()))
        return false;
    return ButtonsLetGo();
}

// Set once a menu was open or a command asked for a waiting refusal: the menu bar that keeps the
// keyboard afterwards (Escape out of a menu leaves it there) is no longer being used to reach a
// menu, and the refusal is told from the event loop at once. A lone Alt alone sets nothing: the
// user is on the way to a menu key.
bool& MenuLetGo()
{
    static bool letGo = false;
    return letGo;
}

// The menu bar gives the keyboard back to the refused field, so that the focus is there again
// when the box closes (a menu bar left holding it takes no typing).
void KeyboardBackFrom(QMenuBar* bar)
{
    for (const Waiting& waiting : Queue()) {
        auto* edit = const_cast<QLineEdit*>(waiting.edit.data());
        if (edit && edit->isVisible() && edit->isEnabled() && edit->window() == bar->window()) {
            edit->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    bar->clearFocus();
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

// Called from the event loop only: no menu bar's own event handling runs around it.
void TellWhenSafe()
{
    if (Queue().empty()) {
        MenuLetGo() = false;
        return;
    }
    if (QApplication::activePopupWidget())
        MenuLetGo() = true;
    auto* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget());
    if (Holds() > 0 || QApplication::activePopupWidget() || !ButtonsLetGo() || (bar && !MenuLetGo())) {
        Poller()->start(30);
        return;
    }
    if (bar)
        KeyboardBackFrom(bar);
    MenuLetGo() = false;
    TellMatching([](const Waiting&) { return true; });
}

} // namespace

CRefusalNotice::Hold::Hold()
{
    ++Holds();
}

CRefusalNotice::Hold::~Hold()
{
    --Holds();
}

void CRefusalNotice::Tell(const std::string& text, QWidget* window, const QLineEdit* edit)
{
    if (Cancelled(window))
        return;
    const std::string caption = window ? FromQ(window->windowTitle()) : std::string();
    if (Holds() == 0 && !FocusGoesToACommand()) {
        ShowMessage(text, caption, MsgOk | MsgIconWarning);
        return;
    }
    if (Queue().empty())
        MenuLetGo() = false;
    Queue().push_back({text, caption, window, edit});
    if (auto* dialog = qobject_cast<QDialog*>(window))
        DropWhenCancelled(dialog);
    QTimer* poller = Poller();
    if (poller)
        poller->start(0);
}

bool CRefusalNotice::TellWaitingIn(const QWidget* window)
{
    const auto inWindow = [window](const Waiting& w) { return w.window.data() == window; };
    const bool waits = std::any_of(Queue().begin(), Queue().end(), inWindow);
    if (waits && SafeNow())
        TellMatching(inWindow);
    else if (waits)
        MenuLetGo() = true;
    return waits;
}

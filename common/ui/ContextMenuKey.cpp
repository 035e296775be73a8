#include "common/ui/ContextMenuKey.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

void ContextMenuKey::Install()
{
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    qApp->installEventFilter(new ContextMenuKey(qApp));
}

bool ContextMenuKey::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() != Qt::Key_F10 || modifiers != Qt::ShiftModifier)
        return false;
    // The window asks the input that has the keyboard for its menu, at its cursor or current
    // row, as for the Menu key.
    QWindow* window = static_cast<QWidget*>(watched)->window()->windowHandle();
    if (!window)
        return false;
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), QPoint(), Qt::NoModifier);
    QCoreApplication::sendEvent(window, &request);
    return true;
}

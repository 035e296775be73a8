/*
 * Keeps a number on a menu action as a dynamic property and finds the action again by walking the
 * menu tree depth first, so a match inside a sub-menu wins over one on a later sibling.
 */
#include "common/ui/CommandIds.h"

#include <QAction>
#include <QMenu>
#include <QVariant>
#include <QWidget>

namespace {
const char* const kProperty = "qaloCommandId";
}

void CommandIds::Set(QAction* action, int id)
{
    if (action)
        action->setProperty(kProperty, id);
}

int CommandIds::Get(const QAction* action)
{
    if (!action)
        return None;
    const QVariant v = action->property(kProperty);
    // A stored 0 reads the same as no id.
    return v.isValid() ? v.toInt() : None;
}

QAction* CommandIds::Find(const QWidget* menuOrBar, int id)
{
    if (!menuOrBar || id == None)
        return nullptr;
    const auto actions = menuOrBar->actions();
    for (QAction* action : actions) {
        if (Get(action) == id)
            return action;
        if (QMenu* sub = action->menu())
            if (QAction* found = Find(sub, id))
                return found;
    }
    return nullptr;
}

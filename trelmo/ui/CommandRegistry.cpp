/*
 * Keeps one shared action per command id and, in a second map, the callbacks behind it, so menus
 * and handlers can be set up in either order. A triggered action goes through Run, which checks
 * the state, calls the handler and then refreshes every action.
 */
#include "trelmo/ui/CommandRegistry.h"

#include "common/ui/CommandIds.h"

#include <QAction>

CCommandRegistry::CCommandRegistry(QObject* parent) : QObject(parent) { }

CCommandRegistry::~CCommandRegistry() = default;

QAction* CCommandRegistry::Action(int id, const QString& germanText)
{
    auto it = m_actions.find(id);
    // The text counts only on the first call for an id; later calls return the same action
    // unchanged. The registry is the parent and owns it.
    if (it != m_actions.end())
        return it->second;
    auto* action = new QAction(germanText, this);
    CommandIds::Set(action, id);
    action->setEnabled(false);
    connect(action, &QAction::triggered, this, [this, id] { Run(id); });
    m_actions.emplace(id, action);
    return action;
}

QAction* CCommandRegistry::Find(int id) const
{
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

void CCommandRegistry::SetHandler(int id, std::function<void()> run, std::function<bool()> enabled,
                                  std::function<bool()> checked)
{
    QAction* action = Action(id);
    if (checked)
        action->setCheckable(true);
    m_handlers[id] = Handler{std::move(run), std::move(enabled), std::move(checked)};
    UpdateAll();
}

bool CCommandRegistry::HasHandler(int id) const
{
    return m_handlers.count(id) > 0;
}

bool CCommandRegistry::Run(int id)
{
    const auto it = m_handlers.find(id);
    // Enabled is asked afresh, because the action's state dates from the last update and Run can
    // also be called directly by id.
    if (it == m_handlers.end() || !it->second.run || (it->second.enabled && !it->second.enabled()))
        return false;
    // A copy: the handler may replace the commands while it runs.
    const std::function<void()> run = it->second.run;
    run();
    UpdateAll();
    return true;
}

void CCommandRegistry::UpdateAll()
{
    for (const auto& [id, action] : m_actions) {
        const auto it = m_handlers.find(id);
        if (it == m_handlers.end()) {
            action->setEnabled(false);
            continue;
        }
        // A handler without an enabled callback is always enabled. setChecked does not emit
        // triggered, so updating never runs a command.
        action->setEnabled(!it->second.enabled || it->second.enabled());
        if (it->second.checked)
            action->setChecked(it->second.checked());
    }
}

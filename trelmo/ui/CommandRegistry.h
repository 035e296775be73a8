#pragma once

#include <QObject>

#include <functional>
#include <map>

class QAction;

// The commands of the main program by id. A menu item, a toolbar button and a context-menu
// entry of one command share one action. A command runs its handler; one without a handler
// stays disabled, so that no entry looks usable before its command exists. Enabled and
// checked states are asked again whenever the commands are updated.
class CCommandRegistry : public QObject
{
    Q_OBJECT
public:
    explicit CCommandRegistry(QObject* parent = nullptr);
    ~CCommandRegistry() override;

    // The action of a command, made on first use with its German text.
    QAction* Action(int id, const QString& germanText = QString());
    QAction* Find(int id) const;

    void SetHandler(int id, std::function<void()> run, std::function<bool()> enabled = {},
                    std::function<bool()> checked = {});
    bool HasHandler(int id) const;
    // Runs the command when it has a handler and is enabled; false otherwise.
    bool Run(int id);

    // Asks every command for its state (the framework's idle-time update).
    void UpdateAll();

    const std::map<int, QAction*>& Actions() const { return m_actions; }

private:
    struct Handler
    {
        std::function<void()> run;
        std::function<bool()> enabled;
        std::function<bool()> checked;
    };
    std::map<int, QAction*> m_actions;
    std::map<int, Handler> m_handlers;
};

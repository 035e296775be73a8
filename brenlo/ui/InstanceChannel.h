#pragma once

#include <QObject>

#include <functional>
#include <string>

class QLocalServer;

// Where a second start of the program hands its file to the running one: a local socket of
// the user, one per program name.
class InstanceChannel : public QObject
{
    Q_OBJECT
public:
    explicit InstanceChannel(const std::string& name, QObject* parent = nullptr);

    // Starts listening; received paths ("" for none) go to the handler. False when the
    // socket cannot be made (then a second start simply runs on its own).
    bool Listen(std::function<void(const std::string&)> handler);
    // Hands the path to the running program; false when none answers.
    static bool Send(const std::string& name, const std::string& path, int timeoutMs = 3000);

private:
    std::string m_name;
    QLocalServer* m_server = nullptr;
    std::function<void(const std::string&)> m_handler;
};

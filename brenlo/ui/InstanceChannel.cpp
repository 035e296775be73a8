/*
 * Passes one path per connection between two processes over a local socket and confirms it with a
 * single byte.
 */
#include "brenlo/ui/InstanceChannel.h"

#include "common/ui/CopyDataChannel.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <memory>

InstanceChannel::InstanceChannel(const std::string& name, QObject* parent) : QObject(parent), m_name(name) { }

bool InstanceChannel::Listen(std::function<void(const std::string&)> handler)
{
    m_handler = std::move(handler);
    m_server = new QLocalServer(this);
    const QString server = CopyDataChannel::ServerName(m_name);
    // A socket left behind by a program that crashed would block the name.
    QLocalServer::removeServer(server);
    if (!m_server->listen(server))
        return false;
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            // The bytes may arrive in pieces, so each connection collects them in its own buffer,
            // which lives as long as the lambda that holds it.
            auto buffer = std::make_shared<QByteArray>();
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] {
                buffer->append(socket->readAll());
                std::string message;
                const CopyDataChannel::Take take = CopyDataChannel::TakeMessage(*buffer, message);
                // An incomplete message stays in the buffer until the next readyRead; every other
                // outcome ends the connection, but only a whole message is acknowledged.
                if (take == CopyDataChannel::Take::NeedMore)
                    return;
                if (take == CopyDataChannel::Take::Message) {
                    // The answer is sent before the handler runs, so the waiting sender does not
                    // time out while the handler is busy.
                    socket->write(QByteArray(1, CopyDataChannel::kAck));
                    socket->flush();
                    if (m_handler)
                        m_handler(message);
                }
                socket->disconnectFromServer();
            });
        }
    });
    return true;
}

// Works without an event loop. The timeout applies to each of the three waits, so the default of
// 3000 can add up to 9 seconds.
bool InstanceChannel::Send(const std::string& name, const std::string& path, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(CopyDataChannel::ServerName(name));
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(CopyDataChannel::Frame(path));
    if (!socket.waitForBytesWritten(timeoutMs) || !socket.waitForReadyRead(timeoutMs))
        return false;
    return socket.read(1) == QByteArray(1, CopyDataChannel::kAck);
}

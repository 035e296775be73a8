#include "common/ui/CopyDataReceiver.h"

#include "common/ui/CopyDataChannel.h"

#include <QEvent>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

#include <sys/socket.h>

namespace {

// Arrived bytes that do not yet make a whole message, kept on the connection itself.
const char* const kPendingProperty = "qaloCopyDataPending";
const char* const kSenderProperty = "qaloCopyDataSender";

// The process at the other end of a local connection, as the kernel recorded it when it
// connected: a sender cannot claim to be another process.
qint64 PeerProcess(const QLocalSocket* socket)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    const auto fd = static_cast<int>(socket->socketDescriptor());
    if (fd < 0 || ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || credentials.pid <= 0)
        return -1;
    return credentials.pid;
}

} // namespace

CopyDataReceiver::CopyDataReceiver(QObject* parent) : QObject(parent) { }

CopyDataReceiver::CopyDataReceiver(QWidget* window) : QObject(window), m_window(window)
{
    if (window != nullptr) {
        window->installEventFilter(this);
        SetTitle(window->windowTitle().toStdString());
    }
}

CopyDataReceiver::~CopyDataReceiver()
{
    Close();
}

bool CopyDataReceiver::IsListening() const
{
    return m_server != nullptr && m_server->isListening();
}

void CopyDataReceiver::Close()
{
    if (m_server != nullptr) {
        m_server->close();
        delete m_server;
        m_server = nullptr;
    }
}

bool CopyDataReceiver::SetTitle(const std::string& title, std::string* error)
{
    if (title == m_title && IsListening())
        return true;
    Close();
    m_title = title;
    m_error.clear();
    if (title.empty())
        return true;

    const QString name = CopyDataChannel::ServerName(title);
    {
        // A socket that answers belongs to a live window of this title; one that does not was
        // left by a program that ended, and may be taken over.
        QLocalSocket probe;
        probe.connectToServer(name);
        if (probe.waitForConnected(500)) {
            probe.abort();
            m_error = "another window already has the title \"" + title + "\"";
            if (error != nullptr)
                *error = m_error;
            return false;
        }
    }
    QLocalServer::removeServer(name);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(name)) {
        m_error = "cannot listen for messages to \"" + title + "\": " + m_server->errorString().toStdString();
        if (error != nullptr)
            *error = m_error;
        Close();
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &CopyDataReceiver::Accept);
    return true;
}

bool CopyDataReceiver::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::WindowTitleChange) {
        if (!SetTitle(m_window->windowTitle().toStdString()))
            emit ListenFailed(QString::fromStdString(m_error));
    }
    return QObject::eventFilter(watched, event);
}

void CopyDataReceiver::Accept()
{
    while (m_server != nullptr && m_server->hasPendingConnections()) {
        QLocalSocket* socket = m_server->nextPendingConnection();
        // The connection belongs to the receiver, not to the server: retitling closes the
        // server, but a message that is on its way is still read and answered.
        socket->setParent(this);
        socket->setProperty(kSenderProperty, PeerProcess(socket));
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadFrom(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (socket->bytesAvailable() > 0)
            ReadFrom(socket);
    }
}

void CopyDataReceiver::ReadFrom(QLocalSocket* socket)
{
    QByteArray pending = socket->property(kPendingProperty).toByteArray();
    pending.append(socket->readAll());
    std::string message;
    for (;;) {
        const CopyDataChannel::Take take = CopyDataChannel::TakeMessage(pending, message);
        if (take == CopyDataChannel::Take::NeedMore)
            break;
        if (take == CopyDataChannel::Take::Bad) {
            socket->abort();
            return;
        }
        m_refused = false;
        emit Received(QByteArray::fromStdString(message), socket->property(kSenderProperty).toLongLong());
        socket->write(QByteArray(1, m_refused ? CopyDataChannel::kRefused : CopyDataChannel::kAck));
        m_refused = false;
        socket->flush();
    }
    socket->setProperty(kPendingProperty, pending);
}

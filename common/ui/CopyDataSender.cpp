/*
 * Delivers one message over a fresh local connection and blocks until the receiver's one-byte
 * answer arrives. Connecting, writing and reading follow in that order, and each failure ends the
 * call with a status and, if asked for, a text. The timeout applies to each single wait, so the
 * whole call can last longer than it.
 */
#include "common/ui/CopyDataSender.h"

#include "common/ui/CopyDataChannel.h"

#include <QLocalSocket>

namespace {

CopyDataStatus Fail(CopyDataStatus status, const std::string& text, std::string* error)
{
    if (error != nullptr)
        *error = text;
    return status;
}

} // namespace

CopyDataStatus CopyDataSender::Send(const std::string& title, const std::string& message, std::string* error,
                                    int timeoutMs)
{
    // The receiver drops a connection that announces more than this limit, so such a message is
    // refused before connecting.
    if (message.size() > CopyDataChannel::kMaxMessage)
        return Fail(CopyDataStatus::Failed, "message too long", error);
    QLocalSocket socket;
    socket.connectToServer(CopyDataChannel::ServerName(title));
    if (!socket.waitForConnected(timeoutMs)) {
        const QLocalSocket::LocalSocketError code = socket.error();
        // No socket, or one left behind by a program that has ended.
        if (code == QLocalSocket::ServerNotFoundError || code == QLocalSocket::ConnectionRefusedError)
            return Fail(CopyDataStatus::NoSuchWindow, "no such window: \"" + title + "\"", error);
        return Fail(CopyDataStatus::Failed, socket.errorString().toStdString(), error);
    }
    socket.write(CopyDataChannel::Frame(message));
    // write() only queues the bytes; without an event loop running here, the waits push them out.
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(timeoutMs))
            return Fail(CopyDataStatus::Failed, "cannot send: " + socket.errorString().toStdString(), error);
    }
    while (socket.bytesAvailable() < 1) {
        // Running out of time here does not show whether the message was handled, only that no
        // answer came.
        if (!socket.waitForReadyRead(timeoutMs))
            return Fail(CopyDataStatus::Failed, "no answer from \"" + title + "\"", error);
    }
    const char answer = socket.read(1).at(0);
    socket.disconnectFromServer();
    if (answer == CopyDataChannel::kRefused)
        return Fail(CopyDataStatus::Refused, "\"" + title + "\" did not take the message", error);
    if (answer != CopyDataChannel::kAck)
        return Fail(CopyDataStatus::Failed, "unexpected answer from \"" + title + "\"", error);
    return CopyDataStatus::Delivered;
}

#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <string>

class QLocalServer;
class QLocalSocket;
class QWidget;

// The receiving end of the "copy data" message: a window can be found by its exact title
// and handed a short text. It listens on the local socket of its title; retitling the
// window moves it to the socket of the new title.
class CopyDataReceiver : public QObject
{
    Q_OBJECT
public:
    // Listens once SetTitle names a title.
    explicit CopyDataReceiver(QObject* parent = nullptr);
    // Follows the window's title, its present one first; a child of the window.
    explicit CopyDataReceiver(QWidget* window);
    ~CopyDataReceiver() override;

    // Listens under this title from now on; an empty title listens nowhere. False when the
    // socket cannot be opened or a live window of this user on this desktop already holds the
    // title; the receiver then listens nowhere, and Error says why.
    bool SetTitle(const std::string& title, std::string* error = nullptr);
    const std::string& Title() const { return m_title; }
    bool IsListening() const;
    // Why the receiver does not listen under its title; empty while it does.
    const std::string& Error() const { return m_error; }

    // Called by a handler of Received: the sender learns that the message was not taken.
    void Refuse() { m_refused = true; }

signals:
    // One message, with the bytes as sent, and the process that sent it (-1 when unknown).
    // The sender waits until the handlers have run.
    void Received(const QByteArray& data, qint64 senderProcess);
    // Following the window's new title, the receiver could not listen under it (see Error).
    void ListenFailed(const QString& why);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Close();
    void Accept();
    void ReadFrom(QLocalSocket* socket);

    QLocalServer* m_server = nullptr;
    QPointer<QWidget> m_window;
    std::string m_title;
    std::string m_error;
    bool m_refused = false;
};

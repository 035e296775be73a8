#include "brenlo/ui/BrenloApp.h"

#include "brenlo/ui/MainFrame.h"
#include "common/platform/FileSystem.h"
#include "common/ui/CopyDataChannel.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <filesystem>
#include <system_error>

namespace {

QString ServerName()
{
    return CopyDataChannel::ServerName(CBrenloApp::kInstanceName);
}

} // namespace

CBrenloApp::CBrenloApp(int& argc, char** argv) : CQaloQtApp(argc, argv)
{
    setApplicationName(QStringLiteral("brenlo"));
}

CBrenloApp::~CBrenloApp()
{
    m_frame.reset();
}

bool CBrenloApp::HandToRunningInstance(const std::string& path)
{
    QLocalSocket socket;
    socket.connectToServer(ServerName());
    if (!socket.waitForConnected(1000))
        return false;
    socket.write(CopyDataChannel::Frame(path));
    if (!socket.waitForBytesWritten(2000) || !socket.waitForReadyRead(3000))
        return false;
    return socket.read(1) == QByteArray(1, CopyDataChannel::kAck);
}

void CBrenloApp::Listen()
{
    m_server = new QLocalServer(this);
    QLocalServer::removeServer(ServerName());
    if (!m_server->listen(ServerName()))
        return;
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            auto buffer = std::make_shared<QByteArray>();
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] {
                buffer->append(socket->readAll());
                std::string message;
                const CopyDataChannel::Take take = CopyDataChannel::TakeMessage(*buffer, message);
                if (take == CopyDataChannel::Take::NeedMore)
                    return;
                if (take == CopyDataChannel::Take::Message) {
                    socket->write(QByteArray(1, CopyDataChannel::kAck));
                    socket->flush();
                    TakeMessage(message);
                }
                socket->disconnectFromServer();
            });
        }
    });
}

void CBrenloApp::TakeMessage(const std::string& path)
{
    if (!m_frame)
        return;
    m_frame->showNormal();
    m_frame->raise();
    m_frame->activateWindow();
    if (!path.empty())
        m_frame->OpenFile(path);
}

bool CBrenloApp::InitInstance()
{
    if (!InitAppBase())
        return false;
    // The first argument, quotes removed, is the file to open.
    std::string path;
    const QStringList args = arguments();
    if (args.size() > 1) {
        path = args.at(1).toStdString();
        path.erase(std::remove(path.begin(), path.end(), '"'), path.end());
        std::error_code ec;
        const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
        if (!ec)
            path = absolute.string();
    }
    if (HandToRunningInstance(path))
        return false;
    Listen();
    const std::filesystem::path data = Settings.DataFolder;
    std::error_code ec;
    std::filesystem::create_directories(data / "stat", ec);
    std::filesystem::current_path(data / "stat", ec);
    m_frame = std::make_unique<CMainFrame>(data, Settings.SettingsFile);
    std::filesystem::path archive;
    if (!Settings.ArchiveFolder.empty() && FileSystem::ConvertStoredPath(Settings.ArchiveFolder, archive))
        m_frame->SetArchiveFolder(archive);
    m_frame->show();
    if (!path.empty())
        m_frame->OpenFile(path);
    else
        QTimer::singleShot(0, m_frame.get(), [this] { m_frame->OnFileOpen(); });
    return true;
}

int CBrenloApp::ExitInstance()
{
    m_frame.reset();
    return CQaloQtApp::ExitInstance();
}

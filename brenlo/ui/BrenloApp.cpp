#include "brenlo/ui/BrenloApp.h"

#include "brenlo/ui/MainFrame.h"
#include "common/platform/FileSystem.h"
#include "brenlo/ui/InstanceChannel.h"

#include <QTimer>

#include <filesystem>
#include <system_error>

CBrenloApp::CBrenloApp(int& argc, char** argv) : CQaloQtApp(argc, argv)
{
    setApplicationName(QStringLiteral("brenlo"));
}

CBrenloApp::~CBrenloApp()
{
    m_frame.reset();
}

void CBrenloApp::Listen()
{
    m_channel = new InstanceChannel(kInstanceName, this);
    m_channel->Listen([this](const std::string& path) { TakeMessage(path); });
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
    if (InstanceChannel::Send(kInstanceName, path))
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
    if (m_frame->StartsMaximized())
        m_frame->showMaximized();
    else
        m_frame->show();
    if (!path.empty())
        m_frame->OpenFile(path);
    // The browser comes up once at start, also after a file named on the command line.
    QTimer::singleShot(0, m_frame.get(), [this] { m_frame->OnFileOpen(); });
    return true;
}

int CBrenloApp::ExitInstance()
{
    m_frame.reset();
    return CQaloQtApp::ExitInstance();
}

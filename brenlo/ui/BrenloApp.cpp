#include "brenlo/ui/BrenloApp.h"

#include "brenlo/ui/MainFrame.h"
#include "common/platform/FileSystem.h"
#include "brenlo/ui/InstanceChannel.h"
#include "common/ui/SingleInstance.h"

#include <QThread>
#include <QTimer>

#include <algorithm>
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

void CBrenloApp::Listen(const std::string& channel)
{
    m_channel = new InstanceChannel(channel, this);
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
    // One program per desktop. A second start hands its file over; the first may still be
    // starting, so its channel gets a few moments to open.
    const std::string channel = BuildInstanceName(kInstanceName, InstanceByDesktop);
    if (IsOtherInstanceRunning(kInstanceName, InstanceByDesktop)) {
        for (int attempt = 0; attempt < 20 && !InstanceChannel::Send(channel, path); ++attempt)
            QThread::msleep(100);
        return false;
    }
    Listen(channel);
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

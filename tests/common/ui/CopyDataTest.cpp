/*
 * Checks the passing of text messages between processes, where the receiving window is addressed
 * by its title. The tests go from the framing of the bytes and the address derived from a title to
 * whole deliveries. For a delivery the test program starts itself again as the sender, while this
 * process runs an event loop in which the receiver can answer; the child's result comes back as a
 * line on its standard output. Sends that find no window need no answer and are made directly in
 * this process.
 */
#include "tests/support/HangLimit.h"
#include "common/ui/CopyDataChannel.h"
#include "common/ui/CopyDataReceiver.h"
#include "common/ui/CopyDataSender.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

// These two environment variables carry title and text to the child process; the parent sets them
// and the disabled test below reads them.
const char* const kChildTitle = "QALO_COPYDATA_TITLE";
const char* const kChildText = "QALO_COPYDATA_TEXT";

// The process id keeps test programs running at the same time, and real windows, from answering to
// each other's titles.
std::string UniqueTitle(const std::string& base)
{
    return base + " " + std::to_string(getpid());
}

// Runs this test program again as the sending process; its output names the status.
std::string SendFromAnotherProcess(const std::string& title, const std::string& text, qint64* process = nullptr)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kChildTitle, QString::fromStdString(title));
    env.insert(kChildText, QString::fromStdString(text));
    // The child needs no display of its own for sending.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setProgram(QCoreApplication::applicationFilePath());
    // The sending test is disabled so that a normal run skips it; the child therefore needs both
    // the filter and the switch that lets disabled tests run.
    child.setArguments({QStringLiteral("--gtest_filter=CopyDataChild.DISABLED_SendFromEnvironment"),
                        QStringLiteral("--gtest_also_run_disabled_tests")});
    // The receiver answers from this process's event loop, so wait in one.
    QEventLoop loop;
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&child, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    // Bounds the wait if the child neither ends nor reports an error; it is then still running
    // below, is killed, and the result is "timeout".
    QTimer::singleShot(hang::kLimitMs, &loop, &QEventLoop::quit);
    // The id is taken at the start, since QProcess no longer gives it once the child has ended.
    // The connection is made before start() so that the signal is not missed.
    QObject::connect(&child, &QProcess::started, [&] {
        if (process != nullptr)
            *process = child.processId();
    });
    child.start();
    loop.exec();
    if (child.state() != QProcess::NotRunning) {
        child.kill();
        child.waitForFinished();
        return "timeout";
    }
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    const int at = out.indexOf(QStringLiteral("status="));
    // The test framework prints to the same output, so the status is searched for: from
    // "status=Delivered" and a line end, the 7 characters of "status=" are skipped and "Delivered"
    // is left. Without a status the whole output is returned, so that a failed comparison shows
    // what the child said.
    return at < 0 ? "no status: " + out.toStdString() : out.mid(at + 7).section(QLatin1Char('\n'), 0, 0).toStdString();
}

// The names are compared as text by the parent, so they must match the strings its tests expect.
const char* StatusName(CopyDataStatus status)
{
    switch (status) {
    case CopyDataStatus::Delivered:
        return "Delivered";
    case CopyDataStatus::NoSuchWindow:
        return "NoSuchWindow";
    case CopyDataStatus::Refused:
        return "Refused";
    case CopyDataStatus::Failed:
        return "Failed";
    }
    return "?";
}

} // namespace

// The sending process of the tests below; not run on its own.
TEST(CopyDataChild, DISABLED_SendFromEnvironment)
{
    const char* title = std::getenv(kChildTitle);
    const char* text = std::getenv(kChildText);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(text, nullptr);
    std::string error;
    const CopyDataStatus status = CopyDataSender::Send(title, text, &error, hang::kLimitMs);
    std::printf("status=%s\n", StatusName(status));
    if (!error.empty())
        std::printf("error=%s\n", error.c_str());
    std::fflush(stdout);
}

TEST(CopyData, FramesSurvivePartialReads)
{
    // The empty message must arrive as a message of its own, and the one with a zero byte needs
    // its explicit length of 3, or the literal would end after "a".
    const std::vector<std::string> messages = {"GESPEICHERT", "", "NICHT GESPEICHERT", std::string("a\0b", 3)};
    QByteArray wire;
    for (const std::string& m : messages)
        wire.append(CopyDataChannel::Frame(m));

    // Byte by byte, and all at once.
    for (int chunk : {1, 3, static_cast<int>(wire.size())}) {
        QByteArray buffer;
        std::vector<std::string> got;
        for (int at = 0; at < wire.size(); at += chunk) {
            buffer.append(wire.mid(at, chunk));
            std::string message;
            // One piece may complete several frames, so messages are taken until none is ready.
            // The incomplete rest stays in the buffer for the next piece.
            while (CopyDataChannel::TakeMessage(buffer, message) == CopyDataChannel::Take::Message)
                got.push_back(message);
        }
        EXPECT_EQ(got, messages) << "chunk " << chunk;
        EXPECT_TRUE(buffer.isEmpty());
    }

    QByteArray tooLong = CopyDataChannel::Frame("x");
    tooLong[0] = '\x7F'; // a length of about two gigabytes
    std::string message;
    EXPECT_EQ(CopyDataChannel::TakeMessage(tooLong, message), CopyDataChannel::Take::Bad);
}

TEST(CopyData, EveryExactTitleHasItsOwnAddress)
{
    // A trailing blank, a capital letter or a missing part of the title each give another address,
    // while the same title gives the same one again.
    const QString name = CopyDataChannel::ServerName("qalo (inactive)");
    EXPECT_EQ(CopyDataChannel::ServerName("qalo (inactive)"), name);
    EXPECT_NE(CopyDataChannel::ServerName("qalo (inactive) "), name);
    EXPECT_NE(CopyDataChannel::ServerName("Qalo (inactive)"), name);
    EXPECT_NE(CopyDataChannel::ServerName("qalo"), name);

    // The same title on another desktop of the user is another window.
    const QByteArray display = qgetenv("DISPLAY");
    qputenv("DISPLAY", ":71");
    const QString first = CopyDataChannel::ServerName("qalo (inactive)");
    qputenv("DISPLAY", ":72");
    const QString second = CopyDataChannel::ServerName("qalo (inactive)");
    EXPECT_NE(first, second);
    qputenv("DISPLAY", ":71");
    EXPECT_EQ(CopyDataChannel::ServerName("qalo (inactive)"), first);
    // A null value means the variable was not set, which differs from set but empty; the later
    // tests must find the environment as it was.
    if (display.isNull())
        qunsetenv("DISPLAY");
    else
        qputenv("DISPLAY", display);
}

TEST(CopyData, AnotherProcessFindsTheWindowByItsExactTitle)
{
    const std::string title = UniqueTitle("qalo (inactive)");
    QWidget window;
    window.setWindowTitle(QString::fromStdString(title));
    // The receiver takes its address from the title the window already has.
    CopyDataReceiver receiver(&window);
    ASSERT_TRUE(receiver.IsListening());
    std::vector<QByteArray> received;
    std::vector<qint64> senders;
    // The handler reads this flag at each message, so the test can switch between taking and
    // refusing without connecting anew.
    bool refuse = false;
    QObject::connect(&receiver, &CopyDataReceiver::Received, [&](const QByteArray& data, qint64 sender) {
        received.push_back(data);
        senders.push_back(sender);
        if (refuse)
            receiver.Refuse();
    });

    qint64 child = 0;
    EXPECT_EQ(SendFromAnotherProcess(title, "GESPEICHERT", &child), "Delivered");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], QByteArray("GESPEICHERT"));
    // The receiver knows which process sent it.
    EXPECT_GT(child, 0);
    EXPECT_EQ(senders[0], child);

    // A message the receiver does not take is answered so.
    refuse = true;
    EXPECT_EQ(SendFromAnotherProcess(title, "NICHT GESPEICHERT"), "Refused");
    ASSERT_EQ(received.size(), 2u);
    refuse = false;
    // Drops the refused message, which was handed to the handler all the same, so that the last
    // check counts 1 unless a wrongly addressed message got through.
    received.pop_back();

    // Only the exact title finds it.
    EXPECT_EQ(SendFromAnotherProcess(title + " ", "GESPEICHERT"), "NoSuchWindow");
    std::string error;
    EXPECT_EQ(CopyDataSender::Send(UniqueTitle("niemand"), "GESPEICHERT", &error), CopyDataStatus::NoSuchWindow);
    EXPECT_NE(error.find("no such window"), std::string::npos);
    EXPECT_EQ(received.size(), 1u);
}

TEST(CopyData, RetitlingMovesTheWindowsAddress)
{
    const std::string inactive = UniqueTitle("qalo (inactive)");
    const std::string normal = UniqueTitle("qalo");
    QWidget window;
    window.setWindowTitle(QString::fromStdString(normal));
    CopyDataReceiver receiver(&window);
    window.setWindowTitle(QString::fromStdString(inactive));
    // The receiver follows the window's title without being told, and the old address is given up.
    EXPECT_EQ(receiver.Title(), inactive);
    EXPECT_EQ(CopyDataSender::Send(normal, "x"), CopyDataStatus::NoSuchWindow);

    // The handler retitles the window while the sender still waits for its answer, as the
    // main window does when the sieve program reports back.
    std::vector<QByteArray> received;
    QObject::connect(&receiver, &CopyDataReceiver::Received, [&](const QByteArray& data) {
        received.push_back(data);
        window.setWindowTitle(QString::fromStdString(normal));
    });
    // The sender must still get its answer although the handler has moved the address in the
    // meantime.
    EXPECT_EQ(SendFromAnotherProcess(inactive, "NICHT GESPEICHERT"), "Delivered");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], QByteArray("NICHT GESPEICHERT"));
    EXPECT_EQ(receiver.Title(), normal);
    EXPECT_EQ(CopyDataSender::Send(inactive, "x"), CopyDataStatus::NoSuchWindow);
}

TEST(CopyData, LeftoverSocketIsTakenOverButALiveWindowIsNot)
{
    const std::string title = UniqueTitle("qalo verwaist");
    const std::string path = CopyDataChannel::ServerName(title).toStdString();
    // The socket file of a program that ended without cleaning up.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Strictly less leaves room for the closing zero, which the zeroed structure already holds.
    ASSERT_LT(path.size(), sizeof(address.sun_path));
    path.copy(address.sun_path, path.size());
    // Binding creates the socket file and closing does not remove it, so the path stays with
    // nobody listening behind it.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
    EXPECT_EQ(CopyDataSender::Send(title, "x"), CopyDataStatus::NoSuchWindow);

    CopyDataReceiver first;
    std::string error;
    EXPECT_TRUE(first.SetTitle(title, &error)) << error;
    EXPECT_TRUE(first.IsListening());

    CopyDataReceiver second;
    // A live receiver holds the address, so the second one fails, listens nowhere and leaves the
    // first undisturbed.
    EXPECT_FALSE(second.SetTitle(title, &error));
    EXPECT_NE(error.find("already has the title"), std::string::npos);
    EXPECT_FALSE(second.IsListening());
    EXPECT_TRUE(first.IsListening());

    // An empty title listens nowhere.
    EXPECT_TRUE(first.SetTitle(""));
    EXPECT_FALSE(first.IsListening());
    EXPECT_EQ(CopyDataSender::Send(title, "x"), CopyDataStatus::NoSuchWindow);
}

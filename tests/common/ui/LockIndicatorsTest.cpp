// The lock panes of the status bars: empty where the display reports no lock states, and on a
// real X display the Caps Lock pane follows the lock.
#include "common/ui/LockIndicators.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>
#include <QThread>
#include <gtest/gtest.h>

TEST(LockIndicators, EmptyWhereTheDisplayReportsNoLocks)
{
    // The tests run on Qt's offscreen display, which knows no keyboard.
    ASSERT_FALSE(CLockIndicators::ReadLocks().has_value());
    QMainWindow window;
    CLockIndicators indicators(window.statusBar());
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(indicators.Pane(i), nullptr);
        EXPECT_TRUE(indicators.Pane(i)->text().isEmpty()) << i;
        EXPECT_EQ(indicators.Pane(i)->parentWidget(), window.statusBar()) << i;
    }
}

#ifdef QALO_LOCK_PROBE
TEST(LockIndicators, CapsLockPaneFollowsTheLockOnAnXDisplay)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        GTEST_SKIP() << "no Xvfb on this machine";
    int number = 170 + static_cast<int>(QCoreApplication::applicationPid() % 200);
    while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))
           || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
        ++number;
    const QString display = QStringLiteral(":%1").arg(number);
    QProcess server;
    server.start(xvfb,
                 {display, QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("640x480x24"),
                  QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    ASSERT_TRUE(server.waitForStarted(10000));
    for (int i = 0; i < 100 && !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)); ++i)
        QThread::msleep(100);

    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(QALO_LOCK_PROBE), {});
    const bool finished = probe.waitForFinished(30000);
    const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    server.terminate();
    server.waitForFinished(5000);
    ASSERT_TRUE(finished) << probe.readAllStandardError().toStdString();
    ASSERT_EQ(lines.size(), 3) << lines.join('|').toStdString() << probe.readAllStandardError().toStdString();
    EXPECT_TRUE(lines[0].startsWith("caps= ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("caps=UF ")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith("caps= ")) << lines[2].toStdString();
}
#endif

// The lock panes of the status bars: empty where the display reports no lock states, and on a
// real X display the Caps Lock pane follows the lock.
#include "common/ui/LockIndicators.h"
#include "tests/common/ui/XvfbServer.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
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
    const XvfbServer server;
    if (server.Display().isEmpty())
        GTEST_SKIP() << "no Xvfb on this machine";
    bool finished = false;
    int exitCode = 0;
    QString errors;
    const QStringList lines =
        server.Run(QStringLiteral(QALO_LOCK_PROBE), finished, exitCode, errors).split('\n', Qt::SkipEmptyParts);
    ASSERT_TRUE(finished) << errors.toStdString();
    ASSERT_EQ(lines.size(), 3) << lines.join('|').toStdString() << errors.toStdString();
    EXPECT_TRUE(lines[0].startsWith("caps= ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("caps=UF ")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith("caps= ")) << lines[2].toStdString();
}
#endif

// A main window's placement in its settings section: applied whole or not at all, pulled back
// onto the screen, and written back as the normal rectangle.
#include "common/ui/FramePlacement.h"
#include "tests/support/UiTestApp.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>

#include <gtest/gtest.h>

// Feeds stored placements to Apply on fresh windows and compares the geometry, then takes one
// placement through Save, the settings text and Restore. The second test depends on its order: the
// first Restore needs the section still absent, and the later ones read what Save wrote.
TEST(FramePlacement, AppliedWholeOrNotAtAll)
{
    UiTestApp app;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QMainWindow probe;
    const int icon = probe.style()->pixelMetric(QStyle::PM_LargeIconSize);
    struct Case
    {
        const char* name;
        FramePlacement::Values stored;
        QSize minimum;
        bool applied;
        QRect expected;
    };
    // The stored values run flags, showCmd, left, top, right, bottom, with -1 for a missing key.
    // Right and bottom are exclusive: 10 to 410 gives a width of 400.
    const Case cases[] = {
        {"inside the screen", {0, 1, 10, 20, 410, 320}, {}, true, {10, 20, 400, 300}},
        {"a missing key applies nothing", {0, 1, 10, -1, 410, 320}, {}, false, {}},
        {"an empty rectangle applies nothing", {0, 1, 410, 20, 10, 320}, {}, false, {}},
        {"beyond the right and bottom edges",
         {0, 1, screen.width() + 50, screen.height() + 80, screen.width() + 450, screen.height() + 380},
         {},
         true,
         {screen.width() - icon, screen.height() - icon, 400, 300}},
        {"never below the minimum", {0, 1, 0, 0, 300, 200}, {700, 500}, true, {0, 0, 700, 500}},
    };
    for (const Case& c : cases) {
        QMainWindow frame;
        // An odd starting geometry, unlike any expected one, shows that a refused placement leaves
        // the window untouched.
        frame.setGeometry(1, 2, 123, 45);
        EXPECT_EQ(FramePlacement::Apply(&frame, c.stored, c.minimum), c.applied) << c.name;
        EXPECT_EQ(frame.geometry(), c.applied ? c.expected : QRect(1, 2, 123, 45)) << c.name;
    }
}

TEST(FramePlacement, SavedAndRestoredThroughTheProfile)
{
    UiTestApp app;
    {
        QMainWindow frame;
        EXPECT_FALSE(FramePlacement::Restore(&frame, "LayoutTest")) << "nothing stored yet";
        frame.setGeometry(30, 40, 500, 350);
        FramePlacement::Save(&frame, "LayoutTest");
    }
    const std::string ini = app.IniText();
    // The far corner is position plus size, 30 + 500 = 530 and 40 + 350 = 390; QRect::right()
    // would give 529.
    EXPECT_NE(ini.find("[LayoutTest]\r\nflags=0\r\nshowCmd=1\r\nx1=30\r\ny1=40\r\nx2=530\r\ny2=390\r\n"),
              std::string::npos)
        << ini;
    QMainWindow again;
    ASSERT_TRUE(FramePlacement::Restore(&again, "LayoutTest"));
    EXPECT_EQ(again.geometry(), QRect(30, 40, 500, 350));

    // Only showCmd changes; the stored rectangle stays, and 3 must bring the window up maximized.
    app.App().WriteProfileInt("LayoutTest", "showCmd", 3);
    QMainWindow maximized;
    ASSERT_TRUE(FramePlacement::Restore(&maximized, "LayoutTest"));
    EXPECT_TRUE(maximized.windowState() & Qt::WindowMaximized);
}

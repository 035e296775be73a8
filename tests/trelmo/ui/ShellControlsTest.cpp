// The test-part list and the command registry of the main window on their own.
#include "common/ui/CommandIds.h"
#include "tests/support/UiTestApp.h"
#include "trelmo/ui/ButtonListbox.h"
#include "trelmo/ui/CommandRegistry.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

TEST(ButtonListbox, RowsShowAvailabilityAndStatus)
{
    UiTestApp app;
    CButtonListbox list;
    list.setFixedWidth(150);
    list.InitList();
    ASSERT_EQ(list.count(), 15);
    EXPECT_EQ(list.height(), 15 * 28 + 2);
    EXPECT_EQ(list.GetKey(3), "VA_PLATT");
    EXPECT_EQ(list.item(9)->text(), "Sandäquivalent");

    list.SetAvailable("VA_GRUND", true);
    list.SetAvailable("VA_SIEBL", true);
    list.SetAvailable("VA_KORNF", true);
    list.SetAvailable("VA_PLATT", true);
    list.SetStatusEntry("VA_GRUND:0");
    list.SetStatusEntry("VA_SIEBL:8");
    list.SetStatusEntry("VA_PLATT:9");
    // VA_KORNF is available without an entry: magenta.
    list.show();
    QApplication::processEvents();
    const QImage image = list.viewport()->grab().toImage();
    const QColor face = list.palette().color(QPalette::Active, QPalette::Button);
    auto at = [&](int row, int x, int y) {
        const QRect r = list.visualItemRect(list.item(row));
        return image.pixelColor(r.left() + x, r.top() + y);
    };
    EXPECT_EQ(at(0, 4, 3), QColor(0, 0, 0));            // status 0: black frame ...
    EXPECT_EQ(at(0, 6, 5), QColor(255, 255, 255));      // ... around white
    EXPECT_EQ(at(1, 5, 4), QColor(0, 191, 0));          // 8: green
    EXPECT_EQ(at(2, 5, 4), QColor(255, 0, 255));        // available without a status: magenta
    EXPECT_EQ(at(3, 5, 4), QColor(255, 0, 0));          // 9: red
    EXPECT_EQ(at(4, 6, 8), face);                       // not available: no square
    EXPECT_EQ(at(0, 0, 10), QColor(0xEF, 0xEF, 0xEF));  // light left edge
    EXPECT_EQ(at(0, 60, 27), QColor(0x1F, 0x1F, 0x1F)); // dark bottom edge

    // Show-all draws the other rows in normal colours, still without a square.
    list.SetShowAll(true);
    EXPECT_TRUE(list.ShowAll());
    const QImage all = list.viewport()->grab().toImage();
    const QRect r4 = list.visualItemRect(list.item(4));
    EXPECT_EQ(all.pixelColor(r4.left() + 6, r4.top() + 8), face);

    // Railway mode: nine rows; the same mode again does not rebuild them.
    list.SetRailwayMode(true);
    EXPECT_EQ(list.count(), 9);
    EXPECT_EQ(list.height(), 9 * 28 + 2);
    const int refills = list.RefillCount();
    list.SetRailwayMode(true);
    EXPECT_EQ(list.RefillCount(), refills);
    EXPECT_EQ(list.item(8)->text(), "Umweltverträglichkeit");
}

TEST(CommandRegistry, CommandsWithoutHandlerStayDisabled)
{
    CCommandRegistry commands;
    QAction* print = commands.Action(57607, "&Drucken...");
    EXPECT_EQ(CommandIds::Get(print), 57607);
    EXPECT_EQ(commands.Action(57607), print);
    EXPECT_FALSE(print->isEnabled());
    print->trigger();
    EXPECT_FALSE(commands.Run(57607));

    int runs = 0;
    bool allowed = false;
    commands.SetHandler(
        57607, [&] { ++runs; }, [&] { return allowed; });
    EXPECT_FALSE(print->isEnabled());
    EXPECT_FALSE(commands.Run(57607));
    allowed = true;
    commands.UpdateAll();
    EXPECT_TRUE(print->isEnabled());
    print->trigger();
    EXPECT_EQ(runs, 1);

    bool german = true;
    commands.SetHandler(
        40003, [&] { german = true; }, {}, [&] { return german; });
    EXPECT_TRUE(commands.Find(40003)->isChecked());
    german = false;
    commands.UpdateAll();
    EXPECT_FALSE(commands.Find(40003)->isChecked());
}

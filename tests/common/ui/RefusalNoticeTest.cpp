// When a refusal of a typed number may open its box: never inside the key handling of the menu
// bar that took the keyboard, and as soon as its menu is done.
#include "common/ui/CommandStart.h"
#include "common/ui/TypedNumberField.h"
#include "tests/support/HangLimit.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/UiTestApp.h"
#include "tests/support/UserInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// A slip left for the menu bar waits while the menu bar is on the way to a menu (a lone Alt, an
// open menu) and is told once the menu is closed, even where the menu bar keeps the keyboard
// (Escape out of a menu), or a command needs the value; the field has the focus again after the
// box. A box opened while the menu bar handles its keys would leave the focus nowhere.
TEST(CRefusalNotice, ASlipLeftForTheMenuBarIsToldOnceTheMenuIsDone)
{
    UiTestApp app;
    const struct
    {
        const char* name;
        bool clickMenu; // the menu opened with the mouse, else a lone Alt
        bool command;   // then a command that takes the field, else Escape
    } cases[] = {
        {"lone Alt, Escape", false, false},
        {"menu clicked, Escape", true, false},
        {"lone Alt, Ctrl+S", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingMessageBox messages;
        QMainWindow window;
        window.setWindowTitle(QStringLiteral("Siebanalyse"));
        QMenu* file = window.menuBar()->addMenu(QStringLiteral("&Datei"));
        QAction* save = file->addAction(QStringLiteral("Speichern"));
        save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
        auto* mass = new QLineEdit(QStringLiteral("12.5"));
        window.setCentralWidget(mass);
        CTypedNumberField::Attach(mass);
        QObject::connect(mass, &QLineEdit::editingFinished, mass, [mass] { CTypedNumberField::Take(mass); });
        int saved = 0;
        // A command starts as every command does, then takes the field.
        QObject::connect(save, &QAction::triggered, mass, [&] {
            saved += CCommandStart::Take(&window, [mass] { return CTypedNumberField::Take(mass); }) ? 1 : -1;
        });
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, hang::kLimitMs));
        mass->setFocus();
        mass->selectAll();
        QTest::keyClicks(mass, QStringLiteral("abc"));
        ASSERT_TRUE(mass->hasFocus());

        if (c.clickMenu) {
            QTest::mouseClick(window.menuBar(), Qt::LeftButton, {},
                              window.menuBar()->actionGeometry(file->menuAction()).center());
            ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, hang::kLimitMs));
        } else {
            LoneAlt(mass);
            ASSERT_EQ(QApplication::focusWidget(), window.menuBar());
        }
        // Not while the menu bar is on its way to a menu, however long.
        QTest::qWait(150);
        EXPECT_TRUE(messages.Calls().empty());
        EXPECT_EQ(mass->text(), QStringLiteral("12.5"));

        if (c.command) {
            QTest::keyClick(window.menuBar(), Qt::Key_S, Qt::ControlModifier);
            EXPECT_EQ(saved, -1) << "the command went ahead with a refused value";
        } else if (c.clickMenu) {
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        } else {
            QTest::keyClick(window.menuBar(), Qt::Key_Escape);
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.Calls().empty(); }, hang::kLimitMs));
        QTest::qWait(100);
        ASSERT_EQ(messages.Calls().size(), 1u);
        EXPECT_NE(messages.Calls().front().text.find("\"abc\""), std::string::npos) << messages.Calls().front().text;
        EXPECT_EQ(messages.Calls().front().caption, "Siebanalyse");
        EXPECT_EQ(QApplication::focusWidget(), mass);
        EXPECT_EQ(mass->text(), QStringLiteral("12.5"));
    }
}

} // namespace

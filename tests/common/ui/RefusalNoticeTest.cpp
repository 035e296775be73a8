// When a refusal of a typed number may open its box: never inside the key handling of the menu
// bar that took the keyboard.
#include "common/ui/TypedNumberField.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/UiTestApp.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// A lone Alt in the order a desktop delivers it: the menu bar takes the keyboard at the release.
void LoneAlt(QWidget* target)
{
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(target, &override);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// A slip left for the menu bar by a lone Alt is told once the menu bar gives the keyboard back
// (Escape), and the field has the focus again. A box opened while the menu bar handles the
// Alt would leave the focus nowhere once it closes.
TEST(CRefusalNotice, ASlipLeftForTheMenuBarIsToldWhenTheMenuBarLetsGo)
{
    UiTestApp app;
    RecordingMessageBox messages;
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Siebanalyse"));
    window.menuBar()->addMenu(QStringLiteral("&Datei"))->addAction(QStringLiteral("Beenden"));
    auto* mass = new QLineEdit(QStringLiteral("12.5"));
    window.setCentralWidget(mass);
    CTypedNumberField::Attach(mass);
    QObject::connect(mass, &QLineEdit::editingFinished, mass, [mass] { CTypedNumberField::Take(mass); });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    mass->setFocus();
    mass->selectAll();
    QTest::keyClicks(mass, QStringLiteral("abc"));
    ASSERT_TRUE(mass->hasFocus());

    LoneAlt(mass);
    ASSERT_EQ(QApplication::focusWidget(), window.menuBar());
    EXPECT_TRUE(messages.Calls().empty());
    // Not while the menu bar keeps the keyboard, however long.
    QTest::qWait(150);
    EXPECT_TRUE(messages.Calls().empty());
    EXPECT_EQ(mass->text(), QStringLiteral("12.5"));

    QTest::keyClick(window.menuBar(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.Calls().empty(); }, 1000));
    QTest::qWait(100);
    ASSERT_EQ(messages.Calls().size(), 1u);
    EXPECT_NE(messages.Calls().front().text.find("\"abc\""), std::string::npos) << messages.Calls().front().text;
    EXPECT_EQ(messages.Calls().front().caption, "Siebanalyse");
    EXPECT_EQ(QApplication::focusWidget(), mass);
    EXPECT_EQ(mass->text(), QStringLiteral("12.5"));
}

} // namespace

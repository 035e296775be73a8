// Every key with every modifier on the program's own inputs, before and after typing: none
// crashes or loops, and the keyboard stays on what the user sees. The grid's wait for a double
// click ends where the keyboard can no longer reach the grid.
#include "common/ui/ContextMenuKey.h"
#include "common/ui/DateEdit.h"
#include "common/ui/QlGridCtrl.h"
#include "common/ui/RecentComboBox.h"
#include "common/ui/TextInputGuard.h"
#include "common/ui/TypedNumberField.h"
#include "tests/support/KeyTableCheck.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/UiTestApp.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>

TEST(KeyTable, NoKeyCrashesOrLosesTheKeyboardInTheOwnInputs)
{
    UiTestApp app;
    RecordingMessageBox messages;
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* date = new CDateEdit(&dialog);
    date->setDate(QDate(2025, 11, 10));
    auto* number = new QLineEdit(QStringLiteral("12.5"), &dialog);
    CTypedNumberField::Attach(number);
    auto* combo = new CRecentComboBox(&dialog);
    combo->setEditable(true);
    combo->addItems({QStringLiteral("Rhein"), QStringLiteral("Main")});
    auto* remark = new QPlainTextEdit(QStringLiteral("1\n2"), &dialog);
    auto* grid = new CQlGridCtrl(&dialog);
    grid->InitLayout(3, 4, 1);
    grid->SetCellText(2, 1, "31.0");
    for (QWidget* w : std::initializer_list<QWidget*>{date, number, combo, remark, grid})
        layout->addWidget(w);
    TextInputGuard::GuardAll(&dialog);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

    KeyTableCheck keys;
    keys.Take("own inputs", &dialog);
    EXPECT_EQ(keys.Inputs(), 5);
    EXPECT_EQ(keys.Faults(), "");
    // The inputs hold what they held, and the window goes on.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(date->date(), QDate(2025, 11, 10));
    EXPECT_EQ(number->text(), QStringLiteral("12.5"));
    EXPECT_EQ(grid->GetCellText(2, 1), "31.0");
    EXPECT_EQ(remark->toPlainText(), QStringLiteral("1\n2"));
}

// The keys the date field hands to its text: a key the text ignores goes on to the window once.
TEST(KeyTable, AKeyTheDateTextIgnoresGoesOnToTheWindowOnce)
{
    UiTestApp app;
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* date = new CDateEdit(&dialog);
    layout->addWidget(date);
    date->setDate(QDate(2025, 11, 10));
    int reached = 0;
    struct Counter : QObject
    {
        int* count;
        explicit Counter(int* c) : count(c) { }
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Home)
                ++*count;
            return false;
        }
    } counter(&reached);
    dialog.installEventFilter(&counter);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    date->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_8);
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
        reached = 0;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, modifiers);
        EXPECT_EQ(reached, 1);
    }
    // What was typed is still there to be taken.
    EXPECT_EQ(date->findChild<QLineEdit*>()->text(), QStringLiteral("10.11.20258"));
}

// Shift+F10 opens an input's context menu, as the Menu key does.
TEST(KeyTable, ShiftF10OpensTheContextMenu)
{
    UiTestApp app;
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* line = new QLineEdit(&dialog);
    layout->addWidget(line);
    TextInputGuard::GuardAll(&dialog);
    ContextMenuKey::Install();
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    line->setFocus(Qt::TabFocusReason);
    QMenu* opened = nullptr;
    QTimer::singleShot(0, [&] {
        opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (opened)
            opened->close();
    });
    QTest::keyClick(line, Qt::Key_F10, Qt::ShiftModifier);
    QApplication::processEvents();
    EXPECT_NE(opened, nullptr);
}

// A click on the current cell waits for a double click before it opens the cell's editor; the
// wait ends when the grid is hidden, disabled or loses the keyboard, so that keys typed on the
// page shown then do not go into a hidden cell.
TEST(CQlGridCtrl, TheWaitForADoubleClickEndsWhereTheKeyboardCannotReachTheGrid)
{
    UiTestApp app;
    struct Case
    {
        const char* meaning;
        std::function<void(CQlGridCtrl*, QLineEdit*)> meanwhile;
        bool opens;
    };
    const Case cases[] = {
        {"nothing happens: the editor opens", [](CQlGridCtrl*, QLineEdit*) {}, true},
        {"the grid is hidden", [](CQlGridCtrl* grid, QLineEdit*) { grid->hide(); }, false},
        {"the grid is disabled", [](CQlGridCtrl* grid, QLineEdit*) { grid->setEnabled(false); }, false},
        {"another field takes the keyboard",
         [](CQlGridCtrl*, QLineEdit* other) { other->setFocus(Qt::MouseFocusReason); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* grid = new CQlGridCtrl(&window);
        auto* other = new QLineEdit(&window);
        layout->addWidget(grid);
        layout->addWidget(other);
        grid->InitLayout(3, 5, 1);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        grid->setFocus(Qt::MouseFocusReason);
        grid->setCurrentCell(2, 1);
        const QPoint cell = grid->visualRect(grid->model()->index(2, 1)).center();
        // The cell is current and selected: a click on it starts the wait, and no editor is
        // open before the wait runs out.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
        ASSERT_FALSE(KeyTableCheck::EditorOpen(grid)) << "the click opened the editor at once";
        c.meanwhile(grid, other);
        QTest::qWait(QApplication::doubleClickInterval() + 200);
        EXPECT_EQ(KeyTableCheck::EditorOpen(grid), c.opens);
    }
}

#pragma once

// Input as a user at a desktop gives it, where QTest's own calls differ: a lone Alt in the order
// the window system delivers it, and real message boxes answered with Return as they show.
#include "tests/support/HangLimit.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

// Alt pressed and let go alone: the menu bar takes the keyboard at the release.
inline void LoneAlt(QWidget* target)
{
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(target, &override);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// The menu that holds the item opened with the mouse, then the item clicked.
inline void MenuItemByMouse(QMenuBar* bar, QAction* item)
{
    QMenu* menu = nullptr;
    for (QAction* top : bar->actions()) {
        if (top->menu() && top->menu()->actions().contains(item))
            menu = top->menu();
    }
    ASSERT_NE(menu, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, hang::kLimitMs));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
}

// Alt and the menu's letter, then the item's letter.
inline void MenuByKeys(QWidget* focus, Qt::Key menuKey, Qt::Key itemKey)
{
    QTest::keyClick(focus, menuKey, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, hang::kLimitMs));
    QTest::keyClick(QApplication::activePopupWidget(), itemKey);
}

// Answers every message box with Return as soon as it shows, for as long as it lives, and keeps
// the texts of the boxes answered.
class BoxesAnsweredWithReturn
{
public:
    BoxesAnsweredWithReturn()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                m_told << box->text();
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        m_timer.start(20);
    }
    void Stop() { m_timer.stop(); }

    const QStringList& Told() const { return m_told; }
    void Clear() { m_told.clear(); }
    std::string Joined() const { return m_told.join(QStringLiteral("\n")).toStdString(); }

private:
    QTimer m_timer;
    QStringList m_told;
};

// Closes every dialog that shows, but the one expected, and counts them: a dialog a command
// should not have opened.
class UnwantedDialogs
{
public:
    explicit UnwantedDialogs(const QDialog* expected = nullptr)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, expected] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QDialog*>(window);
                if (dialog && dialog != expected && dialog->isVisible()) {
                    ++m_count;
                    dialog->done(QDialog::Rejected);
                }
            }
        });
        m_timer.start(20);
    }
    int Count() const { return m_count; }

private:
    QTimer m_timer;
    int m_count = 0;
};

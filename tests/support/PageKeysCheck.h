#pragma once

// Ctrl+Tab and Ctrl+Shift+Tab show the next and the previous page of a window's tab widget from
// whatever input of the page has the keyboard: from each page, the tab bar and the first input of
// each kind (combo box, list or table, date, other spin box, text line, text box, check box or
// option, slider) take the keys as the window system delivers them, and the keyboard stays on
// something shown.
#include "tests/support/WindowCheck.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest/QTest>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

class PageKeysCheck : public WindowCheck
{
public:
    void Take(const std::string& name, QWidget* window) override
    {
        QApplication::setActiveWindow(window);
        QApplication::processEvents();
        for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
            if (!tabs->isVisible() || tabs->count() < 2)
                continue;
            ++m_windows;
            const int current = tabs->currentIndex();
            for (int page = 0; page < tabs->count(); ++page)
                if (tabs->isTabEnabled(page))
                    TakePage(name + " " + tabs->tabText(page).trimmed().toStdString(), tabs, page);
            tabs->setCurrentIndex(current);
            QApplication::processEvents();
        }
    }

    std::string Faults() const override { return m_faults; }
    // How many tab widgets were stepped through: a table that reaches none checks nothing.
    int TabWidgets() const { return m_windows; }

private:
    // The kinds of input, the first that matches naming a widget's kind.
    static int KindOf(const QWidget* w)
    {
        const std::vector<std::function<bool(const QWidget*)>> kinds = {
            [](const QWidget* x) { return qobject_cast<const QComboBox*>(x) != nullptr; },
            [](const QWidget* x) { return qobject_cast<const QAbstractItemView*>(x) != nullptr; },
            [](const QWidget* x) { return qobject_cast<const QDateTimeEdit*>(x) != nullptr; },
            [](const QWidget* x) { return qobject_cast<const QAbstractSpinBox*>(x) != nullptr; },
            [](const QWidget* x) { return qobject_cast<const QLineEdit*>(x) != nullptr; },
            [](const QWidget* x) {
                return qobject_cast<const QPlainTextEdit*>(x) != nullptr
                    || qobject_cast<const QTextEdit*>(x) != nullptr;
            },
            [](const QWidget* x) {
                const auto* button = qobject_cast<const QAbstractButton*>(x);
                return button && button->isCheckable() && !qobject_cast<const QPushButton*>(x);
            },
            [](const QWidget* x) { return qobject_cast<const QAbstractSlider*>(x) != nullptr; },
        };
        for (std::size_t k = 0; k < kinds.size(); ++k)
            if (kinds[k](w))
                return static_cast<int>(k);
        return -1;
    }

    // The tab bar and the first input of each kind on the page, parts of another input aside.
    static std::vector<QWidget*> Holders(QTabWidget* tabs, int page)
    {
        std::vector<QWidget*> holders{tabs->tabBar()};
        std::vector<int> kinds;
        for (QWidget* w : tabs->widget(page)->findChildren<QWidget*>()) {
            const int kind = KindOf(w);
            bool part = false;
            for (QWidget* up = w->parentWidget(); up && up != tabs && !part; up = up->parentWidget())
                part = KindOf(up) >= 0;
            if (kind < 0 || part || !w->isVisible() || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus
                || std::find(kinds.begin(), kinds.end(), kind) != kinds.end())
                continue;
            kinds.push_back(kind);
            holders.push_back(w);
        }
        return holders;
    }

    static int Next(QTabWidget* tabs, int page, int step)
    {
        const int count = tabs->count();
        int next = page;
        do
            next = (next + step + count) % count;
        while (!tabs->isTabEnabled(next) && next != page);
        return next;
    }

    void TakePage(const std::string& where, QTabWidget* tabs, int page)
    {
        tabs->setCurrentIndex(page);
        QApplication::processEvents();
        for (QWidget* holder : Holders(tabs, page)) {
            tabs->setCurrentIndex(page);
            QApplication::processEvents();
            // In a list or table the user stands on its first cell.
            if (auto* view = qobject_cast<QAbstractItemView*>(holder);
                view && view->model() && !view->currentIndex().isValid() && view->model()->rowCount() > 0)
                view->setCurrentIndex(view->model()->index(0, 0));
            holder->setFocus(Qt::OtherFocusReason);
            QApplication::processEvents();
            const std::string from = where + " | " + holder->metaObject()->className();
            QWidget* focus = QApplication::focusWidget();
            if (!focus) {
                m_faults += from + " takes no keyboard\n";
                continue;
            }
            QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
            QApplication::processEvents();
            if (tabs->currentIndex() != Next(tabs, page, 1)) {
                m_faults += from + ": Ctrl+Tab shows page " + std::to_string(tabs->currentIndex()) + ", not "
                    + std::to_string(Next(tabs, page, 1)) + "\n";
                continue;
            }
            focus = QApplication::focusWidget();
            if (!focus || !focus->isVisible()) {
                m_faults += from + ": after Ctrl+Tab the keyboard is on nothing shown\n";
                continue;
            }
            // Back from where Ctrl+Tab left the keyboard, then once more from the same input.
            QTest::keyClick(focus, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            QApplication::processEvents();
            if (tabs->currentIndex() != page) {
                m_faults += from + ": Ctrl+Shift+Tab after Ctrl+Tab shows page " + std::to_string(tabs->currentIndex())
                    + ", not " + std::to_string(page) + "\n";
                continue;
            }
            holder->setFocus(Qt::OtherFocusReason);
            QApplication::processEvents();
            if (QWidget* again = QApplication::focusWidget()) {
                QTest::keyClick(again, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
                QApplication::processEvents();
            }
            if (tabs->currentIndex() != Next(tabs, page, -1))
                m_faults += from + ": Ctrl+Shift+Tab shows page " + std::to_string(tabs->currentIndex()) + ", not "
                    + std::to_string(Next(tabs, page, -1)) + "\n";
        }
    }

    std::string m_faults;
    int m_windows = 0;
};

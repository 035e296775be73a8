#pragma once

// No key, with any modifiers, crashes a program or loops: the first input of each kind in a
// window (date field, number field, other text line, text box, combo box, list or table and the
// cell editor a typed key opens in it, spin box) takes a table of keys (navigation, editing and
// function keys) times the modifiers (none, Shift, Ctrl, Ctrl+Shift, Alt), once as it shows and
// once after a digit was typed into it. A key that loops ends the test process (the stack runs
// out); the check lists a key that leaves the keyboard on something hidden or closes the window.
// Menus, boxes and windows the keys open are closed unanswered, and the inputs get back what they
// held, so the window goes on as the test left it. Each window is taken once, in the language of
// its first pass: the keys do not depend on the language.
#include "common/platform/MessageBoxHandler.h"
#include "common/ui/TypedNumberField.h"
#include "tests/support/WindowCheck.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QtTest/QTest>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class KeyTableCheck : public WindowCheck
{
public:
    void Take(const std::string& name, QWidget* window) override
    {
        if (!m_taken.insert(name).second)
            return;
        const QPointer<QWidget> focus = QApplication::focusWidget();
        TakeShown(name, window);
        ForEachOtherTabPage(window, [&](const std::string& page) { TakeShown(name + " " + page, window); });
        if (focus && focus->isVisible())
            focus->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }

    std::string Faults() const override { return m_faults; }
    // How many inputs took the table: a check that reaches none checks nothing.
    int Inputs() const { return m_inputs; }

    // The keys and modifiers of the table.
    static const std::vector<int>& Keys()
    {
        static const std::vector<int> keys = {
            Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,        Qt::Key_Down,   Qt::Key_Home,   Qt::Key_End,
            Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Insert, Qt::Key_F1,
            Qt::Key_F2,     Qt::Key_F3,       Qt::Key_F4,        Qt::Key_F5,     Qt::Key_F6,     Qt::Key_F7,
            Qt::Key_F8,     Qt::Key_F9,       Qt::Key_F10,       Qt::Key_F11,    Qt::Key_F12};
        return keys;
    }
    static const std::vector<Qt::KeyboardModifiers>& Modifiers()
    {
        static const std::vector<Qt::KeyboardModifiers> modifiers = {
            Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier, Qt::ControlModifier | Qt::ShiftModifier,
            Qt::AltModifier};
        return modifiers;
    }

    // The table on one input of a shown window, as the window system delivers the keys.
    void TakeInput(const std::string& where, QWidget* window, QWidget* input)
    {
        ++m_inputs;
        const Held held = Hold(input);
        const std::set<QWidget*> before = TopLevels();
        Unanswered boxes;
        QTimer closer;
        closer.setInterval(1);
        QObject::connect(&closer, &QTimer::timeout, [window] { CloseWhatOpened(window); });
        closer.start();
        for (const bool typed : {false, true}) {
            for (const int key : Keys()) {
                for (const Qt::KeyboardModifiers modifiers : Modifiers()) {
                    if (!window->isVisible())
                        break;
                    Enter(window, input, typed ? &held : nullptr);
                    QWidget* focus = QApplication::focusWidget();
                    if (!focus)
                        continue;
                    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
                    CloseWhatOpened(window);
                    if (!window->isVisible()) {
                        Fault(where, input, key, modifiers, typed, "closes the window");
                        break;
                    }
                    QWidget* after = QApplication::focusWidget();
                    if (after && after->window() == window && !after->isVisible())
                        Fault(where, input, key, modifiers, typed, "leaves the keyboard on something hidden");
                }
            }
            Restore(input, held);
        }
        closer.stop();
        for (QWidget* top : TopLevels())
            if (!before.count(top) && top->isVisible())
                top->close();
        if (!window->isVisible())
            window->show();
        QApplication::processEvents();
    }

private:
    // Boxes shown while the table runs are answered with their last button (Cancel, No), so
    // that no key deletes or changes anything behind a question.
    class Unanswered : public IMessageBoxHandler
    {
    public:
        Unanswered() : m_previous(IMessageBoxHandler::Installed()) { IMessageBoxHandler::Install(this); }
        ~Unanswered() override { IMessageBoxHandler::Install(m_previous); }
        MsgResult ShowMessage(const std::string&, const std::string&, unsigned flags) override
        {
            const std::vector<MsgResult> buttons = Buttons(flags);
            for (const MsgResult refusing : {MsgResult::Cancel, MsgResult::No})
                if (HasButton(flags, refusing))
                    return refusing;
            return buttons.empty() ? MsgResult::Ok : buttons.back();
        }

    private:
        IMessageBoxHandler* m_previous;
    };

    // What an input holds, to give it back.
    struct Held
    {
        QString text;
        QDate date;
        int index = -1;
        QPersistentModelIndex current;
        std::map<std::pair<int, int>, QString> cells;
    };

public:
    // A cell editor shows in the view.
    static bool EditorOpen(const QAbstractItemView* view)
    {
        for (const QWidget* child : view->viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (child->isVisible())
                return true;
        return false;
    }

private:
    static QLineEdit* LineOf(QWidget* input)
    {
        if (auto* line = qobject_cast<QLineEdit*>(input))
            return line;
        if (qobject_cast<QAbstractSpinBox*>(input))
            return input->findChild<QLineEdit*>();
        if (auto* combo = qobject_cast<QComboBox*>(input))
            return combo->lineEdit();
        return nullptr;
    }

    static QString TextOf(QWidget* input)
    {
        if (auto* plain = qobject_cast<QPlainTextEdit*>(input))
            return plain->toPlainText();
        if (auto* rich = qobject_cast<QTextEdit*>(input))
            return rich->toPlainText();
        QLineEdit* line = LineOf(input);
        return line ? line->text() : QString();
    }

    static Held Hold(QWidget* input)
    {
        Held held;
        held.text = TextOf(input);
        if (auto* date = qobject_cast<QDateTimeEdit*>(input))
            held.date = date->date();
        if (auto* combo = qobject_cast<QComboBox*>(input))
            held.index = combo->currentIndex();
        if (auto* view = qobject_cast<QAbstractItemView*>(input))
            held.current = view->currentIndex();
        if (auto* table = qobject_cast<QTableWidget*>(input))
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    if (const QTableWidgetItem* item = table->item(r, c))
                        held.cells[{r, c}] = item->text();
        return held;
    }

    static void Restore(QWidget* input, const Held& held)
    {
        // An open cell editor goes without its entry, as Escape leaves it.
        if (auto* view = qobject_cast<QAbstractItemView*>(input)) {
            QWidget* focus = QApplication::focusWidget();
            if (EditorOpen(view) && focus && view->viewport()->isAncestorOf(focus))
                QTest::keyClick(focus, Qt::Key_Escape);
            if (auto* table = qobject_cast<QTableWidget*>(input))
                for (const auto& [cell, text] : held.cells)
                    if (QTableWidgetItem* item = table->item(cell.first, cell.second); item && item->text() != text)
                        item->setText(text);
            if (view->selectionModel() && view->currentIndex() != QModelIndex(held.current))
                view->selectionModel()->setCurrentIndex(held.current, QItemSelectionModel::NoUpdate);
        }
        if (auto* date = qobject_cast<QDateTimeEdit*>(input); date && held.date.isValid())
            date->setDate(held.date);
        if (auto* combo = qobject_cast<QComboBox*>(input); combo && combo->currentIndex() != held.index)
            combo->setCurrentIndex(held.index);
        if (TextOf(input) != held.text) {
            if (auto* plain = qobject_cast<QPlainTextEdit*>(input))
                plain->setPlainText(held.text);
            else if (auto* rich = qobject_cast<QTextEdit*>(input))
                rich->setPlainText(held.text);
            else if (QLineEdit* line = LineOf(input))
                line->setText(held.text);
        }
        QApplication::processEvents();
    }

    // The keyboard on the input again, as Tab or a click leaves it; with `typed`, a digit typed
    // into it unless something typed is there already: a list or table opens its cell editor by it.
    static void Enter(QWidget* window, QWidget* input, const Held* typed)
    {
        if (QApplication::activeWindow() != window)
            QApplication::setActiveWindow(window);
        QWidget* focus = QApplication::focusWidget();
        const bool inside = focus && (focus == input || input->isAncestorOf(focus));
        if (!inside && input->isVisible() && input->isEnabled()) {
            if (auto* view = qobject_cast<QAbstractItemView*>(input);
                view && view->model() && !view->currentIndex().isValid() && view->model()->rowCount() > 0)
                view->setCurrentIndex(view->model()->index(0, 0));
            input->setFocus(Qt::TabFocusReason);
        }
        if (!typed)
            return;
        auto* view = qobject_cast<QAbstractItemView*>(input);
        const bool open = view ? EditorOpen(view) : TextOf(input) != typed->text;
        if (QWidget* now = QApplication::focusWidget(); now && !open)
            QTest::keyClick(now, Qt::Key_8);
    }

    // Menus first, then dialogs and boxes other than the window, as Escape would close them.
    static void CloseWhatOpened(QWidget* window)
    {
        for (int guard = 0; guard < 10; ++guard) {
            QWidget* popup = QApplication::activePopupWidget();
            if (!popup)
                break;
            popup->close();
        }
        for (int guard = 0; guard < 10; ++guard) {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == window || modal->isAncestorOf(window))
                break;
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        }
    }

    static std::set<QWidget*> TopLevels()
    {
        std::set<QWidget*> tops;
        for (QWidget* top : QApplication::topLevelWidgets())
            tops.insert(top);
        return tops;
    }

    // The inputs the table runs on: the first of each kind that the window shows and the
    // keyboard reaches, parts of another input aside.
    static std::string KindOf(const QWidget* w)
    {
        if (const auto* line = qobject_cast<const QLineEdit*>(w))
            return CTypedNumberField::Of(line) ? "number field" : line->isReadOnly() ? "" : "text line";
        if (qobject_cast<const QDateTimeEdit*>(w))
            return "date field";
        if (qobject_cast<const QAbstractSpinBox*>(w))
            return "spin box";
        if (qobject_cast<const QComboBox*>(w))
            return "combo box";
        if (qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w))
            return "text box";
        if (qobject_cast<const QAbstractItemView*>(w))
            return std::string("list ") + w->metaObject()->className();
        return {};
    }

    void TakeShown(const std::string& where, QWidget* window)
    {
        std::set<std::string> kinds;
        std::vector<std::pair<std::string, QPointer<QWidget>>> inputs;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            const std::string kind = KindOf(w);
            if (kind.empty() || !w->isVisible() || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus
                || w->window() != window || kinds.count(kind))
                continue;
            bool part = false;
            for (QWidget* up = w->parentWidget(); up && up != window && !part; up = up->parentWidget())
                part = !KindOf(up).empty();
            if (part)
                continue;
            kinds.insert(kind);
            inputs.emplace_back(kind, w);
        }
        for (const auto& [kind, input] : inputs)
            if (input && input->isVisible() && window->isVisible())
                TakeInput(where + " | " + kind, window, input);
    }

    static std::string KeyName(int key, Qt::KeyboardModifiers modifiers)
    {
        return QKeySequence(static_cast<int>(modifiers) | key).toString().toStdString();
    }

    void Fault(const std::string& where, QWidget*, int key, Qt::KeyboardModifiers modifiers, bool typed,
               const char* what)
    {
        const std::string line = where + " | " + KeyName(key, modifiers) + (typed ? " after typing" : "") + " " + what;
        if (m_seen.insert(line).second)
            m_faults += line + "\n";
    }

    std::set<std::string> m_taken;
    std::set<std::string> m_seen;
    std::string m_faults;
    int m_inputs = 0;
};

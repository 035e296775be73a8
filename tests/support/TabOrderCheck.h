#pragma once

// Tab must go through a dialog's inputs as a reader goes through the dialog: rows from the top,
// left to right within a row, a group box read whole where it stands, a list beside several
// rows read as a column. The expected order is
// taken from where the inputs show on the screen, not from the program's own ordering: each
// step is made with a real Tab key from the input before it. A dialog opens on its first field
// (no button, tab or read-only field) that holds a value: never on an input standing where the
// other rows have their labels, a caption beside its own value that the user may rename. Tab
// and the opening enter a group of options on its chosen option. A property page in a main
// window is walked within itself.
#include "common/LanguageGlobals.h"
#include "common/ui/ControlIds.h"
#include "common/ui/QlPropertyPage.h"
#include "common/ui/ReadOnlyLook.h"
#include "tests/support/WindowCheck.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <set>

class TabOrderCheck : public WindowCheck
{
public:
    void Take(const std::string& name, QWidget* window) override
    {
        const std::string where = name + " (" + Language().LanguageCode + ")";
        QApplication::setActiveWindow(window);
        QApplication::processEvents();
        const bool dialog = qobject_cast<QDialog*>(window) != nullptr;
        if (dialog)
            CheckFirstField(where, window);
        WalkShown(where, window, dialog);
        ForEachOtherTabPage(window, [&](const std::string& page) { WalkShown(where + " " + page, window, dialog); });
    }

    std::string Faults() const override { return m_faults; }

    // Where Tab may stop: shown, enabled, taking Tab, and not a part of another such input
    // (the edit inside a spin box or a combo box).
    static std::vector<QWidget*> Stops(QWidget* root)
    {
        std::vector<QWidget*> stops;
        for (QWidget* w : root->findChildren<QWidget*>()) {
            if (!w->isVisible() || !w->isEnabled() || w->window() != root->window() || w->focusProxy()
                || !(w->focusPolicy() & Qt::TabFocus) || qobject_cast<QScrollArea*>(w))
                continue;
            bool part = false;
            for (QWidget* up = w->parentWidget(); up && up != root && !part; up = up->parentWidget())
                part = IsInput(up);
            if (!part && !InGroupAlready(w, stops))
                stops.push_back(w);
        }
        return stops;
    }

    // The stops as a reader meets them on the screen.
    static std::vector<QWidget*> ReadingOrder(QWidget* root, const std::vector<QWidget*>& stops)
    {
        std::vector<QWidget*> order;
        Read(root, root, stops, order);
        return order;
    }

private:
    // Radio buttons that exclude each other are one stop: Tab leaves the group, the arrow
    // keys choose within it. The group's key: its button group, else the buttons' parent.
    static const QObject* GroupOf(const QWidget* w)
    {
        const auto* button = qobject_cast<const QAbstractButton*>(w);
        if (!button || !button->isCheckable())
            return nullptr;
        if (const QButtonGroup* group = button->group())
            return group->exclusive() ? group : nullptr;
        return button->autoExclusive() ? button->parentWidget() : nullptr;
    }

    static bool InGroupAlready(const QWidget* w, const std::vector<QWidget*>& stops)
    {
        const QObject* group = GroupOf(w);
        return group && std::any_of(stops.begin(), stops.end(), [&](const QWidget* s) { return GroupOf(s) == group; });
    }

    static bool IsInput(const QWidget* w)
    {
        if (qobject_cast<const QTabWidget*>(w) || qobject_cast<const QScrollArea*>(w))
            return false;
        if (const auto* box = qobject_cast<const QGroupBox*>(w); box && box->isCheckable())
            return false;
        return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
    }

    // A block read whole: a group box, a page of a stack or of a tab widget.
    static bool IsBlock(const QWidget* w)
    {
        return qobject_cast<const QGroupBox*>(w) || qobject_cast<const QStackedWidget*>(w->parentWidget());
    }

    static QRect RectIn(const QWidget* w, const QWidget* root)
    {
        return QRect(w->mapTo(root, QPoint(0, 0)), w->size());
    }

    // In `block`: each stop, or the outermost block below `block` that holds it, is one item.
    static void Read(QWidget* root, QWidget* block, const std::vector<QWidget*>& stops, std::vector<QWidget*>& order)
    {
        std::vector<QWidget*> items;
        for (QWidget* stop : stops) {
            QWidget* item = stop;
            for (QWidget* up = stop->parentWidget(); up && up != block; up = up->parentWidget())
                if (IsBlock(up))
                    item = up;
            if (std::find(items.begin(), items.end(), item) == items.end())
                items.push_back(item);
        }
        for (QWidget* item : Arranged(root, items)) {
            if (std::find(stops.begin(), stops.end(), item) != stops.end()) {
                order.push_back(item);
                continue;
            }
            std::vector<QWidget*> inside;
            for (QWidget* stop : stops)
                if (item->isAncestorOf(stop))
                    inside.push_back(stop);
            Read(root, item, inside, order);
        }
    }

    // Items as a reader takes them: rows from the top, a row being items that overlap in
    // height with one another. Where a tall item (a list) stands beside several rows, they make
    // one row: its column is read as a whole, after what stands left of it.
    static std::vector<QWidget*> Arranged(QWidget* root, std::vector<QWidget*> items)
    {
        if (items.size() < 2)
            return items;
        const std::vector<std::vector<QWidget*>> rows = Bands(root, items, true);
        std::vector<QWidget*> out;
        const auto append = [&](const std::vector<QWidget*>& part) {
            const std::vector<QWidget*> inner = Arranged(root, part);
            out.insert(out.end(), inner.begin(), inner.end());
        };
        if (rows.size() > 1) {
            for (const auto& row : rows)
                append(row);
            return out;
        }
        const std::vector<std::vector<QWidget*>> columns = Bands(root, items, false);
        if (columns.size() == 1) {
            std::stable_sort(items.begin(), items.end(), [&](QWidget* a, QWidget* b) {
                const QRect ra = RectIn(a, root), rb = RectIn(b, root);
                return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
            });
            return items;
        }
        const QWidget* tallest = *std::max_element(items.begin(), items.end(),
                                                   [](QWidget* a, QWidget* b) { return a->height() < b->height(); });
        std::size_t k = 0;
        while (std::find(columns[k].begin(), columns[k].end(), tallest) == columns[k].end())
            ++k;
        const std::size_t split = k == 0 ? 1 : k;
        std::vector<QWidget*> left, right;
        for (std::size_t c = 0; c < columns.size(); ++c)
            (c < split ? left : right).insert((c < split ? left : right).end(), columns[c].begin(), columns[c].end());
        append(left);
        append(right);
        return out;
    }

    // Items that overlap, one with the next, in height (rows) or in width (columns).
    static std::vector<std::vector<QWidget*>> Bands(QWidget* root, std::vector<QWidget*> items, bool rows)
    {
        const auto from = [&](const QWidget* w) { return rows ? RectIn(w, root).top() : RectIn(w, root).left(); };
        const auto to = [&](const QWidget* w) { return rows ? RectIn(w, root).bottom() : RectIn(w, root).right(); };
        std::stable_sort(items.begin(), items.end(), [&](QWidget* a, QWidget* b) { return from(a) < from(b); });
        std::vector<std::vector<QWidget*>> bands;
        int end = 0;
        for (QWidget* item : items) {
            // Touching by a pixel or two is no overlap.
            if (bands.empty() || from(item) > end - 3) {
                bands.push_back({});
                end = to(item);
            }
            bands.back().push_back(item);
            end = std::max(end, to(item));
        }
        return bands;
    }

    static bool IsField(const QWidget* w)
    {
        if (qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w)
            || qobject_cast<const QTabBar*>(w))
            return false;
        return !ReadOnlyLook::ReadOnlyOf(w).value_or(false);
    }

    // A text input in the column where other rows have their labels, with a field of its own
    // beside it: it names that field, as a label would, and holds no value. A label is a row's
    // when the next thing right of it is a field (not a column head beside other heads).
    static bool IsCaption(QWidget* w, QWidget* root, const std::vector<QWidget*>& stops)
    {
        if (!qobject_cast<QComboBox*>(w) && !qobject_cast<QLineEdit*>(w))
            return false;
        // One the window marks as naming or qualifying another (the comparison between limits).
        if (w->property("qaloCaption").toBool())
            return true;
        std::vector<QWidget*> shown(stops);
        for (QLabel* label : root->findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty())
                shown.push_back(label);
        const auto sameRow = [](const QRect& a, const QRect& b) {
            return a.top() < b.bottom() && b.top() < a.bottom();
        };
        const auto fieldBeside = [&](QWidget* of) {
            const QRect at = RectIn(of, root);
            QWidget* next = nullptr;
            for (QWidget* s : shown) {
                const QRect r = RectIn(s, root);
                if (s != of && sameRow(at, r) && r.left() >= at.right()
                    && (!next || r.left() < RectIn(next, root).left()))
                    next = s;
            }
            return next && !qobject_cast<QLabel*>(next) && IsField(next);
        };
        if (!fieldBeside(w))
            return false;
        const QRect input = RectIn(w, root);
        for (QLabel* label : root->findChildren<QLabel*>()) {
            const QRect at = RectIn(label, root);
            if (label->isVisible() && !label->text().isEmpty() && !sameRow(at, input)
                && std::abs(at.left() - input.left()) <= 3 && fieldBeside(label))
                return true;
        }
        return false;
    }

    // The chosen option of `w`'s group of options; null when `w` is no option or none is chosen.
    static QAbstractButton* ChosenOf(const QWidget* w)
    {
        const QObject* group = GroupOf(w);
        if (!group)
            return nullptr;
        if (const auto* buttons = qobject_cast<const QButtonGroup*>(group))
            return buttons->checkedButton();
        for (QAbstractButton* b : w->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
            if (GroupOf(b) == group && b->isChecked())
                return b;
        return nullptr;
    }

    // Where the keyboard lands in a group of options, when that is not its chosen option.
    static std::string NotChosen(const QWidget* focus)
    {
        const QAbstractButton* chosen = ChosenOf(focus);
        if (!chosen || chosen == focus)
            return {};
        return Describe(focus) + ", not on the chosen " + Describe(chosen);
    }

    // The stop that holds the window's focus (the edit of a combo box stands for the box).
    static QWidget* StopOf(QWidget* focus, const std::vector<QWidget*>& stops)
    {
        for (QWidget* w = focus; w; w = w->parentWidget()) {
            if (std::find(stops.begin(), stops.end(), w) != stops.end())
                return w;
            if (const QObject* group = GroupOf(w))
                for (QWidget* s : stops)
                    if (GroupOf(s) == group)
                        return s;
        }
        return focus;
    }

    static std::string Describe(const QWidget* w)
    {
        if (!w)
            return "nothing";
        std::string text = w->metaObject()->className();
        if (const int id = ControlIds::Get(w); id > 0)
            text += " " + std::to_string(id);
        QString shown;
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            shown = button->text();
        else if (const auto* box = qobject_cast<const QGroupBox*>(w))
            shown = box->title();
        else if (const auto* edit = qobject_cast<const QLineEdit*>(w))
            shown = edit->text();
        else if (const auto* combo = qobject_cast<const QComboBox*>(w))
            shown = combo->currentText();
        if (!shown.isEmpty())
            text += " \"" + shown.left(30).toStdString() + "\"";
        return text;
    }

    void CheckFirstField(const std::string& where, QWidget* window)
    {
        const std::vector<QWidget*> stops = Stops(window);
        const std::vector<QWidget*> order = ReadingOrder(window, stops);
        const auto first = std::find_if(order.begin(), order.end(),
                                        [&](QWidget* w) { return IsField(w) && !IsCaption(w, window, stops); });
        if (first == order.end())
            return;
        QWidget* focus = StopOf(window->focusWidget(), stops);
        if (focus != *first) {
            const char* what = IsCaption(focus, window, stops) ? " | opens on the caption " : " | opens on ";
            m_faults += where + what + Describe(focus) + ", not on " + Describe(*first) + "\n";
        } else if (const std::string option = NotChosen(window->focusWidget()); !option.empty()) {
            m_faults += where + " | opens on the option " + option + "\n";
        }
    }

    // A dialog round from its last input to its first; in a main window each property page
    // that shows, within itself.
    void WalkShown(const std::string& where, QWidget* window, bool dialog)
    {
        if (dialog) {
            Walk(where, window, true);
            return;
        }
        for (CqlPropertyPage* page : window->findChildren<CqlPropertyPage*>())
            if (page->isVisible())
                Walk(where + " " + page->metaObject()->className(), page, false);
    }

    // The Tab key as the window system delivers it.
    static void PressTab(QWidget* target)
    {
        QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        QApplication::sendEvent(target, &override);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        QApplication::sendEvent(target, &release);
    }

    // From each stop, Tab goes to the next in reading order; in a dialog the last goes round to
    // the first. A field with parts of its own (the day, month and year of a date) takes Tab
    // from part to part before it lets go. A list whose cells take Tab is left as it is.
    void Walk(const std::string& where, QWidget* root, bool round)
    {
        const std::vector<QWidget*> stops = Stops(root);
        const std::vector<QWidget*> order = ReadingOrder(root, stops);
        const std::size_t steps = round ? order.size() : order.size() - std::min<std::size_t>(order.size(), 1);
        for (std::size_t i = 0; i < steps && order.size() > 1; ++i) {
            QWidget* from = order[i];
            const auto* view = qobject_cast<QAbstractItemView*>(from);
            if (view && view->tabKeyNavigation())
                continue;
            // A user reaches a group of options on its chosen one.
            QWidget* chosen = ChosenOf(from);
            (chosen ? chosen : from)->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            QWidget* to = from;
            for (int press = 0; press < 8 && to == from; ++press) {
                QWidget* focus = root->window()->focusWidget();
                if (!focus)
                    break;
                PressTab(focus);
                QApplication::processEvents();
                to = StopOf(root->window()->focusWidget(), stops);
            }
            QWidget* next = order[(i + 1) % order.size()];
            const std::string option = to != from ? NotChosen(root->window()->focusWidget()) : std::string();
            if (!option.empty())
                m_faults += where + " | Tab from " + Describe(from) + " enters the options on " + option + "\n";
            if (to == from)
                m_faults += where + " | Tab stays in " + Describe(from) + "\n";
            else if (to != next)
                m_faults += where + " | Tab from " + Describe(from) + " goes to " + Describe(to) + ", not to "
                    + Describe(next) + "\n";
        }
    }

    std::string m_faults;
};

#pragma once

// Alt and a letter must reach one thing: in a window, the menu bar's titles and the buttons,
// check boxes, tabs, group boxes and labelled fields it shows together; in a menu, its items.
// Lists each letter that two of them share, in the language of the moment, and each command
// that Alt cannot reach at all: a menu bar title, a menu item, a button, a check box or an
// option button that shows a word but marks no letter. A button of one sign or of signs only
// ("?", "<", "X", "...") needs none, nor do a dialog's OK, Cancel and default button, which
// Return and Escape press, nor a button whose label's letter reaches it (rows of buttons of one
// word).
#include "common/LanguageGlobals.h"
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "tests/support/WindowCheck.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <map>
#include <set>

class MnemonicCheck : public WindowCheck
{
public:
    // The letter that "&" marks in a text, lower case; none for no mark ("&&" is an ampersand).
    static QChar Letter(const QString& text)
    {
        for (int i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != QLatin1Char('&'))
                continue;
            if (text[i + 1] == QLatin1Char('&')) {
                ++i;
                continue;
            }
            return text[i + 1].toLower();
        }
        return {};
    }

    void Take(const std::string& name, QWidget* window) override
    {
        const std::string where = name + " (" + Language().LanguageCode + ")";
        if (auto* menu = qobject_cast<QMenu*>(window)) {
            TakeMenu(where, menu);
            return;
        }
        std::set<QMenu*> menus;
        for (QMenu* menu : window->findChildren<QMenu*>())
            menus.insert(menu);
        const auto* main = qobject_cast<QMainWindow*>(window);
        if (auto* bar = main ? qobject_cast<QMenuBar*>(main->menuWidget()) : nullptr)
            for (QAction* action : bar->actions())
                if (action->menu())
                    menus.insert(action->menu());
        for (QMenu* menu : menus)
            TakeMenu(where, menu);
        // What shows at once: each page of a tab widget in turn.
        TakeShown(where, window);
        ForEachOtherTabPage(window, [&](const std::string& page) { TakeShown(where + " " + page, window); });
    }

    std::string Faults() const override { return m_faults; }

private:
    using Marks = std::map<QChar, std::vector<QString>>;

    static void Add(Marks& marks, const QString& text)
    {
        if (const QChar letter = Letter(text); !letter.isNull())
            marks[letter].push_back(text);
    }

    // A text that shows a word (letters or digits) must mark one of its letters.
    void NeedLetter(const std::string& where, const QString& text)
    {
        const QString shown = text.section(QLatin1Char('\t'), 0, 0);
        const qsizetype signs = std::count_if(shown.begin(), shown.end(), [](QChar c) { return c.isLetterOrNumber(); });
        if (!Letter(shown).isNull() || signs < 2)
            return;
        const std::string line = where + " | no letter: \"" + shown.toStdString() + "\"";
        if (m_seen.insert(line).second)
            m_faults += line + "\n";
    }

    // A button a user presses by its text: push buttons but those that Return or Escape
    // press, and tool buttons that show a text.
    static bool IsCommandButton(const QAbstractButton* button)
    {
        if (const auto* tool = qobject_cast<const QToolButton*>(button))
            return tool->toolButtonStyle() != Qt::ToolButtonIconOnly || tool->icon().isNull();
        const auto* push = qobject_cast<const QPushButton*>(button);
        const int id = ControlIds::Get(button);
        return push && !push->isDefault() && id != IDOK && id != IDCANCEL;
    }

    void TakeMenu(const std::string& where, QMenu* menu)
    {
        Marks marks;
        const std::string name = where + " menu \"" + menu->title().toStdString() + "\"";
        for (QAction* action : menu->actions())
            if (!action->isSeparator() && action->isVisible()) {
                Add(marks, action->text());
                NeedLetter(name, action->text());
            }
        Report(name, marks);
        for (QAction* action : menu->actions())
            if (action->menu() && action->menu() != menu)
                TakeMenu(where, action->menu());
    }

    void TakeShown(const std::string& where, QWidget* window)
    {
        Marks marks;
        const auto* main = qobject_cast<QMainWindow*>(window);
        if (auto* bar = main ? qobject_cast<QMenuBar*>(main->menuWidget()) : nullptr)
            for (QAction* action : bar->actions())
                if (action->isVisible()) {
                    Add(marks, action->text());
                    NeedLetter(where + " menu bar", action->text());
                }
        std::vector<QString> choices;
        std::set<const QWidget*> labelled;
        for (const QLabel* label : window->findChildren<QLabel*>())
            if (label->isVisible() && label->buddy() && !Letter(label->text()).isNull())
                labelled.insert(label->buddy());
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->window() != window)
                continue;
            if (const auto* button = qobject_cast<QAbstractButton*>(w)) {
                Add(marks, button->text());
                if (IsChoice(button))
                    choices.push_back(button->text());
                else if (IsCommandButton(button) && !labelled.count(button))
                    NeedLetter(where, button->text());
            } else if (const auto* group = qobject_cast<QGroupBox*>(w))
                Add(marks, group->title());
            else if (const auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
                Add(marks, label->text());
            else if (const auto* tabs = qobject_cast<QTabBar*>(w))
                for (int t = 0; t < tabs->count(); ++t)
                    if (tabs->isTabVisible(t))
                        Add(marks, tabs->tabText(t));
        }
        // A check box or option whose every letter another control marks has none left (six
        // options "E III-O" ... "E I-OF" share four letters): Tab and the arrows reach it.
        for (const QString& text : choices) {
            const bool letterLeft = std::any_of(text.begin(), text.end(),
                                                [&](QChar c) { return c.isLetter() && !marks.count(c.toLower()); });
            if (letterLeft)
                NeedLetter(where, text);
        }
        Report(where, marks);
    }

    static bool IsChoice(const QAbstractButton* button)
    {
        return qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button);
    }

    void Report(const std::string& where, const Marks& marks)
    {
        for (const auto& [letter, texts] : marks) {
            if (texts.size() < 2)
                continue;
            std::string line = where + " | " + QString(letter).toUpper().toStdString() + ":";
            for (const QString& text : texts)
                line += " \"" + text.toStdString() + "\"";
            if (m_seen.insert(line).second)
                m_faults += line + "\n";
        }
    }

    std::string m_faults;
    std::set<std::string> m_seen;
};

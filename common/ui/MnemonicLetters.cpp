#include "common/ui/MnemonicLetters.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>

#include <functional>
#include <map>
#include <set>
#include <vector>

namespace {

// The letter that "&" marks, lower case; none for no mark ("&&" is an ampersand).
QChar Marked(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

bool IsChoice(const QWidget* w)
{
    return qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w);
}

// The page of a tab widget the widget stands on, or the window.
QWidget* PageOf(QWidget* w, QWidget* window)
{
    for (QWidget* up = w->parentWidget(); up && up != window; up = up->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(up->parentWidget());
        if (stack && qobject_cast<QTabWidget*>(stack->parentWidget()))
            return up;
    }
    return window;
}

// The letters Alt reaches in the widget: buttons, labelled fields, group boxes, tabs.
QChar LetterOf(const QWidget* w)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return Marked(button->text());
    if (const auto* group = qobject_cast<const QGroupBox*>(w))
        return Marked(group->title());
    if (const auto* label = qobject_cast<const QLabel*>(w); label && label->buddy())
        return Marked(label->text());
    return {};
}

// The positions a letter may be marked at, first letters of words first.
std::vector<qsizetype> Candidates(const QString& text, const std::set<QChar>& used)
{
    std::vector<qsizetype> at;
    for (const bool wordStart : {true, false})
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            const bool start = i == 0 || !text[i - 1].isLetterOrNumber();
            if (c.isLetter() && !used.count(c.toLower()) && start == wordStart)
                at.push_back(i);
        }
    return at;
}

// Marks as many of the buttons as their free letters allow, each letter once: a button whose
// preferred letter another needs more takes its next (Kuhn's augmenting paths).
void MarkAll(const std::vector<QAbstractButton*>& buttons, std::set<QChar>& used)
{
    std::vector<std::vector<qsizetype>> candidates;
    for (QAbstractButton* button : buttons)
        candidates.push_back(Candidates(button->text(), used));
    std::map<QChar, std::size_t> holder; // letter -> button
    std::vector<qsizetype> chosen(buttons.size(), -1);
    std::function<bool(std::size_t, std::set<QChar>&)> place = [&](std::size_t b, std::set<QChar>& seen) {
        for (const qsizetype at : candidates[b]) {
            const QChar letter = buttons[b]->text()[at].toLower();
            if (!seen.insert(letter).second)
                continue;
            const auto held = holder.find(letter);
            if (held == holder.end() || place(held->second, seen)) {
                holder[letter] = b;
                chosen[b] = at;
                return true;
            }
        }
        return false;
    };
    for (std::size_t b = 0; b < buttons.size(); ++b) {
        std::set<QChar> seen;
        place(b, seen);
    }
    for (std::size_t b = 0; b < buttons.size(); ++b) {
        if (chosen[b] < 0)
            continue;
        const QString text = buttons[b]->text();
        used.insert(text[chosen[b]].toLower());
        buttons[b]->setText(text.left(chosen[b]) + u'&' + text.mid(chosen[b]));
    }
}

} // namespace

void MnemonicLetters::Install()
{
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    qApp->installEventFilter(new MnemonicLetters(qApp));
}

void MnemonicLetters::Complete(QWidget* window)
{
    if (!window)
        return;
    window = window->window();
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    std::map<QWidget*, std::vector<QWidget*>> onPage;
    for (QWidget* w : all)
        if (w->window() == window)
            onPage[PageOf(w, window)].push_back(w);
    std::set<QChar> windowLetters;
    const auto* main = qobject_cast<QMainWindow*>(window);
    if (auto* bar = main ? qobject_cast<QMenuBar*>(main->menuWidget()) : nullptr)
        for (const QAction* action : bar->actions())
            if (const QChar c = Marked(action->text()); !c.isNull())
                windowLetters.insert(c);
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
        for (int t = 0; t < tabs->count(); ++t)
            if (const QChar c = Marked(tabs->tabText(t)); !c.isNull())
                windowLetters.insert(c);
    // What the window shows with every page, then each page with what stands outside the pages.
    std::map<QWidget*, std::set<QChar>> pageLetters;
    for (const auto& [page, widgets] : onPage)
        for (QWidget* w : widgets)
            if (const QChar c = LetterOf(w); !c.isNull())
                (page == window ? windowLetters : pageLetters[page]).insert(c);
    // The check boxes and options on a page (or outside the pages) that mark no letter yet.
    const auto unmarked = [&onPage](QWidget* page) {
        std::vector<QAbstractButton*> buttons;
        for (QWidget* w : onPage[page])
            if (IsChoice(w)) {
                auto* button = static_cast<QAbstractButton*>(w);
                if (Marked(button->text()).isNull() && !button->text().trimmed().isEmpty())
                    buttons.push_back(button);
            }
        return buttons;
    };
    std::set<QChar> everywhere = windowLetters;
    for (const auto& [page, letters] : pageLetters)
        everywhere.insert(letters.begin(), letters.end());
    const std::set<QChar> before = everywhere;
    MarkAll(unmarked(window), everywhere);
    for (const QChar c : everywhere)
        if (!before.count(c))
            windowLetters.insert(c);
    // A page not shown yet may still set or translate its texts when it first shows: its turn
    // comes then.
    for (const auto& [page, widgets] : onPage) {
        if (page == window || !page->isVisible())
            continue;
        std::set<QChar> used = windowLetters;
        used.insert(pageLetters[page].begin(), pageLetters[page].end());
        MarkAll(unmarked(page), used);
    }
}

bool MnemonicLetters::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    auto* stack = qobject_cast<QStackedWidget*>(widget->parentWidget());
    const bool page = stack && qobject_cast<QTabWidget*>(stack->parentWidget());
    if (!widget->isWindow() && !page)
        return false;
    // After the window's or page's own handling of the show, which sets and translates texts.
    QPointer<QWidget> shown(widget);
    QMetaObject::invokeMethod(
        this,
        [shown] {
            if (shown)
                Complete(shown);
        },
        Qt::QueuedConnection);
    return false;
}

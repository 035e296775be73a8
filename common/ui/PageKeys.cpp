#include "common/ui/PageKeys.h"

#include "common/ui/FocusChain.h"

#include <QApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>

#include <utility>

PageKeys::PageKeys(QTabWidget* tabs, ShowPage show) : QObject(tabs), m_tabs(tabs), m_show(std::move(show))
{
    // Shift turns Tab into Backtab: a key press may come as either form of Ctrl+Shift+Tab.
    const std::pair<QKeySequence, int> steps[] = {{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
                                                  {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
                                                  {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1}};
    for (const auto& [keys, step] : steps) {
        auto* shortcut = new QShortcut(keys, tabs, nullptr, nullptr, Qt::WindowShortcut);
        // Both forms may match one key press: either steps once.
        connect(shortcut, &QShortcut::activated, this, [this, step = step] { Step(step); });
        connect(shortcut, &QShortcut::activatedAmbiguously, this, [this, step = step] { Step(step); });
    }
}

void PageKeys::Install(QTabWidget* tabs, ShowPage show)
{
    if (tabs && !tabs->findChild<PageKeys*>(QString(), Qt::FindDirectChildrenOnly))
        new PageKeys(tabs, std::move(show));
}

void PageKeys::Step(int step)
{
    const int count = m_tabs->count();
    if (count < 2)
        return;
    // A page that cannot be chosen is passed, as the tab bar passes it.
    const int current = m_tabs->currentIndex();
    int index = -1;
    for (int tried = 1; tried < count && index < 0; ++tried) {
        const int candidate = ((current + tried * step) % count + count) % count;
        if (m_tabs->isTabEnabled(candidate))
            index = candidate;
    }
    if (index < 0)
        return;
    if (!m_show(index))
        return;
    // An input of the page now hidden keeps no keyboard: it goes to the page shown.
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->isVisible())
        return;
    if (QWidget* first = FocusChain::FirstField(m_tabs->currentWidget()))
        first->setFocus(Qt::TabFocusReason);
    else
        m_tabs->tabBar()->setFocus(Qt::TabFocusReason);
}

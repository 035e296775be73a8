#include "common/ui/PageChange.h"

#include "common/ui/CommandStart.h"
#include "common/ui/PageKeys.h"
#include "common/ui/RefusalNotice.h"
#include "common/ui/TypedNumberField.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <optional>
#include <utility>

CPageChange::CPageChange(QTabWidget* tabs, Leave leave, Shown shown)
    : QObject(tabs), m_tabs(tabs), m_leave(std::move(leave)), m_shown(std::move(shown)), m_current(tabs->currentIndex())
{
    connect(tabs, &QTabWidget::currentChanged, this, [this](int index) { OnCurrentChanged(index); });
    tabs->installEventFilter(this);
    tabs->tabBar()->installEventFilter(this);
}

void CPageChange::Install(QTabWidget* tabs, Leave leave, Shown shown)
{
    if (!tabs || Of(tabs))
        return;
    new CPageChange(tabs, std::move(leave), std::move(shown));
    PageKeys::Install(tabs, [tabs](int index) { return Show(tabs, index); });
}

CPageChange* CPageChange::Of(const QTabWidget* tabs)
{
    return tabs ? tabs->findChild<CPageChange*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool CPageChange::Show(QTabWidget* tabs, int index)
{
    CPageChange* change = Of(tabs);
    if (change && index != tabs->currentIndex() && !change->Start())
        return false;
    tabs->setCurrentIndex(index);
    if (change)
        change->m_started = false;
    return tabs->currentIndex() == index;
}

void CPageChange::Stop(QTabWidget* tabs)
{
    if (CPageChange* change = Of(tabs)) {
        disconnect(tabs, nullptr, change, nullptr);
        change->m_leave = {};
        change->m_shown = {};
    }
}

bool CPageChange::TurnsThePage(const QObject* watched, const QEvent* event) const
{
    // Asked of the object itself: a tab widget being taken down still sends its bar events.
    if (const auto* bar = qobject_cast<const QTabBar*>(watched)) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<const QMouseEvent*>(event);
            const int tab = bar->tabAt(mouse->position().toPoint());
            return mouse->button() == Qt::LeftButton && tab >= 0 && tab != bar->currentIndex()
                && bar->isTabEnabled(tab);
        }
        case QEvent::Wheel:
        case QEvent::Shortcut:
            return true;
        case QEvent::KeyPress: {
            const int key = static_cast<const QKeyEvent*>(event)->key();
            return key == Qt::Key_Left || key == Qt::Key_Right;
        }
        default:
            return false;
        }
    }
    // The tab widget's own page keys, for a key its input left to it.
    if (event->type() == QEvent::KeyPress && watched == m_tabs) {
        const auto* keys = static_cast<const QKeyEvent*>(event);
        const int key = keys->key();
        return (keys->modifiers() & Qt::ControlModifier)
            && (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_PageUp || key == Qt::Key_PageDown);
    }
    return false;
}

bool CPageChange::eventFilter(QObject* watched, QEvent* event)
{
    if (TurnsThePage(watched, event)) {
        m_started = false;
        // A refusal waits until the mouse button is let go: no box opens under a press.
        std::optional<CRefusalNotice::Hold> hold;
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            hold.emplace();
        // A page change that may not start is used up here: the tab widget never sees it.
        if (!Start())
            return true;
    }
    return QObject::eventFilter(watched, event);
}

bool CPageChange::MayLeave()
{
    QWidget* page = m_tabs->widget(m_current);
    if (!page)
        return true;
    const int from = m_current;
    return CCommandStart::Take(
        m_tabs->window(), [this, page, from] { return m_leave ? m_leave(from) : CTypedNumberField::TakeAll(page); });
}

bool CPageChange::Start()
{
    if (!MayLeave())
        return false;
    // Started for the change the event on its way brings; one that brings none leaves nothing
    // started for a later change.
    m_started = true;
    QTimer::singleShot(0, this, [this] { m_started = false; });
    return true;
}

void CPageChange::OnCurrentChanged(int index)
{
    if (m_turningBack)
        return;
    const bool started = std::exchange(m_started, false);
    if (index != m_current && !started && !MayLeave()) {
        m_turningBack = true;
        m_tabs->setCurrentIndex(m_current);
        m_turningBack = false;
        return;
    }
    m_current = index;
    if (m_shown)
        m_shown(index);
}

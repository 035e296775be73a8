/*
 * Shows one flat row per test part and reports the chosen one through TestPartClicked. The key
 * lists are loaded in the constructor, the two mode flags pick one of them, and Refill turns it
 * into rows that carry the whole "key|name" item. Availability and status are stored by key, not
 * by row, so they outlast a rebuild. The delegate keeps no state: at each paint it asks the list
 * for the row's key, status, availability and hover. The constructor makes no rows, so InitList
 * has to run before ordinary ones appear.
 */
#include "trelmo/ui/ButtonListbox.h"

#include "common/Numbers.h"
#include "common/ui/ControlColorList.h"
#include "common/ui/ControlIds.h"
#include "common/ui/QtDeviceContext.h"
#include "trelmo/shell/TestPartStates.h"
#include "common/kurve/TestStatusMark.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

std::string KeyOf(const std::string& item)
{
    // Without a bar find returns npos and substr takes the whole item, so "A|Name" and "A" both
    // give "A".
    return item.substr(0, item.find('|'));
}

std::string NameOf(const std::string& item)
{
    const size_t bar = item.find('|');
    // Only the first bar separates, so "K|a|b" gives the name "a|b".
    return bar == std::string::npos ? std::string() : item.substr(bar + 1);
}

} // namespace

CButtonListbox::CButtonListbox(QWidget* parent) : QListWidget(parent)
{
    ControlIds::Set(this, kControlId);
    setItemDelegate(new CButtonListboxDelegate(*this));
    // Without tracking Qt sends move events only while a button is held, and the highlight would
    // not follow the mouse.
    setMouseTracking(true);
    // Rows are never selected; the current row alone holds the keyboard position, and the delegate
    // marks it.
    setSelectionMode(QAbstractItemView::NoSelection);
    // Tab only: a click opens the test part and leaves the focus in the record list.
    setFocusPolicy(Qt::TabFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    setFrameShape(QFrame::NoFrame);
    setSpacing(0);
    BuildKeyLists();
}

CButtonListbox::~CButtonListbox() = default;

void CButtonListbox::BuildKeyLists()
{
    // This replaces the lists only. Rows already shown keep their old names until the next Refill.
    m_normal = CTestPartStates::ListItems(false);
    m_railwayList = CTestPartStates::ListItems(true);
    m_railwayRecycled = CTestPartStates::ListItems(true, true);
}

void CButtonListbox::InitList()
{
    // Unlike SetRailwayMode, this rebuilds the rows even when the mode is already the ordinary
    // one.
    m_railway = false;
    m_recycled = false;
    Refill();
}

void CButtonListbox::Refill()
{
    ++m_refills;
    clear();
    const std::vector<std::string>& items = !m_railway ? m_normal : m_recycled ? m_railwayRecycled : m_railwayList;
    for (const std::string& item : items) {
        auto* row = new QListWidgetItem(QString::fromStdString(NameOf(item)), this);
        // A long name is cut at the list's edge: the whole of it on hover.
        row->setToolTip(row->text());
        // The display text holds only the name, so GetKey cuts the key out of this stored item.
        row->setData(Qt::UserRole, QString::fromStdString(item));
        row->setSizeHint(QSize(0, kItemHeight));
    }
    // With the scroll bars off, a row outside the height could not be scrolled to with a bar. Five
    // rows give 5 * 28 + 2 = 142 pixels.
    setFixedHeight(count() * kItemHeight + 2);
}

void CButtonListbox::SetRailwayMode(bool on, bool recycled)
{
    // Recycled counts only together with railway, so (false, true) is the same mode as (false,
    // false) and causes no rebuild.
    recycled = on && recycled;
    if (on == m_railway && recycled == m_recycled)
        return;
    m_railway = on;
    m_recycled = recycled;
    Refill();
}

void CButtonListbox::SetAvailable(const std::string& key, bool on)
{
    if (on)
        m_available.insert(key);
    else
        m_available.erase(key);
}

void CButtonListbox::ClearStatuses()
{
    m_statuses.clear();
}

void CButtonListbox::SetStatusEntry(const std::string& entry)
{
    const size_t colon = entry.find(':');
    // "AB:2" stores "2" under "AB". An entry without a colon becomes a key with an empty status,
    // and a later entry for the same key replaces the earlier one.
    m_statuses[entry.substr(0, colon)] = colon == std::string::npos ? std::string() : entry.substr(colon + 1);
}

bool CButtonListbox::IsAvailable(int row) const
{
    return m_available.count(GetKey(row)) > 0;
}

std::string CButtonListbox::GetKey(int row) const
{
    const QListWidgetItem* it = item(row);
    // A row out of range has no item and gives an empty key instead of failing.
    return it ? KeyOf(it->data(Qt::UserRole).toString().toStdString()) : std::string();
}

int CButtonListbox::StatusOf(const std::string& key) const
{
    const auto it = m_statuses.find(key);
    // -1 stands for a missing entry, which keeps it apart from status 0, drawn with its own frame.
    return it == m_statuses.end() ? -1 : qnum::ToInt(it->second);
}

void CButtonListbox::SetShowAll(bool on)
{
    if (on == m_showAll)
        return;
    m_showAll = on;
    viewport()->update();
}

void CButtonListbox::mouseMoveEvent(QMouseEvent* event)
{
    const QListWidgetItem* under = itemAt(event->position().toPoint());
    const int row = under ? this->row(under) : -1;
    // Repaints only when the mouse reaches another row, not at every pixel; -1 means that no row
    // is under it.
    if (row != m_hover) {
        m_hover = row;
        viewport()->update();
    }
    QListWidget::mouseMoveEvent(event);
}

void CButtonListbox::leaveEvent(QEvent* event)
{
    if (m_hover != -1) {
        m_hover = -1;
        viewport()->update();
    }
    QListWidget::leaveEvent(event);
}

void CButtonListbox::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // The row counts where the button is released, not where it was pressed; a release beside the
    // rows does nothing.
    if (const QListWidgetItem* under = itemAt(event->position().toPoint()))
        emit TestPartClicked(row(under));
}

void CButtonListbox::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // The Enter key of the number pad carries the keypad modifier, which is masked out. With Ctrl,
    // Shift or Alt the key goes to the base class.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        if (currentRow() >= 0)
            emit TestPartClicked(currentRow());
        // Accepted even without a current row, so that the key does not travel on to the parent
        // widget.
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void CButtonListbox::focusInEvent(QFocusEvent* event)
{
    // The rows are rebuilt with every change of mode; the keys start at the top again.
    if (currentRow() < 0 && count() > 0)
        setCurrentRow(0, QItemSelectionModel::NoUpdate);
    QListWidget::focusInEvent(event);
}

// setItemDelegate takes no ownership, so the list is made the parent and deletes the delegate.
// QObject wants a non-const parent, hence the cast; m_list stays valid as long as the list lives.
CButtonListboxDelegate::CButtonListboxDelegate(const CButtonListbox& list)
    : QStyledItemDelegate(const_cast<CButtonListbox*>(&list)), m_list(list)
{
}

QSize CButtonListboxDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return QSize(option.rect.width(), CButtonListbox::kItemHeight);
}

void CButtonListboxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    const int row = index.row();
    const std::string key = m_list.GetKey(row);
    const int status = m_list.StatusOf(key);
    const bool available = m_list.IsAvailable(row);
    // The row the keys are on is marked as the one under the mouse is.
    const bool keyRow = (option.state & QStyle::State_HasFocus) && m_list.hasFocus();
    const bool hot = row == m_list.HoverIndex() || keyRow;
    const QPalette& palette = m_list.palette();

    QColor background = palette.color(QPalette::Active, QPalette::Button);
    QColor text = palette.color(QPalette::Active, QPalette::WindowText);
    // Greyed out wins over the highlight: an unavailable row does not light up under the mouse
    // unless ShowAll is on. ShowAll changes the colours only, as the status square still needs an
    // available part.
    if (!available && !m_list.ShowAll()) {
        text = palette.color(QPalette::Disabled, QPalette::WindowText);
    } else if (hot) {
        background = Qt::white;
        text = ToQColor(0xFF0000);
    }

    painter->save();
    const QRect r = option.rect;
    painter->fillRect(r, background);
    // QRect's right and bottom are inclusive, so all four edges lie inside the row. The light
    // edges are drawn last and own the corners they share with the dark ones.
    painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), ToQColor(0x1F1F1F));
    painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), ToQColor(0x1F1F1F));
    painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), ToQColor(0xEFEFEF));
    painter->fillRect(QRect(r.left(), r.top(), 1, r.height()), ToQColor(0xEFEFEF));

    if (available) {
        // GDI rectangles: right and bottom exclusive.
        Rect square{r.left() + 4, r.top() + 3, r.left() + 16, r.bottom() + 1 - 4};
        // For a row at 0, 0 and 28 high, bottom() is 27 and the square runs from 4 to 16 across
        // and 3 to 24 down, ending left of the text at 18.
        QtDeviceContext dc(*painter, MapMode::Text);
        if (status == 0) {
            dc.FillSolidRect(square, 0x000000);
            // Shrinking by one pixel on each side leaves the black fill as a frame: 12 by 21
            // becomes 10 by 19.
            square = Rect{square.left + 1, square.top + 1, square.right - 1, square.bottom - 1};
        }
        DrawTestStatusMark(dc, square, status);
    }

    if (keyRow) {
        painter->setPen(QPen(text, 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel beyond the rectangle's right and bottom, hence -3
        // against 2: at a width of 100 it runs from pixel 2 to 97, two in from both edges.
        painter->drawRect(r.adjusted(2, 2, -3, -3));
    }

    painter->setPen(text);
    painter->setFont(option.font);
    const QRect textRect(r.left() + CButtonListbox::kTextIndent, r.top(), r.width() - CButtonListbox::kTextIndent,
                         r.height());
    const QString name = index.data(Qt::DisplayRole).toString();
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      painter->fontMetrics().elidedText(name, Qt::ElideRight, textRect.width()));
    painter->restore();
}

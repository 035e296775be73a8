/*
 * Draws the plant list row by row and gives the data-folder cell a clickable button. The button is
 * only painted by the delegate and no widget stands behind it, so mousePressEvent works out from
 * the same width whether a click landed on it. The signal carries the row, and the receiver does
 * the rest.
 */
#include "trelmo/ui/WerkauswahlListCtrl.h"

#include "common/ProgramWordTextIds.h"
#include "common/Translate.h"
#include "common/ui/DialogTools.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

std::string CWerkauswahlListCtrl::NoFolderHint()
{
    return TranslatedText(kTextNoFolderHint, " <-- bitte Datenpfad wählen");
}

namespace {

class RowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        // The colour comes from the active palette group, so the highlight stays the same when the
        // list loses the focus.
        painter->fillRect(option.rect,
                          selected ? option.palette.color(QPalette::Active, QPalette::Highlight) : QColor(Qt::white));
        QRect textRect = option.rect.adjusted(2, 0, -2, 0);
        QColor textColour = selected ? QColor(Qt::white) : QColor(Qt::black);
        QString text = index.data(Qt::DisplayRole).toString();
        if (index.column() == CWerkauswahlListCtrl::kDataFolderColumn) {
            DrawButton(
                painter,
                QRect(option.rect.left(), option.rect.top(), CWerkauswahlListCtrl::kButtonWidth, option.rect.height()));
            // The text starts 25 pixels in, 5 past the 20-pixel button. A cell 300 wide leaves it
            // 300 - 25 - 2 = 273 pixels before it is elided.
            textRect.setLeft(option.rect.left() + CWerkauswahlListCtrl::kTextOffset);
            textColour = Qt::black;
            // The item's own text stays empty and only the painting shows the hint, so the hint is
            // not stored as a folder.
            if (text.isEmpty()) {
                text = ToQ(CWerkauswahlListCtrl::NoFolderHint());
                textColour = Qt::red;
            }
        }
        painter->setPen(textColour);
        painter->setFont(option.font);
        const QString shown = option.fontMetrics.elidedText(text, Qt::ElideRight, textRect.width());
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
        painter->restore();
    }

private:
    static void DrawButton(QPainter* painter, const QRect& rect)
    {
        const QRect face = rect.adjusted(0, 0, -1, -1);
        painter->fillRect(face, QColor(212, 208, 200));
        // Light edges above and left, dark ones below and right make the face look raised.
        painter->setPen(QColor(255, 255, 255));
        painter->drawLine(face.topLeft(), face.topRight());
        painter->drawLine(face.topLeft(), face.bottomLeft());
        painter->setPen(QColor(128, 128, 128));
        painter->drawLine(face.bottomLeft(), face.bottomRight());
        painter->drawLine(face.topRight(), face.bottomRight());
        painter->setPen(Qt::black);
        painter->drawText(face, Qt::AlignCenter, QStringLiteral("..."));
    }
};

} // namespace

CWerkauswahlListCtrl::CWerkauswahlListCtrl(QWidget* parent) : QTreeWidget(parent)
{
    // setItemDelegate does not take ownership; the list deletes the delegate as its parent.
    setItemDelegate(new RowDelegate(this));
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
}

void CWerkauswahlListCtrl::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // The base class goes first, so the row is selected before the receiver acts on it. With the
    // cell starting at 500, x from 500 to 519 hits the button.
    QTreeWidget::mousePressEvent(event);
    if (index.isValid() && index.column() == kDataFolderColumn && event->button() == Qt::LeftButton
        && event->position().toPoint().x() - visualRect(index).left() < kButtonWidth)
        emit DataFolderButtonClicked(index.row());
}

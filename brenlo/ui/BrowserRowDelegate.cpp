/*
 * Paints each cell of a row itself, taking text from the model but ground and text colour from
 * here, so the style's own selection colours do not show.
 */
#include "brenlo/ui/BrowserRowDelegate.h"

#include <QPainter>

QColor BrowserRowDelegate::RowColor(bool selected)
{
    return selected ? QColor(255, 255, 127) : QColor(Qt::white);
}

QColor BrowserRowDelegate::EmptyCellColor(bool selected)
{
    return selected ? QColor(243, 243, 180) : QColor(243, 243, 243);
}

void BrowserRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    const QRect cell = option.rect;
    // The painter is shared with the view, so pen and font are put back by restore() at the end.
    painter->save();
    painter->fillRect(cell, RowColor(selected));
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty()) {
        // The grey starts one pixel in, which leaves a line of the row colour between neighbouring
        // empty cells.
        if (cell.width() >= 4)
            painter->fillRect(cell.adjusted(1, 0, 0, 0), EmptyCellColor(selected));
    } else {
        const QRect area = cell.adjusted(3, 0, 0, 0);
        painter->setPen(Qt::black);
        painter->setFont(option.font);
        painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          option.fontMetrics.elidedText(text, Qt::ElideRight, area.width()));
    }
    painter->restore();
}

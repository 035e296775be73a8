/*
 * Paints one cell at a time: background, column line, then either plain text or, in a delegate
 * built with marks, the mark of a state or a text with raised and lowered parts. The colour of the
 * writing comes from the state cell of the same row, looked up afresh through the index, so
 * nothing is kept between calls but the marks flag. Save and restore of the painter enclose the
 * changes of pen and font.
 */
#include "grano/ui/ListCellDelegate.h"

#include "common/kurve/TestStatusMark.h"
#include "common/ui/QtDeviceContext.h"
#include "grano/RequirementMarkup.h"

#include <QPainter>

namespace {
constexpr int kStateColumn = 5;
constexpr int kTextColumn = 6;
} // namespace

ListCellDelegate::ListCellDelegate(bool marks, QObject* parent) : QStyledItemDelegate(parent), m_marks(marks) { }

void ListCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillRect(option.rect, selected ? QColor(223, 223, 223) : Qt::white);
    if (index.column() > 0) {
        painter->setPen(QColor(191, 191, 191));
        painter->drawLine(option.rect.topLeft(), option.rect.bottomLeft());
    }
    const QString text = index.data().toString();
    // The cell asks column 5 of its own row, so a state "1" colours the whole row, whichever
    // column is being painted.
    const bool failing = m_marks && index.sibling(index.row(), kStateColumn).data().toString() == QLatin1String("1");
    painter->setPen(failing ? QColor(191, 0, 0) : Qt::black);
    painter->setFont(option.font);
    const QRect cell = option.rect.adjusted(3, 0, 0, 0);
    if (m_marks && index.column() == kStateColumn) {
        // Another state leaves the cell blank; its number is not written as text.
        if (text == QLatin1String("1") || text == QLatin1String("2")) {
            QtDeviceContext dc(*painter);
            const QRect r = option.rect.adjusted(3, 2, -2, -2);
            DrawPassFailMark(dc, Rect{r.left(), r.top(), r.right(), r.bottom()}, text == QLatin1String("2"));
        }
    } else if (m_marks && index.column() == kTextColumn) {
        // Raised and lowered parts by 2 pixels, the rest on the line.
        const QFontMetrics metrics(option.font);
        int x = cell.left() + 1;
        // drawText takes the baseline, not the top: height 20, ascent 11 and descent 3 give 14,
        // which leaves 3 pixels above and below the text.
        const int baseline = cell.top() + (cell.height() + metrics.ascent() - metrics.descent()) / 2;
        for (const auto& piece : RequirementMarkup::Split(text.toStdString())) {
            const QString part = QString::fromStdString(piece.text);
            // Painter y grows downwards, so a positive offset raises the piece.
            painter->drawText(x, baseline - piece.offset, part);
            x += metrics.horizontalAdvance(part);
        }
    } else {
        const QString shown = QFontMetrics(option.font).elidedText(text, Qt::ElideRight, cell.width() - 2);
        painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, shown);
    }
    painter->restore();
}

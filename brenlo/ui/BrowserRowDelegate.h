#pragma once

#include <QStyledItemDelegate>

// The rows of the statistics browser: light yellow when selected, white otherwise; the text
// 3 pixels in, on one line, cut with an ellipsis; an empty cell greyed so that gaps show.
class BrowserRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static QColor RowColor(bool selected);
    static QColor EmptyCellColor(bool selected);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

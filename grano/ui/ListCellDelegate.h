#pragma once

#include <QStyledItemDelegate>

// Draws the cells of the values page's lists as the lists of the program always looked:
// white rows (light grey when selected), grey column lines, text 3 pixels in and cut with an
// ellipsis. With marks set, the state column shows the met or not-met mark, the text column
// its markup, and a failing row is written in dark red.
class ListCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    ListCellDelegate(bool marks, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    bool m_marks;
};

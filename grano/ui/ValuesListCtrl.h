#pragma once

#include <QTableWidget>

// A list of the values page: whole rows selected one at a time, nothing edited in place, no
// grid and no row numbers; the cells drawn by ListCellDelegate.
class CValuesListCtrl : public QTableWidget
{
    Q_OBJECT
public:
    // marks: the state and text columns are drawn with their marks (see ListCellDelegate).
    CValuesListCtrl(bool marks, QWidget* parent);
};

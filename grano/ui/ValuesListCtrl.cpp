/*
 * Configures the table once, in the constructor, for display and row selection only.
 */
#include "grano/ui/ValuesListCtrl.h"

#include "grano/ui/ListCellDelegate.h"

#include <QHeaderView>

CValuesListCtrl::CValuesListCtrl(bool marks, QWidget* parent) : QTableWidget(parent)
{
    // A view does not own its delegate; the parent given here deletes it.
    setItemDelegate(new ListCellDelegate(marks, this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(false);
}

#include "grano/ui/SmileyListCtrl.h"

#include "grano/ui/ListCellDelegate.h"

#include <QHeaderView>

CSmileyListCtrl::CSmileyListCtrl(QWidget* parent) : QTableWidget(parent)
{
    setItemDelegate(new ListCellDelegate(true, this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(false);
    setSortingEnabled(false);
}

void CSmileyListCtrl::AddRow(const QStringList& cells)
{
    const int row = rowCount();
    setRowCount(row + 1);
    for (int c = 0; c < cells.size() && c < columnCount(); ++c)
        setItem(row, c, new QTableWidgetItem(cells[c]));
}

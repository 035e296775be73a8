/*
 * Appends rows of text cells at the end of a list whose sorting stays off, so the order of the
 * AddRow calls is the order shown.
 */
#include "grano/ui/SmileyListCtrl.h"

CSmileyListCtrl::CSmileyListCtrl(QWidget* parent) : CValuesListCtrl(true, parent)
{
    setSortingEnabled(false);
}

void CSmileyListCtrl::AddRow(const QStringList& cells)
{
    const int row = rowCount();
    setRowCount(row + 1);
    for (int c = 0; c < cells.size() && c < columnCount(); ++c)
        setItem(row, c, new QTableWidgetItem(cells[c]));
}

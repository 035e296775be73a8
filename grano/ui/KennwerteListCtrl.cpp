/*
 * Fills a three-column table from texts with fields separated by "|", the third shown as yes or
 * no, and widens the first column where its texts need it.
 */
#include "grano/ui/KennwerteListCtrl.h"

#include "common/StringTool.h"
#include "common/Translate.h"

#include <QAbstractItemDelegate>
#include <QStyleOptionViewItem>

#include <algorithm>

CKennwerteListCtrl::CKennwerteListCtrl(QWidget* parent) : CValuesListCtrl(false, parent) { }

void CKennwerteListCtrl::Fill(const std::vector<std::string>& rows)
{
    // Going down to no rows first deletes the items of the previous fill.
    setRowCount(0);
    setRowCount(static_cast<int>(rows.size()));
    const QString yes = QString::fromStdString(TranslatedText(6000, "ja"));
    const QString no = QString::fromStdString(TranslatedText(6001, "nein"));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i);
        setItem(r, 0, new QTableWidgetItem(QString::fromStdString(CStringTool::GetField(rows[i], '|', 0))));
        setItem(r, 1, new QTableWidgetItem(QString::fromStdString(CStringTool::GetField(rows[i], '|', 1))));
        // Only "0" gives the no; a row ending in "|1" shows the yes.
        const bool printed = CStringTool::GetField(rows[i], '|', 2) != "0";
        setItem(r, 2, new QTableWidgetItem(printed ? yes : no));
    }
    // A long name (a translated one mostly) widens its column instead of being cut.
    const int names = NamesWidth();
    // The column only grows here: a later fill with shorter names keeps the width.
    if (names > columnWidth(0))
        setColumnWidth(0, names);
}

int CKennwerteListCtrl::NamesWidth() const
{
    // Every row, not only those the list shows now (as sizeHintForColumn takes them).
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // A delegate set for column 0 takes precedence over the table's general one, as in drawing.
    QAbstractItemDelegate* delegate = itemDelegateForColumn(0) ? itemDelegateForColumn(0) : itemDelegate();
    int width = 0;
    for (int r = 0; r < rowCount(); ++r)
        width = std::max(width, delegate->sizeHint(option, model()->index(r, 0)).width());
    // The grid line takes one pixel of the column's width.
    return width + (showGrid() ? 1 : 0);
}

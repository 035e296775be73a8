/*
 * Shows material records in a flat list and keeps rows, selection, sorting and column widths in
 * step. The model owns the records, while this control copies their values into the cells and into
 * each record's listTexts, which sorting compares. A changed record therefore needs UpdateRow or
 * UpdateRecord before it shows and sorts correctly. LoadColumnWidths names the settings entry to
 * which the destructor later writes the widths.
 */
#include "common/kurve/ui/MaterialListCtrl.h"

#include "common/ui/HeaderWidths.h"

#include "common/Numbers.h"
#include "common/StringTool.h"
#include "common/kurve/BuiltInMaterialText.h"
#include "common/kurve/MaterialRecord.h"
#include "common/kurve/ui/MaterialListModel.h"
#include "common/ui/UiContext.h"

#include <QHeaderView>
#include <QItemSelectionModel>

CMaterialListCtrl::CMaterialListCtrl(QWidget* parent) : QTreeView(parent), m_model(new MaterialListModel(this))
{
    setModel(m_model);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSortingEnabled(false); // rows are ordered by OnColumnClick only
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(0);
    header()->setSectionsClickable(true);
    connect(header(), &QHeaderView::sectionClicked, this, &CMaterialListCtrl::OnColumnClick);
}

CMaterialListCtrl::~CMaterialListCtrl()
{
    // The header still exists here, because the base class destructor runs afterwards. Nothing is
    // written if LoadColumnWidths was never called.
    SaveColumnWidths();
}

std::array<int, 10>& CMaterialListCtrl::SortToggles()
{
    // One array serves the whole process. It starts with zeros, so the first click on a column
    // flips its entry to 100 and sorts ascending.
    static std::array<int, 10> toggles{};
    return toggles;
}

void CMaterialListCtrl::InitColumns()
{
    for (int column = 6; column <= 9; ++column)
        header()->resizeSection(column, 50);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

MaterialRecord* CMaterialListCtrl::InsertRecord(int index, std::unique_ptr<MaterialRecord> record)
{
    // The plain pointer is taken before the move empties the unique_ptr; it stays valid because
    // the model keeps the record itself in place.
    MaterialRecord* stored = record.get();
    if (!stored)
        return nullptr;
    // The model clamps the index, so the texts must go to the row it returns: index 99 in a list
    // of 4 rows becomes row 4.
    const int row = m_model->InsertRecordRow(index, std::move(record));
    SetRowTexts(row, *stored);
    return stored;
}

MaterialRecord* CMaterialListCtrl::InsertRecordAtSelection(std::unique_ptr<MaterialRecord> record)
{
    const int selected = FirstSelectedRow();
    return InsertRecord(selected >= 0 ? selected : RowCount(), std::move(record));
}

void CMaterialListCtrl::InsertCaptionRow(int index, const std::string& text)
{
    m_model->InsertCaptionRow(index, ShownBuiltInMaterialText(text));
}

void CMaterialListCtrl::SetCellFromRecord(int row, int column, MaterialRecord& record, const std::string& key)
{
    // A built-in definition's name and derived properties show in the window's language.
    const std::string text = ShownBuiltInMaterialText(record.GetValue(key));
    m_model->SetCellText(row, column, text);
    // Cell and list text are set together from the same shown text, so that the sort order matches
    // what the user reads.
    record.listTexts[key] = text;
}

void CMaterialListCtrl::SetRowTexts(int row, MaterialRecord& record)
{
    // Column 0 is left out because its key is empty and names no record value.
    for (int column = 1; column < MaterialListModel::ColumnCount; ++column)
        SetCellFromRecord(row, column, record, MaterialListModel::ColumnKey(column));
}

void CMaterialListCtrl::UpdateRow(int row)
{
    // A caption row has no record and keeps its text.
    if (MaterialRecord* record = m_model->RecordAt(row))
        SetRowTexts(row, *record);
}

void CMaterialListCtrl::UpdateRecord(const MaterialRecord* record)
{
    const int row = m_model->FindRecord(record);
    if (row >= 0)
        UpdateRow(row);
}

void CMaterialListCtrl::MoveRow(int row, bool up)
{
    const int neighbour = up ? row - 1 : row + 1;
    if (row < 0 || row >= RowCount() || neighbour < 0 || neighbour >= RowCount())
        return;
    // Whole rows change places, so that a caption row moves with its text.
    m_model->SwapRows(row, neighbour);
    UpdateRow(row);
    UpdateRow(neighbour);
    // The swap leaves the selection at its row number, so it has to be moved along with the row.
    SelectRow(neighbour);
}

void CMaterialListCtrl::DeleteRecord(const MaterialRecord* record)
{
    const int row = m_model->FindRecord(record);
    if (row < 0)
        return;
    // This destroys the record, so the caller's pointer must not be used afterwards.
    m_model->RemoveRow(row);
    // The row that moved up is selected, or the new last one: after removing row 2 of 3, min(2, 1)
    // selects row 1.
    if (RowCount() > 0)
        SelectRow(std::min(row, RowCount() - 1));
}

MaterialRecord* CMaterialListCtrl::GetSelectedRecord() const
{
    return m_model->RecordAt(FirstSelectedRow());
}

void CMaterialListCtrl::OnColumnClick(int column)
{
    if (column < 0 || column >= MaterialListModel::ColumnCount)
        return;
    int& toggle = SortToggles()[static_cast<std::size_t>(column)];
    toggle = toggle == 0 ? 100 : 0;
    // Column and direction travel in one number: for column 3 the clicks alternate between 103,
    // ascending, and 3, descending.
    m_model->SortRows(column + toggle);
}

void CMaterialListCtrl::SetSortable(bool sortable)
{
    // A header whose sections are not clickable emits no sectionClicked, so OnColumnClick is not
    // reached.
    header()->setSectionsClickable(sortable);
}

void CMaterialListCtrl::LoadColumnWidths(const std::string& section, const std::string& key,
                                         const std::string& defaultText)
{
    m_widthSection = section;
    m_widthKey = key;
    const std::string stored = UiContext::Current().GetProfileString(section, key, "");
    m_widthsStored = !stored.empty();
    m_defaultWidthCount = 0;
    // Counts the fields up to the first empty one: "20;150;80;" gives 3, so
    // FitColumnsBeyondDefaults starts at column 3.
    while (!CStringTool::GetField(defaultText, ';', m_defaultWidthCount).empty())
        ++m_defaultWidthCount;
    HeaderWidths::Apply(header(), m_widthsStored ? stored : defaultText);
}

void CMaterialListCtrl::FitColumnsBeyondDefaults()
{
    // Stored widths take precedence and are not overwritten by fitted ones.
    if (m_widthsStored)
        return;
    for (int column = m_defaultWidthCount; column < header()->count(); ++column) {
        if (!header()->isSectionHidden(column))
            resizeColumnToContents(column);
    }
}

bool CMaterialListCtrl::SaveColumnWidths()
{
    if (m_widthSection.empty() || m_widthKey.empty())
        return false;
    return UiContext::Current().WriteProfileString(m_widthSection, m_widthKey, HeaderWidths::ToText(header()));
}

int CMaterialListCtrl::RowCount() const
{
    return m_model->rowCount();
}

MaterialRecord* CMaterialListCtrl::RecordAt(int row) const
{
    return m_model->RecordAt(row);
}

std::string CMaterialListCtrl::CellText(int row, int column) const
{
    return m_model->CellText(row, column);
}

int CMaterialListCtrl::FirstSelectedRow() const
{
    int first = -1;
    // The selection model promises no row order, so the smallest row is searched for.
    for (const QModelIndex& index : selectionModel()->selectedRows()) {
        if (first < 0 || index.row() < first)
            first = index.row();
    }
    return first;
}

void CMaterialListCtrl::SelectRow(int row)
{
    const QModelIndex index = m_model->index(row, 0);
    // Sets the current row and the selection in one step, so the two cannot point to different
    // rows.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void CMaterialListCtrl::focusInEvent(QFocusEvent* event)
{
    // Entered with nothing chosen, the base shows its first row as current without choosing
    // it; what the list shows as current is what OK takes, so that row is chosen, or, when it
    // is a caption, none is shown.
    QTreeView::focusInEvent(event);
    if (!selectionModel()->selectedRows().isEmpty() || !currentIndex().isValid())
        return;
    if (RecordAt(currentIndex().row()))
        SelectRow(currentIndex().row());
    else
        selectionModel()->clearCurrentIndex();
}

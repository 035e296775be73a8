#pragma once

#include <QTreeView>

#include <array>
#include <memory>
#include <string>

class MaterialListModel;
class MaterialRecord;

// The report list in which material definitions are chosen and maintained: one row per
// definition, caption rows between groups of built-in ones. The list owns the records handed
// to it and deletes them with their rows; it owns no file. A click on a column heading sorts
// by that column, ascending and descending in turn; the direction of each column is shared by
// every material list of the program. Column widths are kept in the settings.
class CMaterialListCtrl : public QTreeView
{
    Q_OBJECT
public:
    explicit CMaterialListCtrl(QWidget* parent = nullptr);
    ~CMaterialListCtrl() override;

    // Headings, the widths of the date and price columns, full-row selection.
    void InitColumns();

    // Inserts a row for the record at index (the end when index is past it) and fills its
    // texts; returns the record, which the list now owns.
    MaterialRecord* InsertRecord(int index, std::unique_ptr<MaterialRecord> record);
    // Before the first selected row, or at the end when none is selected.
    MaterialRecord* InsertRecordAtSelection(std::unique_ptr<MaterialRecord> record);
    void InsertCaptionRow(int index, const std::string& text);

    // Shows the record's value of key in the cell and remembers it as the record's list text,
    // which the column sort compares.
    void SetCellFromRecord(int row, int column, MaterialRecord& record, const std::string& key);
    // Columns 1..9 from the record.
    void SetRowTexts(int row, MaterialRecord& record);
    void UpdateRow(int row);
    // Refreshes the first row holding the record; nothing when none does.
    void UpdateRecord(const MaterialRecord* record);

    // Exchanges the row with its upper or lower neighbour; the moved row stays selected.
    // Nothing at either end.
    void MoveRow(int row, bool up);
    // Removes the record's row and deletes the record; the row now at that place (or the new
    // last row) is selected. Nothing when no row holds it.
    void DeleteRecord(const MaterialRecord* record);
    // The record of the first selected row; nullptr when none or a caption row is selected.
    MaterialRecord* GetSelectedRecord() const;

    // Sorts by the column, toggling that column's direction.
    void OnColumnClick(int column);
    // A list with caption rows may keep its headings from sorting.
    void SetSortable(bool sortable);

    // Column widths as "w0;w1;...;" under section and key (0 hides a column); the widths are
    // written back when the list is destroyed.
    void LoadColumnWidths(const std::string& section, const std::string& key, const std::string& defaultText);
    bool SaveColumnWidths();
    // While no widths are stored: the columns the default text leaves at their narrow first width
    // (the ID, the dates, the price) take the width of their caption and their widest cell.
    void FitColumnsBeyondDefaults();

    int RowCount() const;
    MaterialRecord* RecordAt(int row) const;
    std::string CellText(int row, int column) const;
    // Index of the first selected row, -1 when none.
    int FirstSelectedRow() const;
    MaterialListModel* Model() const { return m_model; }

    // The process-wide sort direction of each column, 0 or 100: a click flips it and sorts
    // ascending when it became 100, descending when it became 0.
    static std::array<int, 10>& SortToggles();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void SelectRow(int row);

    MaterialListModel* m_model;
    std::string m_widthSection;
    std::string m_widthKey;
    bool m_widthsStored = false;
    int m_defaultWidthCount = 0;
};

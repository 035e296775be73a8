#pragma once

#include <QAbstractTableModel>

#include <array>
#include <memory>
#include <string>
#include <vector>

class MaterialRecord;

// The rows of a material list: one per material definition, which the model owns, or a
// caption row between groups of definitions (no record). Cell texts are what was last set
// from the record; they change only when a row is refreshed.
class MaterialListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int ColumnCount = 10;

    explicit MaterialListModel(QObject* parent = nullptr);
    ~MaterialListModel() override;

    // The record key shown in a column ("" for the status column 0).
    static const char* ColumnKey(int column);
    // The translated heading of a column.
    static QString ColumnHeading(int column);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Inserts a row at index (clamped to 0..rowCount) with empty texts; returns its row.
    int InsertRecordRow(int index, std::unique_ptr<MaterialRecord> record);
    int InsertCaptionRow(int index, const std::string& text);
    // Removes the row and deletes its record.
    bool RemoveRow(int row);
    // Exchanges two whole rows (record and texts).
    bool SwapRows(int first, int second);

    // The record of a row; nullptr for a caption row or a row that is not there.
    MaterialRecord* RecordAt(int row) const;
    // First row holding the record, -1 when none.
    int FindRecord(const MaterialRecord* record) const;
    std::string CellText(int row, int column) const;
    bool SetCellText(int row, int column, const std::string& text);

    // Orders the rows by CompareMaterialRows with the sort parameter; equal rows keep their
    // order, and selections and current rows follow their records.
    void SortRows(int parameter);

private:
    struct Row
    {
        std::unique_ptr<MaterialRecord> record;
        std::array<std::string, ColumnCount> cells;
    };
    std::vector<Row> m_rows;
};

// Compares two rows for the column sort by the texts the list showed (their listTexts):
// parameter c (1..9) sorts column c descending, 100 + c ascending, case ignored; any other
// column compares equal. A row without a record (a caption) compares as empty texts.
int CompareMaterialRows(MaterialRecord* first, MaterialRecord* second, int parameter);

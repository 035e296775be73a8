#pragma once

#include "trelmo/records/RecordStore.h"
#include "trelmo/shell/RecordListSort.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <memory>
#include <vector>

class CVersuch;

// The rows of the record list: owns the plant's test records for the program's run, in list
// order, and gives the cell texts of the seventeen columns. Sorting moves rows stably and
// keeps the selection on its records.
class CRecordTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit CRecordTableModel(QObject* parent = nullptr);
    ~CRecordTableModel() override;

    // Takes the records as the list's rows, in the given order.
    void SetRecords(std::vector<CVersuch> records);
    CVersuch* Record(int row) const;
    // The records in list order, for a save.
    RecordRefs Refs() const;
    // The row of a record, -1 when it is not in the list.
    int RowOf(const CVersuch* record) const;

    void Sort(const SortKey& key);
    void SortForFill(const CRecordListSort& sort);

    // Rebuilds the record's list texts and shows them.
    void RefreshRow(int row);
    // Repaints rows whose marks changed.
    void RowsChanged(const std::vector<int>& rows);
    // Headers and the sieving texts in the current language.
    void Retranslate();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    template <class Sorter>
    void Reorder(Sorter sorter);

    std::vector<std::unique_ptr<CVersuch>> m_rows;
    QStringList m_headers;
    std::string m_wetText;
    std::string m_dryText;
};

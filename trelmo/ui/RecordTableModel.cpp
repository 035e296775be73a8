#include "trelmo/ui/RecordTableModel.h"

#include "common/Translate.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/shell/RecordListLayout.h"

#include <unordered_map>

namespace {

const CVersuch& RecordOf(const std::unique_ptr<CVersuch>& row)
{
    return *row;
}

} // namespace

CRecordTableModel::CRecordTableModel(QObject* parent) : QAbstractTableModel(parent)
{
    Retranslate();
}

CRecordTableModel::~CRecordTableModel() = default;

void CRecordTableModel::SetRecords(std::vector<CVersuch> records)
{
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(records.size());
    for (CVersuch& record : records)
        m_rows.push_back(std::make_unique<CVersuch>(std::move(record)));
    endResetModel();
}

CVersuch* CRecordTableModel::Record(int row) const
{
    return row >= 0 && row < static_cast<int>(m_rows.size()) ? m_rows[static_cast<size_t>(row)].get() : nullptr;
}

RecordRefs CRecordTableModel::Refs() const
{
    RecordRefs refs;
    refs.reserve(m_rows.size());
    for (const auto& row : m_rows)
        refs.push_back(row.get());
    return refs;
}

int CRecordTableModel::RowOf(const CVersuch* record) const
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].get() == record)
            return static_cast<int>(i);
    }
    return -1;
}

template <class Sorter>
void CRecordTableModel::Reorder(Sorter sorter)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::unordered_map<const CVersuch*, int> before;
    before.reserve(m_rows.size());
    for (size_t i = 0; i < m_rows.size(); ++i)
        before[m_rows[i].get()] = static_cast<int>(i);
    sorter();
    // Selection and focus stay with their records.
    std::vector<int> newRow(m_rows.size());
    for (size_t i = 0; i < m_rows.size(); ++i)
        newRow[static_cast<size_t>(before[m_rows[i].get()])] = static_cast<int>(i);
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& index : from)
        to.append(index.isValid() ? createIndex(newRow[static_cast<size_t>(index.row())], index.column())
                                  : QModelIndex());
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void CRecordTableModel::Sort(const SortKey& key)
{
    Reorder([&] { CRecordListSort::SortRows(m_rows, key, RecordOf); });
}

void CRecordTableModel::SortForFill(const CRecordListSort& sort)
{
    Reorder([&] { sort.SortForFill(m_rows, RecordOf); });
}

void CRecordTableModel::RefreshRow(int row)
{
    if (CVersuch* record = Record(row)) {
        record->UpdateListTexts();
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
}

void CRecordTableModel::RowsChanged(const std::vector<int>& rows)
{
    for (int row : rows) {
        if (Record(row))
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
}

void CRecordTableModel::Retranslate()
{
    m_headers.clear();
    for (int c = 0; c < CRecordListLayout::kColumnCount; ++c)
        m_headers << QString::fromStdString(CRecordListLayout::Header(c));
    m_wetText = TranslatedText(2001, "Nass");
    m_dryText = TranslatedText(2000, "Trocken");
    if (!m_rows.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, CRecordListLayout::kColumnCount - 1);
}

int CRecordTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CRecordTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : CRecordListLayout::kColumnCount;
}

QVariant CRecordTableModel::data(const QModelIndex& index, int role) const
{
    const CVersuch* record = index.isValid() ? Record(index.row()) : nullptr;
    if (!record || role != Qt::DisplayRole)
        return QVariant();
    return QString::fromStdString(CRecordListLayout::CellText(*record, index.column(), m_wetText, m_dryText));
}

QVariant CRecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_headers.size())
        return m_headers[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

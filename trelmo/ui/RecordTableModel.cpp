/*
 * Adapts the record list to Qt's table model without copying any records. As the list's observer
 * it turns each pair of list notifications into the matching begin and end calls or layout
 * signals, so the list must send them in pairs around its change. Only the headers and the two
 * sieving texts are cached, which is why a change of language needs Retranslate.
 */
#include "trelmo/ui/RecordTableModel.h"

#include "common/Translate.h"
#include "common/kurve/BuiltInMaterialText.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/shell/RecordListLayout.h"

// The list is held by reference and must outlive the model, whose destructor still calls it.
CRecordTableModel::CRecordTableModel(CRecordList& list, QObject* parent) : QAbstractTableModel(parent), m_list(list)
{
    m_list.SetObserver(this);
    Retranslate();
}

CRecordTableModel::~CRecordTableModel()
{
    // Otherwise the list would go on notifying a destroyed object.
    m_list.SetObserver(nullptr);
}

void CRecordTableModel::Retranslate()
{
    m_headers.clear();
    for (int c = 0; c < CRecordListLayout::kColumnCount; ++c)
        m_headers << QString::fromStdString(CRecordListLayout::Header(c));
    m_wetText = TranslatedText(2001, "Nass");
    m_dryText = TranslatedText(2000, "Trocken");
    // An empty list has no cells to announce: its last row would be -1 and the index invalid.
    if (m_list.Count() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, CRecordListLayout::kColumnCount - 1);
}

int CRecordTableModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent gets zero.
    return parent.isValid() ? 0 : m_list.Count();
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
    // The list texts are read in place; only the cell drawn is converted.
    const std::string_view text = CRecordListLayout::CellText(*record, index.column(), m_wetText, m_dryText);
    // A built-in definition's name, kind and test type show in the window's language.
    const int column = index.column();
    if (column == ListCol::Designation || column == ListCol::MaterialKind || column == ListCol::TestKind)
        return QString::fromStdString(ShownBuiltInMaterialText(std::string(text)));
    // The length is passed along because a string view need not end in a zero byte.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QVariant CRecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_headers.size())
        return m_headers[section];
    // Row headers and other roles get Qt's defaults, which number the rows from 1.
    return QAbstractTableModel::headerData(section, orientation, role);
}

void CRecordTableModel::ListAboutToBeReset()
{
    beginResetModel();
}

void CRecordTableModel::ListReset()
{
    endResetModel();
}

void CRecordTableModel::RowsAboutToBeInserted(int first, int last)
{
    beginInsertRows(QModelIndex(), first, last);
}

void CRecordTableModel::RowsInserted()
{
    endInsertRows();
}

void CRecordTableModel::RowsAboutToBeRemoved(int first, int last)
{
    beginRemoveRows(QModelIndex(), first, last);
}

void CRecordTableModel::RowsRemoved()
{
    endRemoveRows();
}

void CRecordTableModel::OrderAboutToChange()
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
}

// newRowOfOld[i] is the new row of the record that stood in row i: with {2, 0, 1} a selection on
// row 0 moves to row 2. An index outside the table becomes invalid.
void CRecordTableModel::OrderChanged(const std::vector<int>& newRowOfOld)
{
    // Selection and focus stay with their records.
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& old : from) {
        const size_t row = static_cast<size_t>(old.row());
        to.append(old.isValid() && row < newRowOfOld.size() ? createIndex(newRowOfOld[row], old.column())
                                                            : QModelIndex());
    }
    // Must happen between the two layout signals, or views would restore their selection from old
    // rows.
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void CRecordTableModel::RowsChanged(const std::vector<int>& rows)
{
    // Each row gets its own signal, since the rows need not be adjacent; rows without a record are
    // skipped.
    for (int row : rows) {
        if (Record(row))
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
}

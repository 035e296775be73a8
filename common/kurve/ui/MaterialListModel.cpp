/*
 * Stores the rows of the material list, each with an optional owned record and ten cell texts, and
 * serves them to Qt views. Cells are plain copies: changing a record alters nothing here until
 * SetCellText is called. Inserting, removing and sorting are wrapped in Qt's change signals, which
 * keep attached views and selections consistent. SortRows orders by the records' listTexts through
 * CompareMaterialRows, not by the cells.
 */
#include "common/kurve/ui/MaterialListModel.h"

#include "common/StringTool.h"
#include "common/Translate.h"
#include "common/kurve/MaterialRecord.h"

#include <algorithm>
#include <numeric>

namespace {

// Ties a list column to the record key it shows and to its heading.
struct Column
{
    const char* key;
    int textId; // 0: not translated
    const char* heading;
};
// The position in this table is the column number. Sorting and the control's width setup use fixed
// numbers, so reordering entries affects them too.
const Column kColumns[MaterialListModel::ColumnCount] = {
    {"", 6441, "Status"},           {"BEZEICHNUNG", 6442, "Bezeichnung"}, {"SPEZ_1", 6443, "Materialart"},
    {"SPEZ_2", 6444, "Vorschrift"}, {"SPEZ_3", 6445, "Prüfart"},          {"ID", 0, "ID"},
    {"CTIME", 6446, "angelegt"},    {"MTIME", 6447, "letzte Änderung"},   {"GRUNDPR", 7452, "Grundpreis [€]"},
    {"GRUNDPRDAT", 7453, "vom"},
};

QString ToQString(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// Case-insensitive for ASCII and the Western European letters, otherwise by character code.
int CompareNoCase(std::string a, std::string b)
{
    // Both texts were passed by value, so lowering them leaves the caller's strings unchanged.
    CStringTool::MakeLower(a);
    CStringTool::MakeLower(b);
    return a.compare(b);
}

} // namespace

MaterialListModel::MaterialListModel(QObject* parent) : QAbstractTableModel(parent) { }

MaterialListModel::~MaterialListModel() = default;

const char* MaterialListModel::ColumnKey(int column)
{
    return (column >= 0 && column < ColumnCount) ? kColumns[column].key : "";
}

QString MaterialListModel::ColumnHeading(int column)
{
    if (column < 0 || column >= ColumnCount)
        return QString();
    const Column& c = kColumns[column];
    // With textId 0 the heading is used as it stands, as for "ID".
    return ToQString(c.textId ? TranslatedText(c.textId, c.heading) : std::string(c.heading));
}

int MaterialListModel::rowCount(const QModelIndex& parent) const
{
    // Rows have no children. Returning the row count for a valid parent would make a tree view see
    // the whole list again beneath each row.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int MaterialListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MaterialListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount)
        return QVariant();
    // The tooltip repeats the cell text, which helps where a column is too narrow to show it.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return ToQString(m_rows[static_cast<std::size_t>(index.row())].cells[static_cast<std::size_t>(index.column())]);
    return QVariant();
}

QVariant MaterialListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return ColumnHeading(section);
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    return QVariant();
}

int MaterialListModel::InsertRecordRow(int index, std::unique_ptr<MaterialRecord> record)
{
    // Clamped before the views are told, since the announced row must be the one really inserted:
    // with 4 rows, -1 becomes 0 and 99 becomes 4.
    const int row = std::clamp(index, 0, rowCount());
    beginInsertRows(QModelIndex(), row, row);
    Row entry;
    entry.record = std::move(record);
    // A Row can only be moved, because it holds a unique_ptr.
    m_rows.insert(m_rows.begin() + row, std::move(entry));
    endInsertRows();
    return row;
}

int MaterialListModel::InsertCaptionRow(int index, const std::string& text)
{
    // The null record is what marks a row as a caption; its text goes into column 1 and the other
    // cells stay empty.
    const int row = InsertRecordRow(index, nullptr);
    SetCellText(row, 1, text);
    return row;
}

bool MaterialListModel::RemoveRow(int row)
{
    if (row < 0 || row >= rowCount())
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    // Erasing the row destroys its record too, so pointers obtained from RecordAt become invalid.
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
    return true;
}

bool MaterialListModel::SwapRows(int first, int second)
{
    if (first < 0 || second < 0 || first >= rowCount() || second >= rowCount())
        return false;
    // Only ownership and texts change places; the records keep their addresses. The views learn of
    // new cell contents, not of moved rows, so a selection stays at its row number.
    std::swap(m_rows[static_cast<std::size_t>(first)], m_rows[static_cast<std::size_t>(second)]);
    for (int row : {first, second})
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    return true;
}

MaterialRecord* MaterialListModel::RecordAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return nullptr;
    return m_rows[static_cast<std::size_t>(row)].record.get();
}

int MaterialListModel::FindRecord(const MaterialRecord* record) const
{
    // Without this check a null pointer would match the first caption row.
    if (!record)
        return -1;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].record.get() == record)
            return static_cast<int>(i);
    }
    return -1;
}

std::string MaterialListModel::CellText(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= ColumnCount)
        return std::string();
    return m_rows[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)];
}

bool MaterialListModel::SetCellText(int row, int column, const std::string& text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= ColumnCount)
        return false;
    m_rows[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)] = text;
    emit dataChanged(index(row, column), index(row, column));
    return true;
}

void MaterialListModel::SortRows(int parameter)
{
    // Row numbers are sorted instead of the rows, because the old position of each row is needed
    // below to carry the selection along.
    std::vector<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this, parameter](int a, int b) {
        return CompareMaterialRows(m_rows[static_cast<std::size_t>(a)].record.get(),
                                   m_rows[static_cast<std::size_t>(b)].record.get(), parameter)
            < 0;
    });

    // Must come before the persistent indexes are read, because selection models and views create
    // theirs in response to this signal.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> newRowOf(m_rows.size());
    std::vector<Row> sorted;
    sorted.reserve(m_rows.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        // This is the inverse of order: with order {2, 0, 1}, old row 2 moves to 0, so newRowOf
        // becomes {1, 2, 0}.
        newRowOf[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
        sorted.push_back(std::move(m_rows[static_cast<std::size_t>(order[i])]));
    }
    m_rows.swap(sorted);

    // Both lists must run in parallel, as Qt replaces each old index with the new one at the same
    // position.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex& old : before)
        after.append(index(newRowOf[static_cast<std::size_t>(old.row())], old.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int CompareMaterialRows(MaterialRecord* first, MaterialRecord* second, int parameter)
{
    // 103 gives column 3 ascending, and 3 gives column 3 descending.
    const int column = parameter % 100;
    const std::string key = (column >= 1 && column <= 9) ? MaterialListModel::ColumnKey(column) : "";
    // Caption rows carry no record: they sort as rows of empty texts.
    const std::string a = first ? first->listTexts[key] : std::string();
    const std::string b = second ? second->listTexts[key] : std::string();
    // Descending swaps the operands, so equal texts still compare as 0 and the stable sort keeps
    // their order. Empty texts come first ascending and last descending, and caption rows with
    // them.
    return parameter >= 100 ? CompareNoCase(a, b) : CompareNoCase(b, a);
}

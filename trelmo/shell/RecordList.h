#pragma once

#include "trelmo/records/CustomerMap.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/shell/RecordListSort.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CVersuch;
struct MainProgramState;

// Told by the record list about every change of its rows, so that a view can follow.
class CRecordListObserver
{
public:
    virtual ~CRecordListObserver() = default;
    virtual void ListAboutToBeReset() { }
    virtual void ListReset() { }
    virtual void RowsAboutToBeInserted(int /*first*/, int /*last*/) { }
    virtual void RowsInserted() { }
    virtual void RowsAboutToBeRemoved(int /*first*/, int /*last*/) { }
    virtual void RowsRemoved() { }
    virtual void OrderAboutToChange() { }
    // newRowOfOld[r]: where the record of row r before the change stands now.
    virtual void OrderChanged(const std::vector<int>& /*newRowOfOld*/) { }
    // The rows show other texts or marks now.
    virtual void RowsChanged(const std::vector<int>& /*rows*/) { }
};

// The plant's test records in list order, owned for the program's run. Whoever adds a record
// registers its test number, record ID and customer, so that new, duplicated and imported
// records avoid the numbers in use; deleting unregisters them. Sorting is stable. Nothing
// here saves by itself: the commands call SaveAll after their change.
class CRecordList
{
public:
    CRecordList(MainProgramState& state, CustomerMapType& customers);
    ~CRecordList();
    CRecordList(const CRecordList&) = delete;
    CRecordList& operator=(const CRecordList&) = delete;

    void SetObserver(CRecordListObserver* observer) { m_observer = observer; }
    // The folder SaveAll writes to.
    void SetDataFolder(const std::filesystem::path& dataFolder) { m_dataFolder = dataFolder; }
    const std::filesystem::path& DataFolder() const { return m_dataFolder; }

    // Where the records of a fill come from: the document has rebuilt their list texts and
    // registered their test numbers and IDs while loading them.
    enum class Origin { Other, Document };
    // Takes the loaded records (store order) as the list: each goes in at the top, so the list
    // starts in reverse store order and the last record of the store registers its customer
    // last. Every record's list texts are rebuilt from its material copy and basic data; then
    // the list is sorted by test number, the secondary and the primary key.
    void Fill(std::vector<CVersuch> records, const CRecordListSort& sort, Origin origin = Origin::Other);

    int Count() const { return static_cast<int>(m_rows.size()); }
    // The record of a row; nullptr outside the list.
    CVersuch* Record(int row) const;
    // The row of a record; -1 when it is not in the list.
    int RowOf(const CVersuch* record) const;
    // The records in list order, as the store saves them.
    RecordRefs Refs() const;

    // Puts the record in at the row (clamped to the list; the row that stood there moves
    // down) and registers it. Returns its row.
    int Insert(int row, CVersuch record);
    // Deletes the records of the rows and unregisters their test numbers and record IDs,
    // unless another record of the list still holds the same one. Rows outside the list and
    // repeated rows are ignored. Returns how many records were deleted.
    int Remove(std::vector<int> rows);

    void Sort(const SortKey& key);
    void SortForFill(const CRecordListSort& sort);

    // After a record changed (an editor's OK, a new material): its list texts are rebuilt and
    // its row shown again. The store is not saved.
    void RefreshRow(int row);
    // The rows' marks changed; their texts stay.
    void RowsChanged(const std::vector<int>& rows);

    // The mark commands on the selected rows; none of them saves. The colour mark (1, 2 or 0)
    // and the statistics mark are left alone while the sieve-analysis program runs or when no
    // row is given (false then).
    bool SetMarks(const std::vector<int>& rows, int value);
    bool ToggleMark(const std::vector<int>& rows);
    void ToggleHighlight(const std::vector<int>& rows);
    void SetMaterialDigit(const std::vector<int>& rows, int digit);

    // The current-row flag follows the selection: cleared on every unselected row, set on
    // the one selected row when exactly one is selected. selectedRows in any order.
    void ApplySelection(const std::vector<int>& selectedRows);
    // The last row whose record carries the current-row flag; -1 when none does.
    int CurrentRow() const;
    // The rows whose records share the sieve tower and plant key of the record in
    // referenceRow (that row among them); empty without such a record or when its tower is
    // empty.
    std::vector<int> SameTowerRows(int referenceRow) const;

    // Saves every record in list order to the data folder; a failure is shown with Retry and
    // Cancel. False when the user cancelled; the records stay in the list either way.
    bool SaveAll() const;

private:
    void Register(const CVersuch& record);

    MainProgramState& m_state;
    CustomerMapType& m_customers;
    CRecordListObserver* m_observer = nullptr;
    std::filesystem::path m_dataFolder;
    std::vector<std::unique_ptr<CVersuch>> m_rows;
};

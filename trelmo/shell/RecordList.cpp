/*
 * Keeps the test records as rows of unique_ptr and holds three things in step with them: the
 * numbers and IDs taken in m_state, the customer map and an optional observer. Fill, Insert,
 * Remove and Sort call the observer before and after touching m_rows, so that it can read the old
 * rows first and the new ones afterwards. The mark commands change fields inside the records and
 * then report the rows. Inserting and sorting move the pointers of existing rows, not their
 * records, so a record's address serves as its identity.
 */
#include "trelmo/shell/RecordList.h"

#include "common/platform/WorkerThreads.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/shell/MainProgramState.h"
#include "trelmo/shell/SelectionUpdate.h"

#include <algorithm>
#include <set>
#include <unordered_map>

namespace {

const CVersuch& RecordOf(const std::unique_ptr<CVersuch>& row)
{
    return *row;
}

std::string TestNumber(const CVersuch& record)
{
    return record.GetFieldPart(Fld::Basic, Basic::TestNumber);
}

std::string RecordId(const CVersuch& record)
{
    return record.GetFieldPart(Fld::Id, IdField::Id);
}

// Rebuilds the list texts of every record; a large store is shared out among the cores, as
// the records do not depend on each other.
void UpdateListTexts(std::vector<CVersuch>& records)
{
    constexpr size_t kPerThread = 4096;
    const size_t count = records.size();
    const size_t threads = ThreadsFor(count, kPerThread, 8);
    const auto run = [&records](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i)
            records[i].UpdateListTexts();
    };
    if (threads <= 1) {
        run(0, count);
        return;
    }
    // Rounded up so that the chunks cover every record, the last one being cut at count: 10000
    // records on 3 threads give chunks of 3334 and the parts 0-3334, 3334-6668 and 6668-10000. The
    // parts do not overlap, so no record is rebuilt by two threads.
    const size_t chunk = (count + threads - 1) / threads;
    RunParts(threads,
             [&run, chunk, count](size_t k) { run(std::min(count, k * chunk), std::min(count, (k + 1) * chunk)); });
}

} // namespace

CRecordList::CRecordList(MainProgramState& state, CustomerMapType& customers) : m_state(state), m_customers(customers)
{
}

// Defined here because the header itself merely declares CVersuch, and destroying the unique_ptr
// rows needs the complete type.
CRecordList::~CRecordList() = default;

void CRecordList::Register(const CVersuch& record)
{
    m_state.RegisterRecord(record);
    RegisterRecordCustomer(m_customers, record);
}

void CRecordList::Fill(std::vector<CVersuch> records, const CRecordListSort& sort, Origin origin)
{
    if (m_observer)
        m_observer->ListAboutToBeReset();
    m_rows.clear();
    m_rows.reserve(records.size());
    // The cached texts of an older or damaged store may be stale, and the store reader drops
    // a ";" of the standard text (field 18) that only the rebuild restores.
    const bool fromDocument = origin == Origin::Document;
    // A document fill skips only this block and RegisterRecord below; customers are registered
    // here for either origin.
    if (!fromDocument) {
        UpdateListTexts(records);
        m_state.ReserveRecords(records.size());
    }
    // Registered in store order, so that the last record naming a customer gives its name.
    for (CVersuch& record : records) {
        if (!fromDocument)
            m_state.RegisterRecord(record);
        RegisterRecordCustomer(m_customers, record);
        m_rows.push_back(std::make_unique<CVersuch>(std::move(record)));
    }
    std::vector<CVersuch>().swap(records); // given back before the sort needs memory of its own
    // Each record went in at the top: the list starts in reverse store order.
    std::reverse(m_rows.begin(), m_rows.end());
    // Sorted inside the reset, without the order notices of the member SortForFill: the observer
    // finds the final order at ListReset.
    sort.SortForFill(m_rows, RecordOf);
    if (m_observer)
        m_observer->ListReset();
}

// The pointer stays good while other rows are inserted, removed or sorted; removing its own row or
// a new Fill destroys the record.
CVersuch* CRecordList::Record(int row) const
{
    return row >= 0 && row < Count() ? m_rows[static_cast<size_t>(row)].get() : nullptr;
}

int CRecordList::RowOf(const CVersuch* record) const
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].get() == record)
            return static_cast<int>(i);
    }
    return -1;
}

RecordRefs CRecordList::Refs() const
{
    RecordRefs refs;
    refs.reserve(m_rows.size());
    for (const auto& row : m_rows)
        refs.push_back(row.get());
    return refs;
}

int CRecordList::Insert(int row, CVersuch record)
{
    row = std::clamp(row, 0, Count());
    if (m_observer)
        m_observer->RowsAboutToBeInserted(row, row);
    // Must come before the move below, after which record no longer holds its fields reliably.
    Register(record);
    m_rows.insert(m_rows.begin() + row, std::make_unique<CVersuch>(std::move(record)));
    if (m_observer)
        m_observer->RowsInserted();
    return row;
}

// In a list of 8 rows, {5, 2, 3, 3, 9} becomes {2, 3, 5}; row 5 goes first, then 2 to 3 in one
// step, and 3 is returned. The observer gets one pair of calls per run, with row numbers that hold
// at that moment.
int CRecordList::Remove(std::vector<int> rows)
{
    rows.erase(std::remove_if(rows.begin(), rows.end(), [this](int row) { return !Record(row); }), rows.end());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::set<std::string> numbers;
    std::set<std::string> ids;
    // From the bottom up, so that the rows still to go keep their numbers; each contiguous
    // run of rows is removed in one step.
    for (size_t end = rows.size(); end > 0;) {
        size_t begin = end - 1;
        while (begin > 0 && rows[begin - 1] == rows[begin] - 1)
            --begin;
        const int first = rows[begin];
        const int last = rows[end - 1];
        if (m_observer)
            m_observer->RowsAboutToBeRemoved(first, last);
        for (int row = first; row <= last; ++row) {
            numbers.insert(TestNumber(*m_rows[static_cast<size_t>(row)]));
            ids.insert(RecordId(*m_rows[static_cast<size_t>(row)]));
        }
        m_rows.erase(m_rows.begin() + first, m_rows.begin() + last + 1);
        if (m_observer)
            m_observer->RowsRemoved();
        end = begin;
    }
    // A number that another record still holds stays taken.
    for (const auto& row : m_rows) {
        numbers.erase(TestNumber(*row));
        ids.erase(RecordId(*row));
    }
    for (const std::string& number : numbers)
        m_state.KnownTestNumbers.erase(number);
    for (const std::string& id : ids)
        m_state.KnownRecordIds.erase(id);
    return static_cast<int>(rows.size());
}

// The old rows are noted by record address, as only the pointers change places. If A, B, C become
// C, A, B, newRowOfOld is {1, 2, 0}: A went from row 0 to 1, B from 1 to 2 and C from 2 to 0.
void CRecordList::Sort(const SortKey& key)
{
    if (m_observer)
        m_observer->OrderAboutToChange();
    std::unordered_map<const CVersuch*, int> before;
    before.reserve(m_rows.size());
    for (size_t i = 0; i < m_rows.size(); ++i)
        before[m_rows[i].get()] = static_cast<int>(i);
    CRecordListSort::SortRows(m_rows, key, RecordOf);
    std::vector<int> newRowOfOld(m_rows.size());
    for (size_t i = 0; i < m_rows.size(); ++i)
        newRowOfOld[static_cast<size_t>(before[m_rows[i].get()])] = static_cast<int>(i);
    if (m_observer)
        m_observer->OrderChanged(newRowOfOld);
}

// The least important key goes first: each stable sort keeps the previous order among equal
// records, so the secondary key decides ties of the primary, and column 0 the ties left after
// that. The observer is told of three order changes.
void CRecordList::SortForFill(const CRecordListSort& sort)
{
    Sort(SortKey{SortKey::kColumnKind, 0});
    Sort(sort.Secondary);
    Sort(sort.Primary);
}

void CRecordList::RefreshRow(int row)
{
    if (CVersuch* record = Record(row)) {
        record->UpdateListTexts();
        RowsChanged({row});
    }
}

void CRecordList::RowsChanged(const std::vector<int>& rows)
{
    if (m_observer && !rows.empty())
        m_observer->RowsChanged(rows);
}

bool CRecordList::SetMarks(const std::vector<int>& rows, int value)
{
    if (m_state.GranoRunning || rows.empty())
        return false;
    for (int row : rows) {
        if (CVersuch* record = Record(row))
            record->SetFieldPart(Fld::MaterialTexts, Marks::ColourMark, std::to_string(value));
    }
    RowsChanged(rows);
    return true;
}

bool CRecordList::ToggleMark(const std::vector<int>& rows)
{
    if (m_state.GranoRunning || rows.empty())
        return false;
    // Each row flips by itself, so a mixed selection stays mixed. A mark other than "1" counts as
    // off and becomes "1"; a row given twice would end where it began.
    for (int row : rows) {
        if (CVersuch* record = Record(row)) {
            const bool counts = record->GetFieldPart(Fld::Basic, Basic::StatMark) == "1";
            record->SetFieldPart(Fld::Basic, Basic::StatMark, counts ? "0" : "1");
        }
    }
    RowsChanged(rows);
    return true;
}

void CRecordList::ToggleHighlight(const std::vector<int>& rows)
{
    for (int row : rows) {
        if (CVersuch* record = Record(row)) {
            const bool highlighted = record->GetFieldPart(Fld::MaterialTexts, Marks::Highlight) == "1";
            record->SetFieldPart(Fld::MaterialTexts, Marks::Highlight, highlighted ? "0" : "1");
            RefreshRow(row);
        }
    }
}

void CRecordList::SetMaterialDigit(const std::vector<int>& rows, int digit)
{
    for (int row : rows) {
        if (CVersuch* record = Record(row)) {
            record->SetFieldPart(Fld::MaterialTexts, Marks::MaterialDigit, std::to_string(digit));
            RefreshRow(row);
        }
    }
}

// Repeated rows count once. With several rows selected, each selected row keeps the flag it had:
// if row 3 is current and 3 and 5 are selected, 3 stays current and 5 gains nothing; selecting 5
// alone then moves the flag there.
void CRecordList::ApplySelection(const std::vector<int>& selectedRows)
{
    std::vector<bool> selected(m_rows.size(), false);
    int count = 0;
    for (int row : selectedRows) {
        if (Record(row) && !selected[static_cast<size_t>(row)]) {
            selected[static_cast<size_t>(row)] = true;
            ++count;
        }
    }
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (!selected[i])
            m_rows[i]->m_currentRow = false;
        else if (count == 1)
            m_rows[i]->m_currentRow = true;
    }
}

int CRecordList::CurrentRow() const
{
    for (size_t i = m_rows.size(); i > 0; --i) {
        if (m_rows[i - 1]->m_currentRow)
            return static_cast<int>(i - 1);
    }
    return -1;
}

std::vector<int> CRecordList::SameTowerRows(int referenceRow) const
{
    std::vector<int> rows;
    const CVersuch* current = Record(referenceRow);
    if (!current)
        return rows;
    const std::string tower = current->GetFieldPart(Fld::SieveTower, Tower::Sizes);
    // Without this, records that have no tower would all match each other through the empty text.
    if (tower.empty())
        return rows;
    const std::string plant = SelectionUpdate::PlantKey(*current);
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const CVersuch& record = *m_rows[i];
        if (record.GetFieldPart(Fld::SieveTower, Tower::Sizes) == tower && SelectionUpdate::PlantKey(record) == plant)
            rows.push_back(static_cast<int>(i));
    }
    return rows;
}

bool CRecordList::SaveAll() const
{
    return SaveTestDatabaseOrAsk(Refs(), m_dataFolder);
}

/*
 * Orders records by a sort key, either a list column or one of the status choices. A key is turned
 * into folded text, or into the sieving mode as a number, and this happens once per record, not
 * once per comparison. Values keeps these sort values for comparing pairs by index; StableOrder
 * sorts slices on several threads and merges them into one order of row numbers. Both take text
 * and direction from the same helpers, so they agree on the order.
 */
#include "trelmo/shell/RecordListSort.h"

#include "common/Numbers.h"
#include "common/StringTool.h"
#include "common/platform/Cp1252.h"
#include "common/platform/WorkerThreads.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/shell/RecordListLayout.h"

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string_view>

namespace {

// Part n of a "|"-separated text, without copying it; empty when missing.
std::string_view PartOf(std::string_view text, int n)
{
    std::size_t begin = 0;
    for (; n > 0; --n) {
        const std::size_t bar = text.find('|', begin);
        if (bar == std::string_view::npos)
            return std::string_view();
        begin = bar + 1;
    }
    const std::size_t end = text.find('|', begin);
    return text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
}

// Appends the text as the stored cp1252 texts compare case-insensitively: case folded, then
// as code-page bytes. The ASCII run, most of a list text, is folded here without a copy.
void AppendFolded(std::string& out, std::string_view text)
{
    const std::size_t ascii = Cp1252::AsciiRun(text.data(), text.size());
    const std::size_t at = out.size();
    out.append(text.data(), ascii);
    // Starts at the old end of out, because the buffer already holds the sort texts of earlier
    // records.
    for (std::size_t i = at; i < out.size(); ++i) {
        if (out[i] >= 'A' && out[i] <= 'Z')
            out[i] = static_cast<char>(out[i] + ('a' - 'A'));
    }
    if (ascii < text.size()) {
        std::string rest(text.substr(ascii));
        Cp1252::AppendCp1252(out, CStringTool::MakeLower(rest));
    }
}

// Column keys carry the direction in the parameter: 4 is column 4 ascending, 104 the same column
// descending. Status choices have a fixed direction; choice 3 is descending so that records with a
// remark ('z') come before those without ('a').
bool Descending(const SortKey& key)
{
    if (key.IsStatusSort())
        return key.parameter == 0 || key.parameter == 2 || key.parameter == 3;
    return key.parameter >= 100;
}

int ColumnOf(const SortKey& key)
{
    return key.parameter >= 100 ? key.parameter - 100 : key.parameter;
}

// The list texts do not supply the sieving column, so it is ordered by the mode's number, which
// also keeps the order independent of the translated texts.
bool SortsByNumber(const SortKey& key)
{
    return !key.IsStatusSort() && ColumnOf(key) == CRecordListLayout::kSievingColumn;
}

void AppendSortText(std::string& out, const CVersuch& record, const SortKey& key)
{
    if (!key.IsStatusSort()) {
        AppendFolded(out, PartOf(record.GetField(Fld::ListTexts), ColumnOf(key)));
        return;
    }
    switch (key.parameter) {
    case 0:
        AppendFolded(out, record.GetField(Fld::TestParts));
        break;
    case 1:
        AppendFolded(out, PartOf(record.GetField(Fld::Basic), Basic::StatMark));
        break;
    case 2:
        AppendFolded(out, PartOf(record.GetField(Fld::MaterialTexts), Marks::ColourMark));
        break;
    case 3:
        out += PartOf(record.GetField(Fld::Basic), Basic::Remark).empty() ? 'a' : 'z';
        break;
    default:
        break; // every record compares equal
    }
}

int Sign(int c)
{
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

} // namespace

// Choosing the same column again just turns the direction and keeps the secondary key. From
// primary 4 and secondary 0, key 104 leaves 0 as secondary; key 7 after that makes 104 the
// secondary.
void CRecordListSort::SetSortKey(const SortKey& key)
{
    if (key.parameter % 100 != Primary.parameter % 100)
        Secondary = Primary;
    Primary = key;
}

std::string CRecordListSort::Format() const
{
    char text[64];
    std::snprintf(text, sizeof text, "%d;%d;%d;%d", Primary.kind, Primary.parameter, Secondary.kind,
                  Secondary.parameter);
    return text;
}

CRecordListSort CRecordListSort::Parse(const std::string& text)
{
    CRecordListSort sort;
    sort.Primary.kind = qnum::ToInt(CStringTool::GetField(text, ';', 0));
    sort.Primary.parameter = qnum::ToInt(CStringTool::GetField(text, ';', 1));
    sort.Secondary.kind = qnum::ToInt(CStringTool::GetField(text, ';', 2));
    sort.Secondary.parameter = qnum::ToInt(CStringTool::GetField(text, ';', 3));
    return sort;
}

CRecordListSort::Values::Values(const SortKey& key, std::size_t count) : m_key(key), m_numbers(SortsByNumber(key))
{
    m_entries.reserve(count);
    if (!m_numbers)
        m_texts.reserve(count * 16);
}

void CRecordListSort::Values::Add(const CVersuch& record)
{
    Entry entry;
    // Offsets, not pointers: m_texts may move in memory when a later record is appended.
    entry.begin = m_texts.size();
    if (m_numbers)
        entry.number = record.GetSievingMode();
    else
        AppendSortText(m_texts, record, m_key);
    entry.end = m_texts.size();
    m_entries.push_back(entry);
}

int CRecordListSort::Values::Compare(std::size_t a, std::size_t b) const
{
    const Entry& x = m_entries[a];
    const Entry& y = m_entries[b];
    const int c = m_numbers ? (x.number < y.number ? -1 : (x.number > y.number ? 1 : 0))
                            : Sign(std::string_view(m_texts.data() + x.begin, x.end - x.begin)
                                       .compare(std::string_view(m_texts.data() + y.begin, y.end - y.begin)));
    // Negating leaves 0 as it is, so equal records stay equal in either direction.
    return Descending(m_key) ? -c : c;
}

namespace {

// A record as it is sorted: a small item holding the first eight bytes of its text, so that
// most comparisons end there without reaching the texts.
struct Item
{
    std::uint64_t head;
    const char* text;
    std::uint32_t size;
    std::uint32_t row;
};

bool ItemLess(const Item& a, const Item& b)
{
    if (a.head != b.head)
        return a.head < b.head;
    // Equal heads with both texts within eight bytes mean that the texts match up to zero padding,
    // so the shorter is less, as in a full comparison. Number items have size 0 and end here as a
    // tie, without their null text being read.
    if (a.size <= 8 && b.size <= 8)
        return a.size < b.size;
    return std::string_view(a.text, a.size) < std::string_view(b.text, b.size);
}

// The records [from, to) as sorted items, their texts in a buffer of the slice's own.
struct Slice
{
    std::string texts;
    std::vector<Item> items;

    void Sort(const std::vector<const CVersuch*>& records, std::size_t from, std::size_t to, const SortKey& key)
    {
        const bool numbers = SortsByNumber(key);
        std::vector<std::size_t> ends;
        items.reserve(to - from);
        ends.reserve(to - from);
        for (std::size_t r = from; r < to; ++r) {
            Item item{};
            item.row = static_cast<std::uint32_t>(r);
            if (numbers) // ordered as unsigned: the sign bit flipped
                item.head = static_cast<std::uint64_t>(static_cast<std::int64_t>(records[r]->GetSievingMode()))
                    ^ (std::uint64_t(1) << 63);
            else
                AppendSortText(texts, *records[r], key);
            ends.push_back(texts.size());
            items.push_back(item);
        }
        // The texts are in place now: the items point into them.
        std::size_t begin = 0;
        for (std::size_t i = 0; i < items.size() && !numbers; ++i) {
            Item& item = items[i];
            item.text = texts.data() + begin;
            item.size = static_cast<std::uint32_t>(ends[i] - begin);
            // The first byte lands in the highest place, so comparing heads as numbers equals
            // comparing bytes from the left: "ab" gives 0x6162000000000000, below "abc" with
            // 0x6162630000000000.
            for (std::size_t k = 0; k < 8; ++k)
                item.head = (item.head << 8) | (k < item.size ? static_cast<unsigned char>(item.text[k]) : 0u);
            begin = ends[i];
        }
        // Descending swaps the arguments instead of reversing the result, which would also turn
        // round the equal records.
        if (Descending(key))
            std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return ItemLess(b, a); });
        else
            std::stable_sort(items.begin(), items.end(), ItemLess);
    }
};

} // namespace

// Entry i of the result is the old index of the record that belongs at place i. The texts "b",
// "a", "b" give {1, 0, 2} ascending and {0, 2, 1} descending; the two equal ones keep their order
// both times.
std::vector<std::size_t> CRecordListSort::StableOrder(const std::vector<const CVersuch*>& records, const SortKey& key)
{
    constexpr std::size_t kPerThread = 8192;
    const std::size_t count = records.size();
    const std::size_t threads = ThreadsFor(count, kPerThread, 8);
    const std::size_t chunk = (count + threads - 1) / threads;
    // Sized once and kept until the merge is done, because items point into the texts of their
    // slice. Each part writes to its own slice, so the threads need no lock.
    std::vector<Slice> slices(threads);
    const auto sort = [&](std::size_t k) {
        slices[k].Sort(records, std::min(count, k * chunk), std::min(count, (k + 1) * chunk), key);
    };
    RunParts(threads, sort);

    // Merged slice after slice: on a tie the earlier slice, which holds the earlier rows, wins.
    const bool descending = Descending(key);
    const auto less = [descending](const Item& a, const Item& b) {
        return descending ? ItemLess(b, a) : ItemLess(a, b);
    };
    std::vector<Item> merged = std::move(slices[0].items);
    std::vector<Item> next;
    for (std::size_t s = 1; s < slices.size(); ++s) {
        next.clear();
        next.reserve(merged.size() + slices[s].items.size());
        std::merge(merged.begin(), merged.end(), slices[s].items.begin(), slices[s].items.end(),
                   std::back_inserter(next), less);
        merged.swap(next);
    }
    std::vector<std::size_t> order;
    order.reserve(merged.size());
    for (const Item& item : merged)
        order.push_back(item.row);
    return order;
}

bool CRecordListSort::SameOrder(const SortKey& a, const SortKey& b)
{
    // The parameter includes the direction, so 4 and 104 are different orders.
    return a.IsStatusSort() == b.IsStatusSort() && a.parameter == b.parameter;
}

namespace {

// Builds both sort texts anew for each call, so it suits single comparisons; a negative result
// puts a before b, with the direction already applied.
int CompareRecords(const CVersuch& a, const CVersuch& b, const SortKey& key)
{
    CRecordListSort::Values values(key, 2);
    values.Add(a);
    values.Add(b);
    return values.Compare(0, 1);
}

} // namespace

int CompareByColumn(const CVersuch& a, const CVersuch& b, int parameter)
{
    return CompareRecords(a, b, SortKey{SortKey::kColumnKind, parameter});
}

int CompareByStatus(const CVersuch& a, const CVersuch& b, int choice)
{
    return CompareRecords(a, b, SortKey{SortKey::kStatusKind, choice});
}

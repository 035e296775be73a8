#pragma once

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <string>
#include <vector>

class CVersuch;

// One sort key of the record list: a column (parameter = column, plus 100 for descending) or
// a status sort (kind 2, parameter = the status-sort choice 0..3).
struct SortKey
{
    static constexpr int kStatusKind = 2;
    static constexpr int kColumnKind = 1;

    int kind = 0;
    int parameter = 0;

    bool IsStatusSort() const { return kind == kStatusKind; }
    bool operator==(const SortKey& other) const { return kind == other.kind && parameter == other.parameter; }
};

// The record list's two sort keys and its sorting. Sorting is stable: rows that compare
// equal keep their order, so the list ends in primary-key order with ties in secondary-key
// order.
class CRecordListSort
{
public:
    SortKey Primary;
    SortKey Secondary;

    // A new key becomes the primary one; the old primary key becomes the secondary one when
    // the parameters differ (compared modulo 100, whatever the kinds).
    void SetSortKey(const SortKey& key);

    // "k1;p1;k2;p2" as the settings keep it; missing or damaged numbers read as 0.
    std::string Format() const;
    static CRecordListSort Parse(const std::string& text);

    // Sorts rows of records (pointers or references to CVersuch) stably by one key.
    template <class Row, class Get>
    static void SortRows(std::vector<Row>& rows, const SortKey& key, Get record);
    // The order the list is filled in: test number ascending, then the secondary key, then
    // the primary key.
    template <class Row, class Get>
    void SortForFill(std::vector<Row>& rows, Get record) const;

    // What the rows sort by under one key, gathered once for a sort: each row's text, folded
    // and compared byte by byte, in one buffer shared by all rows, or for the sieving column a
    // number.
    class Values
    {
    public:
        explicit Values(const SortKey& key, std::size_t count = 0);
        void Add(const CVersuch& record);
        // Negative, zero or positive as row a sorts before, with or after row b.
        int Compare(std::size_t a, std::size_t b) const;

    private:
        struct Entry
        {
            std::size_t begin = 0;
            std::size_t end = 0;
            int number = 0;
        };
        SortKey m_key;
        bool m_numbers;
        std::string m_texts;
        std::vector<Entry> m_entries;
    };
    // Whether two keys give the same order (a second stable sort by the same key changes nothing).
    static bool SameOrder(const SortKey& a, const SortKey& b);
    // The positions of the records in sorted order; records that compare equal keep their
    // order. A long list is sorted in slices over the machine's cores, then merged.
    static std::vector<std::size_t> StableOrder(const std::vector<const CVersuch*>& records, const SortKey& key);
};

// The comparisons of the list by name: column sort (parameter = column, +100 descending) and
// status sort (choice 0 test-part list descending, 1 statistics mark ascending, 2 colour mark
// descending, 3 records with a remark first; other choices compare equal).
int CompareByColumn(const CVersuch& a, const CVersuch& b, int parameter);
int CompareByStatus(const CVersuch& a, const CVersuch& b, int choice);

template <class Row, class Get>
void CRecordListSort::SortRows(std::vector<Row>& rows, const SortKey& key, Get record)
{
    std::vector<const CVersuch*> records;
    records.reserve(rows.size());
    for (const Row& row : rows)
        records.push_back(&record(row));
    const std::vector<std::size_t> index = StableOrder(records, key);
    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    for (std::size_t i : index)
        sorted.push_back(std::move(rows[i]));
    rows.swap(sorted);
}

template <class Row, class Get>
void CRecordListSort::SortForFill(std::vector<Row>& rows, Get record) const
{
    const SortKey first{SortKey::kColumnKind, 0};
    SortRows(rows, first, record);
    if (!SameOrder(Secondary, first))
        SortRows(rows, Secondary, record);
    if (!SameOrder(Primary, Secondary))
        SortRows(rows, Primary, record);
}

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

    // What a record sorts by under a key: a text compared byte by byte after case folding,
    // or, for the sieving column, a number.
    struct Value
    {
        std::string text;
        int number = 0;
    };
    static Value SortValue(const CVersuch& record, const SortKey& key);
    // Negative, zero or positive as record a sorts before, with or after b.
    static int Compare(const Value& a, const Value& b, const SortKey& key);
};

// The comparisons of the list by name: column sort (parameter = column, +100 descending) and
// status sort (choice 0 test-part list descending, 1 statistics mark ascending, 2 colour mark
// descending, 3 records with a remark first; other choices compare equal).
int CompareByColumn(const CVersuch& a, const CVersuch& b, int parameter);
int CompareByStatus(const CVersuch& a, const CVersuch& b, int choice);

template <class Row, class Get>
void CRecordListSort::SortRows(std::vector<Row>& rows, const SortKey& key, Get record)
{
    std::vector<Value> values;
    values.reserve(rows.size());
    for (const Row& row : rows)
        values.push_back(SortValue(record(row), key));
    std::vector<std::size_t> index(rows.size());
    std::iota(index.begin(), index.end(), std::size_t(0));
    std::stable_sort(index.begin(), index.end(),
                     [&](std::size_t a, std::size_t b) { return Compare(values[a], values[b], key) < 0; });
    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    for (std::size_t i : index)
        sorted.push_back(std::move(rows[i]));
    rows.swap(sorted);
}

template <class Row, class Get>
void CRecordListSort::SortForFill(std::vector<Row>& rows, Get record) const
{
    SortRows(rows, SortKey{SortKey::kColumnKind, 0}, record);
    SortRows(rows, Secondary, record);
    SortRows(rows, Primary, record);
}

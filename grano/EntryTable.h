#pragma once

#include <array>
#include <string>
#include <vector>

// The value fields of a special entry for retained masses, kept by their control ids
// (1100 to 1209), and the rows of the sieve tower they stand for. The raw-entry layouts
// stored in the record follow these ids, so the model keeps them as the dialogs show them.
class EntryTable
{
public:
    static constexpr int kFirstId = 1100;
    static constexpr int kLastId = 1209;
    static constexpr int kMaxRows = 20;

    // Rows from the ";"-list of sizes, coarsest first, up to the first empty size; with a pan
    // row "< " + the finest size. Sieves beyond what fits are left out.
    void SetRows(const std::string& tower, bool withPan);
    int RowCount() const { return static_cast<int>(m_labels.size()); }
    int SieveCount() const { return m_sieves; }
    const std::string& Label(int row) const;
    std::vector<std::string> Sizes() const;

    const std::string& Value(int id) const;
    void SetValue(int id, const std::string& text);
    // The field rewritten with one decimal, as it is when it loses the focus.
    void RoundValue(int id);
    // The parsed value ("," allowed), 0 for an empty field or text without a number.
    double Number(int id) const;
    bool IsEmpty(int id) const { return Value(id).empty(); }

    // "v;v;...;ENDE": the fields first + row for the rows in use.
    std::string MassList(int firstId) const;

    // The fields of the id range as "v;" each, and the reverse.
    std::string JoinFields(int firstId, int lastId) const;
    void LoadFields(const std::string& raw, int rawFirst, int firstId, int lastId);

protected:
    std::array<std::string, kLastId - kFirstId + 1> m_values;
    std::vector<std::string> m_labels;
    int m_sieves = 0;
};

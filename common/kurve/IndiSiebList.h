#pragma once

#include <string>
#include <vector>

// The editing of the individual sieves: a list kept from the largest size to the smallest.
class IndiSiebList
{
public:
    explicit IndiSiebList(const std::string& list);
    // Inserts before the first entry of smaller value (after equal ones); returns its index,
    // -1 for an empty text.
    int Add(const std::string& size);
    // Returns the index to select afterwards, -1 when nothing was removed or the list is empty.
    int Remove(int index);
    // OK: the non-empty entries sorted largest first as "[size;0]" tokens.
    std::string Result() const;
    const std::vector<std::string>& Entries() const { return m_entries; }

private:
    std::vector<std::string> m_entries;
};

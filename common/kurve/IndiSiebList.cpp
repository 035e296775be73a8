/*
 * Edits a list of sieve sizes that stay texts as entered and are compared by their parsed numbers.
 * Add depends on descending order, which the constructor takes over from its input unchecked;
 * Result sorts again before writing tokens.
 */
#include "common/kurve/IndiSiebList.h"

#include "common/NumberText.h"
#include "common/kurve/IndividuelleSiebeDB.h"

#include <algorithm>

IndiSiebList::IndiSiebList(const std::string& list) : m_entries(SieveListSizes(list)) { }

int IndiSiebList::Add(const std::string& size)
{
    if (size.empty())
        return -1;
    const double value = ParseDouble(size);
    std::size_t at = 0;
    // Equal sizes are passed over: adding "8.0" to 16, 8, 4 gives index 2.
    while (at < m_entries.size() && ParseDouble(m_entries[at]) >= value)
        ++at;
    m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(at), size);
    return static_cast<int>(at);
}

int IndiSiebList::Remove(int index)
{
    if (index < 0 || index >= static_cast<int>(m_entries.size()))
        return -1;
    m_entries.erase(m_entries.begin() + index);
    if (m_entries.empty())
        return -1;
    // Removing the last of three entries selects index 1, otherwise the follower moves into the
    // same index.
    return std::min(index, static_cast<int>(m_entries.size()) - 1);
}

std::string IndiSiebList::Result() const
{
    std::vector<std::string> sizes;
    for (const std::string& entry : m_entries) {
        if (!entry.empty())
            sizes.push_back(entry);
    }
    // Stable, so texts of equal value keep their order.
    std::stable_sort(sizes.begin(), sizes.end(),
                     [](const std::string& a, const std::string& b) { return ParseDouble(a) > ParseDouble(b); });
    std::string list;
    for (const std::string& size : sizes)
        list += "[" + size + ";0]";
    return list;
}

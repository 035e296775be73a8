/*
 * Holds the entries of a drop-down list and the index of the selected one, with index 0 kept for
 * the empty entry. FillItems rebuilds the entries and resets the selection, so a stored or
 * remembered value has to be selected again afterwards.
 */
#include "pordex/SpezChoiceList.h"

#include "common/StringTool.h"

namespace {

std::string Lower(std::string text)
{
    return CStringTool::MakeLower(text);
}

} // namespace

void SpezChoiceList::FillItems(const std::vector<std::string>& list)
{
    m_items.assign(1, std::string());
    for (const std::string& entry : list)
        m_items.push_back(CStringTool::Trimmed(entry, " \t\r\n"));
    m_selected = 0;
}

int SpezChoiceList::SelectValue(const std::string& text)
{
    if (m_items.empty())
        m_items.emplace_back();
    if (text.empty())
        return m_selected = 0;
    const std::string lower = Lower(text);
    for (std::size_t i = 1; i < m_items.size(); ++i) {
        if (m_items[i] == text)
            return m_selected = static_cast<int>(i);
    }
    // This is a second pass so that an exact entry further down wins over an earlier one differing
    // only in case: with "abc" and "ABC" listed, "ABC" selects index 2, not 1.
    for (std::size_t i = 1; i < m_items.size(); ++i) {
        if (Lower(m_items[i]) == lower)
            return m_selected = static_cast<int>(i);
    }
    m_items.push_back(text);
    return m_selected = static_cast<int>(m_items.size()) - 1;
}

int SpezChoiceList::SelectAfterEdit(const std::string& remembered)
{
    m_selected = 0;
    if (remembered.empty())
        return 0;
    for (std::size_t i = 1; i < m_items.size(); ++i) {
        if (m_items[i].compare(0, remembered.size(), remembered) == 0)
            return m_selected = static_cast<int>(i);
    }
    return 0;
}

std::string SpezChoiceList::SelectedText() const
{
    // SetSelected stores its index unchecked, so the range is tested here.
    if (m_selected < 0 || m_selected >= static_cast<int>(m_items.size()))
        return std::string();
    return m_items[static_cast<std::size_t>(m_selected)];
}

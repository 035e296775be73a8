#pragma once

#include <string>
#include <vector>

// The entries of a drop-down list of classifying texts: always an empty first entry, then the pick
// list. Selecting a stored value picks its exact entry, so a value is never changed into a
// longer one that merely begins like it.
class SpezChoiceList
{
public:
    void FillItems(const std::vector<std::string>& list);
    // "" selects the empty entry; otherwise the exact entry, else the first that matches
    // ignoring case, else the text is appended. Returns the selected index.
    int SelectValue(const std::string& text);
    // After the list was edited: the first entry after the empty one that begins with the
    // remembered text, else the empty entry.
    int SelectAfterEdit(const std::string& remembered);

    const std::vector<std::string>& Items() const { return m_items; }
    int Selected() const { return m_selected; }
    void SetSelected(int index) { m_selected = index; }
    std::string SelectedText() const;

private:
    std::vector<std::string> m_items;
    int m_selected = 0;
};

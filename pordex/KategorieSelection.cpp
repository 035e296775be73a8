/*
 * Reads a category list from a cp1252 file and keeps the choice as one flag per category, in list
 * order. Open comes before any selection: it copies the list, sizes the flags to match and marks
 * the categories named in a stored value. SetSelected then changes single flags, and Value joins
 * the marked categories into the stored form again.
 */
#include "pordex/KategorieSelection.h"

#include "common/StringTool.h"
#include "common/platform/Cp1252.h"
#include "common/platform/FileIo.h"

#include <algorithm>

namespace {

std::string Lower(std::string text)
{
    return CStringTool::MakeLower(text);
}

} // namespace

bool KategorieSelection::LoadCategories(const std::filesystem::path& path, std::vector<std::string>& categories,
                                        UnreadLines* unread)
{
    categories.clear();
    UnreadLines ignored;
    // Bound to the caller's list or to a throwaway one, so the loop can report lines without
    // testing the pointer each time.
    UnreadLines& left = unread ? *unread : ignored;
    left.Clear();
    std::string bytes;
    if (!FileIo::ReadAll(path, bytes))
        return false;
    bool started = false;
    bool stopped = false;
    int number = 0;
    for (const std::string& raw : FileIo::SplitLines(bytes)) {
        ++number;
        if (!started) {
            // A prefix test: further text after the marker does no harm. Lines before the marker
            // are skipped without being reported.
            started = raw.compare(0, 16, "KATEGORIEN START") == 0;
            continue;
        }
        if (raw.compare(0, 16, "KATEGORIEN STOPP") == 0) {
            stopped = true;
            break;
        }
        const std::size_t open = raw.find('[');
        // A missing "[" is passed on as npos, so the single test below covers either bracket
        // missing.
        const std::size_t close = open == std::string::npos ? open : raw.find(']', open + 1);
        if (close == std::string::npos) {
            if (raw.find_first_not_of(" \t") != std::string::npos)
                left.Add(number, Cp1252ToUtf8(raw));
            continue;
        }
        std::string text = Cp1252ToUtf8(raw.substr(open + 1, close - open - 1));
        // The comma separates categories in a stored value; Open would split a category that
        // contained one.
        std::replace(text.begin(), text.end(), ',', '.');
        if (!text.empty())
            categories.push_back(text);
    }
    if (!started)
        left.AddMissingMark("KATEGORIEN START");
    else if (!stopped)
        left.AddMissingMark("KATEGORIEN STOPP");
    return true;
}

void KategorieSelection::Open(const std::vector<std::string>& categories, const std::string& value)
{
    m_categories = categories;
    m_selected.assign(categories.size(), false);
    for (int i = 0; i < CStringTool::GetFieldCount(value, ','); ++i) {
        std::string part = CStringTool::Trimmed(CStringTool::GetField(value, ',', i), " \t\r\n");
        // Value's "A<n>, B" splits at the comma into "A<n>" and "B", so the marker has to go
        // before the comparison.
        if (part.size() >= 3 && part.compare(part.size() - 3, 3, "<n>") == 0)
            part.erase(part.size() - 3);
        if (part.empty())
            continue;
        for (std::size_t c = 0; c < m_categories.size(); ++c) {
            // Compared without regard to case. The first match ends the search, so of two equal
            // categories the earlier one is marked; a part that matches none is dropped from the
            // choice.
            if (Lower(m_categories[c]) == Lower(part)) {
                m_selected[c] = true;
                break;
            }
        }
    }
}

bool KategorieSelection::SetSelected(int index, bool selected)
{
    if (index < 0 || index >= static_cast<int>(m_selected.size()))
        return false;
    // The limit applies just to switching on a flag that is off; selecting a chosen category again
    // or deselecting one still works with three chosen.
    if (selected && !m_selected[static_cast<std::size_t>(index)]
        && std::count(m_selected.begin(), m_selected.end(), true) >= MaxChosen)
        return false;
    m_selected[static_cast<std::size_t>(index)] = selected;
    return true;
}

bool KategorieSelection::IsSelected(int index) const
{
    return index >= 0 && index < static_cast<int>(m_selected.size()) && m_selected[static_cast<std::size_t>(index)];
}

std::vector<std::string> KategorieSelection::Chosen() const
{
    std::vector<std::string> chosen;
    for (std::size_t i = 0; i < m_categories.size(); ++i) {
        if (m_selected[i])
            chosen.push_back(m_categories[i]);
    }
    return chosen;
}

std::string KategorieSelection::Value() const
{
    std::string value;
    const std::vector<std::string> chosen = Chosen();
    // Marker and separator go in front of each text but the first, which gives "A<n>, B<n>, C".
    for (std::size_t i = 0; i < chosen.size(); ++i)
        value += (i ? "<n>, " : "") + chosen[i];
    return value;
}

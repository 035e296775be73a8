/*
 * Keeps the shipped target-curve records in memory and looks one up by its key; Load or AddRecord
 * must have filled them before Find can succeed.
 */
#include "zelk/SollkurvenDaten.h"

#include "zelk/ZelkDataFile.h"

namespace {

// Bracket group n of a record, without its brackets; "" when missing.
std::string BracketGroup(const std::string& text, int n)
{
    // In "[K1][abc]" group 0 is K1 and group 1 is abc. The search resumes after each closing
    // bracket, and a bracket left open counts as a missing group.
    std::size_t pos = 0;
    for (int i = 0;; ++i) {
        const std::size_t open = text.find('[', pos);
        if (open == std::string::npos)
            return {};
        const std::size_t close = text.find(']', open + 1);
        if (close == std::string::npos)
            return {};
        if (i == n)
            return text.substr(open + 1, close - open - 1);
        pos = close + 1;
    }
}

} // namespace

bool CSollkurvenDaten::Load(const std::filesystem::path& programFolder)
{
    std::vector<std::string> groups;
    if (!CZelkDataFile::ReadGroups(programFolder / "sollkurven.dll", groups))
        return false;
    for (const std::string& group : groups)
        if (group[0] != '#')
            m_records.push_back(group);
    return true;
}

bool CSollkurvenDaten::Find(const std::string& key, std::string& curves) const
{
    curves.clear();
    for (const std::string& record : m_records) {
        // A record with this key but no curves ends the search too, and the key is then reported
        // as not found.
        if (BracketGroup(record, 0) == key) {
            curves = BracketGroup(record, 1);
            break;
        }
    }
    return !curves.empty();
}

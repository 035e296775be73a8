/*
 * Keeps four texts of "[size;tick]" tokens and the tower that their ticked sizes make. Opening a
 * tower, ticking and editing the individual sieves each write into m_sets and then run Recompute,
 * which passes all four texts through m_model and takes back the matched sets and the selection. A
 * change can be undone there, so the ticks have to be read again after it. The store is written
 * only when a tower brings a new sieve size or the individual sieves are edited.
 */
#include "common/kurve/SiebturmEditorModel.h"

#include "common/StringTool.h"
#include "common/kurve/IndividuelleSiebeDB.h"

#include <algorithm>
#include <cstdio>

namespace {

// The first tower is one text over two lines: parenthesised, so that it is not taken for two.
const char* const kInitial[SiebturmEditorModel::SetCount] = {
    ("[90.0;0][63.0;0][56.0;0][45.0;0][31.5;0][22.4;0][16.0;0][11.2;0][8.0;0][5.0;0][2.0;0][0.25;0][0.125;0][0.063;0]"
     "[0.02;0]"),
    "[90.0;0][63.0;0][31.5;0][16.0;0][8.0;0][4.0;0][2.0;0][1.0;0][0.5;0][0.25;0][0.125;0][0.063;0][0.02;0]", "", ""};

std::string Token(const std::string& size, bool ticked)
{
    return "[" + size + ";" + (ticked ? "1" : "0") + "]";
}

// The individual sieves as the store keeps them: sizes, not ticks (a tick saved there would tick
// the size in the next definition's tower too), and no text of a tower that is no size.
std::string StoredList(const std::string& set)
{
    std::string unticked = SieveSizeTokens(set);
    // The separator and the bracket are part of the pattern, so only the tick is hit: "[0.1;1]"
    // becomes "[0.1;0]".
    CStringTool::FindReplace(unticked, ";1]", ";0]", true);
    return unticked;
}

} // namespace

const char* SiebturmEditorModel::InitialSet(int set)
{
    return kInitial[set];
}

bool SiebturmEditorModel::Open(const std::string& tower, CIndividuelleSiebeDB& store, std::string* error)
{
    for (int s = 0; s < SetCount; ++s)
        m_sets[static_cast<std::size_t>(s)] = kInitial[s];
    m_sets[IndividualSet] = store.GetSieveList();

    std::vector<std::string> sizes;
    for (int i = 0; i < CStringTool::GetFieldCount(tower, ';'); ++i) {
        const std::string size = CStringTool::GetField(tower, ';', i);
        if (!size.empty())
            sizes.push_back(size);
    }
    bool extended = false;
    for (const std::string& size : sizes) {
        // The "[" and ";" make this a match of the whole size: "8.0" is not found in "[18.0;0]". A
        // new size that the tower names twice is known the second time and so is added once.
        const bool known = std::any_of(m_sets.begin(), m_sets.end(), [&](const std::string& set) {
            return set.find("[" + size + ";") != std::string::npos;
        });
        if (!known) {
            m_sets[IndividualSet] += Token(size, true);
            // A text that IsSieveSize rejects still joins the editor's set, but does not by itself
            // cause a save.
            extended = extended || IsSieveSize(size);
        }
    }
    // Stays true when nothing had to be saved. A failed save does not stop the opening: the sets
    // and the tower are still built below.
    bool saved = true;
    if (extended) {
        store.SetSieveList(StoredList(m_sets[IndividualSet]));
        saved = store.Save(error);
    }
    // With a separator at both ends the first and last sizes match like the others, and "1.5" is
    // not found inside "31.5".
    const std::string t = ";" + tower + ";";
    for (auto& set : m_sets) {
        std::string rebuilt;
        for (int i = 0;; ++i) {
            const std::string inner = CStringTool::GetDelimitedField(set, "[", "]", i);
            if (inner.empty())
                break;
            const std::string size = CStringTool::GetField(inner, ';', 0);
            const bool inTower = t.find(";" + size + ";") != std::string::npos;
            rebuilt += Token(size, inTower);
        }
        set = rebuilt;
    }
    // A stored tower larger than the usual limit must open whole, not come up empty.
    m_max = std::max<int>(DefaultMaxSizes, static_cast<int>(sizes.size()));
    // A new model holds no previous texts, so undoing a change cannot bring back the ticks of a
    // tower opened earlier.
    m_model = CSiebeAuswahlVerwaltung();
    Recompute(0);
    return saved;
}

// Ticks belong to the sizes by position: missing ones count as unticked, surplus ones are ignored.
void SiebturmEditorModel::SetTicks(int set, const std::vector<bool>& ticks)
{
    const std::vector<std::string> sizes = Sizes(set);
    std::string text;
    for (std::size_t i = 0; i < sizes.size(); ++i)
        text += Token(sizes[i], i < ticks.size() && ticks[i]);
    m_sets[static_cast<std::size_t>(set)] = text;
    Recompute(set);
}

// The changed set decides, so a size unticked in the list loses its tick in the other sets too.
// The editor keeps the new list even when the save fails.
bool SiebturmEditorModel::SetIndividualSieves(const std::string& list, CIndividuelleSiebeDB& store, std::string* error)
{
    m_sets[IndividualSet] = list;
    Recompute(IndividualSet);
    store.SetSieveList(StoredList(list));
    return store.Save(error);
}

void SiebturmEditorModel::Recompute(int changed)
{
    // The limit, the changed set and all four texts must be in before the first getter, because
    // that getter triggers the rebuild. All sets are then copied back, since a tick in one can
    // alter the others.
    m_model.SetParameters(SetCount, m_max);
    m_model.SetMode(changed);
    for (int s = 0; s < SetCount; ++s)
        m_model.SetSieveText(s, m_sets[static_cast<std::size_t>(s)]);
    for (int s = 0; s < SetCount; ++s)
        m_sets[static_cast<std::size_t>(s)] = m_model.GetSieveSet(s);
    m_selection = m_model.GetSelection();
}

std::vector<std::string> SiebturmEditorModel::Sizes(int set) const
{
    std::vector<std::string> sizes;
    for (int i = 0;; ++i) {
        const std::string inner = CStringTool::GetDelimitedField(m_sets[static_cast<std::size_t>(set)], "[", "]", i);
        if (inner.empty())
            break;
        sizes.push_back(CStringTool::GetField(inner, ';', 0));
    }
    return sizes;
}

// Walks the tokens exactly as Sizes does, so entry i here is the tick of size i there.
std::vector<bool> SiebturmEditorModel::Ticks(int set) const
{
    std::vector<bool> ticks;
    for (int i = 0;; ++i) {
        const std::string inner = CStringTool::GetDelimitedField(m_sets[static_cast<std::size_t>(set)], "[", "]", i);
        if (inner.empty())
            break;
        ticks.push_back(CStringTool::GetField(inner, ';', 1) == "1");
    }
    return ticks;
}

// Pads both sides of the point so that the points line up in a fixed-width font: "31.5" gives "
// 31.5  ". A size without a point comes back unpadded.
std::string SiebturmEditorModel::EntryText(const std::string& size)
{
    const std::size_t point = size.find('.');
    if (point == std::string::npos)
        return size;
    char text[64];
    std::snprintf(text, sizeof text, "%3s.%-3s", size.substr(0, point).c_str(), size.substr(point + 1).c_str());
    return text;
}

std::string SiebturmEditorModel::CleanName(const std::string& name)
{
    std::string out = name;
    for (char& c : out) {
        if (c == '[')
            c = '(';
        else if (c == ']')
            c = ')';
        else if (c == '~' || c == '$')
            c = '-';
    }
    return out;
}

/*
 * Holds several sieve sets as texts of "[size;flag]" entries and works out one common list of the
 * switched-on sizes, largest first. The setters store their values and mark the state dirty; the
 * getters run Rebuild when it is. Rebuild carries the current set's flags over to the other sets,
 * gathers the sizes, and then either takes the new selection or puts the previous texts back.
 */
#include "common/kurve/SiebeAuswahlVerwaltung.h"

#include "common/NumberText.h"
#include "common/StringTool.h"

#include <algorithm>
#include <vector>

void CSiebeAuswahlVerwaltung::SetParameters(int setCount, int maxSizes)
{
    // The clamp keeps the loops up to m_count inside the arrays.
    m_count = std::clamp(setCount, 0, MaxSets);
    m_max = maxSizes;
    m_dirty = true;
}

void CSiebeAuswahlVerwaltung::SetMode(int currentSet)
{
    m_current = currentSet;
    m_dirty = true;
}

void CSiebeAuswahlVerwaltung::SetSieveText(int set, const std::string& text)
{
    if (set < 0 || set >= MaxSets)
        return;
    // Rebuild falls back on this text when the sizes become too many.
    m_previous[static_cast<std::size_t>(set)] = m_texts[static_cast<std::size_t>(set)];
    m_texts[static_cast<std::size_t>(set)] = text;
    m_dirty = true;
}

std::string CSiebeAuswahlVerwaltung::GetSieveSet(int set)
{
    // Rebuild comes first because it may change the texts themselves.
    if (m_dirty)
        Rebuild();
    if (set < 0 || set >= MaxSets)
        return std::string();
    return m_texts[static_cast<std::size_t>(set)];
}

std::string CSiebeAuswahlVerwaltung::GetSelection()
{
    if (m_dirty)
        Rebuild();
    return m_selection;
}

void CSiebeAuswahlVerwaltung::Rebuild()
{
    m_dirty = false;
    ++m_rebuilds;
    if (m_current >= 0 && m_current < m_count) {
        const std::string current = m_texts[static_cast<std::size_t>(m_current)];
        for (int i = 0;; ++i) {
            const std::string inner = CStringTool::GetDelimitedField(current, "[", "]", i);
            if (inner.empty())
                break;
            const std::string token = "[" + inner + "]";
            std::string flipped = token;
            // The second replacement runs only when the first found nothing, or it would turn the
            // flag straight back. With "[8;1]" in the current set, "[8;0]" in the others becomes
            // "[8;1]".
            if (CStringTool::FindReplace(flipped, ";0]", ";1]", false) == 0)
                CStringTool::FindReplace(flipped, ";1]", ";0]", false);
            if (flipped == token)
                continue;
            for (int s = 0; s < m_count; ++s) {
                if (s != m_current)
                    CStringTool::FindReplace(m_texts[static_cast<std::size_t>(s)], flipped, token, true);
            }
        }
    }

    std::vector<std::string> sizes;
    for (int s = 0; s < m_count; ++s) {
        for (int i = 0;; ++i) {
            const std::string inner = CStringTool::GetDelimitedField(m_texts[static_cast<std::size_t>(s)], "[", "]", i);
            if (inner.empty())
                break;
            if (inner.find(";0") != std::string::npos)
                continue;
            const std::string size = CStringTool::GetField(inner, ';', 0);
            if (std::find(sizes.begin(), sizes.end(), size) == sizes.end())
                sizes.push_back(size);
        }
    }
    std::vector<std::string> ordered;
    for (const std::string& size : sizes) {
        const double value = ParseDouble(size);
        if (value <= 0.0)
            continue;
        // Each size goes in before the first smaller one, so 2, 8, 4 ends as 8, 4, 2.
        auto at =
            std::find_if(ordered.begin(), ordered.end(), [&](const std::string& o) { return ParseDouble(o) < value; });
        ordered.insert(at, size);
    }

    // On this way out m_selection keeps its earlier value. As m_dirty is already false, the
    // getters answer with the restored texts until a setter is called.
    if (static_cast<int>(ordered.size()) > m_max) {
        for (int s = 0; s < m_count; ++s)
            m_texts[static_cast<std::size_t>(s)] = m_previous[static_cast<std::size_t>(s)];
        return;
    }
    std::string selection;
    for (std::size_t i = 0; i < ordered.size(); ++i)
        selection += (i ? ";" : "") + ordered[i];
    m_selection = selection;
}

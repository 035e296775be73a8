#pragma once

#include "common/kurve/SiebeAuswahlVerwaltung.h"

#include <array>
#include <string>
#include <vector>

class CIndividuelleSiebeDB;

// The sieve-tower editor's state: the four sieve sets (crushed, round, a hidden one and the
// individual sieves), their ticks kept alike across sets, and the tower they make.
class SiebturmEditorModel
{
public:
    static constexpr int SetCount = 4;
    static constexpr int IndividualSet = 3;
    static constexpr int DefaultMaxSizes = 19;
    static const char* InitialSet(int set);

    // Takes the individual sieves of the store and ticks the sizes of the tower (";"-joined).
    // A size that no set holds is added ticked to the individual sieves and the store is
    // saved; false with the reason when that save failed.
    bool Open(const std::string& tower, CIndividuelleSiebeDB& store, std::string* error = nullptr);

    // The user changed the ticks of a set; a change beyond the largest tower is undone.
    void SetTicks(int set, const std::vector<bool>& ticks);
    // The individual sieves were edited: a new set 3 (all unticked), saved to the store.
    bool SetIndividualSieves(const std::string& list, CIndividuelleSiebeDB& store, std::string* error = nullptr);

    const std::string& SetText(int set) const { return m_sets[static_cast<std::size_t>(set)]; }
    std::vector<std::string> Sizes(int set) const;
    std::vector<bool> Ticks(int set) const;
    // The tower: every ticked size once, largest first, joined by ";".
    const std::string& Selection() const { return m_selection; }
    int MaxSizes() const { return m_max; }

    // A size as a list shows it: "%3s.%-3s" around the point ("  8.0  ", "  0.063").
    static std::string EntryText(const std::string& size);
    // The editor's name as returned: brackets made round, "~" and "$" made "-".
    static std::string CleanName(const std::string& name);

private:
    void Recompute(int changed);

    std::array<std::string, SetCount> m_sets;
    CSiebeAuswahlVerwaltung m_model;
    std::string m_selection;
    int m_max = DefaultMaxSizes;
};

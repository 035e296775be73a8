#pragma once

#include <array>
#include <string>

// Several sieve sets ("[size;tick]" tokens) whose ticked sizes together make one tower. A
// size keeps the same tick in every set that holds it (the set changed last decides), the
// tower holds at most a given number of sizes, and a change that would exceed it is undone.
class CSiebeAuswahlVerwaltung
{
public:
    static constexpr int MaxSets = 100;

    void SetParameters(int setCount, int maxSizes);
    void SetMode(int currentSet);
    // The set's previous text becomes its text before this call.
    void SetSieveText(int set, const std::string& text);
    std::string GetSieveSet(int set);
    // The ticked sizes, each once, largest first, joined by ";".
    std::string GetSelection();
    // How often the sets were rebuilt (a getter rebuilds only after a setter).
    int RebuildCount() const { return m_rebuilds; }

private:
    void Rebuild();

    int m_count = 0;
    int m_current = 0;
    std::array<std::string, MaxSets> m_texts;
    std::array<std::string, MaxSets> m_previous;
    std::string m_selection;
    int m_max = 0;
    bool m_dirty = false;
    int m_rebuilds = 0;
};

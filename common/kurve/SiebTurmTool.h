#pragma once

#include <string>
#include <vector>

// The sizes of a sieve tower text, sorted by value: a tower is blank-separated in a definition
// (smallest first) and ";"-separated in the tower editor (largest first).
class CSiebTurmTool
{
public:
    // Splits at the separator and sorts largest first (equal values keep their order). Empty
    // parts, such as a double blank, are skipped rather than ending the tower, so no size is
    // lost. False when no size was read.
    bool Load(const std::string& text, const std::string& separator);
    std::string Join(const std::string& separator) const;
    std::string JoinAscending(const std::string& separator) const;
    const std::vector<std::string>& Sizes() const { return m_sizes; }

private:
    std::vector<std::string> m_sizes;
};

// Load with one separator, JoinAscending with the other.
std::string ConvertTowerList(const std::string& text, const std::string& separatorIn, const std::string& separatorOut);

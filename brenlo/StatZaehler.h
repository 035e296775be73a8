#pragma once

#include <string>
#include <vector>

// Counts the tests of one listing column: how many were made, how many carry no red mark
// ("_*") and how many no mark at all ("_*" or the orange "_#").
class StatZaehler
{
public:
    enum Kind { Conformity, Sieve, Secondary };

    StatZaehler(Kind kind, int field) : m_kind(kind), m_field(field) { }

    void Reset() { m_counted = m_noRed = m_noMark = 0; }
    // groups: the test line's groups.
    void Count(const std::vector<std::string>& groups);

    int Counted() const { return m_counted; }
    // "" when nothing was counted.
    std::string OkText() const;
    std::string PercentText() const;

private:
    Kind m_kind;
    int m_field;
    int m_counted = 0;
    int m_noRed = 0;
    int m_noMark = 0;
};

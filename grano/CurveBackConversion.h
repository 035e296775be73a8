#pragma once

#include <string>
#include <vector>

// Turns retained masses into passings for the curve editor and the edited passings back
// into retained masses.
class CurveBackConversion
{
public:
    // ";" + the passing of each row from the pan up, in % with five decimals: field 1 is the
    // pan's share, the last field 100. "" when the masses sum to nothing.
    static std::string PassingFromMasses(const std::string& masses);

    // The editor's points (smallest sieve first) turned into one mass text per row, row 0
    // the largest sieve and the last row the pan, adding up to total (tenths of a gram).
    static std::vector<std::string> MassesFromPoints(const std::string& pointText, const std::string& total);
};

#pragma once

#include <string>

// What a railway-ballast grading decides beside its rows' own verdicts: the undersize note at
// 0.5 mm, and the tolerance by which a grading that misses its own limit at 50 or 63 mm still
// conforms (EN 13450 only, both tolerance limits met, every other row met). grano decides it
// while computing; the store rebuilds it from the rows grano kept when that line was lost.
class BallastTolerance
{
public:
    // A dry sieving passing 0.5 to 1 % at 0.5 mm against "<= 1.0" gets the undersize note.
    static bool Undersize(const std::string& limit, double passing, bool drySieving);
    // The sieves the tolerance covers.
    static bool Covers(double sieve);

    // Takes the row of a covered sieve: whether its own limit is met and what it measured.
    // True when the tolerance limit of that sieve is met.
    bool Take(double sieve, bool ownMet, const std::string& measured);
    // The grading conforms by the tolerance.
    bool Holds(bool en13450, bool anyRowNotMet) const;

private:
    bool m_met50 = false;
    bool m_met63 = false;
    bool m_tolerance50 = false;
    bool m_tolerance63 = false;
};

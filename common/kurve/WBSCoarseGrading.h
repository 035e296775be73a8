#pragma once

#include <string>

// The coarse gradings of armourstone: up to five sieve sizes in mm with the
// admissible passing in mass-% for each ("0-5"), and the largest size of the
// class, of the class last loaded. A class of four sieves has 0 and "" fifth.
class WBSCoarseGrading
{
public:
    static constexpr int kSieves = 5;

    WBSCoarseGrading();

    // Loads a built-in class by its exact name ("CP 45/125"); the name is kept
    // either way. An unknown name leaves sizes of 0 and empty ranges and
    // returns false.
    bool Load(const std::string& name);
    bool IsLoaded() const { return m_loaded; }

    const std::string& GetName() const { return m_name; }
    // Sieve and range i (0..4); 0 and "" outside.
    double GetSieve(int i) const;
    std::string GetRange(int i) const;
    double GetUpperSize() const { return m_upperSize; }

    // The range of the first sieve of exactly this size; "" when none is.
    std::string GetRangeForSieve(double size) const;

    // Band 0..5 of a stone size between the sieve sizes.
    int Classify(double size) const;

private:
    std::string m_name;
    double m_sieves[kSieves];
    std::string m_ranges[kSieves];
    double m_upperSize = 0.0;
    bool m_loaded = false;
};

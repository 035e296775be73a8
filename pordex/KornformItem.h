#pragma once

#include <string>
#include <vector>

// The particle-shape requirement: the limit for the share of badly shaped particles, and
// either one measured value (mode 0) or values per fraction (mode 1, with the fraction list).
// Item: "VA_KORNF|requirement|mode|4.0-5.0_5.0-5.6...".
struct KornformItem
{
    std::string requirement;
    int mode = 0;
    std::vector<std::string> fractions; // "4.0 - 5.0" as listed

    static const char* DefaultFractions();
    static KornformItem Parse(const std::string& item);
    std::string Format() const;

    // Adds "lower - upper" before the first fraction whose lower size is greater; returns its
    // index, or -1 when either size is empty.
    int AddFraction(const std::string& lower, const std::string& upper);
    // Removes a fraction while at least two are listed; returns the index to select, -1 when
    // nothing was removed.
    int RemoveFraction(int index);
    // "," -> "." and trimmed, as the requirement edit is cleaned when left.
    static std::string CleanText(const std::string& text);
};

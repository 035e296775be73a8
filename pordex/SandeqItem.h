#pragma once

#include "pordex/DefinitionValues.h"

#include <string>

// The sand-equivalent requirement: relation, mean value, value of the last suitability test
// and its date ("VA_SANDEQ|_GE|65|70|12.03.2024").
struct SandeqItem
{
    std::string relation; // "<", "<=", ">", ">=" or ""
    std::string mean;
    std::string last;
    CalendarDay date; // today when the item holds no date

    static SandeqItem Parse(const std::string& item, const CalendarDay& today);
    // Sets fields 0 to 4 of the old item in place; later fields of an older item stay.
    std::string Format(const std::string& key, const std::string& oldItem) const;
};

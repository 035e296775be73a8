#pragma once

#include <string>

// Range tests of the armourstone sheets on a range text "lo-hi" (each end read as a
// number). The tolerance of 0.0001 keeps a value shown on a limit inside it.
bool IsInRangeInclusive(double value, const std::string& range);
bool IsInRangeStrict(double value, const std::string& range);

#pragma once

#include <string>

// The date texts of a statistics file: "yyyy-mm-dd" on the file, "dd.mm.yyyy" on screen.
namespace stat_date {

// A 10-character "yyyy-mm-dd" becomes "dd.mm.yyyy"; anything else stays as it is.
std::string FormatStatDate(const std::string& text);

// True when from is a valid Monday and to is six days later; week is then from's ISO week.
// Both dates in the form of the first: 10 characters "yyyy-mm-dd", otherwise "yyyymmdd".
bool IsWeekRange(const std::string& from, const std::string& to, int& week);

} // namespace stat_date

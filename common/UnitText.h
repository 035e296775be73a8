#pragma once

#include <string>

// A label or unit text ("ri [M.-%]", "T/U/S [M.-%]:") with the unit of shares by mass in the
// current language; printing as for TranslateString.
std::string UnitText(const std::string& german, bool printing = false);

#pragma once

#include <string>

// Text id of the unit of shares by mass, "M.-%" (block 22100, see OwnTextIds.h).
inline constexpr int kTextMassPercentUnit = 22103;

// A label or unit text ("ri [M.-%]", "T/U/S [M.-%]:") with the unit of shares by mass in the
// current language; printing as for TranslateString.
std::string UnitText(const std::string& german, bool printing = false);

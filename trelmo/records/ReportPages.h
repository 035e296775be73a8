#pragma once

#include <array>

// The report page kinds in the order the pages are printed.
inline constexpr std::array<const char*, 8> kReportPages = {"SEITE_A", "SEITE_B", "SEITE_C", "SEITE_D",
                                                            "SEITE_E", "SEITE_F", "SEITE_X", "SEITE_Y"};

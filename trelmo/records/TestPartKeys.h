#pragma once

#include <array>

// The test-part keys of field 29, in the fixed order of a new test-part list.
inline constexpr std::array<const char*, 22> kTestPartKeys = {
    "VA_GRUND",       "VA_SIEBL",          "VA_KORNF",         "VA_PLATT",
    "VA_ORGAN",       "VA_BRUCH",          "VA_PETRO",         "VA_RCZUS",
    "VA_WASSERG",     "VA_SANDEQ",         "VA_FLIESSK",       "VA_ALKALI",
    "VA_ROHDI",       "VA_WBS",            "VA_100MM",         "VA_GS_KORNFORM",
    "VA_GS_UMWELT",   "VA_GS_WASSER",      "VA_GS_KRISTALL",   "VA_GS_PLATTIGKEIT",
    "VA_GS_LAENGER100", "VA_GS_REINHEIT",
};

// Older keys: still answered by the applicability rule, never put into a new list.
inline constexpr std::array<const char*, 3> kOlderTestPartKeys = {"VA_REINH", "VA_KRIST", "VA_UMWEL"};

// The report page kinds in the order the pages are printed.
inline constexpr std::array<const char*, 8> kReportPages = {
    "SEITE_A", "SEITE_B", "SEITE_C", "SEITE_D", "SEITE_E", "SEITE_F", "SEITE_X", "SEITE_Y"};

#pragma once

// Text ids of the armourstone sheets and pages that the inherited texts do not cover. They
// keep their numbers for good: the language files store texts by id. The texts the sheets store
// are in common/StoredText.h.
inline constexpr int kTextWbsWeightNone = 7440;     // "keine"
inline constexpr int kTextWbsWeightLight = 7441;    // "Leicht"
inline constexpr int kTextWbsWeightHeavy = 7442;    // "Schwer"
inline constexpr int kTextWbsRangeColumn = 7443;    // "Bereich"
inline constexpr int kTextWbsActualColumn = 7444;   // "Ist"
inline constexpr int kTextWbsRequiredColumn = 7445; // "Soll"
inline constexpr int kTextWbsMetColumn = 7446;      // "erfüllt"
inline constexpr int kTextWbsDust = 20808;          // "Staub", a line of the evaluation text
inline constexpr int kTextWbsTotalMass = 20809;     // "Masse Gesamtprobe", a line of the evaluation text

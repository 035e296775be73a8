#pragma once

// Texts of the sieve-analysis program's windows that were added to the inherited ones
// (block 20200-20399).
inline constexpr int kTextGranoTakeCurveChanges = 20200; // "Sollen die Änderungen an der Sieblinie übernommen werden?"
inline constexpr int kTextGranoHandBackLost = 20290;     // the report of a saved grading did not arrive
inline constexpr int kTextGranoReportLost = 20291;       // the report did not arrive (what became of it follows)
inline constexpr int kTextGranoSavedTaken = 20292;       // ... a main program has taken the grading meanwhile
inline constexpr int kTextGranoSavedKeptAside = 20293;   // ... a main program kept it aside, its name follows
inline constexpr int kTextGranoDriedSample = 20202;      // "Getrocknete Probe", the total of a washed two-stage sieving
inline constexpr int kTextGranoReplaceMasses = 20203;    // an entry dialog's hand-back would replace the page's masses

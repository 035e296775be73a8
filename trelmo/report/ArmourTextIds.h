#pragma once

// Text ids of the armourstone pages that the inherited texts do not cover. Their table
// captions once shared ids with the chart titles, which a language file cannot translate
// twice; they have ids of their own. Each keeps its number for good.
inline constexpr int kTextArmourValidValues = 20800;     // "Anz. gültige"
inline constexpr int kTextArmourShapeTableTitle = 20801; // "Tabelle der Steinform"
inline constexpr int kTextArmourSieveColumn = 20802;     // "Sieb [mm]"
inline constexpr int kTextArmourActual = 20803;          // "Ist"
inline constexpr int kTextArmourRequired = 20804;        // "Soll"
inline constexpr int kTextArmourMet = 20805;             // "erfüllt?"

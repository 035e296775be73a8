#pragma once

// Text ids of page C's sections (crushed faces, recycled composition, sand equivalent, grains
// longer than 100 mm), inherited numbers named where the sections use them. Ids of page C's
// own texts are in ReportTextIds.h.

inline constexpr int kTextCrushedFacesTitle = 5006; // "Bruchflächigkeit"
inline constexpr int kTextSampleMass = 6178;        // "Einwaage"

// The recycled composition: the railway grain class's table and the recycled building
// material's.
inline constexpr int kTextRailCompositionTitle = 6148;    // "Stoffliche Zusammensetzung"
inline constexpr int kTextRailCompositionMaterial = 6149; // "Material"
inline constexpr int kTextRailCompositionMass = 6150;     // "Masse\n[g]"
inline constexpr int kTextRailCompositionShare = 6151;    // "Anteil\n[M.-%]"
inline constexpr int kTextCompositionTitle = 6152;        // "Stoffliche Zusammensetzung"
inline constexpr int kTextCompositionMaterial = 6153;     // "Material"
inline constexpr int kTextCompositionMass = 6154;         // "Masse\n[g]"
inline constexpr int kTextCompositionShare = 6155;        // "Anteil\n[M.-%]"
inline constexpr int kTextCompositionRequired = 6156;     // "Anforderung\n[M.-%]"
inline constexpr int kTextCompositionMet = 6157;          // "Anforderung\nerfüllt"

// The older crushed-faces table.
inline constexpr int kTextOlderFullyRounded = 6204;     // "vollrundflächig"
inline constexpr int kTextOlderCrushed = 6205;          // "bruchflächig"
inline constexpr int kTextOlderCrushedHead = 6207;      // "gebrochene"
inline constexpr int kTextOlderSurfaceHead = 6208;      // "Oberfläche"
inline constexpr int kTextOlderSumSurface = 6215;       // "gebr. Oberfläche"
inline constexpr int kTextOlderSum = 6216;              // "Summe"
inline constexpr int kTextOlderTotal = 6217;            // "Gesamt:"
inline constexpr int kTextOlderRequired = 6218;         // "Sollwert:"
inline constexpr int kTextOlderRequiredMet = 6219;      // "Sollw. erfüllt?"
inline constexpr int kTextOlderOverHalfSurface = 6223;  // "gebr. Oberfläche"
inline constexpr int kTextOlderOverHalfRequired = 6224; // "Soll"
inline constexpr int kTextOlderOverHalfMet = 6225;      // "Soll erfüllt?"

// Grains longer than 100 mm.
inline constexpr int kTextLongGrainTitle = 6355;      // "Bestimmung der Körner mit einer Länge > 100 mm"
inline constexpr int kTextLongGrainMet = 6356;        // "Anforderung erfüllt: Ja"
inline constexpr int kTextLongGrainNotMet = 6357;     // "Anforderung erfüllt: Nein"
inline constexpr int kTextLongGrainMassHead = 6358;   // "Körner länger"
inline constexpr int kTextLongGrainMassHead2 = 6359;  // "als 100 mm"
inline constexpr int kTextLongGrainShareHead = 6360;  // "Anteil der Körner"
inline constexpr int kTextLongGrainShareHead2 = 6361; // "länger als 100 mm"
inline constexpr int kTextLongGrainRequired = 6362;   // "Soll"
inline constexpr int kTextSandEqRequired = 6396;      // "Soll [%]"

// The crushed-faces table by method.
inline constexpr int kTextMethodAmountHead = 7510; // "Menge aus\tSieblinie\tM1"
inline constexpr int kTextMethodClassHeads = 7511; // "vollst. gebr.\ttw. gebr.\tSonstige\t..."
inline constexpr int kTextMethodSum = 7514;        // "Summe"
inline constexpr int kTextMethodSizeClass = 7515;  // "Kornklasse"
inline constexpr int kTextMethodSumRow = 7516;     // "Summe:"
inline constexpr int kTextMethodResult = 7517;     // "Ergebnis"
inline constexpr int kTextMethodRounded = 7518;    // "ganzz. ger.:"
inline constexpr int kTextMethodWeighted = 7519;   // "Gewichtete"
inline constexpr int kTextMethodMeanValues = 7520; // "gem. Werte:"
inline constexpr int kTextMethodRequired = 7521;   // "Sollwert:"
inline constexpr int kTextMethodMet = 7522;        // "Erfüllt:"

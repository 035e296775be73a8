#pragma once

// Texts the material-definition program adds to its inherited ones (block 21460-21499).
inline constexpr int kTextPordexRunning = 21460;       // "Die Materialdefinitionsverwaltung läuft bereits!"
inline constexpr int kTextPordexCaption = 21461;       // "Materialdefinitionsverwaltung", the caption of that message
inline constexpr int kTextPordexSmallestShare = 21462; // "min.", a composition row's smallest share
inline constexpr int kTextPordexLargestShare = 21463;  // "max.", a composition row's largest share
// The two value fields of a sieve requirement, named apart in a refusal.
inline constexpr int kTextRequirementLower = 21464; // "Prozentwert, untere Grenze"
inline constexpr int kTextRequirementValue = 21465; // "Prozentwert"
// From the block 23200: a composition row refused for a constituent another row holds.
inline constexpr int kTextPordexConstituentTwice = 23250; // "Der Bestandteil \"%1\" steht schon in Zeile %2."

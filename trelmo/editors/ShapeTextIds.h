#pragma once

#include "common/StoredText.h" // the labels and choices stored into records

// Text ids of the particle-shape, flakiness and petrography editors: captions, messages and
// the labels their openers store into report lines. Each id keeps its number for good. The
// caption of the message that no sieving is there yet is kTextNoDataCaption (5232).
inline constexpr int kTextRailwayShapeCaption = 5229;     // "Kornform    Prüf-Nr."
inline constexpr int kTextBallastShapeCaption = 5230;     // "Kornformkennzahl  Prüf-Nr.: "
inline constexpr int kTextShapeNoSieving = 5231;          // "Es sind noch keine Siebungsdaten vorhanden!"
inline constexpr int kTextPetroCaption = 5300;            // "Petrographie   Prüf-Nr.: "
inline constexpr int kTextBallastFlakinessCaption = 5310; // "Plattigkeitskennzahl  Prüf-Nr.: "
inline constexpr int kTextFlakinessNoSieving = 5320;      // "Es sind noch keine Siebungsdaten vorhanden!"

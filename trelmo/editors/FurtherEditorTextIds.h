#pragma once

#include "common/StoredText.h" // the labels and choices stored into records

// Text ids of the captions, messages and report labels of the flow-coefficient,
// crystallisation, over-100-mm, ballast-purity and environmental-compatibility editors.
inline constexpr int kTextFlowCaption = 5120;        // "Fließkoeffizient   Prüf-Nr.: "
inline constexpr int kTextNoDataCaption = 5232;      // "Keine Daten vorhanden"
inline constexpr int kTextCrystalCaption = 5233;     // "Kristallisation   Prüf-Nr.: "
inline constexpr int kTextCrystalNoSieving = 5234;   // "Es sind noch keine Siebungsdaten vorhanden!"
inline constexpr int kTextOver100Caption = 5250;     // "Körner länger 100 mm    Prüf-Nr.: "
inline constexpr int kTextPurityCaption = 5330;      // "Reinheit/Gesteinsbeschaffenheit   Prüf-Nr.: "
inline constexpr int kTextPurityIncomplete = 5331;   // note: every constituent needs a mass
inline constexpr int kTextPurityNoteCaption = 5332;  // "Reinheit/Gesteinsbeschaffenheit"
inline constexpr int kTextEnvironmentCaption = 5350; // "Umweltverträglichkeit    Prüf-Nr.: "

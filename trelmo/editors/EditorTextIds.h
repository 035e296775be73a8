#pragma once

#include "common/StoredText.h" // the labels and choices stored into records

// Text ids of the editors' captions and of the labels they store into records. The language
// files keep texts by id, so each id keeps its number for good.
inline constexpr int kTextViewOnlyCancel = 5121;       // "zurück"
inline constexpr int kTextBasicCaption = 5210;         // "Grunddaten    Prüf-Nr.: "
inline constexpr int kTextTakeOverButton = 5211;       // "&Daten übernehmen aus Prüf-Nr. "
inline constexpr int kTextTakeOverQuestion = 5212;     // overwrite question
inline constexpr int kTextTakeOverTitle = 5213;        // "Datenübernahme"
inline constexpr int kTextTrackFlagChanged = 5214;     // sampling in the track changed
inline constexpr int kTextRadioRail = 5226;            // "an der Bahn-"
inline constexpr int kTextRadioRailShort = 5227;       // "Bahn-"
inline constexpr int kTextAbsorptionCaption = 5370;    // "Wasseraufnahme    Prüf-Nr.: "
inline constexpr int kTextWaterContentCaption = 5380;  // "Wassergehalt   Prüf-Nr.: "
inline constexpr int kTextAlkaliCaption = 5030;        // "Alkaliempfindliche Bestandteile         Prüf-Nr.: "
inline constexpr int kTextCrushedModes = 2002;         // mode list, entries separated by "\n"
inline constexpr int kTextCrushedClearQuestion = 5440; // "Alte Eingabefelder löschen ?\n"
inline constexpr int kTextCrushedOneRowResult = 5441;  // "Ergebnis ganzzahlig gerundet:"
inline constexpr int kTextCrushedMeanResult = 5442;    // "Gemittelte, gewichtete Werte:"

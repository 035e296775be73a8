#pragma once

// Text ids of the editors' captions and of the labels they store into records. The language
// files keep texts by id, so each id keeps its number for good.
inline constexpr int kTextViewOnlyCancel = 5121;       // "zurück"
inline constexpr int kTextWaterContentLabel = 5180;    // "Wassergehalt" (report line)
inline constexpr int kTextBasicCaption = 5210;         // "Grunddaten    Prüf-Nr.: "
inline constexpr int kTextTakeOverButton = 5211;       // "Daten übernehmen aus Prüf-Nr. "
inline constexpr int kTextTakeOverQuestion = 5212;     // overwrite question
inline constexpr int kTextTakeOverTitle = 5213;        // "Datenübernahme"
inline constexpr int kTextTrackFlagChanged = 5214;     // sampling in the track changed
inline constexpr int kTextPlaceWorks = 5215;           // "im Werk"
inline constexpr int kTextPlaceRcPlant = 5216;         // "an der RC-Anlage"
inline constexpr int kTextPlaceRailLoading = 5217;     // "an der Bahnverladung"
inline constexpr int kTextPlaceLorryLoading = 5218;    // "an der Lkw-Verladung"
inline constexpr int kTextWithCleaning = 5219;         // "mit Nachreinigung"
inline constexpr int kTextWithoutCleaning = 5220;      // "ohne Nachreinigung"
inline constexpr int kTextWheelLoader = 5221;          // "mit Radlader"
inline constexpr int kTextFromSilo = 5222;             // "aus Silo/-auslauf"
inline constexpr int kTextFromConveyor = 5223;         // "vom Verladeband"
inline constexpr int kTextBeltDischarge = 5224;        // "Bandabwurf"
inline constexpr int kTextOpenStockpile = 5225;        // "Freilager (Halde)"
inline constexpr int kTextRadioRail = 5226;            // "an der Bahn-"
inline constexpr int kTextRadioRailShort = 5227;       // "Bahn-"
inline constexpr int kTextOrganicLighter = 5290;       // "heller als Farbbezugslösung"
inline constexpr int kTextOrganicDarker = 5291;        // "dunkler als Farbbezugslösung"
inline constexpr int kTextOrganicColour = 5292;        // "Farbe" (report sentence)
inline constexpr int kTextOrganicHarmless = 5293;      // conclusion for "lighter"
inline constexpr int kTextOrganicFurtherTest = 5294;   // conclusion for "darker"
inline constexpr int kTextAbsorptionCaption = 5370;    // "Wasseraufnahme    Prüf-Nr.: "
inline constexpr int kTextWaterContentCaption = 5380;  // "Wassergehalt   Prüf-Nr.: "
inline constexpr int kTextColourlessToYellow = 5420;   // colour list entry "farblos bis gelb"
inline constexpr int kTextReddishToBlack = 5421;       // colour list entry "rötlich bis schwarz"
inline constexpr int kTextAlkaliCaption = 5030;        // "Alkaliempfindliche Bestandteile         Prüf-Nr.: "
inline constexpr int kTextCrushedModes = 2002;         // mode list, entries separated by "\n"
inline constexpr int kTextCrushedClearQuestion = 5440; // "Alte Eingabefelder löschen ?\n"
inline constexpr int kTextCrushedOneRowResult = 5441;  // "Ergebnis ganzzahlig gerundet:"
inline constexpr int kTextCrushedMeanResult = 5442;    // "Gemittelte, gewichtete Werte:"

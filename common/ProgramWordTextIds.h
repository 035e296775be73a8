#pragma once

// Texts that windows, messages and pages showed in German in every language, given ids of
// their own (the words the programs store are in StoredText.h).
inline constexpr int kTextErrorCaption = 23230;       // "FEHLER"
inline constexpr int kTextNoProgramFolder = 23231;    // "Der Programmordner kann nicht ermittelt werden."
inline constexpr int kTextSplashSubtitle = 23232;     // "Gesteinsprüfung"
inline constexpr int kTextAxisLabelsTooEarly = 23233; // "WARNUNG:\nSetXAchsenWert() darf nur NACH Create() ..."
inline constexpr int kTextMarkersTooEarly = 23234;    // "WARNUNG:\nSetDreieck() darf nur NACH Create() ..."
inline constexpr int kTextShapeHeadTop = 23235;       // the armourstone shape grid's head, first line
inline constexpr int kTextShapeHeadBottom = 23236;    // and its second line
inline constexpr int kTextChooseSignature = 23237;    // "Unterschriften-Bitmap auswählen"
inline constexpr int kTextBitmapFiles = 23238;        // "Windows-Bitmap (*.bmp)"
inline constexpr int kTextChooseDataFolder = 23240;   // "Bitte Datenverzeichnis auswählen:"
inline constexpr int kTextFolderInUse =
    23241; // "Der Pfad ...\n%1\n... wird bereits von einem anderen Werk genutzt. ..."
inline constexpr int kTextNoFolderHint = 23242;    // " <-- bitte Datenpfad wählen"
inline constexpr int kTextMaterialChanged = 23243; // "Achtung!\nMaterial \"%1\" geändert in:\n"
inline constexpr int kTextLockNoFolder = 23244;    // "kein Daten-Ordner bekannt"
inline constexpr int kTextLockNoNames = 23245;     // "Rechner- oder Benutzername unbekannt"
inline constexpr int kTextNewCategories = 23246;   // "Neue Kategorie Datenbank übernehmen ?"

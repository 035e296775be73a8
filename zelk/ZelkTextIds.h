#pragma once

// Texts the mix-design program adds to its inherited ones (block 21000-21199).
inline constexpr int kTextMixNotAMix = 21000;      // the file holds no mix entry at all
inline constexpr int kTextMixLinesDropped = 21001; // lines of the file that are not taken over
inline constexpr int kTextMixSavedAsNew = 21002;   // so the first save writes a new file

// Window texts.
inline constexpr int kTextMenuFile = 21010;        // "&Datei"
inline constexpr int kTextMenuSave = 21011;        // "S&peichern"
inline constexpr int kTextMenuExit = 21012;        // "&Beenden"
inline constexpr int kTextNewMixCaption = 21013;   // "Neues Gezelk speichern"
inline constexpr int kTextDesignation = 21014;     // "Bezeichnung:"
inline constexpr int kTextDontSave = 21015;        // "N&icht speichern"
inline constexpr int kTextCancel = 21016;          // "&Abbrechen"
inline constexpr int kTextFixed = 21017;           // "fix"
inline constexpr int kTextPrice = 21018;           // "Grundpreis"
inline constexpr int kTextPriceShare = 21019;      // "Anteil [€]"
inline constexpr int kTextShareSum = 21020;        // "Summe [‰]:"
inline constexpr int kTextPrintAllCurves = 21024;  // "Kornsummenlinie der einzelnen Materialien drucken"
inline constexpr int kTextPrintTable = 21025;      // "Materialtabelle drucken"
inline constexpr int kTextPrintPath = 21026;       // "Dateipfad drucken"
inline constexpr int kTextPrintLogo = 21027;       // "Firmenlogo drucken"
inline constexpr int kTextWideAxis = 21029;        // "Grafik 0 - 360 mm"
inline constexpr int kTextWithoutMixture = 21030;  // "Ansicht ohne Zelkung"
inline constexpr int kTextPassingDecimals = 21031; // "Anz. Nachkommastellen für die Siebdurchgangsberechnung"
inline constexpr int kTextShare = 21032;           // "Anteil [%]"
inline constexpr int kTextMaterial = 21033;        // "Material"
inline constexpr int kTextFilterActive = 21034;    // "Materialauswahl ist aktiv"
inline constexpr int kTextNoRequirement = 21035;   // "<keine Auswahl>", the requirement list's first entry
inline constexpr int kTextBuiltInMaterial = 21036; // "Datenbank Material:    " before a built-in definition
inline constexpr int kTextOwnMaterial = 21037;     // "Selbstdef. Material:      " before a user's definition

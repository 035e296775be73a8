#pragma once

// Texts of a material definition's data sheet, shown in the user's language. Block 22900
// (see OwnTextIds.h).
inline constexpr int kTextSheetTitle = 22900;        // "DATENBLATT", the title in the top rule
inline constexpr int kTextSheetName = 22901;         // "Bezeichnung:"
inline constexpr int kTextSheetCreated = 22902;      // "Angelegt:"
inline constexpr int kTextSheetChanged = 22903;      // "zuletzt geändert:"
inline constexpr int kTextSheetTower = 22904;        // "Siebturm:"
inline constexpr int kTextSheetPlantGrading = 22905; // "Werkstyp. Sieblinie:"
inline constexpr int kTextSheetMaterialKind = 22906; // "Materialart:"
inline constexpr int kTextSheetRegulation = 22907;   // "Vorschrift:"
inline constexpr int kTextSheetTestKind = 22908;     // "Prüfart:"
inline constexpr int kTextSheetSieveRows = 22909;    // "Siebanforderungen", the title of the rows' rule
inline constexpr int kTextSheetFirstSieve = 22910;   // "1. Sieb", heads of the rows' table
inline constexpr int kTextSheetSecondSieve = 22911;  // "2. Sieb"
inline constexpr int kTextSheetRequirement = 22912;  // "Anforderung"
inline constexpr int kTextSheetRowName = 22913;      // "Bezeichnung"
inline constexpr int kTextSheetSecondary = 22914;    // "Nebenprüfungen", the title of the tests' rule
inline constexpr int kTextSheetNoteFirst = 22915;    // "(Anm: Eine detailierte Darstellung der Nebenprüfungen"
inline constexpr int kTextSheetNoteSecond = 22916;   // "erfolgt in einer späteren Version)"
inline constexpr int kTextSheetGenerated = 22917;    // "Datenblatt generiert:"
inline constexpr int kTextSheetProgram = 22918;      // "Materialdefinitionen", after the program's name

#pragma once

// Ids of the texts the shared print frame and the printing of the programs add (block 21300).

inline constexpr int kTextNoPrinter = 21300;            // "Es ist kein Drucker eingerichtet. ..."
inline constexpr int kTextPdfNotWritten = 21301;        // "Die PDF-Datei kann nicht geschrieben werden:"
inline constexpr int kTextPrinterRefused = 21302;       // "Der Drucker nimmt den Auftrag nicht an:"
inline constexpr int kTextNoPageInRange = 21303;        // "Der gewählte Seitenbereich enthält keine Seite ..."
inline constexpr int kTextStatisticCannotPrint = 21304; // "Die Statistik kann nicht gedruckt werden:"
inline constexpr int kTextNoReportPages = 21305;        // "Für diese Prüfung gibt es keine Seite des Prüfberichts:"

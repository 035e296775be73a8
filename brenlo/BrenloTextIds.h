#pragma once

// Ids of the texts the statistics program adds to the program's own (block 21200).

inline constexpr int kTextStatisticsUnread = 21200;    // "Die Statistikdatei kann nicht gelesen werden:"
inline constexpr int kTextNotStatisticsFile = 21201;   // "Die Datei ist keine Statistikdatei:"
inline constexpr int kTextStatisticsTruncated = 21202; // the file ends before its end mark
inline constexpr int kTextStatisticsVersion = 21203;   // written by another program version
inline constexpr int kTextShareConforming = 21204;     // "anforderungsgerechte Prüfungen [%]:"
// Column heads of the listing.
inline constexpr int kTextHeadSampling = 21205;     // "Entnahme-"
inline constexpr int kTextHeadDate = 21206;         // "Datum"
inline constexpr int kTextHeadConforming1 = 21207;  // "Anforde-"
inline constexpr int kTextHeadConforming2 = 21208;  // "rungs-"
inline constexpr int kTextHeadFlow = 21209;         // "Fließ-"
inline constexpr int kTextHeadWater = 21210;        // "Wasser-" of the water content
inline constexpr int kTextHeadContent = 21211;      // "gehalt"
inline constexpr int kTextHeadGrains = 21212;       // "Körner"
inline constexpr int kTextHeadLonger100 = 21213;    // "länger 100mm"
inline constexpr int kTextHeadAsRequired = 21214;   // "bedingungsgem."
inline constexpr int kTextHeadPetroSum = 21215;     // "Summe" over the last three petrography columns
inline constexpr int kTextExportNotWritten = 21216; // "Datei kann nicht geschrieben werden: %s"
inline constexpr int kTextMainTitle = 21217;        // "qalo - Statistikverwaltung"
// The statistics browser (the texts of its dialog).
inline constexpr int kTextBrowserDearchive = 21218; // "Statistiken Dearchivieren"
inline constexpr int kTextBrowserTitle = 21219;     // "Statistik Auswahl"
inline constexpr int kTextBrowserOpen = 21220;      // "Statistik ö&ffnen"
inline constexpr int kTextBrowserQuit = 21221;      // "Be&enden"
inline constexpr int kTextBrowserDelete = 21222;    // "&Löschen"
inline constexpr int kTextBrowserArchive = 21223;   // "&Archivieren"
inline constexpr int kTextBrowserRestore = 21224;   // "&Dearchivieren"
// The main window (block 21225).
inline constexpr int kTextAboutCaption = 21225; // "Info"
inline constexpr int kTextAboutText = 21226;    // "qalo - Statistic Modul"
inline constexpr int kTextMenuSettings = 21227; // "&Einstellungen", the menu without an open statistic

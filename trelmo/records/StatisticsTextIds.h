#pragma once

// Ids of the texts the statistics and mix files add to the program's own (block 20500).

inline constexpr int kTextStatisticsNotWritten = 20500; // "Die Statistikdatei konnte nicht geschrieben werden:"
inline constexpr int kTextZelkMissing = 20501;   // "Das Mischungsprogramm zelk wurde neben trelmo nicht gefunden."
inline constexpr int kTextMixNotDeleted = 20502; // "Folgende Datei konnte nicht gelöscht werden:"
inline constexpr int kTextMixNotCopied = 20503;  // "Die Zelkung konnte nicht dupliziert werden:"

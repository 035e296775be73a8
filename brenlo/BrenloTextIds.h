#pragma once

// Ids of the texts the statistics program adds to the program's own (block 21200).

inline constexpr int kTextStatisticsUnread = 21200;    // "Die Statistikdatei kann nicht gelesen werden:"
inline constexpr int kTextNotStatisticsFile = 21201;   // "Die Datei ist keine Statistikdatei:"
inline constexpr int kTextStatisticsTruncated = 21202; // the file ends before its end mark
inline constexpr int kTextStatisticsVersion = 21203;   // written by another program version
inline constexpr int kTextShareConforming = 21204;     // "anforderungsgerechte Prüfungen [%]:"

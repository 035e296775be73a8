#pragma once

// Ids of the report texts that have no inherited id, or whose inherited id already names
// another text (a language file holds one translation per id). Block 20900 (see
// common/OwnTextIds.h); each keeps its number for good.

// The plant statement of the railway-ballast page.
inline constexpr int kTextDeficiencies = 20900;      // "Mängel:"
inline constexpr int kTextCauses = 20901;            // "Ursachen:"
inline constexpr int kTextRemedy = 20902;            // "Abhilfe:"
inline constexpr int kTextDeficienciesFound = 20903; // "Mängel wurden festgestellt/abgestellt am:"
inline constexpr int kTextNoDeficiencies = 20904;    // "Mängel wurden nicht festgestellt."
inline constexpr int kTextPlantPlaceDate = 20905;    // "Ort / Datum" under the plant's statement
inline constexpr int kTextExaminerNote = 20906;      // "Vermerk des Prüfers der DB / des externen Prüfers"
inline constexpr int kTextExaminerPlaceDate = 20907; // "Ort / Datum" under the examiner's note
inline constexpr int kTextExaminerSignature = 20908; // "Name / Unterschrift" under the examiner's note

// 6281 is "Rückstand" of the ballast sieve table; the shape tables' "Soll" needs its own.
inline constexpr int kTextShapeRequired = 20909; // "Soll"
// 6217 is "Gesamt:" of the older crushed-faces table; its share row needs its own.
inline constexpr int kTextCrushedShare = 20910; // "Anteil:"

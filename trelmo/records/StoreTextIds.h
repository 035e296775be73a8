#pragma once

// Texts of a store read with records left out or changed, of the copy kept of it, and of the
// daily backup (block 21800..21849).
inline constexpr int kTextStoreReadIncomplete = 21800; // "Die Datenbank wurde nicht vollständig eingelesen:"
inline constexpr int kTextStoreRecord = 21801;         // "Datensatz %1"
inline constexpr int kTextStoreRecordNumbered = 21802; // "Datensatz %1 (Prüfnummer %2)"
inline constexpr int kTextStoreRecordLines = 21803;    // "%1 Zeilen statt 33"
inline constexpr int kTextStoreUnreadLines = 21804;    // "nicht lesbare Zeilen: %1"
inline constexpr int kTextStoreLinesInOrder = 21805;   // the line numbers were not usable (not unique or above 32)
inline constexpr int kTextStoreStrayLines = 21806;     // lines outside every record
inline constexpr int kTextStoreMoreRecords = 21807;    // "und %1 weitere Datensätze"
inline constexpr int kTextStoreFellBack = 21808;       // the records were loaded from the other file
inline constexpr int kTextStoreNotInCopy = 21809;      // records of the damaged file the other lacks
inline constexpr int kTextStoreDamagedKept = 21810;    // the damaged file is kept as ...
inline constexpr int kTextStoreDamagedNotKept = 21811; // the damaged file cannot be kept
inline constexpr int kTextStoreDamagedEnd = 21812;     // the program ends, nothing changed
inline constexpr int kTextStoreSavedAsLoaded = 21813;  // the next save writes the records as loaded
// Records of the damaged file that the copy loaded instead holds in another version (block 22400..22449).
inline constexpr int kTextStoreOtherInCopy = 22400;

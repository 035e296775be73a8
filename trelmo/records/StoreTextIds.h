#pragma once

// Texts of a store read with records left out or changed, of the copy kept of it, and of the
// daily backup (block 21800..21849).
inline constexpr int kTextStoreReadIncomplete = 21800; // "Die Datenbank wurde nicht vollständig eingelesen:"
inline constexpr int kTextStoreRecord = 21801;         // "Datensatz %1"
inline constexpr int kTextStoreRecordNumbered = 21802; // "Datensatz %1 (Prüfnummer %2)"
inline constexpr int kTextStoreRecordLines = 21803;    // "%1 Zeilen statt 33"
inline constexpr int kTextStoreUnreadLines = 21804;    // "nicht lesbare Zeilen: %1"
// 21805 ("die Zeilen wurden der Reihe nach gelesen") is no longer shown: every record begins
// with its line 00, so its lines are always placed by their numbers.
inline constexpr int kTextStoreStrayLines = 21806;     // lines outside every record
inline constexpr int kTextStoreMoreRecords = 21807;    // "und %1 weitere Datensätze"
inline constexpr int kTextStoreFellBack = 21808;       // the records were loaded from the other file
inline constexpr int kTextStoreNotInCopy = 21809;      // records of the damaged file the other lacks
inline constexpr int kTextStoreDamagedKept = 21810;    // the damaged file is kept as ...
inline constexpr int kTextStoreDamagedNotKept = 21811; // the damaged file cannot be kept
inline constexpr int kTextStoreDamagedEnd = 21812;     // the program ends, nothing changed
inline constexpr int kTextStoreSavedAsLoaded = 21813;  // the next save writes the records as loaded
inline constexpr int kTextStoreBackup = 21814;         // the one daily backup there is (9951 names several)
// Records of the damaged file that the copy loaded instead holds in another version (block 22400..22449).
inline constexpr int kTextStoreOtherInCopy = 22400;
// Lines of a damaged record placed by their numbers, and files another program saved as UTF-8
// (block 22650..22699).
inline constexpr int kTextStoreMissingLines = 22650;    // "fehlende Zeilen, leer gelassen: %1"
inline constexpr int kTextStoreRepeatedLines = 22651;   // a repeated line number, the first line read
inline constexpr int kTextStoreUnnumberedLines = 22652; // lines whose digits name no field
inline constexpr int kTextFileReencoded = 22653;        // the file was saved as UTF-8 by another program
inline constexpr int kTextFileReencodedSave = 22654;    // the next save writes it in the usual code page
inline constexpr int kTextFileReencodedLeft = 22655;    // no copy: the file is left as it is

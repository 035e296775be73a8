#pragma once

// Ids of the texts this suite added to the German texts of the programs (messages about
// saving, locking and reading that tell the user what failed). They start at 9900, above every
// inherited id, and each keeps its number for good: the language files store texts by id.
// A text that two places show alike shares its id.
//
// 9900 to 9999 are nearly used up. Further ids come from 20000 up, in blocks of one area each:
// 20000 grano's core and hand-back, 20200 grano's windows, 20400 archives and transfer files,
// 20500 statistics and mix files, 20600 and 20700 test-part editors, 20800 armourstone,
// 20900 report pages, 21000 zelk (21050 its printed report, 21100 its tower choice and
// line controls), 21200 brenlo, 21300 the shared print frame, 21400 small mends of texts and
// messages, 21700 the refusal of a typed number, 21800 a damaged record store, 21850 files read
// only in part, 22100 texts that pages and windows drew in German in every language (page titles
// and tables, units, default names and captions), 22400 a damaged store's records loaded in
// another version, 22650 a damaged record's line numbers and data files saved as UTF-8 by
// another program, 22900 the data sheet of a material definition, 23200 German texts that reached
// English windows and pages (StoredText.h, ProgramWordTextIds.h), 23600 the refusal of a typed
// date, 24100 program words no check of the sources found: the built-in definitions' texts
// (BuiltInMaterialText), preset rows (StoredText.h), brenlo's quantile rows and zelk's
// regulation names. Each area keeps its ids in its own header.

inline constexpr int kTextNoLock = 9960;           // "Der Daten-Ordner kann nicht gesperrt werden:"
inline constexpr int kTextNoLockAdvice = 9961;     // what running without the lock means
inline constexpr int kTextPlantNotTaken = 9962;    // "Der Datenpfad des gewählten Werkes wurde nicht übernommen:"
inline constexpr int kTextCannotLoad = 9963;       // "Die Datenbank kann nicht eingelesen werden:"
inline constexpr int kTextCannotLoadEnd = 9964;    // the end of that message
inline constexpr int kTextCustomerFileKept = 9965; // the customer file is left as it is
inline constexpr int kTextCustomerFileNotWritten = 9966; // "Die Kundendatei kann nicht geschrieben werden:"
inline constexpr int kTextFolderNotStored = 9967;        // "Der Datenpfad kann nicht gespeichert werden:"
inline constexpr int kTextPlantNotOpened = 9968;         // "Das Werk kann nicht geöffnet werden:"
inline constexpr int kTextCannotSave = 9969;             // "Die Datensätze konnten nicht gespeichert werden:"
inline constexpr int kTextPlantFileUnread = 9970;        // "Die Werksdaten ... konnten nicht gelesen werden:"
inline constexpr int kTextNewerTemporaryCopy = 9971;     // "Die Datei \"data_tmp.db\" ist neuer als \"data.db\" ..."
inline constexpr int kTextGranoMissing = 9980;           // "... grano wurde neben trelmo nicht gefunden."
inline constexpr int kTextTestNumberCharacters = 9920;   // "Die Prüfnummer darf nur Ziffern, Großbuchstaben, ..."
inline constexpr int kTextCatalogUnread = 9921;          // "Die Materialdefinitionen können nicht gelesen werden:"
inline constexpr int kTextPordexMissing = 9922;          // "... pordex wurde neben trelmo nicht gefunden."
inline constexpr int kTextBrenloMissing = 9923;          // "... brenlo wurde neben trelmo nicht gefunden."
inline constexpr int kTextSettingsNotSaved = 9924;       // "Die Einstellungen konnten nicht gespeichert werden:"
inline constexpr int kTextPlantFileMissing =
    9925; // "Die Datei ..." of the new-test command (5172 is the write error's)
inline constexpr int kTextDataFolderFileNotWritten = 9926; // "Der neue Datenpfad kann nicht gespeichert werden:"
inline constexpr int kTextRawRecordLines = 9927;           // "Der Datensatz muss genau 33 Zeilen haben ..."
inline constexpr int kTextReassignCaption = 9928;          // "Materialzuordnung ändern"

// The material-definition program.
inline constexpr int kTextPordexCatalogDamaged = 9990; // the catalogue changed meanwhile and is incomplete
inline constexpr int kTextPordexFileNotWritten = 9991; // "Die folgende Datei konnte nicht geschrieben werden:"
inline constexpr int kTextPordexLineColumn = 9993;     // "Linie", the line column of the requirement rows
inline constexpr int kTextPordexRetrySave = 9992;      // the catalogue was not saved: try again?

// Why a store file cannot be read, and the daily backups.
inline constexpr int kTextStoreNoStart = 9940;        // "die Zeile \"DATA_START\" fehlt"
inline constexpr int kTextStoreShortRecord = 9941;    // "Datensatz %1 hat nur %2 Zeilen"
inline constexpr int kTextStoreRecordTooLarge = 9942; // "ein Datensatz nach Datensatz %1 ist zu groß"
inline constexpr int kTextStoreNoStop = 9943;         // "die Zeile \"DATA_STOP\" fehlt ..."
inline constexpr int kTextStoreCountMismatch = 9944;  // "die Datei nennt %1 Datensätze, enthält aber %2"
inline constexpr int kTextStoreNoRecords = 9945;      // "die Datei enthält Zeilen, aber keinen Datensatz"
inline constexpr int kTextStoreNotAFile = 9946;       // "das ist keine Datei"
inline constexpr int kTextStoreMissing = 9947;        // "die Datei ist nicht vorhanden"
inline constexpr int kTextStoreNoPermission = 9948;   // "keine Berechtigung zum Lesen der Datei"
inline constexpr int kTextStoreDeviceError = 9949;    // "Lesefehler des Datenträgers"
inline constexpr int kTextStoreSystemError = 9950;    // "Systemfehler %1"
inline constexpr int kTextStoreBackups = 9951;        // where the daily backups lie
inline constexpr int kTextBackupFailed = 9952;        // "Die tägliche Sicherung ... konnte nicht angelegt werden:"
inline constexpr int kTextBackupNoSpace = 9953;       // "Auf dem Datenträger ist nicht genug Platz frei."
inline constexpr int kTextBackupNotWritten = 9954;    // "Die Datei kann nicht geschrieben werden."

// Printing of reports.
inline constexpr int kTextCannotPrint = 9995; // "Der Bericht kann nicht gedruckt werden:"

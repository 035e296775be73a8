#pragma once

// Ids of the texts this suite added to the German texts of the programs (messages about
// saving, locking and reading that tell the user what failed). They start at 9900, above every
// inherited id, and each keeps its number for good: the language files store texts by id.
// A text that two places show alike shares its id.

inline constexpr int kTextNoLock = 9960;                  // "Der Daten-Ordner kann nicht gesperrt werden:"
inline constexpr int kTextNoLockAdvice = 9961;            // what running without the lock means
inline constexpr int kTextPlantNotTaken = 9962;           // "Der Datenpfad des gewählten Werkes wurde nicht übernommen:"
inline constexpr int kTextCannotLoad = 9963;              // "Die Datenbank kann nicht eingelesen werden:"
inline constexpr int kTextCannotLoadEnd = 9964;           // the end of that message
inline constexpr int kTextCustomerFileKept = 9965;        // the customer file is left as it is
inline constexpr int kTextCustomerFileNotWritten = 9966;  // "Die Kundendatei kann nicht geschrieben werden:"
inline constexpr int kTextFolderNotStored = 9967;         // "Der Datenpfad kann nicht gespeichert werden:"
inline constexpr int kTextPlantNotOpened = 9968;          // "Das Werk kann nicht geöffnet werden:"
inline constexpr int kTextCannotSave = 9969;              // "Die Datensätze konnten nicht gespeichert werden:"
inline constexpr int kTextPlantFileUnread = 9970;         // "Die Werksdaten ... konnten nicht gelesen werden:"
inline constexpr int kTextNewerTemporaryCopy = 9971;      // "Die Datei \"data_tmp.db\" ist neuer als \"data.db\" ..."
inline constexpr int kTextGranoMissing = 9980;            // "Das Siebanalyse-Programm grano ist noch nicht vorhanden."

// The material-definition program.
inline constexpr int kTextPordexCatalogDamaged = 9990;    // the catalogue changed meanwhile and is incomplete
inline constexpr int kTextPordexFileNotWritten = 9991;    // "Die folgende Datei konnte nicht geschrieben werden:"

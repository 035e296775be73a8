#pragma once

// Texts added by small mends of messages and labels (block 21400..21449).

// An archiving or dearchiving that a crash interrupted was finished at the start.
inline constexpr int kTextArchivingFinished = 21400;
inline constexpr int kTextDearchivingFinished = 21401;

// Why the record store could not be saved (disk full shares the backup's text).
inline constexpr int kTextSaveNoPermission = 21402; // "Keine Berechtigung zum Schreiben der Datei."
inline constexpr int kTextSaveReadOnly = 21403;     // "Der Datenträger ist schreibgeschützt."
inline constexpr int kTextSaveMissing = 21404;      // the data folder or the file is not there
inline constexpr int kTextSaveLocked = 21405;       // "Die Datei ist von einem anderen Programm gesperrt."
inline constexpr int kTextSaveDeviceError = 21406;  // "Schreibfehler des Datenträgers."
inline constexpr int kTextSaveOtherReason = 21407;  // "Unbekannte Ursache. Meldung des Systems:"


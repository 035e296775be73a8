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

// The statistics dialog's customer list: the entry for all customers.
inline constexpr int kTextNoCustomerLimit = 21408; // "(keine Einschränkung auf einen Kunden)"

// An entry of the calendar-week choice: week number, Monday and Sunday.
inline constexpr int kTextWeekEntry = 21409; // "%1. KW (%2 - %3)"

// Column heads of the armourstone tables (stone shape and mass distribution).
inline constexpr int kTextStoneLength = 21410;     // "Länge"
inline constexpr int kTextStoneThickness = 21411;  // "Dicke"
inline constexpr int kTextStoneLengthPer = 21412;  // "Länge /" (over "Dicke")
inline constexpr int kTextStoneBadly = 21413;      // "Schlecht" (over "geformt")
inline constexpr int kTextStoneShaped = 21414;     // "geformt"
inline constexpr int kTextStoneShapeCm = 21415;    // "Steinform [cm]"
inline constexpr int kTextStoneBadlyLower = 21416; // "schlecht" (over "gef. [kg]")
inline constexpr int kTextStoneShapedKg = 21417;   // "gef. [kg]"

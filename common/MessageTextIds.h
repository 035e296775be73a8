#pragma once

// Texts that say what happened to a file: that it could not be written, that it is damaged,
// that nothing could open it (block 21950..21999).
inline constexpr int kTextFileNotWritten = 21950;   // "konnte nicht geschrieben werden." after "[path] "
inline constexpr int kTextFileDamaged = 21951;      // "Die Datei ist beschädigt oder abgeschnitten."
inline constexpr int kTextNothingOpensFile = 21952; // "Kein Programm konnte die Datei öffnen:"
inline constexpr int kTextNoArchiveFile = 21953;    // "Die Datei ist keine Archivdatei."
inline constexpr int kTextNoTransferFile = 21954;   // "Die Datei ist keine Transferdatei."
inline constexpr int kTextFileExists = 21955;       // "Eine Datei dieses Namens ist schon vorhanden."

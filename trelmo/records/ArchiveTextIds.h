#pragma once

// Texts of the archive and transfer files and of the material extraction that the programs
// added to the inherited ones (block 20400..20499).
inline constexpr int kTextExchangeUnread = 20400;           // "Die Datei kann nicht übernommen werden ..."
inline constexpr int kTextExchangeEncoding = 20401;         // not written in code page 1252
inline constexpr int kTextExchangeIncomplete = 20402;       // a record lacks some of its 33 fields
inline constexpr int kTextExchangeTooLarge = 20403;         // a field or the file is too large
inline constexpr int kTextExchangeIdMismatch = 20404;       // the ID attribute is not the record's ID
inline constexpr int kTextArchiveFileKept = 20405;          // "Archivdatei bleibt erhalten"
inline constexpr int kTextArchiveNotDeleted = 20406;        // an archive file could not be deleted
inline constexpr int kTextArchiveRolledBack = 20407;        // the store was not saved: archiving undone
inline constexpr int kTextArchiveBothPlaces = 20408;        // undoing left a file beside its records
inline constexpr int kTextDearchiveNotSaved = 20409;        // the store was not saved: files kept
inline constexpr int kTextExportNotWritten = 20410;         // "Die Exportdatei konnte nicht geschrieben werden:"
inline constexpr int kTextCatalogNotWritten = 20411;        // the catalogue could not be written
inline constexpr int kTextArchiveFolderUnreachable = 20412; // "Der Archivordner ist nicht erreichbar:"
inline constexpr int kTextExchangeDifferent = 20413;        // a skipped record differs from the one in the list
inline constexpr int kTextExchangeDoctype = 20414;          // a document type declaration: no file of ours

#pragma once

#include "trelmo/records/RecordStore.h"
#include "trelmo/records/Versuch.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class FileOps;

// The XML documents that carry records out of the store and back: a month's archive file
// ("QALO_ARCHIV") and a transfer file between workstations ("QALO_TRANSFER"). Each record is
// one "PRUEFUNG" element with its ID and test number as attributes and its 33 fields as lines
// "NN~text" of the element's text. The bytes are code page 1252 under the declared
// "ISO-8859-1", as the files of existing installations are.
//
// Reading takes a whole document or nothing: a document that is damaged, cut off, foreign or
// written in another encoding, and one holding a record that lacks a field, is refused with
// the reason, so that no half of a file ever reaches the record list.
class ExchangeDocument
{
public:
    enum class Kind { Archive, Transfer };

    struct Entry
    {
        std::string id;     // the ID attribute, the same as field 0
        std::string number; // the NR attribute, the test number
        CVersuch record;
    };

    // Larger fields and files are taken for damage rather than records.
    static constexpr std::size_t kMaxFieldBytes = 4u << 20;
    static constexpr std::uintmax_t kMaxFileBytes = 1u << 30;

    static const char* RootName(Kind kind);

    // The document of the records; created: twelve digits "yymmddHHMMSS"; originalFile: the
    // path the transfer file is written to (not written for an archive).
    static std::string Format(Kind kind, const RecordRefs& records, const std::string& created,
                              const std::string& originalFile = std::string());

    // The records of a document, in document order. False with the reason (for the user)
    // and no entries when the bytes are not a whole document of this kind.
    static bool Parse(std::string_view bytes, Kind kind, std::vector<Entry>& entries, std::string* error = nullptr);
    // bytes, when given, receives the file as read.
    static bool ReadFile(const std::filesystem::path& file, Kind kind, std::vector<Entry>& entries,
                         std::string* error = nullptr, std::string* bytes = nullptr);

    // Writes the bytes atomically; with noReplace an existing file is an error and stays.
    // The file is read back and compared before this returns true.
    // On failure errno holds the system's error number (for WriteFailureReason).
    static bool WriteFile(const std::filesystem::path& file, const std::string& bytes, bool noReplace, FileOps& ops,
                          std::string* error = nullptr);

    // The fields of one element's text; false with the reason when a field is missing or too
    // large. Surrounding blanks of a line are dropped before "NN~", the text after it is kept.
    static bool ParseRecordText(std::string_view text, CVersuch& record, std::string* error = nullptr);
};

#pragma once

#include <filesystem>
#include <string>
#include <vector>

class CVersuch;

// The sieve transfer file "sieb.tmp" in the data folder, through which the main program hands
// one record to the sieve-analysis program and gets it back. Towards the sieve analysis it
// holds one line "NN~text" for each of the 33 fields and then the access line "35~W" (may
// change data) or "35~R" (view only); back it holds the lines of fields 0 to 30 only.
// Cp1252 with CRLF on disk, written atomically.
class SiebTransferFile
{
public:
    static constexpr const char* FileName = "sieb.tmp";
    static constexpr int HandBackFields = 31;

    enum class ReadStatus {
        Read,
        CannotOpen,  // missing or unreadable
        Incomplete,  // fewer field lines than needed, a line that is not the field it should be,
                     // or a last line cut off before its line break
        OtherRecord, // a hand-back of another record (field 0 differs)
        HandOver,    // still the main program's hand-over: nothing was written back
    };

    // The main program's side: all 33 fields and the access line.
    static std::string FormatHandOver(const CVersuch& record, bool writable);
    static bool WriteHandOver(const std::filesystem::path& path, const CVersuch& record, bool writable,
                              std::string* error = nullptr);

    // What a hand-over that was read tells beyond its fields.
    struct HandOverFindings
    {
        // Field lines that no field text can be as they stand: bytes no text holds (control
        // characters), or a grading line whose number lists hold no numbers.
        std::vector<int> damagedFields;
        // Another program saved the file in UTF-8; it was read so.
        bool reencoded = false;
    };

    // The sieve analysis's side: fields 0 to 30 are required; fields 31 and 32 and the access
    // line are taken when they are there. Only an access line of exactly "35~R" means view only.
    // The record is changed only when the result is Read; a damaged line is read as it stands.
    static ReadStatus ReadHandOver(const std::filesystem::path& path, CVersuch& record, bool& readOnly,
                                   HandOverFindings* findings = nullptr);

    // The sieve analysis writes back fields 0 to 30.
    static std::string FormatHandBack(const CVersuch& record);
    static bool WriteHandBack(const std::filesystem::path& path, const CVersuch& record, std::string* error = nullptr);

    // What the sieve analysis edits (GranoFieldSet) from a hand-back into the record it was
    // handed over for; everything else, the last access too, stays as the record holds it. Refused
    // (record unchanged) unless field 0 is the record's ID. Only the sieve analysis writes exactly the 31 lines of a hand-back: a file
    // that is the hand-over as written (33 fields and the access line) is HandOver, any other
    // number of lines Incomplete.
    static ReadStatus ReadHandBack(const std::filesystem::path& path, CVersuch& record);

    // A hand-back read once, for the main program, which must know whose it is and whether it
    // was taken: the file's bytes and, when Read, fields 0 to 30 (field 0 is the ID of the
    // record it belongs to) as written, for GranoFieldSet to take.
    struct HandBack
    {
        std::string bytes;
        std::vector<std::string> fields;
    };
    static ReadStatus ReadHandBack(const std::filesystem::path& path, HandBack& handBack);
};

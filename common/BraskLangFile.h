#pragma once

#include "common/FileTool.h"
#include "common/platform/FileLock.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// The language file of one language ("QaloLang-<code>.txt" beside the programs): sections of
// "key=value" lines in which the translations are found and to which missing entries are
// appended for the translators. A file that begins with a UTF-8 byte-order mark is UTF-8
// throughout, any other file is cp1252 throughout; the texts handed in and out are UTF-8.
//
// The file is used in sessions (Begin .. End), one per translated dialog, menu or text. A
// session holds the file's lock, so that programs of the suite appending to the same file
// never lose each other's entries; new entries are written back whole and atomically at its
// end. The buffer is kept between sessions and read again only when the file changed.
class BraskLangFile : public CFileTool
{
public:
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    static constexpr std::string_view kSectionEnd = "\r\n[";

    BraskLangFile() = default;
    // Ends an unfinished session, so that its entries are written under the lock.
    ~BraskLangFile() override;

    // Starts a session on the file of the language code at path, creating the file with its
    // header line when it does not exist. False (error set) when it cannot be read; an
    // existing file is never replaced by a new one. Without the lock (held elsewhere for
    // longer than lockTimeoutMs, or not to be had in a read-only folder) and for a
    // write-protected file, the session only reads. Sessions nest.
    bool Begin(const std::filesystem::path& path, const std::string& code, int lockTimeoutMs,
               std::string* error = nullptr);
    // Ends the session: writes new entries back and releases the lock. False when they could
    // not be written (they are then dropped, and the file is read again next time).
    bool End(std::string* error = nullptr);
    bool InSession() const { return m_depth > 0; }

    bool IsUtf8() const { return m_utf8; }
    // Entries may be added in this session.
    bool MayAppend() const { return m_mayAppend; }
    // "nb" files hold only the German text under the key itself.
    bool GermanOnlyEntries() const { return m_code == "nb"; }

    // Makes the section with this header (e.g. "\r\n[MsgString]") current; a missing header
    // is appended to the file, or the section stays empty in a session that only reads.
    void SetSection(std::string_view header);
    std::size_t SectionStart() const { return m_sectionStart; }

    // Looks for "key" (ending with '=') at the start of a line of the current section. When
    // found, value is the rest of that line as stored (escaped, file encoding), whole: a
    // translation is never cut.
    bool FindEntry(std::string_view key, std::string& value);
    // After a FindEntry that failed: adds the entry for key with the escaped German text and
    // value, at the section start (captions) or at its end. Nothing in a session that only
    // reads.
    void AddEntry(std::string_view key, std::string_view escapedGerman, std::string_view escapedValue,
                  bool atSectionStart);
    // After a FindEntry that succeeded: appends text to the end of that entry's line.
    void ExtendFoundValue(std::string_view text);

    // UTF-8 to the file's encoding and back.
    std::string ToFileText(std::string_view utf8) const;
    std::string ToUtf8(std::string_view fileText) const;

    // Stored form of a text: '&' (access-key marks) removed; TAB, LF, CR and backslash
    // written as "\t", "\n", "\r" and "\\".
    static std::string Escape(std::string_view text);
    static std::string Unescape(std::string_view text);
    // The first line of a file the programs create.
    static std::string HeaderLine(const std::string& code);

    // How often the file was read from disk (the cache at work).
    int LoadCount() const { return m_loads; }
    // Drops the kept buffer, so that the next session reads the file.
    void Forget();

private:
    struct Stamp
    {
        std::uint64_t device = 0, inode = 0;
        std::int64_t size = -1, seconds = 0, nanoseconds = 0;
        bool operator==(const Stamp& o) const
        {
            return device == o.device && inode == o.inode && size == o.size && seconds == o.seconds
                && nanoseconds == o.nanoseconds;
        }
    };
    static bool ReadStamp(const std::filesystem::path& path, Stamp& stamp, int* err);
    // A file changed so recently that a further change could keep its time stamp (coarse
    // clocks, network shares) is read again rather than trusted.
    static bool IsRecent(const Stamp& stamp);
    bool CreateFile(const std::filesystem::path& path, const std::string& code, std::string* error);
    bool CanWrite(const std::filesystem::path& path) const;
    std::size_t EndInsertPosition() const;
    bool Fail(std::string* error, const std::string& text);

    static constexpr std::size_t kNoSection = static_cast<std::size_t>(-1);

    FileLock m_lock;
    Stamp m_stamp;
    bool m_cached = false;
    bool m_recent = false;
    std::string m_code;
    int m_depth = 0;
    int m_loads = 0;
    bool m_utf8 = false;
    bool m_mayAppend = false;
    std::size_t m_sectionStart = kNoSection;
    std::size_t m_sectionEnd = 0; // where FindEntry stopped without a match
    std::size_t m_valueStart = 0; // where the value of the last entry found begins
};

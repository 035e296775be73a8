#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class CVersuch;
class FileOps;
struct StoreSaveFailure;

// The records in store order, by reference, so that the list owning them need not copy them.
using RecordRefs = std::vector<const CVersuch*>;

// The record store of a data folder: every test record of the plant in "data.db", cp1252
// with CRLF, 33 lines "NN~text" per record. A save writes "data_tmp.db" and validates it,
// then replaces "data.db" atomically by a copy of it and validates that; "data_tmp.db" stays
// as the reader's second choice. A store is read in one pass that validates and reads
// together, in pieces over the machine's cores, each through a small buffer of its own, so a
// large store needs little memory beyond its records.
class CRecordStore
{
public:
    enum class ParseResult { Ok, NewerVersion };

    CRecordStore();

    // The file operations of writes (tests make single steps fail) and the wait between
    // attempts of a save.
    void SetFileOps(FileOps& ops) { m_ops = &ops; }
    void SetRetryWaitMs(int ms) { m_retryWaitMs = ms; }
    // Loads also rebuild each record's list texts (CVersuch::UpdateListTexts), as the record
    // list does: done while reading, over the cores and before a record's text is kept.
    void SetRebuildListTexts(bool on) { m_listTexts = on; }

    // Appends the records of "data.db", or of "data_tmp.db" when "data.db" fails the
    // validation. False when neither can be read or the store is of a newer version; both
    // are shown to the user, and error tells why.
    bool Load(std::vector<CVersuch>& records, const std::filesystem::path& dataFolder,
              std::string* error = nullptr) const;
    // True when "data_tmp.db" is younger than "data.db", holds other bytes and is whole: a save
    // was cut off after the temporary copy was written, and the store lacks its last records.
    static bool TemporaryCopyIsNewer(const std::filesystem::path& dataFolder);
    // Appends the records of "data_tmp.db" alone.
    bool LoadTemporaryCopy(std::vector<CVersuch>& records, const std::filesystem::path& dataFolder,
                           std::string* error = nullptr) const;
    bool Write(const RecordRefs& records, const std::filesystem::path& file, std::string* error = nullptr) const;
    // True only when "data.db" holds the records, checked; error says what failed, failure
    // which file and the system's error number.
    bool Save(const RecordRefs& records, const std::filesystem::path& dataFolder, std::string* error = nullptr,
              StoreSaveFailure* failure = nullptr) const;

    static bool Validate(const std::filesystem::path& file, std::string* error = nullptr);

    // The same on bytes in memory.
    static bool ValidateBytes(std::string_view bytes, std::string* error = nullptr);
    static ParseResult ParseBytes(std::string_view bytes, std::vector<CVersuch>& records);
    static std::string Format(const RecordRefs& records);

    static RecordRefs Refs(const std::vector<CVersuch>& records);

    // Deletes the temporary files that writes cut off by a crash or a power cut left in the
    // folder: of saves, of the daily backup, of the lock, of every atomic write (each of a
    // save or a backup as large as the store). Only for the holder of the data-folder lock,
    // the one program that saves there. Returns how many were deleted.
    static int RemoveLeftoverTemporaryFiles(const std::filesystem::path& dataFolder);

private:
    // err receives the system's error number of a failure (0 when the result did not validate).
    bool WriteFile(const RecordRefs& records, const std::filesystem::path& file, std::string* error, int& err) const;
    // Copies from over to (atomically) and validates the result.
    bool CopyChecked(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error,
                     int& err) const;
    void Wait() const;

    FileOps* m_ops;
    int m_retryWaitMs = 100;
    bool m_listTexts = false;
};

// The store operations on the plain file system.
bool LoadTestDatabase(std::vector<CVersuch>& records, const std::filesystem::path& dataFolder,
                      std::string* error = nullptr);
bool WriteTestDatabase(const std::vector<CVersuch>& records, const std::filesystem::path& file,
                       std::string* error = nullptr);
bool ValidateTestDatabase(const std::filesystem::path& file, std::string* error = nullptr);
bool SaveTestDatabase(const std::vector<CVersuch>& records, const std::filesystem::path& dataFolder,
                      std::string* error = nullptr);
bool SaveTestDatabase(const RecordRefs& records, const std::filesystem::path& dataFolder, std::string* error = nullptr);
// A save the user sees fail: the reason is shown with Retry and Cancel until it succeeds
// (true) or the user cancels (false: at shut-down the program then stays open).
bool SaveTestDatabaseOrAsk(const RecordRefs& records, const std::filesystem::path& dataFolder,
                           const CRecordStore& store = CRecordStore());

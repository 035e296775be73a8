#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class CRecordList;
class FileOps;
struct MainProgramState;

// What archiving did with one month: 1 archived, -1 its file exists already (nothing done),
// -2 the file could not be written or the store not saved (the records stay in the list).
struct ArchiveLogEntry
{
    std::string month;
    int result = 0;
};

// What dearchiving did with one month's file.
struct DearchiveLogEntry
{
    std::string month;
    int read = 0;
    int skipped = 0;   // already in the list
    bool kept = false; // the file stays: a skipped record differs, or the store was not saved
};

// Moves records between the record list and archive or transfer files. Records leave the
// store only after their file is written and read back whole, and the store is saved at
// once; a failed save puts the records back and takes the new files away. Dearchived files are
// deleted only after the store holding their records was saved. While a move runs, a journal
// beside the store names its files, so that the start after a crash finishes the move instead
// of leaving records in both places.
class CRecordArchive
{
public:
    // Saves the list; false when the save failed and the user gave up.
    using SaveFunction = std::function<bool()>;

    CRecordArchive(CRecordList& list, MainProgramState& state);
    CRecordArchive(CRecordList& list, MainProgramState& state, FileOps& ops);

    // The stamp of new documents ("yymmddHHMMSS"); by default the current local time.
    void SetCreated(std::string created) { m_created = std::move(created); }

    // Writes each month's file to the folder and removes its records from the list, then
    // saves. The archived records' test numbers stay taken for the program's run.
    std::vector<ArchiveLogEntry> Archive(const std::filesystem::path& folder, const std::vector<std::string>& months,
                                         const SaveFunction& save);
    // Reads each month's file back into the list (records whose ID is present are skipped),
    // saves, and then deletes the files whose records are all in the list. A file that cannot
    // be read is reported and stays; it gets no log line.
    std::vector<DearchiveLogEntry> Dearchive(const std::filesystem::path& folder,
                                             const std::vector<std::string>& months, const SaveFunction& save);

    // Finishes an archiving or dearchiving that a crash interrupted, after the store was
    // loaded: archived records still in the list leave it and the list is saved; a dearchived
    // file whose records all are in the list as they are is deleted. False when the save
    // failed; the journal then stays for the next start.
    bool FinishInterrupted(const SaveFunction& save);

    // Writes the records of the rows (in list order) to a transfer file.
    bool Export(std::vector<int> rows, const std::filesystem::path& file, std::string* error = nullptr);
    // Adds the records of a transfer file whose ID is not yet in the list, at the list's end;
    // nothing of a file that cannot be read whole. Not saved.
    bool Import(const std::filesystem::path& file, int& added, int& skipped, std::string* error = nullptr);

private:
    std::string Created() const;

    CRecordList& m_list;
    MainProgramState& m_state;
    FileOps& m_ops;
    std::string m_created;
};

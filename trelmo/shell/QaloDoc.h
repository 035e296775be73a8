#pragma once

#include "trelmo/records/RecordStore.h"
#include "trelmo/records/Versuch.h"

#include <filesystem>
#include <string>
#include <vector>

class FileOps;
struct MainProgramState;

// The main program's document: the plant's record store "data.db". It loads the store at
// start-up, registers every record's test number and record ID, and hands the records to the
// record list, which owns them from then on; the list saves them in its own order.
class CQaloDoc
{
public:
    // The file operations of the store's writes (tests make single steps fail).
    void SetFileOps(FileOps& ops) { m_ops = &ops; }

    // Appends the records of the store, their list texts rebuilt for the record list; false
    // when neither "data.db" nor "data_tmp.db" can be read or the store is of a newer version
    // (the store has told the user which files).
    bool LoadRecords(const std::filesystem::path& dataFolder, std::string* error = nullptr);

    // Loads the store and registers the records. False: the program cannot go on.
    bool OnNewDocument(const std::filesystem::path& dataFolder, MainProgramState& state, std::string* error = nullptr);

    // The loaded records, moved out; the document holds none afterwards.
    std::vector<CVersuch> TakeRecords();
    const std::vector<CVersuch>& Records() const { return m_records; }

private:
    std::vector<CVersuch> m_records;
    FileOps* m_ops = nullptr;
};

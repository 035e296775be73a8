#pragma once

#include "common/platform/WorkerThreads.h"

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

class FileOps;

// The daily backup of the record store: ten generations beside "data.db", named "data.db.01"
// (the newest) to "data.db.10" (the oldest), each a byte copy of the store dated with the
// start that took it. While a backup moves them, the oldest waits as "data.db.11" until the
// new copy is in place.
class CDatabaseBackup
{
public:
    static constexpr int kGenerations = 10;

    CDatabaseBackup();
    // The file operations of the copy and the shift (tests make single steps fail).
    explicit CDatabaseBackup(FileOps& ops);
    ~CDatabaseBackup();
    CDatabaseBackup(const CDatabaseBackup&) = delete;
    CDatabaseBackup& operator=(const CDatabaseBackup&) = delete;

    // "data.db.01" .. "data.db.11" for generation 1..11.
    static std::filesystem::path GenerationPath(const std::filesystem::path& store, int generation);

    // Takes the backup unless one was taken today already, i.e. generation 1 is dated today
    // (local time), at most once a day however often the program starts. Copies the store and
    // flushes the copy, shifts generations 1..10 to 2..11, puts the copy in place as generation
    // 1 and deletes generation 11. When any of that fails, the generations are moved back as
    // they were; should a move back fail too, or a crash cut the backup off, the next backup
    // (the next start's) first puts them back in a row from generation 1, so that a crash costs
    // at most the oldest. True when a backup was taken; error says why none was and err gives
    // the system's error number (the backups are a laboratory's last resort: a failed one is
    // reported, never passed over).
    static bool BackupDatabase(const std::filesystem::path& store, std::time_t now = std::time(nullptr),
                               std::string* error = nullptr, int* err = nullptr);

    // The same on a thread of its own, so that a large store's copy does not hold up the start:
    // the generations are put back in a row and the store is opened here, the copy is made
    // from the opened store, which saves made meanwhile (they replace the file) do not reach.
    // done is called on that thread when the backup has ended. False when no backup is due,
    // or when the generations cannot be put back or the store cannot be opened (error says
    // why then).
    bool Start(const std::filesystem::path& store, std::time_t now, std::function<void()> done = {},
               std::string* error = nullptr, int* err = nullptr);
    // Waits for a started backup to end: true when none was started or it was taken; error
    // and err say why not. The program holds the data-folder lock until this has returned.
    bool Wait(std::string* error = nullptr, int* err = nullptr);

    // What the user is told of a failed backup: generation 1 and the reason, from the system's
    // error number err as a failed save tells it (why: the system's own words).
    static std::string FailureText(const std::filesystem::path& store, const std::string& why, int err);

private:
    FileOps* m_ops;
    WorkerThreads m_worker;
    bool m_ok = true;
    std::string m_error;
    int m_errno = 0;
};

#pragma once

#include <ctime>
#include <filesystem>
#include <string>

// The daily backup of the record store: ten generations beside "data.db", named "data.db.01"
// (the newest) to "data.db.10" (the oldest), each a byte copy with the time stamp of its
// source.
class CDatabaseBackup
{
public:
    static constexpr int kGenerations = 10;

    // "data.db.01" .. "data.db.10" for generation 1..10.
    static std::filesystem::path GenerationPath(const std::filesystem::path& store, int generation);

    // Takes the backup unless one was taken today already, i.e. generation 1 exists and the
    // store was last changed today (local time). Shifts generations 1..9 to 2..10, then copies
    // the store to generation 1 (atomically). A generation that cannot be moved is left.
    // True when a backup was taken; error says why none was when the copy failed (the backups
    // are a laboratory's last resort: a failed one is reported, never passed over).
    static bool BackupDatabase(const std::filesystem::path& store, std::time_t now = std::time(nullptr),
                               std::string* error = nullptr);
};

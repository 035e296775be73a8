#pragma once

#include <filesystem>
#include <string>

// An exclusive advisory lock (flock) on a lock file, created when missing and never
// deleted, so that two holders never lock two different files. Held until Unlock or
// destruction; the system drops it when the process dies.
class FileLock
{
public:
    enum class TryResult { Locked, HeldElsewhere, Failed };

    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Waits up to timeoutMs for the lock.
    bool Lock(const std::filesystem::path& lockFile, int timeoutMs, std::string* error = nullptr);
    // Does not wait. Another holder may be this process with another FileLock.
    TryResult TryLock(const std::filesystem::path& lockFile, std::string* error = nullptr);
    // Locks the file itself, so that no lock file is left beside it. For files that are only
    // ever replaced whole by a rename: a waiter that gets the lock of a file replaced meanwhile
    // tries again on the new one. False with notFound set when the file does not exist; on
    // failure errno holds the reason (EWOULDBLOCK when another holder kept it too long).
    bool LockInPlace(const std::filesystem::path& file, int timeoutMs, std::string* error = nullptr,
                     bool* notFound = nullptr);
    void Unlock();
    bool IsLocked() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

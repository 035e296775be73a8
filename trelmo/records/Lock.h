#pragma once

#include <filesystem>
#include <string>

class FileOps;

// Who holds a data folder: the four groups of the lock file.
struct LockHolder
{
    std::string computer;
    std::string user;
    std::string startTime;
    std::string programPath;
};

// The data-folder lock: "lock.lck" in the data folder names the one main program that works
// on the folder, so that a second workstation keeps out instead of overwriting its records.
class CLock
{
public:
    CLock();
    // Releases a lock this object still owns.
    ~CLock();
    CLock(const CLock&) = delete;
    CLock& operator=(const CLock&) = delete;

    // True when the program may go on: the lock is ours, or no lock is possible here (then
    // reported once through a message box). False when another program holds the folder;
    // GetHolderInfo then tells who. The first form takes the application's data folder.
    bool Lock();
    bool Lock(const std::filesystem::path& dataFolder);
    // Deletes the lock file, but only when it is still the one this program wrote.
    void Unlock();
    bool GetHolderInfo(std::string& computer, std::string& user, std::string& startTime, std::string& programPath,
                       std::string& lockFilePath) const;

    bool OwnsLock() const { return m_owns; }
    // After a refusal: the holder is a live run of this same program by this user on this
    // computer (a second start rather than another workstation).
    bool HeldByOwnRun() const { return m_heldByOwnRun; }
    // Why the program runs without a lock; empty when it owns one or was refused.
    const std::string& NoLockReason() const { return m_noLockReason; }

    // The identity to write instead of this machine's (tools and tests). An empty computer
    // or user name counts as unknown, as when the system cannot tell them.
    void SetIdentity(const std::string& computer, const std::string& user, const std::string& programPath);
    void SetFileOps(FileOps& ops) { m_ops = &ops; }

    // "[computer][user][start time][program path]", the file's one line (UTF-8 here).
    static std::string FormatLine(const LockHolder& holder);
    static LockHolder ParseLine(const std::string& line);

private:
    enum class Create { Done, Exists, Failed };

    bool TakeOver(const LockHolder& self);
    // error: in the system's words; m_writeError: the system's error number.
    Create WriteLockFile(const std::string& line, bool replace, std::string& error);
    // err: the system's error number when the lock file could not be written, which the
    // message tells in the user's language.
    bool RunWithoutLock(const std::string& reason, int err = 0);
    bool Refuse(const LockHolder& holder);
    void CloseFile();

    bool m_owns = false;
    bool m_heldByOwnRun = false;
    std::string m_holderComputer;
    std::string m_holderUser;
    std::string m_lockFilePath;
    std::string m_holderStartTime;
    std::string m_holderProgramPath;

    bool m_hasIdentity = false;
    LockHolder m_identity;
    std::string m_ownLine; // the bytes we wrote, to recognise our own file
    std::string m_noLockReason;
    int m_writeError = 0; // errno of the last failed WriteLockFile
    FileOps* m_ops;
    // Open on our lock file with an flock held: on this computer a live holder is told
    // apart from one that crashed, which leaves the file but not the flock.
    int m_fd = -1;
};

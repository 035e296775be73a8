#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <time.h>

class FileOps;

// One whole-file write that either replaces the target completely or leaves it untouched:
// the bytes go to a temporary file in the target's folder, which is synced and renamed over
// the target; the folder is synced after the rename. Not committed means removed.
class AtomicFile
{
public:
    explicit AtomicFile(std::filesystem::path target);
    AtomicFile(std::filesystem::path target, FileOps& ops);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file. Refuses a target that is read-only or a folder.
    bool Open(std::string* error = nullptr);
    bool Write(std::string_view data, std::string* error = nullptr);
    // Writes the rest of the open file fd (named source), copied by the system where it can:
    // the bytes then never pass through this process.
    bool WriteFrom(int fd, const std::filesystem::path& source, std::string* error = nullptr);
    // Permission bits of the result; by default an existing target keeps its own.
    void SetMode(mode_t mode);
    void SetModificationTime(const timespec& mtime);
    // Makes the temporary file whole on disk (mode and time set, flushed, closed) without
    // replacing the target yet, for a caller with more to do once the new content is safe;
    // Commit then only renames. A failure discards the file.
    bool Flush(std::string* error = nullptr);
    // Replaces the target. After a failure before the rename the target is as it was and
    // the temporary file is gone; a failed folder sync is reported with the new content
    // already in place.
    bool Commit(std::string* error = nullptr);
    // As Commit, but fails when the target exists (it is then left alone).
    bool CommitNoReplace(std::string* error = nullptr);
    void Discard();

    const std::filesystem::path& Target() const { return m_target; }

    // A fresh name for a temporary file beside target: ".<name>.tmp-<computer>-<pid>-<n>",
    // with ComputerName(). Also for the writers that make their temporary file themselves, so
    // that RemoveLeftovers knows it.
    static std::filesystem::path TemporaryPath(const std::filesystem::path& target);
    // Whether name is one that TemporaryPath gives, or gave before it named the computer
    // (".<name>.tmp-<pid>-<n>"), with the process and the computer it names ("" for the older kind).
    static bool IsTemporaryName(const std::string& name, pid_t* pid = nullptr, std::string* computer = nullptr);
    // Deletes the temporary files that writes cut off by a crash or a power cut left in folder
    // (not in its sub-folders), each as large as its target. Several workstations share a data
    // folder, and whether another one's process still writes cannot be seen from here: only
    // this computer's files (and those of the older kind) go when their process no longer
    // runs, another computer's once they are a day old. Other files stay, whatever they are
    // called. Returns how many were deleted.
    static int RemoveLeftovers(const std::filesystem::path& folder);
    // This computer's name as temporary names carry it: letters, digits and "-" kept, any other
    // character made "_".
    static std::string ComputerName();
    // Names another computer instead (tests that play several on one folder); "" names this one.
    static void SetComputerName(const std::string& name);
    // The system's error number of the last failure (EACCES for a read-only target).
    int Error() const { return m_error; }

private:
    bool Finish(bool replace, std::string* error);
    // err goes into the text; cause, when given, is the error number kept instead.
    bool Fail(std::string* error, const std::string& what, int err, int cause = 0);

    std::filesystem::path m_target;
    std::string m_tempPath;
    FileOps& m_ops;
    int m_fd = -1;
    int m_error = 0;
    bool m_hasMode = false;
    mode_t m_mode = 0;
    bool m_hasMtime = false;
    timespec m_mtime{};
    bool m_flushed = false;
};

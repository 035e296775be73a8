#pragma once

#include <string>
#include <sys/types.h>

// The system calls of a whole-file write, one virtual per step. The real behaviour is the
// POSIX call; a test derives from it and makes one step fail to prove no data is lost.
// Each returns what the POSIX call returns and leaves errno set on failure.
class FileOps
{
public:
    virtual ~FileOps() = default;

    // Creates a new file that must not exist yet (O_CREAT | O_EXCL), for writing.
    virtual int CreateNew(const std::string& path, mode_t mode);
    virtual ssize_t Write(int fd, const void* data, size_t size);
    // Copies up to size bytes from the offset of one open file to that of another inside the
    // system (copy_file_range), advancing both; 0 at the end of the source, -1 with errno
    // EXDEV, ENOSYS, EINVAL or EOPNOTSUPP where the files cannot be copied so.
    virtual ssize_t CopyRange(int fromFd, int toFd, size_t size);
    virtual int Sync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const std::string& from, const std::string& to);
    // Like Rename, but fails with EEXIST when the target exists.
    virtual int RenameNoReplace(const std::string& from, const std::string& to);
    virtual int SyncFolder(const std::string& folder);
    virtual int Remove(const std::string& path);

    // The plain POSIX behaviour, shared by everyone who passes no FileOps of their own.
    static FileOps& System();
};

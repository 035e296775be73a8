#include "common/platform/FileOps.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int FileOps::CreateNew(const std::string& path, mode_t mode)
{
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
}

ssize_t FileOps::Write(int fd, const void* data, size_t size)
{
    ssize_t n;
    do {
        n = ::write(fd, data, size);
    } while (n < 0 && errno == EINTR);
    return n;
}

ssize_t FileOps::CopyRange(int fromFd, int toFd, size_t size)
{
    ssize_t n;
    do {
        n = ::copy_file_range(fromFd, nullptr, toFd, nullptr, size, 0);
    } while (n < 0 && errno == EINTR);
    return n;
}

int FileOps::Sync(int fd)
{
    return ::fsync(fd);
}

int FileOps::Close(int fd)
{
    return ::close(fd);
}

int FileOps::Rename(const std::string& from, const std::string& to)
{
    return ::rename(from.c_str(), to.c_str());
}

int FileOps::RenameNoReplace(const std::string& from, const std::string& to)
{
    const int rc = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    if (rc == 0 || (errno != EINVAL && errno != ENOSYS))
        return rc;
    // Some file systems (network shares) lack the flag: a hard link fails just as atomically
    // when the target exists; the temporary name is removed afterwards.
    if (::link(from.c_str(), to.c_str()) != 0)
        return -1;
    ::unlink(from.c_str());
    return 0;
}

int FileOps::SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    int rc = ::fsync(fd);
    const int saved = errno;
    ::close(fd);
    // Some file systems cannot sync a folder at all; the rename is then as durable as it gets.
    if (rc != 0 && (saved == EINVAL || saved == ENOTSUP))
        rc = 0;
    errno = saved;
    return rc;
}

int FileOps::Remove(const std::string& path)
{
    return ::unlink(path.c_str());
}

FileOps& FileOps::System()
{
    static FileOps ops;
    return ops;
}

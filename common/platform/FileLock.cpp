/*
 * Holds an exclusive flock through one descriptor, m_fd, which stays open as long as the lock is
 * held. TryLock makes a single attempt on a lock file, and Lock repeats it until a deadline.
 * LockInPlace locks an existing file itself and also checks that the path still names the file it
 * locked. All of them first release what the object held, so it has at most one lock, and a failed
 * call leaves it with none.
 */
#include "common/platform/FileLock.h"

#include "common/platform/ErrorText.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

FileLock::~FileLock()
{
    Unlock();
}

FileLock::TryResult FileLock::TryLock(const std::filesystem::path& lockFile, std::string* error)
{
    Unlock();
    // Close-on-exec: a started child must not keep the lock alive after we end.
    int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    // Another user's lock file in a shared folder may be read-only for us; flock needs no more.
    if (fd < 0 && errno == EACCES)
        fd = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        if (error)
            *error = "Cannot open the lock file \"" + lockFile.string() + "\": " + ErrnoText(errno);
        return TryResult::Failed;
    }
    int rc;
    // LOCK_NB makes flock return at once instead of waiting; the loop only repeats calls cut short
    // by a signal.
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        m_fd = fd;
        return TryResult::Locked;
    }
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK)
        return TryResult::HeldElsewhere;
    if (error)
        *error = "Cannot lock \"" + lockFile.string() + "\": " + ErrnoText(err);
    return TryResult::Failed;
}

bool FileLock::Lock(const std::filesystem::path& lockFile, int timeoutMs, std::string* error)
{
    // The steady clock keeps the wait right when the system time is changed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        switch (TryLock(lockFile, error)) {
        case TryResult::Locked:
            return true;
        // Waiting would not help here, so it ends at once with the message TryLock stored.
        case TryResult::Failed:
            return false;
        case TryResult::HeldElsewhere:
            break;
        }
        // Tested after the attempt, so a timeout of 0 still tries once.
        if (std::chrono::steady_clock::now() >= deadline) {
            if (error)
                *error = "\"" + lockFile.string() + "\" is locked by another program";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool FileLock::LockInPlace(const std::filesystem::path& file, int timeoutMs, std::string* error, bool* notFound)
{
    Unlock();
    if (notFound)
        *notFound = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // Opened afresh in each round because the path may name a new file by then. Without
        // O_CREAT, a missing file is an error and is not created.
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) {
            const int err = errno;
            if (err == ENOENT && notFound)
                *notFound = true;
            if (error)
                *error = "Cannot open \"" + file.string() + "\": " + ErrnoText(err);
            errno = err;
            return false;
        }
        int rc;
        do {
            rc = ::flock(fd, LOCK_EX | LOCK_NB);
        } while (rc != 0 && errno == EINTR);
        if (rc == 0) {
            struct stat held
            {
            };
            struct stat named
            {
            };
            // flock belongs to the opened file, not to its name. If a writer renames a new file
            // over the path between open and flock, we hold the old inode while others lock the
            // new one. Equal device and inode numbers show that both are still the same file.
            if (::fstat(fd, &held) == 0 && ::stat(file.c_str(), &named) == 0 && held.st_dev == named.st_dev
                && held.st_ino == named.st_ino) {
                m_fd = fd;
                return true;
            }
            ::close(fd); // replaced while we waited: lock the new file
            continue;
        }
        const int err = errno;
        ::close(fd);
        if (err != EWOULDBLOCK) {
            if (error)
                *error = "Cannot lock \"" + file.string() + "\": " + ErrnoText(err);
            errno = err;
            return false;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            if (error)
                *error = "\"" + file.string() + "\" is locked by another program";
            // Lets the caller tell a timeout from other failures; set after the message, whose
            // building may change errno.
            errno = EWOULDBLOCK;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void FileLock::Unlock()
{
    // Closing the descriptor gives up the flock. The -1 makes a second call do nothing, so the
    // destructor may follow an explicit Unlock.
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

#pragma once

#include "common/platform/FileOps.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <set>
#include <string>

// File operations that fail one step of a whole-file write, as a full disk, a lost share or a
// read-only folder would: which step, of which file, after how many passes and how often.
// Every writer's test uses it to prove that a failure leaves the old file whole.
class FaultyFileOps : public FileOps
{
public:
    enum class Step {
        Create,       // the temporary file cannot be created
        Write,        // half the bytes reach the disk, then it is full
        ShortWrite,   // the first write takes only half the bytes, the next ones fail
        WriteNothing, // a write returns 0
        KernelCopy,   // the system cannot copy between the two files (EXDEV)
        Sync,
        Close,      // the file is closed, but the close reports an error
        Rename,     // replacing the target (also the no-replace rename)
        SyncFolder, // the folder sync after the target was replaced
        Remove,
    };

    struct Fault
    {
        Step step = Step::Write;
        std::string file; // file name of the target; "" for every file
        int times = -1;   // failures in a row; -1: every time
        int skip = 0;     // matching calls that pass before the first failure
        int error = EIO;
    };

    explicit FaultyFileOps(Fault fault) : m_fault(std::move(fault)) { }
    FaultyFileOps(Step step, std::string file = std::string(), int times = -1)
        : FaultyFileOps(
            Fault{step, std::move(file), times, 0, step == Step::Write || step == Step::ShortWrite ? ENOSPC : EIO})
    {
    }

    // How many calls were made to fail.
    int Failures() const { return m_failures; }

    int CreateNew(const std::string& path, mode_t mode) override
    {
        // Atomic writes name their temporary file ".<target>.tmp-..." beside the target.
        const std::string name = std::filesystem::path(path).filename().string();
        const bool mine =
            m_fault.file.empty() || name == m_fault.file || name.rfind("." + m_fault.file + ".tmp-", 0) == 0;
        if (mine && Hit(Step::Create))
            return Failed();
        const int fd = FileOps::CreateNew(path, mode);
        if (mine && fd >= 0)
            m_fds.insert(fd);
        return fd;
    }
    ssize_t Write(int fd, const void* data, size_t size) override
    {
        if (m_fds.count(fd) && Hit(Step::Write)) {
            FileOps::Write(fd, data, size / 2);
            return Failed();
        }
        if (m_fds.count(fd) && m_fault.step == Step::ShortWrite && !m_shortWritten) {
            m_shortWritten = true;
            return FileOps::Write(fd, data, std::max<size_t>(1, size / 2));
        }
        if (m_fds.count(fd) && Hit(Step::ShortWrite))
            return Failed();
        if (m_fds.count(fd) && Hit(Step::WriteNothing)) {
            ++m_failures;
            return 0;
        }
        return FileOps::Write(fd, data, size);
    }
    ssize_t CopyRange(int fromFd, int toFd, size_t size) override
    {
        if (m_fds.count(toFd) && (Hit(Step::Write) || Hit(Step::ShortWrite))) {
            FileOps::CopyRange(fromFd, toFd, std::min<size_t>(size, 4096));
            return Failed();
        }
        if (m_fds.count(toFd) && m_fault.step == Step::WriteNothing) {
            errno = EXDEV; // the plain writes then return nothing
            return -1;
        }
        if (m_fds.count(toFd) && Hit(Step::KernelCopy)) {
            ++m_failures;
            errno = EXDEV;
            return -1;
        }
        return FileOps::CopyRange(fromFd, toFd, size);
    }
    int Sync(int fd) override { return m_fds.count(fd) && Hit(Step::Sync) ? Failed() : FileOps::Sync(fd); }
    int Close(int fd) override
    {
        const bool mine = m_fds.erase(fd) > 0;
        const int rc = FileOps::Close(fd);
        return mine && Hit(Step::Close) ? Failed() : rc;
    }
    int Rename(const std::string& from, const std::string& to) override
    {
        if (Names(to) && Hit(Step::Rename))
            return Failed();
        m_replaced = m_replaced || Names(to);
        return FileOps::Rename(from, to);
    }
    int RenameNoReplace(const std::string& from, const std::string& to) override
    {
        if (Names(to) && Hit(Step::Rename))
            return Failed();
        m_replaced = m_replaced || Names(to);
        return FileOps::RenameNoReplace(from, to);
    }
    int SyncFolder(const std::string& folder) override
    {
        const bool after = m_replaced;
        m_replaced = false;
        return after && Hit(Step::SyncFolder) ? Failed() : FileOps::SyncFolder(folder);
    }
    int Remove(const std::string& path) override
    {
        return Names(path) && Hit(Step::Remove) ? Failed() : FileOps::Remove(path);
    }

private:
    bool Names(const std::string& path) const
    {
        return m_fault.file.empty() || std::filesystem::path(path).filename() == m_fault.file;
    }
    // A matching call of the step: whether it is to fail.
    bool Hit(Step step)
    {
        if (step != m_fault.step)
            return false;
        if (m_seen++ < m_fault.skip)
            return false;
        return m_fault.times < 0 || m_failures < m_fault.times;
    }
    int Failed()
    {
        ++m_failures;
        errno = m_fault.error;
        return -1;
    }

    Fault m_fault;
    std::set<int> m_fds;
    bool m_replaced = false;
    bool m_shortWritten = false;
    int m_seen = 0;
    int m_failures = 0;
};

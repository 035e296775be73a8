/*
 * Replaces a file in one step: the new content goes into a temporary file in the target's folder,
 * which is then renamed to the target. The order is Open, Write or WriteFrom, an optional Flush,
 * then Commit or CommitNoReplace. m_fd, m_tempPath and m_flushed describe the attempt in progress;
 * failures go through Fail, which keeps the error number and discards the temporary file. The
 * temporary name carries computer and process number, by which RemoveLeftovers tells the remains
 * of a crash from a write still going on.
 */
#include "common/platform/AtomicFile.h"

#include "common/platform/ErrorText.h"
#include "common/platform/FileOps.h"
#include "common/platform/SystemInfo.h"

#include <atomic>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <signal.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kCopyPiece = std::size_t(1) << 20;
constexpr char kTempMark[] = ".tmp-";
// sizeof counts the terminating zero, which is taken off here: 5 characters.
constexpr std::size_t kTempMarkSize = sizeof kTempMark - 1;
constexpr unsigned long long kMaxPid = 0x7fffffff;
// What a computer's name keeps in a temporary name; any other character becomes "_".
constexpr char kComputerCharacters[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_";
constexpr std::size_t kMaxComputerName = 64;
// Longer than any write takes: another computer's file that old was left by a crash there.
constexpr std::time_t kForeignLeftoverAge = 24 * 3600;

bool AllDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// No "." (so that no ".tmp-" can appear in it) and nothing a shared folder refuses in a name.
std::string AsFileNamePart(std::string name)
{
    if (name.size() > kMaxComputerName)
        name.resize(kMaxComputerName);
    // "LAB.PC 3" becomes "LAB_PC_3". The test goes byte by byte, so a character of two bytes in
    // UTF-8 becomes two "_".
    for (char& c : name) {
        if (std::string_view(kComputerCharacters).find(c) == std::string_view::npos)
            c = '_';
    }
    return name.empty() ? "_" : name;
}

bool IsComputerPart(std::string_view text)
{
    return !text.empty() && text.find_first_not_of(kComputerCharacters) == std::string_view::npos;
}

std::mutex& ComputerMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Read or change the name only while holding ComputerMutex.
std::string& PlayedComputer()
{
    static std::string name;
    return name;
}

// Signal 0 is not delivered and merely checks for the process; EPERM means that it exists but may
// not be signalled by this user.
bool Running(pid_t pid)
{
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// Whether a temporary file was left by a write that a crash cut off. The process number tells
// only on the computer that wrote the file; another computer's is judged by its age.
bool Abandoned(const fs::path& file, pid_t pid, const std::string& computer, const std::string& self)
{
    // A name without a computer part is treated as this computer's. A pid of 0 must not reach
    // kill, which would then address the caller's own process group and report it as running.
    if (computer.empty() || computer == self)
        return pid <= 0 || !Running(pid);
    struct stat st
    {
    };
    // A file that cannot be examined does not count as abandoned and stays.
    return ::lstat(file.c_str(), &st) == 0 && st.st_mtime < std::time(nullptr) - kForeignLeftoverAge;
}

std::string Quoted(const fs::path& p)
{
    return "\"" + p.string() + "\"";
}

// A symbolic link to the file is followed, so that the link stays and its target is replaced.
fs::path ResolveTarget(const fs::path& target)
{
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        // Accepts a link whose destination does not exist yet. If resolving fails, the path is
        // used as given.
        const fs::path resolved = fs::weakly_canonical(target, ec);
        if (!ec)
            return resolved;
    }
    return target;
}

} // namespace

AtomicFile::AtomicFile(fs::path target) : AtomicFile(std::move(target), FileOps::System()) { }

AtomicFile::AtomicFile(fs::path target, FileOps& ops) : m_target(ResolveTarget(target)), m_ops(ops) { }

AtomicFile::~AtomicFile()
{
    // After a successful commit there is no descriptor and no temporary name left, so nothing is
    // removed here.
    Discard();
}

// err goes into the message and cause, if given, into m_error. A folder as target passes 0 and
// EISDIR: the text stands without a system message, yet the number is kept. Returns false so that
// callers can return it directly.
bool AtomicFile::Fail(std::string* error, const std::string& what, int err, int cause)
{
    m_error = cause != 0 ? cause : err;
    if (error) {
        *error = what + " " + Quoted(m_target);
        if (err != 0)
            *error += ": " + ErrnoText(err);
    }
    Discard();
    return false;
}

bool AtomicFile::Open(std::string* error)
{
    // Drops an unfinished earlier attempt, so that Open can be called again on the same object.
    Discard();
    struct stat st;
    if (::stat(m_target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return Fail(error, "Cannot write a folder as a file:", 0, EISDIR);
        // A file marked read-only is not overwritten, as the owner of the file intended.
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            return Fail(error, "Cannot write the read-only file", 0, EACCES);
        // A mode set before Open wins; otherwise the target's bits are taken over, so a file with
        // 0640 has 0640 requested for its replacement.
        if (!m_hasMode) {
            m_hasMode = true;
            m_mode = st.st_mode & 07777;
        }
    } else if (errno != ENOENT) {
        return Fail(error, "Cannot access", errno);
    }

    fs::path folder = m_target.parent_path();
    if (folder.empty())
        folder = ".";
    // A name already taken leads to the next try, for which TemporaryPath counts on; any other
    // error ends the search at once.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = TemporaryPath(m_target).string();
        const int fd = m_ops.CreateNew(candidate, 0666);
        if (fd >= 0) {
            m_fd = fd;
            m_tempPath = candidate;
            return true;
        }
        if (errno != EEXIST)
            return Fail(error, "Cannot create a temporary file in " + Quoted(folder) + " to write", errno);
    }
    return Fail(error, "Cannot find a free temporary name to write", EEXIST);
}

fs::path AtomicFile::TemporaryPath(const fs::path& target)
{
    // The counter is atomic, so two threads writing the same target get different names. For
    // "/data/a.dat" on computer LAB in process 4711 the first name is
    // "/data/.a.dat.tmp-LAB-4711-0". It lies beside the target because a rename works only within
    // one file system.
    static std::atomic<unsigned> counter{0};
    fs::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    return folder
        / ("." + target.filename().string() + kTempMark + ComputerName() + "-" + std::to_string(::getpid()) + "-"
           + std::to_string(counter++));
}

bool AtomicFile::IsTemporaryName(const std::string& name, pid_t* pid, std::string* computer)
{
    // ".<name>.tmp-[<computer>-]<pid>-<n>": the target's name is not empty, both numbers are
    // digits only; read from the end, as the computer's name may hold "-" itself.
    const std::size_t mark = name.rfind(kTempMark);
    // The mark has to start at position 2 or later, which leaves room for the dot and one
    // character of the target's name.
    if (name.size() < 2 || name[0] != '.' || mark == std::string::npos || mark < 2)
        return false;
    // From ".a.dat.tmp-LAB-PC-4711-3" this leaves "LAB-PC-4711-3"; cutting at the last "-" twice
    // gives the counter 3, the process 4711 and the computer "LAB-PC".
    const std::string_view rest = std::string_view(name).substr(mark + kTempMarkSize);
    const std::size_t counterDash = rest.rfind('-');
    if (counterDash == std::string_view::npos || !AllDigits(rest.substr(counterDash + 1)))
        return false;
    const std::string_view front = rest.substr(0, counterDash);
    const std::size_t pidDash = front.rfind('-');
    const std::string_view digits = pidDash == std::string_view::npos ? front : front.substr(pidDash + 1);
    const std::string_view host = pidDash == std::string_view::npos ? std::string_view() : front.substr(0, pidDash);
    if (!AllDigits(digits) || (pidDash != std::string_view::npos && !IsComputerPart(host)))
        return false;
    if (pid) {
        // Ten digits fit into the conversion without overflow and longer numbers count as too
        // large. Whatever exceeds kMaxPid is reported as 0, which Abandoned takes for a process
        // that is not running.
        const unsigned long long number = digits.size() <= 10 ? std::stoull(std::string(digits)) : ~0ull;
        *pid = number <= kMaxPid ? static_cast<pid_t>(number) : 0;
    }
    if (computer)
        *computer = std::string(host);
    return true;
}

int AtomicFile::RemoveLeftovers(const fs::path& folder)
{
    const std::string self = ComputerName();
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        pid_t pid = 0;
        std::string computer;
        // Kept apart from ec, so that a file that vanishes or cannot be removed does not end the
        // loop.
        std::error_code ignored;
        // A write still going on (a companion program's, a start that is taking the lock,
        // another workstation's save) keeps its file.
        if (!IsTemporaryName(it->path().filename().string(), &pid, &computer) || !it->is_regular_file(ignored)
            || !Abandoned(it->path(), pid, computer, self))
            continue;
        if (fs::remove(it->path(), ignored))
            ++removed;
    }
    return removed;
}

std::string AtomicFile::ComputerName()
{
    {
        std::lock_guard<std::mutex> guard(ComputerMutex());
        if (!PlayedComputer().empty())
            return PlayedComputer();
    }
    // The system is asked once per process; if it gives no name, the part becomes "_", since
    // IsTemporaryName refuses an empty one before the "-".
    static const std::string own = [] {
        std::string name;
        return AsFileNamePart(SystemInfo::ComputerName(name) ? name : std::string());
    }();
    return own;
}

void AtomicFile::SetComputerName(const std::string& name)
{
    std::lock_guard<std::mutex> guard(ComputerMutex());
    // An empty name switches back to the computer's own.
    PlayedComputer() = name.empty() ? std::string() : AsFileNamePart(name);
}

bool AtomicFile::Write(std::string_view data, std::string* error)
{
    if (m_fd < 0)
        return Fail(error, "Cannot write (file not open)", 0);
    // A write may take fewer bytes than offered; the rest is offered again.
    while (!data.empty()) {
        const ssize_t n = m_ops.Write(m_fd, data.data(), data.size());
        if (n < 0)
            return Fail(error, "Cannot write", errno);
        // Zero bytes written would repeat this loop without end, so it is reported as a full disk.
        if (n == 0)
            return Fail(error, "Short write to", ENOSPC);
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool AtomicFile::WriteFrom(int fd, const fs::path& source, std::string* error)
{
    if (m_fd < 0)
        return Fail(error, "Cannot write (file not open)", 0);
    for (;;) {
        const ssize_t n = m_ops.CopyRange(fd, m_fd, std::size_t(1) << 30);
        // 0 means the end of the source, also for an empty one.
        if (n == 0)
            return true;
        if (n > 0)
            continue;
        if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP)
            return Fail(error, "Cannot copy " + Quoted(source) + " to", errno);
        break; // the system cannot copy these two: read and write from where it stopped
    }
    // The loop below goes on at the current position of both files, so pieces already copied are
    // not written twice.
    std::unique_ptr<char[]> buffer(new char[kCopyPiece]);
    for (;;) {
        const ssize_t n = ::read(fd, buffer.get(), kCopyPiece);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Fail(error, "Cannot read " + Quoted(source) + " to write", errno);
        if (n == 0)
            return true;
        if (!Write(std::string_view(buffer.get(), static_cast<std::size_t>(n)), error))
            return false;
    }
}

void AtomicFile::SetMode(mode_t mode)
{
    m_hasMode = true;
    // Drops the file type bits, so that st_mode from stat can be passed in whole.
    m_mode = mode & 07777;
}

void AtomicFile::SetModificationTime(const timespec& mtime)
{
    m_hasMtime = true;
    m_mtime = mtime;
}

bool AtomicFile::Commit(std::string* error)
{
    return Finish(true, error);
}

bool AtomicFile::CommitNoReplace(std::string* error)
{
    return Finish(false, error);
}

bool AtomicFile::Flush(std::string* error)
{
    if (m_fd < 0)
        return Fail(error, "Cannot flush (file not open)", 0);
    // Permission bits are a courtesy (some shares ignore them); the content is what counts.
    if (m_hasMode)
        (void)::fchmod(m_fd, m_mode);
    // Set after the last write, as a later one would change the time again. The first entry is the
    // access time, the second the modification time.
    if (m_hasMtime) {
        const timespec times[2] = {{0, UTIME_NOW}, m_mtime};
        if (::futimens(m_fd, times) != 0)
            return Fail(error, "Cannot set the modification time of", errno);
    }
    // The content has to be on the disk before the rename; otherwise a power failure could leave
    // the target's name on an incomplete file.
    if (m_ops.Sync(m_fd) != 0)
        return Fail(error, "Cannot flush", errno);
    // m_fd is given up before closing, so that the Discard within Fail does not close the same
    // descriptor a second time.
    const int fd = m_fd;
    m_fd = -1;
    if (m_ops.Close(fd) != 0)
        return Fail(error, "Cannot close", errno);
    m_flushed = true;
    return true;
}

bool AtomicFile::Finish(bool replace, std::string* error)
{
    // An earlier Flush is not repeated. Without Open this fails, as Flush finds no open file.
    if (!m_flushed && !Flush(error))
        return false;
    m_flushed = false;
    const int rc =
        replace ? m_ops.Rename(m_tempPath, m_target.string()) : m_ops.RenameNoReplace(m_tempPath, m_target.string());
    if (rc != 0) {
        const int err = errno;
        // EEXIST gets a text of its own without the system's message, but m_error still receives
        // the number.
        return Fail(error, err == EEXIST ? "File exists:" : "Cannot replace", err == EEXIST ? 0 : err, err);
    }
    // The temporary file now bears the target's name; with the path cleared, a Fail below has
    // nothing to remove.
    m_tempPath.clear();
    fs::path folder = m_target.parent_path();
    if (folder.empty())
        folder = ".";
    // Makes the rename itself last through a power failure. If this fails the result is false
    // although the target already holds the new content.
    if (m_ops.SyncFolder(folder.string()) != 0)
        return Fail(error, "Written, but the folder could not be flushed for", errno);
    return true;
}

void AtomicFile::Discard()
{
    m_flushed = false;
    if (m_fd >= 0) {
        // The result does not matter, as the content is thrown away. Resetting both members lets
        // Discard be called repeatedly.
        m_ops.Close(m_fd);
        m_fd = -1;
    }
    if (!m_tempPath.empty()) {
        m_ops.Remove(m_tempPath);
        m_tempPath.clear();
    }
}

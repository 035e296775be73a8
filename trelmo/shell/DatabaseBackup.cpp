#include "trelmo/shell/DatabaseBackup.h"

#include "common/OwnTextIds.h"
#include "common/Translate.h"
#include "common/platform/AtomicFile.h"
#include "common/platform/ErrorText.h"
#include "common/platform/FileOps.h"
#include "common/platform/FileSystem.h"
#include "trelmo/records/StoreSaveFailure.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool LocalDay(std::time_t time, int& day)
{
    std::tm local{};
    if (!localtime_r(&time, &local))
        return false;
    day = (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
    return true;
}

bool ModifiedOn(const fs::path& file, std::time_t& time)
{
    struct stat st
    {
    };
    if (::stat(file.c_str(), &st) != 0)
        return false;
    time = st.st_mtime;
    return true;
}

// Whether a start today has taken the backup: generation 1 carries the day it was taken. The
// store's own date does not tell: starts that end before their first save leave it as it was,
// and each of them would push an older generation out.
bool TakenToday(const fs::path& store, std::time_t now)
{
    std::time_t taken = 0;
    int today = 0;
    int takenDay = -1;
    return ModifiedOn(CDatabaseBackup::GenerationPath(store, 1), taken) && LocalDay(now, today)
        && LocalDay(taken, takenDay) && takenDay == today;
}

std::string Quoted(const fs::path& path)
{
    return "\"" + path.string() + "\"";
}

// The generations as the shift moved them, so that a backup that is not committed puts them
// back. The oldest is not pushed out at once but parked under a temporary name until the new
// copy is in place; a crash meanwhile leaves it to the next start's clean-up.
struct Shift
{
    std::vector<int> moved; // generations moved up by one, in the order moved
    fs::path parked;        // the oldest generation's temporary name, when there was one
};

// Moves generations back as they were before the shift.
void Undo(const fs::path& store, FileOps& ops, const Shift& shift)
{
    for (auto it = shift.moved.rbegin(); it != shift.moved.rend(); ++it)
        (void)ops.Rename(CDatabaseBackup::GenerationPath(store, *it + 1).string(),
                         CDatabaseBackup::GenerationPath(store, *it).string());
    if (!shift.parked.empty())
        (void)ops.Rename(shift.parked.string(),
                         CDatabaseBackup::GenerationPath(store, CDatabaseBackup::kGenerations).string());
}

// The older generations move by renaming: each is as large as the store, and copying them
// all made the first start of a day slow. Only the store itself is copied. A generation that
// cannot be moved ends the shift, undone: the next move would write over it.
bool ShiftGenerations(const fs::path& store, FileOps& ops, Shift& shift, std::string* error, int& err)
{
    const fs::path oldest = CDatabaseBackup::GenerationPath(store, CDatabaseBackup::kGenerations);
    if (FileSystem::FileExists(oldest)) {
        const fs::path parked = AtomicFile::TemporaryPath(oldest);
        if (ops.Rename(oldest.string(), parked.string()) != 0) {
            err = errno;
            return Fail(error, "Cannot move " + Quoted(oldest) + ": " + ErrnoText(err));
        }
        shift.parked = parked;
    }
    for (int n = CDatabaseBackup::kGenerations - 1; n >= 1; --n) {
        const fs::path from = CDatabaseBackup::GenerationPath(store, n);
        if (!FileSystem::FileExists(from))
            continue;
        if (ops.Rename(from.string(), CDatabaseBackup::GenerationPath(store, n + 1).string()) != 0) {
            err = errno;
            Undo(store, ops, shift);
            return Fail(error, "Cannot move " + Quoted(from) + ": " + ErrnoText(err));
        }
        shift.moved.push_back(n);
    }
    return true;
}

// The opened store, with what the copy needs of it.
struct OpenStore
{
    int fd = -1;
    struct stat st
    {
    };
};

bool Open(const fs::path& store, OpenStore& open, std::string* error, int& err)
{
    open.fd = ::open(store.c_str(), O_RDONLY | O_CLOEXEC);
    if (open.fd < 0) {
        err = errno;
        return Fail(error, "Cannot read " + Quoted(store) + ": " + ErrnoText(err));
    }
    if (::fstat(open.fd, &open.st) != 0 || !S_ISREG(open.st.st_mode)) {
        err = errno;
        ::close(open.fd);
        open.fd = -1;
        return Fail(error, "Cannot copy " + Quoted(store) + ": " + (err ? ErrnoText(err) : std::string("not a file")));
    }
    return true;
}

// Copies the opened store to generation 1 (by the system where it can), with its mode, dated
// with the start that took it (see TakenToday); closes it. The older generations move only
// once the copy is written whole, and move back when it cannot be put in place: a copy that
// fails, on a full disk say, pushes none out, or each start that fails would lose one more.
bool CopyToFirstGeneration(OpenStore open, const fs::path& store, std::time_t now, FileOps& ops, std::string* error,
                           int& err)
{
    AtomicFile out(CDatabaseBackup::GenerationPath(store, 1), ops);
    bool ok = out.Open(error) && out.WriteFrom(open.fd, store, error);
    ::close(open.fd);
    err = ok ? 0 : out.Error();
    if (!ok)
        return false;
    out.SetMode(open.st.st_mode & 07777);
    out.SetModificationTime(timespec{now, 0});
    Shift shift;
    if (!ShiftGenerations(store, ops, shift, error, err))
        return false;
    // Not committed (or committed, but the folder could not be flushed): the generations go
    // back as they were, so that the next start takes the backup again.
    if (!out.Commit(error)) {
        err = out.Error();
        Undo(store, ops, shift);
        return false;
    }
    if (!shift.parked.empty())
        (void)ops.Remove(shift.parked.string());
    return true;
}

} // namespace

CDatabaseBackup::CDatabaseBackup() : CDatabaseBackup(FileOps::System()) { }

CDatabaseBackup::CDatabaseBackup(FileOps& ops) : m_ops(&ops) { }

CDatabaseBackup::~CDatabaseBackup()
{
    Wait();
}

fs::path CDatabaseBackup::GenerationPath(const fs::path& store, int generation)
{
    char suffix[8];
    std::snprintf(suffix, sizeof suffix, ".%02d", generation);
    return fs::path(store.string() + suffix);
}

bool CDatabaseBackup::BackupDatabase(const fs::path& store, std::time_t now, std::string* error, int* err)
{
    CDatabaseBackup backup;
    return backup.Start(store, now, {}, error, err) && backup.Wait(error, err);
}

bool CDatabaseBackup::Start(const fs::path& store, std::time_t now, std::function<void()> done, std::string* error,
                            int* err)
{
    Wait();
    if (TakenToday(store, now))
        return false;
    OpenStore open;
    int openError = 0;
    if (!Open(store, open, error, openError)) {
        if (err)
            *err = openError;
        return false;
    }
    m_ok = false;
    m_error.clear();
    m_errno = 0;
    const auto copy = [this, open, store, now, done] {
        m_ok = CopyToFirstGeneration(open, store, now, *m_ops, &m_error, m_errno);
        if (done)
            done();
    };
    m_worker.Run(copy);
    return true;
}

bool CDatabaseBackup::Wait(std::string* error, int* err)
{
    m_worker.Join();
    if (!m_ok && err)
        *err = m_errno;
    return m_ok || Fail(error, m_error);
}

std::string CDatabaseBackup::FailureText(const fs::path& store, const std::string& why, int err)
{
    const StoreSaveFailure failure{GenerationPath(store, 1), err};
    return TranslatedText(kTextBackupFailed, "Die tägliche Sicherung der Datenbank konnte nicht angelegt werden:")
        + "\n" + failure.file.string() + "\n\n" + failure.Text(why);
}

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

// During the shift the oldest generation moves on to "data.db.11" and goes only once the new
// copy is in place: a name of the generations' own kind, which no clean-up of leftover
// temporary files takes for one of them.
constexpr int kPushedOut = CDatabaseBackup::kGenerations + 1;

fs::path Generation(const fs::path& store, int generation)
{
    return CDatabaseBackup::GenerationPath(store, generation);
}

// Puts the generations back in a row from "data.db.01" on, in their order, after a shift that
// a failure or a kill cut off: each one there moves down into the first free number. A shift
// leaves a single gap whose generations above moved up by one, so this undoes it, and one
// that is undone half-way, whichever step it stopped at. When ten are in place and one is
// beyond them, the new copy had been put in place: that one is the oldest the backup pushes
// out. A step that fails leaves a row this mends at the next start.
bool CloseGaps(const fs::path& store, FileOps& ops, std::string* error, int& err)
{
    int next = 1;
    for (int n = 1; n <= kPushedOut; ++n) {
        const fs::path from = Generation(store, n);
        if (!FileSystem::FileExists(from))
            continue;
        if (next > CDatabaseBackup::kGenerations) {
            if (ops.Remove(from.string()) != 0) {
                err = errno;
                return Fail(error, "Cannot delete " + Quoted(from) + ": " + ErrnoText(err));
            }
            break;
        }
        if (n != next && ops.Rename(from.string(), Generation(store, next).string()) != 0) {
            err = errno;
            return Fail(error, "Cannot move " + Quoted(from) + " back: " + ErrnoText(err));
        }
        ++next;
    }
    return true;
}

// The older generations move by renaming: each is as large as the store, and copying them
// all made the first start of a day slow. Only the store itself is copied. Each rename is
// whole: a kill between two leaves one gap, which CloseGaps closes.
bool ShiftGenerations(const fs::path& store, FileOps& ops, std::string* error, int& err)
{
    for (int n = CDatabaseBackup::kGenerations; n >= 1; --n) {
        const fs::path from = Generation(store, n);
        if (!FileSystem::FileExists(from))
            continue;
        if (ops.Rename(from.string(), Generation(store, n + 1).string()) != 0) {
            err = errno;
            return Fail(error, "Cannot move " + Quoted(from) + ": " + ErrnoText(err));
        }
    }
    return true;
}

// After a failure: the generations as they were. When even that fails (a share lost
// meanwhile), the reason says so, and the next start puts them back.
void PutBack(const fs::path& store, FileOps& ops, std::string* error)
{
    std::string why;
    int ignored = 0;
    if (!CloseGaps(store, ops, &why, ignored) && error)
        *error += "; the older backups are put back at the next start (" + why + ")";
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
// once the copy is whole on disk, and move back when it cannot be put in place: a copy that
// fails, on a full disk say, pushes none out, or each start that fails would lose one more.
bool CopyToFirstGeneration(OpenStore open, const fs::path& store, std::time_t now, FileOps& ops, std::string* error,
                           int& err)
{
    AtomicFile out(Generation(store, 1), ops);
    bool ok = out.Open(error) && out.WriteFrom(open.fd, store, error);
    ::close(open.fd);
    if (ok) {
        out.SetMode(open.st.st_mode & 07777);
        out.SetModificationTime(timespec{now, 0});
        ok = out.Flush(error);
    }
    if (!ok) {
        err = out.Error();
        return false;
    }
    if (!ShiftGenerations(store, ops, error, err)) {
        PutBack(store, ops, error);
        return false;
    }
    // Not committed (or committed, but the folder could not be flushed): the generations go
    // back as they were, so that the next start takes the backup again. Generation 1 was moved
    // away, so one there now is the new copy.
    if (!out.Commit(error)) {
        err = out.Error();
        const fs::path first = Generation(store, 1);
        if (!FileSystem::FileExists(first) || ops.Remove(first.string()) == 0)
            PutBack(store, ops, error);
        else if (error)
            *error += "; the new backup stays in place";
        return false;
    }
    // Taken: one left beyond the tenth goes at the next start.
    (void)ops.Remove(Generation(store, kPushedOut).string());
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
    int startError = 0;
    // A backup that a crash cut off is undone first (its day then counts as not taken): a
    // shift over its gap would push a generation out for nothing.
    if (!CloseGaps(store, *m_ops, error, startError)) {
        if (err)
            *err = startError;
        return false;
    }
    if (TakenToday(store, now))
        return false;
    OpenStore open;
    if (!Open(store, open, error, startError)) {
        if (err)
            *err = startError;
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

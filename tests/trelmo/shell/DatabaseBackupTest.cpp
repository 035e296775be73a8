#include "common/platform/AtomicFile.h"
#include "common/platform/FileOps.h"
#include "tests/support/FaultyFileOps.h"
#include "trelmo/shell/DatabaseBackup.h"
#include "ShellTestFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <map>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::time_t kDay = 24 * 3600;

void SetModified(const fs::path& file, std::time_t time)
{
    struct utimbuf times
    {
        time, time
    };
    ASSERT_EQ(::utime(file.c_str(), &times), 0);
}

std::time_t Modified(const fs::path& file)
{
    struct stat st
    {
    };
    ::stat(file.c_str(), &st);
    return st.st_mtime;
}

// Noon of a fixed day, so that "a day later" is another local date in every time zone.
std::time_t Noon()
{
    std::tm day{};
    day.tm_year = 2025 - 1900;
    day.tm_mon = 5;
    day.tm_mday = 12;
    day.tm_hour = 12;
    day.tm_isdst = -1;
    return std::mktime(&day);
}

// The store and generations "G1" (yesterday's) to "G<count>" from earlier days.
void MakeGenerations(const fs::path& store, int count)
{
    ShellTestFolder::Put(store, "store");
    SetModified(store, Noon() - kDay);
    for (int n = 1; n <= count; ++n) {
        ShellTestFolder::Put(CDatabaseBackup::GenerationPath(store, n), "G" + std::to_string(n));
        SetModified(CDatabaseBackup::GenerationPath(store, n), Noon() - (n + 1) * kDay);
    }
}

// The generations after a backup of MakeGenerations(store, count): the store's copy, then the
// older ones in order, without a gap, the oldest pushed out when there were ten; nothing else
// in the folder.
void ExpectBackupTaken(const ShellTestFolder& folder, const fs::path& store, int count)
{
    const int kept = std::min(count + 1, CDatabaseBackup::kGenerations);
    EXPECT_EQ(ShellTestFolder::Get(CDatabaseBackup::GenerationPath(store, 1)), "store");
    for (int n = 2; n <= kept; ++n)
        EXPECT_EQ(ShellTestFolder::Get(CDatabaseBackup::GenerationPath(store, n)), "G" + std::to_string(n - 1)) << n;
    EXPECT_EQ(folder.EntryCount(), 1u + static_cast<std::size_t>(kept));
}

// File operations that number their calls, each named by what it does ("move data.db.09 to
// data.db.10"): one step is killed (the process ends by SIGKILL before it is done) or fails
// (EIO), once or from then on, as when the share is lost.
class StepOps : public FileOps
{
public:
    enum class Action { None, Kill, FailOnce, FailFromThenOn };

    StepOps(Action action = Action::None, std::size_t at = 0) : m_action(action), m_at(at) { }
    const std::vector<std::string>& Steps() const { return m_steps; }

    int CreateNew(const std::string& path, mode_t mode) override
    {
        if (Hit("create " + Name(path)))
            return -1;
        const int fd = FileOps::CreateNew(path, mode);
        m_names[fd] = Name(path);
        return fd;
    }
    ssize_t Write(int fd, const void* data, size_t size) override
    {
        return Hit("write " + m_names[fd]) ? -1 : FileOps::Write(fd, data, size);
    }
    ssize_t CopyRange(int fromFd, int toFd, size_t size) override
    {
        return Hit("copy to " + m_names[toFd]) ? -1 : FileOps::CopyRange(fromFd, toFd, size);
    }
    // A kill loses nothing the system holds: the disk is not waited for.
    int Sync(int fd) override { return Hit("flush " + m_names[fd]) ? -1 : 0; }
    int Close(int fd) override
    {
        // A failed close has closed the file all the same.
        const bool fails = Hit("close " + m_names[fd]);
        const int rc = FileOps::Close(fd);
        return fails ? -1 : rc;
    }
    int Rename(const std::string& from, const std::string& to) override
    {
        return Hit("move " + Name(from) + " to " + Name(to)) ? -1 : FileOps::Rename(from, to);
    }
    int RenameNoReplace(const std::string& from, const std::string& to) override
    {
        return Hit("move " + Name(from) + " to " + Name(to)) ? -1 : FileOps::RenameNoReplace(from, to);
    }
    int SyncFolder(const std::string&) override { return Hit("flush the folder") ? -1 : 0; }
    int Remove(const std::string& path) override { return Hit("delete " + Name(path)) ? -1 : FileOps::Remove(path); }

private:
    static std::string Name(const std::string& path)
    {
        const std::string name = fs::path(path).filename().string();
        return AtomicFile::IsTemporaryName(name) ? "the new copy" : name;
    }
    bool Hit(const std::string& step)
    {
        const std::size_t index = m_steps.size();
        m_steps.push_back(step);
        if (m_action == Action::Kill && index == m_at)
            ::kill(::getpid(), SIGKILL);
        const bool fails =
            (m_action == Action::FailOnce && index == m_at) || (m_action == Action::FailFromThenOn && index >= m_at);
        if (fails)
            errno = EIO;
        return fails;
    }

    Action m_action;
    std::size_t m_at;
    std::vector<std::string> m_steps;
    std::map<int, std::string> m_names;
};

enum class Ended { Taken, Failed, NotDue, Killed };

// A start of the program as far as the backup goes, in a child process: the leftovers of
// writes that crashes cut off are deleted, then the backup is taken with ops.
Ended StartInChild(const fs::path& store, std::time_t now, StepOps ops)
{
    const pid_t child = ::fork();
    if (child == 0) {
        AtomicFile::RemoveLeftovers(store.parent_path());
        CDatabaseBackup backup(ops);
        std::string why;
        if (!backup.Start(store, now, {}, &why))
            ::_exit(why.empty() ? 2 : 1);
        ::_exit(backup.Wait() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return Ended::Failed;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return Ended::Killed;
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 1;
    return code == 0 ? Ended::Taken : code == 2 ? Ended::NotDue : Ended::Failed;
}

// A start that nothing disturbs, in this process: the leftovers of ended processes are
// deleted, then the backup is taken if due. Why it failed, when it did.
std::string NextStart(const fs::path& store, std::time_t now)
{
    AtomicFile::RemoveLeftovers(store.parent_path());
    StepOps ops;
    CDatabaseBackup backup(ops);
    std::string why;
    if (backup.Start(store, now, {}, &why))
        backup.Wait(&why);
    return why;
}

// The steps of a backup of MakeGenerations(count) that nothing disturbs.
std::vector<std::string> BackupSteps(int count)
{
    ShellTestFolder folder;
    const fs::path store = folder / "data.db";
    MakeGenerations(store, count);
    StepOps ops;
    CDatabaseBackup backup(ops);
    EXPECT_TRUE(backup.Start(store, Noon()) && backup.Wait());
    return ops.Steps();
}

// A store saved yesterday beside ten generations "G1".."G10" taken on the days before.
void PutStoreAndTenPastGenerations(const fs::path& store)
{
    ShellTestFolder::Put(store, "store");
    SetModified(store, Noon() - kDay);
    for (int n = 1; n <= 10; ++n) {
        ShellTestFolder::Put(CDatabaseBackup::GenerationPath(store, n), "G" + std::to_string(n));
        SetModified(CDatabaseBackup::GenerationPath(store, n), Noon() - (n + 1) * kDay);
    }
}

} // namespace

TEST(DatabaseBackup, ShiftsTenGenerationsOnTheFirstStartOfADay)
{
    ShellTestFolder folder;
    const fs::path store = folder / "data.db";
    PutStoreAndTenPastGenerations(store);

    EXPECT_TRUE(CDatabaseBackup::BackupDatabase(store, Noon()));

    EXPECT_EQ(ShellTestFolder::Get(folder / "data.db.01"), "store");
    EXPECT_EQ(Modified(folder / "data.db.01"), Noon()); // the day it was taken
    for (int n = 2; n <= 10; ++n) {
        const fs::path generation = CDatabaseBackup::GenerationPath(store, n);
        EXPECT_EQ(ShellTestFolder::Get(generation), "G" + std::to_string(n - 1)) << n;
        EXPECT_EQ(Modified(generation), Noon() - n * kDay) << n;
    }
    EXPECT_FALSE(fs::exists(folder / "data.db.11"));
}

// Starts that end before their first save leave the store as it was: the backup is judged by
// the day generation 1 was taken, so they push no older generation out.
TEST(DatabaseBackup, RotatesOnceADayHoweverOftenTheProgramStarts)
{
    ShellTestFolder folder;
    const fs::path store = folder / "data.db";
    PutStoreAndTenPastGenerations(store);

    EXPECT_TRUE(CDatabaseBackup::BackupDatabase(store, Noon()));
    EXPECT_FALSE(CDatabaseBackup::BackupDatabase(store, Noon() + 600));
    EXPECT_FALSE(CDatabaseBackup::BackupDatabase(store, Noon() + 1200));
    EXPECT_EQ(ShellTestFolder::Get(folder / "data.db.01"), "store");
    for (int n = 2; n <= 10; ++n)
        EXPECT_EQ(ShellTestFolder::Get(CDatabaseBackup::GenerationPath(store, n)), "G" + std::to_string(n - 1)) << n;

    // The next day, though the store changed that day already: one more generation.
    ShellTestFolder::Put(store, "next day");
    SetModified(store, Noon() + kDay - 3600);
    EXPECT_TRUE(CDatabaseBackup::BackupDatabase(store, Noon() + kDay));
    EXPECT_FALSE(CDatabaseBackup::BackupDatabase(store, Noon() + kDay + 600));
    EXPECT_EQ(ShellTestFolder::Get(folder / "data.db.01"), "next day");
    EXPECT_EQ(ShellTestFolder::Get(folder / "data.db.02"), "store");
    EXPECT_EQ(ShellTestFolder::Get(folder / "data.db.10"), "G8");
}

TEST(DatabaseBackup, FirstBackupsMakeOnlyTheGenerationsThereAreSourcesFor)
{
    ShellTestFolder folder;
    const fs::path store = folder / "data.db";
    ShellTestFolder::Put(store, "one");
    SetModified(store, Noon());
    // Changed today, but without a first generation a backup is still taken.
    EXPECT_TRUE(CDatabaseBackup::BackupDatabase(store, Noon()));
    EXPECT_EQ(ShellTestFolder::Get(folder / "data.db.01"), "one");
    for (int n = 2; n <= 10; ++n)
        EXPECT_FALSE(fs::exists(CDatabaseBackup::GenerationPath(store, n))) << n;

    ShellTestFolder::Put(store, "two");
    SetModified(store, Noon());
    EXPECT_TRUE(CDatabaseBackup::BackupDatabase(store, Noon() + kDay));
    EXPECT_EQ(ShellTestFolder::Get(folder / "data.db.01"), "two");
    EXPECT_EQ(ShellTestFolder::Get(folder / "data.db.02"), "one");
    EXPECT_FALSE(fs::exists(folder / "data.db.03"));
}

// Taken on its own thread, the backup holds the store as it was when it started, though a
// save replaces the file meanwhile; the caller learns when it has ended.
TEST(DatabaseBackup, BackupOnItsThreadCopiesTheStoreOfTheStart)
{
    ShellTestFolder folder;
    const fs::path store = folder / "data.db";
    ShellTestFolder::Put(store, "before");
    SetModified(store, Noon() - kDay);
    ShellTestFolder::Put(folder / "data.db.01", "G1");

    CDatabaseBackup backup;
    std::atomic<bool> ended{false};
    ASSERT_TRUE(backup.Start(store, Noon(), [&ended] { ended = true; }));
    ShellTestFolder::Put(folder / "saved", "after");
    fs::rename(folder / "saved", store);
    std::string why;
    EXPECT_TRUE(backup.Wait(&why)) << why;
    EXPECT_TRUE(ended);
    EXPECT_EQ(ShellTestFolder::Get(folder / "data.db.01"), "before");
    EXPECT_EQ(ShellTestFolder::Get(folder / "data.db.02"), "G1");
    EXPECT_EQ(ShellTestFolder::Get(store), "after");

    // No second one that day: generation 1 is dated with it.
    EXPECT_FALSE(backup.Start(store, Noon() + 3600, [&ended] { ended = false; }));
    EXPECT_TRUE(backup.Wait());
    EXPECT_TRUE(ended);
}

// A backup that cannot be written (a full disk, say) pushes no generation out: starts that
// keep failing would otherwise lose one more day of backups each.
TEST(DatabaseBackup, FailedBackupsKeepEveryGeneration)
{
    ShellTestFolder folder;
    // So long a name that no temporary file beside a generation can be named after it.
    const fs::path store = folder / std::string(250, 's');
    PutStoreAndTenPastGenerations(store);
    for (int start = 0; start < 3; ++start)
        EXPECT_FALSE(CDatabaseBackup::BackupDatabase(store, Noon() + start * 600)) << start;
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(ShellTestFolder::Get(CDatabaseBackup::GenerationPath(store, n)), "G" + std::to_string(n)) << n;
}

// A backup whose copy is written but cannot be put in place, or whose shift of the older
// generations fails half-way, leaves every generation where it was and nothing beside them.
TEST(DatabaseBackup, BackupThatIsNotCommittedPutsTheGenerationsBack)
{
    using Step = FaultyFileOps::Step;
    const struct
    {
        const char* what;
        Step step;
        const char* file;
    } cases[] = {
        {"the new copy cannot be renamed", Step::Rename, "data.db.01"},
        {"the new copy cannot be flushed", Step::Sync, "data.db.01"},
        {"the folder cannot be flushed after the rename", Step::SyncFolder, "data.db.01"},
        {"a generation cannot be moved", Step::Rename, "data.db.05"},
        {"the oldest cannot be parked", Step::Rename, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShellTestFolder folder;
        const fs::path store = folder / "data.db";
        ShellTestFolder::Put(store, "store");
        for (int n = 1; n <= 10; ++n) {
            ShellTestFolder::Put(CDatabaseBackup::GenerationPath(store, n), "G" + std::to_string(n));
            SetModified(CDatabaseBackup::GenerationPath(store, n), Noon() - (n + 1) * kDay);
        }
        FaultyFileOps ops(c.step, c.file, 1);
        CDatabaseBackup backup(ops);
        std::string why;
        int err = 0;
        ASSERT_TRUE(backup.Start(store, Noon(), {}, &why, &err));
        EXPECT_FALSE(backup.Wait(&why, &err));
        EXPECT_EQ(ops.Failures(), 1);
        EXPECT_NE(err, 0) << why;
        for (int n = 1; n <= 10; ++n)
            EXPECT_EQ(ShellTestFolder::Get(CDatabaseBackup::GenerationPath(store, n)), "G" + std::to_string(n)) << n;
        EXPECT_EQ(folder.EntryCount(), 11u);
        // The next start takes the backup.
        EXPECT_TRUE(CDatabaseBackup::BackupDatabase(store, Noon() + 600));
        EXPECT_EQ(ShellTestFolder::Get(CDatabaseBackup::GenerationPath(store, 1)), "store");
        EXPECT_EQ(ShellTestFolder::Get(CDatabaseBackup::GenerationPath(store, 10)), "G9");
    }
}

// A failed backup is told with its reason, in the words of a failed save.
TEST(DatabaseBackup, FailureGivesItsReason)
{
    ShellTestFolder folder;
    // So long a name that no temporary file beside it can be named after it.
    const fs::path store = folder / std::string(250, 's');
    ShellTestFolder::Put(store, "store");
    std::string why;
    int err = 0;
    EXPECT_FALSE(CDatabaseBackup::BackupDatabase(store, Noon(), &why, &err));
    EXPECT_EQ(err, ENAMETOOLONG) << why;
    const std::string text = CDatabaseBackup::FailureText(store, why, err);
    EXPECT_NE(text.find(CDatabaseBackup::GenerationPath(store, 1).string()), std::string::npos) << text;
    EXPECT_NE(text.find(why), std::string::npos) << text;

    const struct
    {
        int err;
        const char* reason;
    } reasons[] = {
        {ENOSPC, "nicht genug Platz"},
        {EROFS, "schreibgeschützt"},
        {EACCES, "Keine Berechtigung"},
    };
    for (const auto& r : reasons)
        EXPECT_NE(CDatabaseBackup::FailureText(store, "system", r.err).find(r.reason), std::string::npos) << r.reason;
}

// A kill at any step of the backup costs no generation but the oldest: after the next start
// the generations hold the store's copy and those before it, in order and without a gap. The
// new copy is on disk before the first generation moves.
TEST(DatabaseBackup, KillAtAnyStepCostsNoGenerationButTheOldest)
{
    for (const int count : {10, 3}) {
        const std::vector<std::string> steps = BackupSteps(count);
        const auto flushed = std::find(steps.begin(), steps.end(), "flush the new copy");
        const auto moved = std::find_if(steps.begin(), steps.end(),
                                        [](const std::string& step) { return step.rfind("move data.db.", 0) == 0; });
        ASSERT_NE(moved, steps.end());
        EXPECT_LT(flushed, moved) << "the generations move before the new copy is on disk";

        for (std::size_t killed = 0; killed < steps.size(); ++killed) {
            SCOPED_TRACE(std::to_string(count) + " generations, killed before step " + std::to_string(killed) + " ("
                         + steps[killed] + ")");
            ShellTestFolder folder;
            const fs::path store = folder / "data.db";
            MakeGenerations(store, count);
            ASSERT_EQ(StartInChild(store, Noon(), StepOps(StepOps::Action::Kill, killed)), Ended::Killed);
            EXPECT_EQ(NextStart(store, Noon() + 600), "");
            ExpectBackupTaken(folder, store, count);
        }
    }
}

// A start that puts back the generations of a killed backup can be killed at any step of that
// too: the start after it still finds every one.
TEST(DatabaseBackup, KillOfTheStartThatPutsGenerationsBackLosesNone)
{
    const std::vector<std::string> steps = BackupSteps(10);
    // Every generation has moved, the new copy is not in place yet: the most to put back.
    const auto before = std::find(steps.begin(), steps.end(), "move the new copy to data.db.01");
    ASSERT_NE(before, steps.end());
    for (std::size_t killed = 0;; ++killed) {
        SCOPED_TRACE("the next start killed before its step " + std::to_string(killed));
        ShellTestFolder folder;
        const fs::path store = folder / "data.db";
        MakeGenerations(store, 10);
        ASSERT_EQ(StartInChild(store, Noon(), StepOps(StepOps::Action::Kill, before - steps.begin())), Ended::Killed);
        const Ended next = StartInChild(store, Noon() + 600, StepOps(StepOps::Action::Kill, killed));
        if (next != Ended::Killed) {
            EXPECT_EQ(next, Ended::Taken);
            ExpectBackupTaken(folder, store, 10);
            // Ten generations put back, then the steps of a backup.
            EXPECT_EQ(killed, 10u + steps.size());
            break;
        }
        EXPECT_EQ(NextStart(store, Noon() + 1200), "");
        ExpectBackupTaken(folder, store, 10);
    }
}

// A step that fails (a full disk, a folder that refuses a rename) leaves every generation as
// it was. When everything fails from that step on, a lost share, even the moves back fail:
// the next start puts the generations back and takes the backup.
TEST(DatabaseBackup, FailureAtAnyStepKeepsEveryGeneration)
{
    const std::vector<std::string> steps = BackupSteps(10);
    for (std::size_t failed = 0; failed < steps.size(); ++failed) {
        for (const auto action : {StepOps::Action::FailOnce, StepOps::Action::FailFromThenOn}) {
            const bool once = action == StepOps::Action::FailOnce;
            SCOPED_TRACE("step " + std::to_string(failed) + " (" + steps[failed] + ") fails"
                         + (once ? " once" : " and every one after it"));
            ShellTestFolder folder;
            const fs::path store = folder / "data.db";
            MakeGenerations(store, 10);
            const Ended ended = StartInChild(store, Noon(), StepOps(action, failed));
            // Only the oldest's deletion comes after the copy is in place.
            const bool last = steps[failed] == "delete data.db.11";
            EXPECT_EQ(ended, last ? Ended::Taken : Ended::Failed);
            if (once && !last) {
                for (int n = 1; n <= 10; ++n)
                    EXPECT_EQ(ShellTestFolder::Get(CDatabaseBackup::GenerationPath(store, n)), "G" + std::to_string(n))
                        << n;
                EXPECT_EQ(folder.EntryCount(), 11u);
            }
            EXPECT_EQ(NextStart(store, Noon() + 600), "");
            ExpectBackupTaken(folder, store, 10);
        }
    }
}

/*
 * Runs CLock against real files in temporary folders and checks who may take a folder through its
 * lock.lck. The file holds one line of four bracket groups (computer, user, start time, program
 * path), and a live holder keeps a flock besides. A test gives the lock an identity, calls Lock,
 * then asks OwnsLock, because Lock also returns true when the program may go on without any lock.
 * Unlock ends the sequence and may remove only a file that this lock wrote. Two tests fork real
 * processes, since a start race and a killed run cannot be played through within one process.
 */
#include "trelmo/records/Lock.h"

#include "tests/support/RecordingMessageBox.h"
#include "common/platform/SystemInfo.h"
#include "tests/support/FaultyFileOps.h"
#include "tests/trelmo/records/RecordsTestFolder.h"

#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Must equal the path inside the lock lines below: the takeover of a dead run's file depends on
// computer, user and program path all matching.
const char* const kProgram = "/opt/qalo/trelmo";

// Replaces the names of the real machine, so that a test can play several workstations and its
// result does not depend on where it runs.
void UseIdentity(CLock& lock, const std::string& computer, const std::string& user = "anna",
                 const std::string& program = kProgram)
{
    lock.SetIdentity(computer, user, program);
}

// A file already there is taken over only if its computer, user and program path all match and no
// live process holds it. One differing group is enough for a refusal, and so is text that cannot
// be read as four groups, the empty file included.
TEST(CLock, LockFileStatesDecideTheStart)
{
    struct Case
    {
        const char* meaning;
        bool hasFile;
        std::string content;
        bool taken;
        LockHolder shownHolder; // after a refusal
    };
    // Matches the identity set below in all but the start time. The old date makes sure that the
    // line written at the takeover differs from this one.
    const std::string crashed = "[ws-a][anna][01.01.2000 00:00:00][/opt/qalo/trelmo]";
    const Case cases[] = {
        {"no lock file", false, "", true, {}},
        {"left by a crashed run of this program", true, crashed, true, {}},
        {"same computer and user, other program path",
         true,
         "[ws-a][anna][t][/mnt/q/trelmo]",
         false,
         {"ws-a", "anna", "t", "/mnt/q/trelmo"}},
        {"same computer, other user",
         true,
         "[ws-a][bernd][t][/opt/qalo/trelmo]",
         false,
         {"ws-a", "bernd", "t", "/opt/qalo/trelmo"}},
        {"another computer",
         true,
         "[ws-b][anna][12.05.2024 08:15:00][/opt/qalo/trelmo]",
         false,
         {"ws-b", "anna", "12.05.2024 08:15:00", "/opt/qalo/trelmo"}},
        {"empty file", true, "", false, {}},
        {"another format", true, "locked by someone", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        RecordsTestFolder folder;
        const auto file = folder / "lock.lck";
        if (c.hasFile)
            RecordsTestFolder::Put(file, c.content);
        RecordingMessageBox boxes;
        CLock lock;
        UseIdentity(lock, "ws-a");
        EXPECT_EQ(lock.Lock(folder.Path()), c.taken);
        EXPECT_EQ(lock.OwnsLock(), c.taken);
        // A refusal shows no message box of its own; the caller learns the holder through
        // GetHolderInfo.
        EXPECT_TRUE(boxes.Calls().empty());
        std::string computer, user, start, program, lockPath;
        // Succeeds after a takeover and after a refusal alike. For a file it cannot parse the four
        // texts are empty, but the lock path is still given.
        EXPECT_TRUE(lock.GetHolderInfo(computer, user, start, program, lockPath));
        EXPECT_EQ(lockPath, file.string());
        if (c.taken) {
            const std::string line = RecordsTestFolder::Get(file);
            const LockHolder holder = CLock::ParseLine(line);
            // Formatting the parsed holder gives the same line back only if the file has nothing
            // before, between or after the four groups.
            EXPECT_EQ(line, CLock::FormatLine(holder)) << "one line, four groups, no line break";
            EXPECT_EQ(holder.computer, "ws-a");
            EXPECT_EQ(holder.user, "anna");
            EXPECT_EQ(holder.programPath, kProgram);
            EXPECT_FALSE(holder.startTime.empty());
            EXPECT_NE(line, crashed) << "rewritten with the new start time";
            lock.Unlock();
            EXPECT_FALSE(RecordsTestFolder::Exists(file)) << "released at shut-down";
        } else {
            EXPECT_EQ(computer, c.shownHolder.computer);
            EXPECT_EQ(user, c.shownHolder.user);
            EXPECT_EQ(start, c.shownHolder.startTime);
            EXPECT_EQ(program, c.shownHolder.programPath);
            // Called on a lock that was refused: it must not delete or rewrite the file of the
            // real holder.
            lock.Unlock();
            EXPECT_EQ(RecordsTestFolder::Get(file), c.content) << "a refused start leaves the file alone";
        }
    }
}

// No identity is set here, so Lock has to fetch the names from the system itself; the expected
// values come from the same SystemInfo calls.
TEST(CLock, NamesThisMachineAndTheAbsoluteProgramPath)
{
    RecordsTestFolder folder;
    CLock lock;
    ASSERT_TRUE(lock.Lock(folder.Path()));
    const LockHolder holder = CLock::ParseLine(RecordsTestFolder::Get(folder / "lock.lck"));
    std::string computer, user;
    std::filesystem::path program;
    ASSERT_TRUE(SystemInfo::ComputerName(computer));
    ASSERT_TRUE(SystemInfo::UserName(user));
    ASSERT_TRUE(SystemInfo::ExecutablePath(program));
    EXPECT_EQ(holder.computer, computer);
    EXPECT_EQ(holder.user, user);
    EXPECT_EQ(holder.programPath, program.string());
    EXPECT_TRUE(std::filesystem::path(holder.programPath).is_absolute());
}

TEST(CLock, ReleasesOnlyItsOwnLock)
{
    RecordsTestFolder folder;
    const auto file = folder / "lock.lck";
    CLock lock;
    UseIdentity(lock, "ws-a");
    ASSERT_TRUE(lock.Lock(folder.Path()));
    // Someone deleted our file by hand and another workstation took the folder.
    const std::string other = "[ws-b][bernd][now][/opt/qalo/trelmo]";
    std::filesystem::remove(file);
    RecordsTestFolder::Put(file, other);
    // The lock still counts itself as the owner, so Unlock has to look at what the file holds now.
    // Deleting by path alone would free the folder that ws-b has taken.
    lock.Unlock();
    EXPECT_EQ(RecordsTestFolder::Get(file), other);
}

// The file's text is the same as after a crash of this program, so only the flock shows that the
// holder lives. A flock belongs to the open file, not to the process, which is why two CLock
// objects in one process can stand for two programs.
TEST(CLock, LiveHolderOnThisComputerKeepsTheFolder)
{
    RecordsTestFolder folder;
    CLock first;
    UseIdentity(first, "ws-a");
    ASSERT_TRUE(first.Lock(folder.Path()));
    CLock second;
    UseIdentity(second, "ws-a");
    EXPECT_FALSE(second.Lock(folder.Path())) << "same program, user and computer, but still running";
    first.Unlock();
    EXPECT_TRUE(second.Lock(folder.Path()));
}

// When no lock can be made, Lock still returns true, but OwnsLock is false, NoLockReason has a
// text and the user is told once. A caller that needs to be the owner must therefore ask both.
TEST(CLock, RunsWithoutLockWhenNoneIsPossibleAndSaysSo)
{
    struct Case
    {
        const char* meaning;
        std::string computer, user;
        bool readOnly;
        const char* told; // why, in the user's words
    };
    const Case cases[] = {
        {"computer name unknown", "", "anna", false, "Rechner- oder Benutzername unbekannt"},
        {"user name unknown", "ws-a", "", false, "Rechner- oder Benutzername unbekannt"},
        {"folder read-only", "ws-a", "anna", true, "lock.lck\n\nDer Datenträger ist schreibgeschützt."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        RecordsTestFolder folder;
        RecordingMessageBox boxes;
        // Creating the lock file fails, as in a read-only folder or share.
        FaultyFileOps readOnly(FaultyFileOps::Fault{FaultyFileOps::Step::Create, "", -1, 0, EROFS});
        CLock lock;
        lock.SetIdentity(c.computer, c.user, kProgram);
        // The first two cases keep working file operations, so their lack of a lock file comes
        // from the unknown name alone.
        if (c.readOnly)
            lock.SetFileOps(readOnly);
        EXPECT_TRUE(lock.Lock(folder.Path())) << "the program goes on";
        EXPECT_FALSE(lock.OwnsLock());
        EXPECT_FALSE(lock.NoLockReason().empty());
        // An ASSERT, because the next checks index the first call.
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_NE(boxes.Calls()[0].text.find("nicht gesperrt"), std::string::npos);
        EXPECT_NE(boxes.Calls()[0].text.find(c.told), std::string::npos) << boxes.Calls()[0].text;
        EXPECT_FALSE(RecordsTestFolder::Exists(folder / "lock.lck"));
        lock.Unlock();
        // Unlock without an owned lock stays silent: still the one message from Lock.
        EXPECT_EQ(boxes.Calls().size(), 1u);
    }
}

// Waits for the read end to see EOF: the parent's go or release signal.
void AwaitClose(int fd)
{
    char byte;
    while (::read(fd, &byte, 1) > 0 || errno == EINTR) {
    }
}

TEST(CLock, OfTwoProgramsStartingAtOnceExactlyOneGetsTheFolder)
{
    // Even rounds: two workstations; odd rounds: two starts of the same program by the same
    // user on the same computer, where only the flock of a live holder tells them apart.
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE(round);
        RecordsTestFolder folder;
        // Nothing is written to go and release; closing their write ends is the signal. Such a
        // pipe reports its end only after every process has closed its copy, so each child closes
        // the write ends it inherited. Only results carries data, one byte per child.
        int go[2], release[2], results[2];
        ASSERT_EQ(::pipe(go), 0);
        ASSERT_EQ(::pipe(release), 0);
        ASSERT_EQ(::pipe(results), 0);
        pid_t children[2];
        for (int i = 0; i < 2; ++i) {
            children[i] = ::fork();
            ASSERT_GE(children[i], 0);
            if (children[i] == 0) {
                ::close(go[1]);
                ::close(release[1]);
                ::close(results[0]);
                AwaitClose(go[0]);
                // Created after the fork, so that each child opens the lock file itself. An open
                // file inherited from the parent would share one flock between both children.
                CLock lock;
                lock.SetIdentity(round % 2 == 0 ? (i == 0 ? "ws-a" : "ws-b") : "ws-a", "anna", kProgram);
                // Lock alone would also be true for a run without a lock, and both children could
                // then count as owners.
                const bool taken = lock.Lock(folder.Path()) && lock.OwnsLock();
                const char answer = taken ? '1' : '0';
                (void)!::write(results[1], &answer, 1);
                // If the winner let go before the other had tried, the second could rightly take
                // the folder too, and the sum would be 2.
                AwaitClose(release[0]); // hold it until both have tried
                lock.Unlock();
                ::_exit(0);
            }
        }
        ::close(go[0]);
        ::close(release[0]);
        ::close(results[1]);
        ::close(go[1]); // both start now
        int owners = 0;
        for (int i = 0; i < 2; ++i) {
            char answer = 0;
            // Both answers are read before release is closed. Which child answers first does not
            // matter, as only the sum is checked.
            ASSERT_EQ(::read(results[0], &answer, 1), 1);
            owners += answer == '1' ? 1 : 0;
        }
        ::close(release[1]);
        ::close(results[0]);
        for (const pid_t child : children) {
            int status = 0;
            ::waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        // 0 would mean that the two shut each other out, 2 that both took the folder.
        EXPECT_EQ(owners, 1);
        EXPECT_FALSE(RecordsTestFolder::Exists(folder / "lock.lck")) << "the owner released it";
    }
}

TEST(CLock, LockOfAKilledRunIsTakenOverByTheSameProgram)
{
    RecordsTestFolder folder;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        CLock lock;
        lock.SetIdentity("ws-a", "anna", kProgram);
        const char answer = lock.Lock(folder.Path()) && lock.OwnsLock() ? '1' : '0';
        (void)!::write(ready[1], &answer, 1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    // The child's byte arrives only after its Lock has returned, so the steps below cannot run
    // ahead of it.
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(answer, '1');
    const std::string left = RecordsTestFolder::Get(folder / "lock.lck");

    // Same identity as the child, yet refused while it lives; the same attempt succeeds at the
    // end, once the child is dead.
    CLock whileRunning;
    UseIdentity(whileRunning, "ws-a");
    EXPECT_FALSE(whileRunning.Lock(folder.Path()));

    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // The child has been waited for, so the process and its flock are gone, and only the text of
    // the file remains.
    ASSERT_EQ(RecordsTestFolder::Get(folder / "lock.lck"), left) << "a killed run leaves its lock file";

    // Tried before the takeover: afterwards a refusal could also come from the new live holder.
    // From another computer the left file alone is reason enough to refuse.
    CLock other;
    UseIdentity(other, "ws-b");
    EXPECT_FALSE(other.Lock(folder.Path())) << "another computer still sees the holder";
    CLock again;
    UseIdentity(again, "ws-a");
    // The two refused locks still exist at this point, so this also shows that a refused attempt
    // keeps no flock on the file.
    EXPECT_TRUE(again.Lock(folder.Path()));
    EXPECT_TRUE(again.OwnsLock());
}

} // namespace

// The statistics program started twice on one desktop: the second start hands its file to
// the running program and ends at once, the first goes on and opens it; so does a statistic
// the main program has just written.
#include "TrelmoRun.h"
#include "common/platform/FileIo.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

// The running program's channel: a socket in the session's runtime folder.
bool ChannelOpen(const fs::path& runtime)
{
    // A folder that is not there sets the error code and ends the loop before it starts, so the
    // answer is false. The tests rely on that, as they ask while the program is still starting.
    std::error_code ec;
    for (fs::directory_iterator it(runtime, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().rfind("qalo-copydata-", 0) == 0)
            return true;
    return false;
}

// Collects the paths of the .sta files in one folder. A set of full paths lets a later call be
// compared with an earlier one; a missing folder gives an empty set.
std::set<fs::path> Statistics(const fs::path& folder)
{
    std::set<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".sta")
            files.insert(it->path());
    return files;
}

} // namespace

TEST(BrenloRunTest, SecondStartHandsOverAndEnds)
{
    // The process number keeps runs at the same time apart, and the folder is emptied first in
    // case an earlier run left it behind.
    const fs::path root = fs::temp_directory_path() / ("brenlo-e2e-" + std::to_string(::getpid()));
    fs::remove_all(root);
    {
        // The inner block ends the programs before the folder is removed. Its objects go in
        // reverse order, so the processes are destroyed before the installation they run from.
        TrelmoInstallation installation(root, QALO_BRENLO);
        const fs::path file = installation.Data() / "stat" / "M20250402-102030.sta";
        fs::create_directories(file.parent_path());
        ASSERT_TRUE(FileIo::WriteAll(file,
                                     "BROWSERINFO=M||||2025-04-02 10:20||||\r\nDATA_START\r\nTYP=M\r\n"
                                     "DATA_STOP\r\n"));
        // All starts of this test share the session folder, and with it the runtime folder where
        // the channel's socket lies.
        const fs::path session = root / "session";
        TrelmoProcess first(installation.Program(), session, root / "first.err");
        ASSERT_TRUE(first.Started());
        // The wait also stops when the program ends early, so a failed start does not use up the
        // whole time. The next line tells the two outcomes apart.
        ASSERT_TRUE(WaitUntil([&] { return ChannelOpen(session / "run") || !first.Running(); }));
        ASSERT_TRUE(first.Running()) << first.ErrorOutput();

        TrelmoProcess second(installation.Program(), session, root / "second.err", {}, {file.string()});
        ASSERT_TRUE(second.Started());
        // 1 is the expected exit code of a start that has handed its file over.
        EXPECT_EQ(second.WaitForExit(), 1) << second.ErrorOutput();
        EXPECT_TRUE(first.Running()) << first.ErrorOutput();

        // Another desktop runs a program of its own.
        TrelmoProcess other(installation.Program(), session, root / "other.err", {{"DISPLAY", ":qalo-e2e-2"}});
        ASSERT_TRUE(other.Started());
        // There is no event to wait for when nothing is meant to happen. The three seconds give a
        // start that took the other desktop's channel for its own the time to end.
        std::this_thread::sleep_for(std::chrono::seconds(3));
        EXPECT_TRUE(other.Running()) << other.ErrorOutput();
    }
    fs::remove_all(root);
}

TEST(BrenloRunTest, NewStatisticOpensInTheRunningProgram)
{
    const fs::path root = fs::temp_directory_path() / ("brenlo-e2e-stat-" + std::to_string(::getpid()));
    fs::remove_all(root);
    {
        TrelmoInstallation installation(root, QALO_TRELMO);
        // The statistics program is placed beside the main program under its plain name.
        const fs::path brenlo = installation.Program().parent_path() / "brenlo";
        std::error_code ec;
        // A hard link saves copying the program but works only within one file system. If it
        // fails, the file is copied instead.
        fs::create_hard_link(QALO_BRENLO, brenlo, ec);
        if (ec)
            fs::copy_file(QALO_BRENLO, brenlo, fs::copy_options::overwrite_existing);
        const fs::path stat = installation.Data() / "stat";
        fs::create_directories(stat);
        // Taken before the main program runs, so that the new file can be told from those already
        // in the folder.
        const std::set<fs::path> before = Statistics(stat);

        const fs::path session = root / "session";
        // With QALO_TRACE set the program reports an opened file on its error output, the one sign
        // of it that this test can read from outside.
        TrelmoProcess running(brenlo, session, root / "brenlo.err", {{"QALO_TRACE", "1"}});
        ASSERT_TRUE(running.Started());
        ASSERT_TRUE(WaitUntil([&] { return ChannelOpen(session / "run") || !running.Running(); }));
        ASSERT_TRUE(running.Running()) << running.ErrorOutput();

        // A material statistic of one record, and "Ja" to the statistics program.
        const ScriptRun run = RunScript(installation, root, "select 12-3-25004; panel 1035; ok; answer yes; close");
        ASSERT_EQ(run.exit, 0) << run.errors;
        EXPECT_EQ(run.errors.find("failed"), std::string::npos) << run.errors;
        std::set<fs::path> added;
        // What is in the folder now but was not before is what the main program has written.
        // Exactly one file is expected.
        for (const fs::path& file : Statistics(stat))
            if (!before.count(file))
                added.insert(file);
        ASSERT_EQ(added.size(), 1u) << run.errors;
        const fs::path written = *added.begin();

        // Reads the whole output anew at each poll. The file name has to come after "qalo: opened
        // " and end its line, so a name that only begins the same does not count.
        const auto opened = [&] {
            const std::string output = running.ErrorOutput();
            const std::size_t at = output.find("qalo: opened ");
            return at != std::string::npos && output.find(written.filename().string() + "\n", at) != std::string::npos;
        };
        EXPECT_TRUE(WaitUntil(opened)) << running.ErrorOutput();
        EXPECT_TRUE(running.Running()) << running.ErrorOutput();
    }
    fs::remove_all(root);
}

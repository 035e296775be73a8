// The statistics program started twice on one desktop: the second start hands its file to
// the running program and ends at once, the first goes on.
#include "TrelmoRun.h"
#include "common/platform/FileIo.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// The running program's channel: a socket in the session's runtime folder.
bool ChannelOpen(const fs::path& runtime)
{
    std::error_code ec;
    for (fs::directory_iterator it(runtime, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().rfind("qalo-copydata-", 0) == 0)
            return true;
    return false;
}

} // namespace

TEST(BrenloRunTest, SecondStartHandsOverAndEnds)
{
    const fs::path root = fs::temp_directory_path() / ("brenlo-e2e-" + std::to_string(::getpid()));
    fs::remove_all(root);
    {
        TrelmoInstallation installation(root, QALO_BRENLO);
        const fs::path file = installation.Data() / "stat" / "M20250402-102030.sta";
        fs::create_directories(file.parent_path());
        ASSERT_TRUE(FileIo::WriteAll(file,
                                     "BROWSERINFO=M||||2025-04-02 10:20||||\r\nDATA_START\r\nTYP=M\r\n"
                                     "DATA_STOP\r\n"));
        const fs::path session = root / "session";
        TrelmoProcess first(installation.Program(), session, root / "first.err");
        ASSERT_TRUE(first.Started());
        ASSERT_TRUE(WaitUntil([&] { return ChannelOpen(session / "run") || !first.Running(); }));
        ASSERT_TRUE(first.Running()) << first.ErrorOutput();

        TrelmoProcess second(installation.Program(), session, root / "second.err", {}, {file.string()});
        ASSERT_TRUE(second.Started());
        EXPECT_EQ(second.WaitForExit(std::chrono::seconds(30)), 1) << second.ErrorOutput();
        EXPECT_TRUE(first.Running()) << first.ErrorOutput();

        // Another desktop runs a program of its own.
        TrelmoProcess other(installation.Program(), session, root / "other.err", {{"DISPLAY", ":qalo-e2e-2"}});
        ASSERT_TRUE(other.Started());
        std::this_thread::sleep_for(std::chrono::seconds(3));
        EXPECT_TRUE(other.Running()) << other.ErrorOutput();
    }
    fs::remove_all(root);
}

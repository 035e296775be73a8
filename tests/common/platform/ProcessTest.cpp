#include "common/platform/Process.h"
#include "tests/support/HangLimit.h"
#include "tests/support/PlatformTestFolder.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

TEST(Process, ResolvesProgramNames)
{
    PlatformTestFolder dir;
    PlatformTestFolder::Put(dir / "trelmo", "#!/bin/sh\n");
    ::chmod((dir / "trelmo").c_str(), 0755);
    const std::string folder = dir.Path().string();
    const struct
    {
        const char* program;
        std::string expected;
    } cases[] = {
        {"grano.exe", folder + "/grano"}, // Windows name: always our own folder
        {"PORDEX.EXE", folder + "/PORDEX"},
        {"trelmo", folder + "/trelmo"}, // bare name present in our folder
        {"xdg-open", "xdg-open"},       // bare name left to the search path
        {"/usr/bin/translate", "/usr/bin/translate"},
        {"tools/x.exe", "tools/x.exe"}, // a path is taken as given
    };
    for (const auto& c : cases)
        EXPECT_EQ(Process::ResolveProgram(c.program, dir.Path()), c.expected) << c.program;
}

TEST(Process, StartReturnsPidAndTheExitIsSeen)
{
    std::string error;
    const pid_t pid = Process::Start("/bin/sh", {"-c", "exit 7"}, &error);
    ASSERT_GT(pid, 0) << error;
    int code = -1;
    ASSERT_TRUE(Process::Wait(pid, &code, &error)) << error;
    EXPECT_EQ(code, 7);

    const pid_t killed = Process::Start("/bin/sh", {"-c", "kill -9 $$"}, &error);
    ASSERT_GT(killed, 0) << error;
    ASSERT_TRUE(Process::Wait(killed, &code, &error)) << error;
    EXPECT_EQ(code, 128 + 9);
}

TEST(Process, PollNoticesTheChildEnding)
{
    std::string error;
    const pid_t pid = Process::Start("/bin/sh", {"-c", "sleep 0.3"}, &error);
    ASSERT_GT(pid, 0) << error;
    int code = -1;
    EXPECT_EQ(Process::Poll(pid, &code), Process::State::Running);
    const hang::Deadline deadline;
    Process::State state = Process::State::Running;
    while (state == Process::State::Running && !deadline.Passed()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        state = Process::Poll(pid, &code);
    }
    EXPECT_EQ(state, Process::State::Exited);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Process::Poll(pid, &code, &error), Process::State::Failed); // already reaped
}

TEST(Process, StartOfAMissingProgramFails)
{
    for (const char* program : {"/nonexistent/tool", "grano.exe", "no-such-program-qalo"}) {
        std::string error;
        EXPECT_EQ(Process::Start(program, {}, &error), -1) << program;
        EXPECT_NE(error.find(program[0] == 'g' ? "grano" : program), std::string::npos) << error;
    }
}

TEST(Process, RunPassesInputAndArgumentsWithoutShell)
{
    std::string output;
    std::string error;
    int code = -1;
    const std::string text = "Gr\xC3\xBC\xC3\x9F"
                             "e\n$(touch /tmp/x) `id`; exit\n";
    ASSERT_TRUE(Process::Run("/bin/cat", {}, text, output, 10000, &code, &error)) << error;
    EXPECT_EQ(output, text);
    EXPECT_EQ(code, 0);

    ASSERT_TRUE(Process::Run("/usr/bin/printf", {"%s|", "a b", "c;d", "$HOME", "*"}, "", output, 10000, &code, &error))
        << error;
    EXPECT_EQ(output, "a b|c;d|$HOME|*|");
}

TEST(Process, RunHandlesLargeDataBothWays)
{
    std::string big(3 * 1024 * 1024, 'q');
    for (size_t i = 0; i < big.size(); i += 1000)
        big[i] = '\n';
    std::string output;
    std::string error;
    ASSERT_TRUE(Process::Run("/bin/cat", {}, big, output, 20000, nullptr, &error)) << error;
    EXPECT_EQ(output, big);

    // A program that closes its input unread must not take this program down with SIGPIPE
    // (whatever disposition this test process inherited).
    const auto previous = std::signal(SIGPIPE, SIG_DFL);
    ASSERT_TRUE(Process::Run("/bin/sh", {"-c", "exec 0<&-; sleep 0.2; echo done"}, big, output, 20000, nullptr, &error))
        << error;
    EXPECT_EQ(output, "done\n");
    std::signal(SIGPIPE, previous);
}

TEST(Process, RunReportsExitCodeAndTimeout)
{
    std::string output;
    std::string error;
    int code = -1;
    EXPECT_FALSE(Process::Run("/bin/sh", {"-c", "echo partial; exit 3"}, "", output, 10000, &code, &error));
    EXPECT_EQ(code, 3);
    EXPECT_EQ(output, "partial\n");
    EXPECT_NE(error.find("3"), std::string::npos) << error;

    // The time-out is the caller's bound (the translator waits on it with the window held):
    // 300 ms end a child that would sleep a minute within a fixed margin, however busy the
    // machine, not when the child is done.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Process::Run("/bin/sleep", {"60"}, "", output, 300, &code, &error));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_NE(error.find("300 ms"), std::string::npos) << error;
}

/*
 * Checks that a named mutex excludes a second holder, within one process and between processes,
 * and that the name becomes free when its holder releases it, is destroyed or is killed. It also
 * checks the lock file names derived from mutex names. The process tests use a forked child or a
 * started program as the other party.
 */
#include "common/platform/NamedMutex.h"
#include "common/platform/Process.h"

#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The process id keeps test runs that go on at the same time from taking each other's names.
std::string UniqueName(const char* base)
{
    return std::string(base) + "-" + std::to_string(::getpid()) + "-:0";
}

} // namespace

TEST(NamedMutex, HeldByAnotherProcessUntilItDies)
{
    const std::string name = UniqueName("kiu342s77dc456");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        NamedMutex mutex(name);
        const char result = mutex.Create() == NamedMutex::Result::Created ? 'c' : 'x';
        (void)!::write(ready[1], &result, 1);
        // The child must not return into the test runner, so it holds the mutex here until it is
        // killed.
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char result = 0;
    // Blocks until the child has tried to take the mutex, so the check below cannot run too early.
    // The parent's write end is closed before, so a child that dies first gives end of file
    // instead of a hang.
    ASSERT_EQ(::read(ready[0], &result, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(result, 'c');

    NamedMutex second(name);
    std::string error;
    EXPECT_EQ(second.Create(&error), NamedMutex::Result::AlreadyExists) << error;
    EXPECT_FALSE(second.IsHeld());

    // A crash must not leave the name taken.
    ::kill(child, SIGKILL);
    int status = 0;
    // Waiting for the child makes sure that it is really gone before the name is asked for again;
    // kill only sends the signal.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(second.Create(&error), NamedMutex::Result::Created) << error;
    EXPECT_TRUE(second.IsHeld());
}

TEST(NamedMutex, WithinOneProcess)
{
    const std::string name = UniqueName("45rfdcde3lko69");
    NamedMutex first(name);
    ASSERT_EQ(first.Create(), NamedMutex::Result::Created);
    EXPECT_EQ(first.Create(), NamedMutex::Result::Created); // the holder asking again
    {
        NamedMutex other(name);
        EXPECT_EQ(other.Create(), NamedMutex::Result::AlreadyExists);
        EXPECT_EQ(NamedMutex(name + "x").Create(), NamedMutex::Result::Created);
    }
    first.Release();
    NamedMutex after(name);
    EXPECT_EQ(after.Create(), NamedMutex::Result::Created);
}

TEST(NamedMutex, AProgramStartedByTheHolderDoesNotKeepIt)
{
    const std::string name = UniqueName("kij342sw77c956");
    auto holder = std::make_unique<NamedMutex>(name);
    ASSERT_EQ(holder->Create(), NamedMutex::Result::Created);
    std::string error;
    const pid_t child = Process::Start("/bin/sleep", {"30"}, &error);
    ASSERT_GT(child, 0) << error;
    // The started program is still sleeping at this point, so whatever it inherited from the
    // holder must not keep the name taken.
    holder.reset();
    EXPECT_EQ(NamedMutex(name).Create(), NamedMutex::Result::Created);
    ::kill(child, SIGKILL);
    Process::Wait(child);
}

TEST(NamedMutex, FileNamesAreSafeAndDistinct)
{
    // Each pair would collide if unsuitable characters were merely replaced by an underscore:
    // "x/y" and "x_y" would share one file and so one mutex.
    const struct
    {
        const char* a;
        const char* b;
    } pairs[] = {{"x-:0", "x-_0"}, {"x/y", "x_y"}, {"..", "__"}, {"", "_"}};
    for (const auto& p : pairs) {
        const std::string a = NamedMutex::FileNameFor(p.a);
        EXPECT_NE(a, NamedMutex::FileNameFor(p.b)) << p.a;
        EXPECT_EQ(a.find('/'), std::string::npos) << a;
        EXPECT_NE(a[0], '.') << a;
    }
    EXPECT_EQ(NamedMutex::FileNameFor("835amr611zkl0693-wayland-0"), "mutex-835amr611zkl0693-wayland-0.lock");
    // Common Linux file systems limit a name to 255 bytes, so a long one has to be shortened.
    EXPECT_LT(NamedMutex::FileNameFor(std::string(1000, 'a')).size(), 200u);
}

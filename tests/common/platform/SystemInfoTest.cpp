/*
 * Checks what the program learns about its surroundings: machine, user, own executable, desktop
 * and runtime folder. Two of the tests change environment variables of the whole process and set
 * them back at their end, so they must not run alongside other threads that read the environment.
 */
#include "common/platform/SystemInfo.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

TEST(SystemInfo, NamesTheMachineUserAndProgram)
{
    std::string name;
    EXPECT_TRUE(SystemInfo::ComputerName(name));
    EXPECT_FALSE(name.empty());
    // Emptied so that the machine name cannot satisfy the check on the user name.
    name.clear();
    EXPECT_TRUE(SystemInfo::UserName(name));
    EXPECT_FALSE(name.empty());

    std::filesystem::path exe;
    std::filesystem::path folder;
    ASSERT_TRUE(SystemInfo::ExecutablePath(exe));
    ASSERT_TRUE(SystemInfo::ProgramFolder(folder));
    EXPECT_TRUE(exe.is_absolute());
    // Ties the test to its build target: renaming the test binary means changing this string.
    EXPECT_EQ(exe.filename(), "test_platform");
    EXPECT_EQ(folder, exe.parent_path());
    EXPECT_TRUE(std::filesystem::is_regular_file(exe));
}

TEST(SystemInfo, DesktopNameFromTheDisplay)
{
    // Held as a string copy, since the loop below overwrites the variable.
    const std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    const std::string wayland = std::getenv("WAYLAND_DISPLAY") ? std::getenv("WAYLAND_DISPLAY") : "";
    // DISPLAY wins over WAYLAND_DISPLAY, an empty DISPLAY counts as unset, and "console" is the
    // answer when neither is there.
    const struct
    {
        const char* display;
        const char* wayland;
        const char* expected;
    } cases[] = {
        {":0", "wayland-0", ":0"},
        {nullptr, "wayland-0", "wayland-0"},
        {"", "wayland-1", "wayland-1"},
        {nullptr, nullptr, "console"},
    };
    for (const auto& c : cases) {
        c.display ? ::setenv("DISPLAY", c.display, 1) : ::unsetenv("DISPLAY");
        c.wayland ? ::setenv("WAYLAND_DISPLAY", c.wayland, 1) : ::unsetenv("WAYLAND_DISPLAY");
        EXPECT_EQ(SystemInfo::DesktopName(), c.expected);
    }
    display.empty() ? ::unsetenv("DISPLAY") : ::setenv("DISPLAY", display.c_str(), 1);
    wayland.empty() ? ::unsetenv("WAYLAND_DISPLAY") : ::setenv("WAYLAND_DISPLAY", wayland.c_str(), 1);
}

TEST(SystemInfo, RuntimeFolderFallbackIsPrivate)
{
    const char* old = std::getenv("XDG_RUNTIME_DIR");
    const std::string saved = old ? old : "";
    ::unsetenv("XDG_RUNTIME_DIR");
    // The user id in the name keeps the fallback folders of different users apart.
    const std::string expected = "/tmp/qalo-" + std::to_string(::getuid());
    ::mkdir(expected.c_str(), 0700);
    // Set explicitly because mkdir leaves an existing folder's mode alone and applies the umask to
    // a new one.
    ASSERT_EQ(::chmod(expected.c_str(), 0777), 0); // left open by someone: made private again

    std::filesystem::path folder;
    std::string error;
    EXPECT_TRUE(SystemInfo::RuntimeFolder(folder, &error)) << error;
    EXPECT_EQ(folder, expected);
    struct stat st;
    ASSERT_EQ(::stat(expected.c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions, which must now admit the owner
    // alone.
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    ::setenv("XDG_RUNTIME_DIR", "/proc", 1);
    // An existing folder named by the variable is returned as it stands. The call also shows that
    // the error argument may be omitted.
    EXPECT_TRUE(SystemInfo::RuntimeFolder(folder));
    EXPECT_EQ(folder, "/proc");
    if (!saved.empty())
        ::setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
    else
        ::unsetenv("XDG_RUNTIME_DIR");
}

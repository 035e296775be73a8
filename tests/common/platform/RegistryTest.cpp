/*
 * Exercises a settings store kept in an INI file, whose path is derived from the environment and
 * from two names given to the constructor. Each test points the environment at a temporary folder
 * before building a Registry, then writes values and reads them back through the typed getters or
 * straight from the file.
 */
#include "common/platform/Registry.h"
#include "tests/support/PlatformTestFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Sets an environment variable for one test and restores it afterwards.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, const char* value) : m_name(name)
    {
        // Copied at once, because the pointer refers to the environment and the setenv below may
        // invalidate it.
        if (const char* old = std::getenv(name))
            m_old = old;
        // A null value means the variable is to be absent during the test.
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (m_old)
            ::setenv(m_name.c_str(), m_old->c_str(), 1);
        else
            ::unsetenv(m_name.c_str());
    }

private:
    std::string m_name;
    // Empty optional means the variable did not exist, which is different from existing with an
    // empty value.
    std::optional<std::string> m_old;
};

} // namespace

TEST(Registry, LivesUnderTheConfigFolderAndCreatesItOnFirstWrite)
{
    PlatformTestFolder dir;
    // Declared after the folder and so destroyed before it: the variable is restored while the
    // folder still exists.
    ScopedEnv xdg("XDG_CONFIG_HOME", dir.Path().c_str());
    const Registry registry("Quarvel GmbH", "qalo");
    const auto expected = dir / "Quarvel GmbH" / "qalo.ini";
    EXPECT_EQ(registry.FilePath(), expected);
    // Nothing has been written yet, so the caller's default comes back.
    EXPECT_EQ(registry.GetInt("Workspace", "Bars", 3), 3);

    std::string error;
    ASSERT_TRUE(registry.WriteString("Settings", "PageSetup", "A4 quer", &error)) << error;
    ASSERT_TRUE(registry.WriteInt("Workspace", "Bars", -2, &error)) << error;
    // Pins the exact file format: CRLF line ends and a blank line between sections.
    EXPECT_EQ(PlatformTestFolder::Get(expected), "[Settings]\r\nPageSetup=A4 quer\r\n\r\n[Workspace]\r\nBars=-2\r\n");
    // Section and key names are matched without regard to case.
    EXPECT_EQ(registry.GetString("settings", "pagesetup"), "A4 quer");
    EXPECT_EQ(registry.GetInt("Workspace", "Bars", 3), -2);
    ASSERT_TRUE(registry.DeleteKey("Workspace", "Bars", &error)) << error;
    EXPECT_EQ(registry.GetInt("Workspace", "Bars", 3), 3);
}

TEST(Registry, FallsBackToHomeConfigWhenXdgIsUnsetOrRelative)
{
    PlatformTestFolder dir;
    ScopedEnv home("HOME", dir.Path().c_str());
    // The XDG base directory rules call for relative paths to be ignored, so both cases must give
    // the same result.
    for (const char* xdg : {static_cast<const char*>(nullptr), "relative/config"}) {
        ScopedEnv env("XDG_CONFIG_HOME", xdg);
        EXPECT_EQ(Registry("Quarvel GmbH", "qalo").FilePath(), dir / ".config" / "Quarvel GmbH" / "qalo.ini");
    }
}

TEST(Registry, BinaryValuesAreHexText)
{
    PlatformTestFolder dir;
    ScopedEnv xdg("XDG_CONFIG_HOME", dir.Path().c_str());
    const Registry registry("Quarvel GmbH", "qalo");
    const std::vector<uint8_t> data = {0x00, 0xFF, 0x10, 0xAB, 0x7F};
    std::string error;
    ASSERT_TRUE(registry.WriteBinary("Workspace", "State", data, &error)) << error;
    EXPECT_EQ(registry.GetString("Workspace", "State"), "00FF10AB7F");
    std::vector<uint8_t> read;
    ASSERT_TRUE(registry.GetBinary("Workspace", "State", read));
    EXPECT_EQ(read, data);

    ASSERT_TRUE(registry.WriteBinary("Workspace", "Empty", {}, &error)) << error;
    // A stored empty value is a success and must clear the five bytes left in the vector; a
    // missing key, checked at the end, is a failure.
    EXPECT_TRUE(registry.GetBinary("Workspace", "Empty", read));
    EXPECT_TRUE(read.empty());

    // An odd number of digits, a letter beyond F, and a space between digits.
    for (const char* bad : {"ABC", "0G", "12 34"}) {
        ASSERT_TRUE(registry.WriteString("Workspace", "Bad", bad, &error)) << error;
        EXPECT_FALSE(registry.GetBinary("Workspace", "Bad", read)) << bad;
    }
    EXPECT_FALSE(registry.GetBinary("Workspace", "Missing", read));
}

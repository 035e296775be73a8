/*
 * Checks the small file system helpers: existence queries, the read-only flag, copying, folder
 * creation and the conversion of stored Windows paths. Each test but the last builds its files in
 * a fresh folder and compares the outcome with what stat or a direct read reports. The path
 * conversion works on strings alone and needs no files.
 */
#include "common/platform/FileSystem.h"
#include "tests/support/PlatformTestFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The struct starts zeroed and the result of stat is not looked at, so a file that cannot be
// examined shows up as time 0 and fails the comparison.
timespec MtimeOf(const std::filesystem::path& p)
{
    struct stat st
    {
    };
    ::stat(p.c_str(), &st);
    return st.st_mtim;
}

} // namespace

TEST(FileSystem, ExistenceOfFilesAndFolders)
{
    PlatformTestFolder dir;
    PlatformTestFolder::Put(dir / "f", "x");
    EXPECT_TRUE(FileSystem::Exists(dir / "f"));
    EXPECT_TRUE(FileSystem::FileExists(dir / "f"));
    EXPECT_FALSE(FileSystem::FolderExists(dir / "f"));
    EXPECT_TRUE(FileSystem::FolderExists(dir.Path()));
    EXPECT_FALSE(FileSystem::FileExists(dir.Path()));
    // A missing path is a plain false, with no exception to catch.
    EXPECT_FALSE(FileSystem::Exists(dir / "none"));
}

TEST(FileSystem, ReadOnlyFlagIsTheWriteBits)
{
    PlatformTestFolder dir;
    const auto file = dir / "f";
    PlatformTestFolder::Put(file, "x");
    ASSERT_EQ(::chmod(file.c_str(), 0664), 0);
    EXPECT_FALSE(FileSystem::IsReadOnly(file));
    ASSERT_TRUE(FileSystem::SetReadOnly(file, true));
    EXPECT_TRUE(FileSystem::IsReadOnly(file));
    struct stat st;
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // Setting the flag takes the write bit from owner, group and others alike and leaves the read
    // bits alone: 0664 becomes 0444.
    EXPECT_EQ(st.st_mode & 0777, 0444u);
    ASSERT_TRUE(FileSystem::SetReadOnly(file, false));
    EXPECT_FALSE(FileSystem::IsReadOnly(file));
    std::string error;
    EXPECT_FALSE(FileSystem::SetReadOnly(dir / "none", true, &error));
    EXPECT_NE(error.find("none"), std::string::npos);
}

TEST(FileSystem, CopyKeepsContentTimeAndReadOnlyFlag)
{
    PlatformTestFolder dir;
    const auto from = dir / "data.db";
    const auto to = dir / "backup.db";
    std::string content(200000, 'x');
    // The NUL in the middle would cut the content short if it were handled as a C string anywhere
    // on the way.
    content[123457] = '\0';
    PlatformTestFolder::Put(from, content);
    // The first entry is the access time, the second the modification time. The odd nanoseconds
    // catch a copy that keeps whole seconds only.
    const timespec old[2] = {{978307200, 0}, {978307200, 123456789}}; // 2001-01-01
    ASSERT_EQ(::utimensat(AT_FDCWD, from.c_str(), old, 0), 0);
    ASSERT_EQ(::chmod(from.c_str(), 0444), 0);

    std::string error;
    ASSERT_TRUE(FileSystem::CopyFile(from, to, true, &error)) << error;
    EXPECT_EQ(PlatformTestFolder::Get(to), content);
    EXPECT_EQ(MtimeOf(to).tv_sec, old[1].tv_sec);
    EXPECT_EQ(MtimeOf(to).tv_nsec, old[1].tv_nsec);
    EXPECT_TRUE(FileSystem::IsReadOnly(to));
    EXPECT_EQ(dir.EntryCount(), 2u);
}

// The third argument decides about an existing target: true makes the copy fail and leaves the
// target alone, false lets it be replaced. A missing source fails either way and must not create
// the target, which is why two entries remain.
TEST(FileSystem, CopyOntoAnExistingFile)
{
    PlatformTestFolder dir;
    PlatformTestFolder::Put(dir / "a", "new");
    PlatformTestFolder::Put(dir / "b", "old");
    std::string error;
    EXPECT_FALSE(FileSystem::CopyFile(dir / "a", dir / "b", true, &error));
    EXPECT_NE(error.find((dir / "b").string()), std::string::npos) << error;
    EXPECT_EQ(PlatformTestFolder::Get(dir / "b"), "old");
    EXPECT_TRUE(FileSystem::CopyFile(dir / "a", dir / "b", false, &error)) << error;
    EXPECT_EQ(PlatformTestFolder::Get(dir / "b"), "new");
    EXPECT_FALSE(FileSystem::CopyFile(dir / "none", dir / "c", false, &error));
    EXPECT_NE(error.find("none"), std::string::npos) << error;
    EXPECT_EQ(dir.EntryCount(), 2u);
}

// The second argument allows missing parents to be created; without it "a/b" fails because "a"
// does not exist. An existing folder counts as success, but a plain file of that name does not.
TEST(FileSystem, CreateFolder)
{
    PlatformTestFolder dir;
    PlatformTestFolder::Put(dir / "file", "x");
    std::string error;
    EXPECT_TRUE(FileSystem::CreateFolder(dir / "stat", false, &error)) << error;
    EXPECT_TRUE(FileSystem::CreateFolder(dir / "stat", false, &error)) << "existing folder";
    EXPECT_FALSE(FileSystem::CreateFolder(dir / "a" / "b", false, &error));
    EXPECT_TRUE(FileSystem::CreateFolder(dir / "a" / "b", true, &error)) << error;
    EXPECT_TRUE(FileSystem::FolderExists(dir / "a" / "b"));
    EXPECT_FALSE(FileSystem::CreateFolder(dir / "file", false, &error));
}

// Paths with a drive letter or a server name have no counterpart here and are refused, whichever
// slash they use, and so is an empty one. In the others each backslash becomes a slash, so a
// single leading one turns into the root: "\mnt\qalo\data" gives "/mnt/qalo/data".
TEST(FileSystem, ConvertsStoredWindowsPaths)
{
    const struct
    {
        std::string stored;
        bool ok;
        std::string path;
    } cases[] = {
        {"\\\\srv\\qalo\\data", false, ""},
        {"C:\\Qalo\\data", false, ""},
        {"d:/daten", false, ""},
        {"Z:", false, ""},
        {"", false, ""},
        {"..\\daten\\archiv", true, "../daten/archiv"},
        {"\\mnt\\qalo\\data", true, "/mnt/qalo/data"},
        {"/home/labor/data", true, "/home/labor/data"},
        {"archiv", true, "archiv"},
    };
    for (const auto& c : cases) {
        // The stale value shows that a refusal empties the path, so a caller who ignores the
        // result does not go on with an old one.
        std::filesystem::path path = "stale";
        std::string reason;
        EXPECT_EQ(FileSystem::ConvertStoredPath(c.stored, path, &reason), c.ok) << c.stored;
        EXPECT_EQ(path.string(), c.path) << c.stored;
        // The reason is filled exactly when the conversion is refused.
        EXPECT_EQ(reason.empty(), c.ok) << c.stored << ": " << reason;
    }
}

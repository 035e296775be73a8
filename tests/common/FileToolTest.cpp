#include "common/FileTool.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

class FileToolTest : public ::testing::Test
{
protected:
    std::string Read(const fs::path& path) const
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    TestFolder m_dir{"filetool"};
    const fs::path m_folder = m_dir.Path();
};

TEST_F(FileToolTest, SearchesBeforeALimitAndMovesTheCursorAsDescribed)
{
    CFileTool file;
    file.CreateEmpty(m_folder / "a.txt", "[A]\r\nk1=one\r\n[B]\r\nk2=two");

    file.SetCursor(0);
    EXPECT_TRUE(file.FindBeforeAndSkip("k1=", "\r\n["));
    EXPECT_EQ(file.Cursor(), 8u); // past the key
    std::string value;
    EXPECT_EQ(file.ReadLine(value, 100), 3);
    EXPECT_EQ(value, "one");
    EXPECT_EQ(file.Cursor(), 11u);

    // k2 lies behind the limit: the cursor stops on the limit.
    file.SetCursor(0);
    EXPECT_FALSE(file.FindBefore("k2=", "\r\n["));
    EXPECT_EQ(file.Cursor(), 11u);
    // Without a limit the search runs to the end; not found leaves the cursor at the end.
    EXPECT_FALSE(file.FindBefore("k3=", ""));
    EXPECT_EQ(file.Cursor(), file.Text().size());
    EXPECT_EQ(file.Length(), file.Text().size() + 1);

    // Find leaves the cursor alone when nothing is found.
    file.SetCursor(2);
    EXPECT_FALSE(file.Find("zz"));
    EXPECT_EQ(file.Cursor(), 2u);
    EXPECT_FALSE(file.Find(""));

    // ReadLine takes at most size - 1 bytes and stops at CR.
    file.SetCursor(8);
    EXPECT_EQ(file.ReadLine(value, 3), 2);
    EXPECT_EQ(value, "on");
    EXPECT_EQ(file.ReadLine(value, 1), 0);
}

TEST_F(FileToolTest, FindOrAppendInsertAndDeleteEditTheBuffer)
{
    CFileTool file;
    file.CreateEmpty(m_folder / "b.txt", "head\r\n[S]");
    EXPECT_EQ(file.FindOrAppend("[S]"), 9u);
    EXPECT_EQ(file.FindOrAppend("\r\n[T]"), 14u); // appended at the end
    EXPECT_EQ(file.Text(), "head\r\n[S]\r\n[T]");
    file.InsertAtCursor("\r\nx=1");
    EXPECT_EQ(file.Cursor(), 19u);
    EXPECT_EQ(file.Text(), "head\r\n[S]\r\n[T]\r\nx=1");

    file.DeleteRange(0, 6);
    EXPECT_EQ(file.Text(), "[S]\r\n[T]\r\nx=1");
    EXPECT_EQ(file.Cursor(), 0u);
    // A range reaching past the text changes nothing.
    file.DeleteRange(10, 4);
    file.DeleteRange(100, 0);
    EXPECT_EQ(file.Text(), "[S]\r\n[T]\r\nx=1");
    file.DeleteRange(10, 3);
    EXPECT_EQ(file.Text(), "[S]\r\n[T]\r\n");
}

TEST_F(FileToolTest, ChangedBufferIsWrittenBackWholeOnCloseAndNotOtherwise)
{
    const fs::path path = m_folder / "c.txt";
    CFileTool file;
    ASSERT_TRUE(file.CreateWithText(path, "12.5 rest"));
    EXPECT_FALSE(file.IsDirty());
    EXPECT_EQ(file.ReadInt(), 12);
    EXPECT_DOUBLE_EQ(file.ReadDouble(), 12.5);
    file.SetCursor(file.Text().size());
    file.InsertAtCursor("\r\nmore");
    EXPECT_TRUE(file.IsDirty());
    EXPECT_EQ(Read(path), "12.5 rest"); // nothing written before Close
    ASSERT_TRUE(file.Close());
    EXPECT_EQ(Read(path), "12.5 rest\r\nmore");
    EXPECT_EQ(file.ReadInt(), 0); // no buffer any more

    ASSERT_TRUE(file.OpenWhole(path));
    EXPECT_EQ(file.Text(), "12.5 rest\r\nmore");
    EXPECT_FALSE(file.OpenWhole(m_folder / "missing.txt"));
    EXPECT_FALSE(file.IsOpen());

    // A buffer made by CreateEmpty becomes the file on Close.
    file.CreateEmpty(m_folder / "d.txt", "new");
    ASSERT_TRUE(file.Close());
    EXPECT_EQ(Read(m_folder / "d.txt"), "new");
}

} // namespace

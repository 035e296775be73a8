// The tower list file of the mix design: built-in towers, round trip, damaged files and
// failed writes.
#include "common/kurve/MixTowerList.h"
#include "common/platform/FileIo.h"
#include "tests/support/FaultyFileOps.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(MixTowerList, RoundTripAndBuiltIns)
{
    TestFolder dir("towers");
    const fs::path file = dir / "zelktuerme.dat";
    MixTowerList list;
    // A missing file is not an error for the user: the list falls back to the two built-in towers
    // and has no damage message.
    EXPECT_EQ(list.LoadMixTowers(file), MixTowerList::FileState::Missing);
    ASSERT_EQ(list.towers.size(), 2u);
    EXPECT_EQ(list.towers[0].name, "Brechkornturm");
    EXPECT_EQ(list.DamageMessage(), "");
    EXPECT_FALSE(list.Delete(5));
    EXPECT_TRUE(list.Delete(0));
    EXPECT_FALSE(list.Delete(0)); // the last tower stays
    // Square brackets in an edited name become round ones, and the sizes given with semicolons are
    // stored in the file with spaces. The prefix passed to Duplicate keeps its square brackets, as
    // the file content below shows.
    list.Edit(0, "A [neu]", "8.0;4.0");
    // Returns the index of the new row, here 1 after the only tower at 0.
    EXPECT_EQ(list.Duplicate(0, "[Kopie] "), 1);
    EXPECT_EQ(list.Result(-1), "") << "no row selected: no tower";
    std::string error;
    ASSERT_TRUE(list.SaveMixTowers(error));
    EXPECT_EQ(TestFolder::Get(file),
              "VERSION=001\r\nDATA_START\r\n~A (neu)$~8.0 4.0$\r\n~[Kopie] A (neu)$~8.0 4.0$\r\nDATA_STOP\r\n");
    // Nothing was there to preserve, so the first save makes no backup.
    EXPECT_FALSE(fs::exists(list.BackupPath()));
    MixTowerList again;
    EXPECT_EQ(again.LoadMixTowers(file), MixTowerList::FileState::Read);
    // Result gives the sizes with semicolons again, although the file separates them with spaces.
    EXPECT_EQ(again.Result(1), "8.0;4.0");
    EXPECT_EQ(again.FileBytes(), TestFolder::Get(file));

    TestFolder::Put(file, "");
    EXPECT_EQ(again.LoadMixTowers(file), MixTowerList::FileState::Read) << "an empty file holds nothing to lose";
    EXPECT_EQ(again.towers.size(), 2u);
}

// A file that is there but not whole lists what could be read; the first save keeps the old
// file beside the new one, later saves leave that copy alone.
TEST(MixTowerList, DamagedFileIsKeptWhenTheListReplacesIt)
{
    // Damaged content and the tower names that must still be listed. Without a start line no tower
    // is taken, even from a well-formed row, and the built-in ones appear. The explicit length 10
    // keeps the two zero bytes, at which a plain C string would end.
    struct Case
    {
        const char* meaning;
        std::string bytes;
        std::vector<std::string> names;
    } const cases[] = {
        {"no start line", "VERSION=001\r\n~A$~8.0 4.0$\r\nDATA_STOP\r\n", {"Brechkornturm", "Rundkornturm"}},
        {"cut off", "VERSION=001\r\nDATA_START\r\n~A$~8.0 4.0$\r\n~B$~2.0", {"A"}},
        {"a line that is no tower", "VERSION=001\r\nDATA_START\r\n~A$~8.0$\r\nA 8.0\r\nDATA_STOP\r\n", {"A"}},
        {"not text at all", std::string("\x89PNG\r\n\x1a\n\0\0", 10), {"Brechkornturm", "Rundkornturm"}},
    };
    for (const Case& c : cases) {
        TestFolder dir("towers");
        const fs::path file = dir / "zelktuerme.dat";
        TestFolder::Put(file, c.bytes);
        MixTowerList list;
        EXPECT_EQ(list.LoadMixTowers(file), MixTowerList::FileState::Damaged) << c.meaning;
        std::vector<std::string> names;
        for (const auto& tower : list.towers)
            names.push_back(tower.name);
        EXPECT_EQ(names, c.names) << c.meaning;
        // The message already names the backup path before any save has created that file.
        EXPECT_NE(list.DamageMessage().find(list.BackupPath().string()), std::string::npos) << c.meaning;

        std::string error;
        ASSERT_TRUE(list.SaveMixTowers(error)) << error;
        EXPECT_EQ(TestFolder::Get(list.BackupPath()), c.bytes) << c.meaning;
        EXPECT_EQ(TestFolder::Get(file), list.FileBytes()) << c.meaning;
        // Changes the list so that the second save writes different content; a backup taken again
        // at that point would no longer hold the damaged bytes.
        list.Duplicate(0, "[Kopie] ");
        ASSERT_TRUE(list.SaveMixTowers(error));
        EXPECT_EQ(TestFolder::Get(list.BackupPath()), c.bytes) << "the copy is of the damaged file: " << c.meaning;
        // The file itself, saved after an edit, still holds every line it held.
        const std::string saved = TestFolder::Get(file);
        // Lines that gave no tower must survive too. The cut-off row "~B$~2.0" is not listed, but
        // is written back with a line ending added.
        for (const std::string& line : FileIo::SplitLines(c.bytes))
            EXPECT_NE(saved.find(line + "\r\n"), std::string::npos) << c.meaning << ": " << line;
        // Loading and saving once more without an edit must give identical bytes, so kept lines
        // neither multiply nor change from save to save.
        MixTowerList again;
        again.LoadMixTowers(file);
        ASSERT_TRUE(again.SaveMixTowers(error));
        EXPECT_EQ(TestFolder::Get(file), saved) << "a kept line is not changed further: " << c.meaning;
    }
}

// A failed write reports its reason and leaves the old file whole; a damaged file whose copy
// cannot be made is not replaced either.
TEST(MixTowerList, FailedWritesLoseNothing)
{
    TestFolder dir("towers");
    const fs::path file = dir / "zelktuerme.dat";
    const std::string whole = "VERSION=001\r\nDATA_START\r\n~A$~8.0 4.0$\r\nDATA_STOP\r\n";
    TestFolder::Put(file, whole);
    MixTowerList list;
    list.LoadMixTowers(file);
    // Makes the list differ from the file; otherwise an unchanged file would not prove that the
    // failed save left it alone.
    list.Duplicate(0, "[Kopie] ");
    FaultyFileOps full(FaultyFileOps::Step::Write);
    std::string error;
    EXPECT_FALSE(list.SaveMixTowers(error, full));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(TestFolder::Get(file), whole);

    // The missing DATA_STOP line is enough to make the file count as damaged, so the next save has
    // to copy it first.
    const std::string damaged = "VERSION=001\r\nDATA_START\r\n~A$~8.0 4.0$\r\n";
    TestFolder::Put(file, damaged);
    list.LoadMixTowers(file);
    // Only creating the backup fails here, so the refusal to replace the file comes from the copy
    // step.
    FaultyFileOps noCopy(FaultyFileOps::Step::Create, "zelktuerme.dat.bak");
    // Cleared so that the message of the first failure cannot satisfy the check below.
    error.clear();
    EXPECT_FALSE(list.SaveMixTowers(error, noCopy));
    EXPECT_NE(error.find("zelktuerme.dat.bak"), std::string::npos) << error;
    EXPECT_EQ(TestFolder::Get(file), damaged);
    EXPECT_EQ(list.State(), MixTowerList::FileState::Damaged) << "the next save tries the copy again";
}

// The mix files as the mix-file manager lists them, and its file operations on a temporary
// folder, each also with a failing step.
#include "tests/support/FaultyFileOps.h"
#include "tests/support/LanguageTestFolder.h"
#include "tests/trelmo/records/RecordsTestFolder.h"
#include "trelmo/records/MixFileFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// The smallest file these tests need: a designation, one material and the summary line from which
// the list takes its columns. Designation and summary are passed separately because the program
// stores the name in both.
std::string MixFile(const std::string& designation, const std::string& summary)
{
    return "BEZEICHNUNG=[" + designation + "]\r\nMATERIAL=[a|1|2][500|1|0][|]\r\nLISTCTRLDATEN=[" + summary + "]\r\n";
}

// Keeps the order of the items, so a comparison checks the sorting as well as the selection.
std::vector<std::string> Names(const std::vector<CMixFileFolder::Item>& items)
{
    std::vector<std::string> names;
    for (const auto& item : items)
        names.push_back(item.path.filename().string());
    return names;
}

} // namespace

// Six files, two of them listed. The ending counts in either case (b.QLM), a name ending in tmp is
// left out even with a good summary (tmp, mytmp), and so are a file without a summary line and one
// with another ending.
TEST(MixFileFolderTest, ListLeavesOutTemporaryAndSummaryLessFiles)
{
    RecordsTestFolder folder;
    TestFolder::Put(folder / "a.qlm", MixFile("Beton", "Beton|9|05.03.2024|C25/30"));
    TestFolder::Put(folder / "b.QLM", MixFile("Asphalt", "Asphalt|12|01.12.2023|AC 11"));
    TestFolder::Put(folder / "tmp.qlm", MixFile("x", "x|1|01.01.2020|"));
    TestFolder::Put(folder / "mytmp.qlm", MixFile("x", "x|1|01.01.2020|"));
    TestFolder::Put(folder / "c.qlm", "BEZEICHNUNG=[ohne Zusammenfassung]\r\n");
    TestFolder::Put(folder / "d.txt", MixFile("x", "x|1|01.01.2020|"));

    const auto items = CMixFileFolder::List(folder.Path());
    EXPECT_EQ(Names(items), (std::vector<std::string>{"b.QLM", "a.qlm"})); // reverse name order
    ASSERT_EQ(items.size(), 2u);
    const CMixFileFolder::Item& beton = items[1];
    // The four summary parts fill columns 1 to 4 in their order, and column 5 holds the full path.
    EXPECT_EQ(beton.texts[1], "Beton");
    EXPECT_EQ(beton.texts[2], "9");
    EXPECT_EQ(beton.texts[3], "05.03.2024");
    EXPECT_EQ(beton.texts[4], "C25/30");
    EXPECT_EQ(beton.texts[5], (folder / "a.qlm").string());
    // Sorting compares texts, so the sort texts differ from those shown: 9 is padded to 09 to
    // stand before 10, and 05.03.2024 is turned into 20240305.
    EXPECT_EQ(beton.sortTexts[2], "09");
    EXPECT_EQ(beton.sortTexts[3], "20240305");
    // A missing folder gives an empty list, not an error.
    EXPECT_TRUE(CMixFileFolder::List(folder / "missing").empty());
}

// Column numbers from 100 up mean descending: 101 is column 1 reversed. The list is sorted again
// and again in place, so each call starts from the order the one before it left.
TEST(MixFileFolderTest, SortByColumnBothWays)
{
    // The file stems 1, 2 and 3 mark the items, so an order reads as three digits.
    std::vector<CMixFileFolder::Item> items = {
        CMixFileFolder::MakeItem("/x/1.qlm", "beton|12|05.03.2024|"),
        CMixFileFolder::MakeItem("/x/2.qlm", "Asphalt|9|01.12.2024|"),
        CMixFileFolder::MakeItem("/x/3.qlm", "Ölbinder|10|31.01.2023|"),
    };
    const auto order = [&items] {
        std::string names;
        for (const auto& item : items)
            names += item.path.stem().string();
        return names;
    };
    CMixFileFolder::Sort(items, 1);
    EXPECT_EQ(order(), "213"); // case-insensitive, umlauts after the letters as in cp1252
    CMixFileFolder::Sort(items, 101);
    EXPECT_EQ(order(), "312");
    CMixFileFolder::Sort(items, 2);
    EXPECT_EQ(order(), "231"); // 09 before 10 before 12
    // As shown, the dates would sort 01.12.2024, 05.03.2024, 31.01.2023, which is 213. The sort
    // texts 20230131, 20240305 and 20241201 give 312.
    CMixFileFolder::Sort(items, 3);
    EXPECT_EQ(order(), "312"); // by year, month, day
    CMixFileFolder::Sort(items, 15);
    EXPECT_EQ(order(), "312"); // every further column sorts by an empty text: the order stays
}

// A copy is named after the time passed in, as year, month, day, hour, minute and second of two
// digits each. If that name is taken, the next second is tried, three names at most, and an
// existing file is never overwritten.
TEST(MixFileFolderTest, DuplicateMarksTheCopy)
{
    RecordsTestFolder folder;
    TestFolder::Put(folder / "a.qlm", MixFile("Beton", "Beton|9|05.03.2024|C25/30"));
    TestFolder::Put(folder / "250402102030.qlm", "taken");
    CMixFileFolder::Item copy;
    std::string error;
    // 1743589230 is 2 April 2025, 10:20:30 UTC, so the first name is 250402102030. That file
    // exists, and the copy gets the name ending in 31.
    ASSERT_TRUE(CMixFileFolder::Duplicate(folder / "a.qlm", 1743589230, copy, &error, FileOps::System())) << error;
    EXPECT_EQ(copy.path.filename(), "250402102031.qlm");
    // The prefix goes into the designation and into the summary: the list reads only the summary,
    // so without it there the copy would look like its original.
    EXPECT_EQ(TestFolder::Get(copy.path),
              "BEZEICHNUNG=[KOPIE VON Beton]\r\n\r\nMATERIAL=[a|1|2][500|1|0][|]\r\n"
              "LISTCTRLDATEN=[KOPIE VON Beton|9|05.03.2024|C25/30]\r\n");
    EXPECT_EQ(copy.texts[1], "KOPIE VON Beton");
    EXPECT_EQ(TestFolder::Get(folder / "250402102030.qlm"), "taken");

    for (FaultyFileOps::Step step :
         {FaultyFileOps::Step::Create, FaultyFileOps::Step::Write, FaultyFileOps::Step::Sync}) {
        FaultyFileOps ops(step);
        // Names ending in 30 and 31 are taken by now, so each failing try works on the one ending
        // in 32. An unchanged count shows that no half-written copy stays behind.
        const std::size_t before = folder.EntryCount();
        EXPECT_FALSE(CMixFileFolder::Duplicate(folder / "a.qlm", 1743589230, copy, &error, ops));
        EXPECT_EQ(folder.EntryCount(), before);
    }
    // Every name of the three tries taken: no copy, and it says so.
    TestFolder::Put(folder / "250402102032.qlm", "taken");
    EXPECT_FALSE(CMixFileFolder::Duplicate(folder / "a.qlm", 1743589230, copy, &error, FileOps::System()));
    EXPECT_FALSE(error.empty());
}

// The steps build on each other: a.qlm goes to the archive, comes back by the copying way,
// survives a failed move and a failed delete, and is deleted last.
TEST(MixFileFolderTest, MoveAndDelete)
{
    RecordsTestFolder zelk;
    RecordsTestFolder archive;
    TestFolder::Put(zelk / "a.qlm", MixFile("Beton", "Beton|9|05.03.2024|"));
    TestFolder::Put(zelk / "b.qlm", MixFile("Kies", "Kies|2|05.03.2024|"));
    TestFolder::Put(archive / "b.qlm", "older archived file of the same name");
    fs::path target;
    std::string error;

    ASSERT_TRUE(CMixFileFolder::Move(zelk / "a.qlm", archive.Path(), target, &error, FileOps::System()));
    EXPECT_EQ(target, archive / "a.qlm");
    EXPECT_EQ(Names(CMixFileFolder::List(zelk.Path())), std::vector<std::string>{"b.qlm"});
    // The archive's b.qlm is not listed because its text has no summary line; it still blocks the
    // move below.
    EXPECT_EQ(Names(CMixFileFolder::List(archive.Path())), std::vector<std::string>{"a.qlm"});

    // A file of the same name in the target is never overwritten.
    EXPECT_FALSE(CMixFileFolder::Move(zelk / "b.qlm", archive.Path(), target, &error, FileOps::System()));
    EXPECT_TRUE(TestFolder::Exists(zelk / "b.qlm"));
    EXPECT_EQ(TestFolder::Get(archive / "b.qlm"), "older archived file of the same name");

    // Across file systems: copied whole, then removed; a failed copy leaves the original.
    FaultyFileOps crossDevice(FaultyFileOps::Fault{FaultyFileOps::Step::Rename, "", 1, 0, EXDEV});
    // EXDEV is what a rename across file systems reports. Both folders may lie on the same one, so
    // the fault is needed to reach the copying way.
    ASSERT_TRUE(CMixFileFolder::Move(archive / "a.qlm", zelk.Path(), target, &error, crossDevice)) << error;
    EXPECT_FALSE(TestFolder::Exists(archive / "a.qlm"));
    EXPECT_EQ(TestFolder::Get(zelk / "a.qlm"), MixFile("Beton", "Beton|9|05.03.2024|"));
    FaultyFileOps failing(FaultyFileOps::Fault{FaultyFileOps::Step::Rename, "", -1, 0, EXDEV});
    EXPECT_FALSE(CMixFileFolder::Move(zelk / "a.qlm", archive.Path(), target, &error, failing));
    // The original may be removed only after the copy is complete under its final name; here that
    // never happens, so the source stays and the target folder gets nothing.
    EXPECT_TRUE(TestFolder::Exists(zelk / "a.qlm"));
    EXPECT_FALSE(TestFolder::Exists(archive / "a.qlm"));

    FaultyFileOps cannotRemove(FaultyFileOps::Step::Remove);
    EXPECT_FALSE(CMixFileFolder::Delete(zelk / "a.qlm", &error, cannotRemove));
    EXPECT_TRUE(TestFolder::Exists(zelk / "a.qlm"));
    EXPECT_TRUE(CMixFileFolder::Delete(zelk / "a.qlm", &error, FileOps::System()));
    EXPECT_FALSE(TestFolder::Exists(zelk / "a.qlm"));
    // Deleting a missing file counts as success, because the wanted state is already reached.
    EXPECT_TRUE(CMixFileFolder::Delete(zelk / "a.qlm", &error, FileOps::System())); // already gone
}

// The summary a zelk save writes holds the default name and a built-in requirement's name in
// German: the list shows them in the window's words and sorts them as stored.
TEST(MixFileFolderTest, ProgramWordsOfTheSummaryInTheWindowsLanguage)
{
    LanguageTestFolder language;
    language.UseShippedEnglish();
    const CMixFileFolder::Item item =
        CMixFileFolder::MakeItem("/x/1.qlm", "unbenannt|2|05.03.2024|31,5/63 Gleisschotter (neu) - Nasssiebung    ");
    EXPECT_EQ(item.texts[1], "unnamed");
    // Besides the words, the decimal comma becomes a point (31,5 to 31.5), while the trailing
    // blanks are kept.
    EXPECT_EQ(item.texts[4], "31.5/63 railway ballast (new) - Washed sieving    ");
    // Sorting by the stored word keeps the order the same in every window language.
    EXPECT_EQ(item.sortTexts[1], "unbenannt");
    const CMixFileFolder::Item own = CMixFileFolder::MakeItem("/x/2.qlm", "Beton|9|05.03.2024|C25/30");
    // Names the user typed match no program word and pass through unchanged.
    EXPECT_EQ(own.texts[1], "Beton");
    EXPECT_EQ(own.texts[4], "C25/30");
}

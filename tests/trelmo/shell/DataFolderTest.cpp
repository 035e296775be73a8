/*
 * Runs the start-up checks of a data folder against real files in a fresh test folder and compares
 * what they return, what they ask or report, and what they leave on disk. RecordingMessageBox is
 * set up before each call, so that the texts, captions and flags of the boxes can be read back
 * afterwards and the answers given in advance. CheckDataFolder is driven through its two failures
 * and one success, OfferCategoryList through the sizes of two lists and the user's answer.
 */
#include "common/platform/FileSystem.h"
#include "tests/support/RecordingMessageBox.h"
#include "trelmo/shell/DataFolderCheck.h"
#include "ShellTestFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(DataFolderCheck, MissingFolderOrStoreEndsTheStartWithItsMessage)
{
    ShellTestFolder folder;
    RecordingMessageBox boxes;
    // This path is never created, so the check stops at the folder itself; the second half passes
    // a folder that exists but holds no data.db.
    const fs::path missing = folder / "nirgends";
    EXPECT_FALSE(CDataFolderCheck::CheckDataFolder(missing));
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text,
              "Der Zugriff auf den Daten-Ordner \nist nicht möglich! Das Programm wird beendet.\n  "
                  + missing.string());
    EXPECT_EQ(boxes.Calls()[0].caption, "Kein Zugriff auf Daten-Ordner");
    // Masking leaves just the icon bits, so the button bits in the same flags cannot affect the
    // comparison.
    EXPECT_EQ(boxes.Calls()[0].flags & MsgIconMask, unsigned(MsgIconError));

    // Without this the first message would still be counted, and index 0 below would be the old
    // box.
    boxes.Clear();
    EXPECT_FALSE(CDataFolderCheck::CheckDataFolder(folder.Path()));
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text,
              "Der Zugriff auf die Datei: '" + (folder / "data.db").string()
                  + "' ist nicht möglich! Das Programm wird beendet.\n");
    EXPECT_EQ(boxes.Calls()[0].caption, "Kein Zugriff auf Daten-Datei");
    // Nothing was created in a folder that failed the check.
    EXPECT_FALSE(fs::exists(folder / "stat"));
}

TEST(DataFolderCheck, CreatesSubFoldersAndMakesFilesWritableExceptInTmpAndAusgabe)
{
    ShellTestFolder folder;
    RecordingMessageBox boxes;
    ShellTestFolder::Put(folder / "data.db", "x");
    const char* files[] = {"kunden.dat",  "stat/M20250101-101010.sta", "zelk/tmp.qlm",       "archiv/arch_2025-01.xml",
                           "tmp/alt.tmp", "ausgabe/liste.html",        "stat/unter/tief.sta"};
    for (const char* file : files) {
        ShellTestFolder::Put(folder / file, "x");
        // Stops the test if the flag cannot be set: a file that was writable all along would pass
        // the later checks without proving anything.
        ASSERT_TRUE(FileSystem::SetReadOnly(folder / file, true));
    }

    EXPECT_TRUE(CDataFolderCheck::CheckDataFolder(folder.Path()));
    EXPECT_TRUE(boxes.Calls().empty());
    for (const char* sub : {"stat", "zelk", "archiv", "tmp", "ausgabe"})
        EXPECT_TRUE(fs::is_directory(folder / sub)) << sub;

    struct Expect
    {
        const char* file;
        bool readOnly;
    };
    const Expect expected[] = {
        {"kunden.dat", false},         {"stat/M20250101-101010.sta", false},
        {"zelk/tmp.qlm", false},       {"archiv/arch_2025-01.xml", false},
        {"tmp/alt.tmp", true},         {"ausgabe/liste.html", true},
        {"stat/unter/tief.sta", true}, // only the folder's own files, not those of its sub-folders
    };
    for (const Expect& e : expected)
        EXPECT_EQ(FileSystem::IsReadOnly(folder / e.file), e.readOnly) << e.file;
}

// The size decides, not the content: "neue Liste" with 10 bytes against "alt" with 3 is offered,
// while "abc" against "xyz" is not, though they differ. A data folder without a list gets the
// offer too.
TEST(DataFolderCheck, CategoryListIsOfferedWhenTheShippedOneIsLarger)
{
    struct Case
    {
        const char* name;
        const char* shipped; // nullptr: none shipped
        const char* own;     // nullptr: the data folder has none
        // Scripted in every row, also where no question is expected; there the count of zero boxes
        // shows that the Yes was not used.
        MsgResult answer;
        CDataFolderCheck::Offer offer;
        const char* ownAfter;
    };
    using Offer = CDataFolderCheck::Offer;
    const Case cases[] = {
        {"larger, yes", "neue Liste", "alt", MsgResult::Yes, Offer::Copied, "neue Liste"},
        {"larger, no", "neue Liste", "alt", MsgResult::No, Offer::Declined, "alt"},
        {"larger, cancel", "neue Liste", "alt", MsgResult::Cancel, Offer::Declined, "alt"},
        {"same size", "abc", "xyz", MsgResult::Yes, Offer::NotOffered, "xyz"},
        {"smaller", "a", "xyz", MsgResult::Yes, Offer::NotOffered, "xyz"},
        {"none in the data folder", "liste", nullptr, MsgResult::Yes, Offer::Copied, "liste"},
        {"none shipped", nullptr, "xyz", MsgResult::Yes, Offer::NotOffered, "xyz"},
    };
    for (const Case& c : cases) {
        ShellTestFolder folder;
        RecordingMessageBox boxes;
        boxes.Script({c.answer});
        const fs::path program = folder / "bin";
        const fs::path data = folder / "daten";
        // Both folders exist in every case, so a null entry means a missing file, not a missing
        // folder.
        fs::create_directories(program / "data");
        fs::create_directories(data);
        if (c.shipped)
            ShellTestFolder::Put(program / "data" / "Kategorien.db", c.shipped);
        if (c.own)
            ShellTestFolder::Put(data / "Kategorien.db", c.own);

        EXPECT_EQ(CDataFolderCheck::OfferCategoryList(program, data), c.offer) << c.name;
        const bool asked = c.offer != Offer::NotOffered;
        // Must stop here on a wrong count, since the lines below read the first box.
        ASSERT_EQ(boxes.Calls().size(), asked ? 1u : 0u) << c.name;
        if (asked) {
            EXPECT_EQ(boxes.Calls()[0].text, "Neue Kategorie Datenbank übernehmen ?");
            EXPECT_EQ(boxes.Calls()[0].flags & MsgButtonMask, unsigned(MsgYesNoCancel));
        }
        EXPECT_EQ(ShellTestFolder::Get(data / "Kategorien.db"), c.ownAfter) << c.name;
    }
}

TEST(DataFolderCheck, CategoryListOfTheProgramsOwnDataFolderIsNotOffered)
{
    ShellTestFolder folder;
    RecordingMessageBox boxes;
    ShellTestFolder::Put(folder / "data" / "Kategorien.db", "liste");
    // The shipped list lies in the data folder under the first argument, which here is the second
    // argument itself.
    EXPECT_EQ(CDataFolderCheck::OfferCategoryList(folder.Path(), folder / "data"), CDataFolderCheck::Offer::NotOffered);
    // Also when the same folder is named another way.
    EXPECT_EQ(CDataFolderCheck::OfferCategoryList(folder.Path(), folder / "data" / ".." / "data"),
              CDataFolderCheck::Offer::NotOffered);
    // Nothing was cleared in between, so this covers both calls.
    EXPECT_TRUE(boxes.Calls().empty());
}

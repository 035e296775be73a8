#include "common/platform/FileSystem.h"
#include "tests/support/FaultyFileOps.h"
#include "tests/support/RecordingMessageBox.h"
#include "trelmo/shell/DataFolderCheck.h"
#include "trelmo/shell/DatabaseBackup.h"
#include "ShellTestFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <sys/stat.h>
#include <utime.h>

namespace fs = std::filesystem;

namespace {

constexpr std::time_t kDay = 24 * 3600;

void SetModified(const fs::path& file, std::time_t time)
{
    struct utimbuf times
    {
        time, time
    };
    ASSERT_EQ(::utime(file.c_str(), &times), 0);
}

std::time_t Modified(const fs::path& file)
{
    struct stat st
    {
    };
    ::stat(file.c_str(), &st);
    return st.st_mtime;
}

// Noon of a fixed day, so that "a day later" is another local date in every time zone.
std::time_t Noon()
{
    std::tm day{};
    day.tm_year = 2025 - 1900;
    day.tm_mon = 5;
    day.tm_mday = 12;
    day.tm_hour = 12;
    day.tm_isdst = -1;
    return std::mktime(&day);
}

} // namespace

TEST(DatabaseBackup, ShiftsTenGenerationsOnTheFirstStartOfADay)
{
    ShellTestFolder folder;
    const fs::path store = folder / "data.db";
    ShellTestFolder::Put(store, "store");
    SetModified(store, Noon() - kDay);
    for (int n = 1; n <= 10; ++n) {
        ShellTestFolder::Put(CDatabaseBackup::GenerationPath(store, n), "G" + std::to_string(n));
        SetModified(CDatabaseBackup::GenerationPath(store, n), Noon() - (n + 1) * kDay);
    }

    EXPECT_TRUE(CDatabaseBackup::BackupDatabase(store, Noon()));

    EXPECT_EQ(ShellTestFolder::Get(folder / "data.db.01"), "store");
    EXPECT_EQ(Modified(folder / "data.db.01"), Noon()); // the day it was taken
    for (int n = 2; n <= 10; ++n) {
        const fs::path generation = CDatabaseBackup::GenerationPath(store, n);
        EXPECT_EQ(ShellTestFolder::Get(generation), "G" + std::to_string(n - 1)) << n;
        EXPECT_EQ(Modified(generation), Noon() - n * kDay) << n;
    }
    EXPECT_FALSE(fs::exists(folder / "data.db.11"));
}

// Starts that end before their first save leave the store as it was: the backup is judged by
// the day generation 1 was taken, so they push no older generation out.
TEST(DatabaseBackup, RotatesOnceADayHoweverOftenTheProgramStarts)
{
    ShellTestFolder folder;
    const fs::path store = folder / "data.db";
    ShellTestFolder::Put(store, "store");
    SetModified(store, Noon() - kDay);
    for (int n = 1; n <= 10; ++n) {
        ShellTestFolder::Put(CDatabaseBackup::GenerationPath(store, n), "G" + std::to_string(n));
        SetModified(CDatabaseBackup::GenerationPath(store, n), Noon() - (n + 1) * kDay);
    }

    EXPECT_TRUE(CDatabaseBackup::BackupDatabase(store, Noon()));
    EXPECT_FALSE(CDatabaseBackup::BackupDatabase(store, Noon() + 600));
    EXPECT_FALSE(CDatabaseBackup::BackupDatabase(store, Noon() + 1200));
    EXPECT_EQ(ShellTestFolder::Get(folder / "data.db.01"), "store");
    for (int n = 2; n <= 10; ++n)
        EXPECT_EQ(ShellTestFolder::Get(CDatabaseBackup::GenerationPath(store, n)), "G" + std::to_string(n - 1)) << n;

    // The next day, though the store changed that day already: one more generation.
    ShellTestFolder::Put(store, "next day");
    SetModified(store, Noon() + kDay - 3600);
    EXPECT_TRUE(CDatabaseBackup::BackupDatabase(store, Noon() + kDay));
    EXPECT_FALSE(CDatabaseBackup::BackupDatabase(store, Noon() + kDay + 600));
    EXPECT_EQ(ShellTestFolder::Get(folder / "data.db.01"), "next day");
    EXPECT_EQ(ShellTestFolder::Get(folder / "data.db.02"), "store");
    EXPECT_EQ(ShellTestFolder::Get(folder / "data.db.10"), "G8");
}

TEST(DatabaseBackup, FirstBackupsMakeOnlyTheGenerationsThereAreSourcesFor)
{
    ShellTestFolder folder;
    const fs::path store = folder / "data.db";
    ShellTestFolder::Put(store, "one");
    SetModified(store, Noon());
    // Changed today, but without a first generation a backup is still taken.
    EXPECT_TRUE(CDatabaseBackup::BackupDatabase(store, Noon()));
    EXPECT_EQ(ShellTestFolder::Get(folder / "data.db.01"), "one");
    for (int n = 2; n <= 10; ++n)
        EXPECT_FALSE(fs::exists(CDatabaseBackup::GenerationPath(store, n))) << n;

    ShellTestFolder::Put(store, "two");
    SetModified(store, Noon());
    EXPECT_TRUE(CDatabaseBackup::BackupDatabase(store, Noon() + kDay));
    EXPECT_EQ(ShellTestFolder::Get(folder / "data.db.01"), "two");
    EXPECT_EQ(ShellTestFolder::Get(folder / "data.db.02"), "one");
    EXPECT_FALSE(fs::exists(folder / "data.db.03"));
}

// Taken on its own thread, the backup holds the store as it was when it started, though a
// save replaces the file meanwhile; the caller learns when it has ended.
TEST(DatabaseBackup, BackupOnItsThreadCopiesTheStoreOfTheStart)
{
    ShellTestFolder folder;
    const fs::path store = folder / "data.db";
    ShellTestFolder::Put(store, "before");
    SetModified(store, Noon() - kDay);
    ShellTestFolder::Put(folder / "data.db.01", "G1");

    CDatabaseBackup backup;
    std::atomic<bool> ended{false};
    ASSERT_TRUE(backup.Start(store, Noon(), [&ended] { ended = true; }));
    ShellTestFolder::Put(folder / "saved", "after");
    fs::rename(folder / "saved", store);
    std::string why;
    EXPECT_TRUE(backup.Wait(&why)) << why;
    EXPECT_TRUE(ended);
    EXPECT_EQ(ShellTestFolder::Get(folder / "data.db.01"), "before");
    EXPECT_EQ(ShellTestFolder::Get(folder / "data.db.02"), "G1");
    EXPECT_EQ(ShellTestFolder::Get(store), "after");

    // No second one that day: generation 1 is dated with it.
    EXPECT_FALSE(backup.Start(store, Noon() + 3600, [&ended] { ended = false; }));
    EXPECT_TRUE(backup.Wait());
    EXPECT_TRUE(ended);
}

// A backup that cannot be written (a full disk, say) pushes no generation out: starts that
// keep failing would otherwise lose one more day of backups each.
TEST(DatabaseBackup, FailedBackupsKeepEveryGeneration)
{
    ShellTestFolder folder;
    // So long a name that no temporary file beside a generation can be named after it.
    const fs::path store = folder / std::string(250, 's');
    ShellTestFolder::Put(store, "store");
    SetModified(store, Noon() - kDay);
    for (int n = 1; n <= 10; ++n) {
        ShellTestFolder::Put(CDatabaseBackup::GenerationPath(store, n), "G" + std::to_string(n));
        SetModified(CDatabaseBackup::GenerationPath(store, n), Noon() - (n + 1) * kDay);
    }
    for (int start = 0; start < 3; ++start)
        EXPECT_FALSE(CDatabaseBackup::BackupDatabase(store, Noon() + start * 600)) << start;
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(ShellTestFolder::Get(CDatabaseBackup::GenerationPath(store, n)), "G" + std::to_string(n)) << n;
}

// A backup whose copy is written but cannot be put in place, or whose shift of the older
// generations fails half-way, leaves every generation where it was and nothing beside them.
TEST(DatabaseBackup, BackupThatIsNotCommittedPutsTheGenerationsBack)
{
    using Step = FaultyFileOps::Step;
    const struct
    {
        const char* what;
        Step step;
        const char* file;
    } cases[] = {
        {"the new copy cannot be renamed", Step::Rename, "data.db.01"},
        {"the new copy cannot be flushed", Step::Sync, "data.db.01"},
        {"the folder cannot be flushed after the rename", Step::SyncFolder, "data.db.01"},
        {"a generation cannot be moved", Step::Rename, "data.db.05"},
        {"the oldest cannot be parked", Step::Rename, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShellTestFolder folder;
        const fs::path store = folder / "data.db";
        ShellTestFolder::Put(store, "store");
        for (int n = 1; n <= 10; ++n) {
            ShellTestFolder::Put(CDatabaseBackup::GenerationPath(store, n), "G" + std::to_string(n));
            SetModified(CDatabaseBackup::GenerationPath(store, n), Noon() - (n + 1) * kDay);
        }
        FaultyFileOps ops(c.step, c.file, 1);
        CDatabaseBackup backup(ops);
        std::string why;
        int err = 0;
        ASSERT_TRUE(backup.Start(store, Noon(), {}, &why, &err));
        EXPECT_FALSE(backup.Wait(&why, &err));
        EXPECT_EQ(ops.Failures(), 1);
        EXPECT_NE(err, 0) << why;
        for (int n = 1; n <= 10; ++n)
            EXPECT_EQ(ShellTestFolder::Get(CDatabaseBackup::GenerationPath(store, n)), "G" + std::to_string(n)) << n;
        EXPECT_EQ(folder.EntryCount(), 11u);
        // The next start takes the backup.
        EXPECT_TRUE(CDatabaseBackup::BackupDatabase(store, Noon() + 600));
        EXPECT_EQ(ShellTestFolder::Get(CDatabaseBackup::GenerationPath(store, 1)), "store");
        EXPECT_EQ(ShellTestFolder::Get(CDatabaseBackup::GenerationPath(store, 10)), "G9");
    }
}

// A failed backup is told with its reason, in the words of a failed save.
TEST(DatabaseBackup, FailureGivesItsReason)
{
    ShellTestFolder folder;
    // So long a name that no temporary file beside it can be named after it.
    const fs::path store = folder / std::string(250, 's');
    ShellTestFolder::Put(store, "store");
    std::string why;
    int err = 0;
    EXPECT_FALSE(CDatabaseBackup::BackupDatabase(store, Noon(), &why, &err));
    EXPECT_EQ(err, ENAMETOOLONG) << why;
    const std::string text = CDatabaseBackup::FailureText(store, why, err);
    EXPECT_NE(text.find(CDatabaseBackup::GenerationPath(store, 1).string()), std::string::npos) << text;
    EXPECT_NE(text.find(why), std::string::npos) << text;

    const struct
    {
        int err;
        const char* reason;
    } reasons[] = {
        {ENOSPC, "nicht genug Platz"},
        {EROFS, "schreibgeschützt"},
        {EACCES, "Keine Berechtigung"},
    };
    for (const auto& r : reasons)
        EXPECT_NE(CDatabaseBackup::FailureText(store, "system", r.err).find(r.reason), std::string::npos) << r.reason;
}

TEST(DataFolderCheck, MissingFolderOrStoreEndsTheStartWithItsMessage)
{
    ShellTestFolder folder;
    RecordingMessageBox boxes;
    const fs::path missing = folder / "nirgends";
    EXPECT_FALSE(CDataFolderCheck::CheckDataFolder(missing));
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text,
              "Der Zugriff auf den Daten-Ordner \nist nicht möglich! Das Programm wird beendet.\n  "
                  + missing.string());
    EXPECT_EQ(boxes.Calls()[0].caption, "Kein Zugriff auf Daten-Ordner");
    EXPECT_EQ(boxes.Calls()[0].flags & MsgIconMask, unsigned(MsgIconError));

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

TEST(DataFolderCheck, CategoryListIsOfferedWhenTheShippedOneIsLarger)
{
    struct Case
    {
        const char* name;
        const char* shipped; // nullptr: none shipped
        const char* own;     // nullptr: the data folder has none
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
        fs::create_directories(program / "data");
        fs::create_directories(data);
        if (c.shipped)
            ShellTestFolder::Put(program / "data" / "Kategorien.db", c.shipped);
        if (c.own)
            ShellTestFolder::Put(data / "Kategorien.db", c.own);

        EXPECT_EQ(CDataFolderCheck::OfferCategoryList(program, data), c.offer) << c.name;
        const bool asked = c.offer != Offer::NotOffered;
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
    EXPECT_EQ(CDataFolderCheck::OfferCategoryList(folder.Path(), folder / "data"), CDataFolderCheck::Offer::NotOffered);
    // Also when the same folder is named another way.
    EXPECT_EQ(CDataFolderCheck::OfferCategoryList(folder.Path(), folder / "data" / ".." / "data"),
              CDataFolderCheck::Offer::NotOffered);
    EXPECT_TRUE(boxes.Calls().empty());
}

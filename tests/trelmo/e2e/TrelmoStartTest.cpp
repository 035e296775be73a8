// The main program as a user starts it: start-up, the list, closing, the lock, a second
// start, an unreadable store, the daily backup and the saved layout.
#include "tests/support/StoredRecords.h"
#include "tests/support/TestFolder.h"
#include "common/platform/Cp1252.h"
#include "common/platform/ProfileFile.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/records/Versuch.h"
#include "TrelmoRun.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>
#include <utime.h>

namespace fs = std::filesystem;

namespace {

class TrelmoStartTest : public ::testing::Test
{
protected:
    static std::vector<std::string> TestNumbers(const fs::path& data)
    {
        return stored_records::TestNumbers(stored_records::Load(data));
    }

    // Runs the program until it closes itself after a short while; its exit code.
    int RunOnce(const TrelmoInstallation& inst, const std::string& name, std::string* errors = nullptr)
    {
        TrelmoProcess run(inst.Program(), m_root / "session", m_root / (name + ".err"), {{"QALO_AUTOCLOSE_MS", "300"}});
        EXPECT_TRUE(run.Started());
        const int code = run.WaitForExit();
        if (errors)
            *errors = run.ErrorOutput();
        return code;
    }

    TestFolder m_folder{"e2e"};
    const fs::path m_root = m_folder.Path();
};

void SetModified(const fs::path& file, std::time_t time)
{
    struct utimbuf times
    {
        time, time
    };
    ::utime(file.c_str(), &times);
}

} // namespace

TEST_F(TrelmoStartTest, StartsWithEveryRecordAndClosesCleanly)
{
    TrelmoInstallation inst(m_root / "inst");
    const std::vector<std::string> stored = TestNumbers(inst.Data());
    ASSERT_EQ(stored.size(), 46u);
    // Ten generations from earlier days, the store last changed yesterday.
    const fs::path store = inst.Data() / "data.db";
    for (int n = 1; n <= 10; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "data.db.%02d", n);
        std::ofstream(inst.Data() / name) << "G" << n;
        SetModified(inst.Data() / name, std::time(nullptr) - (n + 1) * 24 * 3600);
    }
    SetModified(store, std::time(nullptr) - 36 * 3600);
    fs::create_directories(inst.Data() / "stat");
    std::ofstream(inst.Data() / "stat" / "M20250101-101010.sta") << "x";
    fs::permissions(inst.Data() / "stat" / "M20250101-101010.sta", fs::perms::owner_read);
    // What a save, a daily backup and a lock cut off by crashes left behind (999999999 is no
    // process that runs), and a user's file of a name much like theirs.
    const char* leftovers[] = {".data.db.tmp-999999999-0", ".data.db.01.tmp-999999999-1", ".lock.lck.tmp-999999999-2"};
    for (const char* name : leftovers)
        std::ofstream(inst.Data() / name) << "half a file";
    std::ofstream(inst.Data() / ".data.db.tmp-notes") << "the user's";

    TrelmoProcess run(inst.Program(), m_root / "session", m_root / "run.err");
    ASSERT_TRUE(run.Started());
    ASSERT_TRUE(WaitUntil([&] { return fs::exists(inst.Lock()) || !run.Running(); })) << run.ErrorOutput();
    ASSERT_TRUE(run.Running()) << run.ErrorOutput();
    // The lock names this computer, user and program.
    const std::string lock = Cp1252::ToUtf8(TestFolder::Get(inst.Lock()));
    EXPECT_NE(lock.find("][" + fs::canonical(inst.Program()).string() + "]"), std::string::npos) << lock;
    // The daily backup is taken once the records are in the list.
    // The shift runs from the oldest generation to the newest, so the store's copy comes last.
    const std::string storeBytes = TestFolder::Get(store);
    ASSERT_TRUE(WaitUntil([&] { return TestFolder::Get(inst.Data() / "data.db.01") == storeBytes; }))
        << run.ErrorOutput();
    EXPECT_EQ(TestFolder::Get(inst.Data() / "data.db.10"), "G9");
    EXPECT_EQ(TestFolder::Get(inst.Data() / "data.db.02"), "G1");
    for (const char* name : leftovers)
        EXPECT_FALSE(fs::exists(inst.Data() / name)) << name;
    EXPECT_EQ(TestFolder::Get(inst.Data() / ".data.db.tmp-notes"), "the user's");
    for (const char* sub : {"stat", "zelk", "archiv", "tmp", "ausgabe"})
        EXPECT_TRUE(fs::is_directory(inst.Data() / sub)) << sub;
    EXPECT_TRUE((fs::status(inst.Data() / "stat" / "M20250101-101010.sta").permissions() & fs::perms::owner_write)
                != fs::perms::none);

    run.Terminate();
    EXPECT_EQ(run.WaitForExit(), 0) << run.ErrorOutput();
    EXPECT_FALSE(fs::exists(inst.Lock()));
    // Closing saved the list: every record, now in the list's order (test date, newest first).
    std::vector<CVersuch> records;
    ASSERT_TRUE(LoadTestDatabase(records, inst.Data()));
    std::vector<std::string> saved;
    for (size_t i = 0; i < records.size(); ++i) {
        saved.push_back(records[i].GetFieldPart(Fld::Basic, Basic::TestNumber));
        if (i > 0) {
            EXPECT_GE(records[i - 1].GetFieldPart(Fld::ListTexts, ListCol::TestDate),
                      records[i].GetFieldPart(Fld::ListTexts, ListCol::TestDate))
                << i;
        }
    }
    EXPECT_NE(saved, stored);
    std::sort(saved.begin(), saved.end());
    EXPECT_EQ(saved, stored);
    EXPECT_TRUE(fs::exists(inst.Data() / "data_tmp.db"));
    EXPECT_EQ(ProfileFile::GetString(inst.Data() / "qalo.ini", "Allgemeines", "letzterAufruf"), "heute");
    // A whole store is not copied aside.
    for (const auto& entry : fs::directory_iterator(inst.Data()))
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
}

// A store with a line gone is told at the start and kept under a name of its own; the record
// keeps its other fields in place, and the save at closing writes it whole.
TEST_F(TrelmoStartTest, DamagedStoreIsToldAndKeptBeforeTheFirstSave)
{
    TrelmoInstallation inst(m_root / "inst");
    const fs::path store = inst.Data() / "data.db";
    const std::string whole = TestFolder::Get(store);
    std::vector<CVersuch> original;
    ASSERT_EQ(CRecordStore::ParseBytes(whole, original), CRecordStore::ParseResult::Ok);
    // Line 15 of the fourth record.
    size_t at = whole.find("DATA_START");
    for (int k = 0; k < 4; ++k)
        at = whole.find("\r\n00~", at + 1);
    const size_t line = whole.find("\r\n15~", at) + 2;
    const std::string damaged = whole.substr(0, line) + whole.substr(whole.find("\r\n", line) + 2);
    TestFolder::Put(store, damaged);

    std::string errors;
    EXPECT_EQ(RunOnce(inst, "damaged", &errors), 0) << errors;
    EXPECT_NE(errors.find("nicht vollständig eingelesen"), std::string::npos) << errors;
    const std::string testNumber = original[3].GetFieldPart(Fld::Basic, Basic::TestNumber);
    EXPECT_NE(errors.find("Datensatz 4 (Prüfnummer " + testNumber + "): 32 Zeilen statt 33"), std::string::npos)
        << errors;
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(inst.Data())) {
        if (entry.path().filename().string().rfind("data.db.damaged-", 0) == 0)
            copies.push_back(entry.path());
    }
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(TestFolder::Get(copies[0]), damaged);
    EXPECT_NE(errors.find(copies[0].string()), std::string::npos) << errors;

    std::vector<CVersuch> saved;
    ASSERT_TRUE(LoadTestDatabase(saved, inst.Data()));
    ASSERT_EQ(saved.size(), original.size());
    const std::string id(original[3].GetField(Fld::Id));
    const auto found =
        std::find_if(saved.begin(), saved.end(), [&](const CVersuch& r) { return r.GetField(Fld::Id) == id; });
    ASSERT_NE(found, saved.end());
    for (int i = 0; i < CVersuch::FieldCount; ++i) {
        if (i != 15 && i != Fld::ListTexts) {
            EXPECT_EQ(found->GetField(i), original[3].GetField(i)) << i;
        }
    }
}

// A record that lost its material copy keeps the standard, material kind and test kind made
// of it at every later start, as it keeps every other field: only the first start tells.
TEST_F(TrelmoStartTest, ALostMaterialCopyKeepsWhatWasMadeOfItAtLaterStarts)
{
    TrelmoInstallation inst(m_root / "inst");
    const fs::path store = inst.Data() / "data.db";
    std::string errors;
    ASSERT_EQ(RunOnce(inst, "whole", &errors), 0) << errors;
    const std::string number = "12-3-25024";
    const CVersuch before = stored_records::Record(inst.Data(), number);
    ASSERT_NE(before.GetFieldPart(Fld::MaterialTexts, Marks::Standard), "");
    const std::string whole = TestFolder::Get(store);
    const size_t line = whole.find("\r\n25~", whole.find("\r\n00~" + std::string(before.GetField(Fld::Id))));
    TestFolder::Put(store, whole.substr(0, line) + whole.substr(whole.find("\r\n", line + 2)));

    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        EXPECT_EQ(RunOnce(inst, "start" + std::to_string(start), &errors), 0) << errors;
        EXPECT_EQ(errors.find("(Prüfnummer " + number + "): 32 Zeilen statt 33") != std::string::npos, start == 1)
            << errors;
        const CVersuch after = stored_records::Record(inst.Data(), number);
        for (int i = 0; i < CVersuch::FieldCount; ++i) {
            if (i != Fld::MaterialRecord) {
                EXPECT_EQ(after.GetField(i), before.GetField(i)) << i;
            }
        }
    }
}

// A store that another program saved as UTF-8 is told at the start and kept under a name of
// its own; the records show their texts right, and the save at closing writes cp1252 again.
TEST_F(TrelmoStartTest, StoreSavedAsUtf8IsToldKeptAndSavedInCp1252)
{
    TrelmoInstallation inst(m_root / "inst");
    const fs::path store = inst.Data() / "data.db";
    std::vector<CVersuch> original;
    ASSERT_EQ(CRecordStore::ParseBytes(TestFolder::Get(store), original), CRecordStore::ParseResult::Ok);
    const std::string utf8 = Cp1252::ToUtf8(TestFolder::Get(store));
    ASSERT_NE(utf8, TestFolder::Get(store)) << "the sample store holds letters outside ASCII";
    TestFolder::Put(store, utf8);

    std::string errors;
    EXPECT_EQ(RunOnce(inst, "utf8", &errors), 0) << errors;
    EXPECT_NE(errors.find("im Zeichensatz UTF-8 gespeichert"), std::string::npos) << errors;
    EXPECT_NE(errors.find(store.string()), std::string::npos) << errors;
    EXPECT_EQ(errors.find("nicht vollständig eingelesen"), std::string::npos) << errors;
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(inst.Data())) {
        if (entry.path().filename().string().rfind("data.db.damaged-", 0) == 0)
            copies.push_back(entry.path());
    }
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(TestFolder::Get(copies[0]), utf8);

    const std::string saved = TestFolder::Get(store);
    EXPECT_NE(saved, utf8);
    std::vector<CVersuch> records;
    ASSERT_EQ(CRecordStore::ParseBytes(saved, records), CRecordStore::ParseResult::Ok);
    ASSERT_EQ(records.size(), original.size());
    for (const CVersuch& record : original) {
        const auto found = std::find_if(records.begin(), records.end(), [&](const CVersuch& r) {
            return r.GetField(Fld::Id) == record.GetField(Fld::Id);
        });
        ASSERT_NE(found, records.end());
        for (int i = 0; i < CVersuch::FieldCount; ++i) {
            if (i != Fld::ListTexts) {
                EXPECT_EQ(found->GetField(i), record.GetField(i)) << i;
            }
        }
    }
}

// Starts that end before their first save (killed) take the daily backup once: the older
// generations stay.
TEST_F(TrelmoStartTest, StartsKilledBeforeASaveRotateTheBackupsOnce)
{
    TrelmoInstallation inst(m_root / "inst");
    const fs::path store = inst.Data() / "data.db";
    for (int n = 1; n <= 10; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "data.db.%02d", n);
        std::ofstream(inst.Data() / name) << "G" << n;
        SetModified(inst.Data() / name, std::time(nullptr) - (n + 1) * 24 * 3600);
    }
    SetModified(store, std::time(nullptr) - 36 * 3600);
    const std::string storeBytes = TestFolder::Get(store);

    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        TrelmoProcess run(inst.Program(), m_root / "session", m_root / "killed.err",
                          {{"QALO_SCRIPT", "select niemand"}});
        ASSERT_TRUE(run.Started());
        // The script runs once the main window is shown, after the backup has begun.
        ASSERT_TRUE(WaitUntil([&] {
            return run.ErrorOutput().find("script: select") != std::string::npos || !run.Running();
        })) << run.ErrorOutput();
        ASSERT_TRUE(run.Running()) << run.ErrorOutput();
        ASSERT_TRUE(WaitUntil([&] { return TestFolder::Get(inst.Data() / "data.db.01") == storeBytes; }));
        // Leaving the scope kills the program (SIGKILL): nothing saved.
    }
    EXPECT_EQ(TestFolder::Get(store), storeBytes);
    for (int n = 2; n <= 10; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "data.db.%02d", n);
        EXPECT_EQ(TestFolder::Get(inst.Data() / name), "G" + std::to_string(n - 1)) << name;
    }
}

TEST_F(TrelmoStartTest, SecondStartIsRefused)
{
    TrelmoInstallation first(m_root / "first");
    TrelmoInstallation second(m_root / "second");
    TrelmoProcess running(first.Program(), m_root / "session", m_root / "first.err");
    ASSERT_TRUE(WaitUntil([&] { return fs::exists(first.Lock()) || !running.Running(); }));
    ASSERT_TRUE(running.Running()) << running.ErrorOutput();
    const std::string firstLock = TestFolder::Get(first.Lock());

    // Another installation on the same desktop: refused by the single-instance check.
    std::string errors;
    EXPECT_NE(RunOnce(second, "second", &errors), 0);
    EXPECT_NE(errors.find("Der qalo Reader läuft bereits!"), std::string::npos) << errors;
    EXPECT_FALSE(fs::exists(second.Lock()));

    // The same installation started again: told that it runs, not shown itself as the holder.
    EXPECT_NE(RunOnce(first, "again", &errors), 0);
    EXPECT_NE(errors.find("Der qalo Reader läuft bereits!"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("Zugriff verweigert"), std::string::npos) << errors;
    EXPECT_EQ(TestFolder::Get(first.Lock()), firstLock);

    // The same data folder from another program path: refused by the lock, which stays.
    TrelmoInstallation third(m_root / "third");
    fs::remove_all(third.Data());
    {
        std::ofstream(third.Program().parent_path() / "datapfad.dat") << first.Data().string() << "\r\n";
    }
    EXPECT_NE(RunOnce(third, "third", &errors), 0);
    EXPECT_NE(errors.find("Zugriff verweigert"), std::string::npos) << errors;
    EXPECT_EQ(TestFolder::Get(first.Lock()), firstLock);

    EXPECT_TRUE(running.Running());
    running.Terminate();
    EXPECT_EQ(running.WaitForExit(), 0) << running.ErrorOutput();
    EXPECT_FALSE(fs::exists(first.Lock()));
}

TEST_F(TrelmoStartTest, LockOfAnotherWorkstationRefusesTheStart)
{
    TrelmoInstallation inst(m_root / "inst");
    const std::string held = "[labor-pc-2][meier][12.12.2026 08:15:00][C:\\qalo\\qalo.exe]\r\n";
    std::ofstream(inst.Lock(), std::ios::binary) << held;
    std::string errors;
    const int code = RunOnce(inst, "held", &errors);
    EXPECT_NE(code, 0);
    EXPECT_NE(code, -1) << "did not end";
    EXPECT_NE(errors.find("Zugriff verweigert"), std::string::npos) << errors;
    EXPECT_EQ(TestFolder::Get(inst.Lock()), held) << "another workstation's lock is left alone";
}

TEST_F(TrelmoStartTest, PlantEditionReadsItsIdentityAndSaysWhenItCannot)
{
    TrelmoInstallation inst(m_root / "plant", QALO_TRELMO_PLANT);
    std::string errors;
    EXPECT_EQ(RunOnce(inst, "no-identity", &errors), 0) << errors;
    EXPECT_NE(errors.find("Die Werksdaten konnten nicht gelesen werden:"), std::string::npos) << errors;
    EXPECT_NE(errors.find((inst.Program().parent_path() / "werk.dat").string()), std::string::npos) << errors;

    std::ofstream(inst.Program().parent_path() / "werk.dat", std::ios::binary)
        << "07\r\nM\xFCller\r\n12\r\nKieswerk Rheinau\r\n";
    EXPECT_EQ(RunOnce(inst, "identity", &errors), 0) << errors;
    EXPECT_EQ(errors.find("Werksdaten"), std::string::npos) << errors;
}

TEST_F(TrelmoStartTest, UnreadableStoreEndsTheProgramWithoutALock)
{
    TrelmoInstallation inst(m_root / "inst");
    const std::string damaged = "\r\n[VERSION=3001]\r\n[ANZ=3]\r\nDATA_START\r\n00~x\r\nDATA_STOP\r\n";
    std::ofstream(inst.Data() / "data.db", std::ios::binary) << damaged;
    std::ofstream(inst.Data() / "data_tmp.db", std::ios::binary) << damaged;
    std::string errors;
    const int code = RunOnce(inst, "damaged", &errors);
    EXPECT_NE(code, 0);
    EXPECT_NE(code, -1) << "did not end";
    EXPECT_NE(errors.find((inst.Data() / "data.db").string()), std::string::npos) << errors;
    EXPECT_NE(errors.find((inst.Data() / "data_tmp.db").string()), std::string::npos) << errors;
    EXPECT_FALSE(fs::exists(inst.Lock()));
    EXPECT_EQ(TestFolder::Get(inst.Data() / "data.db"), damaged);
}

TEST_F(TrelmoStartTest, MissingStoreEndsTheStart)
{
    TrelmoInstallation inst(m_root / "inst");
    fs::remove(inst.Data() / "data.db");
    std::string errors;
    EXPECT_NE(RunOnce(inst, "missing", &errors), 0);
    EXPECT_NE(errors.find("Der Zugriff auf die Datei: '" + (inst.Data() / "data.db").string() + "'"), std::string::npos)
        << errors;
    EXPECT_FALSE(fs::exists(inst.Lock()));
}

TEST_F(TrelmoStartTest, ColumnLayoutAndSortKeysSurviveRestarts)
{
    TrelmoInstallation inst(m_root / "inst");
    const fs::path ini = inst.Data() / "qalo.ini";
    const std::string widths = "90;180;60;70;260;100;210;77;74;100;69;81;68;75;75;75;64;";
    const std::string order = "4;0;1;3;2;5;6;7;8;9;10;11;12;13;14;15;16";
    ASSERT_TRUE(ProfileFile::WriteString(ini, "Layout", "Spaltenbreiten", widths));
    ASSERT_TRUE(ProfileFile::WriteString(ini, "Layout", "columnorder", order));
    ASSERT_TRUE(ProfileFile::WriteString(ini, "Layout", "SortOrder", "1;104;1;0"));

    for (int start = 0; start < 2; ++start) {
        std::string errors;
        ASSERT_EQ(RunOnce(inst, "layout" + std::to_string(start), &errors), 0) << errors;
        EXPECT_EQ(ProfileFile::GetString(ini, "Layout", "Spaltenbreiten"), widths);
        EXPECT_EQ(ProfileFile::GetString(ini, "Layout", "columnorder"), order);
        EXPECT_EQ(ProfileFile::GetString(ini, "Layout", "SortOrder"), "1;104;1;0");
        // The list was sorted by those keys: material descending, ties by test number.
        std::vector<CVersuch> records;
        ASSERT_TRUE(LoadTestDatabase(records, inst.Data()));
        for (size_t i = 1; i < records.size(); ++i) {
            const std::string a = records[i - 1].GetFieldPart(Fld::ListTexts, ListCol::Designation);
            const std::string b = records[i].GetFieldPart(Fld::ListTexts, ListCol::Designation);
            EXPECT_GE(a, b) << i;
            if (a == b) {
                EXPECT_LT(records[i - 1].GetFieldPart(Fld::Basic, Basic::TestNumber),
                          records[i].GetFieldPart(Fld::Basic, Basic::TestNumber))
                    << i;
            }
        }
        EXPECT_FALSE(fs::exists(inst.Lock()));
    }
}

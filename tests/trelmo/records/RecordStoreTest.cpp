#include "trelmo/records/RecordStore.h"
#include "trelmo/records/StoreProblem.h"

#include "common/platform/AtomicFile.h"
#include "common/platform/Cp1252.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/FaultyFileOps.h"
#include "tests/support/SampleRecords.h"
#include "tests/trelmo/records/RecordsTestFolder.h"
#include "trelmo/records/Versuch.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const fs::path kFixtures = fs::path(QALO_TEST_DATA) / "records";

std::string Fixture(const std::string& name)
{
    return RecordsTestFolder::Get(kFixtures / name);
}

std::vector<std::string> Fields(const CVersuch& record)
{
    std::vector<std::string> fields;
    for (int i = 0; i < CVersuch::FieldCount; ++i)
        fields.emplace_back(record.GetField(i));
    return fields;
}

bool SameRecords(const std::vector<CVersuch>& a, const std::vector<CVersuch>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t r = 0; r < a.size(); ++r) {
        for (int i = 0; i < CVersuch::FieldCount; ++i) {
            if (a[r].GetField(i) != b[r].GetField(i))
                return false;
        }
    }
    return true;
}

TEST(RecordStore, ValidationOfFixtureStores)
{
    struct Case
    {
        const char* file;
        bool valid;
    };
    const Case cases[] = {
        {"two_records.db", true},     {"empty.db", true},        {"no_count.db", true}, // validated without a count
        {"count_mismatch.db", false},                                                   // [ANZ=3] over two records
        {"short_not_last.db", false},                                                   // 30 lines, then another record
        {"short_last.db", true},                                 // the last record is not measured
        {"line_digits.db", true},     {"version_3002.db", true}, // the version is the reader's business
        {"no_version.db", true},      {"cut_short.db", false},   // no DATA_STOP
        {"field18.db", true},         {"no_record.db", false},   // lines, but not one record
        {"empty_no_count.db", false},                            // no record and no count to say it is empty
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string why;
        EXPECT_EQ(ValidateTestDatabase(kFixtures / c.file, &why), c.valid);
        EXPECT_EQ(why.empty(), c.valid);
    }
    EXPECT_FALSE(ValidateTestDatabase(kFixtures / "missing.db"));
}

TEST(RecordStore, LoadingFixtureStores)
{
    struct Case
    {
        const char* meaning;
        const char* store; // data.db, nullptr: none
        const char* temp;  // data_tmp.db, nullptr: none
        bool loads;
        size_t records;
        const char* message; // part of the one message shown, nullptr: none
    };
    const Case cases[] = {
        {"a complete store", "two_records.db", nullptr, true, 2, nullptr},
        {"an empty store", "empty.db", nullptr, true, 0, nullptr},
        {"no count line", "no_count.db", nullptr, true, 2, nullptr},
        {"a short last record is told", "short_last.db", nullptr, true, 2, "Datensatz 2"},
        {"no version line", "no_version.db", nullptr, true, 1, nullptr},
        {"another version", "version_3002.db", "two_records.db", false, 0, "neueren Programmversion"},
        {"another version, damaged, is not replaced", "version_3002_cut.db", "tmp_three.db", false, 0,
         "neueren Programmversion"},
        {"a damaged store falls back to the temporary copy, told", "cut_short.db", "tmp_three.db", true, 3,
         "data_tmp.db"},
        {"a count mismatch falls back too", "count_mismatch.db", "tmp_three.db", true, 3, "data_tmp.db"},
        {"a missing store falls back", nullptr, "tmp_three.db", true, 3, "data_tmp.db"},
        {"both damaged", "cut_short.db", "short_not_last.db", false, 0, "data_tmp.db"},
        {"lines without a record fall back", "no_record.db", "tmp_three.db", true, 3, "data_tmp.db"},
        {"lines without a record are never an empty store", "no_record.db", nullptr, false, 0, "data_tmp.db"},
        {"neither there", nullptr, nullptr, false, 0, "data.db"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        RecordsTestFolder folder;
        if (c.store)
            RecordsTestFolder::Put(folder / "data.db", Fixture(c.store));
        if (c.temp)
            RecordsTestFolder::Put(folder / "data_tmp.db", Fixture(c.temp));
        RecordingMessageBox boxes;
        std::vector<CVersuch> records(1); // loading appends
        std::string why;
        EXPECT_EQ(LoadTestDatabase(records, folder.Path(), &why), c.loads);
        EXPECT_EQ(records.size(), 1 + c.records);
        EXPECT_EQ(why.empty(), c.loads);
        if (c.message) {
            ASSERT_EQ(boxes.Calls().size(), 1u);
            EXPECT_NE(boxes.Calls()[0].text.find(c.message), std::string::npos) << boxes.Calls()[0].text;
            // A start that goes on warns; one that ends shows the stop sign.
            EXPECT_EQ(boxes.Calls()[0].flags & MsgIconMask, c.loads ? MsgIconWarning : MsgIconError);
        } else {
            EXPECT_TRUE(boxes.Calls().empty());
        }
        // Loading never writes.
        EXPECT_EQ(c.store ? RecordsTestFolder::Get(folder / "data.db") : "", c.store ? Fixture(c.store) : "");
    }
}

TEST(RecordStore, RecordLinesFillTheFieldsTheirDigitsName)
{
    RecordingMessageBox boxes;
    RecordsTestFolder folder;
    RecordsTestFolder::Put(folder / "data.db", Fixture("line_digits.db"));
    std::vector<CVersuch> records;
    ASSERT_TRUE(LoadTestDatabase(records, folder.Path()));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].GetField(Fld::Id), "1-2-240517093004");
    // Each line goes to the field its digits name: "07~third" fills field 7, the later "07~" is
    // not read, and field 3, which no line names, stays empty. The one-digit line is skipped.
    EXPECT_EQ(records[0].GetField(Fld::GradingResults), "");
    EXPECT_EQ(records[0].GetField(Fld::SievingOptions), "third");
    EXPECT_EQ(records[0].GetField(Fld::TestParts), "[VA_SIEBL:1]");

    RecordsTestFolder::Put(folder / "data.db", Fixture("short_last.db"));
    records.clear();
    ASSERT_TRUE(LoadTestDatabase(records, folder.Path()));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].GetField(Fld::Id), "1-2-240517093002");
    EXPECT_EQ(records[1].GetField(Fld::TestParts), "[VA_SIEBL:1]");
    EXPECT_EQ(records[1].GetField(Fld::ListTexts), "");

    // cp1252 on disk, UTF-8 inside.
    RecordsTestFolder::Put(folder / "data.db", Fixture("two_records.db"));
    records.clear();
    ASSERT_TRUE(LoadTestDatabase(records, folder.Path()));
    EXPECT_EQ(records[0].GetField(Fld::Unused2), "Größe 5 €");
    EXPECT_EQ(records[0].GetFieldPart(Fld::Basic, Basic::SamplingPlace), "Halde Süd");
}

// The first ";" of field 18 goes on every load where the list rebuilds the part it stands in
// (the designation from the material line, the standard from the material copy). Where that
// source is empty, as a lost line leaves it, nothing would give it back: it stays.
TEST(RecordStore, FirstSemicolonOfField18IsDroppedOnEveryLoad)
{
    RecordsTestFolder folder;
    std::vector<CVersuch> records;
    ASSERT_EQ(CRecordStore::ParseBytes(Fixture("field18.db"), records), CRecordStore::ParseResult::Ok);
    ASSERT_EQ(records.size(), 2u);
    records.push_back(records[0]);
    records.back().SetFieldRaw(Fld::MaterialLine, "SDM;;abc;;;;;;[SDM-240315103012345]");
    records.back().SetMaterialRecord("{0}{SDM-240315103012345|abc|2 8}{1|0.02|90}{Splitt|DIN EN 13043|||}{}{}{}");
    records.push_back(records[2]);
    records.back().SetFieldRaw(Fld::MaterialTexts, "abc|def|1;5");
    records.push_back(records[0]);
    records.back().SetFieldRaw(Fld::MaterialTexts, "abc|def|1;5");
    ASSERT_TRUE(SaveTestDatabase(records, folder.Path()));

    const struct
    {
        const char* meaning;
        const char* once;
        const char* twice;
    } cases[] = {
        {"no material line: the designation keeps its ';'", "abc;def;ghi", "abc;def;ghi"},
        {"a ';' at position 0 stays", ";abc;def", ";abc;def"},
        {"a designation rebuilt from the material line", "abcdef;ghi", "abcdefghi"},
        {"a part the list does not rebuild", "abc|def|15", "abc|def|15"},
        {"the same without material line", "abc|def|15", "abc|def|15"},
    };
    for (const int load : {1, 2}) {
        records.clear();
        ASSERT_TRUE(LoadTestDatabase(records, folder.Path()));
        ASSERT_EQ(records.size(), std::size(cases));
        for (size_t r = 0; r < records.size(); ++r)
            EXPECT_EQ(records[r].GetField(Fld::MaterialTexts), load == 1 ? cases[r].once : cases[r].twice)
                << cases[r].meaning;
        EXPECT_EQ(records[0].GetField(Fld::Water), "a;b") << "other fields keep their ';'";
        ASSERT_TRUE(SaveTestDatabase(records, folder.Path()));
    }
}

TEST(RecordStore, WrittenStoreReadsBackByteForByte)
{
    RecordsTestFolder folder;
    // A fixture in the canonical form, loaded and written again.
    std::vector<CVersuch> records;
    RecordsTestFolder::Put(folder / "data.db", Fixture("two_records.db"));
    ASSERT_TRUE(LoadTestDatabase(records, folder.Path()));
    ASSERT_TRUE(WriteTestDatabase(records, folder / "again.db"));
    EXPECT_EQ(RecordsTestFolder::Get(folder / "again.db"), Fixture("two_records.db"));

    // Records of every kind of content, written, read and written again.
    std::vector<CVersuch> sample = sample_records::MakeRecords(200, 7);
    CVersuch everyByte;
    std::string bytes;
    for (int b = 0x20; b < 0x100; ++b)
        bytes += static_cast<char>(b);
    everyByte.SetFieldRaw(Fld::Id, "X-1");
    everyByte.SetFieldRaw(Fld::Unused9, Cp1252::ToUtf8(bytes));
    everyByte.SetFieldRaw(Fld::Unused32, "   blanks kept   ");
    sample.push_back(everyByte);
    // Fields longer than the pieces the files are read in (a scanned signature, say), with a
    // non-ASCII byte among them.
    CVersuch longFields;
    longFields.SetFieldRaw(Fld::Id, "X-2");
    std::string signature(3u << 20, 'A');
    signature[(1u << 20) - 4] = '\xE4';
    longFields.SetFieldRaw(Fld::SandEquivalent, Cp1252::ToUtf8(signature));
    longFields.SetFieldRaw(Fld::Unused9, std::string((1u << 20) + 1, 'b'));
    sample.insert(sample.begin() + 100, longFields);
    ASSERT_TRUE(SaveTestDatabase(sample, folder.Path()));
    const std::string first = RecordsTestFolder::Get(folder / "data.db");
    std::vector<CVersuch> loaded;
    ASSERT_TRUE(LoadTestDatabase(loaded, folder.Path()));
    EXPECT_TRUE(SameRecords(loaded, sample));
    ASSERT_TRUE(SaveTestDatabase(loaded, folder.Path()));
    EXPECT_EQ(RecordsTestFolder::Get(folder / "data.db"), first);
    EXPECT_EQ(RecordsTestFolder::Get(folder / "data_tmp.db"), first) << "the temporary copy stays";
}

// A large store is formatted in slices over the cores, round after round; its bytes are the
// records' lines one after another, as a store of each record alone holds them.
TEST(RecordStore, LargeStoreBytesAreTheRecordsInOrder)
{
    const std::vector<CVersuch> records = sample_records::MakeRecords(9000, 11);
    std::string expected = "\r\n[VERSION=3001]\r\n[ANZ=9000]\r\nDATA_START";
    for (const CVersuch& record : records) {
        const std::string one = CRecordStore::Format({&record});
        const size_t from = one.find("DATA_START") + 10;
        expected += one.substr(from, one.rfind("\r\nDATA_STOP") - from);
    }
    expected += "\r\nDATA_STOP\r\n";
    EXPECT_EQ(CRecordStore::Format(CRecordStore::Refs(records)), expected);
}

TEST(RecordStore, EmptyStoreAndLineBreaks)
{
    RecordsTestFolder folder;
    ASSERT_TRUE(WriteTestDatabase({}, folder / "empty.db"));
    EXPECT_EQ(RecordsTestFolder::Get(folder / "empty.db"),
              "\r\n[VERSION=3001]\r\n[ANZ=0]\r\nDATA_START\r\nDATA_STOP\r\n");
    EXPECT_TRUE(ValidateTestDatabase(folder / "empty.db"));

    CVersuch record;
    record.SetFieldRaw(Fld::Id, "1-2-240517093001");
    record.SetFieldRaw(Fld::Petro, "erste Zeile\r\nzweite\ndritte\r");
    const std::vector<CVersuch> records = {record, record};
    ASSERT_TRUE(SaveTestDatabase(records, folder.Path()));
    const std::string bytes = RecordsTestFolder::Get(folder / "data.db");
    EXPECT_NE(bytes.find("\r\n21~erste Zeile#CRLF#zweite#CRLF#dritte#CRLF#\r\n22~"), std::string::npos);
    std::vector<CVersuch> loaded;
    ASSERT_TRUE(LoadTestDatabase(loaded, folder.Path()));
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(Fields(loaded[1]), Fields(record));
}

using Step = FaultyFileOps::Step;

TEST(RecordStore, FailedSaveKeepsAWholeStoreAndSaysWhy)
{
    const std::vector<CVersuch> oldRecords = sample_records::MakeRecords(20, 1);
    const std::vector<CVersuch> newRecords = sample_records::MakeRecords(25, 2);
    struct Case
    {
        const char* meaning;
        Step step;
        const char* file;
        int times;
        bool saved;
        bool storeIsNew; // else data.db holds the old records
    };
    const Case cases[] = {
        {"temporary copy cannot be created", Step::Create, "data_tmp.db", 3, false, false},
        {"disk full writing the temporary copy", Step::Write, "data_tmp.db", 3, false, false},
        {"temporary copy cannot be flushed", Step::Sync, "data_tmp.db", 3, false, false},
        {"temporary copy cannot be renamed", Step::Rename, "data_tmp.db", 3, false, false},
        {"disk full replacing the store", Step::Write, "data.db", 3, false, false},
        {"store cannot be flushed", Step::Sync, "data.db", 3, false, false},
        {"store cannot be replaced", Step::Rename, "data.db", 3, false, false},
        {"folder not flushed after the replace", Step::SyncFolder, "data.db", 3, false, true},
        {"one failure is retried", Step::Write, "data.db", 1, true, true},
        {"two failures are retried", Step::Rename, "data_tmp.db", 2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        RecordsTestFolder folder;
        ASSERT_TRUE(SaveTestDatabase(oldRecords, folder.Path()));
        FaultyFileOps ops(c.step, c.file, c.times);
        CRecordStore store;
        store.SetFileOps(ops);
        store.SetRetryWaitMs(0);
        std::string why;
        EXPECT_EQ(store.Save(CRecordStore::Refs(newRecords), folder.Path(), &why), c.saved);
        EXPECT_EQ(why.empty(), c.saved) << why;
        if (!c.saved) {
            EXPECT_NE(why.find(c.file), std::string::npos) << "names the file: " << why;
        }
        EXPECT_TRUE(ValidateTestDatabase(folder / "data.db"));
        std::vector<CVersuch> loaded;
        ASSERT_TRUE(LoadTestDatabase(loaded, folder.Path()));
        EXPECT_TRUE(SameRecords(loaded, c.storeIsNew ? newRecords : oldRecords));
        size_t entries = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.Path()))
            ++entries;
        EXPECT_EQ(entries, 2u) << "no temporary file is left behind";
    }
}

TEST(RecordStore, FailedSaveIsShownWithRetry)
{
    RecordsTestFolder folder;
    const std::vector<CVersuch> records = sample_records::MakeRecords(3, 5);
    const RecordRefs refs = CRecordStore::Refs(records);
    struct Case
    {
        const char* meaning;
        int failures;
        std::vector<MsgResult> answers;
        bool saved;
        size_t boxes;
    };
    const Case cases[] = {
        {"saved at once", 0, {}, true, 0},
        {"retried after a failed save", 3, {MsgResult::Retry}, true, 1},
        {"cancelled", 3, {MsgResult::Cancel}, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        FaultyFileOps ops(Step::Sync, "data.db", c.failures);
        CRecordStore store;
        store.SetFileOps(ops);
        store.SetRetryWaitMs(0);
        RecordingMessageBox boxes;
        boxes.Script(c.answers);
        EXPECT_EQ(SaveTestDatabaseOrAsk(refs, folder.Path(), store), c.saved);
        ASSERT_EQ(boxes.Calls().size(), c.boxes);
        if (c.boxes > 0) {
            EXPECT_NE(boxes.Calls()[0].text.find("data.db"), std::string::npos) << boxes.Calls()[0].text;
            EXPECT_EQ(boxes.Calls()[0].flags, MsgRetryCancel | MsgIconError);
        }
    }
}

// A child saves two record sets in turn as fast as it can and is killed at a random moment;
// the store it leaves must load as one of the two sets, whole.
TEST(RecordStore, KilledSaveLeavesOldOrNewRecords)
{
    RecordsTestFolder folder;
    // Thousands of records with their long fields left empty: large enough that a kill
    // lands in every step of a save, small enough to save and load 200 times under the
    // sanitizers.
    auto slim = [](std::vector<CVersuch> records) {
        for (CVersuch& record : records) {
            for (const int field : {2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 18, 25, 27, 30})
                record.SetFieldRaw(field, "");
        }
        return records;
    };
    const std::vector<CVersuch> setA = slim(sample_records::MakeRecords(2000, 11));
    const std::vector<CVersuch> setB = slim(sample_records::MakeRecords(2100, 12));
    ASSERT_TRUE(SaveTestDatabase(setA, folder.Path()));

    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(SaveTestDatabase(setB, folder.Path()));
    const auto oneSave =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    std::mt19937 rng(20240517);
    // Up to two saves: kills land in every step of a save and after a finished one.
    std::uniform_int_distribution<long> delay(0, 2 * oneSave.count());

    int sawA = 0;
    int sawB = 0;
    int leftovers = 0;
    // On a loaded machine the rounds stop after half a minute, once both sets and a leftover
    // file have been seen.
    const auto loopStarted = std::chrono::steady_clock::now();
    for (int kill = 0; kill < 200; ++kill) {
        if (kill >= 40 && sawA > 0 && sawB > 0 && leftovers > 0
            && std::chrono::steady_clock::now() - loopStarted > std::chrono::seconds(30))
            break;
        SCOPED_TRACE(kill);
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            for (int round = 0;; ++round)
                SaveTestDatabase(round % 2 == 0 ? setA : setB, folder.Path());
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(rng)));
        ::kill(saver, SIGKILL);
        int status = 0;
        ::waitpid(saver, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        std::vector<CVersuch> loaded;
        ASSERT_TRUE(LoadTestDatabase(loaded, folder.Path()));
        const bool isA = SameRecords(loaded, setA);
        const bool isB = !isA && SameRecords(loaded, setB);
        ASSERT_TRUE(isA || isB) << "loaded " << loaded.size() << " records, neither set";
        sawA += isA ? 1 : 0;
        sawB += isB ? 1 : 0;
        // A killed write leaves its hidden temporary file behind; the next start clears it.
        leftovers += CRecordStore::RemoveLeftoverTemporaryFiles(folder.Path());
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            ASSERT_NE(entry.path().filename().string().front(), '.') << entry.path();
    }
    EXPECT_GT(sawA, 0);
    EXPECT_GT(sawB, 0);
    EXPECT_GT(leftovers, 0);
}

// What crashes of this computer left in the data folder goes at the next start, whichever
// atomic write it was of: a save, the daily backup, the lock, the customers; so do those of
// versions that did not name the computer. A user's file goes nowhere, however alike its
// name, and neither does the file of a write still going on, here or on another workstation
// that shares the folder (whose process this one cannot see), unless it is a day old.
TEST(RecordStore, StartDeletesEveryWritesLeftoversAndNothingElse)
{
    RecordsTestFolder folder;
    // No system gives a process this number, so it names one that ended.
    const std::string ended = "999999999";
    const std::string own = std::to_string(::getpid());
    const std::string here = AtomicFile::ComputerName();
    const std::time_t hour = 3600;
    const struct
    {
        const char* what;
        std::string name;
        bool leftover;
        std::time_t age = 0;
    } cases[] = {
        {"a save's", ".data.db.tmp-" + here + "-" + ended + "-0", true},
        {"the temporary copy's", ".data_tmp.db.tmp-" + here + "-" + ended + "-4", true},
        {"the daily backup's", ".data.db.01.tmp-" + here + "-" + ended + "-1", true},
        {"the lock's", ".lock.lck.tmp-" + here + "-" + ended + "-2", true},
        {"the customers'", ".kunden.dat.tmp-" + here + "-" + ended + "-17", true},
        {"an older version's save", ".data.db.tmp-" + ended + "-0", true},
        {"an older version's settings", ".qalo.ini.tmp-" + ended + "-3", true},
        {"of a write still going on", ".data.db.tmp-" + here + "-" + own + "-0", false},
        {"of an older version's write still going on", ".data.db.tmp-" + own + "-5", false},
        {"another computer's save", ".data.db.tmp-ws-b-" + ended + "-0", false},
        {"another computer's settings", ".qalo.ini.tmp-ws-b-" + own + "-1", false},
        {"another computer's, nearly a day old", ".data.db.tmp-ws-b-" + ended + "-2", false, 23 * hour},
        {"another computer's, a day old", ".kunden.dat.tmp-ws-b-" + ended + "-3", true, 25 * hour},
        {"the oldest backup while the new one is put in place", "data.db.11", false, 25 * hour},
        {"no process number", ".data.db.tmp-notes", false},
        {"one number only", ".data.db.tmp-" + ended, false},
        {"an ending of its own", ".data.db.tmp-" + ended + "-0.txt", false},
        {"a letter in the number", ".data.db.tmp-" + ended + "-0a", false},
        {"a computer name no writer makes", ".data.db.tmp-ws.b-" + ended + "-0", false, 25 * hour},
        {"an empty computer name", ".data.db.tmp--" + ended + "-0", false, 25 * hour},
        {"not hidden", "data.db.tmp-" + ended + "-0", false},
        {"no name before the mark", ".tmp-" + ended + "-0", false},
        {"other case", ".data.db.TMP-" + ended + "-0", false},
    };
    const auto now = fs::file_time_type::clock::now();
    for (const auto& c : cases) {
        RecordsTestFolder::Put(folder / c.name, c.what);
        fs::last_write_time(folder / c.name, now - std::chrono::seconds(c.age));
    }
    // A folder of that name, and a file of the name in a sub-folder, are none of its own.
    fs::create_directory(folder / (".data.db.tmp-" + ended + "-9"));
    RecordsTestFolder::Put(folder / "archiv" / (".data.db.tmp-" + ended + "-0"), "archived");

    EXPECT_EQ(CRecordStore::RemoveLeftoverTemporaryFiles(folder.Path()), 8);
    for (const auto& c : cases)
        EXPECT_EQ(fs::exists(folder / c.name), !c.leftover) << c.what << ": " << c.name;
    EXPECT_TRUE(fs::is_directory(folder / (".data.db.tmp-" + ended + "-9")));
    EXPECT_EQ(RecordsTestFolder::Get(folder / "archiv" / (".data.db.tmp-" + ended + "-0")), "archived");
}

} // namespace

// The message about an unreadable store gives each file's reason in the user's language and
// names the daily backups that are there, the newest first (one backup is named as one).
TEST(RecordStore, UnreadableStoreMessageSpeaksOneLanguageAndNamesTheBackups)
{
    const struct
    {
        std::vector<const char*> backups;
        const char* named; // "" for no hint at all
    } cases[] = {
        {{}, ""},
        {{".01", ".02"}, "Sicherungen \"data.db.01\", \"data.db.02\", die neueste zuerst:"},
        {{".03"}, "die tägliche Sicherung \"data.db.03\": kopieren Sie sie"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        RecordsTestFolder folder;
        RecordsTestFolder::Put(folder / "data.db", Fixture("cut_short.db"));
        for (const char* suffix : c.backups)
            RecordsTestFolder::Put(folder / (std::string("data.db") + suffix), Fixture("two_records.db"));
        RecordingMessageBox boxes;
        std::vector<CVersuch> records;
        EXPECT_FALSE(LoadTestDatabase(records, folder.Path()));
        ASSERT_EQ(boxes.Calls().size(), 1u);
        const std::string& text = boxes.Calls()[0].text;
        for (const char* part : {"die Zeile \"DATA_STOP\" fehlt", "die Datei ist nicht vorhanden"})
            EXPECT_NE(text.find(part), std::string::npos) << text;
        EXPECT_EQ(text.find("Sicherung") != std::string::npos, *c.named != '\0') << text;
        EXPECT_EQ(text.find("Sicherungen") != std::string::npos, c.backups.size() > 1) << text;
        EXPECT_NE(text.find(c.named), std::string::npos) << text;
        EXPECT_EQ(text.find("data.db.10"), std::string::npos) << text;
        for (const char* english : {"No such file", "DATA_STOP line", "cut short"})
            EXPECT_EQ(text.find(english), std::string::npos) << text;
    }

    const struct
    {
        StoreProblem problem;
        const char* text;
    } reasons[] = {
        {StoreProblem::Of(StoreProblem::Kind::ShortRecord, 7, 25), "Datensatz 7 hat nur 25 Zeilen"},
        {StoreProblem::Of(StoreProblem::Kind::CountMismatch, 40, 39), "die Datei nennt 40 Datensätze, enthält aber 39"},
        {StoreProblem::Of(StoreProblem::Kind::CannotOpen, EACCES), "keine Berechtigung zum Lesen der Datei"},
        {StoreProblem::Of(StoreProblem::Kind::CannotOpen, ENOSPC), "Systemfehler 28"},
    };
    for (const auto& reason : reasons)
        EXPECT_EQ(reason.problem.Text(), reason.text);
}

TEST(RecordStore, FailedSaveTellsTheUsualReasonsInTheProgramsOwnWords)
{
    RecordsTestFolder folder;
    const std::vector<CVersuch> records = sample_records::MakeRecords(3, 5);
    const RecordRefs refs = CRecordStore::Refs(records);
    struct Case
    {
        const char* meaning;
        FaultyFileOps::Fault fault;
        const char* file;
        const char* reason;
    };
    const Case cases[] = {
        {"disk full",
         {Step::Write, "data_tmp.db", -1, 0, ENOSPC},
         "data_tmp.db",
         "Auf dem Datenträger ist nicht genug Platz frei."},
        {"no permission",
         {Step::Create, "data_tmp.db", -1, 0, EACCES},
         "data_tmp.db",
         "Keine Berechtigung zum Schreiben der Datei."},
        {"read-only file system",
         {Step::Create, "data_tmp.db", -1, 0, EROFS},
         "data_tmp.db",
         "Der Datenträger ist schreibgeschützt."},
        {"folder gone",
         {Step::Create, "data_tmp.db", -1, 0, ENOENT},
         "data_tmp.db",
         "Der Daten-Ordner oder die Datei ist nicht vorhanden"},
        {"locked",
         {Step::Rename, "data.db", -1, 0, EBUSY},
         "data.db",
         "Die Datei ist von einem anderen Programm gesperrt."},
        {"device error", {Step::Sync, "data.db", -1, 0, EIO}, "data.db", "Schreibfehler des Datenträgers."},
        // A reason without a text of its own keeps the system's words as the detail.
        {"other", {Step::Rename, "data.db", -1, 0, EXDEV}, "data.db", "Unbekannte Ursache. Meldung des Systems:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        FaultyFileOps ops(c.fault);
        CRecordStore store;
        store.SetFileOps(ops);
        store.SetRetryWaitMs(0);
        RecordingMessageBox box;
        box.Script({MsgResult::Cancel});
        EXPECT_FALSE(SaveTestDatabaseOrAsk(refs, folder.Path(), store));
        ASSERT_EQ(box.Calls().size(), 1u);
        const std::string& text = box.Calls()[0].text;
        EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        EXPECT_NE(text.find((folder.Path() / c.file).string()), std::string::npos) << text;
        EXPECT_EQ(text.find(std::strerror(c.fault.error)) != std::string::npos, c.fault.error == EXDEV) << text;
    }

    // A store file marked read-only is not written over: no permission.
    ASSERT_TRUE(SaveTestDatabase(refs, folder.Path()));
    fs::permissions(folder.Path() / "data.db", fs::perms::all, fs::perm_options::remove);
    fs::permissions(folder.Path() / "data.db", fs::perms::owner_read, fs::perm_options::add);
    RecordingMessageBox box;
    box.Script({MsgResult::Cancel});
    CRecordStore store;
    store.SetRetryWaitMs(0);
    EXPECT_FALSE(SaveTestDatabaseOrAsk(refs, folder.Path(), store));
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_NE(box.Calls()[0].text.find("Keine Berechtigung zum Schreiben der Datei."), std::string::npos)
        << box.Calls()[0].text;
}

/*
 * Checks how a data folder's records are loaded and registered when a document is opened, and what
 * the user is told when the store is damaged, of another version or older than its temporary copy.
 * The loading tests put data.db, and where needed data_tmp.db, into a ShellTestFolder, then call
 * LoadRecords for the records alone or OnNewDocument to fill the registers of a MainProgramState
 * as well. A RecordingMessageBox takes the answers beforehand and keeps the messages, so it is set
 * up before the load. Several tests compare the files' bytes afterwards, since loading must leave
 * the store as it was.
 */
#include "tests/support/FaultyFileOps.h"
#include "tests/support/RecordingMessageBox.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/shell/MainProgramState.h"
#include "trelmo/shell/QaloDoc.h"
#include "ShellRecords.h"
#include "ShellTestFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <unordered_set>

namespace fs = std::filesystem;

TEST(QaloDoc, LoadRegistersEveryTestNumberAndRecordId)
{
    ShellTestFolder folder;
    std::vector<CVersuch> records = {shell_records::Make("A-1-0001"), shell_records::Make("A-1-0002"),
                                     shell_records::Make("A-1-0001")};
    // The third record repeats the first one's test number under an ID of its own. That tells the
    // two registers apart: three records give two test numbers but three IDs.
    records[2].SetFieldRaw(Fld::Id, "1-2-250101080099");
    ASSERT_TRUE(SaveTestDatabase(records, folder.Path()));

    MainProgramState state;
    CQaloDoc doc;
    ASSERT_TRUE(doc.OnNewDocument(folder.Path(), state));
    EXPECT_EQ(doc.Records().size(), 3u);
    EXPECT_EQ(state.KnownTestNumbers, (std::unordered_set<std::string>{"A-1-0001", "A-1-0002"}));
    EXPECT_EQ(state.KnownRecordIds.size(), 3u);

    // Loaded for the list: their list texts are rebuilt already.
    for (size_t i = 0; i < records.size(); ++i) {
        CVersuch rebuilt = records[i];
        rebuilt.UpdateListTexts();
        EXPECT_EQ(doc.Records()[i].GetField(Fld::ListTexts), rebuilt.GetField(Fld::ListTexts)) << i;
        // Guards the check above: the saved records' list texts differ from the rebuilt ones, so
        // the equality cannot hold merely because nothing was rebuilt.
        EXPECT_NE(records[i].GetField(Fld::ListTexts), rebuilt.GetField(Fld::ListTexts)) << i;
    }

    // The list takes the records; the document keeps none.
    const std::vector<CVersuch> taken = doc.TakeRecords();
    EXPECT_EQ(taken.size(), 3u);
    EXPECT_TRUE(doc.Records().empty());
}

// A large store is registered in slices over the cores: every number and ID arrives once,
// beside what was registered before.
TEST(QaloDoc, LargeStoreRegistersEveryRecordOnce)
{
    std::vector<CVersuch> records(20001);
    for (size_t i = 0; i < records.size(); ++i) {
        records[i].SetFieldRaw(Fld::Id, "ID-" + std::to_string(i));
        // Two neighbours share a number: i = 0 and 1 both give N-0, while i = 20000 alone gives
        // N-10000. The 20001 records thus have 10001 different numbers, and merging has to cope
        // with duplicates.
        records[i].SetFieldRaw(Fld::Basic, "N-" + std::to_string(i / 2));
    }
    MainProgramState state;
    // Registering must add to the set, not replace it; this entry is the extra 1 in the size
    // expected below.
    state.KnownTestNumbers.insert("earlier");
    state.RegisterRecords(records);
    EXPECT_EQ(state.KnownTestNumbers.size(), 10001u + 1u);
    EXPECT_EQ(state.KnownRecordIds.size(), 20001u);
    // The sizes alone would not show which entries arrived, so some are looked up by name, the
    // first and the last of each kind among them.
    for (const char* number : {"earlier", "N-0", "N-4999", "N-5000", "N-10000"})
        EXPECT_EQ(state.KnownTestNumbers.count(number), 1u) << number;
    for (const char* id : {"ID-0", "ID-8191", "ID-8192", "ID-20000"})
        EXPECT_EQ(state.KnownRecordIds.count(id), 1u) << id;
}

// A store that declares no records is valid. Loading it returns true with nothing in the list,
// unlike the unreadable store of the next test, which returns false.
TEST(QaloDoc, EmptyStoreLoadsWithEmptyRegisters)
{
    ShellTestFolder folder;
    ShellTestFolder::Put(folder / "data.db", "\r\n[VERSION=3001]\r\n[ANZ=0]\r\nDATA_START\r\nDATA_STOP\r\n");
    MainProgramState state;
    CQaloDoc doc;
    ASSERT_TRUE(doc.OnNewDocument(folder.Path(), state));
    EXPECT_TRUE(doc.Records().empty());
    EXPECT_TRUE(state.KnownTestNumbers.empty());
}

TEST(QaloDoc, UnreadableStoreFailsAndNamesBothFiles)
{
    ShellTestFolder folder;
    RecordingMessageBox boxes;
    // The header announces five records, but a single data line follows. The same bytes go into
    // the temporary copy, so neither file can stand in for the other.
    const std::string damaged = "\r\n[VERSION=3001]\r\n[ANZ=5]\r\nDATA_START\r\n00~x\r\nDATA_STOP\r\n";
    ShellTestFolder::Put(folder / "data.db", damaged);
    ShellTestFolder::Put(folder / "data_tmp.db", damaged);
    MainProgramState state;
    CQaloDoc doc;
    EXPECT_FALSE(doc.OnNewDocument(folder.Path(), state));
    EXPECT_TRUE(doc.Records().empty());
    EXPECT_TRUE(state.KnownRecordIds.empty());
    // ASSERT, because the next lines index the first call. One message has to name both files; a
    // box for each would fail here.
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_NE(boxes.Calls()[0].text.find((folder / "data.db").string()), std::string::npos);
    EXPECT_NE(boxes.Calls()[0].text.find((folder / "data_tmp.db").string()), std::string::npos);
    // Nothing was changed.
    EXPECT_EQ(ShellTestFolder::Get(folder / "data.db"), damaged);
}

// A save cut off between the temporary copy and the store leaves the newest records in the copy.
TEST(QaloDoc, NewerTemporaryCopyIsOfferedAfterAnUnfinishedSave)
{
    const std::vector<CVersuch> older = {shell_records::Make("A-1-0001")};
    const std::vector<CVersuch> newer = {shell_records::Make("A-1-0001"), shell_records::Make("A-1-0002")};
    // The states of data_tmp.db relative to the store. Newer and Older get the same contents and
    // differ just in the write time set further down.
    enum class Temp { Newer, NewerSameBytes, Older, NewerDamaged };
    // The store holds one record and the newer copy two, so the loaded count tells which file was
    // read. The number of questions tells whether the user was asked at all.
    const struct
    {
        const char* meaning;
        Temp temp;
        std::vector<MsgResult> answers;
        size_t questions;
        size_t loaded;
    } cases[] = {
        {"taken when the user says yes", Temp::Newer, {MsgResult::Yes}, 1, 2},
        {"the store when the user says no", Temp::Newer, {MsgResult::No}, 1, 1},
        {"same bytes: nothing to ask", Temp::NewerSameBytes, {}, 0, 1},
        {"an older copy is the usual case", Temp::Older, {}, 0, 1},
        {"a damaged copy is not offered", Temp::NewerDamaged, {}, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.meaning);
        ShellTestFolder folder;
        ASSERT_TRUE(SaveTestDatabase(older, folder.Path()));
        const fs::path temp = folder / "data_tmp.db";
        const std::string storeBytes = ShellTestFolder::Get(folder / "data.db");
        switch (c.temp) {
        case Temp::Newer:
        case Temp::Older:
            ASSERT_TRUE(WriteTestDatabase(newer, temp));
            break;
        case Temp::NewerSameBytes:
            ShellTestFolder::Put(temp, storeBytes);
            break;
        case Temp::NewerDamaged:
            // Half of the store's bytes make a copy that is newer by its time but cannot be read
            // in full.
            ShellTestFolder::Put(temp, storeBytes.substr(0, storeBytes.size() / 2));
            break;
        }
        // The write times are set by hand, five seconds either side of the store's own. Files
        // written one right after the other could otherwise be too close in time to tell which is
        // newer.
        const auto now = fs::last_write_time(folder / "data.db");
        fs::last_write_time(temp,
                            c.temp == Temp::Older ? now - std::chrono::seconds(5) : now + std::chrono::seconds(5));

        RecordingMessageBox boxes;
        boxes.Script(c.answers);
        CQaloDoc doc;
        ASSERT_TRUE(doc.LoadRecords(folder.Path()));
        EXPECT_EQ(boxes.Calls().size(), c.questions);
        EXPECT_EQ(doc.Records().size(), c.loaded);
        // Without a question there is no first call to look at.
        if (c.questions > 0) {
            EXPECT_NE(boxes.Calls()[0].text.find(temp.string()), std::string::npos) << boxes.Calls()[0].text;
        }
        EXPECT_EQ(ShellTestFolder::Get(folder / "data.db"), storeBytes) << "loading changes no file";
    }
}

// A store of another version ends the start, whatever the temporary copy holds: loading the
// copy would let the next save write this version over the other one.
TEST(QaloDoc, StoreOfAnotherVersionIsNeverReplacedByTheTemporaryCopy)
{
    const std::vector<CVersuch> records = {shell_records::Make("A-1-0001"), shell_records::Make("A-1-0002")};
    // The temporary copy is made five seconds newer, then five seconds older than the store. The
    // outcome must be the same both times.
    for (const int age : {5, -5}) {
        SCOPED_TRACE(age);
        ShellTestFolder folder;
        ASSERT_TRUE(SaveTestDatabase(records, folder.Path()));
        std::string other = ShellTestFolder::Get(folder / "data.db");
        // Both version texts are 14 characters long, so just the last digit changes and the rest
        // of the file keeps its position.
        other.replace(other.find("[VERSION=3001]"), 14, "[VERSION=3002]");
        ShellTestFolder::Put(folder / "data.db", other);
        const auto now = fs::last_write_time(folder / "data.db");
        // The save has left data_tmp.db beside the store. It is not edited, so it stays as that
        // save wrote it.
        fs::last_write_time(folder / "data_tmp.db", now + std::chrono::seconds(age));
        const std::string temp = ShellTestFolder::Get(folder / "data_tmp.db");

        RecordingMessageBox boxes;
        // The Yes is there to be left unused: were the copy offered after all, it would be
        // accepted, and the checks for false and for no records would fail.
        boxes.Script({MsgResult::Yes});
        MainProgramState state;
        CQaloDoc doc;
        EXPECT_FALSE(doc.OnNewDocument(folder.Path(), state));
        EXPECT_TRUE(doc.Records().empty());
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_NE(boxes.Calls()[0].text.find("neueren Programmversion"), std::string::npos) << boxes.Calls()[0].text;
        EXPECT_EQ(ShellTestFolder::Get(folder / "data.db"), other);
        EXPECT_EQ(ShellTestFolder::Get(folder / "data_tmp.db"), temp);
    }
}

// Taking the newer temporary copy over a store that cannot be read keeps the store first: the
// next save would write the copy's records over it.
TEST(QaloDoc, TakingTheTemporaryCopyKeepsAnUnreadableStore)
{
    ShellTestFolder folder;
    const std::vector<CVersuch> records = {shell_records::Make("A-1-0001"), shell_records::Make("A-1-0002")};
    const fs::path temp = folder / "data_tmp.db";
    ASSERT_TRUE(WriteTestDatabase(records, temp));
    const std::string whole = ShellTestFolder::Get(temp);
    // The first three quarters of the good file, for example 750 of 1000 bytes, so the end of the
    // store is missing while the copy is whole.
    const std::string cut = whole.substr(0, whole.size() * 3 / 4);
    ShellTestFolder::Put(folder / "data.db", cut);
    fs::last_write_time(temp, fs::last_write_time(folder / "data.db") + std::chrono::seconds(5));

    RecordingMessageBox boxes;
    // One answer for two boxes: the Yes accepts the copy, and the second message then tells where
    // the unreadable store was kept.
    boxes.Script({MsgResult::Yes});
    CQaloDoc doc;
    ASSERT_TRUE(doc.LoadRecords(folder.Path()));
    EXPECT_EQ(doc.Records().size(), 2u);
    ASSERT_EQ(boxes.Calls().size(), 2u);
    const std::string& told = boxes.Calls()[1].text;
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        // rfind with position 0 tests for the prefix; the rest of the name is left open.
        if (entry.path().filename().string().rfind("data.db.damaged-", 0) == 0)
            copies.push_back(entry.path());
    }
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ShellTestFolder::Get(copies[0]), cut);
    EXPECT_NE(told.find(copies[0].string()), std::string::npos) << told;
    // The store is kept by copying, not by renaming: data.db is still there with its cut bytes.
    EXPECT_EQ(ShellTestFolder::Get(folder / "data.db"), cut);
}

// A store read with a line missing has to be kept before the first save may write over it.
// Where no copy can be made, the start ends: the user is told why, and nothing is written.
TEST(QaloDoc, DamagedStoreThatCannotBeKeptEndsTheStartWithNothingWritten)
{
    using Step = FaultyFileOps::Step;
    // Each case makes one step of the copying fail with an errno value, and names the German words
    // by which the message has to explain that error.
    const struct
    {
        const char* what;
        Step step;
        int error;
        const char* reason;
    } cases[] = {
        {"full disk during the copy", Step::Write, ENOSPC, "nicht genug Platz"},
        {"read-only folder", Step::Create, EROFS, "schreibgeschützt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShellTestFolder folder;
        const fs::path store = folder / "data.db";
        // WriteTestDatabase is given the store's path itself, so the folder starts with data.db
        // and no temporary copy. The entry count of 1 at the end relies on this.
        ASSERT_TRUE(WriteTestDatabase({shell_records::Make("A-1-0001"), shell_records::Make("A-1-0002")}, store));
        const std::string whole = ShellTestFolder::Get(store);
        // Line 15 of the second record.
        const std::size_t second = whole.find("\r\n00~", whole.find("\r\n00~") + 1);
        // The search for the second record starts one character past the first match, or it would
        // find the same place again. Adding 2 steps over the line break, so that line points at
        // the 15 itself.
        const std::size_t line = whole.find("\r\n15~", second) + 2;
        // Cuts from the start of the line to behind its own line break. The neighbouring lines
        // then meet without an empty line between them.
        const std::string damaged = whole.substr(0, line) + whole.substr(whole.find("\r\n", line) + 2);
        ShellTestFolder::Put(store, damaged);

        FaultyFileOps ops(FaultyFileOps::Fault{c.step, "", -1, 0, c.error});
        RecordingMessageBox boxes;
        MainProgramState state;
        CQaloDoc doc;
        // Has to come before OnNewDocument, as the copy is attempted during the load.
        doc.SetFileOps(ops);
        EXPECT_FALSE(doc.OnNewDocument(folder.Path(), state));
        // Shows that the planned fault was really hit, so the start did not end for some other
        // reason.
        EXPECT_GT(ops.Failures(), 0);
        EXPECT_TRUE(doc.Records().empty());
        EXPECT_TRUE(state.KnownRecordIds.empty());
        ASSERT_EQ(boxes.Calls().size(), 1u);
        const std::string& told = boxes.Calls()[0].text;
        EXPECT_NE(told.find("Eine Kopie der Datei kann nicht angelegt werden"), std::string::npos) << told;
        EXPECT_NE(told.find(c.reason), std::string::npos) << told;
        EXPECT_NE(told.find("Keine Datei wurde verändert"), std::string::npos) << told;
        // An error box with OK alone: the user is informed and has nothing to choose.
        EXPECT_EQ(boxes.Calls()[0].flags, MsgOk | MsgIconError);
        // The store as it was, and nothing beside it: no copy, no part of one.
        EXPECT_EQ(ShellTestFolder::Get(store), damaged);
        EXPECT_EQ(folder.EntryCount(), 1u);
    }
}

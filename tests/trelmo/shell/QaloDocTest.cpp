#include "common/platform/RecordingMessageBox.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/shell/MainProgramState.h"
#include "trelmo/shell/QaloDoc.h"
#include "ShellRecords.h"
#include "ShellTestFolder.h"

#include <gtest/gtest.h>

TEST(QaloDoc, LoadRegistersEveryTestNumberAndRecordId)
{
    ShellTestFolder folder;
    std::vector<CVersuch> records = {shell_records::Make("A-1-0001"), shell_records::Make("A-1-0002"),
                                     shell_records::Make("A-1-0001")};
    records[2].SetFieldRaw(0, "1-2-250101080099");
    ASSERT_TRUE(SaveTestDatabase(records, folder.Path()));

    MainProgramState state;
    CQaloDoc doc;
    ASSERT_TRUE(doc.OnNewDocument(folder.Path(), state));
    EXPECT_EQ(doc.Records().size(), 3u);
    EXPECT_EQ(state.KnownTestNumbers, (std::set<std::string>{"A-1-0001", "A-1-0002"}));
    EXPECT_EQ(state.KnownRecordIds.size(), 3u);

    // The list takes the records; the document keeps none.
    const std::vector<CVersuch> taken = doc.TakeRecords();
    EXPECT_EQ(taken.size(), 3u);
    EXPECT_TRUE(doc.Records().empty());
}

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
    const std::string damaged = "\r\n[VERSION=3001]\r\n[ANZ=5]\r\nDATA_START\r\n00~x\r\nDATA_STOP\r\n";
    ShellTestFolder::Put(folder / "data.db", damaged);
    ShellTestFolder::Put(folder / "data_tmp.db", damaged);
    MainProgramState state;
    CQaloDoc doc;
    EXPECT_FALSE(doc.OnNewDocument(folder.Path(), state));
    EXPECT_TRUE(doc.Records().empty());
    EXPECT_TRUE(state.KnownRecordIds.empty());
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_NE(boxes.Calls()[0].text.find((folder / "data.db").string()), std::string::npos);
    EXPECT_NE(boxes.Calls()[0].text.find((folder / "data_tmp.db").string()), std::string::npos);
    // Nothing was changed.
    EXPECT_EQ(ShellTestFolder::Get(folder / "data.db"), damaged);
}

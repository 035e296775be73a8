// The main program's end of a sieve-analysis run: which report takes the saved grading into
// which record, and what is refused.
#include "trelmo/shell/GranoRun.h"

#include "ShellRecords.h"
#include "ShellTestFolder.h"
#include "tests/support/RecordingMessageBox.h"
#include "trelmo/records/RecordFields.h"
#include "common/platform/FileIo.h"
#include "trelmo/records/SiebTransferFile.h"
#include "trelmo/shell/MainProgramState.h"
#include "trelmo/shell/RecordList.h"

#include <gtest/gtest.h>

namespace {

using shell_records::Make;

struct RunFixture
{
    RunFixture()
    {
        std::vector<CVersuch> store = {Make("A-1-0001"), Make("A-1-0002")};
        store[0].SetFieldRaw(Fld::Id, "ID-1");
        store[1].SetFieldRaw(Fld::Id, "ID-2");
        store[1].SetFieldRaw(Fld::SandEquivalent, "own");
        list.Fill(std::move(store), CRecordListSort());
    }

    // The sieve analysis wrote the record back with a grading.
    void HandBack(const std::string& id)
    {
        CVersuch graded;
        graded.SetFieldRaw(Fld::Id, id);
        graded.SetFieldRaw(Fld::SievingOptions, "100.0;200.0|300.0|1");
        graded.SetFieldRaw(Fld::TestParts, "[VA_SIEBL:8]");
        ASSERT_TRUE(SiebTransferFile::WriteHandBack(GranoRun::TransferPath(folder.Path()), graded));
    }
    const CVersuch& Record(const std::string& id) const
    {
        for (int row = 0; row < list.Count(); ++row)
            if (list.Record(row)->GetField(Fld::Id) == id)
                return *list.Record(row);
        static const CVersuch none;
        return none;
    }

    ShellTestFolder folder;
    MainProgramState state;
    CustomerMapType customers;
    CRecordList list{state, customers};
};

} // namespace

TEST(GranoRun, OnlyASavedRunWithEditPermissionTakesTheGradingIntoItsRecord)
{
    struct Case
    {
        const char* name;
        const char* report;
        bool editGranted;
        const char* runId;  // the record handed over
        const char* fileId; // the record in the transfer file
        GranoRun::Outcome outcome;
        int messages;
    };
    using O = GranoRun::Outcome;
    const Case cases[] = {
        {"saved", "GESPEICHERT", true, "ID-2", "ID-2", O::Taken, 0},
        {"not saved", "NICHT GESPEICHERT", true, "ID-2", "ID-2", O::Nothing, 0},
        {"view only", "GESPEICHERT", false, "ID-2", "ID-2", O::Nothing, 0},
        {"file of another record", "GESPEICHERT", true, "ID-2", "ID-1", O::Refused, 1},
        {"record deleted meanwhile", "GESPEICHERT", true, "ID-9", "ID-9", O::Nothing, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunFixture f;
        f.HandBack(c.fileId);
        f.state.GranoRunning = true;
        f.state.GranoProcess = 4711;
        f.state.GranoRecordId = c.runId;
        RecordingMessageBox boxes;
        int row = -7;
        EXPECT_EQ(GranoRun::Finish(c.report, f.list, f.folder.Path(), c.editGranted, f.state, row), c.outcome);
        EXPECT_FALSE(f.state.GranoRunning);
        EXPECT_EQ(f.state.GranoProcess, -1);
        EXPECT_EQ(f.state.GranoRecordId, "");
        EXPECT_EQ(static_cast<int>(boxes.Calls().size()), c.messages);
        const CVersuch& record = f.Record("ID-2");
        if (c.outcome == O::Taken) {
            EXPECT_EQ(f.list.Record(row), &record);
            EXPECT_EQ(record.GetFieldPart(Fld::SievingOptions, Sieving::Masses), "100.0;200.0");
            EXPECT_EQ(record.GetTestList(), "[VA_SIEBL:8]");
            EXPECT_EQ(record.GetField(Fld::SandEquivalent), "own");
        } else {
            EXPECT_EQ(row, -1);
            EXPECT_EQ(record.GetFieldPart(Fld::SievingOptions, Sieving::Masses), "");
        }
    }
}

TEST(GranoRun, AnUnreadableHandBackIsReportedAndChangesNothing)
{
    RunFixture f;
    TestFolder::Put(GranoRun::TransferPath(f.folder.Path()), "00~ID-2\r\n01~cut off");
    f.state.GranoRecordId = "ID-2";
    const std::string before(f.Record("ID-2").GetField(Fld::Basic));
    RecordingMessageBox boxes;
    int row = 0;
    EXPECT_EQ(GranoRun::Finish("GESPEICHERT", f.list, f.folder.Path(), true, f.state, row), GranoRun::Outcome::Refused);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_NE(boxes.Calls()[0].text.find("sieb.tmp"), std::string::npos);
    EXPECT_EQ(f.Record("ID-2").GetField(Fld::Basic), before);
}

TEST(GranoRun, AStartHandsOverTheWholeRecordWithItsAccess)
{
    ShellTestFolder folder;
    MainProgramState state;
    CVersuch record = Make("A-1-0003");
    record.SetFieldRaw(Fld::Id, "ID-3");
    // No program to start here: the hand-over file is written, the start fails with its message.
    RecordingMessageBox boxes;
    EXPECT_FALSE(GranoRun::Start(record, folder.Path(), true, state));
    EXPECT_FALSE(state.GranoRunning);
    EXPECT_EQ(boxes.Calls().size(), 1u);
    std::vector<std::string> lines;
    ASSERT_TRUE(FileIo::ReadTextLines(GranoRun::TransferPath(folder.Path()), lines));
    ASSERT_EQ(lines.size(), 34u);
    EXPECT_EQ(lines[0], "00~ID-3");
    EXPECT_EQ(lines[33], "35~W");
}

TEST(GranoRun, AHandOverThatCannotBeWrittenSaysWhyInTheUsersWords)
{
    ShellTestFolder folder;
    MainProgramState state;
    RecordingMessageBox boxes;
    EXPECT_FALSE(GranoRun::Start(Make("A-1-0004"), folder / "gone", true, state));
    EXPECT_FALSE(state.GranoRunning);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    const std::string& text = boxes.Calls()[0].text;
    EXPECT_NE(text.find(GranoRun::TransferPath(folder / "gone").string()), std::string::npos) << text;
    EXPECT_NE(text.find("ist nicht vorhanden"), std::string::npos) << text;
}

TEST(GranoRun, OnlyTheStartedProcessReportsAndOnlyOnce)
{
    struct Case
    {
        const char* name;
        bool running;
        long long started; // the process the run started (-1: none known)
        long long sender;
        bool taken;
    };
    const Case cases[] = {
        {"the started process", true, 4711, 4711, true},
        {"another sieve analysis", true, 4711, 4712, false},
        {"sender unknown", true, 4711, -1, false},
        {"no run", false, -1, 4711, false},
        {"run without a known process", true, -1, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainProgramState state;
        state.GranoRunning = c.running;
        state.GranoProcess = static_cast<pid_t>(c.started);
        state.GranoRecordId = "ID-2";
        EXPECT_EQ(GranoRun::TakeReport(c.sender, state), c.taken);
        // A refused report leaves the run as it was; a taken one keeps its record for Finish.
        EXPECT_EQ(state.GranoRunning, c.running);
        EXPECT_EQ(state.GranoRecordId, "ID-2");
        EXPECT_EQ(state.GranoProcess, c.taken ? -1 : c.started);
        // One report per run.
        EXPECT_FALSE(GranoRun::TakeReport(c.sender, state));
    }
}

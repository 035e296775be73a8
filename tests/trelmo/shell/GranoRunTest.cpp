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

#include <chrono>
#include <fstream>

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
            // The basic data stay the record's (the hand-back's are empty); taking stamps the
            // last access.
            EXPECT_EQ(record.GetFieldPart(Fld::Basic, Basic::TestNumber), "A-1-0002");
            EXPECT_EQ(record.GetFieldPart(Fld::Basic, Basic::LastAccess), FormatTodayYmd());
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

namespace {

// The transfer file as each side leaves it: the hand-over of ID-2 as the main program wrote
// it, a grading the sieve analysis saved for a record, a file cut off while it was written.
enum class Left { None, HandOver, Graded, GradedOther, GradedGone, Same, CutOff, Empty };

// The record as the sieve analysis saves it back: all its fields, with a grading.
void SaveGraded(RunFixture& f, const std::string& from, const std::string& id)
{
    CVersuch graded = f.Record(from);
    graded.SetFieldRaw(Fld::Id, id);
    graded.SetFieldPart(Fld::SievingOptions, Sieving::Masses, "100.0;200.0");
    ASSERT_TRUE(SiebTransferFile::WriteHandBack(GranoRun::TransferPath(f.folder.Path()), graded));
}

void Leave(RunFixture& f, Left left)
{
    const std::filesystem::path path = GranoRun::TransferPath(f.folder.Path());
    switch (left) {
    case Left::None:
        break;
    case Left::HandOver:
        ASSERT_TRUE(SiebTransferFile::WriteHandOver(path, f.Record("ID-2"), true));
        break;
    case Left::Graded:
        SaveGraded(f, "ID-2", "ID-2");
        break;
    case Left::GradedOther:
        SaveGraded(f, "ID-1", "ID-1");
        break;
    case Left::GradedGone:
        SaveGraded(f, "ID-2", "ID-9");
        break;
    case Left::Same:
        ASSERT_TRUE(SiebTransferFile::WriteHandBack(path, f.Record("ID-2")));
        break;
    case Left::CutOff:
        TestFolder::Put(path, "00~ID-2\r\n01~cut off");
        break;
    case Left::Empty:
        TestFolder::Put(path, "");
        break;
    }
}

std::string Masses(const CVersuch& record)
{
    return record.GetFieldPart(Fld::SievingOptions, Sieving::Masses);
}

std::string Bytes(const std::filesystem::path& path)
{
    std::string bytes;
    FileIo::ReadAll(path, bytes);
    return bytes;
}

int KeptCopies(const std::filesystem::path& folder)
{
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        kept += entry.path().filename().string().rfind("sieb.tmp.", 0) == 0 ? 1 : 0;
    return kept;
}

} // namespace

// "GESPEICHERT" over a file that is still the hand-over: the sieve analysis said it saved, but
// nothing came back; the user is told instead of the hand-over being taken as the grading.
TEST(GranoRun, ASavedReportOverTheUnchangedHandOverIsTold)
{
    RunFixture f;
    Leave(f, Left::HandOver);
    f.state.GranoRecordId = "ID-2";
    RecordingMessageBox boxes;
    int row = 0;
    EXPECT_EQ(GranoRun::Finish("GESPEICHERT", f.list, f.folder.Path(), true, f.state, row), GranoRun::Outcome::Refused);
    EXPECT_EQ(boxes.Calls().size(), 1u);
}

TEST(GranoRun, ASieveAnalysisEndingUnreportedHandsBackWhatItSaved)
{
    struct Case
    {
        const char* name;
        Left left;
        bool editGranted;
        GranoRun::Outcome outcome;
        bool told;
        bool fileStays; // a hand-back its record holds goes, lest it be taken over later changes
    };
    using O = GranoRun::Outcome;
    const Case cases[] = {
        {"saved, then killed", Left::Graded, true, O::Taken, true, true},
        {"killed before saving", Left::HandOver, true, O::Nothing, false, true},
        {"saved without a change", Left::Same, true, O::Nothing, false, false},
        {"view only", Left::Graded, false, O::Nothing, false, true},
        {"file gone", Left::None, true, O::Nothing, false, false},
        {"cut off", Left::CutOff, true, O::Refused, true, true},
        {"another record's grading", Left::GradedOther, true, O::Refused, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunFixture f;
        Leave(f, c.left);
        const std::filesystem::path path = GranoRun::TransferPath(f.folder.Path());
        const std::string before = Bytes(path);
        f.state.GranoRunning = true;
        f.state.GranoProcess = 4711;
        f.state.GranoRecordId = "ID-2";
        RecordingMessageBox boxes;
        int row = -7;
        EXPECT_EQ(GranoRun::EndedWithoutReport(f.list, f.folder.Path(), c.editGranted, f.state, row), c.outcome);
        EXPECT_FALSE(f.state.GranoRunning);
        EXPECT_EQ(f.state.GranoRecordId, "");
        ASSERT_EQ(boxes.Calls().size(), c.told ? 1u : 0u);
        const CVersuch& record = f.Record("ID-2");
        if (c.outcome == O::Taken) {
            EXPECT_EQ(f.list.Record(row), &record);
            EXPECT_EQ(Masses(record), "100.0;200.0");
            EXPECT_EQ(record.GetField(Fld::SandEquivalent), "own");
            EXPECT_NE(boxes.Calls()[0].text.find("A-1-0002"), std::string::npos) << boxes.Calls()[0].text;
        } else {
            EXPECT_EQ(row, -1);
            EXPECT_EQ(Masses(record), "");
            EXPECT_EQ(Masses(f.Record("ID-1")), "");
            if (c.told) {
                EXPECT_NE(boxes.Calls()[0].text.find(path.string()), std::string::npos) << boxes.Calls()[0].text;
            }
        }
        // What is not taken stays as it was until the store holds it.
        EXPECT_EQ(std::filesystem::exists(path), c.fileStays);
        if (c.fileStays) {
            EXPECT_EQ(Bytes(path), before);
        }
    }
}

// The main program ended by SIGTERM takes what the sieve analysis saved before the store is
// saved, quietly: a grading of this run, or one that no main program took (of any record).
TEST(GranoRun, AGradingSavedBeforeTheMainProgramIsEndedIsTakenFirst)
{
    struct Case
    {
        const char* name;
        Left left;
        bool running;
        bool editGranted;
        const char* taker; // the record that takes the grading, or none
    };
    const Case cases[] = {
        {"saved in the sieve analysis", Left::Graded, true, true, "ID-2"},
        {"nothing saved yet", Left::HandOver, true, true, nullptr},
        {"cut off", Left::CutOff, true, true, nullptr},
        {"another record's grading", Left::GradedOther, true, true, "ID-1"},
        {"a grading of a deleted record", Left::GradedGone, true, true, nullptr},
        {"view only", Left::Graded, true, false, nullptr},
        {"left behind, no run", Left::Graded, false, true, "ID-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunFixture f;
        Leave(f, c.left);
        const std::filesystem::path path = GranoRun::TransferPath(f.folder.Path());
        const std::string before = Bytes(path);
        f.state.GranoRunning = c.running;
        f.state.GranoProcess = c.running ? 4711 : -1;
        f.state.GranoRecordId = c.running ? "ID-2" : "";
        RecordingMessageBox boxes;
        int row = -7;
        EXPECT_EQ(GranoRun::TakeAtTermination(f.list, f.folder.Path(), c.editGranted, f.state, row),
                  c.taker ? GranoRun::Outcome::Taken : GranoRun::Outcome::Nothing);
        EXPECT_TRUE(boxes.Calls().empty());
        EXPECT_EQ(Bytes(path), before);
        for (const std::string id : {"ID-1", "ID-2"}) {
            EXPECT_EQ(Masses(f.Record(id)), c.taker && id == c.taker ? "100.0;200.0" : "") << id;
        }
        if (c.taker) {
            EXPECT_EQ(f.list.Record(row), &f.Record(c.taker));
            // Once saved, the taken file goes, so that no later start takes it again.
            GranoRun::ForgetTakenHandBack(f.folder.Path(), f.state);
            EXPECT_FALSE(std::filesystem::exists(path));
        } else {
            EXPECT_EQ(row, -1);
        }
    }
}

// A grading whose report never arrived is taken at the next start, once: after the store was
// saved with it, its file is gone, and a later start does not take it over newer changes.
TEST(GranoRun, AGradingLeftBehindIsTakenOnceAtTheNextStart)
{
    RunFixture f;
    Leave(f, Left::Graded);
    const std::filesystem::path path = GranoRun::TransferPath(f.folder.Path());
    RecordingMessageBox boxes;
    int row = -1;
    EXPECT_EQ(GranoRun::TakeLeftHandBack(f.list, f.folder.Path(), false, f.state, row), GranoRun::Outcome::Nothing);
    EXPECT_EQ(Masses(f.Record("ID-2")), "");
    EXPECT_EQ(GranoRun::TakeLeftHandBack(f.list, f.folder.Path(), true, f.state, row), GranoRun::Outcome::Taken);
    EXPECT_EQ(f.list.Record(row), &f.Record("ID-2"));
    EXPECT_EQ(Masses(f.Record("ID-2")), "100.0;200.0");
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_NE(boxes.Calls()[0].text.find("A-1-0002"), std::string::npos);

    GranoRun::ForgetTakenHandBack(f.folder.Path(), f.state);
    EXPECT_FALSE(std::filesystem::exists(path));
    f.list.Record(row)->SetFieldPart(Fld::SievingOptions, Sieving::Masses, "changed since");
    EXPECT_EQ(GranoRun::TakeLeftHandBack(f.list, f.folder.Path(), true, f.state, row), GranoRun::Outcome::Nothing);
    EXPECT_EQ(Masses(f.Record("ID-2")), "changed since");
    EXPECT_EQ(boxes.Calls().size(), 1u);
}

// What was taken is known by content, not by file times: a hand-back that no main program took
// is taken at the next start and at the next hand-over even when the store was saved after it
// (a main program restarted while the sieve analysis stayed open, and closed after it saved).
TEST(GranoRun, AHandBackNotTakenIsTakenAlsoWhenTheStoreWasSavedLater)
{
    for (const bool atHandOver : {false, true}) {
        SCOPED_TRACE(atHandOver ? "hand-over" : "start");
        RunFixture f;
        Leave(f, Left::Graded);
        const std::filesystem::path path = GranoRun::TransferPath(f.folder.Path());
        const std::filesystem::path store = f.folder.Path() / "data.db";
        std::ofstream(store) << "saved later";
        std::filesystem::last_write_time(store, std::filesystem::last_write_time(path) + std::chrono::seconds(5));
        RecordingMessageBox boxes;
        int row = -1;
        GranoRun::Outcome outcome = GranoRun::Outcome::Refused;
        if (atHandOver) {
            EXPECT_TRUE(GranoRun::MayHandOver(f.list, f.folder.Path(), true, f.state, outcome, row));
        } else {
            outcome = GranoRun::TakeLeftHandBack(f.list, f.folder.Path(), true, f.state, row);
        }
        EXPECT_EQ(outcome, GranoRun::Outcome::Taken);
        EXPECT_EQ(Masses(f.Record("ID-2")), "100.0;200.0");
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_NE(boxes.Calls()[0].text.find("A-1-0002"), std::string::npos) << boxes.Calls()[0].text;
        EXPECT_EQ(KeptCopies(f.folder.Path()), 0);
    }
}

// A hand-back its record holds was taken (or brought nothing new): it goes at once, so that a
// later change of the record is never undone by taking it again. Only a take whose store was
// not saved yet keeps its file.
TEST(GranoRun, AHandBackItsRecordHoldsGoesSoThatLaterChangesStay)
{
    for (const bool savePending : {false, true}) {
        SCOPED_TRACE(savePending ? "taken, store not saved" : "held by the saved store");
        RunFixture f;
        Leave(f, Left::Same);
        const std::filesystem::path path = GranoRun::TransferPath(f.folder.Path());
        if (savePending)
            f.state.TakenHandBack = Bytes(path);
        RecordingMessageBox boxes;
        int row = -1;
        EXPECT_EQ(GranoRun::TakeLeftHandBack(f.list, f.folder.Path(), true, f.state, row), GranoRun::Outcome::Nothing);
        EXPECT_EQ(std::filesystem::exists(path), savePending);
        if (savePending)
            continue;
        CVersuch* record = f.list.Record(f.list.Record(0)->GetField(Fld::Id) == "ID-2" ? 0 : 1);
        record->SetFieldPart(Fld::SievingOptions, Sieving::Masses, "changed since");
        EXPECT_EQ(GranoRun::TakeLeftHandBack(f.list, f.folder.Path(), true, f.state, row), GranoRun::Outcome::Nothing);
        EXPECT_EQ(Masses(f.Record("ID-2")), "changed since");
        EXPECT_TRUE(boxes.Calls().empty());
    }
}

// A grading that the sieve analysis saved again after it was taken is another one: it stays.
TEST(GranoRun, AGradingSavedAgainAfterItWasTakenStays)
{
    RunFixture f;
    Leave(f, Left::Graded);
    RecordingMessageBox boxes;
    int row = -1;
    ASSERT_EQ(GranoRun::TakeLeftHandBack(f.list, f.folder.Path(), true, f.state, row), GranoRun::Outcome::Taken);
    CVersuch again = f.Record("ID-2");
    again.SetFieldPart(Fld::SievingOptions, Sieving::Masses, "7.0");
    const std::filesystem::path path = GranoRun::TransferPath(f.folder.Path());
    ASSERT_TRUE(SiebTransferFile::WriteHandBack(path, again));
    GranoRun::ForgetTakenHandBack(f.folder.Path(), f.state);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(GranoRun::TakeLeftHandBack(f.list, f.folder.Path(), true, f.state, row), GranoRun::Outcome::Taken);
    EXPECT_EQ(Masses(f.Record("ID-2")), "7.0");
}

// Opening the sieve analysis replaces the transfer file: never over a grading not yet taken.
TEST(GranoRun, AHandOverNeverReplacesAGradingInSilence)
{
    struct Case
    {
        const char* name;
        Left left;
        bool editGranted;
        bool handOver;             // the hand-over may replace the file
        GranoRun::Outcome outcome; // what was taken first
        int messages;
        // The old file kept beside it under another name: what its name says it is (empty: not
        // kept); and what the message says.
        const char* keptAs;
        const char* told;
    };
    using O = GranoRun::Outcome;
    const char* noRecord = "nicht mehr in der Datenbank";
    const char* damaged = "nicht ganz gelesen";
    const Case cases[] = {
        {"no file", Left::None, true, true, O::Nothing, 0, "", ""},
        {"an earlier hand-over", Left::HandOver, true, true, O::Nothing, 0, "", ""},
        {"an empty file", Left::Empty, true, true, O::Nothing, 0, "", ""},
        {"a grading already in its record", Left::Same, true, true, O::Nothing, 0, "", ""},
        {"a grading not taken", Left::Graded, true, true, O::Taken, 1, "", "A-1-0002"},
        {"a grading not taken, view only", Left::Graded, false, false, O::Nothing, 1, "", "A-1-0002"},
        {"a grading of a deleted record", Left::GradedGone, true, true, O::Nothing, 1, "no-record", noRecord},
        {"a file cut off", Left::CutOff, true, true, O::Nothing, 1, "damaged", damaged},
        {"a file cut off, view only", Left::CutOff, false, true, O::Nothing, 1, "damaged", damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunFixture f;
        Leave(f, c.left);
        const std::filesystem::path path = GranoRun::TransferPath(f.folder.Path());
        const std::string before = Bytes(path);
        RecordingMessageBox boxes;
        GranoRun::Outcome outcome = O::Refused;
        int row = -7;
        EXPECT_EQ(GranoRun::MayHandOver(f.list, f.folder.Path(), c.editGranted, f.state, outcome, row), c.handOver);
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(static_cast<int>(boxes.Calls().size()), c.messages);
        EXPECT_EQ(Masses(f.Record("ID-2")), c.outcome == O::Taken ? "100.0;200.0" : "");
        const bool keptCopy = *c.keptAs != '\0';
        EXPECT_EQ(KeptCopies(f.folder.Path()), keptCopy ? 1 : 0);
        if (c.messages > 0) {
            EXPECT_NE(boxes.Calls()[0].text.find(c.told), std::string::npos) << boxes.Calls()[0].text;
        }
        if (keptCopy) {
            const std::string& text = boxes.Calls()[0].text;
            const std::string kept = text.substr(text.rfind('\n') + 1);
            EXPECT_EQ(Bytes(kept), before) << text;
            const std::string name = std::filesystem::path(kept).filename().string();
            EXPECT_EQ(name.rfind(std::string("sieb.tmp.") + c.keptAs + "-", 0), 0u) << name;
            // A whole grading names its record, which the user may look for in the archive.
            EXPECT_EQ(text.find("A-1-0002") != std::string::npos, c.left == Left::GradedGone) << text;
        }
        if (!c.handOver) {
            EXPECT_EQ(Bytes(path), before);
        }
    }
}

// A grading saved for a record that was deleted (or archived) meanwhile is kept aside under a
// name of its own and the user told, naming the record, at the next start, report or close of
// the program that may change data; the view-only program leaves it where it is.
TEST(GranoRun, AGradingWhoseRecordIsGoneIsKeptAsideAndToldAtTheNextStart)
{
    for (const bool editGranted : {true, false}) {
        SCOPED_TRACE(editGranted);
        RunFixture f;
        Leave(f, Left::GradedGone);
        const std::filesystem::path path = GranoRun::TransferPath(f.folder.Path());
        const std::string before = Bytes(path);
        RecordingMessageBox boxes;
        int row = -7;
        EXPECT_EQ(GranoRun::TakeLeftHandBack(f.list, f.folder.Path(), editGranted, f.state, row),
                  GranoRun::Outcome::Nothing);
        EXPECT_EQ(row, -1);
        EXPECT_EQ(Masses(f.Record("ID-2")), "");
        EXPECT_EQ(std::filesystem::exists(path), !editGranted);
        EXPECT_EQ(KeptCopies(f.folder.Path()), editGranted ? 1 : 0);
        ASSERT_EQ(boxes.Calls().size(), editGranted ? 1u : 0u);
        if (editGranted) {
            const std::string& text = boxes.Calls()[0].text;
            EXPECT_NE(text.find("nicht mehr in der Datenbank"), std::string::npos) << text;
            EXPECT_NE(text.find("A-1-0002"), std::string::npos) << text;
            EXPECT_EQ(Bytes(text.substr(text.rfind('\n') + 1)), before) << text;
        }
        // Told once: the next start finds nothing.
        EXPECT_EQ(GranoRun::TakeLeftHandBack(f.list, f.folder.Path(), editGranted, f.state, row),
                  GranoRun::Outcome::Nothing);
        EXPECT_EQ(boxes.Calls().size(), editGranted ? 1u : 0u);
    }
}

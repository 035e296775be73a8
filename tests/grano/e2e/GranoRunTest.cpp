// The plant edition of the main program hands a record to the real sieve-analysis program:
// a grading saved there comes back into the store, also when the report does not arrive or the
// main program was restarted meanwhile; a sieve analysis killed before it saved leaves the record
// as it was and the main program at work.
#include "tests/support/StoredRecords.h"
#include "tests/support/TestFolder.h"
#include "trelmo/records/GranoFieldSet.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/records/SiebTransferFile.h"
#include "trelmo/records/Versuch.h"

#include "TrelmoRun.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

namespace fs = std::filesystem;
using stored_records::Find;

namespace {

class GranoRunTest : public ::testing::Test
{
protected:
    void SetUp() override { m_inst = Install(m_root / "plant"); }
    void TearDown() override { KillGranos(); }

    // The plant edition with the sieve analysis beside it.
    static std::unique_ptr<TrelmoInstallation> Install(const fs::path& root)
    {
        auto inst = std::make_unique<TrelmoInstallation>(root, QALO_TRELMO_PLANT);
        inst->WritePlantIdentity();
        const fs::path bin = inst->Program().parent_path();
        std::error_code ec;
        fs::create_hard_link(QALO_GRANO, bin / "grano", ec);
        if (ec)
            fs::copy_file(QALO_GRANO, bin / "grano", fs::copy_options::overwrite_existing);
        return inst;
    }

    // Polled while the main program runs: a read that fails is no failure of the test here.
    std::vector<CVersuch> Store(const TrelmoInstallation* inst = nullptr) const
    {
        std::vector<CVersuch> records;
        LoadTestDatabase(records, (inst ? inst : m_inst.get())->Data());
        return records;
    }
    // Waits (bounded) until the condition holds on the store.
    bool WaitForStore(const std::function<bool(const std::vector<CVersuch>&)>& condition,
                      std::chrono::seconds limit = hang::kLimit, const TrelmoInstallation* inst = nullptr)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (condition(Store(inst)))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        return false;
    }

    // The sieve analysis's steps: a grading (kSavedMasses) saved, then it stays open and writes
    // its process id to the file.
    static std::string SaveAndStayOpen(const fs::path& pidFile)
    {
        return "m1 1000; m2 990; masses 0 100 200 300 200 100 80 10; save; once " + pidFile.string();
    }
    static constexpr const char* kSavedMasses = "0.0;100.0;200.0;300.0;200.0;100.0;80.0;10.0";
    // The process id of a sieve analysis that has saved (-1 when none did), once the
    // main program's error output also holds said.
    static pid_t SavedGranoProcess(const fs::path& pidFile, const TrelmoProcess& run, const std::string& said = "")
    {
        pid_t pid = -1;
        const bool up = WaitUntil([&] {
            std::ifstream in(pidFile);
            in >> pid;
            return pid > 0 && run.ErrorOutput().find(said) != std::string::npos;
        });
        return up ? pid : -1;
    }

    // The grading the sieve analysis has saved last into the transfer file ("" when it holds none
    // of that record).
    std::string HandedBackMasses(const std::string& id) const
    {
        CVersuch record;
        record.SetFieldRaw(Fld::Id, id);
        return SiebTransferFile::ReadHandBack(m_inst->Data() / SiebTransferFile::FileName, record)
                == SiebTransferFile::ReadStatus::Read
            ? record.GetFieldPart(Fld::SievingOptions, Sieving::Masses)
            : "";
    }

    // Kills the sieve analysis once it has written its process id and the transfer file holds
    // the masses as its grading; false when that does not come.
    bool KillOnceHandedBack(const fs::path& pidFile, const std::string& id, const std::string& masses) const
    {
        pid_t pid = -1;
        const bool handedBack = WaitUntil([&] {
            std::ifstream in(pidFile);
            in >> pid;
            return pid > 0 && HandedBackMasses(id) == masses;
        });
        if (handedBack)
            ::kill(pid, SIGKILL);
        return handedBack;
    }

    // Kills every sieve analysis started from this installation's program folder: one whose
    // main program was killed is nobody's child to end.
    void KillGranos() const
    {
        const std::string grano = (m_inst->Program().parent_path() / "grano").string();
        for (const auto& entry : fs::directory_iterator("/proc")) {
            const std::string name = entry.path().filename().string();
            if (name.find_first_not_of("0123456789") != std::string::npos)
                continue;
            std::ifstream in(entry.path() / "cmdline", std::ios::binary);
            std::string program;
            std::getline(in, program, '\0');
            if (program == grano)
                ::kill(std::stoi(name), SIGKILL);
        }
    }

    // A main program is killed while the sieve analysis it started stays open after a save; the
    // next main program takes that first grading at its start. The sieve analysis then saves a
    // second grading (750 g on 16 mm) and is ended, its report reaching no main program. The
    // second main program runs on in second.
    void LeaveASecondGradingAfterARestart(const std::string& number, std::unique_ptr<TrelmoProcess>& second)
    {
        const std::vector<CVersuch> before = Store();
        const CVersuch* original = Find(before, number);
        ASSERT_NE(original, nullptr);
        const std::string id(original->GetField(Fld::Id));
        const fs::path go = m_root / "go";
        const fs::path pidFile = m_root / "grano.pid";
        const std::string grano = "m1 1000; m2 990; masses 0 100 200 300 200 100 80 10; save; wait " + go.string()
            + "; masses 750 100 200 300 200 100 80 10; save; once " + pidFile.string();
        auto first = std::make_unique<TrelmoProcess>(
            m_inst->Program(), m_root / "session", m_root / "first.err",
            std::map<std::string, std::string>{{"QALO_SCRIPT", "select " + number + "; testpart VA_SIEBL"},
                                               {"QALO_GRANO_SCRIPT", grano}});
        ASSERT_TRUE(first->Started());
        ASSERT_TRUE(WaitUntil([&] { return HandedBackMasses(id) == kSavedMasses; })) << first->ErrorOutput();
        first.reset();

        second = std::make_unique<TrelmoProcess>(m_inst->Program(), m_root / "session", m_root / "second.err",
                                                 std::map<std::string, std::string>{{"QALO_AUTOCLOSE_MS", "600000"}});
        ASSERT_TRUE(second->Started());
        const bool firstTaken = WaitForStore([&](const std::vector<CVersuch>& records) {
            const CVersuch* record = Find(records, number);
            return record && record->GetFieldPart(Fld::SievingOptions, Sieving::Masses) == kSavedMasses
                && !fs::exists(m_inst->Data() / SiebTransferFile::FileName);
        });
        ASSERT_TRUE(firstTaken) << second->ErrorOutput();
        EXPECT_NE(second->ErrorOutput().find("nicht im Datensatz angekommen"), std::string::npos)
            << second->ErrorOutput();

        std::ofstream(go) << "go\n";
        ASSERT_TRUE(KillOnceHandedBack(pidFile, id, kSecondMasses));
    }
    static constexpr const char* kSecondMasses = "750.0;100.0;200.0;300.0;200.0;100.0;80.0;10.0";

    TestFolder m_folder{"e2e-grano"};
    const fs::path m_root = m_folder.Path();
    std::unique_ptr<TrelmoInstallation> m_inst;
};

} // namespace

TEST_F(GranoRunTest, AGradingSavedInTheSieveAnalysisReachesTheStore)
{
    const std::string number = "12-3-26008";
    const std::vector<CVersuch> before = Store();
    const CVersuch* original = Find(before, number);
    ASSERT_NE(original, nullptr);
    ASSERT_EQ(original->GetFieldPart(Fld::SievingOptions, Sieving::Masses), "");

    // Washed sieving on 16 .. 0.063 mm and the pan.
    const std::string grano = "m1 1000; m2 960; masses 0 50 150 200 200 150 100 100 5; save; close";
    TrelmoProcess run(m_inst->Program(), m_root / "session", m_root / "run.err",
                      {{"QALO_SCRIPT", "select " + number + "; testpart VA_SIEBL"}, {"QALO_GRANO_SCRIPT", grano}});
    ASSERT_TRUE(run.Started());
    const std::string masses = "0.0;50.0;150.0;200.0;200.0;150.0;100.0;100.0;5.0";
    const bool taken = WaitForStore([&](const std::vector<CVersuch>& records) {
        const CVersuch* record = Find(records, number);
        return record && record->GetFieldPart(Fld::SievingOptions, Sieving::Masses) == masses;
    });
    run.Terminate();
    EXPECT_EQ(run.WaitForExit(), 0) << run.ErrorOutput();
    ASSERT_TRUE(taken) << run.ErrorOutput();
    EXPECT_NE(run.ErrorOutput().find("grano: close"), std::string::npos);

    const std::vector<CVersuch> after = Store();
    const CVersuch* graded = Find(after, number);
    ASSERT_NE(graded, nullptr);
    EXPECT_EQ(graded->GetFieldPart(Fld::SievingOptions, Sieving::WashedBefore), "1000.0");
    EXPECT_EQ(graded->GetFieldPart(Fld::SievingOptions, Sieving::WashedAfter), "960.0");
    EXPECT_EQ(graded->GetFieldPart(Fld::SievingOptions, Sieving::Fines), "4.5");
    EXPECT_EQ(graded->GetFieldPart(Fld::GradingResults, Grading::SieveLabels),
              "16.0;11.2;8.0;5.6;4.0;2.0;1.0;0.063;< 0.063");
    EXPECT_FALSE(graded->GetFieldPart(Fld::GradingResults, Grading::Passings).empty());
    const std::string list = graded->GetTestList();
    EXPECT_EQ(list.find("[VA_SIEBL:0]"), std::string::npos) << list;
    EXPECT_TRUE(list.find("[VA_SIEBL:8]") != std::string::npos || list.find("[VA_SIEBL:9]") != std::string::npos)
        << list;
    // What the sieve analysis does not hand back stays the main program's; taking the grading
    // stamps the last access.
    EXPECT_EQ(graded->GetField(Fld::SandEquivalent), original->GetField(Fld::SandEquivalent));
    CVersuch stamped = *original;
    stamped.SetFieldPart(Fld::Basic, Basic::LastAccess, FormatTodayYmd());
    EXPECT_EQ(graded->GetField(Fld::Basic), stamped.GetField(Fld::Basic));
    EXPECT_EQ(after.size(), before.size());
}

TEST_F(GranoRunTest, KillingTheSieveAnalysisBeforeItSavedLeavesTheRecordAndTheMainProgramAtWork)
{
    const std::string number = "12-3-26009";
    const std::vector<CVersuch> before = Store();
    const CVersuch* original = Find(before, number);
    ASSERT_NE(original, nullptr);

    // The sieve analysis takes masses without saving them, then waits to be killed.
    const fs::path pidFile = m_root / "grano.pid";
    const std::string grano = "m1 1000; m2 990; masses 0 100 200 300 200 100 80 10; once " + pidFile.string();
    // After the kill the main program takes record commands again: it duplicates the record.
    // The steps in between (150 ms each) leave a slow start of the sieve analysis time to be
    // killed first.
    std::string script = "select " + number + "; testpart VA_SIEBL";
    for (int i = 0; i < 160; ++i)
        script += "; select " + number;
    script += "; command 9213; type 1065 0999; ok";
    TrelmoProcess run(m_inst->Program(), m_root / "session", m_root / "run.err",
                      {{"QALO_SCRIPT", script}, {"QALO_GRANO_SCRIPT", grano}});
    ASSERT_TRUE(run.Started());

    pid_t granoPid = -1;
    WaitUntil([&] {
        std::ifstream in(pidFile);
        in >> granoPid;
        return granoPid > 0;
    });
    ASSERT_GT(granoPid, 0) << run.ErrorOutput();
    ASSERT_EQ(::kill(granoPid, SIGKILL), 0);
    // Nothing was saved: the transfer file is still the hand-over.
    CVersuch handedBack;
    handedBack.SetFieldRaw(Fld::Id, std::string(original->GetField(Fld::Id)));
    ASSERT_EQ(SiebTransferFile::ReadHandBack(m_inst->Data() / SiebTransferFile::FileName, handedBack),
              SiebTransferFile::ReadStatus::HandOver);

    const bool done = WaitUntil([&] { return run.ErrorOutput().find("qalo: script: ok") != std::string::npos; });
    std::this_thread::sleep_for(std::chrono::seconds(1));
    run.Terminate();
    EXPECT_EQ(run.WaitForExit(), 0) << run.ErrorOutput();
    ASSERT_TRUE(done) << run.ErrorOutput();

    const std::vector<CVersuch> after = Store();
    ASSERT_NE(Find(after, "12-3-0999"), nullptr) << run.ErrorOutput();
    const CVersuch* kept = Find(after, number);
    ASSERT_NE(kept, nullptr);
    for (int i = 0; i < CVersuch::FieldCount; ++i) {
        if (i == Fld::ListTexts)
            continue;
        EXPECT_EQ(kept->GetField(i), original->GetField(i)) << "field " << i;
    }
    EXPECT_EQ(after.size(), before.size() + 1);
}

// While the sieve analysis works the main program does not close; when the sieve analysis is
// then killed after saving (a crash, a logout), the saved grading still reaches the store.
TEST_F(GranoRunTest, TheMainProgramStaysOpenForTheSieveAnalysisAndTakesWhatItSaved)
{
    const std::string number = "12-3-26009";
    const fs::path pidFile = m_root / "grano.pid";
    // A long auto-close answers the messages and writes them to the error output.
    TrelmoProcess run(m_inst->Program(), m_root / "session", m_root / "run.err",
                      {{"QALO_SCRIPT", "select " + number + "; testpart VA_SIEBL; close"},
                       {"QALO_GRANO_SCRIPT", SaveAndStayOpen(pidFile)},
                       {"QALO_AUTOCLOSE_MS", "600000"}});
    ASSERT_TRUE(run.Started());
    const pid_t granoPid = SavedGranoProcess(pidFile, run, "qalo: script: close");
    ASSERT_GT(granoPid, 0) << run.ErrorOutput();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_TRUE(run.Running()) << run.ErrorOutput();
    EXPECT_NE(run.ErrorOutput().find("Beenden Sie bitte zuerst das Kornsummenlinienprogramm"), std::string::npos)
        << run.ErrorOutput();

    ASSERT_EQ(::kill(granoPid, SIGKILL), 0);
    const bool taken = WaitForStore([&](const std::vector<CVersuch>& records) {
        const CVersuch* record = Find(records, number);
        return record && record->GetFieldPart(Fld::SievingOptions, Sieving::Masses) == kSavedMasses;
    });
    EXPECT_TRUE(taken) << run.ErrorOutput();
    EXPECT_NE(run.ErrorOutput().find("ohne Rückmeldung beendet"), std::string::npos) << run.ErrorOutput();
    // Taken once: the hand-back is gone, so no later start takes it again.
    EXPECT_TRUE(WaitUntil([&] { return !fs::exists(m_inst->Data() / SiebTransferFile::FileName); }));
    run.Terminate();
    EXPECT_EQ(run.WaitForExit(), 0) << run.ErrorOutput();
}

// The main program ended by SIGTERM (a logout) while the sieve analysis stays open after saving:
// the store it saves on the way out holds that grading, and no file is left to take again.
TEST_F(GranoRunTest, AGradingSavedBeforeTheMainProgramIsTerminatedReachesTheStore)
{
    const std::string number = "12-3-26009";
    const fs::path pidFile = m_root / "grano.pid";
    TrelmoProcess run(m_inst->Program(), m_root / "session", m_root / "run.err",
                      {{"QALO_SCRIPT", "select " + number + "; testpart VA_SIEBL"},
                       {"QALO_GRANO_SCRIPT", SaveAndStayOpen(pidFile)},
                       {"QALO_AUTOCLOSE_MS", "600000"}});
    ASSERT_TRUE(run.Started());
    const pid_t granoPid = SavedGranoProcess(pidFile, run);
    ASSERT_GT(granoPid, 0) << run.ErrorOutput();
    run.Terminate();
    const int exit = run.WaitForExit();
    ::kill(granoPid, SIGKILL);
    EXPECT_EQ(exit, 0) << run.ErrorOutput();
    const std::vector<CVersuch> after = Store();
    const CVersuch* record = Find(after, number);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetFieldPart(Fld::SievingOptions, Sieving::Masses), kSavedMasses) << run.ErrorOutput();
    EXPECT_FALSE(fs::exists(m_inst->Data() / SiebTransferFile::FileName));
}

// The main program had ended before the sieve analysis could report (here: it is not running at
// all): its next start takes the grading saved there and says so.
TEST_F(GranoRunTest, AGradingWhoseReportNeverArrivedIsTakenAtTheNextStart)
{
    const std::string number = "12-3-26008";
    const std::vector<CVersuch> before = Store();
    const CVersuch* original = Find(before, number);
    ASSERT_NE(original, nullptr);
    CVersuch graded = *original;
    graded.SetFieldPart(Fld::SievingOptions, Sieving::Masses, "0.0;12.5");
    const fs::path transfer = m_inst->Data() / SiebTransferFile::FileName;
    ASSERT_TRUE(SiebTransferFile::WriteHandBack(transfer, graded));

    TrelmoProcess run(m_inst->Program(), m_root / "session", m_root / "run.err", {{"QALO_AUTOCLOSE_MS", "1500"}});
    ASSERT_TRUE(run.Started());
    EXPECT_EQ(run.WaitForExit(), 0) << run.ErrorOutput();
    EXPECT_NE(run.ErrorOutput().find("nicht im Datensatz angekommen"), std::string::npos) << run.ErrorOutput();
    const std::vector<CVersuch> after = Store();
    const CVersuch* kept = Find(after, number);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetFieldPart(Fld::SievingOptions, Sieving::Masses), "0.0;12.5");
    EXPECT_EQ(kept->GetField(Fld::SandEquivalent), original->GetField(Fld::SandEquivalent));
    EXPECT_FALSE(fs::exists(transfer));
    EXPECT_EQ(after.size(), before.size());
}

// Two laboratory places of one user, each on its own desktop with its own data folder, grade the
// same record at the same time: each grading lands in the store of the main program that asked.
TEST_F(GranoRunTest, TwoPairsOnTwoDesktopsEachTakeTheirOwnGrading)
{
    const std::string number = "12-3-26008";
    std::unique_ptr<TrelmoInstallation> other = Install(m_root / "plant-b");
    // One user: one runtime folder, where the windows listen.
    const fs::path runtime = m_root / "runtime";
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    const fs::path go = m_root / "go";

    struct Pair
    {
        const TrelmoInstallation* inst;
        const char* name;
        std::string masses;
        std::unique_ptr<TrelmoProcess> run;
    };
    Pair pairs[] = {{m_inst.get(), "a", "0 50 150 200 200 150 100 100 5", nullptr},
                    {other.get(), "b", "0 70 130 200 200 150 100 100 5", nullptr}};
    for (Pair& p : pairs) {
        // Both sieve analyses are up, and both main programs wait for them, before either saves.
        const std::string grano = "wait " + go.string() + "; m1 1000; m2 960; masses " + p.masses + "; save; close";
        p.run = std::make_unique<TrelmoProcess>(
            p.inst->Program(), m_root / (std::string("session-") + p.name), m_root / (std::string(p.name) + ".err"),
            std::map<std::string, std::string>{{"QALO_SCRIPT", "select " + number + "; testpart VA_SIEBL"},
                                               {"QALO_GRANO_SCRIPT", grano},
                                               {"XDG_RUNTIME_DIR", runtime.string()},
                                               {"DISPLAY", std::string(":qalo-e2e-") + p.name}});
        ASSERT_TRUE(p.run->Started());
    }
    const bool waiting = WaitUntil([&] {
        for (Pair& p : pairs) {
            if (p.run->ErrorOutput().find("grano: waiting for") == std::string::npos)
                return false;
        }
        return true;
    });
    std::ofstream(go) << "go\n";
    for (Pair& p : pairs) {
        SCOPED_TRACE(p.name);
        ASSERT_TRUE(waiting) << p.run->ErrorOutput();
        std::string masses;
        for (std::istringstream in(p.masses); in;) {
            double value = 0;
            if (in >> value) {
                char text[32];
                std::snprintf(text, sizeof text, "%.1f;", value);
                masses += text;
            }
        }
        masses.pop_back();
        const bool taken = WaitForStore(
            [&](const std::vector<CVersuch>& records) {
                const CVersuch* record = Find(records, number);
                return record && record->GetFieldPart(Fld::SievingOptions, Sieving::Masses) == masses;
            },
            hang::kLimit, p.inst);
        EXPECT_TRUE(taken) << p.run->ErrorOutput();
    }
    for (Pair& p : pairs) {
        SCOPED_TRACE(p.name);
        p.run->Terminate();
        EXPECT_EQ(p.run->WaitForExit(), 0) << p.run->ErrorOutput();
        EXPECT_NE(p.run->ErrorOutput().find("grano: close"), std::string::npos) << p.run->ErrorOutput();
        EXPECT_EQ(p.run->ErrorOutput().find("stopped at"), std::string::npos) << p.run->ErrorOutput();
    }
}

// The second grading, left after the restart, is taken when the main program is closed (here by
// SIGTERM, as at a logout): the store it saves holds it, and no file is left to take again.
TEST_F(GranoRunTest, AGradingLeftAfterARestartIsTakenWhenTheMainProgramCloses)
{
    const std::string number = "12-3-26009";
    std::unique_ptr<TrelmoProcess> second;
    ASSERT_NO_FATAL_FAILURE(LeaveASecondGradingAfterARestart(number, second));
    second->Terminate();
    EXPECT_EQ(second->WaitForExit(), 0) << second->ErrorOutput();
    const std::vector<CVersuch> after = Store();
    const CVersuch* record = Find(after, number);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetFieldPart(Fld::SievingOptions, Sieving::Masses), kSecondMasses) << second->ErrorOutput();
    EXPECT_NE(second->ErrorOutput().find("was taken into " + number), std::string::npos) << second->ErrorOutput();
    EXPECT_FALSE(fs::exists(m_inst->Data() / SiebTransferFile::FileName));
}

// The second main program is killed after a save of the store (which makes the store newer than
// the transfer file): the next start takes the grading all the same and says so, and the
// hand-over that follows carries it instead of writing over it.
TEST_F(GranoRunTest, AGradingLeftAfterARestartIsTakenAtTheNextStartThoughTheStoreIsNewer)
{
    const std::string number = "12-3-26009";
    std::unique_ptr<TrelmoProcess> second;
    ASSERT_NO_FATAL_FAILURE(LeaveASecondGradingAfterARestart(number, second));
    second.reset();
    const fs::path transfer = m_inst->Data() / SiebTransferFile::FileName;
    fs::last_write_time(m_inst->Data() / "data.db", fs::last_write_time(transfer) + std::chrono::seconds(5));

    const fs::path pidFile = m_root / "third-grano.pid";
    TrelmoProcess third(m_inst->Program(), m_root / "session", m_root / "third.err",
                        {{"QALO_SCRIPT", "select " + number + "; testpart VA_SIEBL"},
                         {"QALO_GRANO_SCRIPT", "once " + pidFile.string()},
                         {"QALO_AUTOCLOSE_MS", "600000"}});
    ASSERT_TRUE(third.Started());
    const bool handedOver = WaitUntil([&] { return fs::exists(pidFile); });
    KillGranos();
    third.Terminate();
    EXPECT_EQ(third.WaitForExit(), 0) << third.ErrorOutput();
    ASSERT_TRUE(handedOver) << third.ErrorOutput();
    EXPECT_NE(third.ErrorOutput().find("nicht im Datensatz angekommen"), std::string::npos) << third.ErrorOutput();
    const std::vector<CVersuch> after = Store();
    const CVersuch* record = Find(after, number);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetFieldPart(Fld::SievingOptions, Sieving::Masses), kSecondMasses) << third.ErrorOutput();
    // The sieve analysis was opened on the record with that grading.
    CVersuch handedOverRecord;
    bool readOnly = true;
    ASSERT_EQ(SiebTransferFile::ReadHandOver(transfer, handedOverRecord, readOnly), SiebTransferFile::ReadStatus::Read);
    EXPECT_EQ(handedOverRecord.GetFieldPart(Fld::SievingOptions, Sieving::Masses), kSecondMasses);
}

// The grading goes on in a sieve analysis that outlived its main program, while the user edits
// the basic data of the same record in the main program started again: each side's work
// reaches the store, and neither undoes the other's. The sieve analysis saves 745 g on 16 mm;
// the main program is killed and started again, takes that grading and changes the sampling
// place; the sieve analysis saves 750 g and is ended; the main program, closed, takes that
// second grading too.
TEST_F(GranoRunTest, AGradingTakenAfterARestartKeepsTheEditsMadeMeanwhile)
{
    const std::string number = "12-3-25009";
    const std::string place = "Halde 9 NACHTRAG";
    const std::vector<CVersuch> before = Store();
    const CVersuch* original = Find(before, number);
    ASSERT_NE(original, nullptr);
    ASSERT_NE(original->GetFieldPart(Fld::Basic, Basic::SamplingPlace), place);
    const std::string id(original->GetField(Fld::Id));
    const fs::path go = m_root / "go";
    const fs::path closeMain = m_root / "close-main";
    const fs::path pidFile = m_root / "grano.pid";
    const std::string first = "0 273.1 745 423.4 733.1 619.2 669.5 289.8 113.8";
    const std::string second = "0 273.1 750 423.4 733.1 619.2 669.5 289.8 113.8";
    const std::string grano =
        "masses " + first + "; save; wait " + go.string() + "; masses " + second + "; save; once " + pidFile.string();
    auto killed = std::make_unique<TrelmoProcess>(
        m_inst->Program(), m_root / "session", m_root / "killed.err",
        std::map<std::string, std::string>{{"QALO_SCRIPT", "select " + number + "; testpart VA_SIEBL"},
                                           {"QALO_GRANO_SCRIPT", grano}});
    ASSERT_TRUE(killed->Started());
    const std::string firstMasses = "0.0;273.1;745.0;423.4;733.1;619.2;669.5;289.8;113.8";
    ASSERT_TRUE(WaitUntil([&] { return HandedBackMasses(id) == firstMasses; })) << killed->ErrorOutput();
    killed.reset();

    TrelmoProcess restarted(m_inst->Program(), m_root / "session", m_root / "restarted.err",
                            {{"QALO_SCRIPT",
                              "select " + number + "; testpart VA_GRUND; type 1008 " + place + "; ok; wait "
                                  + closeMain.string() + "; close"},
                             {"QALO_AUTOCLOSE_MS", "600000"}});
    ASSERT_TRUE(restarted.Started());
    const bool edited = WaitForStore([&](const std::vector<CVersuch>& records) {
        const CVersuch* record = Find(records, number);
        return record && record->GetFieldPart(Fld::SievingOptions, Sieving::Masses) == firstMasses
            && record->GetFieldPart(Fld::Basic, Basic::SamplingPlace) == place;
    });
    ASSERT_TRUE(edited) << restarted.ErrorOutput();

    std::ofstream(go) << "go\n";
    const std::string secondMasses = "0.0;273.1;750.0;423.4;733.1;619.2;669.5;289.8;113.8";
    ASSERT_TRUE(KillOnceHandedBack(pidFile, id, secondMasses));
    SiebTransferFile::HandBack handBack;
    ASSERT_EQ(SiebTransferFile::ReadHandBack(m_inst->Data() / SiebTransferFile::FileName, handBack),
              SiebTransferFile::ReadStatus::Read);

    std::ofstream(closeMain) << "close\n";
    EXPECT_EQ(restarted.WaitForExit(), 0) << restarted.ErrorOutput();
    EXPECT_NE(restarted.ErrorOutput().find("nicht im Datensatz angekommen"), std::string::npos)
        << restarted.ErrorOutput();
    EXPECT_FALSE(fs::exists(m_inst->Data() / SiebTransferFile::FileName));

    // What each side wrote: the main program the sampling place and, with it and with each
    // grading taken, today's last access (both also in the list texts); the sieve analysis
    // its second grading. Everything else is as it was.
    const std::string today = FormatTodayYmd();
    CVersuch expected = *original;
    expected.SetFieldPart(Fld::Basic, Basic::SamplingPlace, place);
    expected.SetFieldPart(Fld::ListTexts, ListCol::SamplingPlace, place);
    expected.SetFieldPart(Fld::ListTexts, ListCol::LastAccess,
                          today.substr(0, 4) + "-" + today.substr(4, 2) + "-" + today.substr(6, 2));
    GranoFieldSet::Take(handBack.fields, expected, today);
    ASSERT_EQ(expected.GetFieldPart(Fld::SievingOptions, Sieving::Masses), secondMasses);
    const std::vector<CVersuch> after = Store();
    const CVersuch* stored = Find(after, number);
    ASSERT_NE(stored, nullptr);
    for (int i = 0; i < CVersuch::FieldCount; ++i)
        EXPECT_EQ(stored->GetField(i), expected.GetField(i)) << "field " << i;
    EXPECT_EQ(after.size(), before.size());
}

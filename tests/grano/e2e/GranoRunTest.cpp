// The plant edition of the main program hands a record to the real sieve-analysis program:
// a grading saved there comes back into the store; a sieve analysis killed midway leaves the
// record as it was and the main program at work.
#include "tests/support/StoredRecords.h"
#include "tests/support/TestFolder.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/records/SiebTransferFile.h"
#include "trelmo/records/Versuch.h"

#include "TrelmoRun.h"

#include <gtest/gtest.h>

#include <csignal>

namespace fs = std::filesystem;
using stored_records::Find;

namespace {

class GranoRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_inst = std::make_unique<TrelmoInstallation>(m_root / "plant", QALO_TRELMO_PLANT);
        m_inst->WritePlantIdentity();
        const fs::path bin = m_inst->Program().parent_path();
        std::error_code ec;
        fs::create_hard_link(QALO_GRANO, bin / "grano", ec);
        if (ec)
            fs::copy_file(QALO_GRANO, bin / "grano", fs::copy_options::overwrite_existing);
    }

    // Polled while the main program runs: a read that fails is no failure of the test here.
    std::vector<CVersuch> Store() const
    {
        std::vector<CVersuch> records;
        LoadTestDatabase(records, m_inst->Data());
        return records;
    }
    // Waits (bounded) until the condition holds on the store.
    bool WaitForStore(const std::function<bool(const std::vector<CVersuch>&)>& condition,
                      std::chrono::seconds limit = std::chrono::seconds(90))
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (condition(Store()))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        return false;
    }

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
    EXPECT_EQ(graded->GetFieldPart(Fld::GradingResults, Grading::SieveLabels), "16;11.2;8;5.6;4;2;1;0.063;< 0.063");
    EXPECT_FALSE(graded->GetFieldPart(Fld::GradingResults, Grading::Passings).empty());
    const std::string list = graded->GetTestList();
    EXPECT_EQ(list.find("[VA_SIEBL:0]"), std::string::npos) << list;
    EXPECT_TRUE(list.find("[VA_SIEBL:8]") != std::string::npos || list.find("[VA_SIEBL:9]") != std::string::npos)
        << list;
    // What the sieve analysis does not hand back stays the main program's.
    EXPECT_EQ(graded->GetField(Fld::SandEquivalent), original->GetField(Fld::SandEquivalent));
    EXPECT_EQ(graded->GetField(Fld::Basic), original->GetField(Fld::Basic));
    EXPECT_EQ(after.size(), before.size());
}

TEST_F(GranoRunTest, KillingTheSieveAnalysisLeavesTheRecordAndTheMainProgramAtWork)
{
    const std::string number = "12-3-26009";
    const std::vector<CVersuch> before = Store();
    const CVersuch* original = Find(before, number);
    ASSERT_NE(original, nullptr);

    // The sieve analysis saves its transfer file, then waits to be killed.
    const fs::path pidFile = m_root / "grano.pid";
    const std::string grano = "m1 1000; m2 990; masses 0 100 200 300 200 100 80 10; save; once " + pidFile.string();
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
    for (int i = 0; i < 600 && granoPid <= 0; ++i) {
        std::ifstream in(pidFile);
        in >> granoPid;
        if (granoPid <= 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_GT(granoPid, 0) << run.ErrorOutput();
    ASSERT_EQ(::kill(granoPid, SIGKILL), 0);
    // The killed run had saved its grading into the transfer file; unreported, it is not taken.
    CVersuch handedBack;
    handedBack.SetFieldRaw(Fld::Id, std::string(original->GetField(Fld::Id)));
    ASSERT_EQ(SiebTransferFile::ReadHandBack(m_inst->Data() / SiebTransferFile::FileName, handedBack),
              SiebTransferFile::ReadStatus::Read);
    EXPECT_EQ(handedBack.GetFieldPart(Fld::SievingOptions, Sieving::Masses),
              "0.0;100.0;200.0;300.0;200.0;100.0;80.0;10.0");

    bool done = false;
    for (int i = 0; i < 900 && !done; ++i) {
        done = run.ErrorOutput().find("qalo: script: ok") != std::string::npos;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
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

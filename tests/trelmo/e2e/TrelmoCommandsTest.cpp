// The record commands through the real plant-edition program: a new test from the sample
// catalogue, its duplicate, the original deleted; the store on disk and a second start.
#include "tests/support/StoredRecords.h"
#include "tests/support/TestFolder.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/records/Versuch.h"

#include "TrelmoRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

namespace fs = std::filesystem;
using stored_records::TestNumbers;

namespace {

class TrelmoCommandsTest : public ::testing::Test
{
protected:
    TestFolder m_folder{"e2e-cmd"};
    const fs::path m_root = m_folder.Path();
};

} // namespace

TEST_F(TrelmoCommandsTest, NewTestDuplicatedThenDeletedLeavesTheCopyInTheStore)
{
    TrelmoInstallation inst(m_root / "plant", QALO_TRELMO_PLANT);
    inst.WritePlantIdentity();
    std::vector<CVersuch> before;
    ASSERT_TRUE(LoadTestDatabase(before, inst.Data()));

    const std::string script = "select 12-3-25016; panel 1003; type 1033 0815; choose Kies 2/8 gewaschen; ok; "
                               "command 9213; type 1065 0816; ok; "
                               "select 12-3-0815; panel 1004; answer yes; close";
    const ScriptRun run = RunScript(inst, m_root, script);
    ASSERT_EQ(run.exit, 0) << run.errors;
    EXPECT_EQ(run.errors.find("failed"), std::string::npos) << run.errors;

    std::vector<CVersuch> after;
    ASSERT_TRUE(LoadTestDatabase(after, inst.Data()));
    // Exactly the records before and the copy; the store keeps the list's order, in which the
    // new test went in at the focused row and its copy above it.
    std::vector<std::string> expected = TestNumbers(before);
    expected.push_back("12-3-0816");
    std::vector<std::string> stored = TestNumbers(after);
    const auto copyAt = std::find(stored.begin(), stored.end(), "12-3-0816");
    ASSERT_NE(copyAt, stored.end());
    ASSERT_NE(copyAt + 1, stored.end());
    EXPECT_EQ(*(copyAt + 1), "12-3-25016");
    std::sort(expected.begin(), expected.end());
    std::sort(stored.begin(), stored.end());
    EXPECT_EQ(stored, expected);

    const auto copy = std::find_if(after.begin(), after.end(), [](const CVersuch& record) {
        return record.GetFieldPart(Fld::Basic, Basic::TestNumber) == "12-3-0816";
    });
    ASSERT_NE(copy, after.end());
    EXPECT_TRUE(std::regex_match(std::string(copy->GetField(Fld::Id)), std::regex("12-3-[0-9]{12}")));
    EXPECT_EQ(copy->GetFieldPart(Fld::Basic, Basic::Created), FormatTodayYmd());
    EXPECT_EQ(copy->GetFieldPart(Fld::Basic, Basic::PlantNumber), "3");
    EXPECT_EQ(copy->GetFieldPart(Fld::Basic, Basic::Plant), "Kieswerk Rheinau");
    EXPECT_EQ(copy->GetFieldPart(Fld::MaterialLine, 0).find("SDM;;Kies 2/8 gewaschen;;;;;;[SDM-240312082210000];"), 0u);
    EXPECT_EQ(copy->GetField(Fld::SieveTower), "0.063;1.0;2.0;4.0;5.6;8.0;11.2;16.0|2");
    EXPECT_NE(copy->GetTestList().find("[VA_WASSERG:0]"), std::string::npos) << copy->GetTestList();

    // A second start shows the copy and finds nothing to change.
    const ScriptRun second = RunScript(inst, m_root, "select 12-3-0816; close");
    ASSERT_EQ(second.exit, 0) << second.errors;
    EXPECT_EQ(second.errors.find("failed"), std::string::npos) << second.errors;
    std::vector<CVersuch> again;
    ASSERT_TRUE(LoadTestDatabase(again, inst.Data()));
    std::vector<std::string> shown = TestNumbers(again);
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, expected);
}

// A record that lost its basic data is chosen by the test number its list row kept, so that a
// script can select (and print) it: at the start that finds the damage and at the next.
TEST_F(TrelmoCommandsTest, AScriptSelectsARecordThatLostItsBasicData)
{
    TrelmoInstallation inst(m_root / "plant", QALO_TRELMO_PLANT);
    inst.WritePlantIdentity();
    const fs::path store = inst.Data() / "data.db";
    std::string bytes = TestFolder::Get(store);
    const std::size_t line = bytes.find("\r\n01~12-3-26016|");
    ASSERT_NE(line, std::string::npos);
    bytes.erase(line, bytes.find("\r\n", line + 2) - line);
    TestFolder::Put(store, bytes);

    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        // The first start tells the damage in a box, which the program's hooks answer.
        TrelmoProcess process(inst.Program(), m_root / "session", m_root / "run.err",
                              {{"QALO_SCRIPT", "select 12-3-26016; close"}, {"QALO_AUTOCLOSE_MS", "120000"}});
        ASSERT_TRUE(process.Started());
        ASSERT_EQ(process.WaitForExit(), 0) << process.ErrorOutput();
        const std::string errors = process.ErrorOutput();
        EXPECT_NE(errors.find("script: select 12-3-26016"), std::string::npos) << errors;
        EXPECT_EQ(errors.find("failed"), std::string::npos) << errors;
    }
}

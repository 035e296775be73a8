// A laboratory's main road through the real program: open a record's water content from the
// test-part list, type the masses, press OK, close; the store on disk holds the test. The
// view-only program takes the same steps and writes nothing.
#include "tests/support/StoredRecords.h"
#include "tests/support/TestFolder.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/records/Versuch.h"

#include "TrelmoRun.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using stored_records::Record;

namespace {

// Record 12-3-25016 of the sample data has a water content that is not done yet.
const char* const kScript = "select 12-3-25016; testpart VA_WASSERG; type 1261 1063,4; type 1262 1000; ok; close";

class TrelmoEditorTest : public ::testing::Test
{
protected:
    TestFolder m_folder{"e2e-ed"};
    const fs::path m_root = m_folder.Path();
};

} // namespace

TEST_F(TrelmoEditorTest, PlantEditionStoresTheWaterContentTypedIntoItsEditor)
{
    TrelmoInstallation inst(m_root / "plant", QALO_TRELMO_PLANT);
    inst.WritePlantIdentity();
    const ScriptRun run = RunScript(inst, m_root, kScript);
    EXPECT_EQ(run.exit, 0) << run.errors;
    EXPECT_EQ(run.errors.find("failed"), std::string::npos) << run.errors;

    const CVersuch record = Record(inst.Data(), "12-3-25016");
    EXPECT_EQ(record.GetField(Fld::Water), "6.3|||Wassergehalt [%]:@@6.3@@ |1063.4|1000.0");
    EXPECT_NE(record.GetTestList().find("[VA_WASSERG:1]"), std::string::npos) << record.GetTestList();
    EXPECT_EQ(record.GetFieldPart(Fld::StatValues, Stat::WaterContent), "6.3");
    EXPECT_EQ(record.GetFieldPart(Fld::Basic, Basic::LastAccess), FormatTodayYmd());
}

TEST_F(TrelmoEditorTest, ViewOnlyProgramWritesNothing)
{
    TrelmoInstallation inst(m_root / "reader");
    const CVersuch before = Record(inst.Data(), "12-3-25016");
    const ScriptRun run = RunScript(inst, m_root, kScript);
    EXPECT_EQ(run.exit, 0) << run.errors;
    EXPECT_NE(run.errors.find("OK is disabled"), std::string::npos) << run.errors;

    const CVersuch after = Record(inst.Data(), "12-3-25016");
    for (int field = 0; field < CVersuch::FieldCount; ++field)
        EXPECT_EQ(after.GetField(field), before.GetField(field)) << "field " << field;
}

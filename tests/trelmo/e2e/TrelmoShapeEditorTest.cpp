// The flakiness and particle-shape editors through the plant's edition of the real program:
// one opened from the test-part list, one by its command; the store on disk holds the tests.
#include "tests/support/StoredRecords.h"
#include "tests/support/TestFolder.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/records/Versuch.h"

#include "TrelmoRun.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using stored_records::Record;

namespace {

class TrelmoShapeEditorTest : public ::testing::Test
{
protected:
    // Runs the plant edition on a fresh copy of the sample data with the script.
    fs::path RunPlant(const std::string& script)
    {
        TrelmoInstallation inst(m_root / "plant", QALO_TRELMO_PLANT);
        inst.WritePlantIdentity();
        const ScriptRun run = RunScript(inst, m_root, script);
        EXPECT_EQ(run.exit, 0) << run.errors;
        EXPECT_EQ(run.errors.find("failed"), std::string::npos) << run.errors;
        return inst.Data();
    }

    TestFolder m_folder{"e2e-shape"};
    const fs::path m_root = m_folder.Path();
};

} // namespace

TEST_F(TrelmoShapeEditorTest, PlantEditionStoresTheFlakinessTypedIntoItsEditor)
{
    // 12-3-25006 has a flakiness test not done yet; its material asks for at most 20, which
    // the index 15 meets.
    const fs::path data = RunPlant("select 12-3-25006; testpart VA_PLATT; type 1258 1000; type 1260 150; "
                                   "type 1326 1250; type 1328 80; ok; close");
    const CVersuch record = Record(data, "12-3-25006");
    const std::string empty12(12, '@');
    EXPECT_EQ(record.GetField(Fld::Flakiness),
              "1250.0|1000.0@" + empty12 + "|150.0@" + empty12 + "|15.0@" + empty12
                  + "|1000.0|150.0|15|13.6||20_LE|Plattigkeitskennzahl [%]:@@15@<= 20@2|80.0|");
    EXPECT_NE(record.GetTestList().find("[VA_PLATT:8]"), std::string::npos) << record.GetTestList();
    EXPECT_EQ(record.GetFieldPart(Fld::StatValues, Stat::Flakiness), "15");
    EXPECT_EQ(record.GetFieldPart(Fld::Basic, Basic::LastAccess), FormatTodayYmd());
}

TEST_F(TrelmoShapeEditorTest, ParticleShapeCommandOpensTheSimpleForm)
{
    // The material of 12-3-25016 chooses the simple form with the limit 20.
    const fs::path data = RunPlant("select 12-3-25016; command 9214; type 1239 12,5; type 1241 87,5; ok; close");
    const CVersuch record = Record(data, "12-3-25016");
    EXPECT_EQ(record.GetField(Fld::ParticleShape), "1||20|12.5|87.5|12.5|1");
    EXPECT_NE(record.GetTestList().find("[VA_KORNF:8]"), std::string::npos) << record.GetTestList();
    EXPECT_EQ(record.GetFieldPart(Fld::ShapeSettings, 24), "Kornform:@@12.5@<=20@2");
    EXPECT_EQ(record.GetFieldPart(Fld::StatValues, Stat::ParticleShape), "12.5");
}

TEST_F(TrelmoShapeEditorTest, EditorsOpenByTheirCommandsAndFromTheTestPartList)
{
    // Each step that answers a dialog fails when no dialog opened; Cancel stores nothing.
    TrelmoInstallation inst(m_root / "plant", QALO_TRELMO_PLANT);
    inst.WritePlantIdentity();
    const CVersuch before = Record(inst.Data(), "12-3-25011");
    const char* script =
        "select 12-3-25009; command 9204; cancel; "
        "select 12-3-25004; command 9206; cancel; testpart VA_ALKALI; cancel; "
        "select 12-3-25021; command 9215; cancel; testpart VA_KORNF; cancel; "
        "select 12-3-25011; testpart VA_GS_KORNFORM; cancel; testpart VA_GS_PLATTIGKEIT; cancel; close";
    const ScriptRun run = RunScript(inst, m_root, script);
    EXPECT_EQ(run.exit, 0) << run.errors;
    EXPECT_EQ(run.errors.find("failed"), std::string::npos) << run.errors;
    const CVersuch after = Record(inst.Data(), "12-3-25011");
    EXPECT_EQ(after.GetField(Fld::ParticleShape), before.GetField(Fld::ParticleShape));
    EXPECT_EQ(after.GetTestList(), before.GetTestList());
}

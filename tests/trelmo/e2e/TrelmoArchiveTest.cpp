// Archiving and dearchiving through the real plant-edition program: a month leaves the store
// for its archive file, and after a restart it comes back into the list and the store.
#include "tests/support/TestFolder.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/records/Versuch.h"

#include "TrelmoRun.h"

#include <gtest/gtest.h>

#include <set>

namespace fs = std::filesystem;

namespace {

std::set<std::string> Ids(const std::vector<CVersuch>& records)
{
    std::set<std::string> ids;
    for (const CVersuch& record : records)
        ids.insert(record.GetFieldPart(Fld::Id, IdField::Id));
    return ids;
}

std::set<std::string> MarchIds(const std::vector<CVersuch>& records)
{
    std::set<std::string> ids;
    for (const CVersuch& record : records) {
        if (record.GetFieldPart(Fld::Basic, Basic::SamplingDate).rfind("202503", 0) == 0)
            ids.insert(record.GetFieldPart(Fld::Id, IdField::Id));
    }
    return ids;
}

} // namespace

TEST(TrelmoArchive, AMonthArchivedThroughTheCommandComesBackAfterARestart)
{
    const TestFolder folder("e2e-archive");
    const fs::path& root = folder.Path();
    TrelmoInstallation inst(root / "plant", QALO_TRELMO_PLANT);
    inst.WritePlantIdentity();
    std::vector<CVersuch> before;
    ASSERT_TRUE(LoadTestDatabase(before, inst.Data()));
    const std::set<std::string> march = MarchIds(before);
    ASSERT_FALSE(march.empty());
    const auto run = [&](const std::string& script) {
        const ScriptRun process = RunScript(inst, root, script);
        EXPECT_EQ(process.exit, 0) << process.errors;
        EXPECT_EQ(process.errors.find("failed"), std::string::npos) << process.errors;
    };

    run("command 9101; check 202503; ok; ok; close");
    std::vector<CVersuch> archived;
    ASSERT_TRUE(LoadTestDatabase(archived, inst.Data()));
    EXPECT_EQ(archived.size(), before.size() - march.size());
    EXPECT_TRUE(MarchIds(archived).empty());
    EXPECT_TRUE(fs::exists(inst.Data() / "archiv" / "arch_202503.xml"));

    // A March record is shown again after dearchiving, before the program closes.
    run("command 9104; check 2025; ok; ok; select 12-3-25018; close");
    std::vector<CVersuch> after;
    ASSERT_TRUE(LoadTestDatabase(after, inst.Data()));
    EXPECT_EQ(Ids(after), Ids(before));
    EXPECT_FALSE(fs::exists(inst.Data() / "archiv" / "arch_202503.xml"));
}

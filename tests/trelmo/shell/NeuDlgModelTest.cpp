/*
 * Checks the model that fills a new test record or gives an existing one another material. A
 * NeuDlgModel works directly on the caller's record: FillMaterialLists loads the choice, CheckOk
 * judges the typed number and the material, and BuildRecord writes the fields. An empty record
 * puts it in new mode; for a filled one it keeps the ID and the basic data and offers only
 * materials with the same sieve tower. Most expected fields are written out in full, so a shifted
 * separator or a changed number format shows at once.
 */
#include "common/OwnTextIds.h"
#include "common/kurve/MaterialCatalog.h"
#include "tests/support/SampleData.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/shell/MainProgramState.h"
#include "trelmo/shell/NeuDlgModel.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <regex>

namespace {

// Takes local time. tm counts years from 1900 and months from 0, and -1 lets mktime find out about
// summer time itself, so that the hour is not moved.
std::time_t At(int year, int month, int day, int hour, int minute, int second)
{
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

MainProgramState Plant()
{
    MainProgramState state;
    state.Plant = PlantIdentity{"10", "Rheinkies GmbH", "3", "Kieswerk Rheinau"};
    // One number is taken in this plant, one under operator 11 and one in plant 4, so only the
    // first may block a new test with the prefix 10-3-.
    state.KnownTestNumbers = {"10-3-0815", "11-3-0900", "10-4-0901"};
    return state;
}

// Matches the beginning of the designation or the whole ID and skips captions. The pointer leads
// into the given list, so it is good only until that list is filled again; nullptr means not
// found.
const MaterialListEntry* FindMaterial(const std::vector<MaterialListEntry>& list, const std::string& name)
{
    for (const MaterialListEntry& entry : list) {
        if (!entry.IsCaption
            && (entry.Material.GetValue("BEZEICHNUNG").find(name) == 0 || entry.Material.GetValue("ID") == name))
            return &entry;
    }
    return nullptr;
}

MaterialRecord Material(const std::string& line)
{
    MaterialRecord material;
    ParseMaterialRecord(material, line);
    return material;
}

} // namespace

TEST(NeuDlgModel, ChecksTheNumberBeforeTheMaterial)
{
    const MainProgramState state = Plant();
    CVersuch record;
    NeuDlgModel model(record, state);
    ASSERT_TRUE(model.NewMode());
    EXPECT_EQ(model.Prefix(), "10-3-");
    const MaterialRecord material = Material("{0}{SDM-1|Kies 0/32|0.063 2 32}");

    // A refusal of 0 accepts the input. The prefix is put in front before the number is looked up:
    // 0815 becomes 10-3-0815 and is taken, 0900 becomes 10-3-0900 and is free. The bar is refused
    // because it separates the parts of a stored field and would move those behind it.
    struct Case
    {
        const char* number;
        const MaterialRecord* material;
        int refusal;
    } const cases[] = {
        {"", &material, 5280},
        {"08|15", &material, kTextTestNumberCharacters},
        {"08 15", &material, kTextTestNumberCharacters},
        {"0815", &material, 5282}, // taken under this plant's prefix
        {"0900", &material, 0},    // only taken under another operator
        {"0901", &material, 0},    // only taken under another plant
        {"0816", &material, 0},
        {"0816", nullptr, 5284},
    };
    for (const Case& c : cases) {
        model.NumberText = c.number;
        EXPECT_EQ(model.CheckOk(c.material).TextId, c.refusal) << c.number;
    }
    model.NumberText = "";
    EXPECT_EQ(model.CheckOk(&material).Text, "Es muss noch eine Prüfnummer angegeben werden!");
}

TEST(NeuDlgModel, ListsTheCatalogueInTwoListsAndReportsAMissingOne)
{
    const MainProgramState state = Plant();
    CVersuch record;
    NeuDlgModel model(record, state);
    ASSERT_TRUE(model.FillMaterialLists(SampleDataFolder()));
    EXPECT_EQ(model.DefinedMaterials().size(), 10u);
    ASSERT_FALSE(model.RailwayMaterials().empty());
    EXPECT_TRUE(model.RailwayMaterials().front().IsCaption);
    for (const MaterialListEntry& entry : model.RailwayMaterials()) {
        // Captions only head a group, so they are left out of the ID check.
        if (!entry.IsCaption) {
            EXPECT_NE(entry.Material.GetValue("ID").find("-DBDBDB-"), std::string::npos);
        }
    }

    // A definition with a stray or missing brace reads with its fields moved: not offered.
    model.FillMaterialLists(
        {"{0}{SDM-1|Kies 0/32|0.063;2;32}{}", "{0}{SDM-2|Sand 0/2|0.063;2}}{}", "{0}{SDM-3|Splitt 2/8|0.063;2;8{}{}"});
    // Only the first line has balanced braces: SDM-2 closes one too many and SDM-3 never closes
    // its second group.
    ASSERT_EQ(model.DefinedMaterials().size(), 1u);
    EXPECT_EQ(model.DefinedMaterials()[0].Material.GetValue("ID"), "SDM-1");

    // A failed load must also empty both lists, or the materials of the call before would still be
    // on offer.
    EXPECT_FALSE(model.FillMaterialLists(SampleDataFolder() / "missing"));
    EXPECT_TRUE(model.DefinedMaterials().empty());
    EXPECT_TRUE(model.RailwayMaterials().empty());
    EXPECT_FALSE(model.ErrorText.empty());
}

TEST(NeuDlgModel, BuildsANewRecordForTheSampleMaterials)
{
    const MainProgramState state = Plant();
    const std::time_t now = At(2026, 3, 5, 14, 30, 0);
    // The nine bars leave eight empty parts between the second date and the plant number. Here the
    // plant comes before the operator, the other way round than in the prefix 10-3-.
    const std::string basicTail =
        "|-1|-1|-1|1|20260305|20260305" + std::string(9, '|') + "3|10|Kieswerk Rheinau|Rheinkies GmbH";
    std::vector<std::string> lines;
    std::string error;
    ASSERT_TRUE(LoadMaterialDefinitions(SampleDataFolder(), lines, error, true)) << error;

    // The labels are the tower's sizes from large to small, followed by the smallest once more for
    // what falls through it: a tower down to 0.5 ends in 0.5;< 0.5. In the curves each brace holds
    // a sieve size and its percentage; the set closed by |0|O comes before the lower one closed by
    // |0|U.
    struct Case
    {
        const char* name;
        bool railway;
        const char* tower;
        const char* labels;
        const char* dry;
        const char* curves;
    } const cases[] = {
        {"Kies 2/8 gewaschen", false, "0.063;1.0;2.0;4.0;5.6;8.0;11.2;16.0|2",
         "16.0;11.2;8.0;5.6;4.0;2.0;1.0;0.063;< 0.063", "1", ""},
        // Edition 2 of August 2006, wet; edition 3, dry.
        {"SDM-DBDBDB-GS-0007", true, "0.063;0.5;22.4;31.5;40.0;50.0;63.0;80.0|2",
         "80.0;63.0;50.0;40.0;31.5;22.4;0.5;0.063;< 0.063", "0",
         "{22.4;3;-1}{31.5;25;-1}{40.0;65;-1}{50.0;100;-1}|0|O|{22.4;0;-1}{31.5;1;-1}{40.0;30;-1}{50.0;65;-1}"
         "{63.0;97;-1}{80.0;99.9;-1}|0|U"},
        {"SDM-DBDBDB-GS-0002", true, "0.5;22.4;31.5;40.0;50.0;63.0;80.0|2", "80.0;63.0;50.0;40.0;31.5;22.4;0.5;< 0.5",
         "1",
         "{22.4;3;-1}{31.5;25;-1}{40.0;65;-1}{50.0;99;-1}{63.0;99;-1}|0|O|{22.4;0;-1}{31.5;1;-1}{40.0;30;-1}"
         "{50.0;65;-1}{63.0;97;-1}{80.0;99.9;-1}|0|U"},
        // Armourstone is graded by mass: no sieve tower.
        {"Wasserbausteine LMB 10/60 Granit", false, "|2", ";< ", "1", ""},
    };
    for (const Case& c : cases) {
        CVersuch record;
        NeuDlgModel model(record, state);
        model.FillMaterialLists(lines);
        model.NumberText = "0815";
        const MaterialListEntry* entry =
            FindMaterial(c.railway ? model.RailwayMaterials() : model.DefinedMaterials(), c.name);
        // Fatal because the entry is dereferenced in the next step.
        ASSERT_NE(entry, nullptr) << c.name;
        // The time is handed in, so that the ID and both dates can be compared with fixed text.
        ASSERT_TRUE(model.BuildRecord(entry->Material, NewTestDefaults{}, now));
        const std::string name = entry->Material.GetValue("BEZEICHNUNG");
        SCOPED_TRACE(name);

        // The ID is the prefix and the time as two digits each for year, month, day, hour, minute
        // and second. The typed 0815 does not enter it and appears only in the basic data.
        EXPECT_EQ(record.GetField(Fld::Id), "10-3-260305143000");
        EXPECT_EQ(record.GetField(Fld::Basic), "10-3-0815" + basicTail);
        EXPECT_EQ(std::string(record.GetField(Fld::MaterialLine))
                      .find("SDM;;" + name + ";;;;;;[" + entry->Material.GetValue("ID") + "];;"),
                  0u);
        EXPECT_EQ(record.GetField(Fld::MaterialLine), NeuDlgModel::MaterialLine(entry->Material));
        EXPECT_EQ(record.GetField(Fld::MaterialRecord), FormatMaterialRecord(entry->Material));
        EXPECT_EQ(record.GetField(Fld::SieveTower), c.tower);
        EXPECT_EQ(record.GetFieldPart(Fld::GradingResults, Grading::SieveLabels), c.labels);
        EXPECT_EQ(record.GetFieldPart(Fld::SievingOptions, Sieving::Dry), c.dry);
        EXPECT_EQ(record.GetFieldPart(Fld::SievingOptions, Sieving::CurveKind), "1");
        EXPECT_EQ(record.GetFieldPart(Fld::SievingOptions, Sieving::RunningTotals), "0");
        EXPECT_EQ(record.GetField(Fld::TargetCurves), c.curves);
        EXPECT_EQ(record.IsRailwayMaterial(), c.railway);
        EXPECT_FALSE(record.GetFieldPart(Fld::MaterialTexts, Marks::Designation).empty());
    }
}

TEST(NeuDlgModel, MaterialLineKeepsItsFixedLayout)
{
    // Only the name in the third part and the bracketed ID in the ninth come from the material.
    // Everything else is fixed, and one separator more or less fails here.
    const MaterialRecord material = Material("{0}{SDM-240312082210000|Kies 2/8|0.063 2 8}");
    EXPECT_EQ(NeuDlgModel::MaterialLine(material),
              "SDM;;Kies "
              "2/"
              "8;;;;;;[SDM-240312082210000];;;;;;;;;;;;;;;;;;;#;;#;#;#;#;;#;#;;#;#;;#;#;;#;#;;#;#;;#;#;;#;;#;#;;#;;#;#;"
              ";#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#");
}

TEST(NeuDlgModel, SievingDefaultsFollowTheDesignationThenTheSettings)
{
    const MainProgramState state = Plant();
    // Dry and CurveKind are stored opposite to the settings: all settings at 0 give 1, 1 and 0,
    // all at 1 give 0, 0 and 1. The designation goes first: in the first row the second setting
    // asks for wet sieving, but the name ends in Trockensiebung and the result is 1.
    struct Case
    {
        const char* name;
        NewTestDefaults defaults;
        const char* dry;
        const char* curve;
        const char* totals;
    } const cases[] = {
        {"31,5/63 Gleisschotter (neu) - Trockensiebung", {0, 1, 0}, "1", "1", "0"},
        {"Kies 0/32 Nasssiebung", {0, 0, 0}, "0", "1", "0"},
        {"Nasssiebung Kies", {0, 0, 0}, "1", "1", "0"}, // at the start it does not count
        {"Kies 0/32", {1, 1, 1}, "0", "0", "1"},
        {"Kies 0/32", {0, 0, 0}, "1", "1", "0"},
    };
    for (const Case& c : cases) {
        CVersuch record;
        NeuDlgModel model(record, state);
        model.NumberText = "1";
        model.BuildRecord(Material(std::string("{0}{SDM-1|") + c.name + "|0.063 2 32}"), c.defaults);
        EXPECT_EQ(record.GetFieldPart(Fld::SievingOptions, Sieving::Dry), c.dry) << c.name;
        EXPECT_EQ(record.GetFieldPart(Fld::SievingOptions, Sieving::CurveKind), c.curve) << c.name;
        EXPECT_EQ(record.GetFieldPart(Fld::SievingOptions, Sieving::RunningTotals), c.totals) << c.name;
    }
}

TEST(NeuDlgModel, TargetCurvesOfRailwayGrainClasses)
{
    const MainProgramState state = Plant();
    // The two BK materials list no sieves and still get curves, so the curves cannot come from the
    // sieve list.
    struct Case
    {
        const char* line;
        const char* start;
    } const cases[] = {
        // Another ballast: the lower curve ends at 80 mm with 99 %.
        {"{0}{SDM-DBDBDB-GS-0099|Gleisschotter|0.5 22.4 31.5}",
         "{22.4;3;-1}{31.5;25;-1}{40.0;65;-1}{50.0;100;-1}|0|O|"
         "{22.4;0;-1}{31.5;1;-1}{40.0;30;-1}{50.0;65;-1}{63.0;97;-1}{80.0;99;-1}|0|U"},
        {"{0}{SDM-DBDBDB-BK-0025|KG1|}", "{0.02;3;-1}{0.063;7;-1}"},
        {"{0}{SDM-DBDBDB-BK-0029|KG2 BKSG|}", "{0.063;5;-1}{0.3;20;-1}"},
    };
    for (const Case& c : cases) {
        CVersuch record;
        NeuDlgModel model(record, state);
        model.NumberText = "1";
        model.BuildRecord(Material(c.line), NewTestDefaults{});
        // Only the beginning is compared, and what follows it is left open. A field that is too
        // short gives a shorter piece and fails as a mismatch.
        EXPECT_EQ(record.GetField(Fld::TargetCurves).substr(0, std::string(c.start).size()), c.start) << c.line;
    }
}

TEST(NeuDlgModel, ReassignmentOffersOnlyTheSameTowerAndKeepsTheBasicDataStatus)
{
    const MainProgramState state = Plant();
    CVersuch record;
    {
        // The first model fills the record and ends with this block, so the second one below meets
        // a record with data and is not in new mode.
        NeuDlgModel model(record, state);
        model.NumberText = "0815";
        model.BuildRecord(Material("{0}{SDM-1|Kies 2/8|0.063 1 2 4 5.6 8 11.2 16}{}{}{}{[VA_WASSERG|]}"),
                          NewTestDefaults{});
        record.InitTestList();
        record.SetTestStatus("VA_GRUND", "1");
        // A status on a test that only the old material asks for, to show below that it goes with
        // that material.
        record.SetTestStatus("VA_WASSERG", "2");
    }
    // Copied now, because BuildRecord rewrites the record and would leave nothing to compare with.
    const std::string id(record.GetField(Fld::Id));
    const std::string basic(record.GetField(Fld::Basic));

    NeuDlgModel model(record, state);
    EXPECT_FALSE(model.NewMode());
    // SDM-2 names the same eight sizes in reverse, so their order does not count. SDM-3 has other
    // sizes and is dropped, since the record's sieving would not fit its tower.
    model.FillMaterialLists(std::vector<std::string>{
        "{0}{SDM-2|Kies 2/8 neu|16 11.2 8 5.6 4 2 1 0.063}{}{}{}{}{[VA_ROHDI|]}",
        "{0}{SDM-3|Kies 8/16|0.063 4 8 11.2 16 22.4 31.5}",
    });
    ASSERT_EQ(model.DefinedMaterials().size(), 1u);
    EXPECT_EQ(model.DefinedMaterials()[0].Material.GetValue("ID"), "SDM-2");
    // The test types no number here, and the record's own 10-3-0815 is among the known ones;
    // neither may stop a reassignment.
    EXPECT_EQ(model.CheckOk(&model.DefinedMaterials()[0].Material).TextId, 0);

    // These settings would give a new record wet sieving, a 0, so the 1 checked at the end proves
    // that they were not applied.
    ASSERT_TRUE(model.BuildRecord(model.DefinedMaterials()[0].Material, NewTestDefaults{1, 1, 1}));
    EXPECT_EQ(record.GetField(Fld::Id), id);
    EXPECT_EQ(record.GetField(Fld::Basic), basic);
    EXPECT_EQ(record.GetFieldPart(Fld::MaterialLine, 0).find("SDM;;Kies 2/8 neu;"), 0u);
    // The test list follows the new material: VA_WASSERG goes although it had a status, because
    // SDM-2 does not name it, while VA_GRUND keeps its 1 along with the basic data.
    const std::string list = record.GetTestList();
    EXPECT_NE(list.find("[VA_GRUND:1]"), std::string::npos) << list;
    EXPECT_EQ(list.find("VA_WASSERG"), std::string::npos) << list;
    // The sieving set-up of the record stays as it was measured.
    EXPECT_EQ(record.GetFieldPart(Fld::SievingOptions, Sieving::Dry), "1");
}

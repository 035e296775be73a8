/*
 * Tests how duplicating, deleting and adding test records changes the record list and the set of
 * test numbers in use, and when the view's commands are enabled. The fixture ties a list of four
 * records to one program state. The models for duplicates and new tests are given the same state,
 * so an Insert or Remove on the list changes which numbers they accept.
 */
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/shell/DublizierenModel.h"
#include "trelmo/shell/MainProgramState.h"
#include "trelmo/shell/NeuDlgModel.h"
#include "trelmo/shell/RecordList.h"
#include "trelmo/shell/ShellHelpers.h"
#include "trelmo/shell/ViewCommandRules.h"
#include "ShellRecords.h"

#include <gtest/gtest.h>

#include <set>

using shell_records::MakeFull;

namespace {

// Four records of plant 12-3 whose rows follow their numbers: row 0 holds 0001 and row 3 holds
// 0004. The tests rely on this when they address records by row.
struct Fixture
{
    Fixture()
    {
        state.Plant = PlantIdentity{"12", "Rheinkies", "3", "Rheinau"};
        std::vector<CVersuch> store;
        for (const char* number : {"12-3-0001", "12-3-0002", "12-3-0003", "12-3-0004"}) {
            CVersuch record = MakeFull(number);
            // Operator and plant number must fit the state's plant, since a duplicate takes its
            // number prefix from the record.
            record.SetFieldPart(Fld::Basic, Basic::OperatorNumber, "12");
            record.SetFieldPart(Fld::Basic, Basic::PlantNumber, "3");
            record.SetFieldPart(Fld::Basic, Basic::TestDate, "20250101");
            record.SetFieldRaw(Fld::Water, "6.3|||Wassergehalt [%]:@@6.3@@ |1063.4|1000.0");
            record.SetTestList("[VA_GRUND:1][VA_WASSERG:1]");
            store.push_back(record);
        }
        list.Fill(std::move(store), CRecordListSort());
    }
    std::vector<std::string> Numbers() const
    {
        std::vector<std::string> numbers;
        for (int row = 0; row < list.Count(); ++row)
            numbers.push_back(list.Record(row)->GetFieldPart(Fld::Basic, Basic::TestNumber));
        return numbers;
    }

    MainProgramState state;
    CustomerMapType customers;
    // Built from the two members above, so it has to be declared after them.
    CRecordList list{state, customers};
};

} // namespace

// Follows one duplicate from the number check through the copy to its place in the list, and then
// checks that number and ID count as used.
TEST(ViewCommands, DuplicateGoesAboveItsSourceWithNewNumberIdAndDates)
{
    Fixture f;
    const CVersuch& source = *f.list.Record(1);
    const DublizierenModel model(source, f.state);
    EXPECT_EQ(model.Prefix(), "12-3-");

    // CheckNumber trims the text it is given in place and returns a message's text ID, where 0
    // means accepted. "  0003 " becomes "0003" and is refused as taken with 5082; a text of blanks
    // alone gets 5080.
    std::string number = "  0003 ";
    EXPECT_EQ(model.CheckNumber(number).TextId, 5082);
    EXPECT_EQ(number, "0003");
    number = "   ";
    EXPECT_EQ(model.CheckNumber(number).TextId, 5080);
    number = "0099";
    ASSERT_EQ(model.CheckNumber(number).TextId, 0);

    const int sourceRow = 1;
    const CVersuch copy = model.MakeCopy(number);
    const std::string today = FormatTodayYmd();
    // Everything but the ID, the basic data and the list texts must equal the source. Those three
    // are left out because they change with the new number, ID and dates.
    for (int i = 0; i < CVersuch::FieldCount; ++i) {
        if (i == Fld::Id || i == Fld::Basic || i == Fld::ListTexts)
            continue;
        EXPECT_EQ(copy.GetField(i), source.GetField(i)) << "field " << i;
    }
    EXPECT_EQ(copy.GetFieldPart(Fld::Basic, Basic::TestNumber), "12-3-0099");
    EXPECT_EQ(copy.GetFieldPart(Fld::Basic, Basic::Created), today);
    EXPECT_EQ(copy.GetFieldPart(Fld::Basic, Basic::LastAccess), today);
    EXPECT_EQ(copy.GetFieldPart(Fld::Basic, Basic::TestDate), today);
    EXPECT_EQ(copy.GetFieldPart(Fld::Basic, Basic::CustomerName), source.GetFieldPart(Fld::Basic, Basic::CustomerName));
    const std::string id(copy.GetField(Fld::Id));
    EXPECT_EQ(id.substr(0, 5), "12-3-");
    // The five characters of "12-3-" are followed by twelve more.
    EXPECT_EQ(id.size(), 17u);
    // MakeCopy does not register the new ID; up to here the copy is not part of the list.
    EXPECT_EQ(f.state.KnownRecordIds.count(id), 0u);

    // Inserting at the source's row puts the copy there and moves the source from row 1 to row 2.
    EXPECT_EQ(f.list.Insert(sourceRow, copy), sourceRow);
    EXPECT_EQ(f.Numbers(), (std::vector<std::string>{"12-3-0001", "12-3-0099", "12-3-0002", "12-3-0003", "12-3-0004"}));
    // Registered: a second copy under the same number or in the same second is refused or moved on.
    number = "0099";
    EXPECT_EQ(model.CheckNumber(number).TextId, 5082);
    EXPECT_NE(model.MakeCopy("0100").GetField(Fld::Id), id);
}

TEST(ViewCommands, DuplicateOfAnImportedRecordChecksTheNumberUnderItsOwnPrefix)
{
    Fixture f;
    CVersuch imported = MakeFull("20-7-0005");
    // The prefix comes from these two fields of the record, not from the plant in the state, which
    // stays 12-3.
    imported.SetFieldPart(Fld::Basic, Basic::OperatorNumber, "20");
    imported.SetFieldPart(Fld::Basic, Basic::PlantNumber, "7");
    const int row = f.list.Insert(0, imported);
    const DublizierenModel model(*f.list.Record(row), f.state);
    EXPECT_EQ(model.Prefix(), "20-7-");
    // The copy would be a second "20-7-0005".
    std::string number = "0005";
    EXPECT_EQ(model.CheckNumber(number).TextId, 5082);
    // A number used only under this installation's prefix is free for that plant's copy.
    number = "0001";
    EXPECT_EQ(model.CheckNumber(number).TextId, 0);
}

TEST(ViewCommands, DeleteAsksWithTheCountAndFreesTheNumbers)
{
    EXPECT_EQ(ViewCommandRules::DeleteQuestion(3),
              "Sie haben Datensätze markiert.\nSollen diese unwiderruflich gelöscht werden ?  (3)");

    Fixture f;
    CVersuch scratch;
    // Made before the removal and asked again after it, so the answers must come from the current
    // state and not from a copy taken at the start.
    const NeuDlgModel newTest(scratch, f.state);
    EXPECT_FALSE(newTest.IsTestNumberFree("0002"));
    // Both row numbers refer to the list before the removal: rows 1 and 3 are 0002 and 0004. Once
    // row 1 is gone only rows 0 to 2 remain, so taking them one by one in this order would miss
    // 0004.
    EXPECT_EQ(f.list.Remove({1, 3}), 2);
    EXPECT_EQ(f.Numbers(), (std::vector<std::string>{"12-3-0001", "12-3-0003"}));
    EXPECT_TRUE(newTest.IsTestNumberFree("0002"));
    EXPECT_TRUE(newTest.IsTestNumberFree("0004"));
    EXPECT_FALSE(newTest.IsTestNumberFree("0003"));
}

TEST(ViewCommands, NewTestGoesInAtTheFocusedRow)
{
    Fixture f;
    CVersuch record;
    NeuDlgModel model(record, f.state);
    // Only the part after the prefix is entered; the record gets "12-3-0815".
    model.NumberText = "0815";
    MaterialRecord material;
    ParseMaterialRecord(material, "{0}{SDM-1|Kies 0/32|0.063 2 32}{}{}{}{[VA_WASSERG|]}");
    ASSERT_TRUE(model.BuildRecord(material, NewTestDefaults{}));
    // Needs the record BuildRecord has filled: the material's VA_WASSERG turns into the entry
    // "[VA_WASSERG:0]" checked below.
    record.InitTestList();
    EXPECT_EQ(f.list.Insert(2, record), 2);
    EXPECT_EQ(f.Numbers()[2], "12-3-0815");
    EXPECT_FALSE(model.IsTestNumberFree("0815"));
    EXPECT_NE(f.list.Record(2)->GetTestList().find("[VA_WASSERG:0]"), std::string::npos);
}

// Checks each command ID with and without permission, for zero, one and two selected records. 1004
// needs a selection either way, 9002 needs only the permission, and 9213 needs the permission and
// exactly one record.
TEST(ViewCommands, UpdateTableOfTheViewOnlyAndThePlantEdition)
{
    struct Case
    {
        int id;
        bool viewOnly0, viewOnly1, viewOnly2; // selected 0, 1, 2 without permission
        bool plant0, plant1, plant2;          // the same with permission
    } const cases[] = {
        {1003, false, false, false, true, true, true},
        {1004, false, true, true, false, true, true},
        {9001, true, true, true, true, true, true},
        {9002, false, false, false, true, true, true},
        {9003, true, true, true, true, true, true},
        {9004, true, true, true, true, true, true},
        {9011, true, true, true, true, true, true},
        {9012, false, false, false, true, true, true},
        {9013, true, true, true, true, true, true},
        {9014, true, true, true, true, true, true},
        {9213, false, false, false, false, true, false},
        {9216, false, false, false, false, true, false},
        {32783, false, false, false, true, true, true},
        {57607, false, true, true, false, true, true},
        {57609, false, true, true, false, true, true},
        // Archive, dearchive and import also in the view-only program; export and the
        // material extraction follow the selection.
        {9101, true, true, true, true, true, true},
        {9102, true, true, true, true, true, true},
        {9104, true, true, true, true, true, true},
        {9103, false, true, true, false, true, true},
        {9005, false, true, true, false, true, true},
    };
    for (const Case& c : cases) {
        // Regroups the six flags so that permission and selection count can index them directly.
        const bool expected[2][3] = {{c.viewOnly0, c.viewOnly1, c.viewOnly2}, {c.plant0, c.plant1, c.plant2}};
        for (int perm = 0; perm < 2; ++perm) {
            // Two stands for a multiple selection, which is what separates 9213 and 9216 from
            // commands that accept one record or more.
            for (int selected = 0; selected < 3; ++selected)
                EXPECT_EQ(ViewCommandRules::Enabled(c.id, perm == 1, selected), expected[perm][selected])
                    << c.id << " perm " << perm << " selected " << selected;
        }
    }
}

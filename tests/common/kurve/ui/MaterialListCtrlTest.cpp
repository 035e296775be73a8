/*
 * Checks how the material list control shows, sorts, moves, inserts and deletes records, and how
 * it keeps its column widths. InsertRecord takes over a record and returns a raw pointer, which
 * the tests use to find the record again after rows have moved. Caption rows sit among the records
 * but answer RecordAt with null, so row numbers count both kinds. Sort directions belong to no
 * single list: they are static and outlive each control, so every test starts by resetting them.
 * The width test also installs a UiContext of its own, which has to be removed again at its end.
 */
#include "common/kurve/MaterialRecord.h"
#include "common/kurve/ui/MaterialListCtrl.h"
#include "common/kurve/ui/MaterialListModel.h"
#include "common/ui/UiContext.h"
#include "tests/support/LanguageTestFolder.h"

#include <QHeaderView>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The ID is derived from the name, so Record("b") gets "SDM-b". SPEZ_1 is set even when empty,
// while an empty price leaves GRUNDPR unset, which lets the sort test have a record without a
// price.
std::unique_ptr<MaterialRecord> Record(const std::string& name, const std::string& spez1 = "",
                                       const std::string& price = "")
{
    auto record = std::make_unique<MaterialRecord>();
    record->SetValue("ID", "SDM-" + name);
    record->SetValue("BEZEICHNUNG", name);
    record->SetValue("SPEZ_1", spez1);
    if (!price.empty())
        record->SetValue("GRUNDPR", price);
    return record;
}

// Joins the column 1 texts in row order, so one comparison checks the whole sequence. Caption rows
// are included with their leading blanks, as in "b,a, ==== Gruppe ====".
std::string Names(const CMaterialListCtrl& list)
{
    std::string names;
    for (int row = 0; row < list.RowCount(); ++row)
        names += (row ? "," : "") + list.CellText(row, 1);
    return names;
}

class MaterialListCtrlTest : public ::testing::Test
{
protected:
    // Without this reset the first click on a column could sort either way, depending on which
    // tests had clicked it before in the same process.
    void SetUp() override { CMaterialListCtrl::SortToggles() = {}; }
};

TEST_F(MaterialListCtrlTest, RowsShowTheRecordAndRememberTheTexts)
{
    CMaterialListCtrl list;
    list.InitColumns();
    EXPECT_EQ(list.model()->columnCount(), 10);
    const std::vector<QString> headings = {"Status", "Bezeichnung", "Materialart",     "Vorschrift",     "Prüfart",
                                           "ID",     "angelegt",    "letzte Änderung", "Grundpreis [€]", "vom"};
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(list.model()->headerData(c, Qt::Horizontal).toString(), headings[static_cast<std::size_t>(c)]);
    EXPECT_EQ(list.header()->sectionSize(6), 50);
    EXPECT_EQ(list.selectionBehavior(), QAbstractItemView::SelectRows);

    auto owned = Record("Splitt 2/8", "Edelsplitt", "12.50");
    owned->SetValue("CTIME", "2024-03-15 10:30");
    // The move leaves "owned" empty, so from here the record is reached through the returned
    // pointer.
    MaterialRecord* record = list.InsertRecord(0, std::move(owned));
    // Inserting at row 0 pushes the record down to row 1, where the checks below look for it.
    list.InsertCaptionRow(0, " ==== Gruppe ====");
    ASSERT_EQ(list.RowCount(), 2);
    EXPECT_EQ(list.RecordAt(0), nullptr);
    EXPECT_EQ(list.CellText(0, 1), " ==== Gruppe ====");
    EXPECT_EQ(list.RecordAt(1), record);
    const std::map<int, std::string> cells = {
        {0, ""}, {1, "Splitt 2/8"}, {2, "Edelsplitt"}, {5, "SDM-Splitt 2/8"}, {6, "2024-03-15 10:30"}, {8, "12.50"},
        {9, ""}};
    for (const auto& [column, text] : cells)
        EXPECT_EQ(list.CellText(1, column), text) << column;
    EXPECT_EQ(record->listTexts["BEZEICHNUNG"], "Splitt 2/8");
    // The record was never given a GRUNDPRDAT value, yet the list enters a text for it: empty
    // cells are remembered too.
    EXPECT_EQ(record->listTexts.count("GRUNDPRDAT"), 1u);

    // Texts change when the row is refreshed, not before.
    record->SetValue("BEZEICHNUNG", "Splitt 2/11");
    EXPECT_EQ(list.CellText(1, 1), "Splitt 2/8");
    list.UpdateRecord(record);
    EXPECT_EQ(list.CellText(1, 1), "Splitt 2/11");
    EXPECT_EQ(record->listTexts["BEZEICHNUNG"], "Splitt 2/11");
    // A record that no row holds, and null, are both accepted and add no row.
    MaterialRecord stranger;
    list.UpdateRecord(&stranger);
    list.UpdateRecord(nullptr);
    EXPECT_EQ(list.RowCount(), 2);
}

// A built-in definition's caption, name and derived properties show in the window's language
// (the new-test dialog's list); the record keeps them in German.
TEST_F(MaterialListCtrlTest, BuiltInTextsShowInTheWindowsLanguage)
{
    LanguageTestFolder language;
    language.UseShippedEnglish();
    CMaterialListCtrl list;
    list.InitColumns();
    auto owned = Record("31,5/63 Gleisschotter (neu) - Nasssiebung", "Gleisschotter");
    // SPEZ_3 supplies column 4, as SPEZ_1 supplies column 2.
    owned->SetValue("SPEZ_3", "Werkseigene Produktionskontrolle");
    MaterialRecord* record = list.InsertRecord(0, std::move(owned));
    list.InsertCaptionRow(0, " ==== Gleisschotter, neu ====");
    EXPECT_EQ(list.CellText(0, 1), " ==== Railway ballast, new ====");
    // The decimal comma of the size follows the language as well: "31,5/63" becomes "31.5/63".
    EXPECT_EQ(list.CellText(1, 1), "31.5/63 railway ballast (new) - Washed sieving");
    EXPECT_EQ(list.CellText(1, 2), "Railway ballast");
    EXPECT_EQ(list.CellText(1, 4), "Factory production control");
    EXPECT_EQ(record->GetValue("BEZEICHNUNG"), "31,5/63 Gleisschotter (neu) - Nasssiebung");
}

TEST_F(MaterialListCtrlTest, HeaderClicksSortInTurnSharedByAllLists)
{
    CMaterialListCtrl list;
    list.InitColumns();
    // Row 9 lies past the end of the list, yet the record is taken in; all three appear in the
    // orders below.
    list.InsertRecord(9, Record("b", "Kies", "9"));
    list.InsertRecord(9, Record("A", "Sand", "10"));
    list.InsertRecord(9, Record("c", "kies"));

    // The first click on a column ascends, and each further click on it turns the direction round.
    const char* const orders[] = {"A,b,c", "c,b,A", "A,b,c"};
    for (const char* order : orders) {
        list.OnColumnClick(1);
        EXPECT_EQ(Names(list), order);
    }
    // Prices are texts: "10" before "9", a missing price as "".
    list.OnColumnClick(8);
    EXPECT_EQ(Names(list), "c,A,b");
    // The status column compares every pair as equal.
    list.OnColumnClick(0);
    EXPECT_EQ(Names(list), "c,A,b");

    // Column 2 was clicked once in the first list: the second list's first click descends.
    list.OnColumnClick(2);
    // "kies" and "Kies" compare as equal, so c and b keep the order the price sort left and "Sand"
    // comes last. A case-sensitive sort would give "b,A,c".
    EXPECT_EQ(Names(list), "c,b,A");
    CMaterialListCtrl other;
    // Sorting and reading cells work here without InitColumns having been called on this list.
    other.InsertRecord(0, Record("x", "Alpha"));
    other.InsertRecord(1, Record("y", "Beta"));
    other.OnColumnClick(2);
    EXPECT_EQ(Names(other), "y,x");

    // A header click goes through the view's own header.
    emit list.header()->sectionClicked(1);
    EXPECT_EQ(Names(list), "c,b,A");
}

TEST_F(MaterialListCtrlTest, SortingKeepsCaptionRowsAndSelection)
{
    CMaterialListCtrl list;
    list.InitColumns();
    list.InsertCaptionRow(0, " ==== Neu ====");
    list.InsertRecord(1, Record("Zeta"));
    list.InsertCaptionRow(2, " ");
    MaterialRecord* alpha = list.InsertRecord(3, Record("alpha"));
    list.selectionModel()->setCurrentIndex(list.model()->index(3, 0),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);

    list.OnColumnClick(1);
    // The lone blank between two commas is the second caption's text. Caption rows come first when
    // ascending and last when descending, and keep their own order both ways.
    EXPECT_EQ(Names(list), " ==== Neu ====, ,alpha,Zeta");
    // The selection follows the record, not the row number: alpha was selected in row 3 and is now
    // in row 2.
    EXPECT_EQ(list.GetSelectedRecord(), alpha);
    list.OnColumnClick(1);
    EXPECT_EQ(Names(list), "Zeta,alpha, ==== Neu ====, ");
    EXPECT_EQ(list.GetSelectedRecord(), alpha);

    // A selected caption row is no record.
    list.selectionModel()->setCurrentIndex(list.model()->index(2, 0),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // After the descending sort row 2 holds " ==== Neu ====", behind Zeta and alpha.
    EXPECT_EQ(list.GetSelectedRecord(), nullptr);
    // Null stands for a caption row. With 101 it orders before a record and with 1 after it, the
    // same two placements the clicks above produced.
    EXPECT_EQ(CompareMaterialRows(nullptr, nullptr, 101), 0);
    EXPECT_LT(CompareMaterialRows(nullptr, alpha, 101), 0);
    EXPECT_GT(CompareMaterialRows(nullptr, alpha, 1), 0);
}

TEST_F(MaterialListCtrlTest, InsertAtSelection)
{
    CMaterialListCtrl list;
    list.InitColumns();
    for (const char* name : {"r0", "r1", "r2", "r3", "r4"})
        list.InsertRecord(list.RowCount(), Record(name));

    // Nothing is selected yet, so the record goes to the end, behind r4.
    MaterialRecord* appended = list.InsertRecordAtSelection(Record("end"));
    EXPECT_EQ(list.RecordAt(5), appended);

    MaterialRecord* third = list.RecordAt(3);
    list.selectionModel()->setCurrentIndex(list.model()->index(3, 0),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // With row 3 selected the new record takes that row and pushes r3 down to row 4. The selection
    // stays with r3 and does not pass to the new record.
    MaterialRecord* inserted = list.InsertRecordAtSelection(Record("new"));
    EXPECT_EQ(list.RecordAt(3), inserted);
    EXPECT_EQ(list.RecordAt(4), third);
    EXPECT_EQ(list.GetSelectedRecord(), third);
    EXPECT_EQ(Names(list), "r0,r1,r2,new,r3,r4,end");
}

TEST_F(MaterialListCtrlTest, MoveRowExchangesRecords)
{
    CMaterialListCtrl list;
    list.InitColumns();
    MaterialRecord* a = list.InsertRecord(0, Record("a", "Sand"));
    MaterialRecord* b = list.InsertRecord(1, Record("b", "Kies"));
    list.InsertCaptionRow(2, " ==== Gruppe ====");

    // True moves the row up: b changes places with a, and the selection goes along with b to row
    // 0.
    list.MoveRow(1, true);
    EXPECT_EQ(list.RecordAt(0), b);
    EXPECT_EQ(list.RecordAt(1), a);
    EXPECT_EQ(list.CellText(0, 2), "Kies");
    EXPECT_EQ(list.CellText(1, 2), "Sand");
    EXPECT_EQ(list.GetSelectedRecord(), b);
    EXPECT_EQ(list.FirstSelectedRow(), 0);

    // Nothing happens beyond either end.
    list.MoveRow(0, true);
    list.MoveRow(2, false);
    list.MoveRow(7, false);
    EXPECT_EQ(Names(list), "b,a, ==== Gruppe ====");

    // A caption row moves with its text.
    list.MoveRow(1, false);
    EXPECT_EQ(Names(list), "b, ==== Gruppe ====,a");
    EXPECT_EQ(list.RecordAt(1), nullptr);
    // Row 1 held a, so a is the row that moved down and became selected, while the caption rose
    // into its place.
    EXPECT_EQ(list.GetSelectedRecord(), a);
}

TEST_F(MaterialListCtrlTest, DeleteSelectsTheNextRow)
{
    CMaterialListCtrl list;
    list.InitColumns();
    MaterialRecord* only = list.InsertRecord(0, Record("only"));
    list.DeleteRecord(only);
    EXPECT_EQ(list.RowCount(), 0);
    EXPECT_EQ(list.GetSelectedRecord(), nullptr);
    EXPECT_EQ(list.FirstSelectedRow(), -1);

    MaterialRecord* r0 = list.InsertRecord(0, Record("r0"));
    MaterialRecord* r1 = list.InsertRecord(1, Record("r1"));
    MaterialRecord* r2 = list.InsertRecord(2, Record("r2"));
    // No row follows r2, so the selection falls back to the one before it.
    list.DeleteRecord(r2);
    EXPECT_EQ(list.GetSelectedRecord(), r1);
    list.InsertRecord(2, Record("r2"));
    list.DeleteRecord(r0);
    EXPECT_EQ(list.GetSelectedRecord(), r1);
    EXPECT_EQ(Names(list), "r1,r2");

    MaterialRecord stranger;
    list.DeleteRecord(&stranger);
    list.DeleteRecord(nullptr);
    EXPECT_EQ(list.RowCount(), 2);
}

// Stands in for the program's profile and keeps strings in memory under "section/key". Integers
// are not kept: reading one gives the caller's default.
class ProfileRecorder : public UiContext
{
public:
    bool TestPartEditable() const override { return true; }
    bool EditGranted() const override { return true; }
    std::string GetProfileString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) override
    {
        const auto it = values.find(section + "/" + key);
        return it == values.end() ? defaultValue : it->second;
    }
    int GetProfileInt(const std::string&, const std::string&, int defaultValue) override { return defaultValue; }
    bool WriteProfileString(const std::string& section, const std::string& key, const std::string& value) override
    {
        values[section + "/" + key] = value;
        return true;
    }
    bool WriteProfileInt(const std::string&, const std::string&, int) override { return true; }

    std::map<std::string, std::string> values;
};

TEST_F(MaterialListCtrlTest, ColumnWidthsAreKept)
{
    ProfileRecorder profile;
    UiContext::Install(&profile);
    {
        // The inner block ends the list's life before the stored text is read, so a width written
        // as late as its destructor still counts.
        CMaterialListCtrl list;
        list.InitColumns();
        // The profile is still empty, so the default text applies. It names five of the ten
        // columns, and a width of 0 hides its column.
        list.LoadColumnWidths("materialListctrl_spalten", "spaltenbreiten", "0;233;137;128;130;");
        EXPECT_TRUE(list.header()->isSectionHidden(0));
        EXPECT_EQ(list.header()->sectionSize(1), 233);
        EXPECT_EQ(list.header()->sectionSize(4), 130);
        list.header()->resizeSection(2, 99);
    }
    const std::string stored = profile.values["materialListctrl_spalten/spaltenbreiten"];
    EXPECT_EQ(stored.substr(0, 17), "0;233;99;128;130;");
    // All ten columns are stored, each closed by ";", although the default named only five.
    EXPECT_EQ(std::count(stored.begin(), stored.end(), ';'), 10);
    // The profile lives on this test's stack, so it must not stay installed. The checks above are
    // EXPECTs, which do not leave the test early and skip this.
    UiContext::Install(nullptr);
}

} // namespace

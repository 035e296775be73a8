#include "trelmo/records/RecordStore.h"
#include "trelmo/shell/MainProgramState.h"
#include "trelmo/shell/QaloDoc.h"
#include "trelmo/shell/RecordList.h"
#include "trelmo/shell/RecordListLayout.h"
#include "trelmo/shell/RecordListSort.h"
#include "ShellRecords.h"
#include "ShellTestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <unordered_set>
#include <vector>

using shell_records::Make;
using shell_records::MakeFull;

namespace {

std::vector<std::string> Numbers(const std::vector<const CVersuch*>& rows)
{
    std::vector<std::string> numbers;
    for (const CVersuch* r : rows)
        numbers.push_back(r->GetFieldPart(Fld::Basic, Basic::TestNumber));
    return numbers;
}

void Sort(std::vector<const CVersuch*>& rows, const SortKey& key)
{
    CRecordListSort::SortRows(rows, key, [](const CVersuch* r) -> const CVersuch& { return *r; });
}

} // namespace

TEST(RecordListLayout, SavedLayoutIsAppliedAsFarAsItIsUsable)
{
    using Layout = CRecordListLayout;
    const std::vector<int> defaults = {83, 185, 67, 76, 200, 96, 77, 77, 74, 66, 69, 81, 68, 75, 190, 75, 75};

    // An empty profile: the default widths; the order is read with its default text.
    Layout::Parsed empty = Layout::Parse("", "", false);
    EXPECT_EQ(empty.widths, defaults);
    EXPECT_FALSE(empty.order.has_value());
    Layout::Parsed first = Layout::Parse("", Layout::kDefaultOrder, false);
    ASSERT_TRUE(first.order.has_value());
    EXPECT_EQ((*first.order)[16], 16);

    // Shorter than 34 characters: the defaults.
    EXPECT_EQ(Layout::Parse("100;100;100;100;100;100;100;100;", "", false).widths, defaults);
    // Widths stop at the first empty part; the other columns keep theirs.
    EXPECT_EQ(Layout::Parse("100;;50;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;", "", false).widths, std::vector<int>{100});
    EXPECT_EQ(Layout::Parse("90;-5;50;1;1;1;1;1;1;1;1;1;1;1;1;1;1", "", false).widths.at(1), 0);

    struct OrderCase
    {
        const char* text;
        bool used;
    };
    const OrderCase orders[] = {
        {"16;15;14;13;12;11;10;9;8;7;6;5;4;3;2;1;0", true},
        {"0;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15", false},     // 16 parts
        {"0;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;", false}, // 18 parts
        {"0;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;15", false},  // a column twice
        {"0;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;17", false},  // no such column
    };
    for (const OrderCase& c : orders)
        EXPECT_EQ(Layout::Parse("", c.text, false).order.has_value(), c.used) << c.text;
    EXPECT_EQ((*Layout::Parse("", orders[0].text, false).order)[0], 16);

    // Reset: default order and widths, whatever is stored.
    Layout::Parsed reset = Layout::Parse("9;9;9;9;9;9;9;9;9;9;9;9;9;9;9;9;9;9;", orders[0].text, true);
    EXPECT_EQ(reset.widths, defaults);
    EXPECT_EQ((*reset.order)[0], 0);

    std::array<int, 17> widths{};
    std::array<int, 17> order{};
    for (int i = 0; i < 17; ++i) {
        widths[i] = 10 + i;
        order[i] = 16 - i;
    }
    const Layout::Parsed again = Layout::Parse(Layout::FormatWidths(widths), Layout::FormatOrder(order), false);
    EXPECT_EQ(again.widths, std::vector<int>(widths.begin(), widths.end()));
    EXPECT_EQ(*again.order, order);
    EXPECT_EQ(Layout::FormatOrder(order).back(), '0');
    EXPECT_EQ(Layout::FormatWidths(widths).back(), ';');
}

TEST(RecordListLayout, CellTexts)
{
    CVersuch record = Make("1-2-0007", "Splitt 2/8", "Bau GmbH");
    EXPECT_EQ(CRecordListLayout::CellText(record, 0, "Nass", "Trocken"), "1-2-0007");
    EXPECT_EQ(CRecordListLayout::CellText(record, 1, "Nass", "Trocken"), "");
    EXPECT_EQ(CRecordListLayout::CellText(record, 4, "Nass", "Trocken"), "Splitt 2/8");
    EXPECT_EQ(CRecordListLayout::CellText(record, 6, "Nass", "Trocken"), "Bau GmbH");
    // Sieving column: only a record whose material has a sieve tower has a mode.
    EXPECT_EQ(CRecordListLayout::CellText(record, 16, "Nass", "Trocken"), "");
    record.SetFieldRaw(Fld::MaterialRecord, "{0}{SDM-1|Splitt|2 4 8}{1|0.02|90}{||||}{}{}{}");
    record.SetDrySieving(true);
    EXPECT_EQ(CRecordListLayout::CellText(record, 16, "Nass", "Trocken"), "Trocken");
    record.SetDrySieving(false);
    EXPECT_EQ(CRecordListLayout::CellText(record, 16, "Nass", "Trocken"), "Nass");
    EXPECT_EQ(CRecordListLayout::Header(4), "Material Bezeichnung");
}

TEST(RecordListSort, NewKeyPushesThePrimaryToSecondOnlyWhenTheColumnDiffers)
{
    CRecordListSort sort;
    sort.SetSortKey({1, 103});
    EXPECT_EQ(sort.Format(), "1;103;0;0");
    sort.SetSortKey({1, 3}); // the same column again: only the direction changes
    EXPECT_EQ(sort.Format(), "1;3;0;0");
    sort.SetSortKey({1, 105});
    EXPECT_EQ(sort.Format(), "1;105;1;3");
    // A status sort with choice c counts as column c.
    sort.SetSortKey({2, 5});
    EXPECT_EQ(sort.Format(), "2;5;1;3");
    sort.SetSortKey({2, 1});
    EXPECT_EQ(sort.Format(), "2;1;2;5");

    EXPECT_EQ(CRecordListSort::Parse("2;1;2;5").Format(), "2;1;2;5");
    EXPECT_EQ(CRecordListSort::Parse("").Format(), "0;0;0;0");
    EXPECT_EQ(CRecordListSort::Parse("1;x;7").Format(), "1;0;7;0");
}

TEST(RecordListSort, ColumnSortIsCaseInsensitiveAndStable)
{
    const CVersuch a = Make("A-1-0003", "kies 0/32");
    const CVersuch b = Make("A-1-0001", "Sand 0/2");
    const CVersuch c = Make("A-1-0002", "Kies 0/32");
    const CVersuch d = Make("A-1-0004", "Ölschiefer");
    const CVersuch e = Make("A-1-0005", "Zement");
    std::vector<const CVersuch*> rows = {&a, &b, &c, &d, &e};

    Sort(rows, {1, 4});
    // "kies" and "Kies" are equal and keep their order; umlauts sort after the letters, as the
    // code-page bytes do.
    EXPECT_EQ(Numbers(rows), (std::vector<std::string>{"A-1-0003", "A-1-0002", "A-1-0001", "A-1-0005", "A-1-0004"}));
    Sort(rows, {1, 104});
    EXPECT_EQ(Numbers(rows), (std::vector<std::string>{"A-1-0004", "A-1-0005", "A-1-0001", "A-1-0003", "A-1-0002"}));

    EXPECT_EQ(CompareByColumn(a, c, 4), 0);
    EXPECT_LT(CompareByColumn(b, a, 0), 0);
    EXPECT_GT(CompareByColumn(b, a, 100), 0);
}

TEST(RecordListSort, FillOrderIsPrimaryThenSecondaryThenTestNumber)
{
    CVersuch r[6] = {Make("A-1-0006", "Kies", "Nord"), Make("A-1-0002", "Sand", "Nord"),
                     Make("A-1-0005", "Kies", "Süd"),  Make("A-1-0001", "Kies", "Nord"),
                     Make("A-1-0004", "Sand", "Süd"),  Make("A-1-0003", "Kies", "Süd")};
    std::vector<const CVersuch*> rows;
    for (const CVersuch& record : r)
        rows.push_back(&record);

    CRecordListSort sort;
    EXPECT_EQ(sort.Format(), "0;0;0;0");
    sort.SortForFill(rows, [](const CVersuch* x) -> const CVersuch& { return *x; });
    EXPECT_EQ(Numbers(rows).front(), "A-1-0001");
    EXPECT_EQ(Numbers(rows).back(), "A-1-0006");

    // Click customer (6), then material (4) descending: material first, ties by customer,
    // remaining ties by test number.
    sort.SetSortKey({1, 6});
    sort.SetSortKey({1, 104});
    sort.SortForFill(rows, [](const CVersuch* x) -> const CVersuch& { return *x; });
    EXPECT_EQ(Numbers(rows),
              (std::vector<std::string>{"A-1-0002", "A-1-0004", "A-1-0001", "A-1-0006", "A-1-0003", "A-1-0005"}));

    // The test number as primary key after another column: the last sort is not skipped
    // although it repeats the first one.
    sort.SetSortKey({1, 0});
    sort.SortForFill(rows, [](const CVersuch* x) -> const CVersuch& { return *x; });
    EXPECT_EQ(Numbers(rows),
              (std::vector<std::string>{"A-1-0001", "A-1-0002", "A-1-0003", "A-1-0004", "A-1-0005", "A-1-0006"}));
}

// A long list is sorted in slices over the cores and merged: the order is the one a single
// stable sort by the same comparison gives, ties (also beyond the first eight bytes) in list
// order, in both directions.
TEST(RecordListSort, LongListSortsAsOneStableSort)
{
    const char* materials[] = {
        "Kies 0/32 gewaschen", "Kies 0/32 gebrochen", "kies 0/32 GEWASCHEN", "Ölschiefer", "Sand", "", "Kies"};
    std::vector<CVersuch> records;
    for (int i = 0; i < 20000; ++i)
        records.push_back(Make("A-" + std::to_string(i % 997), materials[i % 7]));
    for (const int column : {4, 104, 0}) {
        std::vector<const CVersuch*> rows;
        for (const CVersuch& record : records)
            rows.push_back(&record);
        std::vector<const CVersuch*> expected = rows;
        std::stable_sort(expected.begin(), expected.end(), [column](const CVersuch* a, const CVersuch* b) {
            return CompareByColumn(*a, *b, column) < 0;
        });
        Sort(rows, {1, column});
        EXPECT_TRUE(rows == expected) << column;
    }
}

TEST(RecordListSort, StatusSorts)
{
    CVersuch a = Make("A-1-0001");
    CVersuch b = Make("A-1-0002");
    CVersuch c = Make("A-1-0003");
    a.SetFieldRaw(Fld::TestParts, "[VA_GRUND:1][VA_SIEBL:0]");
    b.SetFieldRaw(Fld::TestParts, "[VA_GRUND:1][VA_SIEBL:8]");
    c.SetFieldRaw(Fld::TestParts, "[VA_GRUND:0]");
    a.SetFieldPart(Fld::Basic, Basic::StatMark, "1");
    b.SetFieldPart(Fld::Basic, Basic::StatMark, "0");
    a.SetFieldPart(Fld::MaterialTexts, Marks::ColourMark, "2");
    c.SetFieldPart(Fld::MaterialTexts, Marks::ColourMark, "1");
    b.SetFieldPart(Fld::Basic, Basic::Remark, "Probe feucht");
    std::vector<const CVersuch*> rows = {&a, &b, &c};

    struct Case
    {
        int choice;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {0, {"A-1-0002", "A-1-0001", "A-1-0003"}}, // test-part lists, descending
        {1, {"A-1-0003", "A-1-0002", "A-1-0001"}}, // statistics mark "", "0", "1" ascending
        {2, {"A-1-0001", "A-1-0003", "A-1-0002"}}, // colour mark descending
        {3, {"A-1-0002", "A-1-0001", "A-1-0003"}}, // with a remark first, then stable
    };
    for (const Case& c0 : cases) {
        std::vector<const CVersuch*> sorted = {&a, &b, &c};
        Sort(sorted, {2, c0.choice});
        EXPECT_EQ(Numbers(sorted), c0.order) << c0.choice;
    }
    // Any other choice leaves the order as it is.
    std::vector<const CVersuch*> unchanged = {&c, &a, &b};
    Sort(unchanged, {2, 7});
    EXPECT_EQ(Numbers(unchanged), (std::vector<std::string>{"A-1-0003", "A-1-0001", "A-1-0002"}));
    EXPECT_EQ(CompareByStatus(a, b, 9), 0);
}

TEST(RecordListSort, SievingColumnSortsByMode)
{
    const std::string material = "{0}{SDM-1|Kies|2 4 8}{1|0.02|90}{||||}{}{}{}";
    CVersuch none = Make("A-1-0001");
    CVersuch wet = Make("A-1-0002");
    CVersuch dry = Make("A-1-0003");
    wet.SetFieldRaw(Fld::MaterialRecord, material);
    dry.SetFieldRaw(Fld::MaterialRecord, material);
    wet.SetDrySieving(false);
    dry.SetDrySieving(true);
    std::vector<const CVersuch*> rows = {&dry, &wet, &none};
    Sort(rows, {1, 16});
    EXPECT_EQ(Numbers(rows), (std::vector<std::string>{"A-1-0001", "A-1-0002", "A-1-0003"}));
    Sort(rows, {1, 116});
    EXPECT_EQ(Numbers(rows), (std::vector<std::string>{"A-1-0003", "A-1-0002", "A-1-0001"}));
}

namespace {

// Records the row changes a view would be told about.
class RecordingObserver : public CRecordListObserver
{
public:
    void RowsAboutToBeInserted(int first, int last) override { log += "+" + Range(first, last); }
    void RowsAboutToBeRemoved(int first, int last) override { log += "-" + Range(first, last); }
    void OrderChanged(const std::vector<int>&) override { log += "o"; }
    void RowsChanged(const std::vector<int>& rows) override
    {
        for (int row : rows)
            log += "c" + std::to_string(row);
    }
    std::string log;

private:
    static std::string Range(int first, int last) { return std::to_string(first) + ".." + std::to_string(last); }
};

std::vector<std::string> Numbers(const CRecordList& list)
{
    std::vector<std::string> numbers;
    for (int row = 0; row < list.Count(); ++row)
        numbers.push_back(list.Record(row)->GetFieldPart(Fld::Basic, Basic::TestNumber));
    return numbers;
}

struct ListFixture
{
    MainProgramState state;
    CustomerMapType customers;
    CRecordList list{state, customers};
};

} // namespace

TEST(RecordList, FillRegistersInStoreOrderAndRebuildsTheListTexts)
{
    ListFixture f;
    // Store order: two records name customer K1 with different names; the last one counts.
    std::vector<CVersuch> store = {MakeFull("A-1-0002", "Kies 0/32", "K1", "Bau Alt"),
                                   MakeFull("A-1-0001", "Sand 0/2", "K2", "Tief GmbH"),
                                   MakeFull("A-1-0002", "Splitt 2/8", "K1", "Bau Neu")};
    store[2].SetFieldRaw(Fld::Id, "1-2-250101080077");
    store[1].SetFieldRaw(Fld::ListTexts, "veraltet||||||"); // stale cache
    f.list.Fill(std::move(store), CRecordListSort());

    EXPECT_EQ(f.customers.at("K1"), "Bau Neu");
    EXPECT_EQ(f.state.KnownTestNumbers, (std::unordered_set<std::string>{"A-1-0001", "A-1-0002"}));
    EXPECT_EQ(f.state.KnownRecordIds.size(), 3u);
    // Test number ascending; equal numbers keep the reverse store order.
    ASSERT_EQ(f.list.Count(), 3);
    EXPECT_EQ(Numbers(f.list), (std::vector<std::string>{"A-1-0001", "A-1-0002", "A-1-0002"}));
    EXPECT_EQ(f.list.Record(1)->GetFieldPart(Fld::ListTexts, ListCol::Designation), "Splitt 2/8");
    const CVersuch& sand = *f.list.Record(0);
    EXPECT_EQ(sand.GetFieldPart(Fld::ListTexts, ListCol::TestNumber), "A-1-0001");
    EXPECT_EQ(sand.GetFieldPart(Fld::ListTexts, ListCol::MaterialKind), "Gesteinskörnung");
    EXPECT_EQ(sand.GetFieldPart(Fld::ListTexts, ListCol::Customer), "Tief GmbH");
    EXPECT_EQ(f.list.RowOf(&sand), 0);
    EXPECT_EQ(f.list.Refs().size(), 3u);
}

TEST(RecordList, InsertRegistersAndRemoveUnregistersWhatNoOtherRecordHolds)
{
    ListFixture f;
    RecordingObserver seen;
    f.list.SetObserver(&seen);
    f.list.Fill({MakeFull("A-1-0001"), MakeFull("A-1-0003")}, CRecordListSort());

    // A new record goes in before the row that stood at its index.
    EXPECT_EQ(f.list.Insert(1, MakeFull("A-1-0002", "Kies", "K7", "Neukunde")), 1);
    EXPECT_EQ(f.list.Insert(99, MakeFull("A-1-0009")), 3); // beyond the end: appended
    EXPECT_EQ(f.list.Insert(-4, MakeFull("A-1-0000")), 0);
    EXPECT_EQ(Numbers(f.list), (std::vector<std::string>{"A-1-0000", "A-1-0001", "A-1-0002", "A-1-0003", "A-1-0009"}));
    EXPECT_EQ(f.state.KnownTestNumbers.count("A-1-0002"), 1u);
    EXPECT_EQ(f.state.KnownRecordIds.count(MakeFull("A-1-0002").GetFieldPart(Fld::Id, IdField::Id)), 1u);
    EXPECT_EQ(f.customers.at("K7"), "Neukunde");
    EXPECT_EQ(seen.log, "+1..1+3..3+0..0");

    // A duplicate of row 2 with the same test number (as a damaged store may hold).
    CVersuch twin = MakeFull("A-1-0002");
    twin.SetFieldRaw(Fld::Id, "1-2-250101089999");
    f.list.Insert(2, twin);
    seen.log.clear();
    // Rows in any order, repeated and outside the list: each record goes once.
    EXPECT_EQ(f.list.Remove({5, 3, 0, 3, 17, -1, 2}), 4);
    EXPECT_EQ(seen.log, "-5..5-2..3-0..0");
    EXPECT_EQ(Numbers(f.list), (std::vector<std::string>{"A-1-0001", "A-1-0003"}));
    EXPECT_EQ(f.state.KnownTestNumbers, (std::unordered_set<std::string>{"A-1-0001", "A-1-0003"}));
    EXPECT_EQ(f.state.KnownRecordIds.size(), 2u);
    // Customers stay known: a record in an archive may still name them.
    EXPECT_EQ(f.customers.count("K7"), 1u);

    // The number of a deleted record stays taken while another record holds it.
    f.list.Insert(0, MakeFull("A-1-0003"));
    EXPECT_EQ(f.list.Remove({0}), 1);
    EXPECT_EQ(f.state.KnownTestNumbers.count("A-1-0003"), 1u);
}

TEST(RecordList, MarkCommands)
{
    ListFixture f;
    RecordingObserver seen;
    f.list.SetObserver(&seen);
    f.list.Fill({MakeFull("A-1-0001"), MakeFull("A-1-0002"), MakeFull("A-1-0003")}, CRecordListSort());
    CVersuch& first = *f.list.Record(0);
    CVersuch& second = *f.list.Record(1);
    CVersuch& third = *f.list.Record(2);
    first.SetFieldPart(Fld::Basic, Basic::StatMark, "1");
    second.SetFieldPart(Fld::Basic, Basic::StatMark, "");
    first.SetFieldPart(Fld::MaterialTexts, Marks::Highlight, "1");
    second.SetFieldPart(Fld::MaterialTexts, Marks::Highlight, "x");

    EXPECT_TRUE(f.list.SetMarks({0, 2}, 2));
    EXPECT_TRUE(f.list.ToggleMark({0, 1}));
    f.list.ToggleHighlight({0, 1});
    f.list.SetMaterialDigit({2}, 5);
    struct Expect
    {
        const CVersuch* record;
        int part;
        const char* value;
    };
    const Expect marks[] = {
        {&first, Marks::ColourMark, "2"}, {&second, Marks::ColourMark, ""}, {&third, Marks::ColourMark, "2"},
        {&first, Marks::Highlight, "0"},  {&second, Marks::Highlight, "1"}, {&third, Marks::MaterialDigit, "5"},
    };
    for (const Expect& e : marks)
        EXPECT_EQ(e.record->GetFieldPart(Fld::MaterialTexts, e.part), e.value) << e.part;
    EXPECT_EQ(first.GetFieldPart(Fld::Basic, Basic::StatMark), "0");
    EXPECT_EQ(second.GetFieldPart(Fld::Basic, Basic::StatMark), "1");
    EXPECT_EQ(seen.log, "c0c2c0c1c0c1c2");

    // Nothing while the sieve-analysis program runs, nor without a selected row.
    seen.log.clear();
    f.state.GranoRunning = true;
    EXPECT_FALSE(f.list.SetMarks({0}, 1));
    EXPECT_FALSE(f.list.ToggleMark({0}));
    f.state.GranoRunning = false;
    EXPECT_FALSE(f.list.SetMarks({}, 1));
    EXPECT_FALSE(f.list.ToggleMark({}));
    EXPECT_EQ(first.GetFieldPart(Fld::MaterialTexts, Marks::ColourMark), "2");
    EXPECT_EQ(first.GetFieldPart(Fld::Basic, Basic::StatMark), "0");
    EXPECT_EQ(seen.log, "");
}

TEST(RecordList, CurrentRowFollowsTheSelectionAndFindsTheSameTower)
{
    ListFixture f;
    std::vector<CVersuch> store;
    const char* towers[] = {"0.063;2;8;16", "0.063;2;8;16", "0.5;22.4;31.5", "0.063;2;8;16", ""};
    for (int i = 0; i < 5; ++i) {
        CVersuch record = MakeFull("A-1-000" + std::to_string(i));
        record.SetFieldPart(Fld::SieveTower, Tower::Sizes, towers[i]);
        record.SetFieldPart(Fld::Basic, Basic::OperatorNumber, "12");
        record.SetFieldPart(Fld::Basic, Basic::PlantNumber, i == 3 ? "4" : "3");
        store.push_back(record);
    }
    f.list.Fill(std::move(store), CRecordListSort());
    EXPECT_EQ(f.list.CurrentRow(), -1);
    EXPECT_TRUE(f.list.SameTowerRows(f.list.CurrentRow()).empty());

    f.list.ApplySelection({0});
    EXPECT_EQ(f.list.CurrentRow(), 0);
    // Same tower and plant key: rows 0 and 1; row 3 is another plant's.
    EXPECT_EQ(f.list.SameTowerRows(f.list.CurrentRow()), (std::vector<int>{0, 1}));

    // A second selected row keeps the flag; an unselected row loses it.
    f.list.ApplySelection({0, 2});
    EXPECT_EQ(f.list.CurrentRow(), 0);
    f.list.ApplySelection({2, 1});
    EXPECT_EQ(f.list.CurrentRow(), -1);
    f.list.ApplySelection({4});
    EXPECT_EQ(f.list.CurrentRow(), 4);
    EXPECT_TRUE(f.list.SameTowerRows(f.list.CurrentRow()).empty()); // no tower: nothing to look for
    f.list.ApplySelection({});
    EXPECT_EQ(f.list.CurrentRow(), -1);
}

TEST(RecordList, StandardTextWithASemicolonSurvivesStartsAndCloses)
{
    ShellTestFolder folder;
    CVersuch record = MakeFull("A-1-0001", "Kies 0/32", "", "", "TL Gestein-StB; DIN EN 12620");
    // The cache of an older program: empty designation, no standard text.
    record.SetFieldRaw(Fld::ListTexts, "A-1-0001||||||||");
    ASSERT_TRUE(SaveTestDatabase(std::vector<CVersuch>{record}, folder.Path()));

    for (int round = 1; round <= 3; ++round) {
        MainProgramState state;
        CustomerMapType customers;
        CQaloDoc doc;
        ASSERT_TRUE(doc.OnNewDocument(folder.Path(), state));
        CRecordList list(state, customers);
        list.SetDataFolder(folder.Path());
        list.Fill(doc.TakeRecords(), CRecordListSort());
        const CVersuch& shown = *list.Record(0);
        EXPECT_EQ(shown.GetFieldPart(Fld::MaterialTexts, Marks::Standard), "TL Gestein-StB; DIN EN 12620") << round;
        EXPECT_EQ(shown.GetFieldPart(Fld::ListTexts, ListCol::Standard), "TL Gestein-StB; DIN EN 12620") << round;
        EXPECT_EQ(shown.GetFieldPart(Fld::ListTexts, ListCol::Designation), "Kies 0/32") << round;
        ASSERT_TRUE(list.SaveAll()) << round;
    }
}

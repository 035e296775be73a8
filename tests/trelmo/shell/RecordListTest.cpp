#include "trelmo/shell/RecordListLayout.h"
#include "trelmo/shell/RecordListSort.h"
#include "ShellRecords.h"

#include <gtest/gtest.h>

#include <vector>

using shell_records::Make;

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
    const std::vector<int> defaults = {83, 147, 67, 76, 200, 96, 77, 77, 74, 66, 69, 81, 68, 75, 75, 75, 75};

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
    sort.SetSortKey({1, 3});  // the same column again: only the direction changes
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
    EXPECT_EQ(Numbers(rows), (std::vector<std::string>{"A-1-0002", "A-1-0004", "A-1-0001", "A-1-0006",
                                                       "A-1-0003", "A-1-0005"}));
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

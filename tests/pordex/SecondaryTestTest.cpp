#include "common/StringTool.h"
#include "pordex/AlkaliItem.h"
#include "pordex/BruchItem.h"
#include "pordex/KornformItem.h"
#include "pordex/MaterialDefinitionForm.h"
#include "pordex/RcZusItem.h"
#include "pordex/SandeqItem.h"
#include "pordex/ValueRelationItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

TEST(SecondaryTestItems, ValueAndRelation)
{
    struct Case
    {
        const char* key;
        const char* value;
        const char* relation;
        bool ok;
        const char* item;
    } const cases[] = {
        {"VA_UWERT", "2,4", ">=", true, "VA_UWERT|2.4_GE"},
        {"VA_FLIESSK", "31,6", "<", true, "VA_FLIESSK|32_LT"},
        {"VA_PLATT", "20", "<=", true, "VA_PLATT|20.0_LE"},
        {"VA_WASSERG", "", "<=", false, ""},
        {"VA_100MM", "3", "", false, ""},
    };
    for (const Case& c : cases) {
        ValueRelationItem v{ValueRelationItem::Rounded(c.key, c.value), c.relation};
        std::string item;
        EXPECT_EQ(v.Format(c.key, item), c.ok) << c.key;
        EXPECT_EQ(item, c.item);
        if (c.ok) {
            const ValueRelationItem back = ValueRelationItem::Parse(item);
            EXPECT_EQ(back.relation, c.relation);
            EXPECT_EQ(back.value, v.value);
        }
    }
}

TEST(SecondaryTestItems, ParameterFamilies)
{
    EXPECT_EQ(AlkaliItem::Parse("").Format("VA_ALKALI"), "VA_ALKALI|0|0");
    EXPECT_EQ(AlkaliItem::Parse("VA_ALKALI|2|9").Format("VA_ALKALI"), "VA_ALKALI|2|0");

    // Crushed faces confirmed at once: the stored defaults, lines joined by the byte 0xBF.
    EXPECT_EQ(BruchItem::Parse("").Format(),
              "VA_BRUCH|-100|0-||4/5,6\xC2\xBF"
              "5,6/8\xC2\xBF"
              "8/11,2\xC2\xBF"
              "11,2/16,0\xC2\xBF"
              "16,0/22,4\xC2\xBF"
              "22,4/31,5\xC2\xBF"
              "31,5/45\xC2\xBF"
              "45/56\xC2\xBF"
              "56/63|-|-|-");
    const std::string bruch = "VA_BRUCH|90_GE|5_LE||4/8{{CRLF}}8/16|30-60|10_EQ|_|";
    const BruchItem b = BruchItem::Parse(bruch);
    EXPECT_EQ(b.rows[0].relation, ">=");
    EXPECT_EQ(b.rows[1].lower, "30");
    EXPECT_EQ(b.rows[2].relation, "=");
    EXPECT_EQ(b.fractions, "4/8\r\n8/16");
    EXPECT_EQ(b.Format(),
              "VA_BRUCH|90_GE|5_LE||4/8\xC2\xBF"
              "8/16|30-60|10_EQ|_");

    const CalendarDay today{2026, 12, 12};
    SandeqItem s = SandeqItem::Parse("VA_SANDEQ|_GE|65|70|3.4.2024|alt1|alt2", today);
    EXPECT_EQ(s.relation, ">=");
    EXPECT_EQ(s.date, (CalendarDay{2024, 4, 3}));
    s.mean = "66|";
    EXPECT_EQ(s.Format("VA_SANDEQ", "VA_SANDEQ|_GE|65|70|3.4.2024|alt1|alt2"),
              "VA_SANDEQ|_GE|66/|70|03.04.2024|alt1|alt2");
    EXPECT_EQ(SandeqItem::Parse("", today).date, today);

    KornformItem k = KornformItem::Parse("");
    EXPECT_EQ(k.fractions.size(), 9u);
    EXPECT_EQ(k.fractions[0], "4.0 - 5.0");
    EXPECT_EQ(k.Format(), "VA_KORNF||0|");
    k.mode = 1;
    k.requirement = KornformItem::CleanText(" 20,5 ");
    EXPECT_EQ(k.AddFraction("6,3", "8"), 3);
    EXPECT_EQ(k.RemoveFraction(0), 0);
    KornformItem one = KornformItem::Parse("VA_KORNF|15|1|4.0-8.0");
    EXPECT_EQ(one.RemoveFraction(0), -1); // the last fraction stays
    EXPECT_EQ(one.Format(), "VA_KORNF|15|1|4.0-8.0");
    EXPECT_EQ(KornformItem::Parse(k.Format()).fractions[2], "6.3 - 8");

    RcZusItem r = RcZusItem::Parse("");
    r.names[0] = "Beton;Mörtel@";
    r.values[0] = " 10.0";
    EXPECT_EQ(r.Format(), "VA_RCZUS|Beton,Mörtel @@@@@@@@@@@@|10.0_LE@@@@@@@@@@@@");
    EXPECT_EQ(RcZusItem::Parse(r.Format()).values[0], "10.0");
    // A smallest share stays one when the row is saved again, its value changed or not.
    RcZusItem least = RcZusItem::Parse("VA_RCZUS|Beton@Ziegel@|90_GE@5_LE@");
    EXPECT_EQ(least.values[0], "90");
    least.values[0] = "85.0";
    EXPECT_EQ(least.Format(), "VA_RCZUS|Beton@Ziegel@@@@@@@@@@@|85.0_GE@5_LE@@@@@@@@@@@");
}

// A share's relation belongs to its constituent: edited rows keep "at least 90 % concrete"
// with the concrete wherever it stands, and a constituent that had no relation gets a largest
// share, whatever the row held before.
TEST(SecondaryTestItems, CompositionRelationsFollowTheirConstituents)
{
    const std::string stored = "VA_RCZUS|Beton, Betonprodukte, Mörtel@Asphalt@|90_GE@5_LE@";
    const std::string concrete = "Beton, Betonprodukte, Mörtel";
    struct Case
    {
        const char* name;
        std::vector<std::pair<std::string, std::string>> rows; // name and value of rows 0, 1, ...
        const char* values;                                    // the item's values field
    } const cases[] = {
        {"saved unchanged", {{concrete, "90"}, {"Asphalt", "5"}}, "90_GE@5_LE@"},
        {"value retyped in place", {{concrete, "85.0"}, {"Asphalt", "4.0"}}, "85.0_GE@4.0_LE@"},
        {"another constituent typed over a smallest share", {{"Ziegel", "5"}, {"Asphalt", "5"}}, "5_LE@5_LE@"},
        {"rows swapped", {{"Asphalt", "5"}, {concrete, "90"}}, "5_LE@90_GE@"},
        {"moved to a free row, name with blanks",
         {{"", ""}, {"Asphalt", "5"}, {" " + concrete + " ", "90"}},
         "@5_LE@90_GE@"},
        {"new constituent in a free row", {{concrete, "90"}, {"Asphalt", "5"}, {"Ziegel", "3"}}, "90_GE@5_LE@3_LE@"},
        {"deleted, then typed again below", {{"", ""}, {"Asphalt", "5"}, {"", ""}, {concrete, "80"}}, "@5_LE@@80_GE@"},
        {"constituent deleted", {{"", ""}, {"Asphalt", "5"}}, "@5_LE@"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RcZusItem item = RcZusItem::Parse(stored);
        for (std::size_t i = 0; i < RcZusItem::Rows; ++i) {
            item.names[i] = i < c.rows.size() ? c.rows[i].first : std::string();
            item.values[i] = i < c.rows.size() ? c.rows[i].second : std::string();
        }
        std::string values = c.values;
        values += std::string(RcZusItem::Rows - std::count(values.begin(), values.end(), '@'), '@');
        EXPECT_EQ(CStringTool::GetField(item.Format(), '|', 2), values);
    }
    // A constituent listed twice keeps each of its relations in turn, also moved down a row.
    RcZusItem twice = RcZusItem::Parse("VA_RCZUS|Sonstige@Sonstige@|1_GE@2_LE@");
    twice.names = {"Ziegel", "Sonstige", "Sonstige"};
    twice.values = {"3", "1", "2"};
    EXPECT_EQ(CStringTool::GetField(twice.Format(), '|', 2), "3_LE@1_GE@2_LE@@@@@@@@@@");
}

// A definition holds each constituent once: a second row naming a stored constituent takes
// nothing of its relation, and the row holding it is the one it is stored in.
TEST(SecondaryTestItems, CompositionKnowsTheRowHoldingAConstituent)
{
    const std::string concrete = "Beton, Betonprodukte, Mörtel";
    RcZusItem item = RcZusItem::Parse("VA_RCZUS|Asphalt@@@@" + concrete + "@|30_LE@@@@90_GE@");
    item.names[1] = concrete;
    item.values[1] = "95";
    EXPECT_EQ(item.ShareLabel(4), "min.");
    EXPECT_EQ(item.ShareLabel(1), "max.");
    EXPECT_EQ(item.RowHolding(1), 4);
    EXPECT_EQ(item.RowHolding(4), -1);
    EXPECT_EQ(item.RowHolding(0), -1);
    EXPECT_EQ(item.ListedTwice(1, 4), "Der Bestandteil \"" + concrete + "\" steht schon in Zeile 5.");
    // Typed twice where none is stored: the first row holds it.
    item.names[7] = " Ziegel";
    item.names[9] = "Ziegel ";
    EXPECT_EQ(item.RowHolding(9), 7);
    EXPECT_EQ(item.RowHolding(7), -1);
}

// The row that held a constituent before the typing holds it, also where it was moved to from
// its stored row: the same name typed into a row above is the one refused, and takes nothing of
// the relation while it is typed.
TEST(SecondaryTestItems, CompositionRowThatHeldAConstituentKeepsIt)
{
    const std::string concrete = "Beton, Betonprodukte, Mörtel";
    RcZusItem item = RcZusItem::Parse("VA_RCZUS|" + concrete + "@Naturstein@@@Asphalt@|90_GE@@@@30_LE@");
    // Taken one after the other: "Holz" over row 1, the concrete over row 5.
    item.names[0] = item.held[0] = "Holz";
    item.names[4] = item.held[4] = concrete;
    // Then typed over row 2, not yet taken.
    item.names[1] = concrete;
    EXPECT_EQ(item.RowHolding(1), 4);
    EXPECT_EQ(item.RowHolding(4), -1);
    EXPECT_EQ(item.ShareLabel(4), "min.");
    EXPECT_EQ(item.ShareLabel(1), "max.");
    EXPECT_EQ(item.ListedTwice(1, 4), "Der Bestandteil \"" + concrete + "\" steht schon in Zeile 5.");
}

TEST(MaterialDefinitionForm, OkWritesTestsInKeyOrderAndKeepsUnknownOnes)
{
    DefinitionValues v;
    v.designation = "Splitt 2/8; gebrochen";
    v.tower = "0.063 2 8";
    v.rows = "8|85-99|D|1|0|1|||0@2|10_LE|d|1|1|1|||0";
    v.secondary = "[VA_UWERT|2.4_GE][VA_FUTURE|7][VA_PETRO|]";
    v.price = "12,5";
    MaterialDefinitionForm form;
    form.Open(v);
    EXPECT_TRUE(form.checked[3]);
    EXPECT_TRUE(form.checked[5]);
    EXPECT_TRUE(form.HasResidueRow());
    form.checked[1] = true; // checked, its dialog never confirmed
    EXPECT_EQ(form.MoveRow(0, true), 0);
    EXPECT_EQ(form.MoveRow(1, false), 1);
    EXPECT_EQ(form.MoveRow(0, false), 1);
    const DefinitionValues out = form.Result();
    EXPECT_EQ(out.secondary, "[VA_ORGAN|][VA_PETRO|][VA_UWERT|2.4_GE][VA_FUTURE|7]");
    EXPECT_EQ(out.rows, "2|10_LE|d|1|1|1|||0@8|85-99|D|1|0|1|||0");
    EXPECT_EQ(out.designation, "Splitt 2/8, gebrochen");
    EXPECT_EQ(out.price, "12.50");
    EXPECT_EQ(MaterialDefinitionForm::PriceText(""), "0.00");

    // Particle shape needs its dialog; armourstone with a tower asks first and voids the rest.
    form.checked[MaterialDefinitionForm::KornformTest] = true;
    EXPECT_TRUE(form.MissingKornformItem());
    form.SetItem("VA_KORNF", "VA_KORNF|20|0|");
    EXPECT_FALSE(form.MissingKornformItem());
    form.checked[MaterialDefinitionForm::WbsTest] = true;
    EXPECT_TRUE(form.NeedsArmourstoneQuestion());
    const DefinitionValues wbs = form.Result();
    EXPECT_EQ(wbs.secondary, "[VA_WBS|]");
    EXPECT_EQ(wbs.tower, "");
    EXPECT_EQ(wbs.rows, "");
    form.values.tower.clear();
    EXPECT_FALSE(form.NeedsArmourstoneQuestion());

    EXPECT_EQ(MaterialDefinitionForm::WtsDisplay("1 10@2 92.5"), "1/10 2/92.5 ");
}

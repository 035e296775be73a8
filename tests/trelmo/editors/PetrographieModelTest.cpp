/*
 * Checks a petrographic analysis in which row masses become shares of a total and three groups are
 * judged for three uses each. Here Accept alone does the computing: it forms the sum of the A
 * rows, the total, the shares, the states and the status. The total leaves out A1, which already
 * lies in the flint, and the harmless row absorbs the rounding difference. Stored limit texts are
 * display only; the verdict uses fixed limits. The description texts have their own conversion
 * between editor and stored form.
 */
#include "trelmo/editors/PetrographieModel.h"

#include "EditorRecords.h"
#include "trelmo/editors/EditorFlags.h"
#include "trelmo/editors/PartList.h"
#include "trelmo/records/ShapeValueParts.h"

#include <gtest/gtest.h>

namespace {

using P = PetrographieModel;

// Rows not named keep their value, so on a new model they count as not entered.
void SetMasses(P& model, std::initializer_list<std::pair<int, const char*>> masses)
{
    for (const auto& [row, mass] : masses)
        model.Masses[static_cast<size_t>(row)] = mass;
}

} // namespace

// The total is 900 + 60 + 15 + 5 + 3 + 2 = 985. The harmless row would round to 91.37, but the
// other counted shares add up to 8.62, so it is set to 100 - 8.62 = 91.38.
TEST(PetrographieModelTest, HarmlessRowTakesTheRoundingDifferenceAndTheGroupsAreJudged)
{
    P model;
    SetMasses(
        model,
        {{P::Harmless, "900"}, {P::Flint, "60"}, {P::A1, "10"}, {P::A2, "15"}, {P::A3, "5"}, {P::B, "3"}, {P::C, "2"}});
    model.Accept();
    EXPECT_EQ(model.Masses[P::SumA], "30.0");
    EXPECT_EQ(model.MassSum, "985.0") << "A1 is part of the flint";
    // Row order is harmless, flint, A1, A2, A3, sum of A, B, C. A1 and the sum of A have shares of
    // their own but do not count towards the 100.00.
    const char* shares[] = {"91.38", "6.09", "1.02", "1.52", "0.51", "3.05", "0.30", "0.20"};
    for (int r = 0; r < P::RowCount; ++r)
        EXPECT_EQ(model.Shares[static_cast<size_t>(r)], shares[r]) << r;
    EXPECT_EQ(model.ShareSum, "100.00");
    // One line per group, one column per use; 1 is met and 2 not met. B with 0.30 meets only the
    // limit of the first use, and the failed states lead to status 9.
    const int states[3][3] = {{2, 2, 2}, {1, 2, 2}, {2, 2, 2}};
    for (int g = 0; g < 3; ++g)
        for (int u = 0; u < 3; ++u)
            EXPECT_EQ(model.States[g][u], states[g][u]) << g << "/" << u;
    EXPECT_EQ(model.Status, "9");
    // The shares are joined by @ in row order, and the closing _* marks the failed test.
    EXPECT_EQ(model.StatValue(), "91.38@6.09@1.02@1.52@0.51@3.05@0.30@0.20@_*");
}

TEST(PetrographieModelTest, BalancingTable)
{
    // Where the difference to 100.00 goes: only to the harmless row; without one the real sum
    // is shown.
    struct Case
    {
        // Three rounded thirds give 99.99, so harmless rises to 33.34. Masses 4, 1 and 1 round to
        // 66.67 + 16.67 + 16.67 = 100.01, so it drops to 66.66. With masses in harmless and flint
        // only, no group has anything to judge and the status stays 0 although shares exist.
        const char* name;
        const char* harmless;
        const char* flint;
        const char* b;
        const char* c;
        const char* harmlessShare;
        const char* flintShare;
        const char* bShare;
        const char* sum;
        const char* status;
    } cases[] = {
        {"thirds, harmless takes one hundredth", "1", "1", "1", "", "33.34", "33.33", "33.33", "100.00", "9"},
        {"harmless gives one back", "4", "1", "1", "", "66.66", "16.67", "16.67", "100.00", "9"},
        {"only harmless and flint", "970", "30", "", "", "97.00", "3.00", "", "100.00", "0"},
        {"no harmless row, balanced", "", "1", "2", "", "", "33.33", "66.67", "100.00", "9"},
        {"no harmless row, one hundredth short", "", "1", "1", "1", "", "33.33", "33.33", "99.99", "9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        P model;
        SetMasses(model, {{P::Harmless, c.harmless}, {P::Flint, c.flint}, {P::B, c.b}, {P::C, c.c}});
        model.Accept();
        EXPECT_EQ(model.Shares[P::Harmless], c.harmlessShare);
        EXPECT_EQ(model.Shares[P::Flint], c.flintShare);
        EXPECT_EQ(model.Shares[P::B], c.bShare);
        EXPECT_EQ(model.ShareSum, c.sum);
        EXPECT_EQ(model.Status, c.status);
    }
}

TEST(PetrographieModelTest, InputsWithoutAUsableTotalGiveNoShares)
{
    // A single negative mass blocks all shares, yet the total is still shown as 900 - 3 = 897.0.
    // A1 alone leaves the total at 0.0, as it counts only through the flint.
    struct Case
    {
        const char* name;
        std::initializer_list<std::pair<int, const char*>> masses;
        const char* sumA;
        const char* total;
    } cases[] = {
        {"nothing", {}, "", ""},
        {"zero masses", {{P::Harmless, "0"}, {P::Flint, "0"}}, "", "0.0"},
        {"A1 alone", {{P::A1, "10"}}, "10.0", "0.0"},
        {"text", {{P::Harmless, "viel"}, {P::Flint, "-"}}, "", "0.0"},
        {"negative mass", {{P::Harmless, "900"}, {P::B, "-3"}}, "", "897.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        P model;
        SetMasses(model, c.masses);
        model.Accept();
        EXPECT_EQ(model.Masses[P::SumA], c.sumA);
        EXPECT_EQ(model.MassSum, c.total);
        for (const std::string& share : model.Shares)
            EXPECT_EQ(share, "");
        EXPECT_EQ(model.ShareSum, "");
        EXPECT_EQ(model.Status, "0");
    }
}

TEST(PetrographieModelTest, StoredStringRoundTripsWithStoredDisplaysAndFixedLimits)
{
    // The stored B display of the first use differs from the fixed one; it stays shown, but
    // 0.30 is still judged against 0.50.
    const std::string stored =
        "|||||||||||Kreide#CRLF#weiss#CRLF#|||B-Text||900.0|60.0|10.0|15.0|5.0|30.0|3.0|2.0|985.0|"
        "91.38|6.09|1.02|1.52|0.51|3.05|0.30|0.20|100.00|< 0.50|<= 0.20|<= 0.02|< 0.50|<= 0.25|"
        "<= 0.02|< 0.50|<= 0.25|<= 0.01|2|2|2|1|2|2|2|2|2|";
    CVersuch record = RecordWithMaterial("[VA_PETRO|]");
    record.SetFieldRaw(Fld::Petro, stored);
    P model;
    model.Load(record);
    EXPECT_EQ(model.Displays[P::GroupB][0], "<= 0.20");
    // Each stored #CRLF# turns into a space in the one-line form, including the one at the end.
    EXPECT_EQ(model.OneLine(0), "Kreide weiss ");
    model.Accept();
    EXPECT_EQ(model.States[P::GroupB][0], EvalMet);
    // The part count is fixed, so a string written too short or too long fails here before the
    // full comparison.
    EXPECT_EQ(PartList(model.ValueString()).Count(), Petro::Count);
    EXPECT_EQ(model.ValueString(), stored);
    model.Store(record);
    EXPECT_EQ(record.GetField(Fld::Petro), stored);
    EXPECT_NE(record.GetTestList().find("[VA_PETRO:9]"), std::string::npos);
    EXPECT_EQ(model.Caption(), "Petrographie   Prüf-Nr.: 12-3-25004");
}

TEST(PetrographieModelTest, StoredDisplaysOverrideTheFixedOnesAlsoWhenEmpty)
{
    // The C display of "Kappen" was stored empty, and the string ends before the last two.
    PartList parts;
    // The sum of A is left empty here at row 5, since it is computed from A1 to A3 and not
    // entered.
    const char* const masses[] = {"900.0", "60.0", "10.0", "15.0", "5.0", "", "3.0", "2.0"};
    for (int r = 0; r < P::RowCount; ++r)
        parts.Set(Petro::FirstMass + r, masses[r]);
    // Displays run use by use, with A, B and C inside each use: index 5 is 1 * 3 + 2, the C limit
    // of the second use, and index 6 is A of the third. The states in the stored string run the
    // other way, group by group.
    const char* const displays[] = {"< 0.50", "<= 0.50", "<= 0.02", "< 0.50", "<= 0.25", "", "< 0.50"};
    for (int d = 0; d < 7; ++d)
        parts.Set(Petro::FirstDisplay + d, displays[d]);
    const std::string stored = parts.Format();
    CVersuch record = RecordWithMaterial("[VA_PETRO|]");
    record.SetFieldRaw(Fld::Petro, stored);
    P model;
    model.Load(record);
    EXPECT_EQ(model.Displays[P::GroupC][1], "");
    EXPECT_EQ(model.Displays[P::GroupA][2], "< 0.50");
    EXPECT_EQ(model.Displays[P::GroupB][2], "");
    EXPECT_EQ(model.Displays[P::GroupC][2], "");
    model.Accept();
    EXPECT_EQ(model.States[P::GroupC][1], EvalNotMet) << "judged against the fixed limit all the same";
    EXPECT_EQ(PartList(model.ValueString()).Get(Petro::FirstDisplay + 5), "");

    // A test never stored shows the fixed displays.
    P fresh;
    // With no stored string the fixed text appears, so an empty display can only come from a
    // stored one.
    fresh.Load(RecordWithMaterial("[VA_PETRO|]"));
    EXPECT_EQ(fresh.Displays[P::GroupC][1], "<= 0.02");
}

TEST(PetrographieModelTest, DescriptionEditorKeepsThreeLinesWithoutBars)
{
    // The stored form has exactly two #CRLF# marks, whatever was typed: missing lines are filled
    // up as empty, a fourth is dropped, and \r\n counts as one break. Bars are removed, as they
    // separate the parts of the field.
    struct Case
    {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"eins\nzwei\ndrei\nvier", "eins#CRLF#zwei#CRLF#drei"},
        {"a|b", "ab#CRLF##CRLF#"},
        {"", "#CRLF##CRLF#"},
        {"x\r\ny", "x#CRLF#y#CRLF#"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PetroText::FromEditor(c.typed), c.stored) << c.typed;
    // The limit of 250 counts the text only; the two marks of 6 characters each come on top.
    EXPECT_EQ(PetroText::FromEditor(std::string(300, 'k')).size(), 250u + 12u);
    // 250 characters, umlauts as well: a cut by bytes kept 125 of them and could split one.
    std::string umlauts;
    for (int i = 0; i < 251; ++i)
        umlauts += "\xC3\xA4";
    EXPECT_EQ(PetroText::FromEditor(umlauts), umlauts.substr(0, 500) + "#CRLF##CRLF#");
    // The way back strips the marks that only filled up the three lines, so the editor shows no
    // empty lines at the end.
    EXPECT_EQ(PetroText::ToEditor("eins#CRLF#zwei#CRLF#"), "eins\nzwei");
    EXPECT_EQ(PetroText::ToEditor("a#CRLF##CRLF##CRLF#"), "a\n") << "at most two cut off";
    EXPECT_EQ(PetroText::ToEditor(PetroText::FromEditor("eins\nzwei")), "eins\nzwei");
}

/*
 * Checks how one sieve requirement travels between its stored text, fields cut by bars, and the
 * form that edits it. SieveRequirementRow turns that text into fields and back and builds the
 * short display texts. SieveRequirementForm opens a row together with the names of the lines,
 * takes the edits, and has Finish hand back both strings or refuse with an error text. The
 * expected names depend on the global Language() setting, so a test that needs English loads it
 * before it opens or parses anything.
 */
#include "pordex/SieveRequirementForm.h"
#include "pordex/SieveRequirementRow.h"
#include "tests/support/LanguageTestFolder.h"

#include <gtest/gtest.h>

TEST(SieveRequirementRow, ReadsAndWritesItsNineFields)
{
    struct Case
    {
        const char* stored;
        const char* written; // what Format gives back
        const char* sieves;
        // The trailing *) goes with a 1 in the fifth field, as in the third case. A limit with
        // nothing behind its underscore, "5_", shows as empty text.
        const char* limit;
    } const cases[] = {
        {"8|85-99|D|1|0|1|GC85/20<n>, f1.5|16|2", "8|85-99|D|1|0|1|GC85/20<n>, f1.5|16|2", "8 - 16", "85-99"},
        {"0.063|3_LE|Feinanteil|1||1||", "0.063|3_LE|Feinanteil|1|0|1|||0", "0.063", "<= 3"},
        // An empty "evaluated" field reads as evaluated; a negative line as the standard line.
        {"4|10_GT|Rückstand|0|1|||| -3", "4|10_GT|Rückstand|0|1|1|||0", "4", "> 10  *)"},
        // Names that would cut the row list or a record lose their separators.
        {"2|5_|a@b{c}[d]~$|1|0|1|||0", "2|5_|a b(c)(d)--|1|0|1|||0", "2", ""},
    };
    for (const Case& c : cases) {
        // One round trip fills in what a row leaves out. The second case has only eight fields and
        // an empty fifth one, and comes back with 0 in both the fifth and the ninth.
        const SieveRequirementRow row = SieveRequirementRow::Parse(c.stored);
        EXPECT_EQ(row.Format(), c.written) << c.stored;
        EXPECT_EQ(row.SievesText(), c.sieves) << c.stored;
        EXPECT_EQ(row.LimitText(), c.limit) << c.stored;
    }
    const SieveRequirementRow lined = SieveRequirementRow::Parse("8|85-99|D|1|0|1||16|2");
    EXPECT_EQ(lined.LineText("Standard|A|Obere"), "Linie 2 Obere");
    EXPECT_EQ(SieveRequirementRow::Parse("8|5_LE|D|1|0|1|||0").LineText("Standard|A|Obere"), "Standard");
}

TEST(SieveRequirementForm, BuildsTheLimitOfEachRelation)
{
    struct Case
    {
        // Index of the relation: 0 to 3 store LT, LE, GT and GE, 4 stores a range from lower to
        // value, 5 stores EQ.
        int relation;
        const char* lower;
        const char* value;
        bool residue;
        const char* row;
    } const cases[] = {
        {0, "", "5", false, "4.0|5_LT| Überkorn|1|0|1|||0"},
        {1, "", "5", true, "4.0|5_LE| Überkorn|1|1|1|||0"},
        {2, "", "5", false, "4.0|5_GT| Überkorn|1|0|1|||0"},
        {3, "", "5", false, "4.0|5_GE| Überkorn|1|0|1|||0"},
        {4, "0", "100", false, "4.0|0-100| Überkorn|1|0|1|||0"},
        // "=" is always 100 % passing, whatever was typed.
        {5, "", "37", true, "4.0|100_EQ| Überkorn|1|0|1|||0"},
    };
    for (const Case& c : cases) {
        SieveRequirementForm form;
        form.Open("", "Standard||||||");
        form.sieve1 = "4.0";
        form.name = " Überkorn";
        form.lower = c.lower;
        form.value = c.value;
        // The residue choice lands in the fifth field, as the second case shows. With relation 5
        // it is stored as 0 although it was set here, so "=" never becomes a residue limit.
        form.residue = c.residue;
        form.SetRelation(c.relation);
        ASSERT_TRUE(form.OkEnabled()) << c.relation;
        std::string row, lineNames = "Standard||||||", error;
        ASSERT_TRUE(form.Finish(row, lineNames, error));
        // The stored name is trimmed.
        std::string expected = c.row;
        const std::string padded = "| Überkorn";
        expected.replace(expected.find(padded), padded.size(), "|Überkorn");
        EXPECT_EQ(row, expected);
        EXPECT_EQ(lineNames, "Standard||||||");
    }
}

TEST(SieveRequirementForm, OkNeedsASieveARelationAndValuesInRange)
{
    struct Case
    {
        const char* sieve1;
        // -1 stands for no relation chosen: the loop then skips SetRelation and OK has to stay
        // disabled.
        int relation;
        const char* lower;
        const char* value;
        bool ok;
    } const cases[] = {
        {"4.0", 4, "0", "100", true},
        {"4.0", 4, "10", "10", false},
        {"4.0", 4, "", "10", false},
        {"4.0", 1, "", "100.5", false},
        {"4.0", 1, "", "", false},
        {"4.0", -1, "", "5", false},
        {"", 1, "", "5", false},
        {"4.0", 5, "", "", true},
        // A value that is no number is none: "12,4abc" is not 12.4, "1e1" not 10.
        {"4.0", 1, "", "12,4abc", false},
        {"4.0", 1, "", "1e1", false},
        {"4.0", 4, "abc", "10", false},
        {"4.0", 1, "", "12,4", true},
    };
    for (const Case& c : cases) {
        SieveRequirementForm form;
        form.Open("", "");
        form.sieve1 = c.sieve1;
        form.lower = c.lower;
        form.value = c.value;
        if (c.relation >= 0)
            form.SetRelation(c.relation);
        // A range needs its lower bound strictly below the upper one, so 0 to 100 passes and 10 to
        // 10 does not. A single limit of 100.5 is out of range, and relation 5 passes with empty
        // values because it brings its own 100.
        EXPECT_EQ(form.OkEnabled(), c.ok) << c.sieve1 << " " << c.relation << " " << c.lower << " " << c.value;
    }
}

TEST(SieveRequirementForm, RefusesASecondSieveNotLargerThanTheFirst)
{
    // An equal size is refused just like a smaller one, here 8.0 after 8.0.
    for (const char* second : {"4.0", "8.0"}) {
        SieveRequirementForm form;
        form.Open("8.0|5_LE|x|1|0|1||" + std::string(second) + "|0", "");
        std::string row, names, error;
        EXPECT_FALSE(form.Finish(row, names, error));
        EXPECT_EQ(error, "Das zweite Sieb muss größer sein, als das erste!");
    }
}

TEST(SieveRequirementForm, OpensARowAndStoresItsLineName)
{
    SieveRequirementForm form;
    form.Open("8|85-99|D|0|0||GC85<n>, f1.5|16|2", "Standard|eins|zwei|||||");
    EXPECT_EQ(form.Relation(), 4);
    EXPECT_EQ(form.lower, "85");
    EXPECT_EQ(form.value, "99");
    EXPECT_FALSE(form.draw);
    // The sixth field of the opened row is empty, which counts as evaluated; Finish then writes it
    // out as 1.
    EXPECT_TRUE(form.evaluate);
    EXPECT_FALSE(form.PassingChoiceEnabled());
    EXPECT_EQ(form.lineName, "zwei");
    form.lineName = "zwei|neu";
    form.SetLine(3);
    EXPECT_EQ(form.lineName, "");
    form.lineName = "drei";
    std::string row, names, error;
    ASSERT_TRUE(form.Finish(row, names, error));
    EXPECT_EQ(row, "8|85-99|D|0|0|1|GC85<n>, f1.5|16|3");
    // The bar typed into "zwei|neu" is dropped, as it would otherwise shift every later line name
    // by one field.
    EXPECT_EQ(names, "Standard|eins|zweineu|drei||||");
}

// The names the programs offer show in the window's language and are stored in German, as
// other installations read them; a name the user typed stays as typed.
TEST(SieveRequirementForm, ProgramNamesShowInTheWindowsLanguageAndStoreInGerman)
{
    LanguageTestFolder language;
    language.UseShippedEnglish();
    EXPECT_EQ(SieveRequirementForm::OfferedNames(""), (std::vector<std::string>{"Oversize", "Undersize"}));
    const struct
    {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"Unterkorn", "Undersize"},
        {"Kornscheide (GS)", "Separating sieve (GS)"},
        {"4. Zwischensieb (GS)", "4. intermediate sieve (GS)"},
        {"Feinkorn", "Feinkorn"},
    };
    for (const auto& c : cases) {
        SieveRequirementForm form;
        form.Open(std::string("0.5|1.0_LE|") + c.stored + "|1||1||", "");
        EXPECT_EQ(form.name, c.shown);
        std::string row, names, error;
        ASSERT_TRUE(form.Finish(row, names, error));
        // Finish reverses the translation Open made, so the stored word survives an unedited pass.
        // "Feinkorn" is not translated and passes through both ways.
        EXPECT_EQ(SieveRequirementRow::Parse(row).name, c.stored);
    }

    Language().LanguageCode = "de";
    EXPECT_EQ(SieveRequirementForm::OfferedNames(""), (std::vector<std::string>{"Überkorn", "Unterkorn"}));
}

// The list of names the settings keep holds program words in German whatever the window's
// language; a list an English window once kept in English is read back as German.
TEST(SieveRequirementForm, KeptNameListHoldsGermanInEveryLanguage)
{
    LanguageTestFolder language;
    language.UseShippedEnglish();
    const struct
    {
        const char* code;
        const char* kept;
        // An empty kept list yields the two default names. Otherwise order is kept and duplicates
        // go after translation: "Oversize|Undersize|Überkorn" becomes Überkorn, Unterkorn,
        // Überkorn, and the last one is dropped.
        std::vector<std::string> offered;
    } cases[] = {
        {"en", "", {"Oversize", "Undersize"}},
        {"en", "Überkorn|Feinkorn|Unterkorn", {"Oversize", "Feinkorn", "Undersize"}},
        {"de", "", {"Überkorn", "Unterkorn"}},
        {"de", "Oversize|Undersize|Überkorn", {"Überkorn", "Unterkorn"}},
        {"de", "Feinkorn|Oversize (GS)", {"Feinkorn", "Überkorn (GS)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.kept);
        Language().LanguageCode = c.code;
        const std::vector<std::string> offered = SieveRequirementForm::OfferedNames(c.kept);
        EXPECT_EQ(offered, c.offered);
        // The name used last moves to the front of the kept list. Passing the last offered name
        // makes that visible, since it must come first when the list is offered again.
        const std::string kept = SieveRequirementForm::KeptNames(offered.back(), offered);
        EXPECT_EQ(kept.find("Oversize"), std::string::npos) << kept;
        EXPECT_EQ(kept.find("Undersize"), std::string::npos) << kept;
        EXPECT_EQ(SieveRequirementForm::OfferedNames(kept).front(), offered.back());
    }

    // A German window stores the German word for an English one it was offered.
    Language().LanguageCode = "de";
    SieveRequirementForm form;
    form.Open("0.5|1.0_LE|Feinkorn|1||1||", "");
    form.name = "Oversize";
    std::string row, names, error;
    ASSERT_TRUE(form.Finish(row, names, error));
    EXPECT_EQ(SieveRequirementRow::Parse(row).name, "Überkorn");
}

// A requirement row's line shows in the window's language.
TEST(SieveRequirementRow, LineShowsInTheWindowsLanguage)
{
    LanguageTestFolder language;
    language.UseShippedEnglish();
    const SieveRequirementRow lined = SieveRequirementRow::Parse("8|85-99|D|1|0|1||16|2");
    EXPECT_EQ(lined.LineText("Standard|A|Obere"), "Line 2 Obere");
    EXPECT_EQ(SieveRequirementRow::LineLabel(6), "Line 6");
    // 6 is the highest line with a label; a number above it gives empty text.
    EXPECT_EQ(SieveRequirementRow::LineLabel(7), "");
}

TEST(SieveRequirementForm, CleansTypedSieves)
{
    struct Case
    {
        const char* typed;
        // The first comma or point becomes the decimal point and later ones are dropped, so
        // "1.234,5" gives 1.2345. A minus sign is dropped, a whole number gains ".0", a leading
        // separator gains a 0, and empty input stays empty.
        const char* sieve;
    } const cases[] = {
        {"1.234,5", "1.2345"}, {"-5", "5.0"}, {"11,2", "11.2"}, {"8", "8.0"}, {",5", "0.5"}, {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SieveRequirementForm::CleanSieve(c.typed), c.sieve) << c.typed;
}

/*
 * Drives the dry and wet sieving models and the values page model with typed masses and compares
 * the texts they leave in their columns and in the session's record. The usual path is to put a
 * sieve tower into the record, build a page on the session, call Start, then fill Masses and
 * compute through Enter. Page and test share one session, so grading results can be read back
 * right after the computation, while the entries are checked there after StoreIntoRecord. A
 * recording evaluation takes the place of the values page where only the hand-over matters; the
 * last two tests use the real one and start it before the page computes.
 */
#include "common/StringTool.h"
#include "common/kurve/PunktArray.h"
#include "grano/DrySievingModel.h"
#include "grano/GranoSession.h"
#include "grano/SievingEvaluation.h"
#include "grano/ValuesPageModel.h"
#include "grano/WetSievingModel.h"
#include "tests/support/LanguageTestFolder.h"
#include "tests/support/SampleData.h"
#include "trelmo/records/RecordFields.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Records what the page hands to the values page.
class RecordingEvaluation : public SievingEvaluation
{
public:
    // The status starts empty, so "0" shows that a reset came and "8" that a curve came last. A
    // reset leaves points as they were; evaluations tells whether a curve was handed over at all.
    void ResetValues() override
    {
        status = "0";
        ++resets;
    }
    void EvaluateCurve(const CPunktArray& p, bool) override
    {
        points = p;
        ++evaluations;
        status = "8";
    }
    std::string StatusText() const override { return status; }
    void SetStatusText(const std::string& s) override { status = s; }
    std::string PrintKeys() const override { return "@U @"; }
    // One single sieve and one range, so that storing has both forms to write.
    std::vector<std::string> FailingSieves() const override { return {"2", "0.5-1"}; }

    std::string status;
    CPunktArray points;
    int resets = 0;
    int evaluations = 0;
};

// Declare it before the page: the page works on this session and these values and must not outlive
// them.
struct Fixture
{
    explicit Fixture(const std::string& tower, bool dry)
    {
        session.Record().SetFieldPart(Fld::SieveTower, Tower::Sizes, tower);
        session.IsDrySieving = dry;
    }
    std::string Part(int field, int part) const { return session.Record().GetFieldPart(field, part); }

    GranoSession session;
    RecordingEvaluation values;
};

// Overwrites only the first masses.size() rows; later rows keep what an earlier entry or
// computation left there. The index is not checked, so the list must not be longer than the page's
// Masses.
void Enter(SievingPageModel& page, const std::vector<std::string>& masses)
{
    for (std::size_t i = 0; i < masses.size(); ++i)
        page.Masses[i] = masses[i];
    page.ComputeSieving();
}

// The washed page started with 1000 g before and 950 g after washing.
void StartWashed(WetSievingModel& page)
{
    page.Start();
    page.DryMassBefore = "1000.0";
    page.DryMassAfter = "950.0";
}

} // namespace

TEST(DrySievingModel, WritesTheResultPartsTheReportPrints)
{
    Fixture f("2;8;4", true); // stored unsorted: the rows go coarsest first
    f.session.Record().SetFieldPart(Fld::SievingOptions, Sieving::SampleMass, "1005");
    DrySievingModel page(f.session, f.values);
    page.Start();
    // Three sieves and the pan fill rows 0 to 3. The row at index RowCount is the sum row.
    ASSERT_EQ(page.RowCount, 4);
    EXPECT_EQ(page.SieveTexts[3], "< 2");
    EXPECT_EQ(page.SieveTexts[4], "Summe M2:");
    Enter(page, {"100", "200", "300", "400"});

    EXPECT_EQ(f.Part(Fld::GradingResults, Grading::SieveLabels), "8;4;2;< 2");
    // The pan shows 405.0 for the 400 g entered: the loss, 1005 - 1000 = 5 g, is booked to it, so
    // that the masses add up to the sample mass.
    EXPECT_EQ(f.Part(Fld::GradingResults, Grading::Masses), "100.0;200.0;300.0;405.0");
    // The sieve shares are taken of 1005 g and rounded. The pan gets the rest, 100 - 10.0 - 19.9 -
    // 29.9 = 40.2, where 405 / 1005 would round to 40.3; this way the passings end at exactly 0.0.
    EXPECT_EQ(f.Part(Fld::GradingResults, Grading::Percentages), "10.0;19.9;29.9;40.2");
    EXPECT_EQ(f.Part(Fld::GradingResults, Grading::Passings), "90.0;70.1;40.2;0.0");
    EXPECT_EQ(f.Part(Fld::GradingResults, Grading::PassingTexts), "90;70;40;-");
    EXPECT_EQ(f.Part(Fld::GradingResults, Grading::SampleMass), "1000.0");
    EXPECT_EQ(f.Part(Fld::GradingResults, Grading::MassBefore), "1005.0");
    EXPECT_EQ(f.Part(Fld::GradingResults, Grading::Loss), "5.0");
    // Part 15 is the mass on the sieves without the pan, 100 + 200 + 300; part 16 is the pan as
    // weighed, before the loss is added.
    EXPECT_EQ(f.Part(Fld::GradingResults, 15), "600.0");
    EXPECT_EQ(f.Part(Fld::GradingResults, 16), "400.0");
    EXPECT_EQ(f.Part(Fld::GradingResults, Grading::MassSum), "1005.0");
    EXPECT_EQ(page.LossBesidePan, "+  5.0");
    EXPECT_EQ(page.PassingColumn[3], "--");
    EXPECT_EQ(page.Masses[4], "1005.0");
    EXPECT_EQ(page.MassAfterSieving, "1000.0");

    // The curve reaches the values page with its end points just inside the end sieves.
    ASSERT_EQ(f.values.points.GetAnz(), 3);
    EXPECT_EQ(f.values.status, "8");

    // Saving stores the entries, the print choice and the failing sieves.
    EXPECT_TRUE(page.HasUnsavedChanges());
    page.StoreIntoRecord();
    // The pan's entry stays at the weighed 400.0; the 405.0 with the loss stands in the grading
    // results.
    EXPECT_EQ(f.Part(Fld::SievingOptions, Sieving::Masses), "100.0;200.0;300.0;400.0");
    EXPECT_EQ(f.Part(Fld::SievingOptions, 5), "@U @");
    // The passings are stored finest sieve first, the reverse of the page's rows, and without the
    // pan.
    EXPECT_EQ(f.Part(Fld::StatValues, Stat::Grading0), "40;70;90");
    // The range "0.5-1" becomes two parts, and a separator follows each sieve.
    EXPECT_EQ(f.Part(Fld::StatValues, Stat::Grading1), "2;0.5;1;");
    page.TakeSnapshot();
    EXPECT_FALSE(page.HasUnsavedChanges());

    // A sample mass below the sieved sum leaves no loss to print, not the earlier one.
    page.SampleMass = "990";
    // The loss would be 990 - 1000 = -10 g. The 1005.0 and 5.0 written by the first computation
    // must be emptied, or they would stand beside the new masses.
    page.ComputeSieving();
    EXPECT_EQ(page.LossGrams, "--");
    EXPECT_EQ(page.LossBesidePan, "");
    EXPECT_EQ(f.Part(Fld::GradingResults, Grading::MassBefore), "");
    EXPECT_EQ(f.Part(Fld::GradingResults, Grading::Loss), "");
}

TEST(DrySievingModel, TooFewMassesOrNoMassLeaveNoResults)
{
    // Two sieves and the pan are fewer than four rows.
    Fixture f("4;2", true);
    DrySievingModel page(f.session, f.values);
    page.Start();
    Enter(page, {"100", "200", "300"});
    EXPECT_EQ(page.PctColumn[0], "--");
    EXPECT_EQ(f.Part(Fld::GradingResults, Grading::Passings), "");
    EXPECT_EQ(f.Part(Fld::GradingResults, 16), "300.0"); // the pan's mass is still written
    EXPECT_EQ(f.values.evaluations, 0);

    // Five rows of "0.0": no curve, no verdict on an empty sieving.
    Fixture g("16;8;4;2", true);
    DrySievingModel empty(g.session, g.values);
    empty.Start();
    // Blank and "0" both count as no mass. Five rows would be enough for a result, so it is the
    // zero sum that must stop the computation here.
    Enter(empty, {"", "0", "0", "", "0"});
    EXPECT_EQ(empty.PctColumn[0], "--");
    EXPECT_EQ(g.values.evaluations, 0);
    EXPECT_EQ(g.values.status, "0");
}

TEST(DrySievingModel, RunningTotalsAreComputedAsSingleMasses)
{
    Fixture f("8;4;2", true);
    f.session.IsCumulativeEntry = true;
    DrySievingModel page(f.session, f.values);
    page.Start();
    // Each single mass is the total minus the one in the row above: 100, 200, 300 and 400 of 1000
    // g. The page goes on showing the totals as entered.
    Enter(page, {"100", "300", "600", "1000"});
    EXPECT_EQ(f.Part(Fld::GradingResults, Grading::Percentages), "10.0;20.0;30.0;40.0");
    EXPECT_EQ(page.Masses[1], "300.0");
    EXPECT_EQ(page.Masses[3], "1000.0");
}

// Equal masses allow a check by hand. Nine sieves and the pan are ten rows of 10 %, so the
// retained sums run 10, 20 up to 90; they add up to 450, and divided by 100 that is 4.50. With
// seven sieves each of the eight rows has 12.5 %, the sums run from 12.5 to 87.5 and add up to
// 350, hence 3.50.
TEST(DrySievingModel, GradingNumberAndMissingSieves)
{
    struct Case
    {
        const char* name;
        const char* tower;
        // Sieves missing at the coarse end still allow a number: 63 and 31.5 add nothing to the
        // sum, and the page only shows a note.
        bool note;
        // A size missing between others, here 8 mm, leaves the number empty, as does a tower
        // without any standard sieve.
        bool notComputed;
        const char* k;
    } cases[] = {
        {"all nine", "63;31.5;16;8;4;2;1;0.5;0.25", false, false, "4.50"},
        {"coarse end missing", "16;8;4;2;1;0.5;0.25", true, false, "3.50"},
        {"gap in the middle", "63;31.5;16;4;2;1;0.5;0.25", false, true, ""},
        {"no standard sieve", "22.4;11.2;5.6;2.8", false, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(c.tower, true);
        DrySievingModel page(f.session, f.values);
        page.Start();
        // One mass for each sieve and one for the pan; RowCount is read after Start has built the
        // rows.
        std::vector<std::string> masses(static_cast<std::size_t>(page.RowCount), "100");
        Enter(page, masses);
        EXPECT_EQ(page.MissingSievesNote, c.note);
        EXPECT_EQ(page.KNotComputed, c.notComputed);
        EXPECT_EQ(page.KText, c.k);
    }
}

TEST(DrySievingModel, ClearedResultsTakeTheGradingNumberWithThem)
{
    Fixture f("16;8;4;2;1;0.5;0.25", true);
    DrySievingModel page(f.session, f.values);
    page.Start();
    Enter(page, std::vector<std::string>(8, "100"));
    ASSERT_EQ(page.KText, "3.50");
    Enter(page, std::vector<std::string>(8, "0"));
    EXPECT_EQ(page.PctColumn[0], "--");
    EXPECT_EQ(page.KText, "");
    // The computation itself empties the stored number, and the save that follows must not bring
    // 3.50 back.
    EXPECT_EQ(f.Part(Fld::SievingOptions, 12), "");
    page.StoreIntoRecord();
    EXPECT_EQ(f.Part(Fld::SievingOptions, 12), "");
}

TEST(DrySievingModel, NineteenSievesKeepTheirLabelsAndMassesInLine)
{
    const std::string tower = "63;56;45;31.5;22.4;16;11.2;8;5.6;4;2.8;2;1.4;1;0.5;0.25;0.125;0.09;0.063;0.04";
    Fixture f(tower, true);
    DrySievingModel page(f.session, f.values);
    page.Start();
    ASSERT_EQ(page.RowCount, 20); // 19 sieves and the pan; the 20th size is left out
    EXPECT_EQ(page.SieveTexts[18], "0.063");
    EXPECT_EQ(page.SieveTexts[19], "< 0.063");
    std::vector<std::string> masses(20, "50");
    Enter(page, masses);
    const std::string labels = f.Part(Fld::GradingResults, Grading::SieveLabels);
    // The last 13 characters are the finest sieve and the pan, which shows that the label list is
    // not cut short.
    EXPECT_EQ(labels.substr(labels.size() - 13), "0.063;< 0.063");
    // One point for each sieve; the pan gives none.
    EXPECT_EQ(f.values.points.GetAnz(), 19);
    EXPECT_EQ(page.Masses[20], "1000.0");
}

TEST(WetSievingModel, LossFinesAndTheOldMethod)
{
    Fixture f("8;4;2", false);
    WetSievingModel page(f.session, f.values);
    StartWashed(page);
    // The rows hold 945 g, so 5 g of the 950 g after washing are lost: 5 / 950 = 0.5 %. The fines
    // are the 50 g washed out plus the 5 g in the pan, 55 of 1000 g.
    Enter(page, {"300", "340", "300", "5"});
    EXPECT_EQ(page.LossPct, "0.5");
    EXPECT_FALSE(page.LossWarning);
    EXPECT_EQ(page.FinesPct, "5.5");
    EXPECT_EQ(page.PctColumn[3], "5.5");
    EXPECT_EQ(f.Part(Fld::GradingResults, Grading::SampleMass), "1000.0");

    // Now 15 g are missing. The loss refers to M2: 15 / 950 = 1.6 %, where 15 / 1000 would give
    // 1.5.
    Enter(page, {"300", "330", "300", "5"});
    EXPECT_EQ(page.LossPct, "1.6");
    EXPECT_TRUE(page.LossWarning);

    // The rows hold 1005 g, more than M2. No percentage is shown for such a negative loss, and the
    // earlier warning has to go.
    Enter(page, {"300", "400", "300", "5"});
    EXPECT_EQ(page.LossPct, "--");
    EXPECT_FALSE(page.LossWarning);

    // M2 is now derived as the sum on the sieves, 300 + 330 + 300 = 930, and the pan as 1000 - 930
    // = 70, which replaces the 5 entered. Both cells are therefore closed to entries.
    page.OldMethod = true;
    Enter(page, {"300", "330", "300", "5"});
    EXPECT_EQ(page.DryMassAfter, "930.0");
    EXPECT_EQ(page.Masses[3], "70.0");
    EXPECT_EQ(page.FinesPct, "7.0");
    EXPECT_FALSE(page.IsMassEditable(3));
    EXPECT_FALSE(page.IsM2Editable());

    page.StoreIntoRecord();
    EXPECT_EQ(f.Part(Fld::SievingOptions, 13), "1");
    EXPECT_EQ(f.Part(Fld::SievingOptions, Sieving::WashedAfter), "930.0");
}

// A zero has no sign: a mass typed as "-0" is a zero on the page and in the record, and so is
// a washing loss that rounds to zero from below (the sieves weigh 0.3 g more than M2). A loss in
// grams that is no zero keeps its sign.
TEST(SievingPageModel, AZeroTypedAsMinusZeroIsStoredWithoutASign)
{
    // Lists each signed zero with its field, so that a failure shows where it stands. Both
    // separators are made one before splitting. The length check passes over a lone "-", and the
    // search for another character passes over "--" and "-0.3".
    const auto signedZeros = [](const CVersuch& r) {
        std::string found;
        for (int field = 0; field < CVersuch::FieldCount; ++field) {
            std::string text(r.GetField(field));
            CStringTool::FindReplace(text, "|", ";", true);
            for (int i = 0; i < CStringTool::GetFieldCount(text, ';'); ++i) {
                const std::string item = CStringTool::GetField(text, ';', i);
                if (item.size() > 1 && item[0] == '-' && item.find_first_not_of("0.", 1) == std::string::npos)
                    found += " field " + std::to_string(field) + ": " + item;
            }
        }
        return found;
    };
    Fixture wet("8;4;2", false);
    WetSievingModel washed(wet.session, wet.values);
    StartWashed(washed);
    // The rows hold 950.3 g against 950 g, a loss of -0.3 g or -0.03 %, which rounds to zero from
    // below.
    Enter(washed, {"-0", "340", "300", "310.3"});
    washed.StoreIntoRecord();
    EXPECT_EQ(washed.Masses[0], "0.0");
    EXPECT_EQ(wet.Part(Fld::SievingOptions, Sieving::LossPercent), "0.0");
    EXPECT_EQ(wet.Part(Fld::GradingResults, Grading::Loss), "-0.3");
    EXPECT_EQ(signedZeros(wet.session.Record()), "");

    Fixture dry("8;4;2", true);
    DrySievingModel page(dry.session, dry.values);
    page.Start();
    page.SampleMass = "-0";
    // "-0.04" is no zero as typed but becomes one when rounded to one decimal.
    Enter(page, {"-0", "340", "300", "-0.04"});
    page.StoreIntoRecord();
    EXPECT_EQ(page.Masses[0], "0.0");
    EXPECT_EQ(page.SampleMass, "0.0");
    EXPECT_EQ(signedZeros(dry.session.Record()), "");
}

TEST(WetSievingModel, StoresTheMassesAsEnteredAndClearsWhatALaterEmptySievingLeaves)
{
    Fixture f("16;8;4;2", false);
    WetSievingModel page(f.session, f.values);
    page.Start();
    page.DryMassBefore = "1000.0";
    page.DryMassAfter = "950.0";
    Enter(page, {"0", "300", "340", "300", "5"});
    // Unlike the dry sieving, the pan keeps its own mass (no loss booked to it) and the sum
    // is the sum of the masses entered.
    EXPECT_EQ(f.Part(Fld::GradingResults, Grading::SieveLabels), "16;8;4;2;< 2");
    EXPECT_EQ(f.Part(Fld::GradingResults, Grading::Masses), "0.0;300.0;340.0;300.0;5.0");
    EXPECT_EQ(f.Part(Fld::GradingResults, Grading::MassSum), "945.0");
    EXPECT_EQ(page.Masses[5], "945.0");
    // The percentage sum stands in the second column, the first sum cell stays empty.
    EXPECT_EQ(page.PctColumn[5], "");
    EXPECT_EQ(page.Pct2Column[5], f.Part(Fld::GradingResults, Grading::PercentSum));
    EXPECT_FALSE(page.Pct2Column[5].empty());
    EXPECT_EQ(page.PassingColumn[4], "--");
    // Nothing lies on 16 mm, so the whole sample passes it.
    EXPECT_EQ(page.PassingColumn[0], "100");

    page.DryMassBefore.clear();
    page.DryMassAfter.clear();
    Enter(page, {"", "0", "0", "", "0"});
    for (std::size_t row = 0; row < 5; ++row) {
        EXPECT_EQ(page.PctColumn[row], "--") << row;
        EXPECT_EQ(page.PassingColumn[row], "--") << row;
        EXPECT_EQ(page.Pct2Column[row], "") << row;
    }
    EXPECT_EQ(page.Masses[5], "");
    EXPECT_EQ(page.KText, "");
    EXPECT_EQ(f.Part(Fld::GradingResults, Grading::Masses), "");
    EXPECT_EQ(f.Part(Fld::GradingResults, Grading::MassSum), "");
}

TEST(WetSievingModel, OlderRecordsTakeM1AndM2FromTheirOldPlaces)
{
    Fixture f("8;4;2", false);
    f.session.Record().SetFieldPart(Fld::MaterialTexts, Marks::SieveMass, "1000");
    f.session.Record().SetFieldPart(Fld::GradingResults, 15, "950");
    WetSievingModel page(f.session, f.values);
    page.Start();
    EXPECT_EQ(page.DryMassBefore, "1000.0");
    // The old method is recognised from the record; nothing sets it on the page here.
    EXPECT_TRUE(page.OldMethod);
}

TEST(SievingPageModel, OnlyTheModePageComputesAndTakesEntries)
{
    // Both pages share one session and ask it for the mode at each call, so switching IsDrySieving
    // below closes the dry page after it was started.
    Fixture f("8;4;2", true);
    DrySievingModel dry(f.session, f.values);
    WetSievingModel wet(f.session, f.values);
    dry.Start();
    wet.Start();
    EXPECT_TRUE(dry.IsMassEditable(0));
    EXPECT_FALSE(wet.IsMassEditable(0));
    f.session.Record().SetFieldPart(Fld::SievingResults, SieveRes::Method, "3");
    EXPECT_FALSE(dry.IsMassEditable(0)); // three sievings fill the masses

    f.session.IsDrySieving = false;
    // Enter still puts the texts into the rows; it is ComputeSieving that must neither hand over a
    // curve nor write results.
    Enter(dry, {"100", "200", "300", "400"});
    EXPECT_EQ(f.values.evaluations, 0);
    EXPECT_EQ(f.Part(Fld::GradingResults, Grading::Masses), "");
}

TEST(ValuesPageModel, OnlyATrueCrossingOfALimitCurveIsReported)
{
    // The second limit is crossed twice: the curve has 5 against 10 at 1 mm, 20 against 15 at 2 mm
    // and 50 against 60 at 4 mm. In the first case the curve only meets both limits at 16 mm, and
    // touching is no crossing.
    struct Case
    {
        const char* name;
        const char* targets;
        bool crossing;
    } cases[] = {
        {"band around the curve, both ending at 16 mm and 100 %",
         "{1;0}{2;10}{4;40}{8;70}{16;100}|0|U|{1;10}{2;30}{4;60}{8;90}{16;100}|0|O|", false},
        {"upper limit below the curve at 2 mm", "{1;10}{2;15}{4;60}{8;90}{16;100}|0|O|", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GranoSession session;
        session.IsDrySieving = true;
        session.Record().SetFieldPart(Fld::SieveTower, Tower::Sizes, "16;8;4;2;1");
        // The text spans several parts with their own separators, so it is written raw and not as
        // one part.
        session.Record().SetFieldRaw(Fld::TargetCurves, c.targets);
        ValuesPageModel values(session);
        std::string message;
        ASSERT_TRUE(values.Start(message)) << message;
        DrySievingModel page(session, values);
        page.Start();
        // Passings 100, 80, 50, 20 and 5 %.
        Enter(page, {"0", "200", "300", "300", "150", "50"});
        ASSERT_EQ(page.PassingColumn[3], "20");
        EXPECT_EQ(values.CrossesLimitCurve(), c.crossing);
        EXPECT_EQ(values.CrossingPoints().GetAnz() > 0, c.crossing);
    }
}

TEST(ValuesPageModel, PrintedValuesAreChosenByKeyInAnyLanguage)
{
    LanguageTestFolder language;
    // The language is set before the values page starts, so that its labels come out in English.
    language.UseShippedEnglish();
    GranoSession session;
    session.IsDrySieving = true;
    session.Record().SetFieldPart(Fld::SieveTower, Tower::Sizes, "16;8;4;2;1;0.063");
    // The keys stay German in the record whatever the language, so the choice cannot be matched
    // against the translated labels.
    session.Record().SetFieldPart(Fld::SievingOptions, 5, "@Bodengruppe@Kziffer@");
    ValuesPageModel values(session);
    std::string message;
    ASSERT_TRUE(values.Start(message)) << message;
    DrySievingModel page(session, values);
    page.Start();
    Enter(page, {"0", "200", "300", "300", "150", "40", "10"});
    const std::string printed = session.Record().GetFieldPart(Fld::GradingResults, Grading::Characteristics);
    // The soil group's label is translated; its row is printed all the same, and only it.
    EXPECT_EQ(printed.find("Bodengruppe"), std::string::npos);
    // A further printed row would bring another separator and raise this count.
    EXPECT_EQ(CStringTool::GetFieldCount(printed, '@'), 4) << printed;
    EXPECT_EQ(printed.find("U [-]"), std::string::npos) << printed;
    // So is the grading number's, unit and all, and the rows the window lists.
    EXPECT_NE(printed.find("Grading number [wt.-%]:"), std::string::npos) << printed;
    for (const std::string& row : values.CharacteristicRows()) {
        EXPECT_EQ(row.find("M.-%"), std::string::npos) << row;
        EXPECT_EQ(row.find("Körnungsziffer"), std::string::npos) << row;
    }
}

// The evaluation of a material's sieve requirements against the measured curve: the rows, the
// test status and the record parts the report prints.
#include "GranoFixture.h"

#include "tests/support/LanguageTestFolder.h"
#include "trelmo/records/RecordFields.h"

namespace {

// Part 0 of field 4 holds the evaluated rows as the report prints them.
constexpr int kEvaluatedRows = 0;

// Passings 100 / 80 / 50 / 20 / 3 % on 16 / 8 / 4 / 2 / 0.063 mm, drawn as a polygon.
const std::vector<std::string> kMasses = {"0", "200", "300", "300", "170", "30"};

// Run turns a material into a record, opens it and enters the masses. The tests then compare three
// views of the same evaluation: the values page, the dry or washed sieving page, and the record
// parts meant for the report and the statistics. A record part that only StoreIntoRecord fills has
// to be read after that call.
class GradingEvaluationTest : public GranoFixture
{
protected:
    // Masses run from the coarsest sieve down, with the pan last. The result is null when the
    // start fails, so a test asserts it before use.
    std::unique_ptr<GranoRun> Run(const GradingMaterial& material, const std::vector<std::string>& masses = kMasses)
    {
        // The 1000 is the sample mass in grams, and the 1 after it makes this a dry sieving; the
        // washed cases further down have 0 there.
        std::unique_ptr<GranoRun> run = Start(MakeRecord(material, "|1000|1|0"));
        if (run)
            run->Enter(masses);
        return run;
    }

    // The value of a characteristic row ("label|value...") whose label begins with the text.
    static std::string Characteristic(const GranoRun& run, const std::string& label)
    {
        // The label is passed with its closing '|', so the value runs to the next '|' or, without
        // one, to the end of the row, since substr cuts an overlong count. A missing row gives
        // "?", which stays distinct from the "-" of a value that could not be computed.
        for (const std::string& row : run.values.CharacteristicRows())
            if (row.rfind(label, 0) == 0)
                return row.substr(label.size(), row.find('|', label.size()) - label.size());
        return "?";
    }
};

} // namespace

TEST_F(GradingEvaluationTest, EachRowIsMeasuredOnTheCurveAndJudgedAgainstItsLimit)
{
    GradingMaterial material;
    // Rows are parted by '@', fields by '|'. A 1 in the fifth field judges the share retained
    // instead of the passing, a 0 in the sixth leaves the row out, and the eighth names an upper
    // sieve: from 4 to 8 mm that is 80 - 50 = 30 %.
    material.rows = "8|70-90|Sieb 8|1||1|||"
                    "@0.063|5_LE|Feinanteil|1||1|||"
                    "@2|25_GE||1||1|||"
                    "@16|0-10|Überkorn|1|1|1|||"
                    "@31.5|100_EQ||1||1|||"
                    "@0.02|3_LE||1||1|||"
                    "@4|10-40||1||1||8|"
                    "@1|0-5|nicht bewertet|1||0|||"
                    "@0.063|0-5|Kornscheide (GS)|1||1|||";
    std::unique_ptr<GranoRun> run = Run(material);
    ASSERT_TRUE(run);
    const ValuesPageModel& values = run->values;

    // An evaluated row reads name, sieve, measured value, limit and state, where 2 is met and 1 is
    // not met. The separating sieve row is entered with 0-5 and comes out with 0-3.
    EXPECT_EQ(run->Part(Fld::ShapeSettings, kEvaluatedRows),
              "{Sieb 8: @8@80@70-90@2@}{Feinanteil: @0.063@3.0@<= 5@2@}{@2@20@>= 25@1@}"
              "{Überkorn: @16@0@0-10@2@}{@31.5@100@= 100@2@}{@0.02@@<= 3@1@}{@4-8@30@10-40@2@}"
              "{Kornscheide (GS): @0.063@3.0@0-3@2@}");
    // Nine rows went in; the one marked as not evaluated is dropped rather than shown without a
    // state.
    ASSERT_EQ(values.RequirementRows().size(), 8u);
    EXPECT_EQ(values.RequirementRows()[6].sieves, "4 - 8");
    EXPECT_EQ(values.RequirementRows()[5].measured, "") << "below the curve: no value, not met";
    EXPECT_EQ(values.RequirementRows()[5].state, 1);
    // One unmet row is enough for 9; with every row met the status is 8.
    EXPECT_EQ(values.StatusText(), "9");
    // In the order of the rows: 2 mm passes 20 % where 25 % is the least, and 0.02 mm has no
    // value.
    EXPECT_EQ(values.FailingSieves(), (std::vector<std::string>{"2", "0.02"}));
    EXPECT_EQ(values.MetCount(), 6);
    EXPECT_EQ(values.NotMetCount(), 2);
    EXPECT_FALSE(values.CrossesLimitCurve());

    // Stored, the failing sieves go to the statistics and the status to the test list.
    run->dry.StoreIntoRecord();
    EXPECT_EQ(run->Part(Fld::StatValues, Stat::Grading1), "2;0.02;");
    // The statistics list the passings from the finest sieve up, the reverse of the order in which
    // the masses are entered.
    EXPECT_EQ(run->Part(Fld::StatValues, Stat::Grading0), "3.0;20;50;80;100");
    EXPECT_NE(run->session.Record().GetTestList().find("[VA_SIEBL:9]"), std::string::npos);
}

// The requirement names the programs write show in the window's language; the record keeps
// them in German, as other installations read them, and a name the user gave stays as given.
// A limit written with a decimal comma shows with the window's decimal mark and is kept as
// written.
TEST_F(GradingEvaluationTest, ProgramRequirementNamesShowInTheWindowsLanguage)
{
    LanguageTestFolder language;
    language.UseShippedEnglish();
    GradingMaterial material;
    material.rows = "8|70-90|Sieb 8|1||1|||@16|0-10|Überkorn|1|1|1|||@0.063|0-5|Kornscheide (GS)|1||1|||"
                    "@0.063|3,5_LE|Feinanteil f3,5|1||1|||";
    std::unique_ptr<GranoRun> run = Run(material);
    ASSERT_TRUE(run);
    std::vector<std::string> names;
    std::vector<std::string> limits;
    for (const auto& row : run->values.RequirementRows()) {
        names.push_back(row.name);
        limits.push_back(row.limit);
    }
    // The last name keeps its comma although it looks like a number, because it is the user's
    // text. Only the limit beside it, 3,5, changes its decimal mark.
    EXPECT_EQ(names, (std::vector<std::string>{"Sieb 8", "Oversize", "Separating sieve (GS)", "Feinanteil f3,5"}));
    EXPECT_EQ(limits, (std::vector<std::string>{"70-90", "0-10", "0-3", "<= 3.5"}));
    // The same run with the English display must leave the German names and the typed 3,5 in the
    // record.
    EXPECT_EQ(run->Part(Fld::ShapeSettings, kEvaluatedRows),
              "{Sieb 8: @8@80@70-90@2@}{Überkorn: @16@0@0-10@2@}{Kornscheide (GS): @0.063@3.0@0-3@2@}"
              "{Feinanteil f3,5: @0.063@3.0@<= 3,5@2@}");
}

// Both ends of a range belong to it, and LE and GE include their limit; LT does not. At 80 %,
// 80_LE is met and 80_LT is not, while 81_LT is.
TEST_F(GradingEvaluationTest, PassingsInsideOnAndOutsideALimit)
{
    struct Case
    {
        const char* row;
        // 2 for met, 1 for not met.
        int state;
    };
    // The curve passes 80 % at 8 mm; the last two rows judge the 20 % retained there.
    const Case cases[] = {
        {"8|70-90||1||1|||", 2}, {"8|80-90||1||1|||", 2}, {"8|70-80||1||1|||", 2},  {"8|81-90||1||1|||", 1},
        {"8|80_LE||1||1|||", 2}, {"8|79_LE||1||1|||", 1}, {"8|80_GE||1||1|||", 2},  {"8|81_GE||1||1|||", 1},
        {"8|80_LT||1||1|||", 1}, {"8|81_LT||1||1|||", 2}, {"8|20_LE||1|1|1|||", 2}, {"8|19_LE||1|1|1|||", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        GradingMaterial material;
        material.rows = c.row;
        std::unique_ptr<GranoRun> run = Run(material);
        ASSERT_TRUE(run);
        ASSERT_EQ(run->values.RequirementRows().size(), 1u);
        EXPECT_EQ(run->values.RequirementRows()[0].state, c.state);
        // With a single row the overall status has to follow that row's state.
        EXPECT_EQ(run->values.StatusText(), c.state == 2 ? "8" : "9");
    }
}

TEST_F(GradingEvaluationTest, WithoutRowsTheStatusStaysComputedAndThePartsAreWritten)
{
    std::unique_ptr<GranoRun> run = Run(GradingMaterial());
    ASSERT_TRUE(run);
    // 1 means evaluated with nothing to judge. It differs from 8 and 9, which need at least one
    // row, and from 0, which a sieving without a verdict gets.
    EXPECT_EQ(run->values.StatusText(), "1");
    EXPECT_EQ(run->values.MetCount(), 0);
    EXPECT_EQ(run->values.NotMetCount(), 0);
    EXPECT_EQ(run->Part(Fld::ShapeSettings, kEvaluatedRows), "");
    EXPECT_NE(run->Part(Fld::GradingResults, Grading::Characteristics), "");
}

TEST_F(GradingEvaluationTest, EmptyOrZeroMassesAreNotEvaluated)
{
    GradingMaterial material;
    material.rows = "8|70-90||1||1|||@2|25_GE||1||1|||";
    std::unique_ptr<GranoRun> run = Run(material, {"", "", "", "", "", ""});
    ASSERT_TRUE(run);
    EXPECT_TRUE(run->values.RequirementRows().empty());
    // Requirements without measured values must not count as unmet, or a freshly opened test would
    // show as failed.
    EXPECT_NE(run->values.StatusText(), "9");
    EXPECT_EQ(run->Part(Fld::ShapeSettings, kEvaluatedRows), "");
    EXPECT_EQ(run->dry.PassingColumn[0], "--");
}

// At 63 mm 100 % passes against an upper limit of 97 to 99, at 50 mm 95 % against 90, yet these
// rows count as met. The marker and the two record parts tell whether a tolerance was used and
// which footnotes apply.
TEST_F(GradingEvaluationTest, RailwayBallastToleratesFullPassingsAt50And63mm)
{
    struct Case
    {
        const char* name;
        const char* standard;
        const char* limit63;
        const char* limit50;
        const char* dry;
        const char* tolerance; // 18.9
        const char* undersize; // 18.10
        // A '*' marks a row met only through the tolerance, '**' the undersize row of a dry
        // sieving.
        const char* markers;   // of the rows 63, 50, 0.5
    };
    const Case cases[] = {
        {"standard ballast, both tolerated", "DIN EN 13450 / DBS 918061", "97-99", "70-90", "1", "1", "1", "* * **"},
        {"standard ballast, limits met", "DIN EN 13450 / DBS 918061", "97-100", "70-99", "1", "0", "1", "  **"},
        {"other railway material: rows pass, no footnote", "TL Gestein", "97-99", "70-90", "1", "0", "1", "* * **"},
        {"washed: no undersize note", "DIN EN 13450 / DBS 918061", "97-99", "70-90", "0", "1", "0", "* * "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GradingMaterial material;
        // The key is the same in all four cases, so what differs between the first and the third
        // comes from the standard alone: the rows pass in both, but the tolerance note is set only
        // in the first.
        material.key = "[SDM-DBDBDB-GS-0001]";
        material.tower = "63;50;40;31.5;22.4;0.5";
        material.standard = c.standard;
        material.rows = std::string("63|") + c.limit63 + "||1||1|||@50|" + c.limit50 + "||1||1|||@0.5|1.0_LE||1||1|||";
        std::unique_ptr<GranoRun> run = Start(MakeRecord(material, std::string("|10000|") + c.dry));
        ASSERT_TRUE(run);
        // Passings 100 / 95 / 65 / 25 / 5 / 0.8 %; washed, nothing but the pan's 80 g went out.
        run->wet.DryMassBefore = "10000";
        run->wet.DryMassAfter = "10000";
        run->Enter({"0", "500", "3000", "4000", "2000", "420", "80"});
        const ValuesPageModel& values = run->values;
        ASSERT_EQ(values.RequirementRows().size(), 3u);
        std::string markers;
        for (std::size_t i = 0; i < values.RequirementRows().size(); ++i) {
            // The blank is added even after an empty marker, so the position stays readable: two
            // blanks before "**" mean that the first two rows have none.
            markers += (i ? " " : "") + values.RequirementRows()[i].marker;
            // Every case expects met here, including the rows whose passing lies above the written
            // limit.
            EXPECT_EQ(values.RequirementRows()[i].state, 2) << values.RequirementRows()[i].sieves;
        }
        EXPECT_EQ(markers, c.markers);
        EXPECT_EQ(values.RequirementRows()[0].measured, "100.0");
        EXPECT_EQ(values.RequirementRows()[2].measured, "0.8");
        EXPECT_EQ(run->Part(Fld::MaterialTexts, Marks::BallastTolerance), c.tolerance);
        EXPECT_EQ(run->Part(Fld::MaterialTexts, Marks::Undersize), c.undersize);
        // The page's flag and the stored part must agree, as both tell of the same tolerance.
        EXPECT_EQ(values.AlternativeRuleMet(), std::string(c.tolerance) == "1");
        EXPECT_EQ(values.StatusText(), "8");
    }
}

TEST_F(GradingEvaluationTest, TheUValueRowAndThePrintedCharacteristics)
{
    GradingMaterial material;
    // The material has no sieve rows, so the one row evaluated below comes from this secondary
    // requirement.
    material.secondary = "[VA_UWERT|3_GE]";
    std::unique_ptr<GranoRun> run = Run(material);
    ASSERT_TRUE(run);
    run->values.SetPrintKeys("@U @C @");
    // The keys were changed after the masses had been entered; computing again brings the stored
    // characteristics in line with the new choice.
    run->dry.ComputeSieving();
    const std::string u = Characteristic(*run, "U [-]:|");
    const std::string cc = Characteristic(*run, "Cc [-]:|");
    // Rules out that the comparisons below hold merely because every place shows "-".
    ASSERT_NE(u, "-");
    EXPECT_EQ(run->Part(Fld::GradingResults, Grading::Characteristics), "U [-]:@" + u + "@Cc [-]:@" + cc);
    ASSERT_EQ(run->values.RequirementRows().size(), 1u);
    EXPECT_EQ(run->values.RequirementRows()[0].name, "U-Wert");
    EXPECT_EQ(run->values.RequirementRows()[0].measured, u);

    // A curve that never reaches 10 % has no d10 and so no U: the row cannot be met.
    GradingMaterial coarse = material;
    // The passings become 100 / 60 / 30 %, so the finest sieve already lies above the 10 % that
    // d10 needs. The requirement on U is carried over with the copy.
    coarse.tower = "16;8;4";
    std::unique_ptr<GranoRun> second = Run(coarse, {"0", "400", "300", "300"});
    ASSERT_TRUE(second);
    ASSERT_EQ(second->values.RequirementRows().size(), 1u);
    EXPECT_EQ(second->values.RequirementRows()[0].measured, "-");
    // A value that cannot be determined counts as not met, unlike masses that were never entered,
    // which give no row at all.
    EXPECT_EQ(second->values.RequirementRows()[0].state, 1);
    EXPECT_EQ(second->Part(Fld::GradingResults, Grading::CharacteristicNote), "Soll >= 3 nicht erfüllt");
    EXPECT_EQ(second->values.StatusText(), "9");
}

// The first three limit curves touch the measured one only at 16 mm, where both reach 100 %. The
// last asks for at least 30 % at 2 mm, where 20 % pass, but lies below the curve again at 4 mm
// with 40 against 50 %, so it truly crosses.
TEST_F(GradingEvaluationTest, ALimitCurveEndingWhereTheCurveEndsIsNoCrossing)
{
    struct Case
    {
        const char* name;
        const char* curves;
        bool crossing;
    };
    // The measured curve: 100 / 80 / 50 / 20 / 3 % on 16 .. 0.063 mm.
    const Case cases[] = {
        {"upper limit ending at 16 mm with 100 %", "{0.063;5}{2;30}{4;60}{8;90}{16;100}|0|O", false},
        {"lower limit ending at 16 mm with 100 %", "{0.063;0}{2;10}{4;40}{8;70}{16;100}|0|U", false},
        {"lower limit as a spline", "{0.063;0}{2;10}{4;40}{8;70}{16;100}|1|U", false},
        {"limit cutting through the curve", "{0.063;0}{2;30}{4;40}{8;70}{16;100}|0|U", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CVersuch record = MakeRecord(GradingMaterial(), "|1000|1|0");
        // Points of size and passing, then 0 for a polygon or 1 for a spline, then O for an upper
        // or U for a lower limit. It goes into the record before the start, since the run is
        // opened from that record.
        record.SetFieldRaw(11, c.curves);
        std::unique_ptr<GranoRun> run = Start(record);
        ASSERT_TRUE(run);
        run->Enter(kMasses);
        EXPECT_EQ(run->values.CrossesLimitCurve(), c.crossing);
        // The list of points has to agree with the flag: empty without a crossing, filled with
        // one.
        EXPECT_EQ(run->values.CrossingPoints().IsEmpty(), !c.crossing);
    }
}

TEST_F(GradingEvaluationTest, AWashedSievingPassesAtEachSieveAllThatItAndTheSievesAboveDidNotRetain)
{
    GradingMaterial material;
    material.tower = "16;8;4;0.063";
    material.rows = "16|100_EQ||1||1|||@8|65-75||1||1|||";
    // Washed, one passing decimal, M1 1000 g and M2 952 g; 945 g weighed, so 7 g went missing.
    const std::string options = "||0|0|||1|1000|952";
    std::unique_ptr<GranoRun> run = Start(MakeRecord(material, options));
    ASSERT_TRUE(run);
    ASSERT_FALSE(run->session.IsDrySieving);
    run->Enter({"0", "300", "400", "240", "5"});
    const WetSievingModel& wet = run->wet;

    // The top sieve held nothing: it passes 100 and "= 100" is met.
    EXPECT_EQ(wet.PassingColumn[0], "100.0");
    // Passings are reckoned from M1 by what was retained: 1000 - 300 - 400 - 240 leaves 60 g, or
    // 6.0 %. The missing 7 g therefore count as passed.
    EXPECT_EQ(wet.PassingColumn[3], "6.0");
    ASSERT_EQ(run->values.RequirementRows().size(), 2u);
    EXPECT_EQ(run->values.RequirementRows()[0].measured, "100.0");
    EXPECT_EQ(run->values.RequirementRows()[0].state, 2);
    EXPECT_EQ(run->values.RequirementRows()[1].measured, "70.0");
    EXPECT_EQ(run->values.StatusText(), "8");
    // The loss, the fines standing as the pan's share and the percentage total are as weighed.
    EXPECT_EQ(wet.LossPct, "0.7");
    // M2 less the weighed masses: 952 - 945 = 7 g, which is 0.7 % of M1.
    EXPECT_EQ(wet.LossGramsWet, "7.0");
    // The 48 g washed out, 1000 - 952, and the 5 g in the pan make 53 g, or 5.3 %. This is less
    // than the 6.0 % passing at 0.063 mm by just the loss.
    EXPECT_EQ(wet.FinesPct, "5.3");
    EXPECT_EQ(wet.PctColumn[4], "5.3");
    EXPECT_EQ(wet.Pct2Column[4], "5.3");
    // 0 + 30 + 40 + 24 + 5.3 gives 99.3; the 0.7 % lost is left visible instead of being spread
    // over the sieves.
    EXPECT_EQ(wet.Pct2Column[5], "99.3");

    // Saved, the transfer file holds what the pages show.
    run->wet.StoreIntoRecord();
    std::string message;
    ASSERT_TRUE(run->session.WriteTransferFile(message)) << message;
    CVersuch back;
    // Only field 0 is filled beforehand, so the parts compared below have come through the file.
    back.SetFieldRaw(0, std::string(run->session.Record().GetField(0)));
    ASSERT_EQ(SiebTransferFile::ReadHandBack(m_path, back), SiebTransferFile::ReadStatus::Read);
    EXPECT_EQ(back.GetFieldPart(Fld::GradingResults, Grading::Passings), "100.0;70.0;30.0;6.0;0.0");
    // The pan has the number 0.0 in the passings but a "-" in the texts, so the two parts are not
    // interchangeable.
    EXPECT_EQ(back.GetFieldPart(Fld::GradingResults, Grading::PassingTexts), "100.0;70.0;30.0;6.0;-");
    EXPECT_EQ(back.GetFieldPart(Fld::StatValues, Stat::Grading0), "6.0;30.0;70.0;100.0");
    EXPECT_EQ(back.GetFieldPart(Fld::ShapeSettings, kEvaluatedRows), "{@16@100.0@= 100@2@}{@8@70.0@65-75@2@}");
    EXPECT_EQ(back.GetFieldPart(Fld::GradingResults, Grading::PercentSum), "99.3");
    EXPECT_EQ(back.GetFieldPart(Fld::GradingResults, Grading::Loss), "7.0");
    EXPECT_EQ(back.GetFieldPart(Fld::SievingOptions, Sieving::LossPercent), "0.7");
    EXPECT_EQ(back.GetFieldPart(Fld::SievingOptions, Sieving::Fines), "5.3");
    EXPECT_NE(back.GetTestList().find("[VA_SIEBL:8]"), std::string::npos);

    // The old method derives M2 and the pan from M1 and has no loss to add.
    CVersuch old = MakeRecord(material, options);
    // Part 13 of the options switches to the old method; everything else in the record stays the
    // same, so the differences below stem from it.
    old.SetFieldPart(Fld::SievingOptions, 13, "1");
    std::unique_ptr<GranoRun> oldRun = Start(old);
    ASSERT_TRUE(oldRun);
    oldRun->Enter({"0", "300", "400", "240"});
    // Only four masses were entered. The pan takes what is left of M1, 1000 - 940 = 60 g, and so
    // the fines read 6.0 % where the weighed run has 5.3 %.
    EXPECT_EQ(oldRun->wet.Masses[4], "60.0");
    EXPECT_EQ(oldRun->wet.FinesPct, "6.0");
    EXPECT_EQ(oldRun->Part(Fld::GradingResults, Grading::Passings), "100.0;70.0;30.0;6.0;0.0");
}

TEST_F(GradingEvaluationTest, AWashedSievingWithOnlyM1TypedGetsNoVerdict)
{
    GradingMaterial material;
    // Were the whole 2000 g taken as having passed, 16 mm would be met with 100 % and the other
    // two rows would fail. None of these verdicts may appear.
    material.rows = "16|100_EQ||1||1|||@8|70-90||1||1|||@0.063|5_LE||1||1|||";
    std::unique_ptr<GranoRun> run = Start(MakeRecord(material, "||0|0|||1|2000|"));
    ASSERT_TRUE(run);
    run->Enter({});
    EXPECT_TRUE(run->values.RequirementRows().empty());
    // 0 stands for no verdict; it is stored in the test list as well, so the test does not pass
    // for an evaluated one.
    EXPECT_EQ(run->values.StatusText(), "0");
    EXPECT_EQ(run->wet.PctColumn[0], "--");
    EXPECT_EQ(run->wet.PassingColumn[0], "--");
    run->wet.StoreIntoRecord();
    EXPECT_NE(run->session.Record().GetTestList().find("[VA_SIEBL:0]"), std::string::npos);
    EXPECT_EQ(run->Part(Fld::ShapeSettings, kEvaluatedRows), "");

    // The old method derives no pan from M1 alone.
    CVersuch old = MakeRecord(material, "||0|0|||1|2000|");
    old.SetFieldPart(Fld::SievingOptions, 13, "1");
    std::unique_ptr<GranoRun> oldRun = Start(old);
    ASSERT_TRUE(oldRun);
    oldRun->Enter({});
    EXPECT_TRUE(oldRun->values.RequirementRows().empty());
    EXPECT_EQ(oldRun->values.StatusText(), "0");
    // Index 5 is the pan below the five sieves. M1 minus nothing would put the full 2000 g there,
    // hence the "--".
    EXPECT_EQ(oldRun->wet.Masses[5], "--");
}

TEST_F(GradingEvaluationTest, TheCountersStayEmptyUntilSomethingIsEvaluated)
{
    GradingMaterial material;
    material.rows = "8|70-90||1||1|||@2|25_GE||1||1|||";
    std::unique_ptr<GranoRun> run = Run(material, {"", "", "", "", "", ""});
    ASSERT_TRUE(run);
    EXPECT_EQ(run->values.MetCountText(), "");
    EXPECT_EQ(run->values.NotMetCountText(), "");
    // The same run goes from blank to evaluated and back, which shows that the counters follow the
    // masses: 80 % at 8 mm is met, 20 % at 2 mm misses the 25 %.
    run->Enter(kMasses);
    EXPECT_EQ(run->values.MetCountText(), "1");
    EXPECT_EQ(run->values.NotMetCountText(), "1");
    // Zeros throughout are treated like blanks, and the earlier counts of 1 must vanish rather
    // than linger.
    run->Enter({"0", "0", "0", "0", "0", "0"});
    EXPECT_EQ(run->values.MetCountText(), "");
    EXPECT_EQ(run->values.NotMetCountText(), "");

    // Evaluated without any requirement: both counters read 0.
    std::unique_ptr<GranoRun> none = Run(GradingMaterial());
    ASSERT_TRUE(none);
    EXPECT_EQ(none->values.MetCountText(), "0");
    EXPECT_EQ(none->values.NotMetCountText(), "0");
}

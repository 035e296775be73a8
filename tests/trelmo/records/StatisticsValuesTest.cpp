// The column texts of a statistics file: merged towers, grading columns and summary rows.
#include "tests/trelmo/records/StatisticsRecords.h"
#include "trelmo/records/StatisticsRows.h"
#include "trelmo/records/StatisticsValues.h"

#include <gtest/gtest.h>

TEST(StatisticsValuesTest, MergeSieveTowers)
{
    struct Case
    {
        std::vector<std::string> towers;
        std::string merged;
    };
    const Case cases[] = {
        {{"63;31.5;2", "2;8"}, "2;8;31.5;63"},
        {{"2;2.0;1"}, "1;2;2.0"},          // the same value written twice stays twice
        {{"16;;8", "4"}, "4;16"},          // a tower ends at its first empty size
        {{"0,5;0.25", "1"}, "0.25;0,5;1"}, // a comma is a decimal mark
        {{""}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CStatisticsValues::MergeSieveTowers(c.towers), c.merged);
}

TEST(StatisticsValuesTest, GradingColumnsOverTheMergedTower)
{
    // A size the record lacks gives an empty column; a marked size "8.0" marks the column "8".
    EXPECT_EQ(CStatisticsValues::FormatSieveLineValues("2;8;31.5;63", "8;2", "90;40", "8.0;"), "40;90_*;;");
    EXPECT_EQ(CStatisticsValues::FormatSieveLineValues("2;8", "8;2", "90;40", ""), "40;90");
    EXPECT_EQ(CStatisticsValues::FormatSieveLineValues("1;2", "2;1", "90", "1;"), "_*;90");
    EXPECT_EQ(CStatisticsValues::FormatSieveLineValues("", "8;2", "90;40", ""), "");
}

TEST(StatisticsValuesTest, MarkedSizesFromTheGradingRequirements)
{
    CVersuch r =
        stats_records::MakeRecord("12-3-1", "20250303", stats_records::Kies(), "0.063;2;8;16", "3;40;80;100", "");
    // Groups whose fifth item is "1": a size, a range of two sizes, and the fine-content rows.
    r.SetFieldPart(Fld::ShapeSettings, 0, "{a@8@x@y@1}{b@2-16@x@y@1}{0,063 mm@@x@y@1}{c@4@x@y@1}{d@2@x@y@0}");
    EXPECT_EQ(CStatisticsValues::CollectMarkedSieveSizes(r), "8;2;16;0.063;");
    r.SetFieldPart(Fld::StatValues, Stat::Grading0, "");
    EXPECT_EQ(CStatisticsValues::CollectMarkedSieveSizes(r), "");
}

// Group 0 ends with the two alkali classes, read by their keys: a key that only ends in
// "E_O" or a value that names one is not the class.
TEST(StatisticsValuesTest, AlkaliClassesByTheirKeys)
{
    struct Case
    {
        const char* alkali;
        const char* classes;
    };
    const Case cases[] = {
        {"A0:2843.5|E_O:EI-O|E_OF:EI-OF|KG1:0|", "EI-O EI-OF"},
        {"E_OF:EII-OF|", " EII-OF"},
        {"XE_O:wrong|M013:E_O:x|E_O:EIII-O;a|", "EIII-O,a "},
        {"", " "},
    };
    for (const Case& c : cases) {
        CVersuch r = stats_records::MakeRecord("12-3-1", "20250303", stats_records::Kies(), "8;2", "90;40", "");
        r.SetFieldRaw(Fld::Alkali, c.alkali);
        const std::string value = CStatisticsValues::FormatStatisticsTestValues(r, "2;8");
        const std::string group0 = value.substr(0, value.find('}'));
        EXPECT_EQ(group0.substr(group0.rfind(';') + 1), c.classes) << c.alkali;
    }
}

// The crushed faces give two columns, the > 50 % share and the rounded share: each keeps the
// failure mark the editor stored with it, whichever failed; the test's status alone marks none.
TEST(StatisticsValuesTest, CrushedFacesColumnsKeepTheirOwnMarks)
{
    struct Case
    {
        const char* stored;
        const char* tests;
        const char* columns; // secondary columns 3 and 4
    };
    const Case cases[] = {
        {"89@3_*@74@15@8", "[VA_BRUCH:9]", "89;3_*"},
        {"40_*@1@30@10@4", "[VA_BRUCH:9]", "40_*;1"},
        {"40_*@12_*@30@10@4_*", "[VA_BRUCH:9]", "40_*;12_*"},
        {"95@1@80@15@4", "[VA_BRUCH:8]", "95;1"},
        {"95@1@80@15@4", "[VA_BRUCH:9]", "95;1"},
        {"95@1_*@80@15@4", "[VA_GRUND:1]", ";"}, // a test the record does not hold
        {"", "[VA_BRUCH:9]", ";"},
    };
    for (const Case& c : cases) {
        CVersuch r = stats_records::MakeRecord("12-3-1", "20250303", stats_records::Kies(), "8;2", "90;40",
                                               std::string("[VA_GRUND:1][VA_SIEBL:1]") + c.tests);
        r.SetFieldPart(Fld::StatValues, Stat::Crushed, c.stored);
        const std::string value = CStatisticsValues::FormatStatisticsTestValues(r, "2;8");
        const std::string secondary = CStatisticsValues::Groups(value)[2];
        std::size_t start = 0;
        for (int k = 0; k < 3; ++k)
            start = secondary.find(';', start) + 1;
        const std::size_t end = secondary.find(';', secondary.find(';', start) + 1);
        EXPECT_EQ(secondary.substr(start, end - start), c.columns) << c.stored << " " << c.tests;
    }
}

TEST(StatisticsValuesTest, FormatDotDate)
{
    EXPECT_EQ(CStatisticsValues::FormatDotDate("20250303083000"), "03.03.2025");
    EXPECT_EQ(CStatisticsValues::FormatDotDate("2025030"), "2025030");
}

namespace {

// A "VERSUCH" value with the grading and secondary-test groups given.
std::string Value(const std::string& grading, const std::string& tests)
{
    return "{x}{" + grading + "}{" + tests + "}{;}{}{}";
}

} // namespace

TEST(StatisticsRowsTest, ColumnsWithNoneOneAndSeveralValues)
{
    // Column 0 has two values, column 1 one, column 2 none and the text "-" (no number);
    // the secondary tests: particle shape, one further test, and the last test, which is left out.
    const auto rows = CStatisticsRows::Compute({Value("10;4;", "21_#;0;9;"), Value("20;;-", "22;0;7;")}, "");
    EXPECT_EQ(rows[CStatisticsRows::Mean], "{15.0;4.0;}{21.5;0.0}");
    EXPECT_EQ(rows[CStatisticsRows::Deviation], "{7.1;;}{0.7;0.0}");
    EXPECT_EQ(rows[CStatisticsRows::Variation], "{47.1;;}{3.3;}"); // mean 0: no coefficient
    EXPECT_EQ(rows[CStatisticsRows::Minimum], "{10.0;4.0;}{21.0;0.0}");
    EXPECT_EQ(rows[CStatisticsRows::Maximum], "{20.0;4.0;}{22.0;0.0}");
    EXPECT_EQ(rows[CStatisticsRows::Range], "{10.0;0.0;}{1.0;0.0}");
}

TEST(StatisticsRowsTest, ParticleShapeMeanAgainstItsLimit)
{
    struct Case
    {
        std::string limit;
        std::string shape;
        std::string mean;
    };
    const Case cases[] = {
        {"20_LE", "21.3", "{1.0}{21.3_*;0.0}"}, {"20_LE", "20.0", "{1.0}{20.0;0.0}"}, {"", "99", "{1.0}{99.0;0.0}"},
        {"5-30", "21.3", "{1.0}{21.3;0.0}"}, // a range is a range, not its first number
        {"5-30", "31", "{1.0}{31.0_*;0.0}"},
    };
    for (const Case& c : cases) {
        const auto rows = CStatisticsRows::Compute({Value("1", c.shape + "_*;0;1;")}, c.limit);
        EXPECT_EQ(rows[CStatisticsRows::Mean], c.mean) << c.limit << " " << c.shape;
    }
}

// A limit without an operator is an upper limit, as the particle-shape editors read it; a
// token whose limit has no number is no requirement.
TEST(StatisticsRowsTest, BareShapeLimitIsAnUpperLimit)
{
    std::vector<std::string> values;
    for (const char* shape : {"22.0", "20.6", "21.0", "21.6"})
        values.push_back(Value("1", std::string(shape) + ";0;1;"));
    EXPECT_EQ(CStatisticsRows::Compute(values, "20")[CStatisticsRows::Mean], "{1.0}{21.3_*;0.0}");

    const struct
    {
        std::string limit;
        std::string shape;
        std::string mean;
    } cases[] = {
        {"20", "20.0", "{1.0}{20.0;0.0}"}, {"20,5", "20.6", "{1.0}{20.6_*;0.0}"}, {"20_Z", "20.6", "{1.0}{20.6_*;0.0}"},
        {"_LE", "99", "{1.0}{99.0;0.0}"},  {"n.b.", "99", "{1.0}{99.0;0.0}"},
    };
    for (const auto& c : cases) {
        const auto rows = CStatisticsRows::Compute({Value("1", c.shape + ";0;1;")}, c.limit);
        EXPECT_EQ(rows[CStatisticsRows::Mean], c.mean) << c.limit << " " << c.shape;
    }
}

// Large values are real values too, not the ends of the range.
TEST(StatisticsRowsTest, ValuesBeyondNineHundredNinetyNine)
{
    const auto rows = CStatisticsRows::Compute({Value("1500", "0;0;"), Value("-1200", "0;0;")}, "");
    EXPECT_EQ(rows[CStatisticsRows::Minimum], "{-1200.0}{0.0}");
    EXPECT_EQ(rows[CStatisticsRows::Maximum], "{1500.0}{0.0}");
}

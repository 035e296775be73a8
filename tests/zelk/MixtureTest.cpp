// The mixture of two materials worked out by hand, and its evaluation.
#include "common/NumberText.h"
#include "common/kurve/RequirementSet.h"
#include "zelk/Material.h"
#include "zelk/Mixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

CMaterial Graded(const std::string& sizes, const std::string& passings)
{
    CMaterial m;
    m.FromText("[1 M|" + sizes + "|" + passings + "]", "[500|1|0]", "|");
    return m;
}

// A: 100/80/30/10 at 8/4/2/1 mm; B: 100/70/20 at 2/1/0.5 mm; tower 8, 5, 2, 1, 0.5 mm.
//   A at 5 mm: 80 + (lg 5 - lg 4) / (lg 8 - lg 4) x 20 = 86.44; below 1 mm: 0.
//   B above 2 mm: 100.
//   600/400: 100, 91.86, 58, 34, 8.
struct TwoMaterials : ::testing::Test
{
    std::vector<CMaterial> materials = {Graded("8;4;2;1", "100;80;30;10"), Graded("2;1;0.5", "100;70;20")};
    CMixture mixture;
    void SetUp() override { mixture.Compute(materials, {600, 400}, "0.5;1;2.0;5.0;8"); }
};

} // namespace

TEST(MixtureTest, MaterialAtTheTowerSieves)
{
    const std::vector<double> tower = {16, 8, 5, 2, 1, 0.5};
    const std::vector<double> a = CMixture::TowerPassings(Graded("8;4;2;1", "100;80;30;10"), tower);
    ASSERT_EQ(a.size(), 6u);
    EXPECT_DOUBLE_EQ(a[0], 100.0) << "coarser than the material";
    EXPECT_DOUBLE_EQ(a[1], 100.0) << "its own largest sieve counts as inside";
    EXPECT_NEAR(a[2], 86.4386, 1e-3);
    EXPECT_DOUBLE_EQ(a[3], 30.0);
    EXPECT_DOUBLE_EQ(a[4], 10.0);
    EXPECT_DOUBLE_EQ(a[5], 0.0) << "finer than the material, after its range";

    const std::vector<double> between = CMixture::TowerPassings(Graded("4;3", "100;50"), {8, 2});
    EXPECT_EQ(between, (std::vector<double>{100.0, 100.0})) << "a range that covers no tower sieve";
}

TEST_F(TwoMaterials, PassingsAndRetained)
{
    ASSERT_EQ(mixture.Points().size(), 5u);
    EXPECT_DOUBLE_EQ(mixture.Points()[0].size, 8.0);
    EXPECT_EQ(mixture.PassingTexts(), (std::vector<std::string>{"100.0", "91.9", "58.0", "34.0", "8.0", "-"}));
    EXPECT_EQ(mixture.RetainedTexts(), (std::vector<std::string>{"0.0", "8.1", "33.9", "24.0", "26.0", "8.0"}));
    EXPECT_DOUBLE_EQ(mixture.Points()[1].retained, 8.1);

    double passing = 0.0;
    ASSERT_TRUE(mixture.PassingAt(4.0, passing));
    EXPECT_DOUBLE_EQ(passing, 0.6 * 80.0 + 0.4 * 100.0) << "A measured at 4 mm, B above its range";
    ASSERT_EQ(mixture.ReadPoints().size(), 1u);
    EXPECT_DOUBLE_EQ(mixture.ReadPoints()[0].passing, passing) << "the marker sits at the value read";
    ASSERT_TRUE(mixture.PassingAt(2.0, passing));
    EXPECT_DOUBLE_EQ(passing, 58.0);
    EXPECT_EQ(mixture.ReadPoints().size(), 1u) << "a tower sieve is no read point";
    EXPECT_FALSE(mixture.PassingAt(10.0, passing));
}

TEST_F(TwoMaterials, Evaluation)
{
    // Rows: sieve|limit|name|-|residue|evaluate|text|second sieve
    const std::string rows = "4|50-70|Körnung||0|1||"
                             "@45|90_GE|Körnung||0|1||"
                             "@45|5_LE|Überkorn||1|1||"
                             "@0.01|5_LE|Feines||0|1||"
                             "@2|40_GE|Rückstand||1|1||"
                             "@1|20-30|Fraktion||0|1||2"
                             "@8|0_GE|Aus||0|0||";
    RequirementSet requirements;
    requirements.Set("", "{0}{1}{2}{3}{" + rows + "}{5}{6}");
    mixture.Evaluate(requirements);

    std::vector<std::string> texts;
    for (const MixEvaluationRow& row : mixture.Rows())
        texts.push_back(row.ToText());
    EXPECT_EQ(texts,
              (std::vector<std::string>{
                  "{Fraktion: @1-2@24.0@20-30@2}", // 58.0 - 34.0 on the mixture curve
                  "{Rückstand: @2@42.0@>= 40@2}",  // 100 - 58
                  "{Feines: @0.01@@<= 5@1}",       // below the tower: not evaluable
                  "{Überkorn: @45@0.0@<= 5@2}",    // nothing stays on a sieve above the tower
                  "{Körnung: @45@100.0@>= 90@2}",
                  "{Körnung: @4@88.0@50-70@1}",
              }));
    EXPECT_EQ(mixture.MetCount(), 4);
    EXPECT_EQ(mixture.NotMetCount(), 2);
    EXPECT_EQ(mixture.ReadPoints().size(), 1u);
}

// A one-sieve row between two tower sieves reads the materials at that size, not the mixture
// interpolated between the tower sieves; tower sieves and sizes beyond the tower read as before.
TEST(MixtureTest, SieveBetweenTowerSievesReadsTheMaterials)
{
    // A dry-sieved 5/8 chipping, alone in the mix, on the default tower (no 5.6 and no 4 mm).
    const CMaterial chipping = Graded("11.2;8;5.6;4;2;0.063", "100;93;14.4;7.7;5.0;4.4");
    const std::string defaultTower = "90.0;63.0;56.0;45.0;31.5;22.4;16.0;11.2;8.0;5.0;2.0;0.25;0.063;0.02";
    // A: 100/80/30/10 at 8/4/2/1 mm; B: 100/70/20 at 2/1/0.5 mm.
    //   1.5 mm lies lg 1.5 / lg 2 = 0.585 of the way from 1 to 2 mm: A 21.70, B 87.55, mix 48.04.
    //   0.7 mm lies lg 1.4 / lg 2 = 0.485 of the way from 0.5 to 1 mm: A below its range 0,
    //   B 44.27, mix 17.71.
    const std::vector<CMaterial> two = {Graded("8;4;2;1", "100;80;30;10"), Graded("2;1;0.5", "100;70;20")};
    const std::string twoTower = "0.5;1;2.0;5.0;8";
    struct Case
    {
        const std::vector<CMaterial>* materials;
        std::vector<int> shares;
        const std::string* tower;
        const char* sieve;
        const char* limit;
        const char* value; // empty: not evaluable
        bool readPoint;
    };
    const std::vector<CMaterial> one = {chipping};
    const Case cases[] = {
        {&one, {1000}, &defaultTower, "5.6", "0-15", "14.4", true},
        {&one, {1000}, &defaultTower, "4", "0-15", "7.7", true},
        {&one, {1000}, &defaultTower, "8.0", "85-99", "93.0", false},
        {&one, {1000}, &defaultTower, "20", "99_GE", "100.0", true},   // above the material's range
        {&one, {1000}, &defaultTower, "0.04", "0-5", "0.0", true},     // below the material's range
        {&one, {1000}, &defaultTower, "125", "99_GE", "100.0", false}, // above the tower
        {&one, {1000}, &defaultTower, "0.01", "0-5", "", false},       // below the tower
        {&two, {600, 400}, &twoTower, "4", "85-90", "88.0", true},     // A inside, B above
        {&two, {600, 400}, &twoTower, "1.5", "40-50", "48.0", true},
        {&two, {600, 400}, &twoTower, "0.7", "0-20", "17.7", true},
        {&two, {600, 400}, &twoTower, "5.0", "90-95", "91.9", false},
    };
    for (const Case& c : cases) {
        CMixture mixture;
        mixture.Compute(*c.materials, c.shares, *c.tower);
        RequirementSet requirements;
        requirements.Set("", std::string("{0}{1}{2}{3}{") + c.sieve + "|" + c.limit + "|Körnung||0|1||}{5}{6}");
        mixture.Evaluate(requirements);
        ASSERT_EQ(mixture.Rows().size(), 1u) << c.sieve;
        const MixEvaluationRow& row = mixture.Rows()[0];
        EXPECT_EQ(row.value, c.value) << c.sieve;
        EXPECT_EQ(row.state, *c.value ? 2 : 1) << c.sieve << " judged against " << c.limit;
        ASSERT_EQ(mixture.ReadPoints().size(), c.readPoint ? 1u : 0u) << c.sieve;
        if (c.readPoint) {
            EXPECT_DOUBLE_EQ(mixture.ReadPoints()[0].size, ParseDouble(c.sieve));
            EXPECT_EQ(FormatDouble(mixture.ReadPoints()[0].passing, 1), c.value) << "marker of " << c.sieve;
        }
    }
}

TEST_F(TwoMaterials, CharacteristicValues)
{
    // d50 between 1 mm (34 %) and 2 mm (58 %): 10^(16/24 x lg 2) = 1.587 mm.
    const std::vector<std::string> rows = mixture.Characteristics(1);
    bool found = false;
    for (const std::string& row : rows) {
        if (row.rfind("d50 [mm]:|", 0) == 0) {
            found = true;
            EXPECT_NEAR(std::stod(row.substr(10)), 1.587, 0.01) << row;
        }
    }
    EXPECT_TRUE(found);
}

// A mix without materials has no sieves and nothing to read.
TEST(MixtureTest, NoMaterials)
{
    CMixture mixture;
    mixture.Compute({}, {}, "8;2;1");
    EXPECT_TRUE(mixture.Points().empty());
    EXPECT_EQ(mixture.PassingTexts(), (std::vector<std::string>{"-"}));
    EXPECT_EQ(mixture.RetainedTexts(), (std::vector<std::string>{"100.0"}));
    double passing = 0.0;
    EXPECT_FALSE(mixture.ReadCurve(2.0, passing));
    EXPECT_FALSE(mixture.Characteristics(0).empty());
}

// The shares of clay, silt and sand read the mixture curve at its end sieves too: a mix whose
// finest (or coarsest) sieve is one of the sizes read has its passing there, not "outside".
TEST(MixtureTest, SharesReadTheCurveAtItsEndSieves)
{
    struct Case
    {
        const char* sizes;
        const char* passings;
        const char* tus;
        const char* gx;
    };
    const Case cases[] = {
        {"2;0.063", "45;1.4", "0/1.4/43.6", "55/0"},
        {"2;0.063;0.002", "45;10;2", "2/8.0/35.0", "55/0"},
        {"4;2", "80;30", "0/-/30.0", "70/0"},
        {"63;16;2", "90;50;20", "0/-/20.0", "70/10"},
    };
    for (const Case& c : cases) {
        CMixture mixture;
        mixture.Compute({Graded(c.sizes, c.passings)}, {1000}, c.sizes);
        std::string tus, gx;
        for (const std::string& row : mixture.Characteristics(1)) {
            if (row.rfind("T/U/S [M.-%]:|", 0) == 0)
                tus = row.substr(14);
            if (row.rfind("G/X [M.-%]:|", 0) == 0)
                gx = row.substr(12);
        }
        EXPECT_EQ(tus, c.tus) << c.sizes;
        EXPECT_EQ(gx, c.gx) << c.sizes;
    }
}

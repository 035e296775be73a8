#include "grano/CurveBackConversion.h"
#include "grano/CurveEditPoints.h"
#include "grano/PrintKeyChoice.h"
#include "grano/RequirementMarkup.h"

#include <gtest/gtest.h>

TEST(CurveEditPoints, KeepsTheCurveMonotoneAndWritesBackOnlyThePassings)
{
    CurveEditPoints p;
    p.Parse("[0.063;3,2;1][2;20.04;0][8;60;1][16;100;1]");
    ASSERT_EQ(p.Count(), 4);
    EXPECT_FALSE(p.Points()[1].movable);
    EXPECT_DOUBLE_EQ(p.MoveTo(0, -5), 0.0);
    EXPECT_DOUBLE_EQ(p.MoveTo(0, 50), 20.04); // not past its right neighbour
    EXPECT_DOUBLE_EQ(p.MoveTo(2, 10), 20.04); // not below its left neighbour
    EXPECT_DOUBLE_EQ(p.MoveTo(3, 130), 100.0);
    EXPECT_EQ(p.BuildPointText(), "[0.063;20.0;1][2;20.0;0][8;20.0;1][16;100.0;1]");
}

TEST(CurveBackConversion, MassesAddUpToTheTotalAndKeepTheCoarseShare)
{
    // Tower 4;2;1 with 0, 300, 500 g and 200 g in the pan.
    const std::string passings = CurveBackConversion::PassingFromMasses("0;300;500;200");
    EXPECT_EQ(passings, ";20.00000;70.00000;100.00000;100.00000");
    const auto rows = CurveBackConversion::MassesFromPoints("[1;20;1][2;70;1][4;100;1]", "1000.0");
    EXPECT_EQ(rows, (std::vector<std::string>{"0.0", "300.0", "500.0", "200.0"}));

    // 600 g on 4 mm and 400 g on 2 mm: the 4 mm share ties with the 2 mm passing, and the
    // 600 g still go to the 4 mm row.
    const auto tie = CurveBackConversion::MassesFromPoints("[1;0;1][2;0;1][4;40;1]", "1000.0");
    EXPECT_EQ(tie, (std::vector<std::string>{"600.0", "400.0", "0.0", "0.0"}));

    // A large sample does not overflow.
    const auto big = CurveBackConversion::MassesFromPoints("[1;50;1][2;50;1][4;100;1]", "900000.0");
    EXPECT_EQ(big, (std::vector<std::string>{"0.0", "450000.0", "0.0", "450000.0"}));

    EXPECT_EQ(CurveBackConversion::PassingFromMasses("0;0;0"), "");
}

TEST(PrintKeyChoice, TicksAndKeysRoundTrip)
{
    const auto& rows = PrintKeyChoice::Rows();
    std::vector<bool> ticked;
    for (const auto& r : rows)
        ticked.push_back(PrintKeyChoice::IsChosen(PrintKeyChoice::DefaultKeys(), r.key));
    EXPECT_FALSE(ticked[4]); // the permeability estimates are off by default
    EXPECT_TRUE(ticked.back());
    bool uAdded = true;
    EXPECT_EQ(PrintKeyChoice::BuildKeys(ticked, false, uAdded), PrintKeyChoice::DefaultKeys());
    EXPECT_FALSE(uAdded);

    std::vector<bool> none(rows.size(), false);
    EXPECT_EQ(PrintKeyChoice::BuildKeys(none, false, uAdded), "@");
    EXPECT_EQ(PrintKeyChoice::BuildKeys(none, true, uAdded), "@U @");
    EXPECT_TRUE(uAdded);
}

TEST(RequirementMarkup, RaisesLowersAndBreaks)
{
    const auto pieces = RequirementMarkup::Split("f<t>1<n> LE_5|G<h>2<k>5");
    ASSERT_EQ(pieces.size(), 5u);
    EXPECT_EQ(pieces[0].text, "f");
    EXPECT_EQ(pieces[1].text, "1");
    EXPECT_EQ(pieces[1].offset, -2);
    EXPECT_EQ(pieces[2].text, " <=5   ");
    EXPECT_EQ(pieces[2].offset, 0);
    EXPECT_EQ(pieces[3].text, "G");
    EXPECT_EQ(pieces[4].text, "2,5");
    EXPECT_EQ(pieces[4].offset, 2);
}

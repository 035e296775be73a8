#include "grano/FourColumnEntry.h"
#include "grano/ThreeSievingsEntry.h"
#include "grano/TwoStageEntry.h"

#include <gtest/gtest.h>

namespace {
const std::string kTower = "16;8;4;2";
}

TEST(TwoStageEntry, ScalesTheLowerTowerByTheReducedPart)
{
    TwoStageEntry e;
    e.Load("", kTower, true);
    EXPECT_EQ(e.SplitRow(), 1); // the second size splits when nothing is stored
    EXPECT_EQ(e.RowCount(), 5);
    e.SetValue(TwoStageEntry::kTotalId, "2000");
    e.SetValue(1100, "100");
    e.SetValue(1101, "300");
    e.SetValue(TwoStageEntry::kReducedId, "160");
    e.SetValue(1122, "40");
    e.SetValue(1123, "80");
    e.SetValue(1124, "40");
    e.Recompute();
    EXPECT_EQ(e.Value(TwoStageEntry::kFactorId), "10.0000");
    EXPECT_EQ(e.Result(), "100;300;400.0;800.0;400.0;ENDE");
    EXPECT_EQ(e.Value(TwoStageEntry::kLowerPartId), "1600.0");
    EXPECT_EQ(e.Value(1207), "2000.0");
    EXPECT_EQ(e.Method(), "2");

    // Reopened from its raw entries it shows the same tower column.
    TwoStageEntry again;
    again.Load(e.RawEntries(), kTower, true);
    EXPECT_EQ(again.SplitSieve(), "8");
    EXPECT_EQ(again.Result(), e.Result());

    // Without the reduced part nothing below the split can be scaled; the upper values stay.
    e.SetValue(TwoStageEntry::kReducedId, "");
    e.Recompute();
    EXPECT_EQ(e.Result(), "100;300;;;;ENDE");
    EXPECT_EQ(e.Value(TwoStageEntry::kFactorId), "");
    EXPECT_EQ(e.Method(), "2");

    // Upper masses typed before the total: the lower part waits for the total.
    e.SetValue(TwoStageEntry::kTotalId, "");
    e.Recompute();
    EXPECT_EQ(e.Value(TwoStageEntry::kLowerPartId), "");
    e.ClearAll();
    EXPECT_EQ(e.Method(), "0");
}

TEST(ThreeSievingsEntry, SumsMeansAndMethodFollowTheFilledColumns)
{
    ThreeSievingsEntry e;
    e.Load("", kTower, true);
    e.SetValue(1100, "10");
    e.SetValue(1120, "20");
    e.Recompute();
    EXPECT_EQ(e.Value(1160), "30.0");
    EXPECT_EQ(e.Value(1180), "15.0"); // the empty third value does not count
    EXPECT_EQ(e.Value(1161), "");     // a row without values shows neither
    EXPECT_EQ(e.Value(1181), "");
    EXPECT_EQ(e.Method(), "3");

    e.SetValue(1120, "");
    e.Recompute();
    EXPECT_EQ(e.Method(), "0");
    e.SetValue(1141, "5");
    e.SetValue(1120, "1");
    EXPECT_EQ(e.Method(), "4");

    e.SetValue(1200, "1000");
    e.SetValue(1201, "1010");
    e.SetUseMeans(true);
    e.Recompute();
    EXPECT_EQ(e.SampleMass(), "1005.0");
    EXPECT_EQ(e.Result().substr(0, 5), "5.5;5");
    ThreeSievingsEntry again;
    again.Load(e.RawEntries(), kTower, true);
    EXPECT_TRUE(again.UseMeans());
    EXPECT_EQ(again.Result(), e.Result());
}

TEST(FourColumnEntry, HasAPanRowOnlyForDrySieving)
{
    FourColumnEntry dry;
    dry.Load("", kTower, true);
    EXPECT_EQ(dry.RowCount(), 5);
    EXPECT_EQ(dry.Label(4), "< 2");
    FourColumnEntry washed;
    washed.Load("", kTower, false);
    EXPECT_EQ(washed.RowCount(), 4);

    dry.SetValue(1100, "1,5");
    dry.SetValue(1160, "2");
    dry.UpdateSums();
    EXPECT_EQ(dry.Value(FourColumnEntry::kSumId), "3.5");
    EXPECT_EQ(dry.Result(), "3.5;;;;;ENDE");
}

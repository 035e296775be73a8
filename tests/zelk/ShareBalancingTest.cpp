// Share balancing: the shares of the active slots always come back to 100 %.
#include "zelk/SliderVerwaltung.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

struct Slot
{
    bool active;
    int permille;
    bool fixed;
};

CSliderVerwaltung Make(const std::vector<Slot>& slots)
{
    CSliderVerwaltung model;
    model.Init(static_cast<int>(slots.size()));
    for (std::size_t i = 0; i < slots.size(); ++i)
        model.SetSlot(static_cast<int>(i), slots[i].active, slots[i].permille, slots[i].fixed);
    return model;
}

std::vector<int> Shares(const CSliderVerwaltung& model)
{
    std::vector<int> shares;
    for (int i = 0; i < model.GetCount(); ++i)
        shares.push_back(model.GetPermille(i));
    return shares;
}

// The unit-step round robin written out plainly, to hold the fast version to.
std::vector<long long> RoundRobin(std::vector<long long> v, const std::vector<bool>& eligible, long long b)
{
    const int step = b < 0 ? -1 : 1;
    long long n = b < 0 ? -b : b;
    while (n > 0) {
        bool progressed = false;
        for (std::size_t i = 0; i < v.size() && n > 0; ++i) {
            if (!eligible[i])
                continue;
            const long long x = v[i] + step;
            if (x < 0)
                v[i] = 0;
            else if (x > 1000000)
                v[i] = 1000000;
            else {
                v[i] = x;
                --n;
                progressed = true;
            }
        }
        if (!progressed)
            break;
    }
    return v;
}

} // namespace

TEST(ShareBalancingTest, MovingOneSlider)
{
    struct Case
    {
        const char* what;
        std::vector<Slot> slots;
        int moved;
        int to;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {"the others give way in turn",
         {{true, 400, false}, {true, 300, false}, {true, 300, false}},
         0,
         500,
         {500, 250, 250}},
        {"a fixed share caps the moved one", {{true, 600, true}, {true, 0, false}}, 1, 900, {600, 400}},
        {"main program's 333 x 3: the remainder goes to the last",
         {{true, 333, false}, {true, 333, false}, {true, 333, false}},
         0,
         333,
         {333, 333, 334}},
        {"remainder skips the moved slot",
         {{true, 333, false}, {true, 333, false}, {true, 333, false}},
         2,
         333,
         {333, 334, 333}},
        {"to 100 %: the others go to 0",
         {{true, 500, false}, {true, 300, false}, {true, 200, false}},
         1,
         1000,
         {0, 1000, 0}},
        {"to 0: the others share the difference",
         {{true, 500, false}, {true, 300, false}, {true, 200, false}},
         1,
         0,
         {650, 0, 350}},
        {"extra unit to slot 0, extra per mille to the last",
         {{true, 250, false}, {true, 250, false}, {true, 250, false}, {true, 250, false}},
         3,
         0,
         {333, 333, 334, 0}},
        {"a slot at 0 cannot give more",
         {{true, 0, false}, {true, 100, false}, {true, 900, false}},
         2,
         1000,
         {0, 0, 1000}},
        {"inactive slots keep out", {{true, 500, false}, {false, 0, false}, {true, 500, false}}, 0, 700, {700, 0, 300}},
    };
    for (const Case& c : cases) {
        CSliderVerwaltung model = Make(c.slots);
        model.SetPermille(c.moved, c.to);
        EXPECT_EQ(Shares(model), c.expected) << c.what;
    }
}

// A mix of one material is that material: a share a file left short (a truncated file left
// 698), fixed or not even active, is 1000, and moving its slider (End included) keeps it there.
TEST(ShareBalancingTest, OneMaterialHoldsTheWholeMix)
{
    for (const Slot& slot : {Slot{true, 698, false}, Slot{true, 698, true}, Slot{false, 0, false}}) {
        CSliderVerwaltung single = Make({slot});
        EXPECT_EQ(single.GetPermille(0), 1000);
        EXPECT_TRUE(single.IsActive(0));
        for (int to : {698, 1000, 200, 0}) {
            single.SetPermille(0, to);
            EXPECT_EQ(single.GetPermille(0), 1000) << to;
            EXPECT_EQ(single.GetValue(0), CSliderVerwaltung::kWhole) << to;
        }
    }
}

// The first balancing runs even when no other slot may move; later moves of such a slot are
// refused and its share stays.
TEST(ShareBalancingTest, NothingAdjustable)
{
    CSliderVerwaltung fixedOthers = Make({{true, 300, false}, {true, 250, true}, {true, 450, true}});
    fixedOthers.SetPermille(0, 300);
    EXPECT_EQ(Shares(fixedOthers), (std::vector<int>{300, 250, 450}));
    fixedOthers.SetPermille(0, 600);
    EXPECT_EQ(Shares(fixedOthers), (std::vector<int>{300, 250, 450})) << "the slider springs back";

    // Fixed shares of a hand-edited file over 100 %: the moved share stops at 0, not below.
    CSliderVerwaltung overfull = Make({{true, 300, false}, {true, 700, true}, {true, 600, true}, {true, 0, false}});
    overfull.SetPermille(0, 300);
    EXPECT_EQ(overfull.GetPermille(0), 0);
    EXPECT_GE(overfull.GetValue(0), 0);
}

TEST(ShareBalancingTest, SetActiveZeroesTheSlot)
{
    CSliderVerwaltung model = Make({{true, 500, false}, {true, 300, false}, {true, 200, false}});
    model.SetPermille(0, 500);
    model.SetActive(1, false);
    EXPECT_EQ(Shares(model), (std::vector<int>{650, 0, 350}));
}

// Twenty components, random shares, fixed flags and moves: the fast distribution equals the
// unit-step round robin, and the shown shares add up to 1000 whenever some slot may move.
TEST(ShareBalancingTest, TwentySlotsMatchTheRoundRobin)
{
    std::mt19937 rng(7);
    for (int run = 0; run < 60; ++run) {
        const int count = 1 + static_cast<int>(rng() % 20);
        std::vector<Slot> slots;
        for (int i = 0; i < count; ++i) {
            const bool active = rng() % 10 != 0;
            slots.push_back({active, active ? static_cast<int>(rng() % 1001) : 0, rng() % 4 == 0});
        }
        CSliderVerwaltung model = Make(slots);
        model.SetPermille(0, slots[0].permille); // the start-up balancing
        const int moved = static_cast<int>(rng() % count);
        if (!model.IsActive(moved))
            continue; // only a material's own slider moves, and every material is active
        const int to = static_cast<int>(rng() % 1001);

        std::vector<long long> before;
        std::vector<bool> eligible;
        long long fixedSum = 0;
        for (int i = 0; i < count; ++i) {
            before.push_back(model.GetValue(i));
            eligible.push_back(model.IsActive(i) && !model.IsFixed(i) && i != moved);
            if (model.IsActive(i) && model.IsFixed(i) && i != moved)
                fixedSum += model.GetValue(i);
        }
        bool anyEligible = false;
        for (bool e : eligible)
            anyEligible = anyEligible || e;
        if (to * 1000LL > 1000000 - fixedSum)
            before[moved] = std::max<long long>(0, 1000000 - fixedSum);
        else
            before[moved] = to * 1000LL;
        long long sum = 0;
        for (int i = 0; i < count; ++i)
            if (model.IsActive(i))
                sum += before[i];

        model.SetPermille(moved, to);
        if (!anyEligible)
            continue;
        const std::vector<long long> expected = RoundRobin(before, eligible, 1000000 - sum);
        int total = 0;
        for (int i = 0; i < count; ++i) {
            ASSERT_EQ(model.GetValue(i), expected[i]) << "run " << run << " slot " << i;
            total += model.GetPermille(i);
        }
        long long activeSum = 0;
        for (int i = 0; i < count; ++i)
            if (model.IsActive(i))
                activeSum += expected[i];
        if (activeSum == 1000000) {
            EXPECT_EQ(total, 1000) << "run " << run;
        }
    }
}

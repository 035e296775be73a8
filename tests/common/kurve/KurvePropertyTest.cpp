// Properties of both curve kinds over many random, seeded support-point sets.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "common/kurve/PolygonMonoton.h"
#include "common/kurve/SplineMonoton.h"

namespace {

const int kSets = 1500;

// Support points as the programs produce them: sieve sizes in mm and passings
// in %, or device coordinates; with steep steps, plateaus, falls (which the
// curve must level) and unsorted order.
CPunktArray RandomSupport(std::mt19937& rng)
{
    std::uniform_int_distribution<int> countDist(2, 40);
    std::uniform_int_distribution<int> kindDist(0, 5);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const bool device = unit(rng) < 0.5;
    const double xScale = device ? 10000.0 : 100.0;
    const double yScale = device ? 10000.0 : 100.0;

    const int n = countDist(rng);
    std::vector<CPunkt> points;
    double x = device ? 0.0 : 0.02;
    double y = 0.0;
    for (int i = 0; i < n; ++i) {
        points.emplace_back(x, y);
        // gaps from 1e-4 of the scale up to a tenth
        x += xScale * std::pow(10.0, -4.0 + 3.0 * unit(rng));
        switch (kindDist(rng)) {
        case 0: // plateau
            break;
        case 1: // steep step
            y += yScale * 0.3 * unit(rng);
            break;
        case 2: // a fall the curve must level
            y -= yScale * 0.05 * unit(rng);
            break;
        default:
            y += yScale * 0.03 * unit(rng);
            break;
        }
    }
    std::shuffle(points.begin(), points.end(), rng);
    CPunktArray array;
    for (const CPunkt& p : points)
        array.Add(p);
    return array;
}

std::string Describe(const CPunktArray& points)
{
    std::ostringstream text;
    text.precision(17);
    for (const CPunkt& p : points.Points())
        text << "(" << p.x << ", " << p.y << ") ";
    return text.str();
}

class CurveProperties : public ::testing::TestWithParam<bool>
{
protected:
    std::unique_ptr<CKurve> Make(int density) const
    {
        std::unique_ptr<CKurve> curve;
        if (GetParam())
            curve = std::make_unique<CSplineMonoton>();
        else
            curve = std::make_unique<CPolygonMonoton>();
        curve->Create(density);
        return curve;
    }
};

TEST_P(CurveProperties, HoldForRandomSupportSets)
{
    std::mt19937 rng(20240917u + (GetParam() ? 1u : 0u));
    std::uniform_int_distribution<int> densityDist(1, 30);
    std::uniform_real_distribution<double> unit(0.0, 1.0);

    for (int set = 0; set < kSets; ++set) {
        const CPunktArray given = RandomSupport(rng);
        auto curve = Make(densityDist(rng));
        ASSERT_TRUE(curve->Set(given)) << Describe(given);
        const CPunktArray& support = curve->SupportPoints();
        const CPunktArray& out = curve->GetPunkte();
        const int n = support.GetAnz();
        ASSERT_EQ(n, given.GetAnz());
        const double yRange = support[n - 1].y - support[0].y;
        const double slack = 1e-9 * (std::fabs(support[n - 1].y) + 1.0);

        // Support points: sorted, never falling, and every one of them an
        // output point and a value of the curve.
        int o = 0;
        for (int i = 0; i < n; ++i) {
            if (i > 0) {
                ASSERT_GT(support[i].x, support[i - 1].x);
                ASSERT_GE(support[i].y, support[i - 1].y);
            }
            while (o < out.GetAnz() && out[o] != support[i])
                ++o;
            ASSERT_LT(o, out.GetAnz()) << "support point " << i << " missing: " << Describe(given);
            ASSERT_EQ(curve->GetY(support[i].x), support[i].y);
        }

        // Output points: ascending in x, never falling in y, inside the range.
        for (int i = 1; i < out.GetAnz(); ++i) {
            ASSERT_GT(out[i].x, out[i - 1].x) << Describe(given);
            ASSERT_GE(out[i].y, out[i - 1].y - slack) << "at output " << i << " of " << Describe(given);
        }
        EXPECT_GE(curve->GetMinPunkt().y, support[0].y - slack);
        EXPECT_LE(curve->GetMaxPunkt().y, support[n - 1].y + slack);

        // GetX(Interpolate(x)) returns to x inside every rising segment.
        for (int i = 0; i + 1 < n; ++i) {
            if (support[i + 1].y - support[i].y < 1e-6 * (yRange + 1.0))
                continue;
            const double x = support[i].x + (0.05 + 0.9 * unit(rng)) * (support[i + 1].x - support[i].x);
            double y = 0.0;
            ASSERT_TRUE(curve->Interpolate(x, y));
            double back = 0.0;
            ASSERT_TRUE(curve->GetX(y, back));
            ASSERT_NEAR(back, x, 1e-9 * (std::fabs(x) + 1.0)) << Describe(given);
        }

        // A copy shifted up by a constant never crosses the curve.
        const double shifts[] = {1e-4, 1e-3, 0.002, 0.01, 1.0, 0.05 * (yRange + 1.0)};
        const double shift = shifts[set % 6];
        CPunktArray shifted;
        for (const CPunkt& p : support.Points())
            shifted.Add(p.x, p.y + shift);
        auto copy = Make(20);
        ASSERT_TRUE(copy->Set(shifted));
        CPunktArray crossings;
        ASSERT_TRUE(curve->Intersect(copy.get(), crossings));
        ASSERT_EQ(crossings.GetAnz(), 0) << "shift " << shift << ": " << Describe(given);
        ASSERT_TRUE(copy->Intersect(curve.get(), crossings));
        ASSERT_EQ(crossings.GetAnz(), 0) << "shift " << shift << ": " << Describe(given);
    }
}

INSTANTIATE_TEST_SUITE_P(Kurve, CurveProperties, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Spline") : std::string("Polygon");
                         });

} // namespace

#pragma once

#include "common/platform/DrawTypes.h"

#include <string>
#include <utility>
#include <vector>

class CStatistik;
class DeviceContext;
class RequirementSet;

// The grading chart of a material statistic: maximum, minimum and mean passing of all tests
// per sieve, the material's grading points, requirement markers and target curves.
class StatChart
{
public:
    // rect in 1/100 mm, y up; no title when empty.
    static void Draw(DeviceContext& dc, const Rect& rect, const CStatistik& statistik,
                     const RequirementSet& requirements, const std::string& title);

    // Where the grain axis starts: 20 mm for railway ballast, whose grading lies above it;
    // 0.02 mm for everything else, railway grain mixtures included.
    static double AxisStart(const CStatistik& statistik);

    // (size, passing) of one statistics curve: group 0 of the value, one value per sieve of
    // the tower. A point whose value and the one before are both "100.0" is left out, and so
    // is a sieve without a value.
    static std::vector<std::pair<double, double>> CurvePoints(const std::string& tower, const std::string& value);
};

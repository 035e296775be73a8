#pragma once

#include "common/kurve/Kurve.h"

// The straight-line curve through the support points; its output points are
// its support points.
class CPolygonMonoton : public CKurve
{
public:
    // The density is always 0, whatever is passed.
    void Create(int density) override;
    bool Set(const CPunktArray& aStzPkte) override;
    // Linear value; the end values at and beyond the ends.
    double GetY(double x) override;
};

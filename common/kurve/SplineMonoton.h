#pragma once

#include <vector>

#include "common/kurve/Kurve.h"

// A cubic spline through the support points whose slopes are lowered until the
// curve never falls; densified into output points for drawing.
class CSplineMonoton : public CKurve
{
public:
    // Output points per segment are capped here; the diagrams use 20.
    static constexpr int kMaxDensity = 1000;

    // Density as given, 0 when negative.
    void Create(int density) override;
    bool Set(const CPunktArray& aStzPkte) override;
    double GetY(double x) override;

    // Slopes at the support points after the last successful Set.
    const std::vector<double>& GetSlopes() const { return m_D; }

private:
    // One segment as a cubic around its left support point.
    struct Cubic
    {
        double y0 = 0.0;
        double c1 = 0.0;
        double c2 = 0.0;
        double c3 = 0.0;
        double h = 0.0;
        double Value(double t) const { return y0 + t * (c1 + t * (c2 + t * c3)); }
        double Slope(double t) const { return c1 + t * (2.0 * c2 + 3.0 * c3 * t); }
    };

    int SegmentOf(double x) const;
    Cubic SegmentCubic(int i) const;
    void NoteEndSlopes(int i, const Cubic& cubic);
    void ComputeSlopes();
    void RunSampledPass();
    void CompleteMonotonicity();
    bool SegmentFalls(int i) const;
    void LowerSegmentSlope(int i);

    int m_nSegment = 0;
    std::vector<double> m_X;
    std::vector<double> m_Y;
    std::vector<double> m_D;
    bool m_bFirstSlopePending = false;
    bool m_bLastSlopePending = false;
};

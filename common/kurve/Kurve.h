#pragma once

#include <vector>

#include "common/kurve/PunktArray.h"

// One x where two curves are compared, with the value of each there.
struct CommonSample
{
    double x = 0.0;
    double yA = 0.0;
    double yB = 0.0;
};

// Base of the monotone curves: support points sorted by x and made
// non-decreasing in y, and output points for drawing (the support points with
// interpolated points between them). The lookups Interpolate, GetX,
// FindSegment and Intersect work on the support polyline.
class CKurve
{
public:
    virtual ~CKurve() = default;

    // Create(density), then Set(points).
    virtual bool CreateAndSet(int density, const CPunktArray& points);
    virtual void Create(int density) = 0;
    // Builds the curve. False, with the previous curve kept, before Create, for
    // fewer than two points, a point that is not a finite number, or two
    // support points closer than 1e-5 in x.
    virtual bool Set(const CPunktArray& aStzPkte) = 0;
    // Value of the curve at x; the end values outside the support range.
    virtual double GetY(double x) = 0;

    bool IsCreated() const { return m_bCreated; }
    bool IsSet() const { return m_bSet; }
    // At least two support points: the lookups can answer.
    bool IsBuilt() const { return m_aStzPkte.GetAnz() >= 2; }
    int GetDensity() const { return m_nDensity; }

    const CPunktArray& GetPunkte() const { return m_aPunkte; }
    // Highest and lowest output point (the first of equal ones).
    CPunkt GetMaxPunkt() const { return m_highest; }
    CPunkt GetMinPunkt() const { return m_lowest; }
    void GetSupportPoints(CPunktArray& points) const { points.Copy(m_aStzPkte); }
    const CPunktArray& SupportPoints() const { return m_aStzPkte; }
    CPunkt GetFirst() const { return m_first; }
    CPunkt GetLast() const { return m_last; }

    // The x at which the support polyline reaches y; the left end of a plateau.
    // False when y lies outside the output points' range or the curve is not built.
    bool GetX(double y, double& x) const;
    // Linear value of the support polyline; false unless x lies strictly between
    // the first and the last support x.
    bool Interpolate(double x, double& y) const;
    // The first support segment i with X[i] <= x <= X[i+1].
    bool FindSegment(double x, int& i) const;
    // The crossing points of the two support polylines, into the emptied list.
    // False when a curve is missing or not built, or the x ranges do not overlap.
    bool Intersect(const CKurve* pKurve, CPunktArray& points) const;

    // Samples at the support x values of both curves over their common range.
    std::vector<CommonSample> BuildCommonSamples(const CKurve& other) const;
    // Whether the difference of the curves changes sign between two samples;
    // touch tells that it ends at (almost) zero.
    static bool IsCrossing(const CommonSample& s0, const CommonSample& s1, bool& touch);

protected:
    CKurve() = default;

    // The given points sorted, made non-decreasing and checked; false when
    // they cannot make a curve.
    static bool PrepareSupport(const CPunktArray& given, CPunktArray& support);
    static bool HasDuplicateX(const CPunktArray& points);
    // Linear value of the support polyline, inclusive of the ends, clamped outside.
    double SupportValue(double x) const;
    void Densify();
    int ComputeExtremes();

    int m_nDensity = 0;
    CPunktArray m_aStzPkte;
    CPunktArray m_aPunkte;
    CPunkt m_first;
    CPunkt m_last;
    CPunkt m_lowest;
    CPunkt m_highest;
    bool m_bCreated = false;
    bool m_bSet = false;
};

// Intersection of the two chords of a pair of samples (A from s0 to s1, B the
// same). False when the chords are parallel or the result is no finite point.
bool ChordIntersection(const CommonSample& s0, const CommonSample& s1, CPunkt& point);

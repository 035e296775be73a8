#include "common/kurve/Kurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Two x values closer than this are one; differences below it are no crossing.
const double kEpsilon = 1e-5;

bool IsFinitePoint(const CPunkt& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Index of the first element of values[first..last) that is >= v.
int LowerBound(const CPunktArray& points, int first, int last, double v, bool byY)
{
    const auto& p = points.Points();
    auto it = std::lower_bound(p.begin() + first, p.begin() + last, v,
                               [byY](const CPunkt& a, double value) { return (byY ? a.y : a.x) < value; });
    return static_cast<int>(it - p.begin());
}

} // namespace

bool CKurve::CreateAndSet(int density, const CPunktArray& points)
{
    Create(density);
    return Set(points);
}

bool CKurve::PrepareSupport(const CPunktArray& given, CPunktArray& support)
{
    if (given.GetAnz() < 2)
        return false;
    for (const CPunkt& p : given.Points()) {
        if (!IsFinitePoint(p))
            return false;
    }
    support.Copy(given);
    support.SortByX();
    // A grading curve never falls: a running maximum in x order.
    for (int i = 1; i < support.GetAnz(); ++i) {
        if (support[i - 1].y > support[i].y)
            support[i].y = support[i - 1].y;
    }
    return !HasDuplicateX(support);
}

bool CKurve::HasDuplicateX(const CPunktArray& points)
{
    for (int i = 1; i < points.GetAnz(); ++i) {
        if (std::fabs(points[i].x - points[i - 1].x) < kEpsilon)
            return true;
    }
    return false;
}

double CKurve::SupportValue(double x) const
{
    const int n = m_aStzPkte.GetAnz();
    if (n == 0)
        return 0.0;
    if (!(x > m_aStzPkte[0].x))
        return m_aStzPkte[0].y;
    if (!(x < m_aStzPkte[n - 1].x))
        return m_aStzPkte[n - 1].y;
    int i = 0;
    FindSegment(x, i);
    const CPunkt& a = m_aStzPkte[i];
    const CPunkt& b = m_aStzPkte[i + 1];
    if (x == a.x)
        return a.y;
    if (x == b.x)
        return b.y;
    return a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x);
}

void CKurve::Densify()
{
    const int n = m_aStzPkte.GetAnz();
    if (m_nDensity == 0 || n < 2) {
        m_aPunkte.Copy(m_aStzPkte);
        return;
    }
    const double m = static_cast<double>(m_nDensity) * (n - 1);
    const double length = PolylineLength(m_aStzPkte);
    m_aPunkte.RemoveAll();
    for (int b = 0; b + 1 < n; ++b) {
        const CPunkt p0 = m_aStzPkte[b];
        const CPunkt p1 = m_aStzPkte[b + 1];
        m_aPunkte.Add(p0);
        const double share = length > 0.0 ? PointDistance(p0, p1) * m / length : 0.0;
        // A share is at most m; the bound only keeps the conversion defined.
        int e = static_cast<int>(std::min(share + 0.6, 1e8));
        if (e == 0)
            continue;
        const double dx = p1.x - p0.x;
        double step = dx / (e + 1);
        while (step < kEpsilon && e > 0) {
            step = dx / e;
            --e;
        }
        for (int j = 1; j <= e; ++j) {
            const double x = p0.x + j * step;
            m_aPunkte.Add(x, GetY(x));
        }
    }
    m_aPunkte.Add(m_aStzPkte[n - 1]);
}

int CKurve::ComputeExtremes()
{
    const int n = m_aStzPkte.GetAnz();
    if (n > 0) {
        m_first = m_aStzPkte[0];
        m_last = m_aStzPkte[n - 1];
    }
    if (m_aPunkte.IsEmpty())
        return 0;
    m_lowest = m_aPunkte[0];
    m_highest = m_aPunkte[0];
    for (const CPunkt& p : m_aPunkte.Points()) {
        if (p.y < m_lowest.y)
            m_lowest = p;
        if (p.y > m_highest.y)
            m_highest = p;
    }
    return m_aPunkte.GetAnz();
}

bool CKurve::FindSegment(double x, int& i) const
{
    const int n = m_aStzPkte.GetAnz();
    if (n < 2 || !(x >= m_aStzPkte[0].x && x <= m_aStzPkte[n - 1].x))
        return false;
    // First segment whose right end is not left of x; its left end is then <= x.
    const int right = std::max(1, LowerBound(m_aStzPkte, 1, n, x, false));
    i = right - 1;
    return true;
}

bool CKurve::Interpolate(double x, double& y) const
{
    if (!IsBuilt() || !(x > m_first.x && x < m_last.x))
        return false;
    int i = 0;
    if (!FindSegment(x, i))
        return false;
    y = SupportValue(x);
    return true;
}

bool CKurve::GetX(double y, double& x) const
{
    if (!IsBuilt() || !(y >= m_lowest.y && y <= m_highest.y))
        return false;
    const int n = m_aStzPkte.GetAnz();
    // The support y values never fall, so the first segment whose right end
    // reaches y is the first that holds it (when its left end is not above y).
    const int right = std::max(1, LowerBound(m_aStzPkte, 1, n, y, true));
    if (right >= n)
        return false;
    const int i = right - 1;
    const CPunkt& a = m_aStzPkte[i];
    const CPunkt& b = m_aStzPkte[i + 1];
    if (!(a.y <= y && y <= b.y))
        return false;
    if (y == a.y)
        x = a.x;
    else if (y == b.y)
        x = b.x;
    else
        x = b.x - (b.y - y) * (b.x - a.x) / (b.y - a.y);
    return true;
}

std::vector<CommonSample> CKurve::BuildCommonSamples(const CKurve& other) const
{
    std::vector<CommonSample> samples;
    const CPunktArray& a = m_aStzPkte;
    const CPunktArray& b = other.m_aStzPkte;
    const int na = a.GetAnz();
    const int nb = b.GetAnz();
    if (na < 2 || nb < 2)
        return samples;

    double start = 0.0;
    if (std::fabs(a[0].x - b[0].x) < kEpsilon) {
        start = a[0].x;
        samples.push_back({start, a[0].y, b[0].y});
    } else if (a[0].x > b[0].x) {
        start = a[0].x;
        samples.push_back({start, a[0].y, other.SupportValue(start)});
    } else {
        start = b[0].x;
        samples.push_back({start, SupportValue(start), b[0].y});
    }

    // The remaining support points of both, beyond the start sample.
    int ia = 0;
    while (ia < na && a[ia].x < start + kEpsilon)
        ++ia;
    int ib = 0;
    while (ib < nb && b[ib].x < start + kEpsilon)
        ++ib;
    while (ia < na && ib < nb) {
        const double xa = a[ia].x;
        const double xb = b[ib].x;
        if (std::fabs(xa - xb) < kEpsilon) {
            samples.push_back({xa, a[ia].y, b[ib].y});
            ++ia;
            ++ib;
        } else if (xa < xb) {
            samples.push_back({xa, a[ia].y, other.SupportValue(xa)});
            ++ia;
        } else {
            samples.push_back({xb, SupportValue(xb), b[ib].y});
            ++ib;
        }
    }
    return samples;
}

bool CKurve::IsCrossing(const CommonSample& s0, const CommonSample& s1, bool& touch)
{
    touch = false;
    const double d0 = s0.yA - s0.yB;
    const double d1 = s1.yA - s1.yB;
    if (std::fabs(d0) < kEpsilon)
        return false;
    if (!(d0 * d1 < kEpsilon))
        return false;
    touch = std::fabs(d1) < kEpsilon;
    return true;
}

bool ChordIntersection(const CommonSample& s0, const CommonSample& s1, CPunkt& point)
{
    const double dx = s1.x - s0.x;
    if (!(dx > 0.0))
        return false;
    const double mA = (s1.yA - s0.yA) / dx;
    const double mB = (s1.yB - s0.yB) / dx;
    const double dm = mA - mB;
    // Chords that run (almost) side by side meet far away or never.
    if (!(std::fabs(dm) > 1e-12 * (std::fabs(mA) + std::fabs(mB))))
        return false;
    const double x = (s0.yB - s0.yA) / dm + s0.x;
    const double y = (x - s0.x) * mA + s0.yA;
    if (!std::isfinite(x) || !std::isfinite(y))
        return false;
    point = CPunkt(x, y);
    return true;
}

bool CKurve::Intersect(const CKurve* pKurve, CPunktArray& points) const
{
    points.RemoveAll();
    if (pKurve == nullptr || !IsBuilt() || !pKurve->IsBuilt())
        return false;
    if (m_first.x >= pKurve->m_last.x || pKurve->m_first.x >= m_last.x)
        return false;

    const std::vector<CommonSample> s = BuildCommonSamples(*pKurve);
    // A chord intersection outside its pair's x interval is no crossing there:
    // it comes from two curves that run within a hair of each other.
    auto inside = [](const CPunkt& p, const CommonSample& s0, const CommonSample& s1) {
        const double slack = 1e-9 * (s1.x - s0.x);
        return p.x >= s0.x - slack && p.x <= s1.x + slack;
    };
    std::size_t i = 0;
    while (i + 1 < s.size()) {
        bool touch = false;
        if (!IsCrossing(s[i], s[i + 1], touch)) {
            ++i;
            continue;
        }
        CPunkt p;
        if (!touch) {
            if (ChordIntersection(s[i], s[i + 1], p) && inside(p, s[i], s[i + 1]))
                points.Add(p);
            ++i;
            continue;
        }
        // The difference ends at zero: a crossing only when it goes on to the
        // other side, not when the curves touch and return.
        if (i + 2 >= s.size()) {
            ++i;
            continue;
        }
        bool touchAfter = false;
        if (!IsCrossing(s[i], s[i + 2], touchAfter) || touchAfter) {
            i += 2;
            continue;
        }
        if (!ChordIntersection(s[i], s[i + 1], p) || !inside(p, s[i], s[i + 1]))
            p = CPunkt(s[i + 1].x, s[i + 1].yA);
        points.Add(p);
        ++i;
    }
    return true;
}

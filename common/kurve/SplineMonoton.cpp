#include "common/kurve/SplineMonoton.h"

#include <algorithm>
#include <cmath>

namespace {

const double kEpsilon = 1e-5;
// Samples of the sampled pass over the support range.
const int kPassSamples = 100;
// Guards: the reductions are geometric and end anyway; these only bound the work.
const int kMaxPassRounds = 20000;
const int kMaxReductionsPerSegment = 400;
const int kMaxSweeps = 1000;

} // namespace

void CSplineMonoton::Create(int density)
{
    m_nDensity = std::clamp(density, 0, kMaxDensity);
    m_bCreated = true;
}

bool CSplineMonoton::Set(const CPunktArray& aStzPkte)
{
    if (!m_bCreated)
        return false;
    m_bSet = true;
    CPunktArray support;
    if (!PrepareSupport(aStzPkte, support))
        return false;

    m_aStzPkte.Copy(support);
    const int n = support.GetAnz();
    m_X.resize(static_cast<std::size_t>(n));
    m_Y.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        m_X[static_cast<std::size_t>(i)] = support[i].x;
        m_Y[static_cast<std::size_t>(i)] = support[i].y;
    }
    m_first = support[0];
    m_last = support[n - 1];
    m_nSegment = 0;
    m_bFirstSlopePending = true;
    m_bLastSlopePending = true;
    ComputeSlopes();
    Densify();
    ComputeExtremes();
    return true;
}

int CSplineMonoton::SegmentOf(double x) const
{
    // The number of support x values after the first that are <= x.
    const auto it = std::upper_bound(m_X.begin() + 1, m_X.end(), x);
    return static_cast<int>(it - (m_X.begin() + 1));
}

CSplineMonoton::Cubic CSplineMonoton::SegmentCubic(int i) const
{
    const int n = static_cast<int>(m_X.size());
    const std::size_t k = static_cast<std::size_t>(i);
    Cubic c;
    c.y0 = m_Y[k];
    c.h = m_X[k + 1] - m_X[k];
    if (std::fabs(c.h) < kEpsilon)
        c.h = kEpsilon;
    const double h = c.h;
    const double s = (m_Y[k + 1] - m_Y[k]) / h;
    // The cubic is kept around its left support point rather than expanded in
    // x: the same curve, without the cancellation of x^3 terms at large
    // device coordinates.
    if (i == 0) {
        // Slope D[1] at the right end and no curvature at the left end.
        const double d1 = m_D[1];
        c.c1 = 1.5 * s - 0.5 * d1;
        c.c2 = 0.0;
        c.c3 = (d1 - s) / (2.0 * h * h);
    } else if (i == n - 2) {
        // Slope D[i] at the left end; the right end takes what follows.
        const double di = m_D[k];
        c.c1 = di;
        c.c2 = 5.0 * (s - di) / (4.0 * h);
        c.c3 = (di - s) / (4.0 * h * h);
    } else {
        // Hermite segment with slopes D[i] and D[i+1].
        const double di = m_D[k];
        const double dj = m_D[k + 1];
        c.c1 = di;
        c.c2 = (3.0 * s - 2.0 * di - dj) / h;
        c.c3 = (di + dj - 2.0 * s) / (h * h);
    }
    return c;
}

void CSplineMonoton::NoteEndSlopes(int i, const Cubic& cubic)
{
    const int n = static_cast<int>(m_X.size());
    // The end slopes do not shape the curve; the sampled pass may lower them.
    if (i == 0 && m_bFirstSlopePending) {
        m_D[0] = std::max(0.0, cubic.Slope(0.0));
        m_bFirstSlopePending = false;
    }
    if (i == n - 2 && i > 0 && m_bLastSlopePending) {
        m_D[static_cast<std::size_t>(n - 1)] = std::max(0.0, cubic.Slope(cubic.h));
        m_bLastSlopePending = false;
    }
}

double CSplineMonoton::GetY(double x)
{
    const int n = static_cast<int>(m_X.size());
    if (n == 0)
        return 0.0;
    if (n == 1 || !(x > m_X[0]))
        return m_Y[0];
    if (x >= m_X[static_cast<std::size_t>(n - 1)])
        return m_Y[static_cast<std::size_t>(n - 1)];
    const int i = SegmentOf(x);
    m_nSegment = i;
    if (x == m_X[static_cast<std::size_t>(i)])
        return m_Y[static_cast<std::size_t>(i)];
    const Cubic cubic = SegmentCubic(i);
    NoteEndSlopes(i, cubic);
    return cubic.Value(x - m_X[static_cast<std::size_t>(i)]);
}

void CSplineMonoton::ComputeSlopes()
{
    const int n = static_cast<int>(m_X.size());
    // Slopes of an earlier curve must not leak into this one.
    m_D.assign(static_cast<std::size_t>(n), 0.0);
    for (int k = 1; k + 1 < n; ++k) {
        const std::size_t j = static_cast<std::size_t>(k);
        const double sL = (m_Y[j] - m_Y[j - 1]) / (m_X[j] - m_X[j - 1]);
        const double sR = (m_Y[j + 1] - m_Y[j]) / (m_X[j + 1] - m_X[j]);
        // The direction halfway between the two chords.
        m_D[j] = std::tan((std::atan(sL) + std::atan(sR)) * 0.5);
    }
    // Two points make a straight line.
    if (n == 2)
        m_D[1] = (m_Y[1] - m_Y[0]) / (m_X[1] - m_X[0]);
    for (int k = 0; k + 1 < n; ++k) {
        const std::size_t j = static_cast<std::size_t>(k);
        if (std::fabs(m_Y[j + 1] - m_Y[j]) < kEpsilon) {
            m_D[j] = 0.0;
            m_D[j + 1] = 0.0;
        }
    }
    RunSampledPass();
    CompleteMonotonicity();
}

void CSplineMonoton::RunSampledPass()
{
    const int n = static_cast<int>(m_X.size());
    const double first = m_X[0];
    const double last = m_X[static_cast<std::size_t>(n - 1)];
    const double step = (last - first) / kPassSamples;
    // Every change starts the pass again, so that a lowered slope is checked
    // over the whole curve.
    for (int round = 0; round < kMaxPassRounds; ++round) {
        bool changed = false;
        double previous = GetY(first);
        for (int k = 0; k <= kPassSamples; ++k) {
            const double x = k == kPassSamples ? last : first + k * step;
            const double current = GetY(x);
            if (!(previous - kEpsilon > current)) {
                previous = current;
                continue;
            }
            // The sample at the last x belongs to the last segment.
            const std::size_t s = static_cast<std::size_t>(std::min(SegmentOf(x), n - 2));
            double& a = m_D[s];
            double& b = m_D[s + 1];
            if (a == 0.0 && b == 0.0) {
                previous = current;
                continue;
            }
            if (a > b)
                a -= a / 10.0;
            else
                b -= b / 10.0;
            changed = true;
            break;
        }
        if (!changed)
            return;
    }
}

bool CSplineMonoton::SegmentFalls(int i) const
{
    const Cubic c = SegmentCubic(i);
    double lowest = std::min(c.Slope(0.0), c.Slope(c.h));
    if (c.c3 > 0.0) {
        const double t = -c.c2 / (3.0 * c.c3);
        if (t > 0.0 && t < c.h)
            lowest = std::min(lowest, c.Slope(t));
    }
    const std::size_t k = static_cast<std::size_t>(i);
    const double s = (m_Y[k + 1] - m_Y[k]) / c.h;
    // Rounding of a slope that just touches zero is no fall.
    const double tolerance = 1e-12 * (std::fabs(s) + m_D[k] + m_D[k + 1]);
    return lowest < -tolerance;
}

void CSplineMonoton::LowerSegmentSlope(int i)
{
    const int n = static_cast<int>(m_X.size());
    const std::size_t k = static_cast<std::size_t>(i);
    if (i == 0)
        m_D[1] -= m_D[1] / 10.0;
    else if (i == n - 2)
        m_D[k] -= m_D[k] / 10.0;
    else if (m_D[k] > m_D[k + 1])
        m_D[k] -= m_D[k] / 10.0;
    else
        m_D[k + 1] -= m_D[k + 1] / 10.0;
}

// The sampled pass looks at 101 points only and can step over a short segment.
// Each segment's derivative is checked here, and the slopes that shape a
// falling segment are lowered the same way until none falls.
void CSplineMonoton::CompleteMonotonicity()
{
    const int n = static_cast<int>(m_X.size());
    for (int sweep = 0; sweep < kMaxSweeps; ++sweep) {
        bool changed = false;
        for (int i = 0; i + 1 < n; ++i) {
            int reductions = 0;
            while (SegmentFalls(i)) {
                changed = true;
                if (++reductions > kMaxReductionsPerSegment) {
                    // Zero slopes make every kind of segment monotone.
                    const std::size_t k = static_cast<std::size_t>(i);
                    m_D[k] = 0.0;
                    m_D[k + 1] = 0.0;
                    break;
                }
                LowerSegmentSlope(i);
            }
        }
        if (!changed)
            return;
    }
    std::fill(m_D.begin(), m_D.end(), 0.0);
}

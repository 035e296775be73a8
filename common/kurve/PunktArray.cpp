/*
 * Stores curve points in a vector and offers tolerant access, stable sorting, text parsing and a
 * length measure. Reading through GetAt leaves the list alone, while At may enlarge it.
 */
#include "common/kurve/PunktArray.h"

#include <algorithm>
#include <cmath>

#include "common/Numbers.h"
#include "common/StringTool.h"

namespace {

// Strict ascending order that puts nan last, so that sorting stays defined.
bool KeyLess(double a, double b)
{
    // A nan is never less than anything, so two of them count as equal; plain "<" would break the
    // ordering std::stable_sort requires.
    if (std::isnan(a))
        return false;
    if (std::isnan(b))
        return true;
    return a < b;
}

} // namespace

CPunkt CPunktArray::GetAt(int i) const
{
    if (i < 0 || i >= GetAnz())
        return CPunkt();
    return m_points[static_cast<std::size_t>(i)];
}

CPunkt& CPunktArray::At(int i)
{
    if (i < 0)
        i = 0;
    // At(5) on two points grows the list to six, which may invalidate references obtained earlier.
    if (i >= GetAnz())
        m_points.resize(static_cast<std::size_t>(i) + 1);
    return m_points[static_cast<std::size_t>(i)];
}

int CPunktArray::Add(const CPunkt& p)
{
    m_points.push_back(p);
    return GetUpperBound();
}

int CPunktArray::Append(const CPunktArray& other)
{
    // The former size is also the index of the first appended point.
    const int former = GetAnz();
    m_points.insert(m_points.end(), other.m_points.begin(), other.m_points.end());
    return former;
}

void CPunktArray::SortByX()
{
    std::stable_sort(m_points.begin(), m_points.end(),
                     [](const CPunkt& a, const CPunkt& b) { return KeyLess(a.x, b.x); });
}

void CPunktArray::SortByY()
{
    std::stable_sort(m_points.begin(), m_points.end(),
                     [](const CPunkt& a, const CPunkt& b) { return KeyLess(a.y, b.y); });
}

void CPunktArray::ParsePoints(const std::string& text)
{
    m_points.clear();
    const int count = text.empty() ? 0 : CStringTool::GetFieldCount(text, '@');
    for (int i = 0; i < count; ++i) {
        const std::string point = CStringTool::GetField(text, '@', i);
        const qnum::ScanResult x = qnum::ScanDouble(point);
        if (x.used == 0)
            continue;
        // Scanning resumes where x ended: for "8 45" the rest is " 45". A point is skipped only
        // when its x has no number.
        const qnum::ScanResult y = qnum::ScanDouble(std::string_view(point).substr(x.used));
        m_points.emplace_back(x.value, y.value);
    }
}

double PolylineLength(const CPunktArray& points)
{
    double length = 0.0;
    // Starts at 1, so an empty list or a single point gives 0.
    for (int i = 1; i < points.GetAnz(); ++i)
        length += PointDistance(points[i - 1], points[i]);
    return length;
}

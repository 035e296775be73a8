#pragma once

#include <string>
#include <vector>

#include "common/kurve/Punkt.h"

// A growable list of curve points.
class CPunktArray
{
public:
    int GetAnz() const { return static_cast<int>(m_points.size()); }
    int GetUpperBound() const { return GetAnz() - 1; }
    bool IsEmpty() const { return m_points.empty(); }

    // Point i; a zero point when i is outside the list.
    CPunkt GetAt(int i) const;
    // Point i for writing; the list grows with zero points up to i (i < 0: 0).
    CPunkt& At(int i);
    void SetAtGrow(int i, const CPunkt& p) { At(i) = p; }
    // Returns the index of the new point.
    int Add(const CPunkt& p);
    int Add(double x, double y) { return Add(CPunkt(x, y)); }
    // Appends all points of other; returns the former size.
    int Append(const CPunktArray& other);
    void Copy(const CPunktArray& other) { m_points = other.m_points; }
    void RemoveAll() { m_points.clear(); }

    const CPunkt& operator[](int i) const { return m_points[static_cast<std::size_t>(i)]; }
    CPunkt& operator[](int i) { return m_points[static_cast<std::size_t>(i)]; }

    // Ascending; equal keys keep their order, a nan key sorts last.
    void SortByX();
    void SortByY();

    // Fills the list from "x y@x y@...": points separated by '@', the two
    // numbers by blanks, "," or "." as the decimal mark. Empty points are
    // skipped; an empty text gives an empty list.
    void ParsePoints(const std::string& text);

    const std::vector<CPunkt>& Points() const { return m_points; }

private:
    std::vector<CPunkt> m_points;
};

// Length of the polyline through the points in their order.
double PolylineLength(const CPunktArray& points);

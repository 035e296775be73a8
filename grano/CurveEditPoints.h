#pragma once

#include <string>
#include <vector>

// The points of the grading-curve editor: "[x;y;flag]" groups, smallest sieve first. Only the
// passing of a point moves, and never past its neighbours, 0 % or 100 %, so the curve stays
// monotone; the size texts and flags go back exactly as they came.
class CurveEditPoints
{
public:
    // At most this many points are taken from a text.
    static constexpr int kMaxPoints = 100;

    struct Point
    {
        std::string xText;
        double x = 0.0;
        double y = 0.0;
        std::string flag;
        bool movable = false;
    };

    void Parse(const std::string& pointText);
    const std::vector<Point>& Points() const { return m_points; }
    int Count() const { return static_cast<int>(m_points.size()); }

    // Moves point index to the passing y, kept between its neighbours and within 0..100.
    // Returns the passing it got.
    double MoveTo(int index, double y);

    // "[x;y;flag]" with y in one decimal.
    std::string BuildPointText() const;

private:
    std::vector<Point> m_points;
};

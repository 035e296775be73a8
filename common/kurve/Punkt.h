#pragma once

// A point of a curve: sieve size and passing, or device coordinates.
struct CPunkt
{
    double x = 0.0;
    double y = 0.0;

    CPunkt() = default;
    CPunkt(double px, double py) : x(px), y(py) { }
};

inline bool operator==(const CPunkt& a, const CPunkt& b)
{
    return a.x == b.x && a.y == b.y;
}

inline bool operator!=(const CPunkt& a, const CPunkt& b)
{
    return !(a == b);
}

// Euclidean distance.
double PointDistance(const CPunkt& p, const CPunkt& q);

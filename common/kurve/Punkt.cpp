/*
 * Measures point distance with std::hypot, which avoids overflow in the intermediate squares.
 */
#include "common/kurve/Punkt.h"

#include <cmath>

double PointDistance(const CPunkt& p, const CPunkt& q)
{
    return std::hypot(q.x - p.x, q.y - p.y);
}

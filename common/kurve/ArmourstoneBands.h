#pragma once

// The band of a value between ascending class limits: the first k with
// value < limit k + 0.001, or count when it is not below any of them. A stone
// exactly at a limit therefore belongs to the band below it.
inline int ClassifyByLimits(double value, const double* limits, int count)
{
    for (int k = 0; k < count; ++k) {
        if (value < limits[k] + 0.001)
            return k;
    }
    return count;
}

/*
 * Converts between sizes and device offsets along one diagram axis, in both directions. Init
 * stores length, range and mode without checking them, so each conversion tests for an unusable
 * range itself before dividing. Computed forward results pass through TruncateDeviceOffset, which
 * turns non-finite numbers into kUnmappable and clamps the rest; the way back answers with the
 * minimum where the range gives no scale.
 */
#include "common/kurve/DiaAchse.h"

#include <cmath>

const double CDiaAchse::kBallastSizes[CDiaAchse::kBallastSizeCount] = {0.063, 0.5, 22.4, 31.5, 40, 50, 63, 80, 90};

int TruncateDeviceOffset(double value)
{
    if (!std::isfinite(value))
        return CDiaAchse::kUnmappable;
    // Converting a double outside the int range is undefined in C++, so the clamp comes before the
    // cast. kUnmappable lies below -kMaxOffset and cannot be confused with a clamped offset.
    if (value > CDiaAchse::kMaxOffset)
        return CDiaAchse::kMaxOffset;
    if (value < -CDiaAchse::kMaxOffset)
        return -CDiaAchse::kMaxOffset;
    return static_cast<int>(value);
}

void CDiaAchse::Init(int length, double minimum, double maximum, int mode)
{
    m_length = length;
    m_minimum = minimum;
    m_maximum = maximum;
    m_mode = mode;
}

int CDiaAchse::MapAxisValue(double value) const
{
    const double length = m_length;
    switch (m_mode) {
    case Linear:
        if (m_maximum == m_minimum)
            return kUnmappable;
        return TruncateDeviceOffset(length / (m_maximum - m_minimum) * (value - m_minimum));
    case Logarithmic: {
        // The logarithm of 0 or a negative size has no place on the axis.
        if (!(value > 0.0) || !(m_minimum > 0.0) || !(m_maximum > 0.0) || m_maximum == m_minimum)
            return kUnmappable;
        const double decades = std::log10(m_maximum) - std::log10(m_minimum);
        return TruncateDeviceOffset((std::log10(value) - std::log10(m_minimum)) * length / decades);
    }
    case BallastSieves: {
        if (std::isnan(value))
            return kUnmappable;
        // Nine sizes bound eight equal steps, each linear within itself. With length 800 a step is
        // 100; 45 lies between 40 and 50, so k is 4 and the offset 400 + 5 * 100 / 10 = 450.
        const double step = length / 8.0;
        if (value <= kBallastSizes[0])
            return 0;
        if (value >= kBallastSizes[kBallastSizeCount - 1])
            return m_length;
        int k = 0;
        while (k < kBallastSizeCount - 2 && value >= kBallastSizes[k + 1])
            ++k;
        const double lo = kBallastSizes[k];
        const double hi = kBallastSizes[k + 1];
        return TruncateDeviceOffset(k * step + (value - lo) * step / (hi - lo));
    }
    default:
        return 0;
    }
}

double CDiaAchse::DeviceToValue(int offset) const
{
    const double length = m_length;
    switch (m_mode) {
    case Linear:
        if (m_length == 0 || m_maximum == m_minimum)
            return m_minimum;
        return offset / (length / (m_maximum - m_minimum)) + m_minimum;
    case Logarithmic: {
        if (m_length == 0 || !(m_minimum > 0.0) || !(m_maximum > 0.0))
            return m_minimum;
        const double decades = std::log10(m_maximum) - std::log10(m_minimum);
        return std::pow(10.0, std::log10(m_minimum) + offset / (length / decades));
    }
    case BallastSieves: {
        // The scale is defined between its end sizes only; the right edge itself is the
        // last size, not a step beyond the table.
        if (m_length <= 0 || offset <= 0)
            return kBallastSizes[0];
        if (offset >= m_length)
            return kBallastSizes[kBallastSizeCount - 1];
        const double step = length / 8.0;
        int k = static_cast<int>(offset / step);
        // Rounding in the division could reach 8; the cap keeps k + 1 inside the table.
        if (k > 7)
            k = 7;
        const double lo = kBallastSizes[k];
        const double hi = kBallastSizes[k + 1];
        return lo + (offset - k * step) * (hi - lo) / step;
    }
    default:
        return 0.0;
    }
}

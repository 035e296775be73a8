#pragma once

// Axis scale of a diagram: maps values between a minimum and a maximum onto 0..length device
// units, linearly, logarithmically or on the railway-ballast sieve scale.
class CDiaAchse
{
public:
    enum Mode { Linear = 0, Logarithmic = 1, BallastSieves = 2 };

    // What MapAxisValue gives for a value the axis cannot place (a size of 0 or below on a
    // logarithmic axis, an axis without a usable range): far left of every diagram, so
    // callers that draw only at positive offsets skip it.
    static constexpr int kUnmappable = -2147483647 - 1;
    // Offsets are clamped to this size, so that later arithmetic on them cannot overflow.
    static constexpr int kMaxOffset = 1000000000;

    // The nine sizes of the ballast scale, in mm, at equal distances.
    static constexpr int kBallastSizeCount = 9;
    static const double kBallastSizes[kBallastSizeCount];

    CDiaAchse() = default;

    void Init(int length, double minimum, double maximum, int mode);

    // Device offset of a value, truncated toward zero.
    int MapAxisValue(double value) const;
    // The value at a device offset. On the ballast scale offsets outside 0..length give the
    // end sizes.
    double DeviceToValue(int offset) const;

    int GetLength() const { return m_length; }
    double GetMinimum() const { return m_minimum; }
    double GetMaximum() const { return m_maximum; }
    int GetMode() const { return m_mode; }

private:
    int m_length = 0;
    double m_minimum = 0.0;
    double m_maximum = 0.0;
    int m_mode = Linear;
};

// A double device position truncated toward zero and clamped to +-kMaxOffset;
// kUnmappable for a value that is not a finite number.
int TruncateDeviceOffset(double value);

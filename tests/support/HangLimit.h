#pragma once

// How long a test waits for what it expects. A wait ends as soon as what it waits for is
// there, so the limit only stops a test that hangs: it is many times the slowest run seen on a
// loaded machine. How long the work takes is the benchmarks' business, never a test's verdict.
#include <chrono>

namespace hang {

inline constexpr std::chrono::seconds kLimit{300};
inline constexpr int kLimitMs = static_cast<int>(std::chrono::milliseconds(kLimit).count());

// Passed once the limit (by default kLimit) has run out since it was made.
class Deadline
{
public:
    explicit Deadline(std::chrono::steady_clock::duration limit = kLimit)
        : m_end(std::chrono::steady_clock::now() + limit)
    {
    }
    bool Passed() const { return std::chrono::steady_clock::now() >= m_end; }

private:
    std::chrono::steady_clock::time_point m_end;
};

} // namespace hang

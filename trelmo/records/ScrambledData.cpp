#include "trelmo/records/ScrambledData.h"

namespace {

// Shared by every reader and writer of the target-curve data file.
constexpr std::string_view kTargetCurveKey = "q7m2xk9wz4ha1tp";
static_assert(kTargetCurveKey.size() == 15, "the target-curve key has 15 characters");

} // namespace

void ScrambleBytes(char* buffer, std::size_t length, std::string_view key, std::size_t start)
{
    if (key.empty())
        return;
    for (std::size_t i = start; i < length; ++i)
        buffer[i] = static_cast<char>(buffer[i] ^ key[i % key.size()]);
}

void DescrambleBuffer(char* buffer, std::size_t length)
{
    ScrambleBytes(buffer, length, kTargetCurveKey);
}

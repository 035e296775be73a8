/*
 * Pins down the scrambling of data buffers: which key byte meets which file position, and that a
 * second pass brings the plain text back. The first test gives the key and start itself, the
 * second uses the built-in key of DescrambleBuffer.
 */
#include "trelmo/records/ScrambledData.h"

#include <gtest/gtest.h>

#include <string>

TEST(ScrambledData, KeyByteFollowsTheFilePositionFromTheStart)
{
    struct Case
    {
        const char* what;
        std::string key;
        std::size_t start;
        std::string expected; // of five zero bytes
    };
    const Case cases[] = {
        {"whole buffer", "ab", 0, std::string("abab") + "a"},
        {"from position 3, the key still counted from the file's start", "ab", 3, std::string(3, '\0') + "ba"},
        {"start past the end", "ab", 9, std::string(5, '\0')},
        {"no key changes nothing", "", 0, std::string(5, '\0')},
    };
    for (const Case& c : cases) {
        std::string data(5, '\0');
        ScrambleBytes(data.data(), data.size(), c.key, c.start);
        EXPECT_EQ(data, c.expected) << c.what;
    }
}

TEST(ScrambledData, TargetCurveFileRoundTrip)
{
    // The curve text is 40 characters long, so positions 40 to 79 are all 'x', and 41 and 56 lie
    // in equal plain text.
    std::string data = "{{{[K1][{0.063;5;-1}{0.5;35;-1}|1|O|]}}}" + std::string(40, 'x');
    const std::string original = data;
    DescrambleBuffer(data.data(), data.size());
    EXPECT_NE(data, original);
    // A 15-character key: bytes 15 apart of equal plain text scramble equally.
    EXPECT_EQ(data[41], data[56]);
    DescrambleBuffer(data.data(), data.size());
    EXPECT_EQ(data, original);
}

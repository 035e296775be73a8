/*
 * Checks the conversion between cp1252 bytes and UTF-8 in both directions. Decoding keeps every
 * byte, even unassigned ones, so bytes survive a round trip. Encoding can lose text, because
 * whatever cp1252 cannot hold becomes "?".
 */
#include "common/platform/Cp1252.h"
#include "common/platform/Cp1252Marks.h"

#include <gtest/gtest.h>

TEST(Cp1252, EveryByteRoundTripsThroughUtf8)
{
    std::string all;
    for (int i = 0; i < 256; ++i)
        all += static_cast<char>(i);
    const std::string utf8 = Cp1252ToUtf8(all);
    EXPECT_EQ(Utf8ToCp1252(utf8), all);
    // Every byte is one character, so nothing was merged or lost on the way.
    size_t characters = 0;
    // Counts the bytes that are not continuation bytes (binary 10xxxxxx). The euro sign E2 82 AC
    // counts once, for its E2.
    for (unsigned char c : utf8)
        characters += (c & 0xC0) != 0x80;
    EXPECT_EQ(characters, 256u);
}

TEST(Cp1252, DecodesTheWindowsCharacters)
{
    const struct
    {
        unsigned char byte;
        const char* utf8;
    } cases[] = {
        {0x41, "A"},
        {0x80, "\xE2\x82\xAC"}, // euro sign
        {0x81, "\xC2\x81"},     // unassigned: kept as U+0081
        {0x84, "\xE2\x80\x9E"}, // low double quote
        {0x8D, "\xC2\x8D"},
        {0x96, "\xE2\x80\x93"}, // en dash
        {0x9F, "\xC5\xB8"},     // Y with diaeresis
        {0xA0, "\xC2\xA0"},
        {0xDF, "\xC3\x9F"}, // sharp s
        {0xE4, "\xC3\xA4"}, // a umlaut
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cp1252ToUtf8(std::string(1, static_cast<char>(c.byte))), c.utf8) << int(c.byte);
}

TEST(Cp1252, EncodesAndReplacesWhatItCannotHold)
{
    const struct
    {
        const char* name;
        // A std::string, so that the NUL case can carry its length; a plain pointer would end at
        // the NUL.
        std::string utf8;
        std::string bytes;
    } cases[] = {
        {"euro", "\xE2\x82\xAC 5", "\x80 5"},
        {"umlauts",
         "Gr\xC3\xBC\xC3\x9F"
         "e",
         "Gr\xFC\xDF"
         "e"},
        {"NUL kept", std::string("a\0b", 3), std::string("a\0b", 3)},
        {"CJK", "\xE4\xB8\xAD", "?"},
        {"emoji", "\xF0\x9F\x98\x80", "?"},
        {"C1 control cp1252 uses for the euro", "\xC2\x80", "?"},
        {"cut-off sequence", "\xE2\x82", "??"},
        {"stray continuation",
         "\x80"
         "A",
         "?A"},
        {"invalid lead byte", "\xFF", "?"},
        {"overlong slash", "\xC0\xAF", "??"},
        {"surrogate", "\xED\xA0\x80", "???"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "????"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.bytes) << c.name;
}

TEST(Cp1252, SeparatorMarksAreOneByteOnDisk)
{
    const struct
    {
        const char* mark;
        const char* byte;
    } cases[] = {{Cp1252Marks::InvertedQuestion, "\xBF"}, {Cp1252Marks::Degree, "\xB0"}, {Cp1252Marks::Euro, "\x80"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToCp1252(c.mark), c.byte);
        EXPECT_EQ(Cp1252ToUtf8(c.byte), c.mark);
    }
}

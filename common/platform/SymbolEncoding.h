#pragma once

#include <string>
#include <string_view>

// Text drawn in the "Symbol" face carries cp1252 bytes that the face shows as mathematical
// signs and Greek letters (0xA3 is "≤", 0xB3 "≥", "a" is "α"). A renderer without that face
// draws the characters these bytes stand for instead.
class SymbolEncoding
{
public:
    static bool IsSymbolFace(std::string_view faceName);
    // Each character of the UTF-8 text is taken as its cp1252 byte and replaced by the
    // character the Symbol face shows for it; characters without a byte or without a
    // glyph in that face are kept.
    static std::string ToUnicode(std::string_view utf8);
    // Code point shown for one byte, 0 when the face has no glyph there.
    static char32_t CodePoint(unsigned char byte);
};

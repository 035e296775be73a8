#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Character-level helpers on the UTF-8 texts of the programs, where a byte index is not a
// character: validity, counting characters, and the letter case of the first character
// (ASCII and the letters of the Western European code page).
class Utf8Text
{
public:
    // Length of the well-formed sequence at pos (code point in cp), 0 when malformed.
    static std::size_t Decode(std::string_view text, std::size_t pos, char32_t& cp);
    static void Append(std::string& out, char32_t cp);

    static bool IsValid(std::string_view text);
    // A control character other than tab (the same bytes in cp1252). No text of a record or a
    // list holds one: a file's lines end with them, and a line break is stored otherwise. A
    // tab is let through, as a text pasted from a table may hold one.
    static bool HoldsControlCharacter(std::string_view text);
    // Well-formed UTF-8 as it is; every byte of a malformed sequence is read as cp1252.
    static std::string Repair(std::string_view text);
    // Characters; a malformed byte counts as one.
    static std::size_t CountChars(std::string_view text);

    static bool StartsUpper(std::string_view text);
    // The first character in upper case (when it has a partner).
    static std::string UpperFirst(std::string_view text);
};

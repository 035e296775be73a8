#pragma once

#include <string>
#include <string_view>

// Converts between the Windows code page 1252 of all data files and the UTF-8 used inside
// the programs. Own table, not Latin-1: 0x80..0x9F hold the euro sign, typographic quotes
// and dashes. The five bytes cp1252 leaves unassigned map to the C1 controls of the same
// value and back, so a file read and written again keeps every byte.
class Cp1252
{
public:
    // Unicode code point of one cp1252 byte.
    static char32_t ToUnicode(unsigned char byte);
    // cp1252 byte of a code point; false when cp1252 has no such character.
    static bool FromUnicode(char32_t codePoint, unsigned char& byte);

    static std::string ToUtf8(std::string_view bytes);
    // Characters cp1252 cannot hold and every byte of malformed UTF-8 become '?'.
    static std::string FromUtf8(std::string_view utf8);

    // The same, appended to out: the paths of large files, which are mostly ASCII.
    static void AppendUtf8(std::string& out, std::string_view bytes);
    static void AppendCp1252(std::string& out, std::string_view utf8);
    // Length of the leading run of ASCII bytes, which both encodings keep as they are.
    static std::size_t AsciiRun(const char* data, std::size_t size);
};

inline std::string Cp1252ToUtf8(std::string_view bytes)
{
    return Cp1252::ToUtf8(bytes);
}
inline std::string Utf8ToCp1252(std::string_view utf8)
{
    return Cp1252::FromUtf8(utf8);
}

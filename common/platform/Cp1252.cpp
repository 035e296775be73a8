#include "common/platform/Cp1252.h"

#include "common/platform/Utf8Text.h"

#include <array>
#include <cstdint>

namespace {

// 0x80..0x9F; every other byte is its own code point.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

constexpr std::array<char32_t, 256> MakeTable()
{
    std::array<char32_t, 256> table{};
    for (int i = 0; i < 256; ++i)
        table[i] = (i >= 0x80 && i < 0xA0) ? kHighControls[i - 0x80] : static_cast<char32_t>(i);
    return table;
}

constexpr std::array<char32_t, 256> kTable = MakeTable();

} // namespace

char32_t Cp1252::ToUnicode(unsigned char byte)
{
    return kTable[byte];
}

bool Cp1252::FromUnicode(char32_t codePoint, unsigned char& byte)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        byte = static_cast<unsigned char>(codePoint);
        return true;
    }
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == codePoint) {
            byte = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    }
    return false;
}

std::string Cp1252::ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    size_t pos = 0;
    while (pos < bytes.size()) {
        // Data files are mostly ASCII, which UTF-8 keeps as it is: copy such runs whole.
        size_t run = pos;
        while (run < bytes.size() && static_cast<unsigned char>(bytes[run]) < 0x80)
            ++run;
        out.append(bytes.data() + pos, run - pos);
        if (run == bytes.size())
            break;
        Utf8Text::Append(out, kTable[static_cast<unsigned char>(bytes[run])]);
        pos = run + 1;
    }
    return out;
}

std::string Cp1252::FromUtf8(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0;
        const size_t len = Utf8Text::Decode(utf8, pos, cp);
        if (len == 0) {
            out += '?';
            ++pos;
            continue;
        }
        unsigned char byte = 0;
        out += FromUnicode(cp, byte) ? static_cast<char>(byte) : '?';
        pos += len;
    }
    return out;
}

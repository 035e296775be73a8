/*
 * Translates text between single-byte cp1252 and UTF-8 with one 256-entry table built at compile
 * time. Both directions run the same loop: copy a run of ASCII bytes unchanged, convert the one
 * character that stopped the run, and go on until the input ends. Output is appended, so what the
 * string already held stays in front.
 */
#include "common/platform/Cp1252.h"

#include "common/platform/Utf8Text.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

// 0x80..0x9F; every other byte is its own code point.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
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

// byte is written only on success. The range 0x80..0x9F has to be searched: U+20AC sits at index 0
// and gives 0x80, while U+0080 is not in the list and gives false.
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

std::size_t Cp1252::AsciiRun(const char* data, std::size_t size)
{
    std::size_t i = 0;
    // Eight bytes are tested at once by their top bits; memcpy allows the read at any alignment.
    // The byte loop below then finds the exact end, within the word that stopped this loop or in
    // the last few bytes.
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + i, 8);
        if (word & 0x8080808080808080ull)
            break;
    }
    while (i < size && !(static_cast<unsigned char>(data[i]) & 0x80))
        ++i;
    return i;
}

void Cp1252::AppendUtf8(std::string& out, std::string_view bytes)
{
    std::size_t at = 0;
    for (;;) {
        const std::size_t run = AsciiRun(bytes.data() + at, bytes.size() - at);
        out.append(bytes.data() + at, run);
        at += run;
        if (at >= bytes.size())
            return;
        Utf8Text::Append(out, kTable[static_cast<unsigned char>(bytes[at])]);
        ++at;
    }
}

void Cp1252::AppendCp1252(std::string& out, std::string_view utf8)
{
    std::size_t at = 0;
    for (;;) {
        const std::size_t run = AsciiRun(utf8.data() + at, utf8.size() - at);
        out.append(utf8.data() + at, run);
        at += run;
        if (at >= utf8.size())
            return;
        char32_t cp = 0;
        const std::size_t length = Utf8Text::Decode(utf8, at, cp);
        unsigned char byte = '?';
        if (length == 0 || !FromUnicode(cp, byte))
            byte = '?';
        out += static_cast<char>(byte);
        // A malformed sequence is skipped one byte at a time, so decoding can pick up again at the
        // very next byte.
        at += length == 0 ? 1 : length;
    }
}

std::string Cp1252::ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    AppendUtf8(out, bytes);
    return out;
}

std::string Cp1252::FromUtf8(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    AppendCp1252(out, utf8);
    return out;
}

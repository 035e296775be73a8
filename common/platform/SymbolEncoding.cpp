/*
 * Turns text meant for the Symbol face into the Unicode characters that face would show. ToUnicode
 * walks the UTF-8 text one code point at a time, finds the cp1252 byte of each, looks the byte up
 * through CodePoint in two constant tables and writes the result as UTF-8 again. Whatever fails
 * along the way is copied through with its original bytes, so no input is lost or reported as an
 * error. The code keeps no state between calls.
 */
#include "common/platform/SymbolEncoding.h"

#include "common/platform/Cp1252.h"

#include <cctype>

namespace {

// 0x20..0x7E; 0 = the byte shows as itself.
constexpr char32_t kLow[95] = {
    0,      0,      0x2200, 0,      0x2203, 0,      0,      0x220B, 0, 0, 0x2217, 0, 0, 0x2212, 0, 0, // 20..2F
    0,      0,      0,      0,      0,      0,      0,      0,      0, 0, 0,      0, 0, 0,      0, 0, // 30..3F
    0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393,                                   // 40..47
    0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F,                                   // 48..4F
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9,                                   // 50..57
    0x039E, 0x03A8, 0x0396, 0,      0x2234, 0,      0x22A5, 0,                                        // 58..5F
    0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3,                                   // 60..67
    0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF,                                   // 68..6F
    0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9,                                   // 70..77
    0x03BE, 0x03C8, 0x03B6, 0,      0,      0,      0x223C,                                           // 78..7E
};

// 0xA0..0xFF; 0 = no glyph.
constexpr char32_t kHigh[96] = {
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663, // A0..A7
    0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191, 0x2192, 0x2193, // A8..AF
    0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022, // B0..B7
    0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0x23D0, 0x23AF, 0x21B5, // B8..BF
    0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229, // C0..C7
    0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209, // C8..CF
    0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5, // D0..D7
    0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3, // D8..DF
    0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C, // E0..E7
    0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7, 0x23A8, 0x23A9, 0x23AA, // E8..EF
    0,      0x232A, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F, // F0..F7
    0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC, 0x23AD, 0,      // F8..FF
};

// The lead byte carries the length and the top bits, each following byte six more bits: 0x2264
// becomes E2 89 A4. The value is not checked, so surrogates or values past 0x10FFFF must not be
// passed.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Four bytes decode to 0x1FFFFF at most, so no decoded character can equal this marker.
constexpr char32_t kInvalid = 0xFFFFFFFF;

// One code point from UTF-8 at pos; a malformed byte is one unit of its own.
char32_t NextCodePoint(std::string_view s, std::size_t pos, std::size_t& len)
{
    // Needs pos below s.size(); the caller's loop condition sees to that.
    const unsigned char c = static_cast<unsigned char>(s[pos]);
    // Stays 1 on each failing return, so the caller steps over a single byte and tries again at
    // the next one.
    len = 1;
    if (c < 0x80)
        return c;
    std::size_t need = 0;
    char32_t cp = 0;
    if ((c & 0xE0) == 0xC0) {
        need = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        need = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        need = 3;
        cp = c & 0x07;
    } else {
        // A continuation byte without a lead, or a byte from 0xF8 up.
        return kInvalid;
    }
    // The bytes left after the lead must cover the whole sequence. As pos is below the size, the
    // subtraction cannot wrap.
    if (s.size() - pos - 1 < need)
        return kInvalid;
    for (std::size_t i = 1; i <= need; ++i) {
        const unsigned char cc = static_cast<unsigned char>(s[pos + i]);
        if ((cc & 0xC0) != 0x80)
            return kInvalid;
        cp = (cp << 6) | (cc & 0x3F);
    }
    len = need + 1;
    return cp;
}

} // namespace

bool SymbolEncoding::IsSymbolFace(std::string_view faceName)
{
    static constexpr std::string_view kSymbol = "symbol";
    // The whole name must match, ignoring case: "SYMBOL" passes, a longer name that begins with it
    // does not.
    if (faceName.size() != kSymbol.size())
        return false;
    // The cast matters, as std::tolower is undefined for negative char values other than EOF.
    for (std::size_t i = 0; i < faceName.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(faceName[i])) != kSymbol[i])
            return false;
    return true;
}

char32_t SymbolEncoding::CodePoint(unsigned char byte)
{
    // A zero means different things in the two tables: here the byte stands for itself, in kHigh
    // there is no glyph and the zero is passed on. Thus 0x61 gives 0x03B1, while 0x30 stays the
    // digit 0.
    if (byte >= 0x20 && byte <= 0x7E)
        return kLow[byte - 0x20] != 0 ? kLow[byte - 0x20] : byte;
    if (byte >= 0xA0)
        return kHigh[byte - 0xA0];
    // Control bytes and 0x7F to 0x9F have no entry in either table.
    return 0;
}

std::string SymbolEncoding::ToUnicode(std::string_view utf8)
{
    std::string out;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        std::size_t len = 1;
        const char32_t cp = NextCodePoint(utf8, pos, len);
        unsigned char byte = 0;
        char32_t shown = 0;
        // The pound sign, C2 A3 in UTF-8, is code point 0xA3 and byte 0xA3 in cp1252; kHigh[3]
        // makes it 0x2264.
        if (cp != kInvalid && Cp1252::FromUnicode(cp, byte))
            shown = CodePoint(byte);
        // Zero covers a malformed byte, a character without a cp1252 byte and a byte without a
        // glyph alike.
        if (shown != 0)
            AppendUtf8(out, shown);
        else
            out.append(utf8.substr(pos, len));
        pos += len;
    }
    return out;
}

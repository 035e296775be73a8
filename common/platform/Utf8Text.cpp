/*
 * Decodes, checks, repairs and re-encodes UTF-8 text by character. Decode is the one place that
 * judges whether a sequence is well formed, and the validity, repair, counting and letter case
 * functions rest on it. Where it returns 0, Repair and CountChars go on by one byte, so their
 * loops end on any input. HoldsControlCharacter alone works on plain bytes.
 */
#include "common/platform/Utf8Text.h"

#include "common/platform/Cp1252.h"

namespace {

// 0xD7 is the multiplication sign in the midst of the capitals. The four single values are Œ, Š, Ž
// and Ÿ, which lie outside the Latin-1 range.
bool IsUpperCodePoint(char32_t cp)
{
    return (cp >= U'A' && cp <= U'Z') || (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) || cp == 0x0152 || cp == 0x0160
        || cp == 0x017D || cp == 0x0178;
}

// Small letters mostly sit 0x20 above their capitals: é, 0xE9, gives 0xC9. ÿ needs its own case,
// since 0xFF - 0x20 would be ß. Characters without a partner here, ß among them, come back
// unchanged.
char32_t UpperCodePoint(char32_t cp)
{
    if (cp >= U'a' && cp <= U'z')
        return cp - 0x20;
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) // à..þ without ÷
        return cp - 0x20;
    switch (cp) {
    case 0x0153:
        return 0x0152; // œ
    case 0x0161:
        return 0x0160; // š
    case 0x017E:
        return 0x017D; // ž
    case 0x00FF:
        return 0x0178; // ÿ
    default:
        return cp;
    }
}

} // namespace

// Also gives 0 at the end of the text. After a 0, cp may be untouched or hold a half-built value,
// so test the length before using it.
std::size_t Utf8Text::Decode(std::string_view s, std::size_t pos, char32_t& cp)
{
    if (pos >= s.size())
        return 0;
    const auto lead = static_cast<unsigned char>(s[pos]);
    std::size_t len = 0;
    // Smallest value that needs this many bytes. C0 AF decodes to 0x2F, which is below 0x80, and
    // is refused as an overlong form.
    char32_t min = 0;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        len = 2;
        cp = lead & 0x1F;
        min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        len = 3;
        cp = lead & 0x0F;
        min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        len = 4;
        cp = lead & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    if (pos + len > s.size())
        return 0;
    for (std::size_t i = 1; i < len; ++i) {
        const auto c = static_cast<unsigned char>(s[pos + i]);
        if ((c & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    // Surrogates and values past 0x10FFFF are not characters, even when their bytes have the right
    // pattern.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

void Utf8Text::Append(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool Utf8Text::IsValid(std::string_view text)
{
    char32_t cp;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t len = Decode(text, pos, cp);
        if (len == 0)
            return false;
        pos += len;
    }
    return true;
}

// Looking at bytes is enough, since the bytes of a multi-byte character are all 0x80 or above.
// 0x7F is not counted as a control character.
bool Utf8Text::HoldsControlCharacter(std::string_view text)
{
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t')
            return true;
    }
    return false;
}

std::string Utf8Text::Repair(std::string_view text)
{
    if (IsValid(text))
        return std::string(text);
    std::string out;
    char32_t cp;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t len = Decode(text, pos, cp);
        // Only one byte is converted before decoding resumes, so good text right after it
        // survives: E9 74 becomes é, now C3 A9, followed by an unchanged t.
        if (len == 0) {
            Append(out, Cp1252::ToUnicode(static_cast<unsigned char>(text[pos])));
            ++pos;
        } else {
            out.append(text.substr(pos, len));
            pos += len;
        }
    }
    return out;
}

std::size_t Utf8Text::CountChars(std::string_view text)
{
    std::size_t count = 0;
    char32_t cp;
    // Each step counts once, whatever its length: 61 C3 A9 FF gives 3.
    for (std::size_t pos = 0; pos < text.size(); ++count) {
        const std::size_t len = Decode(text, pos, cp);
        pos += len ? len : 1;
    }
    return count;
}

bool Utf8Text::StartsUpper(std::string_view text)
{
    char32_t cp;
    return Decode(text, 0, cp) > 0 && IsUpperCodePoint(cp);
}

// Empty text and text that starts with a malformed byte come back unchanged.
std::string Utf8Text::UpperFirst(std::string_view text)
{
    char32_t cp;
    const std::size_t len = Decode(text, 0, cp);
    if (len == 0)
        return std::string(text);
    std::string out;
    Append(out, UpperCodePoint(cp));
    out.append(text.substr(len));
    return out;
}

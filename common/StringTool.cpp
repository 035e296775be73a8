/*
 * Searches, edits and splits strings by byte position, turning out-of-range indices into clamped
 * starts, empty results or -1. The case-insensitive searches run on copies made by FoldLower,
 * which keeps byte lengths, so a position found in the copy is used directly on the original.
 * Single fields are found by walking from separator to separator, groups by calling FindGroup from
 * one opening mark to the next. No state is kept between calls: the editing functions change the
 * caller's string in place or assign a rebuilt one to it.
 */
#include "common/StringTool.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {

constexpr std::size_t npos = std::string::npos;

// Lower-case partner of an upper-case letter of ASCII or of the Western European
// code page (the letters German and French data use); other code points map to
// themselves.
char32_t LowerCodePoint(char32_t cp)
{
    if (cp >= U'A' && cp <= U'Z')
        return cp + 0x20;
    // 0xD7 has to stay out: adding 0x20 would give 0xF7, the division sign, and the two signs
    // would compare as equal.
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) // À..Þ without ×
        return cp + 0x20;
    // These pairs do not lie 0x20 apart, so each needs its own case.
    switch (cp) {
    case 0x0152:
        return 0x0153; // Œ
    case 0x0160:
        return 0x0161; // Š
    case 0x017D:
        return 0x017E; // Ž
    case 0x0178:
        return 0x00FF; // Ÿ
    default:
        return cp;
    }
}

// FoldLower only asks whether the result is 2, the length of the sequence it is about to
// overwrite.
std::size_t Utf8Length(char32_t cp)
{
    return cp < 0x80 ? 1 : (cp < 0x800 ? 2 : 3);
}

// Lower-case copy with the same byte length, so that positions found in it are
// positions in the original. A letter is only swapped when both forms have the
// same UTF-8 length; invalid sequences stay as they are.
std::string FoldLower(const std::string& text)
{
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(out[i]);
        if (b0 < 0x80) {
            out[i] = static_cast<char>(LowerCodePoint(b0));
            continue;
        }
        // Bytes that cannot start a two-byte sequence are passed one at a time, so longer
        // sequences go through unchanged; a lead byte at the very end has no partner to read.
        if (b0 < 0xC2 || b0 > 0xDF || i + 1 >= out.size())
            continue;
        const auto b1 = static_cast<unsigned char>(out[i + 1]);
        if ((b1 & 0xC0) != 0x80)
            continue;
        // Five bits of the lead byte and six of the next form the code point: C3 84 gives 0xC4
        // (Ä), which becomes 0xE4 and is written back as C3 A4.
        const char32_t cp = (static_cast<char32_t>(b0 & 0x1F) << 6) | (b1 & 0x3F);
        const char32_t lower = LowerCodePoint(cp);
        if (lower != cp && Utf8Length(lower) == 2) {
            out[i] = static_cast<char>(0xC0 | (lower >> 6));
            out[i + 1] = static_cast<char>(0x80 | (lower & 0x3F));
        }
        // Skips the continuation byte just handled; the loop's own increment then moves to the
        // next character.
        ++i;
    }
    return out;
}

// Changes ASCII letters only, since a single byte of a longer UTF-8 sequence has no case of its
// own.
char AsciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 0x20) : c;
}

char AsciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 0x20) : c;
}

// Positions too large for an int are reported as -1, just like no match, instead of wrapping to a
// wrong index.
int ToIndex(std::size_t pos)
{
    return pos == npos || pos > static_cast<std::size_t>(INT_MAX) ? -1 : static_cast<int>(pos);
}

std::size_t ClampStart(int start)
{
    return start < 0 ? 0 : static_cast<std::size_t>(start);
}

int ReverseFindIn(const std::string& text, const std::string& part, int start)
{
    // This test also covers an empty text, so the size() - 1 below cannot wrap around.
    if (part.empty() || part.size() > text.size())
        return -1;
    std::size_t from = text.size() - 1;
    if (start >= 0 && static_cast<std::size_t>(start) < text.size())
        from = static_cast<std::size_t>(start);
    // A match cannot begin later than this, because the whole part must still fit before the end.
    from = std::min(from, text.size() - part.size());
    // The decrement inside the condition lets the unsigned pos reach 0 and still end the loop. In
    // "a;b;c" with start 2, positions 2 and 1 are tried and 1 is returned for ";".
    for (std::size_t pos = from + 1; pos-- > 0;) {
        if (text.compare(pos, part.size(), part) == 0)
            return ToIndex(pos);
    }
    return -1;
}

// Replacement loop shared by both FindReplace forms: matches are searched in
// 'haystack', which is the text itself or its lower-case twin kept in step.
int ReplaceIn(std::string& text, std::string* lowered, const std::string& needle, const std::string& newPart, bool all)
{
    if (needle.empty())
        return 0;
    const std::string loweredNew = lowered ? FoldLower(newPart) : std::string();
    int count = 0;
    std::size_t pos = 0;
    for (;;) {
        const std::string& haystack = lowered ? *lowered : text;
        const std::size_t found = haystack.find(needle, pos);
        if (found == npos)
            break;
        text.replace(found, needle.size(), newPart);
        // The same edit on the lower-case twin, with a replacement of equal byte length, keeps
        // later positions valid in both strings.
        if (lowered)
            lowered->replace(found, needle.size(), loweredNew);
        ++count;
        // Continuing behind the inserted text stops a replacement from being matched again: "a" to
        // "aa" in "aba" ends as "aabaa" after two replacements, where searching from the old
        // position would never finish.
        pos = found + newPart.size();
        if (!all)
            break;
    }
    return count;
}

// Start of group i and the position of its close mark, found the same way for
// reading one group and a range of groups.
struct Group
{
    std::size_t open = npos;
    std::size_t contentStart = npos;
    std::size_t close = npos;
};

// Fills in the group only when both marks exist. Callers test open against npos, so an opening
// mark without a closing one counts as no group.
Group FindGroup(const std::string& text, const std::string& open, const std::string& close, std::size_t searchFrom)
{
    Group g;
    const std::size_t o = text.find(open, searchFrom);
    if (o == npos)
        return g;
    // Starting behind the whole opening mark allows both marks to be the same: "|a|" gives open 0
    // and close 2.
    const std::size_t c = text.find(close, o + open.size());
    if (c == npos)
        return g;
    g.open = o;
    g.contentStart = o + open.size();
    g.close = c;
    return g;
}

// Counts matches that do not overlap, so "aa" occurs once in "aaa".
std::size_t CountOccurrences(const std::string& text, const std::string& part)
{
    if (part.empty())
        return 0;
    std::size_t count = 0;
    for (std::size_t pos = text.find(part); pos != npos; pos = text.find(part, pos + part.size()))
        ++count;
    return count;
}

} // namespace

std::string& CStringTool::Delete(std::string& text, int index, int count)
{
    const std::size_t at = ClampStart(index);
    if (at >= text.size())
        return text;
    // Comparing with the remaining length avoids adding index and count, which could overflow an
    // int.
    const std::size_t rest = text.size() - at;
    const std::size_t n =
        (count < 0 || static_cast<std::size_t>(count) > rest) ? rest : static_cast<std::size_t>(count);
    text.erase(at, n);
    return text;
}

int CStringTool::FindChar(const std::string& text, char ch, int start)
{
    return ToIndex(text.find(ch, ClampStart(start)));
}

int CStringTool::Find(const std::string& text, const std::string& part, int start)
{
    // std::string::find would report an empty part as found at the start position, so it is turned
    // away first.
    if (part.empty())
        return -1;
    return ToIndex(text.find(part, ClampStart(start)));
}

// Looks for both ASCII forms separately and takes the earlier hit; for a character without case
// both searches give the same result.
int CStringTool::FindCharNoCase(const std::string& text, char ch, int start)
{
    const int lower = FindChar(text, AsciiLower(ch), start);
    const int upper = FindChar(text, AsciiUpper(ch), start);
    if (lower < 0)
        return upper;
    if (upper < 0)
        return lower;
    return std::min(lower, upper);
}

int CStringTool::FindNoCase(const std::string& text, const std::string& part, int start)
{
    return Find(FoldLower(text), FoldLower(part), start);
}

int CStringTool::FindReplace(std::string& text, const std::string& oldPart, const std::string& newPart, bool all)
{
    return ReplaceIn(text, nullptr, oldPart, newPart, all);
}

int CStringTool::FindReplaceNoCase(std::string& text, const std::string& oldPart, const std::string& newPart, bool all)
{
    std::string lowered = FoldLower(text);
    return ReplaceIn(text, &lowered, FoldLower(oldPart), newPart, all);
}

std::string& CStringTool::MakeLower(std::string& text)
{
    text = FoldLower(text);
    return text;
}

int CStringTool::ReverseFind(const std::string& text, const std::string& part, int start)
{
    return ReverseFindIn(text, part, start);
}

int CStringTool::ReverseFindNoCase(const std::string& text, const std::string& part, int start)
{
    return ReverseFindIn(FoldLower(text), FoldLower(part), start);
}

int CStringTool::ReverseFindCharNoCase(const std::string& text, char ch, int start)
{
    return ReverseFindNoCase(text, std::string(1, ch), start);
}

std::string& CStringTool::Insert(std::string& text, int index, const std::string& part)
{
    if (part.empty())
        return text;
    const std::size_t at = ClampStart(index);
    // Inserting "x" at index 4 of "ab" first makes the text four bytes long and then gives "ab
    // x".
    if (at > text.size())
        text.append(at - text.size(), ' ');
    text.insert(at, part);
    return text;
}

std::string& CStringTool::InsertChar(std::string& text, int index, char ch)
{
    return Insert(text, index, std::string(1, ch));
}

// Both steps clamp index alike. With an index past the end Delete does nothing and Insert pads, so
// part still lands at index.
std::string& CStringTool::ReplaceAt(std::string& text, int index, int count, const std::string& part)
{
    Delete(text, index, count);
    return Insert(text, index, part);
}

int CStringTool::CountChar(const std::string& text, char ch)
{
    return static_cast<int>(std::count(text.begin(), text.end(), ch));
}

int CStringTool::GetFieldCount(const std::string& text, char separator)
{
    return CountChar(text, separator) + 1;
}

int CStringTool::GetFieldCountStr(const std::string& text, const std::string& separator)
{
    return static_cast<int>(CountOccurrences(text, separator)) + 1;
}

std::string CStringTool::Trimmed(const std::string& text, const char* blanks)
{
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == npos)
        return std::string();
    // The backward search cannot fail here, because first already is a character to keep. For "
    // ab " it finds 3, and 3 - 2 + 1 keeps two bytes.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string CStringTool::GetField(const std::string& text, char separator, int n)
{
    return GetFieldStr(text, std::string(1, separator), n);
}

std::string CStringTool::GetFieldStr(const std::string& text, const std::string& separator, int n)
{
    if (n < 0)
        return std::string();
    if (separator.empty())
        return n == 0 ? text : std::string();
    std::size_t start = 0;
    for (int i = 0; i < n; ++i) {
        const std::size_t pos = text.find(separator, start);
        if (pos == npos)
            return std::string();
        start = pos + separator.size();
    }
    // After a trailing separator start equals the text's size, which substr accepts and answers
    // with an empty field. For "a;b;c" and n = 1, start is 2 and end is 3, giving "b".
    const std::size_t end = text.find(separator, start);
    return text.substr(start, end == npos ? npos : end - start);
}

std::vector<std::string> CStringTool::Split(const std::string& text, const std::string& separator)
{
    if (separator.empty())
        return {text};
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == npos) {
            // Also runs when the text ends with a separator, so "a;" gives "a" and an empty field,
            // in line with GetFieldCountStr.
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

std::string CStringTool::GetFieldRange(const std::string& text, char separator, int first, int last)
{
    if (first < 0)
        return std::string();
    // The largest int stands for an open end and lets the comparison with first work unchanged.
    if (last < 0)
        last = INT_MAX;
    if (last < first)
        return std::string();

    std::vector<std::size_t> separators;
    for (std::size_t pos = text.find(separator); pos != npos; pos = text.find(separator, pos + 1))
        separators.push_back(pos);

    // Field i (i > 0) is preceded by separator i - 1.
    const auto fieldCount = separators.size() + 1;
    if (static_cast<std::size_t>(first) >= fieldCount)
        return std::string();
    // Separator first - 1 opens the run and separator last closes it, itself excluded. In
    // "a;b;c;d" the separators are at 1, 3 and 5, so fields 1 to 2 give ";b;c".
    const std::size_t begin = first == 0 ? 0 : separators[static_cast<std::size_t>(first) - 1];
    const std::size_t end =
        static_cast<std::size_t>(last) < separators.size() ? separators[static_cast<std::size_t>(last)] : text.size();
    return text.substr(begin, end - begin);
}

std::string CStringTool::GetDelimitedField(const std::string& text, const std::string& open, const std::string& close,
                                           int n)
{
    if (n < 0 || open.empty() || close.empty())
        return std::string();
    std::size_t searchFrom = 0;
    for (int i = 0;; ++i) {
        const Group g = FindGroup(text, open, close, searchFrom);
        if (g.open == npos)
            return std::string();
        if (i == n)
            return text.substr(g.contentStart, g.close - g.contentStart);
        // Moves on from the opening mark and not from the close, so groups may overlap: "(a(b)"
        // has "a(b" as group 0 and "b" as group 1.
        searchFrom = g.open + 1;
    }
}

std::string CStringTool::GetDelimitedFieldRange(const std::string& text, char open, char close, int first, int last)
{
    if (first < 0 || (last >= 0 && last < first))
        return std::string();
    const std::string openMark(1, open);
    const std::string closeMark(1, close);

    std::size_t begin = npos;
    std::size_t end = npos;
    std::size_t searchFrom = 0;
    for (int i = 0; last < 0 || i <= last; ++i) {
        const Group g = FindGroup(text, openMark, closeMark, searchFrom);
        if (g.open == npos)
            break;
        if (i == first)
            begin = g.open;
        // Updated with each group found, so a last beyond the existing groups ends at the final
        // one. Text lying between the groups is part of the result.
        if (i >= first)
            end = g.close;
        searchFrom = g.open + 1;
    }
    if (begin == npos)
        return std::string();
    return text.substr(begin, end - begin + 1);
}

std::string& CStringTool::SetField(std::string& text, char separator, int n, const std::string& value)
{
    if (n < 0)
        return text;
    std::string work = text;
    std::size_t start = 0;
    for (int i = 0; i < n; ++i) {
        const std::size_t pos = work.find(separator, start);
        if (pos == npos) {
            // Adds just the separators still lacking: for n = 3 in "a;b" the loop stops at i = 1,
            // two are appended, and the value follows "a;b;;".
            work.append(static_cast<std::size_t>(n - i), separator);
            start = work.size();
            break;
        }
        start = pos + 1;
    }
    const std::size_t end = work.find(separator, start);
    std::string changed = work.substr(0, start) + value;
    // The remainder begins with its own separator, so none has to be added after the value.
    if (end != npos)
        changed += work.substr(end);
    if (changed != text)
        text = std::move(changed);
    return text;
}

bool CStringTool::SetDelimitedField(std::string& text, char open, char close, int n, const std::string& value)
{
    return SetDelimitedFieldStr(text, std::string(1, open), std::string(1, close), n, value);
}

bool CStringTool::SetDelimitedFieldStr(std::string& text, const std::string& open, const std::string& close, int n,
                                       const std::string& value)
{
    if (n < 0 || open.empty() || close.empty())
        return false;
    // At least n + 1 groups are written, so a missing group n is created with empty ones before
    // it: setting group 3 of "(a)(b)" to "x" gives "(a)(b)()(x)".
    const std::size_t groups = std::max(CountOccurrences(text, close), static_cast<std::size_t>(n) + 1);
    // Read the old groups in one pass, as GetDelimitedField finds them; the
    // first missing group ends them all.
    std::string rebuilt;
    std::size_t searchFrom = 0;
    bool more = true;
    for (std::size_t i = 0; i < groups; ++i) {
        Group g;
        if (more) {
            g = FindGroup(text, open, close, searchFrom);
            more = g.open != npos;
            if (more)
                searchFrom = g.open + 1;
        }
        rebuilt += open;
        if (i == static_cast<std::size_t>(n))
            rebuilt += value;
        else if (more)
            rebuilt.append(text, g.contentStart, g.close - g.contentStart);
        rebuilt += close;
    }
    // False therefore means either unusable arguments or a text that already had this exact form.
    if (rebuilt == text)
        return false;
    text = std::move(rebuilt);
    return true;
}

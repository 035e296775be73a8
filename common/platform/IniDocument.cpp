/*
 * Splits ini bytes into lines, classifies each one, and answers lookups and edits by walking that
 * list in file order. There is no index: a section is whatever follows its header up to the next
 * one, so each walk tracks whether the latest header matched. Edits rebuild, insert or erase
 * single lines, and writing joins the raw texts again, which keeps comments and odd lines intact.
 * Names are trimmed before they are compared, and new lines go through the same classifier as
 * parsed ones, so both read alike.
 */
#include "common/platform/IniDocument.h"

#include "common/platform/FileIo.h"

namespace {

constexpr std::string_view kBlanks = " \t\r\v\f";

std::string_view Trim(std::string_view s)
{
    const size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    const size_t last = s.find_last_not_of(kBlanks);
    return s.substr(first, last - first + 1);
}

// Bytes outside A to Z pass unchanged and no locale is consulted, so accented cp1252 letters match
// only themselves.
char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// A value that trimming or quote removal would change on read is written in quotes, so it
// reads back as written; programs that remove quotes on read see the same value.
std::string EncodeValue(std::string_view value)
{
    // For example, " a" is stored as "\" a\"", and a value that already has outer quotes gets a
    // second pair, because Get takes one pair off.
    const bool outerBlank = !value.empty()
        && (kBlanks.find(value.front()) != std::string_view::npos
            || kBlanks.find(value.back()) != std::string_view::npos);
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    if (outerBlank || quoted)
        return "\"" + std::string(value) + "\"";
    return std::string(value);
}

} // namespace

bool IniDocument::EqualNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    return true;
}

// Sorts one line into header, key or other, and keeps its text in raw in each case. Keys count
// only once a header has been seen, which the caller reports through inSection; earlier ones stay
// as other lines that no lookup finds.
IniDocument::Line IniDocument::Classify(std::string raw, bool inSection)
{
    Line line;
    line.raw = std::move(raw);
    // text points into line.raw, so raw must not change while it is in use; name and value are
    // copies.
    const std::string_view text = Trim(line.raw);
    if (!text.empty() && text.front() == '[') {
        const size_t close = text.find(']');
        line.kind = Kind::Section;
        // "[ Main ] x" gives the name "Main", as text after the bracket is ignored. Without a
        // closing bracket the rest of the line is the name.
        line.name =
            std::string(Trim(text.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1)));
        return line;
    }
    if (!inSection || text.empty() || text.front() == ';')
        return line;
    // The first '=' splits, so "a=b=c" is the key "a" with the value "b=c".
    const size_t eq = text.find('=');
    if (eq == std::string_view::npos)
        return line;
    const std::string_view key = Trim(text.substr(0, eq));
    if (key.empty())
        return line;
    line.kind = Kind::Key;
    line.name = std::string(key);
    line.value = std::string(Trim(text.substr(eq + 1)));
    return line;
}

IniDocument IniDocument::Parse(std::string_view bytes)
{
    IniDocument doc;
    bool inSection = false;
    for (std::string& raw : FileIo::SplitLines(bytes)) {
        doc.m_lines.push_back(Classify(std::move(raw), inSection));
        if (doc.m_lines.back().kind == Kind::Section)
            inSection = true;
    }
    return doc;
}

std::string IniDocument::Serialize() const
{
    std::string out;
    for (const Line& line : m_lines) {
        out += line.raw;
        out += "\r\n";
    }
    return out;
}

// Sections that repeat a name act as one: the walk goes on into later ones when the first lacks
// the key. An index found here is valid only until m_lines is next changed.
size_t IniDocument::FindKey(std::string_view section, std::string_view key) const
{
    const std::string_view s = Trim(section);
    const std::string_view k = Trim(key);
    bool inMatch = false;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const Line& line = m_lines[i];
        if (line.kind == Kind::Section)
            inMatch = EqualNoCase(line.name, s);
        else if (inMatch && line.kind == Kind::Key && EqualNoCase(line.name, k))
            return i;
    }
    return std::string::npos;
}

bool IniDocument::Get(std::string_view section, std::string_view key, std::string& value) const
{
    const size_t i = FindKey(section, key);
    if (i == std::string::npos)
        return false;
    const std::string& v = m_lines[i].value;
    // The size test keeps a lone quote character from being taken for a pair. On a miss, value is
    // left as the caller had it.
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"')
        value = v.substr(1, v.size() - 2);
    else
        value = v;
    return true;
}

// Stores names and value without checking them; IsWritable tells beforehand whether they would
// survive being read back.
bool IniDocument::Set(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string_view s = Trim(section);
    const std::string_view k = Trim(key);
    const std::string encoded = EncodeValue(value);

    const size_t found = FindKey(s, k);
    if (found != std::string::npos) {
        Line& line = m_lines[found];
        // Compared in stored form, so "Key = 5" set to 5 stays as it is, spacing included, while
        // Key="5" is rewritten without quotes.
        if (line.value == encoded)
            return false;
        // The file's spelling of the key stays.
        line = Classify(line.name + "=" + encoded, true);
        return true;
    }

    Line newKey = Classify(std::string(k) + "=" + encoded, true);
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].kind != Kind::Section || !EqualNoCase(m_lines[i].name, s))
            continue;
        // After the last non-blank line of the section, so blank separators stay between sections.
        size_t insertAfter = i;
        // With the lines "[A]", "x=1", "" and "[B]", insertAfter ends at 1 and the new key lands
        // at index 2, ahead of the blank line. A section with no content gets it right below its
        // header.
        for (size_t j = i + 1; j < m_lines.size() && m_lines[j].kind != Kind::Section; ++j)
            if (!Trim(m_lines[j].raw).empty())
                insertAfter = j;
        m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insertAfter + 1), std::move(newKey));
        return true;
    }

    // A new section is set off by one blank line, unless the document is empty or already ends
    // with one.
    if (!m_lines.empty() && !Trim(m_lines.back().raw).empty())
        m_lines.push_back(Classify(std::string(), true));
    m_lines.push_back(Classify("[" + std::string(s) + "]", true));
    m_lines.push_back(std::move(newKey));
    return true;
}

bool IniDocument::Remove(std::string_view section, std::string_view key)
{
    bool removed = false;
    // Searches again from the top after each erase, since the indexes behind the erased line have
    // shifted.
    for (size_t i = FindKey(section, key); i != std::string::npos; i = FindKey(section, key)) {
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
    }
    return removed;
}

// Drops each matching header with everything up to the next header, comments and blank lines
// included. Lines ahead of the first header stay.
bool IniDocument::RemoveSection(std::string_view section)
{
    const std::string_view s = Trim(section);
    std::vector<Line> kept;
    bool inMatch = false;
    bool removed = false;
    for (Line& line : m_lines) {
        if (line.kind == Kind::Section)
            inMatch = EqualNoCase(line.name, s);
        if (inMatch)
            removed = true;
        else
            kept.push_back(std::move(line));
    }
    m_lines = std::move(kept);
    return removed;
}

// Merges sections of the same name; of keys that differ only in case, the first spelling is
// returned.
std::vector<std::string> IniDocument::Keys(std::string_view section) const
{
    const std::string_view s = Trim(section);
    std::vector<std::string> keys;
    bool inMatch = false;
    for (const Line& line : m_lines) {
        if (line.kind == Kind::Section) {
            inMatch = EqualNoCase(line.name, s);
        } else if (inMatch && line.kind == Kind::Key) {
            bool seen = false;
            for (const std::string& k : keys)
                seen = seen || EqualNoCase(k, line.name);
            if (!seen)
                keys.push_back(line.name);
        }
    }
    return keys;
}

std::vector<std::string> IniDocument::Sections() const
{
    std::vector<std::string> sections;
    for (const Line& line : m_lines) {
        if (line.kind != Kind::Section)
            continue;
        bool seen = false;
        for (const std::string& name : sections)
            seen = seen || EqualNoCase(name, line.name);
        if (!seen)
            sections.push_back(line.name);
    }
    return sections;
}

bool IniDocument::IsWritable(std::string_view section, std::string_view key, std::string_view value, std::string* error)
{
    auto fail = [error](const std::string& text) {
        if (error)
            *error = text;
        return false;
    };
    const std::string_view s = Trim(section);
    const std::string_view k = Trim(key);
    if (s.empty())
        return fail("Empty section name");
    if (k.empty())
        return fail("Empty key name in section [" + std::string(s) + "]");
    const auto hasBreak = [](std::string_view t) { return t.find_first_of("\r\n") != std::string_view::npos; };
    if (hasBreak(s) || s.find(']') != std::string_view::npos)
        return fail("Section name not allowed: [" + std::string(s) + "]");
    // "a=b" with the value 1 would read back as key "a" with the value "b=1", and a leading '[' or
    // ';' would make the line a header or a comment. The empty test above must come first, as
    // front() needs a character.
    if (hasBreak(k) || k.find('=') != std::string_view::npos || k.front() == '[' || k.front() == ';')
        return fail("Key name not allowed: " + std::string(k));
    if (hasBreak(value))
        return fail("A value with a line break cannot be stored under " + std::string(k));
    return true;
}

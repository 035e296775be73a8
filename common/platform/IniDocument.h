#pragma once

#include <string>
#include <string_view>
#include <vector>

// The lines of a private-profile (ini) file in memory, with the lookup rules of Windows:
// sections and keys match without regard to ASCII case, the first match wins, names and
// values are trimmed. Every line is kept as read, so a rewrite changes only the touched key.
// Works on the bytes of the file (cp1252); conversion is the caller's.
class IniDocument
{
public:
    static IniDocument Parse(std::string_view bytes);
    // All lines, each ended by CRLF.
    std::string Serialize() const;

    // The trimmed value with one pair of enclosing double quotes removed.
    bool Get(std::string_view section, std::string_view key, std::string& value) const;
    // Replaces the first matching key in place, else appends the key at the end of the first
    // matching section, else appends the section at the end. False when nothing changed.
    bool Set(std::string_view section, std::string_view key, std::string_view value);
    // Removes every line of the key in the matching sections; false when there was none.
    bool Remove(std::string_view section, std::string_view key);
    bool RemoveSection(std::string_view section);

    // Names as spelled in the file, each once, in file order.
    std::vector<std::string> Keys(std::string_view section) const;
    std::vector<std::string> Sections() const;

    // A section, key or value that would break the line structure (line breaks, a key with
    // '=' or starting with '[' or ';', a section with ']'), or an empty name.
    static bool IsWritable(std::string_view section, std::string_view key, std::string_view value,
                           std::string* error = nullptr);
    static bool EqualNoCase(std::string_view a, std::string_view b);

private:
    enum class Kind { Other, Section, Key };
    struct Line
    {
        std::string raw;
        Kind kind = Kind::Other;
        std::string name;  // section or key, trimmed
        std::string value; // trimmed, quotes kept
    };

    static Line Classify(std::string raw, bool inSection);
    // Index of the first key line of the key in a matching section, or npos.
    size_t FindKey(std::string_view section, std::string_view key) const;

    std::vector<Line> m_lines;
};

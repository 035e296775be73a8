#pragma once

#include <string>
#include <vector>

// A value string of "|"-separated parts. Reading and writing back keeps every part the
// editor does not know, and the separators, byte for byte; setting a part past the end
// pads with empty parts. An empty text has no parts.
class PartList
{
public:
    PartList() = default;
    explicit PartList(const std::string& text, char separator = '|');

    // Part n ("" when missing).
    const std::string& Get(int n) const;
    void Set(int n, const std::string& value);
    int Count() const { return static_cast<int>(m_parts.size()); }
    // Pads with empty parts up to count.
    void EnsureCount(int count);
    std::string Format() const;

private:
    std::vector<std::string> m_parts;
    char m_separator = '|';
};

// The text with every separator of the stored strings ("|", "~", "$" and, inside rows, "@")
// replaced by "#", so that a typed text cannot split a value string or a record.
std::string SafePartText(const std::string& text, bool alsoAt = false);

/*
 * Reads "KEY=[...]" lines of a mix file and splits the summary into its four fields. Is tests the
 * key, and Value and FirstGroup build on it to cut out the bracketed text, leaving their output
 * untouched when they return false. SummaryParts works on a text already cut out and copes with
 * bars inside the outer fields.
 */
#include "trelmo/records/MixFileKey.h"

#include <cctype>
#include <vector>

namespace {

std::vector<std::string> SplitBars(const std::string& text)
{
    // A text with n bars gives n + 1 parts, so even an empty text yields one empty part.
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', start)) {
        parts.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::string Joined(const std::vector<std::string>& parts, std::size_t from, std::size_t to)
{
    std::string text;
    for (std::size_t i = from; i < to; ++i)
        text += (i > from ? "|" : "") + parts[i];
    return text;
}

bool IsCount(const std::string& text)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// "dd.mm.yyyy", as the mix-design program writes the creation date.
bool IsListDate(const std::string& text)
{
    if (text.size() != 10 || text[2] != '.' || text[5] != '.')
        return false;
    // Only the shape is checked; "99.99.9999" passes too.
    for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

} // namespace

bool MixFileKey::Is(const std::string& line, const std::string& key)
{
    // The length check comes first so that the character after the key exists.
    return line.size() > key.size() && line.compare(0, key.size(), key) == 0 && line[key.size()] == '=';
}

bool MixFileKey::Value(const std::string& line, const std::string& key, std::string& value)
{
    if (!Is(line, key))
        return false;
    const std::size_t open = line.find('[', key.size() + 1);
    // Taking the last bracket keeps inner ones: "K=[a][b]" gives "a][b", where FirstGroup gives
    // "a".
    const std::size_t close = line.rfind(']');
    if (open == std::string::npos || close == std::string::npos || close <= open)
        return false;
    value = line.substr(open + 1, close - open - 1);
    return true;
}

bool MixFileKey::FirstGroup(const std::string& line, const std::string& key, std::string& value)
{
    if (!Is(line, key))
        return false;
    const std::size_t open = line.find('[', key.size() + 1);
    if (open == std::string::npos)
        return false;
    const std::size_t close = line.find(']', open + 1);
    if (close == std::string::npos)
        return false;
    value = line.substr(open + 1, close - open - 1);
    return true;
}

std::array<std::string, 4> MixFileKey::SummaryParts(const std::string& summary)
{
    const std::vector<std::string> parts = SplitBars(summary);
    // More than four parts mean a bar inside a field. The first count followed by a date marks the
    // middle: "Mix|A|3|05.03.2024|X" gives "Mix|A", "3", "05.03.2024" and "X".
    if (parts.size() > 4) {
        for (std::size_t i = 1; i + 1 < parts.size(); ++i) {
            if (IsCount(parts[i]) && IsListDate(parts[i + 1]))
                return {Joined(parts, 0, i), parts[i], parts[i + 1], Joined(parts, i + 2, parts.size())};
        }
    }
    std::array<std::string, 4> four;
    // Otherwise fields go by position: missing ones stay empty, and everything from the fourth
    // part on is joined again.
    for (std::size_t i = 0; i < parts.size() && i < 3; ++i)
        four[i] = parts[i];
    if (parts.size() > 3)
        four[3] = Joined(parts, 3, parts.size());
    return four;
}

#pragma once

#include <array>
#include <string>
#include <string_view>

// How the record's field texts split: "|" parts, ";" parts and groups in braces. Shared by the
// record's source files; read in place, as loading a store runs them for every record.
namespace versuch_text {

inline constexpr std::size_t npos = std::string::npos;

// Part n of a text split at separator; empty when missing.
inline std::string_view Part(std::string_view text, char separator, int n)
{
    if (n < 0)
        return {};
    std::size_t start = 0;
    for (int i = 0; i < n; ++i) {
        const std::size_t p = text.find(separator, start);
        if (p == npos)
            return {};
        start = p + 1;
    }
    const std::size_t end = text.find(separator, start);
    return text.substr(start, end == npos ? npos : end - start);
}

// Group n: the text between the n-th '{' and the '}' after it.
inline std::string_view Group(std::string_view text, int n)
{
    if (n < 0)
        return {};
    std::size_t from = 0;
    for (int i = 0;; ++i) {
        const std::size_t open = text.find('{', from);
        if (open == npos)
            return {};
        const std::size_t close = text.find('}', open + 1);
        if (close == npos)
            return {};
        if (i == n)
            return text.substr(open + 1, close - open - 1);
        from = open + 1;
    }
}

// Replaces part n of text (split at separator), padding with empty parts.
inline void SetPart(std::string& text, char separator, int n, std::string_view value)
{
    std::size_t start = 0;
    for (int i = 0; i < n; ++i) {
        const std::size_t p = text.find(separator, start);
        if (p == npos) {
            text.append(static_cast<std::size_t>(n - i), separator);
            text.append(value);
            return;
        }
        start = p + 1;
    }
    const std::size_t end = text.find(separator, start);
    text.replace(start, (end == npos ? text.size() : end) - start, value);
}

// The first N parts of a text split at separator, as Part gives them, found in one pass.
template <int N>
class PartViews
{
public:
    PartViews(std::string_view text, char separator)
    {
        std::size_t start = 0;
        for (int i = 0; i < N; ++i) {
            const std::size_t end = text.find(separator, start);
            m_parts[static_cast<std::size_t>(i)] = text.substr(start, end == npos ? npos : end - start);
            if (end == npos)
                break;
            start = end + 1;
        }
    }
    std::string_view operator[](int n) const { return m_parts[static_cast<std::size_t>(n)]; }

private:
    std::array<std::string_view, N> m_parts{};
};

// What a part may not hold: the store and customer files separate with "~" and "$".
inline std::string PartValue(std::string value)
{
    for (char& c : value) {
        if (c == '~' || c == '|' || c == '$')
            c = '#';
    }
    return value;
}

} // namespace versuch_text

/*
 * Converts a remark between the edit's text and its one-line form in the file. ForFile and
 * Normalised share the same splitting, so the edit can show just what was stored.
 */
#include "zelk/MixRemark.h"

#include "common/platform/Utf8Text.h"

#include <vector>

namespace {

std::vector<std::string> ThreeLines(const std::string& typed)
{
    std::vector<std::string> lines(1);
    for (char c : typed) {
        if (c == '\n')
            lines.emplace_back();
        else if (c != '\r')
            lines.back() += c;
    }
    // This drops further lines and also fills up missing ones, so callers can use indexes 0 to 2
    // even for empty text.
    lines.resize(CMixRemark::kMaxLines);
    for (std::string& line : lines) {
        // 250 characters, not bytes: a cut never splits an umlaut.
        std::size_t pos = 0;
        for (std::size_t n = 0; pos < line.size() && n < CMixRemark::kMaxLineChars; ++n) {
            char32_t cp = 0;
            const std::size_t len = Utf8Text::Decode(line, pos, cp);
            // A byte that does not decode counts as one character, so the loop always advances.
            pos += len ? len : 1;
        }
        line.resize(pos);
        // Trimming comes after the cut, so leading blanks use up part of the 250 characters.
        const std::size_t first = line.find_first_not_of(" \t");
        line =
            first == std::string::npos ? std::string() : line.substr(first, line.find_last_not_of(" \t") - first + 1);
    }
    return lines;
}

} // namespace

std::string CMixRemark::ForFile(const std::string& typed)
{
    const std::vector<std::string> lines = ThreeLines(typed);
    return lines[0] + kBreak + lines[1] + kBreak + lines[2];
}

std::string CMixRemark::ForEdit(const std::string& stored)
{
    std::string text = stored;
    const std::string mark = kBreak;
    for (std::size_t pos = 0; (pos = text.find(mark, pos)) != std::string::npos; ++pos)
        text.replace(pos, mark.size(), "\n");
    return text;
}

std::string CMixRemark::Normalised(const std::string& typed)
{
    const std::vector<std::string> lines = ThreeLines(typed);
    std::string text = lines[0] + "\n" + lines[1] + "\n" + lines[2];
    // Only the end is stripped: an empty line between two filled ones stays.
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
    return text;
}

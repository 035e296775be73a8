#pragma once

// The entries of a language file as the tests read it: each "key=value" line of its sections,
// decoded to UTF-8, with the value as it stands (Text() reads its escapes; parts are left to the
// caller).
#include "common/platform/Cp1252.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

struct LanguageFileEntry
{
    std::string key; // "IDS-6000" or "IDS-6000-de"
    std::string value;
    bool German() const { return key.size() > 3 && key.compare(key.size() - 3, 3, "-de") == 0; }
    // The value with its escapes read: "\n" and "\t" as line break and tab, "\r" as nothing.
    std::string Text() const
    {
        std::string out;
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (value[i] == '\\' && i + 1 < value.size()) {
                const char next = value[++i];
                out += next == 'n' ? "\n" : next == 't' ? "\t" : next == 'r' ? "" : std::string(1, next);
            } else {
                out += value[i];
            }
        }
        return out;
    }
};

inline std::vector<LanguageFileEntry> ReadLanguageFileEntries(const std::filesystem::path& languageFile)
{
    std::ifstream in(languageFile, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream lines(Cp1252ToUtf8(bytes));
    std::vector<LanguageFileEntry> entries;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t equals = line.find('=');
        if (line.empty() || line[0] == '[' || line[0] == '#' || equals == std::string::npos)
            continue;
        entries.push_back({line.substr(0, equals), line.substr(equals + 1)});
    }
    return entries;
}

#pragma once

// The entries of a language file as the tests read it: each "key=value" line of its sections,
// decoded to UTF-8, with the value as it stands (escapes and parts left to the caller).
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

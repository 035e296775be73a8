#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The laboratory's own sieve sizes, kept in "SiebeUndTuerme.db" of the data folder: one line,
// tokens "[size;0]" followed by a tab and the comment "// die individuellen Siebe", no line
// break at the end.
class CIndividuelleSiebeDB
{
public:
    // False (and an empty list) when the file cannot be read.
    bool Load(const std::filesystem::path& path);
    // Replaces the file atomically; false with the reason when it cannot be written.
    bool Save(std::string* error = nullptr) const;
    const std::string& GetSieveList() const { return m_list; }
    void SetSieveList(const std::string& list) { m_list = list; }
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
    std::string m_list;
};

// The text before the first "//", trailing white space removed.
std::string StripSieveComment(const std::string& line);

// The sizes of a sieve list text, in its order: the first ";"-item of every "[...]" token.
std::vector<std::string> SieveListSizes(const std::string& list);

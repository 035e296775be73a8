#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The shipped target curves ("sollkurven.dll" in the program folder): records "[key][curves]".
class CSollkurvenDaten
{
public:
    // Appends the file's records (comment groups, beginning with "#", left out); false when
    // the file cannot be read.
    bool Load(const std::filesystem::path& programFolder);
    // The curves of the first record with exactly this key; true when they are not empty.
    bool Find(const std::string& key, std::string& curves) const;

    void AddRecord(const std::string& record) { m_records.push_back(record); }
    std::size_t Count() const { return m_records.size(); }

private:
    std::vector<std::string> m_records;
};

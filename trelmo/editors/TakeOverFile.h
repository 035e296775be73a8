#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The values last confirmed in a basic-data editor on this computer, offered to the next
// record: "tmp/<computer>_lgd.tmp" (ordinary) or "_GGs.tmp" (railway) in the data folder.
// Line 1 the test number they came from, line 2 the values, each followed by "¿" (0xBF).
class TakeOverFile
{
public:
    TakeOverFile() = default;
    TakeOverFile(const std::filesystem::path& dataFolder, const std::string& computerName, bool railway);
    explicit TakeOverFile(std::filesystem::path path) : m_path(std::move(path)) { }

    const std::filesystem::path& Path() const { return m_path; }

    // The test number of line 1; false when the file is missing or unreadable.
    bool ReadSource(std::string& testNumber) const;
    // The values of line 2; false when there is no second line.
    bool ReadValues(std::vector<std::string>& values) const;
    // Creates the file anew. A failure is not reported: the file is only a convenience.
    bool Write(const std::string& testNumber, const std::vector<std::string>& values) const;

private:
    std::filesystem::path m_path;
};

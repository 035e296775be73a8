/*
 * Keeps one set of editor values in a small two-line text file, so that a later record can start
 * from them. Write builds the value line, and the two read methods each open the file anew, so
 * they can be called in either order.
 */
#include "trelmo/editors/TakeOverFile.h"

#include "common/platform/Cp1252Marks.h"
#include "common/platform/FileIo.h"

namespace {
const std::string kSeparator = Cp1252Marks::InvertedQuestion;
}

TakeOverFile::TakeOverFile(const std::filesystem::path& dataFolder, const std::string& computerName, bool railway)
    : m_path(dataFolder / "tmp" / (computerName + (railway ? "_GGs.tmp" : "_lgd.tmp")))
{
}

bool TakeOverFile::ReadSource(std::string& testNumber) const
{
    std::vector<std::string> lines;
    if (m_path.empty() || !FileIo::ReadTextLines(m_path, lines) || lines.empty())
        return false;
    testNumber = lines[0];
    return true;
}

bool TakeOverFile::ReadValues(std::vector<std::string>& values) const
{
    std::vector<std::string> lines;
    if (m_path.empty() || !FileIo::ReadTextLines(m_path, lines) || lines.size() < 2)
        return false;
    values.clear();
    const std::string& line = lines[1];
    size_t start = 0;
    for (size_t end; (end = line.find(kSeparator, start)) != std::string::npos; start = end + kSeparator.size())
        values.push_back(line.substr(start, end - start));
    // A last value without a closing separator still counts, while nothing is added after a
    // closing one: "a¿b¿" and "a¿b" both give a and b.
    if (start < line.size())
        values.push_back(line.substr(start));
    return true;
}

bool TakeOverFile::Write(const std::string& testNumber, const std::vector<std::string>& values) const
{
    if (m_path.empty())
        return false;
    std::string line;
    // The separator after each value keeps an empty last one: {"a", ""} becomes "a¿¿" and is read
    // back as two values.
    for (const std::string& value : values)
        line += value + kSeparator;
    std::error_code ignored;
    std::filesystem::create_directories(m_path.parent_path(), ignored);
    return FileIo::WriteTextLines(m_path, {testNumber, line});
}

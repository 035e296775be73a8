/*
 * Cuts the value text of a statistics file into brace groups and these into fields; Field and
 * Group then read by zero-based index and give "" past the end.
 */
#include "brenlo/TestLine.h"

namespace test_line {

std::vector<std::string> Groups(const std::string& line)
{
    std::vector<std::string> groups;
    std::size_t pos = 0;
    while ((pos = line.find('{', pos)) != std::string::npos) {
        const std::size_t end = line.find('}', pos + 1);
        if (end == std::string::npos) {
            // A cut-off last group still shows what it holds.
            groups.push_back(line.substr(pos + 1));
            break;
        }
        groups.push_back(line.substr(pos + 1, end - pos - 1));
        // Goes on behind the closing brace; text between two groups is dropped.
        pos = end + 1;
    }
    return groups;
}

std::vector<std::string> Fields(const std::string& group)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = group.find(';', start);
        // The rest after the last ';' is a field too: "a;b;" gives "a", "b" and "", and an empty
        // group gives one empty field.
        if (end == std::string::npos) {
            fields.push_back(group.substr(start));
            break;
        }
        fields.push_back(group.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

std::string Field(const std::vector<std::string>& fields, std::size_t index)
{
    return index < fields.size() ? fields[index] : std::string();
}

std::string Group(const std::vector<std::string>& groups, std::size_t index)
{
    return index < groups.size() ? groups[index] : std::string();
}

} // namespace test_line

#pragma once

#include <string>
#include <vector>

// The characteristic values a report prints, as a key list "@key@key@": a key counts as
// chosen when "@" followed by it occurs in the list.
class PrintKeyChoice
{
public:
    struct Row
    {
        const char* key;
        const char* shown;
    };
    static const std::vector<Row>& Rows();
    static const char* DefaultKeys();

    static bool IsChosen(const std::string& keys, const std::string& key);
    // The list for the ticked rows (in the order of Rows()). When the material requires a
    // U value and it is not ticked, it is put in front and uAdded is set.
    static std::string BuildKeys(const std::vector<bool>& ticked, bool hasURequirement, bool& uAdded);
};

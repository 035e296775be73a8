/*
 * Turns a text of "key:value|" entries into a sorted map and back. Reading has two modes that
 * differ on empty entries, missing colons and further colons.
 */
#include "trelmo/records/AlkaliValues.h"

AlkaliValueMap ReadAlkaliValues(std::string_view text, AlkaliReading reading)
{
    const bool printed = reading == AlkaliReading::Printed;
    AlkaliValueMap values;
    std::size_t start = 0;
    // The printed reading also sees the empty entry after a final "|", where it stops.
    while (start < text.size() || (printed && start == text.size())) {
        std::size_t end = text.find('|', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view entry = text.substr(start, end - start);
        // Without a closing "|" this goes one past the text's length, which ends the loop in both
        // readings.
        start = end + 1;
        if (entry.empty()) {
            if (printed)
                break;
            continue;
        }
        const std::size_t colon = entry.find(':');
        if (colon == std::string_view::npos) {
            if (printed)
                values[std::string(entry)].clear();
            continue;
        }
        std::string_view value = entry.substr(colon + 1);
        // From "a:1:2|" this keeps "1", while the other reading keeps "1:2".
        if (printed)
            value = value.substr(0, value.find(':'));
        // If a key occurs twice, the later entry replaces the earlier one.
        values[std::string(entry.substr(0, colon))] = std::string(value);
    }
    return values;
}

std::string WriteAlkaliValues(const AlkaliValueMap& values)
{
    std::string text;
    for (const auto& [key, value] : values) {
        if (!value.empty())
            text.append(key).append(":").append(value).append("|");
    }
    return text;
}

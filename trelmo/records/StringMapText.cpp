#include "trelmo/records/StringMapText.h"

#include "common/StringTool.h"
#include "common/platform/Cp1252Marks.h"

namespace {

const std::string kDegree = Cp1252Marks::Degree;
const std::string kEuro = Cp1252Marks::Euro;

} // namespace

std::string JoinStringMap(const StringMap& map)
{
    // Separators inside a key or value become blanks, then the entries are joined. (Joining
    // through placeholder texts first would turn a literal "{euro}" in a value into a
    // separator and split the entry.)
    std::string text;
    for (const auto& [key, value] : map) {
        std::string cleanKey = key;
        std::string cleanValue = value;
        for (std::string* part : {&cleanKey, &cleanValue}) {
            CStringTool::FindReplace(*part, kDegree, " ", true);
            CStringTool::FindReplace(*part, kEuro, " ", true);
        }
        if (!text.empty())
            text += kEuro;
        text += cleanKey + kDegree + cleanValue;
    }
    return text;
}

void SplitStringMap(const std::string& text, StringMap& map)
{
    const std::string trimmed = CStringTool::Trimmed(text, " \t\r\n");
    size_t start = 0;
    while (start <= trimmed.size()) {
        size_t end = trimmed.find(kEuro, start);
        if (end == std::string::npos)
            end = trimmed.size();
        const std::string piece = trimmed.substr(start, end - start);
        if (!piece.empty()) {
            const size_t mark = piece.find(kDegree);
            if (mark == std::string::npos)
                map[piece] = std::string();
            else
                map[piece.substr(0, mark)] = piece.substr(mark + kDegree.size());
        }
        start = end + kEuro.size();
    }
}

/*
 * Swaps decimal commas for points when the output language calls for it. StoredSizeText does so
 * only for texts that exactly match a default fraction, which DefaultSizes splits once from
 * DefaultCrushedFractions and keeps.
 */
#include "common/SizeText.h"

#include "common/LanguageGlobals.h"
#include "common/PagePrintScope.h"

#include <algorithm>
#include <vector>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

const std::vector<std::string>& DefaultSizes()
{
    static const std::vector<std::string> sizes = [] {
        std::vector<std::string> lines;
        const std::string text = DefaultCrushedFractions();
        for (std::size_t start = 0; start <= text.size();) {
            // The last line has no line break: end becomes the text's length, and start then
            // passes it and ends the loop.
            const std::size_t end = std::min(text.find("\r\n", start), text.size());
            lines.push_back(text.substr(start, end - start));
            start = end + 2;
        }
        return lines;
    }();
    return sizes;
}

} // namespace

std::string SizeText(const std::string& german, bool printing)
{
    const LanguageGlobals& language = Language();
    if (language.IsGerman() || ((printing || PagePrintScope::Active()) && language.PrintGerman))
        return german;
    std::string text = german;
    // Starts at 1 and stops before the last character, so both neighbours exist, even for an empty
    // text: "31,5 - 40" becomes "31.5 - 40".
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == ',' && IsDigit(text[i - 1]) && IsDigit(text[i + 1]))
            text[i] = '.';
    }
    return text;
}

const char* DefaultCrushedFractions()
{
    return "4/5,6\r\n5,6/8\r\n8/11,2\r\n11,2/16,0\r\n16,0/22,4\r\n22,4/31,5\r\n31,5/45\r\n45/56\r\n56/63";
}

std::string StoredSizeText(const std::string& stored, bool printing)
{
    for (const std::string& size : DefaultSizes()) {
        if (stored == size)
            return SizeText(stored, printing);
    }
    return stored;
}

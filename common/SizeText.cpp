#include "common/SizeText.h"

#include "common/LanguageGlobals.h"

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::string SizeText(const std::string& german, bool printing)
{
    const LanguageGlobals& language = Language();
    if (language.IsGerman() || (printing && language.PrintGerman))
        return german;
    std::string text = german;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == ',' && IsDigit(text[i - 1]) && IsDigit(text[i + 1]))
            text[i] = '.';
    }
    return text;
}

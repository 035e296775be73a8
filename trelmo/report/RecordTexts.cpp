#include "trelmo/report/RecordTexts.h"

#include "common/platform/Utf8Text.h"
#include "trelmo/report/ReportDrawing.h"

#include <algorithm>
#include <cctype>

void WrapTextToLines(std::vector<std::string>& lines, int maxLength)
{
    std::string text = lines.empty() ? std::string() : lines.front();
    lines.clear();
    const std::size_t first = text.find_first_not_of(' ');
    text = first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
    std::string collapsed;
    for (char c : text) {
        if (c == ' ' && !collapsed.empty() && collapsed.back() == ' ')
            continue;
        collapsed += c;
    }

    std::string line;
    std::size_t pos = 0;
    while (pos < collapsed.size()) {
        std::size_t end = collapsed.find(' ', pos);
        if (end == std::string::npos)
            end = collapsed.size();
        const std::string word = collapsed.substr(pos, end - pos);
        // Lengths count characters, as the printed line shows them.
        if (static_cast<long long>(Utf8Text::CountChars(word) + Utf8Text::CountChars(line)) < maxLength) {
            line += word + " ";
        } else {
            lines.push_back(line);
            line = word + " ";
        }
        pos = end + 1;
    }
    if (!line.empty())
        lines.push_back(line);
    if (lines.empty())
        lines.push_back(" ");
}

std::string YesNoText(const std::string& status)
{
    if (status == "1")
        return MakeTranslatedText(6000, "ja");
    if (status == "2")
        return MakeTranslatedText(6001, "nein");
    return std::string();
}

std::string StoredVerdictText(const std::string& stored)
{
    std::string word = stored;
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool yes = word == "ja";
    if (!yes && word != "nein")
        return stored;
    const std::string translated = yes ? MakeTranslatedText(6000, "ja") : MakeTranslatedText(6001, "nein");
    return translated == (yes ? "ja" : "nein") ? stored : translated;
}

std::string FulfilmentText(const std::string& code)
{
    if (code == "2")
        return MakeTranslatedText(6000, "ja");
    if (code == "1")
        return MakeTranslatedText(6001, "nein");
    if (code == "1a")
        return MakeTranslatedText(6002, "nein !");
    if (code == "0")
        return std::string();
    return code;
}

std::string TrimMeasuredValue(const std::string& value)
{
    if (value.find('.') == std::string::npos)
        return value;
    std::string out = value;
    while (!out.empty() && out.back() == '0')
        out.pop_back();
    if (!out.empty() && out.back() == '.')
        out.pop_back();
    return out;
}

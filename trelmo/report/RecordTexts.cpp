/*
 * Turns stored record values into the words printed on a report. Codes and known German texts are
 * looked up in the page's language, while text that matches no known form mostly passes through
 * unchanged, so that typed entries survive. SamplingPointText chains the helpers:
 * SamplingChoiceText resolves each choice and JoinedBasicParts puts the results together.
 */
#include "trelmo/report/RecordTexts.h"

#include "common/platform/Utf8Text.h"
#include "trelmo/records/RecordFields.h"
#include "common/StoredText.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/report/ReportDrawing.h"
#include "trelmo/report/StoredProgramText.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

void WrapTextToLines(std::vector<std::string>& lines, int maxLength)
{
    // Copied before the clear; any further elements are discarded.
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
            // A first word of maxLength or more characters pushes an empty line ahead of itself
            // and is kept whole on the next.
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
    // Taken as unsigned char because tolower is undefined for negative values, which UTF-8 bytes
    // can be where char is signed.
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool yes = word == "ja";
    if (!yes && word != "nein")
        return stored;
    const std::string translated = yes ? MakeTranslatedText(6000, "ja") : MakeTranslatedText(6001, "nein");
    // An unchanged word means German output, so the stored spelling with its capitals is kept.
    return translated == (yes ? "ja" : "nein") ? stored : translated;
}

std::string FulfilmentText(const std::string& code)
{
    // The digits run against YesNoText, where "1" is yes and "2" is no; the two must not be
    // swapped.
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
    // Without this check "100" would lose its zeros and become "1". With a point, the loop below
    // stops there at the latest: "100.0" becomes "100".
    if (value.find('.') == std::string::npos)
        return value;
    std::string out = value;
    while (!out.empty() && out.back() == '0')
        out.pop_back();
    if (!out.empty() && out.back() == '.')
        out.pop_back();
    return out;
}

std::string OrganicColourText(const std::string& stored)
{
    const std::size_t colon = stored.find(": ");
    const std::size_t semicolon = stored.rfind("; ");
    // The colour lies between the first colon and the last semicolon, so it may itself contain ";
    // ". In "Farbe: gelb; heller" they are at 5 and 11, giving 11 - 5 - 2 = 4 characters. A
    // semicolon found before the colon would make that length wrap around.
    if (colon == std::string::npos || semicolon == std::string::npos || semicolon < colon)
        return stored;
    const std::string label = stored.substr(0, colon);
    const std::string colour = stored.substr(colon + 2, semicolon - colon - 2);
    const std::string comparison = stored.substr(semicolon + 2);
    return StoredProgramText::Choice(label, {kTextOrganicColour}) + ": "
        + StoredProgramText::Choice(colour, {kTextColourlessToYellow, kTextReddishToBlack}) + "; "
        + StoredProgramText::Choice(comparison, {kTextOrganicLighter, kTextOrganicDarker});
}

namespace {

// The text of one sampling choice: the texts its stored number stands for; a number outside
// the list ("other") leaves the text as typed, no number at all lets any choice match.
std::string SamplingChoiceText(const CVersuch& record, int numberPart, int textPart,
                               std::initializer_list<std::initializer_list<StoredText>> choices)
{
    const std::string text = record.GetFieldPart(Fld::Basic, textPart);
    const std::string number = record.GetFieldPart(Fld::Basic, numberPart);
    int n = 0;
    for (const std::initializer_list<StoredText>& ids : choices) {
        // A group's position in the list is its stored number, counted from 0.
        if (number == std::to_string(n++))
            return StoredProgramText::Choice(text, ids);
    }
    if (!number.empty() && number != "-1")
        return text;
    // With no number to go by, the first group that changes the text wins; a text that is unknown
    // or reads the same in the page's language falls through as it is.
    for (const std::initializer_list<StoredText>& ids : choices) {
        const std::string printed = StoredProgramText::Choice(text, ids);
        if (printed != text)
            return printed;
    }
    return text;
}

} // namespace

std::string JoinedBasicParts(const CVersuch& record, const std::vector<std::string>& parts,
                             const std::string& separator)
{
    if (record.BasicDataLost())
        return std::string();
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i)
        joined += (i == 0 ? "" : separator) + parts[i];
    return joined;
}

std::string SamplingPointText(const CVersuch& record)
{
    using namespace BallastBasic;
    // The order of the inner lists is part of the stored data: stockpile number "2" selects
    // kTextBeltDischarge. Insert a choice only at the end, or existing records change their
    // meaning.
    return JoinedBasicParts(
        record,
        {SamplingChoiceText(record, PlaceChoice, PlaceText,
                            {{kTextPlaceWorks, kTextPlaceRcPlant}, {kTextPlaceRailLoading}, {kTextPlaceLorryLoading}}),
         SamplingChoiceText(record, CleaningChoice, CleaningText, {{kTextWithCleaning}, {kTextWithoutCleaning}}),
         SamplingChoiceText(record, LoadingChoice, LoadingText, {{kTextWheelLoader}}),
         SamplingChoiceText(record, StockpileChoice, StockpileText,
                            {{kTextFromSilo}, {kTextFromConveyor}, {kTextBeltDischarge}, {kTextOpenStockpile}})},
        ", ");
}

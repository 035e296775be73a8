/*
 * Converts the particle-shape item between its stored text and a struct, and edits its fraction
 * list. A fraction is stored as "4.0-5.0" but listed as "4.0 - 5.0"; Parse and Format convert
 * between the two. In mode 0 Parse fills in the default list and Format writes none, so edited
 * fractions are stored in mode 1 only.
 */
#include "pordex/KornformItem.h"

#include "common/Numbers.h"
#include "common/NumberText.h"
#include "common/StringTool.h"
#include "pordex/DefinitionValues.h"

namespace {

// A size of a fraction: the characters that separate fractions or their sizes are dropped.
std::string CleanSize(const std::string& text)
{
    std::string out;
    for (char c : KornformItem::CleanText(text)) {
        if (c != '_' && c != '-')
            out += c;
    }
    return SafeFreeText(out);
}

} // namespace

const char* KornformItem::DefaultFractions()
{
    return "4.0-5.0_5.0-5.6_5.6-8.0_8.0-11.2_11.2-16.0_16.0-22.4_22.4-31.5_31.5-45.0_45.0-56.0";
}

std::string KornformItem::CleanText(const std::string& text)
{
    std::string t = text;
    CStringTool::FindReplace(t, ",", ".", true);
    // Text of blanks alone ends here as empty; npos must not reach substr as a start position.
    const std::size_t first = t.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    return t.substr(first, t.find_last_not_of(" \t") - first + 1);
}

KornformItem KornformItem::Parse(const std::string& item)
{
    const std::string text = item.empty() ? std::string("VA_KORNF||0|") : item;
    KornformItem k;
    k.requirement = CStringTool::GetField(text, '|', 1);
    // Anything that does not read as 1 counts as mode 0.
    k.mode = qnum::ToInt(CStringTool::GetField(text, '|', 2)) == 1 ? 1 : 0;
    const std::string list = k.mode == 1 ? CStringTool::GetField(text, '|', 3) : std::string(DefaultFractions());
    // The first empty field ends the list, so fractions after a doubled "_" are not read.
    for (int i = 0;; ++i) {
        std::string part = CStringTool::GetField(list, '_', i);
        if (part.empty())
            break;
        CStringTool::FindReplace(part, "-", " - ", false);
        k.fractions.push_back(part);
    }
    return k;
}

std::string KornformItem::Format() const
{
    std::string list;
    if (mode == 1) {
        for (std::size_t i = 0; i < fractions.size(); ++i) {
            std::string f = fractions[i];
            CStringTool::FindReplace(f, " - ", "-", true);
            list += (i ? "_" : "") + f;
        }
    }
    return "VA_KORNF|" + SafeFreeText(requirement) + "|" + (mode == 1 ? "1" : "0") + "|" + list;
}

int KornformItem::AddFraction(const std::string& lower, const std::string& upper)
{
    const std::string lo = CleanSize(lower);
    const std::string hi = CleanSize(upper);
    if (lo.empty() || hi.empty())
        return -1;
    const double value = ParseDouble(lo);
    std::size_t at = 0;
    // Depends on ParseDouble reading the lower size at the front of "4.0 - 5.0". Equal sizes are
    // passed over: a new lower size of 5.6 in the default list lands behind "5.6-8.0", at index 3.
    while (at < fractions.size() && ParseDouble(fractions[at]) <= value)
        ++at;
    fractions.insert(fractions.begin() + static_cast<std::ptrdiff_t>(at), lo + " - " + hi);
    return static_cast<int>(at);
}

int KornformItem::RemoveFraction(int index)
{
    if (fractions.size() < 2 || index < 0 || index >= static_cast<int>(fractions.size()))
        return -1;
    fractions.erase(fractions.begin() + index);
    // The following fraction has moved up to this index; after removing the last one, the
    // selection goes to the one before it.
    return index < static_cast<int>(fractions.size()) ? index : index - 1;
}

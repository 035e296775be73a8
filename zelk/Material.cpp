/*
 * Turns a material into its stored text and back. ToText writes three bracketed groups with fields
 * parted by '|'; FromText takes the groups singly, splits them and derives the two lists from
 * their texts. ToText writes the texts and not the lists, so a change made only to sizes or
 * passings is not stored.
 */
#include "zelk/Material.h"

#include "common/NumberText.h"
#include "common/Numbers.h"

namespace {

// Keeps empty parts: "a||b" gives three parts, and an empty text gives one empty part.
std::vector<std::string> SplitAll(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

std::string Unbracket(const std::string& group)
{
    std::string text = group;
    if (!text.empty() && text.front() == '[')
        text.erase(0, 1);
    if (!text.empty() && text.back() == ']')
        text.pop_back();
    return text;
}

// A field beyond the end reads as empty, so a short group can still be read.
std::string Field(const std::vector<std::string>& fields, std::size_t i)
{
    return i < fields.size() ? fields[i] : std::string();
}

// Up to the first empty entry.
std::vector<std::string> ListUntilEmpty(const std::string& text)
{
    std::vector<std::string> list;
    if (text.empty())
        return list;
    // "8;16;;32" gives 8 and 16; a closing ';' adds no entry.
    for (std::string& part : SplitAll(text, ';')) {
        if (part.empty())
            break;
        list.push_back(std::move(part));
    }
    return list;
}

// Looks only at the length and the two hyphens. A ten-character day.month.year text fails, because
// its fifth character belongs to the month.
bool IsIsoDate(const std::string& text)
{
    return text.size() == 10 && text[4] == '-' && text[7] == '-';
}

} // namespace

std::string CMaterial::ToText() const
{
    return "[" + name + "|" + sizesText + "|" + passingsText + "][" + std::to_string(share) + "|" + (active ? "1" : "0")
        + "|" + (fixed ? "1" : "0") + "][" + price + "|" + date + "]";
}

void CMaterial::FromText(const std::string& group0, const std::string& group1, const std::string& group2)
{
    const std::vector<std::string> g0 = SplitAll(Unbracket(group0), '|');
    name = Field(g0, 0);
    sizesText = Field(g0, 1);
    passingsText = Field(g0, 2);

    const std::vector<std::string> g1 = SplitAll(Unbracket(group1), '|');
    share = qnum::ToInt(Field(g1, 0));
    active = Field(g1, 1) == "1";
    fixed = Field(g1, 2) == "1";

    const std::vector<std::string> g2 = SplitAll(group2, '|');
    price = Field(g2, 0);
    const std::string stored = Field(g2, 1);
    // Anything that is not year-month-day (already day.month.year, or empty) is kept as it is.
    date = IsIsoDate(stored) ? IsoDateToGermanDate(stored) : stored;

    sizes = ListUntilEmpty(sizesText);
    passings = ListUntilEmpty(passingsText);
    // One surplus passing is dropped: of 3 sizes and 4 passings, 3 and 3 remain.
    if (passings.size() > sizes.size())
        passings.pop_back();
}

std::string CMaterial::GetTestNumber() const
{
    // "1234 Sand" gives "1234"; without a blank, find returns npos and the whole name is taken.
    return name.substr(0, name.find(' '));
}

std::string CMaterial::GetDesignation() const
{
    const std::size_t blank = name.find(' ');
    if (blank == std::string::npos)
        return {};
    // Skips a whole run of blanks; if nothing follows them, the designation is empty.
    const std::size_t start = name.find_first_not_of(' ', blank);
    return start == std::string::npos ? std::string() : name.substr(start);
}

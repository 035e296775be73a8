/*
 * Turns the text of a ruled table into rules and cells. Each brace group starts with four corner
 * numbers; without a bar it becomes a rule, with one a cell whose format and text follow.
 */
#include "trelmo/report/TableLayout.h"

#include "common/StringTool.h"

#include <sstream>

namespace {

// Fails when fewer than four integers lead the text; whatever follows them, such as a rule's fifth
// number, stays unread.
bool ReadCorners(const std::string& text, int (&v)[4])
{
    std::istringstream in(text);
    for (int& n : v) {
        if (!(in >> n))
            return false;
    }
    return true;
}

bool HasToken(const std::string& format, const std::string& token)
{
    std::istringstream in(format);
    std::string word;
    while (in >> word) {
        if (word == token)
            return true;
    }
    return false;
}

} // namespace

void TableLayout::Parse(const std::string& text)
{
    for (int n = 0;; ++n) {
        const std::string group = CStringTool::GetDelimitedField(text, "{", "}", n);
        if (group.empty())
            return;
        int v[4] = {};
        const std::size_t bar = group.find('|');
        if (!ReadCorners(group.substr(0, bar), v))
            continue; // a damaged group draws nothing
        if (bar == std::string::npos) {
            rules.push_back({v[0], v[1], v[2], v[3]});
            continue;
        }
        Cell cell;
        cell.c1 = v[0];
        cell.r1 = v[1];
        cell.c2 = v[2];
        cell.r2 = v[3];
        const std::string format = CStringTool::GetField(group, '|', 1);
        // The first test that holds wins: a format with both "a_L" and "a_R" is left-aligned.
        cell.align = HasToken(format, "a_L") ? Align::Left : HasToken(format, "a_R") ? Align::Right : Align::Centre;
        cell.style = HasToken(format, "s_3") ? Style::Title : HasToken(format, "f_mono") ? Style::Value : Style::Text;
        // The text begins after the second bar and may hold bars itself; without a second bar it
        // is empty.
        cell.text =
            group.substr(group.find('|', bar + 1) == std::string::npos ? group.size() : group.find('|', bar + 1) + 1);
        cells.push_back(cell);
    }
}

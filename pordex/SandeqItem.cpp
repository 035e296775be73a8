/*
 * Converts the requirement between its stored item, split at "|", and the fields shown for
 * editing; Parse and Format use the same field numbers and opposite relation conversions.
 */
#include "pordex/SandeqItem.h"

#include "common/Numbers.h"
#include "common/StringTool.h"
#include "common/kurve/MaterialText.h"

#include <cstdio>

SandeqItem SandeqItem::Parse(const std::string& item, const CalendarDay& today)
{
    SandeqItem s;
    s.relation = RequirementRelationText(CStringTool::GetField(item, '|', 1));
    s.mean = CStringTool::GetField(item, '|', 2);
    s.last = CStringTool::GetField(item, '|', 3);
    s.date = today;
    const std::string date = CStringTool::GetField(item, '|', 4);
    int d = 0, m = 0, y = 0;
    // An incomplete date or a year of 0 leaves today in place. The braces take the year first,
    // although the text begins with the day.
    if (std::sscanf(date.c_str(), "%d.%d.%d", &d, &m, &y) == 3 && y > 0)
        s.date = {y, m, d};
    return s;
}

std::string SandeqItem::Format(const std::string& key, const std::string& oldItem) const
{
    std::string item = oldItem;
    // Three ints of at most 11 characters, two points and the end mark need 36 bytes.
    char date[40];
    std::snprintf(date, sizeof date, "%02d.%02d.%04d", this->date.day, this->date.month, this->date.year);
    CStringTool::SetField(item, '|', 0, key);
    CStringTool::SetField(item, '|', 1, RelationTextToOperator(relation));
    CStringTool::SetField(item, '|', 2, SafeFreeText(mean));
    CStringTool::SetField(item, '|', 3, SafeFreeText(last));
    CStringTool::SetField(item, '|', 4, date);
    return item;
}

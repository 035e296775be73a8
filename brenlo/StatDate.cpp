/*
 * Reformats date texts for the screen and recognises a pair of dates that covers exactly one week
 * from Monday to Sunday. The check reads digits at fixed positions and validates both dates before
 * doing any date arithmetic.
 */
#include "brenlo/StatDate.h"

#include "common/IsoWeek.h"

#include <cctype>

namespace stat_date {

namespace {

bool Digits(const std::string& text, std::size_t pos, std::size_t count, int& value)
{
    if (pos + count > text.size())
        return false;
    value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

bool ReadDate(const std::string& text, bool dashed, CivilDate& date)
{
    if (text.size() < 8)
        return false;
    // The day is read from the end of the text, so only the month's position depends on the form:
    // 5 in "2024-05-06", 4 in "20240506".
    const std::size_t monthPos = dashed ? 5 : 4;
    return Digits(text, 0, 4, date.year) && Digits(text, monthPos, 2, date.month)
        && Digits(text, text.size() - 2, 2, date.day) && date.IsValid();
}

} // namespace

std::string FormatStatDate(const std::string& text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return text;
    return text.substr(8, 2) + "." + text.substr(5, 2) + "." + text.substr(0, 4);
}

bool IsWeekRange(const std::string& from, const std::string& to, int& week)
{
    const bool dashed = from.size() == 10;
    CivilDate a;
    CivilDate b;
    if (!ReadDate(from, dashed, a) || !ReadDate(to, dashed, b))
        return false;
    // 2024-05-06 is a Monday and six days later is 2024-05-12, so that pair passes; the year that
    // comes with the week is dropped.
    if (a.Weekday() != 1 || a.AddDays(6) != b)
        return false;
    int year = 0;
    ComputeIsoWeek(a, week, year);
    return true;
}

} // namespace stat_date

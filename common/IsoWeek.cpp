/*
 * Converts between calendar dates and a running day number, and builds weekdays and ISO weeks on
 * that number. Since dates become plain integers, adding days and comparing need no month or
 * leap-year cases. ComputeIsoWeek finds the week by measuring from the Monday that starts the ISO
 * year.
 */
#include "common/IsoWeek.h"

// Days from the civil calendar and back (proleptic Gregorian).
long long CivilDate::DayNumber() const
{
    // The year is counted from March, so a leap day is its last day and shifts no other month.
    const long long y = static_cast<long long>(year) - (month <= 2 ? 1 : 0);
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1 January 1970, era is 4, yoe 369, doy 306 and doe 135080; 584388 + 135080 - 719468
    // gives 0.
    return era * 146097 + doe - 719468;
}

CivilDate CivilDate::FromDayNumber(long long days)
{
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long doe = days - era * 146097;
    // The corrections take out the leap days before dividing. For the last day, doe 146096, this
    // is 145999 / 365 = 399; undivided by them it would give 400.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    CivilDate date;
    date.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    date.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    date.year = static_cast<int>(yoe + era * 400 + (date.month <= 2 ? 1 : 0));
    return date;
}

int CivilDate::Weekday() const
{
    // 1 January 1970 was a Thursday.
    const long long n = DayNumber();
    // % keeps the sign of n, so 7 is added first. Day -1 gives (-1 + 7 + 3) % 7 = 2, a Wednesday.
    const long long w = ((n % 7) + 7 + 3) % 7; // Monday 0
    return static_cast<int>(w) + 1;
}

bool CivilDate::IsValid() const
{
    // A day that does not exist comes back as another date: 30 February 2023 returns as 2 March.
    return month >= 1 && month <= 12 && day >= 1 && FromDayNumber(DayNumber()) == *this;
}

CivilDate FirstIsoMonday(int year)
{
    // Week 1 holds 4 January.
    const CivilDate fourth{year, 1, 4};
    return fourth.AddDays(1 - fourth.Weekday());
}

void ComputeIsoWeek(const CivilDate& date, int& week, int& year)
{
    const long long day = date.DayNumber();
    year = date.year;
    if (day < FirstIsoMonday(year).DayNumber())
        --year;
    else if (day >= FirstIsoMonday(year + 1).DayNumber())
        ++year;
    // 1 January 2023 lies before 2 January, the first Monday of 2023, so the year becomes 2022;
    // 363 days after 3 January 2022 gives 363 / 7 + 1 = 52.
    week = static_cast<int>((day - FirstIsoMonday(year).DayNumber()) / 7) + 1;
}

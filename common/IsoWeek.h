#pragma once

// Calendar days and ISO 8601 weeks, for every caller that shows a calendar week: the week
// of a date belongs to the year that holds that week's Thursday.
struct CivilDate
{
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31

    // Days since 1 January 1970 (negative before).
    long long DayNumber() const;
    static CivilDate FromDayNumber(long long days);
    CivilDate AddDays(long long days) const { return FromDayNumber(DayNumber() + days); }
    // Monday 1 .. Sunday 7.
    int Weekday() const;
    bool IsValid() const;

    bool operator==(const CivilDate& o) const { return year == o.year && month == o.month && day == o.day; }
    bool operator!=(const CivilDate& o) const { return !(*this == o); }
    bool operator<(const CivilDate& o) const { return DayNumber() < o.DayNumber(); }
};

// The ISO week of the date and the year it belongs to (30 December 2024 is week 1 of 2025).
void ComputeIsoWeek(const CivilDate& date, int& week, int& year);

// The Monday of week 1 of the ISO year.
CivilDate FirstIsoMonday(int year);

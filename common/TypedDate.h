#pragma once

#include <string>

// What a person typed into a date field: day, month and year in the order the field shows
// them, as people write them ("10.11.2025", "10.11.25", "10.11.", "10112025"). Parts left out
// at the end come from the date the field showed before ("15" keeps its month and year). A
// text that is no such date is no date: it must never become another, plausible date.
class TypedDate
{
public:
    struct Date
    {
        int year = 0;
        int month = 0;
        int day = 0;
    };

    struct Reading
    {
        bool valid = false;
        Date date;
    };

    // The separators people of a language write between day, month and year: "." in German,
    // "." (as the fields show it) and "/" in any other language.
    static std::string Separators(bool german);

    // `shown` completes a short form; `today` places a two-digit year within the eighty years
    // before and twenty after it.
    static Reading Read(const std::string& text, bool german, const Date& shown, const Date& today);
};

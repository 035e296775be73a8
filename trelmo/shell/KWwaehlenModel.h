#pragma once

#include "common/IsoWeek.h"

#include <string>
#include <vector>

// The weeks the calendar-week picker offers: the years from this one down to 2010, and the
// ISO weeks of a year up to the current one, each "n. KW (d.m. - d.m.)" with its Monday.
class CKWwaehlenModel
{
public:
    struct Week
    {
        std::string text;
        CivilDate monday;
    };

    static std::vector<int> Years(const CivilDate& today);
    // The weeks of the year that have begun by today; preselected gets the index of the week
    // that holds the preset date, -1 when none does.
    static std::vector<Week> Weeks(int year, const CivilDate& today, const CivilDate& preset, int& preselected);
};

/*
 * Steps back from today's year for the year list, and seven days at a time from a year's first ISO
 * Monday for its week list, keeping no state between calls.
 */
#include "trelmo/shell/KWwaehlenModel.h"

#include "common/MendTextIds.h"
#include "common/StringTool.h"
#include "common/Translate.h"

std::vector<int> CKWwaehlenModel::Years(const CivilDate& today)
{
    std::vector<int> years;
    for (int year = today.year; year >= 2010; --year)
        years.push_back(year);
    return years;
}

std::vector<CKWwaehlenModel::Week> CKWwaehlenModel::Weeks(int year, const CivilDate& today, const CivilDate& preset,
                                                          int& preselected)
{
    preselected = -1;
    std::vector<Week> weeks;
    // One text for the whole entry: "KW" alone is too short to be translated.
    const std::string form = TranslatedText(kTextWeekEntry, "%1. KW (%2 - %3)");
    // Week 1 can begin in the old year (for 2025 on 30 December 2024), so the loop accepts a
    // Monday of an earlier year too.
    CivilDate monday = FirstIsoMonday(year);
    for (int n = 1; monday.year <= year; ++n) {
        // Monday 29 December 2025 has its Sunday on 4 January, so the list of 2025 ends with week
        // 52. A Sunday on the 1st to 3rd leaves the week in the old year.
        const CivilDate sunday = monday.AddDays(6);
        // A week whose Thursday lies in the next year is that year's first week.
        if (sunday.year > year && sunday.day >= 4)
            break;
        if (today < monday)
            break;
        std::string text = form;
        CStringTool::FindReplace(text, "%1", std::to_string(n), true);
        CStringTool::FindReplace(text, "%2", std::to_string(monday.day) + "." + std::to_string(monday.month) + ".",
                                 true);
        CStringTool::FindReplace(text, "%3", std::to_string(sunday.day) + "." + std::to_string(sunday.month) + ".",
                                 true);
        // Taken before the entry is appended, so the present size is its index.
        if (preselected < 0 && !(preset < monday) && !(sunday < preset))
            preselected = static_cast<int>(weeks.size());
        weeks.push_back({text, monday});
        monday = monday.AddDays(7);
    }
    return weeks;
}

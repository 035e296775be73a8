#include "trelmo/shell/KWwaehlenModel.h"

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
    CivilDate monday = FirstIsoMonday(year);
    for (int n = 1; monday.year <= year; ++n) {
        const CivilDate sunday = monday.AddDays(6);
        // A week whose Thursday lies in the next year is that year's first week.
        if (sunday.year > year && sunday.day >= 4)
            break;
        if (today < monday)
            break;
        const std::string text = std::to_string(n) + ". KW (" + std::to_string(monday.day) + "."
            + std::to_string(monday.month) + ". - " + std::to_string(sunday.day) + "." + std::to_string(sunday.month)
            + ".)";
        if (preselected < 0 && !(preset < monday) && !(sunday < preset))
            preselected = static_cast<int>(weeks.size());
        weeks.push_back({text, monday});
        monday = monday.AddDays(7);
    }
    return weeks;
}

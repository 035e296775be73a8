// Calendar weeks as ISO 8601 counts them, also at the turn of the year.
#include "common/IsoWeek.h"

#include <gtest/gtest.h>

TEST(IsoWeekTest, WeeksAroundTheTurnOfTheYear)
{
    struct Case
    {
        CivilDate date;
        int week;
        int year;
    };
    const Case cases[] = {
        {{2021, 1, 1}, 53, 2020},                             // a Friday: the last week of the year before
        {{2024, 3, 11}, 11, 2024}, {{2024, 12, 30}, 1, 2025}, // a Monday whose Thursday is in 2025
        {{2025, 12, 29}, 1, 2026}, {{2025, 5, 5}, 19, 2025},  {{2020, 12, 31}, 53, 2020},
        {{2027, 1, 3}, 53, 2026},  {{2018, 1, 1}, 1, 2018},
    };
    for (const Case& c : cases) {
        int week = 0;
        int year = 0;
        ComputeIsoWeek(c.date, week, year);
        EXPECT_EQ(week, c.week) << c.date.year << "-" << c.date.month << "-" << c.date.day;
        EXPECT_EQ(year, c.year) << c.date.year << "-" << c.date.month << "-" << c.date.day;
    }
}

TEST(IsoWeekTest, DaysAndWeekdays)
{
    EXPECT_EQ((CivilDate{1970, 1, 1}.DayNumber()), 0);
    EXPECT_EQ((CivilDate{2024, 2, 28}.AddDays(1)), (CivilDate{2024, 2, 29}));
    EXPECT_EQ((CivilDate{2023, 12, 31}.AddDays(1)), (CivilDate{2024, 1, 1}));
    EXPECT_EQ((CivilDate{2025, 5, 5}.Weekday()), 1);
    EXPECT_EQ((CivilDate{2025, 5, 11}.Weekday()), 7);
    EXPECT_FALSE((CivilDate{2025, 2, 29}.IsValid()));
    EXPECT_EQ(FirstIsoMonday(2025), (CivilDate{2024, 12, 30}));
}

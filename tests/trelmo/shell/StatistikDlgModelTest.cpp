// The statistics dialog's filter, period label and calendar-week list.
#include "tests/support/LanguageTestFolder.h"
#include "tests/support/TestFolder.h"
#include "trelmo/shell/KWwaehlenModel.h"
#include "trelmo/shell/StatistikDlgModel.h"

#include <gtest/gtest.h>

// Each case sets up a fresh model and compares the whole filter string. Material mode starts it
// with "M" and the material key, the other mode with "T" and the operator number; operator, plant
// and the two days follow, and customer ID and sieving letter end it.
TEST(StatistikDlgModelTest, FilterOfModeCustomerAndSieving)
{
    TestFolder data("statdlg");
    // The entry without an ID is left out of the list, so the third name belongs to K3.
    TestFolder::Put(data / "kunden.dat",
                    "VERSION=001\r\nDATA_START\r\n~K1$~Erster$\r\n~$~ohne ID$\r\n~K2$~Zweiter$\r\n"
                    "~K3$~Dritter$\r\nDATA_STOP\r\n");
    struct Case
    {
        bool material;
        int customer;
        int sieving;
        const char* filter;
    };
    // Customer index 0 means no restriction and the names count from 1: index 3 gives K3. Index 4
    // exceeds the three names and leaves the field empty, just like 0.
    const Case cases[] = {
        {true, 0, CStatistikDlgModel::AllSievings, "M|[SDM-X-1]|12|3|20250505|20250511|0|0|0|||"},
        {true, 3, CStatistikDlgModel::DrySieving, "M|[SDM-X-1]|12|3|20250505|20250511|0|0|0|K3|T|"},
        {false, 1, CStatistikDlgModel::WetSieving, "T|12|12|3|20250505|20250511|0|0|0|K1|N|"},
        {false, 4, CStatistikDlgModel::AllSievings, "T|12|12|3|20250505|20250511|0|0|0|||"}, // beyond the list
    };
    for (const Case& c : cases) {
        CStatistikDlgModel model;
        model.OperatorPlant = "Mustermann|12|Kieswerk|3";
        model.MaterialKey = "[SDM-X-1]";
        model.MaterialMode = c.material;
        model.FirstDay = "20250505";
        model.LastDay = "20250511";
        // Init comes after the day texts are set, because it takes the period from them; the day
        // passed in only replaces a text it cannot use.
        model.Init(CivilDate{2026, 1, 1});
        ASSERT_TRUE(model.LoadCustomers(data.Path()));
        EXPECT_EQ(model.CustomerNames, (std::vector<std::string>{"Erster", "Zweiter", "Dritter"}));
        model.CustomerIndex = c.customer;
        model.Sieving = c.sieving;
        EXPECT_EQ(model.Filter(), c.filter);
        EXPECT_EQ(model.OperatorPlantText(), " Mustermann (12) / Kieswerk (3)");
    }
    CStatistikDlgModel model;
    EXPECT_FALSE(model.LoadCustomers(data / "missing"));
}

TEST(StatistikDlgModelTest, PeriodLabelAndDateCorrection)
{
    CStatistikDlgModel model;
    model.FirstDay = "2025050"; // not eight characters: today stays
    model.LastDay = "20250511";
    model.Init(CivilDate{2025, 5, 11});
    EXPECT_EQ(model.PeriodText(), "Der Zeitraum umfasst 1 Tag");
    // Monday to Sunday of one ISO week is named by its number instead of its length.
    model.First = CivilDate{2025, 5, 5};
    EXPECT_EQ(model.PeriodText(), "19. KW");
    // 30 December 2024 is a Monday whose week has its Thursday on 2 January 2025, so it counts as
    // week 1.
    model.TakeWeek(CivilDate{2024, 12, 30});
    EXPECT_EQ(model.PeriodText(), "1. KW"); // the ISO week, also at the end of December
    model.First = CivilDate{2025, 5, 6};
    model.Last = CivilDate{2025, 5, 12};
    // Both end days count, giving 7 for 6 to 12 May. That is Tuesday to Monday, so no week number
    // is shown.
    EXPECT_EQ(model.PeriodText(), "Der Zeitraum umfasst 7 Tage");
    model.First = CivilDate{2025, 6, 1};
    // The end just changed wins and the other is moved onto it, so the period never runs backwards
    // in either direction.
    model.FirstChanged();
    EXPECT_EQ(model.Last, (CivilDate{2025, 6, 1}));
    model.Last = CivilDate{2025, 5, 1};
    model.LastChanged();
    EXPECT_EQ(model.First, (CivilDate{2025, 5, 1}));
}

TEST(StatistikDlgModelTest, WeekList)
{
    // Starts at -2, which is neither a row nor the -1 for no match, so the checks prove that Weeks
    // sets it.
    int preselected = -2;
    // 2 January 2025 lies in the week starting on 30 December, hence row 0.
    auto weeks = CKWwaehlenModel::Weeks(2025, CivilDate{2026, 3, 1}, CivilDate{2025, 1, 2}, preselected);
    ASSERT_EQ(weeks.size(), 52u);
    EXPECT_EQ(weeks.front().text, "1. KW (30.12. - 5.1.)");
    EXPECT_EQ(weeks.back().text, "52. KW (22.12. - 28.12.)");
    EXPECT_EQ(preselected, 0);
    // 2020 has 53 ISO weeks, and a day in 2019 matches none of them.
    EXPECT_EQ(CKWwaehlenModel::Weeks(2020, CivilDate{2026, 3, 1}, CivilDate{2019, 1, 1}, preselected).size(), 53u);
    EXPECT_EQ(preselected, -1);
    // This year's list ends with the week that has begun.
    weeks = CKWwaehlenModel::Weeks(2026, CivilDate{2026, 1, 14}, CivilDate{2026, 1, 14}, preselected);
    ASSERT_EQ(weeks.size(), 3u);
    EXPECT_EQ(weeks.back().text, "3. KW (12.1. - 18.1.)");
    EXPECT_EQ(preselected, 2);
    EXPECT_EQ(CKWwaehlenModel::Years(CivilDate{2026, 1, 1}).front(), 2026);
    EXPECT_EQ(CKWwaehlenModel::Years(CivilDate{2026, 1, 1}).back(), 2010);

    // The week's name is a text of the language chosen.
    LanguageTestFolder language;
    language.UseShippedEnglish();
    weeks = CKWwaehlenModel::Weeks(2026, CivilDate{2026, 1, 14}, CivilDate{2026, 1, 14}, preselected);
    EXPECT_EQ(weeks.back().text, "CW 3 (12.1. - 18.1.)");
}

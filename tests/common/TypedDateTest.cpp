// Dates as people type them, read against a field that showed 14.12.2026 on that day.
#include "common/TypedDate.h"

#include <gtest/gtest.h>

namespace {

// Year 0 marks a text that must be refused: the loop takes the expected validity from year != 0,
// and month and day are then not looked at.
struct Case
{
    const char* typed;
    bool german;
    int year, month, day; // 0 for no date
};

// Supplies the parts a text leaves out: "15" becomes 15.12.2026 and "10.11." takes the year 2026.
// Another day here changes what those rows must expect.
const TypedDate::Date kShown{2026, 12, 14};
// Anchors the two-digit years: "46" gives 2046, exactly twenty years ahead, while "47" would be
// twenty-one ahead and so becomes 1947.
const TypedDate::Date kToday{2026, 12, 14};

} // namespace

TEST(TypedDate, ReadsWhatPeopleWriteAndNothingElse)
{
    // The day comes first in both languages. Points pass in both, slashes in English alone.
    // Without marks, 2, 6 or 8 digits are read, but the four of "1011" are refused.
    const Case cases[] = {
        {"10.11.2025", true, 2025, 11, 10},
        {"01.01.2024", true, 2024, 1, 1},
        {"10.11.25", true, 2025, 11, 10},
        {" 1.2.2024 ", true, 2024, 2, 1},
        {"10112025", true, 2025, 11, 10},
        {"101125", true, 2025, 11, 10},
        // Parts left out come from the date shown.
        {"10.11.", true, 2026, 11, 10},
        {"10.11", true, 2026, 11, 10},
        {"15", true, 2026, 12, 15},
        // A two-digit year lies within eighty years before and twenty after today.
        {"10.11.46", true, 2046, 11, 10},
        {"10.11.47", true, 1947, 11, 10},
        {"10.11.99", true, 1999, 11, 10},
        {"29.02.2024", true, 2024, 2, 29},
        {"10/11/2025", false, 2025, 11, 10},
        {"10.11.2025", false, 2025, 11, 10},
        {"10/11/25", false, 2025, 11, 10},
        // No date: never another one.
        {"29.02.2025", true, 0, 0, 0},
        {"31.04.2025", true, 0, 0, 0},
        {"10.13.2025", true, 0, 0, 0},
        {"00.11.2025", true, 0, 0, 0},
        {"10.11.0000", true, 0, 0, 0},
        {"10/11/2025", true, 0, 0, 0},
        {"10-11-2025", false, 0, 0, 0},
        {"10..11.2025", true, 0, 0, 0},
        {".10.11.2025", true, 0, 0, 0},
        {"10.11.2025.", true, 0, 0, 0},
        {"10.11.202", true, 0, 0, 0},
        {"10.11.20255", true, 0, 0, 0},
        {"10.11.2025.12.2026", true, 0, 0, 0},
        {"100.11.2025", true, 0, 0, 0},
        {"1011", true, 0, 0, 0},
        {"10.11.2025 12:00", true, 0, 0, 0},
        {"abc", true, 0, 0, 0},
        {"", true, 0, 0, 0},
        {"  ", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.typed + (c.german ? "\" German" : "\" English"));
        const TypedDate::Reading reading = TypedDate::Read(c.typed, c.german, kShown, kToday);
        EXPECT_EQ(reading.valid, c.year != 0);
        // The parts are compared only when a date was both expected and read, so a wrong verdict
        // counts as one failure, not four.
        if (reading.valid && c.year != 0) {
            EXPECT_EQ(reading.date.year, c.year);
            EXPECT_EQ(reading.date.month, c.month);
            EXPECT_EQ(reading.date.day, c.day);
        }
    }
}

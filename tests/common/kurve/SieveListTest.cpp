/*
 * Checks helpers that split a text of sieve sizes, sort it by number and join it again, and one
 * that brings a single typed size into a uniform form.
 */
#include "common/kurve/SieveList.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

TEST(SieveList, SplitsSortsAndJoinsSizeLists)
{
    struct Case
    {
        const char* text;
        const char* ascending;
        const char* descending;
    } const cases[] = {
        {"0.063 0.5 22.4 31.5 40 50 63 80", "0.063;0.5;22.4;31.5;40;50;63;80", "80;63;50;40;31.5;22.4;0.5;0.063"},
        {"8 2 16 0.25", "0.25;2;8;16", "16;8;2;0.25"},
        // The list ends at the first empty piece.
        {"2 0.5  8", "0.5;2", "2;0.5"},
        {"", "", ""},
        {" 4", "", ""},
    };
    // "8 2 16 0.25" shows the order by value, since as text 16 would come before 2. The leading
    // blank of " 4" makes the first piece empty, so nothing is read.
    for (const Case& c : cases) {
        EXPECT_EQ(JoinSortedAscending(c.text, ' ', ";"), c.ascending) << c.text;
        EXPECT_EQ(JoinSortedDescending(c.text, ' ', ";"), c.descending) << c.text;
    }
    std::vector<std::string> list = {"x"};
    EXPECT_FALSE(SplitSortDescending("", ' ', list));
    EXPECT_TRUE(list.empty());
}

TEST(SieveList, NormalisesOneTypedSize)
{
    // Only the first decimal mark survives, whole numbers gain ".0", and text without digits
    // becomes empty.
    const std::pair<const char*, const char*> cases[] = {
        {"11,2", "11.2"}, {"8", "8.0"}, {"1.2.3", "1.23"}, {" 4 5 ", "45.0"}, {"", ""}, {"abc", ""}, {",5", ".5"},
    };
    for (const auto& [typed, size] : cases)
        EXPECT_EQ(NormaliseSieveSize(typed), size) << typed;
}

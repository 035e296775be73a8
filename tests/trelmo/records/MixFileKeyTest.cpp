// How a mix file's key lines and its summary are read.
#include "trelmo/records/MixFileKey.h"

#include <gtest/gtest.h>

// A key counts only at the start of the line and directly before the equals sign and bracket, so
// MFARBE1 does not match MFARBE12. The whole value runs to the closing bracket at the line's end,
// the first group to the first closing bracket.
TEST(MixFileKeyTest, KeysAndValues)
{
    struct Case
    {
        const char* line;
        const char* key;
        bool found;
        const char* value;      // the whole value
        const char* firstGroup; // the first bracket group
    };
    const Case cases[] = {
        {"BEZEICHNUNG=[Mischung [B1] Test]", "BEZEICHNUNG", true, "Mischung [B1] Test", "Mischung [B1"},
        {"MATERIALTABELLEDRUCKEN=[1]", "MATERIAL", false, "", ""},
        {"MFARBE12=[1,2,3,1,0,0]", "MFARBE1", false, "", ""},
        {"BEZEICHNUNG=[]", "BEZEICHNUNG", true, "", ""},
        {"BEZEICHNUNG=[offen", "BEZEICHNUNG", false, "", ""},
        {"BEZEICHNUNG=ohne Klammern", "BEZEICHNUNG", false, "", ""},
        {"XBEZEICHNUNG=[a]", "BEZEICHNUNG", false, "", ""},
    };
    for (const Case& c : cases) {
        // New strings for each case, so a text left from an earlier hit cannot hide behind a miss.
        std::string value;
        std::string group;
        EXPECT_EQ(MixFileKey::Value(c.line, c.key, value), c.found) << c.line;
        EXPECT_EQ(MixFileKey::FirstGroup(c.line, c.key, group), c.found) << c.line;
        EXPECT_EQ(value, c.value) << c.line;
        EXPECT_EQ(group, c.firstGroup) << c.line;
    }
}

// The name and the last part may contain bars themselves. In a|b|12|01.12.2023|TL | SoB the number
// followed by a date marks the middle, leaving a|b before it.
TEST(MixFileKeyTest, SummaryParts)
{
    struct Case
    {
        const char* summary;
        // Four parts in any case; missing ones stay empty.
        std::array<std::string, 4> parts;
    };
    const Case cases[] = {
        {"Beton|9|05.03.2024|C25/30", {"Beton", "9", "05.03.2024", "C25/30"}},
        {"Kies | Sand|2|05.03.2024|", {"Kies | Sand", "2", "05.03.2024", ""}},
        {"a|b|12|01.12.2023|TL | SoB", {"a|b", "12", "01.12.2023", "TL | SoB"}},
        {"Beton|9", {"Beton", "9", "", ""}},
        {"a|b|c|d|e", {"a", "b", "c", "d|e"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MixFileKey::SummaryParts(c.summary), c.parts) << c.summary;
}

/*
 * Checks the text form of an alkali value map, in which key, colon and value are closed by a bar,
 * first by a round trip through writer and reader, then by hand-written texts on which the two
 * readings part.
 */
#include "trelmo/records/AlkaliValues.h"

#include <gtest/gtest.h>

TEST(AlkaliValues, WrittenValuesReadBackInBothReadings)
{
    const AlkaliValueMap values{{"A0", "100.0"}, {"E_O", "E I-O"}, {"KG1", ""}, {"KG2", "16"}, {"M013", "99.70"}};
    const std::string text = WriteAlkaliValues(values);
    EXPECT_EQ(text, "A0:100.0|E_O:E I-O|KG2:16|M013:99.70|") << "empty values are left out";
    AlkaliValueMap expected = values;
    expected.erase("KG1");
    EXPECT_EQ(ReadAlkaliValues(text, AlkaliReading::Whole), expected);
    EXPECT_EQ(ReadAlkaliValues(text, AlkaliReading::Printed), expected);
}

TEST(AlkaliValues, TheReadingsDifferOnlyOnOddEntries)
{
    struct Case
    {
        const char* text;
        AlkaliValueMap whole;
        AlkaliValueMap printed;
    };
    // Whole keeps everything after the first colon and drops an entry without one; Printed cuts
    // "broken:x" to "broken", keeps "ZZ" with an empty value and loses E_O behind the empty entry.
    const Case cases[] = {
        {"", {}, {}},
        {"KG1:2", {{"KG1", "2"}}, {{"KG1", "2"}}},
        {"KG1:4|KG2:8||E_O:E I-O|", {{"KG1", "4"}, {"KG2", "8"}, {"E_O", "E I-O"}}, {{"KG1", "4"}, {"KG2", "8"}}},
        {"M200:broken:x|", {{"M200", "broken:x"}}, {{"M200", "broken"}}},
        {"ZZ|KG1:2|", {{"KG1", "2"}}, {{"ZZ", ""}, {"KG1", "2"}}},
        {"KG1:2|KG1:4|", {{"KG1", "4"}}, {{"KG1", "4"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadAlkaliValues(c.text, AlkaliReading::Whole), c.whole) << c.text;
        EXPECT_EQ(ReadAlkaliValues(c.text, AlkaliReading::Printed), c.printed) << c.text;
    }
}

#include "common/platform/Utf8Text.h"

#include <gtest/gtest.h>

#include <string>

// The rule the readers of record texts and list entries share: a tab may stand in a text, no
// other control character.
TEST(Utf8Text, HoldsAControlCharacterOtherThanTab)
{
    const struct
    {
        std::string text;
        bool holds;
    } cases[] = {
        {"", false},
        {"Kies\t2/8", false},
        {"K\xC3\xB6rnung \xE2\x82\xAC", false}, // UTF-8: no byte below 0x20
        {"K\xF6rnung \x80\x81", false},         // the same bytes in cp1252
        {"DEL \x7F", false},
        {std::string("zero \0 byte", 11), true},
        {"bare CR\r", true},
        {"\x1F", true},
        {"unit \x05", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8Text::HoldsControlCharacter(c.text), c.holds) << c.text;
}

// The remark's three lines between the edit and the file.
#include "zelk/MixRemark.h"

#include <gtest/gtest.h>

TEST(MixRemarkTest, ThreeLinesBetweenEditAndFile)
{
    struct Case
    {
        const char* meaning;
        std::string typed;
        std::string stored;
        std::string shown;
    } const cases[] = {
        {"four lines keep three", "eins\nzwei\ndrei\nvier", "eins{{{CRLF}}}zwei{{{CRLF}}}drei", "eins\nzwei\ndrei"},
        {"one line", "nur eine", "nur eine{{{CRLF}}}{{{CRLF}}}", "nur eine"},
        {"blanks at both ends go", "  a  \r\n\tb\n", "a{{{CRLF}}}b{{{CRLF}}}", "a\nb"},
        {"an empty middle line stays", "a\n\nc", "a{{{CRLF}}}{{{CRLF}}}c", "a\n\nc"},
        {"nothing", "", "{{{CRLF}}}{{{CRLF}}}", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CMixRemark::ForFile(c.typed), c.stored) << c.meaning;
        EXPECT_EQ(CMixRemark::Normalised(c.typed), c.shown) << c.meaning;
    }

    // Reloaded, a one-line remark shows as that line and two empty lines.
    EXPECT_EQ(CMixRemark::ForEdit("nur eine{{{CRLF}}}{{{CRLF}}}"), "nur eine\n\n");
    EXPECT_EQ(CMixRemark::ForFile(CMixRemark::ForEdit("a{{{CRLF}}}b{{{CRLF}}}c")), "a{{{CRLF}}}b{{{CRLF}}}c");
}

// A line is cut after 250 characters, not bytes, before it is trimmed.
TEST(MixRemarkTest, LongLinesAreCutByCharacters)
{
    const std::string umlauts = [] {
        std::string s;
        for (int i = 0; i < 260; ++i)
            s += "\xC3\xBC"; // ü
        return s;
    }();
    const std::string stored = CMixRemark::ForFile(umlauts);
    EXPECT_EQ(stored.size(), 500u + 20u) << "250 two-byte characters and two breaks";
    EXPECT_EQ(CMixRemark::ForFile(std::string(249, 'x') + " yz"), std::string(249, 'x') + "{{{CRLF}}}{{{CRLF}}}")
        << "the blank that ends the cut line is trimmed";
}

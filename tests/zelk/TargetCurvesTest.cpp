// Shipped target curves from the scrambled file, and the built-in ones.
#include "tests/support/TestFolder.h"
#include "zelk/SollkurvenDaten.h"
#include "zelk/TargetCurves.h"
#include "zelk/ZelkDataFile.h"

#include <gtest/gtest.h>

namespace {

// Builds a requirement line of exactly 100 fields joined by 99 semicolons, counted from 0. Fields
// 8 and 92 are filled because those are the two these tests vary; the rest stay empty.
std::string Line(const std::string& field8, const std::string& field92)
{
    std::string line;
    for (int i = 0; i < 100; ++i)
        line += (i == 8 ? field8 : i == 92 ? field92 : std::string()) + (i < 99 ? ";" : "");
    return line;
}

// The text comes in by value because Scramble works in place, so the caller's string stays plain.
void PutScrambled(const std::filesystem::path& file, std::string text)
{
    CZelkDataFile::Scramble(text);
    TestFolder::Put(file, text);
}

} // namespace

// The first 255 bytes stay plain, the rest is scrambled; groups count up to the first empty one.
TEST(TargetCurvesTest, ScrambledFile)
{
    // 300 blanks reach past the plain 255 bytes, so every group lies in the scrambled part and 45
    // blanks are scrambled with them.
    const std::string padding(300, ' ');
    const std::string text =
        padding + "{{{[K1][{1;2;3}|0|O]}}}{{{#[K2][x]}}}{{{[K1][B]}}}{{{[K3]}}}{{{}}}{{{[K4][D]}}}";
    std::string scrambled = text;
    CZelkDataFile::Scramble(scrambled);
    EXPECT_EQ(scrambled.substr(0, 255), text.substr(0, 255));
    EXPECT_NE(scrambled.substr(255), text.substr(255));

    TestFolder folder("zelk");
    PutScrambled(folder / "sollkurven.dll", text);
    CSollkurvenDaten data;
    ASSERT_TRUE(data.Load(folder.Path()));
    // The three are both K1 groups and K3: a repeated key and a record without curves still count.
    EXPECT_EQ(data.Count(), 3u) << "the comment and everything after the empty group are left out";
    std::string curves;
    EXPECT_TRUE(data.Find("K1", curves));
    // With K1 there twice, the first group wins; the later one holding B is not returned.
    EXPECT_EQ(curves, "{1;2;3}|0|O");
    EXPECT_FALSE(data.Find("K2", curves));
    EXPECT_FALSE(data.Find("K3", curves)) << "a record without curves";
    EXPECT_FALSE(data.Find("K4", curves));
    // Keys are compared with their case.
    EXPECT_FALSE(data.Find("k1", curves));

    CSollkurvenDaten none;
    EXPECT_FALSE(none.Load(folder / "fehlt"));
    EXPECT_EQ(none.Count(), 0u);
}

TEST(TargetCurvesTest, Resolve)
{
    TestFolder folder("zelk");
    // 255 blanks fill just the plain part, so the record starts at the first scrambled byte.
    PutScrambled(folder / "sollkurven.dll", std::string(255, ' ') + "{{{[AB][{1;50;0}|1|O]}}}");
    struct Case
    {
        std::string field8;
        std::string field92;
        CTargetCurves::Result result;
        // Compared as a prefix only; an empty one demands that Resolve leaves the curves empty.
        std::string start; // of the curves
    };
    // With "#" or nothing in field 92, field 8 picks a built-in curve. Any other text is trimmed
    // and looked up as a key in the file. The last row shows that a key the file lacks gives
    // KeyMissing and no curves, even beside a KG2 in field 8.
    const std::vector<Case> cases = {
        {"[SDM-X-KG2-1]", "#", CTargetCurves::Result::Found, "{0.063;5;-1}{0.3;20;-1}"},
        {"DB-GS -KG1-", "", CTargetCurves::Result::Found, "{22.4;3;-1}"},
        {"B1 0/45", "#", CTargetCurves::Result::Found, "{0.063;7;7}{0.25;20;7}{0.71;30;7}{2;40;7}{5;51;7}{11.2;64;7}"},
        {"STS 0/45", "#", CTargetCurves::Result::Found, "{0.063;7;7}{0.25;20;7}{0.71;30;7}{2;40;7}{5;51;7}{11.2;64;7}"},
        {"KTS 0/8", "#", CTargetCurves::Result::None, ""},
        {"x", " AB ", CTargetCurves::Result::Found, "{1;50;0}|1|O"},
        {"-KG2-", "CD", CTargetCurves::Result::KeyMissing, ""},
    };
    for (const Case& c : cases) {
        std::string curves;
        std::string key;
        EXPECT_EQ(CTargetCurves::Resolve(Line(c.field8, c.field92), folder.Path(), curves, key), c.result) << c.field8;
        EXPECT_EQ(curves.substr(0, c.start.size()), c.start) << c.field8;
        if (c.start.empty()) {
            EXPECT_TRUE(curves.empty()) << c.field8;
        }
    }
    const std::string kts = CTargetCurves::BuiltIn("KTS 0/32");
    // One text holds several curves: the O curve ends, the next begins with its first point, and
    // the last four characters close a U curve.
    EXPECT_NE(kts.find("|1|O|{0.063;0;3}"), std::string::npos);
    EXPECT_EQ(kts.substr(kts.size() - 4), "|1|U");
}

// The requirement list: catalogue definitions and shipped lines, the choice and its restoring.
#include "common/kurve/BuiltInMaterials.h"
#include "tests/support/LanguageTestFolder.h"
#include "tests/support/TestFolder.h"
#include "zelk/RequirementList.h"
#include "zelk/ZelkDataFile.h"
#include "zelk/ZelkSession.h"

#include <gtest/gtest.h>

namespace {

// Builds a line of exactly 100 semicolon-separated fields from the few that matter to a test; the
// rest stay empty but keep their place. {0, "DB"} and {2, "X"} give "DB;;X;;;" and so on. Indices
// must lie within 0 to 99, since the write is unchecked, and a repeated index keeps its last text.
std::string Line(const std::vector<std::pair<int, std::string>>& fields)
{
    std::vector<std::string> all(100);
    for (const auto& [i, text] : fields)
        all[static_cast<std::size_t>(i)] = text;
    std::string line;
    // The separator goes before every field but the first, so 100 fields carry 99 semicolons and
    // no empty 101st field arises at the end.
    for (std::size_t i = 0; i < all.size(); ++i)
        line += (i ? ";" : "") + all[i];
    return line;
}

// Seven brace groups: the second holds id, name and sieves, the fifth the single sieve row that is
// counted after the choice.
const std::string kDefinition =
    "{0}{SDM-251001120000-1|Frostschutz 0/32|31.5;16;2;0.063|||}{}{}{2|20-40|Körnung||0|1||}{}{}";

} // namespace

TEST(RequirementListTest, SdmLineHasItsFieldsAndHashes)
{
    const std::string line = CRequirementList::SdmRequirementLine("Frost", "SDM-1");
    // Starts at 1 because the loop counts semicolons, and the last field has none after it. A line
    // of 101 fields would still end at 101 and fail the check.
    int fields = 1;
    std::string hashed;
    std::size_t start = 0;
    for (int i = 0; i < 100; ++i) {
        const std::size_t end = line.find(';', start);
        const std::string field = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (field == "#")
            hashed += std::to_string(i) + ",";
        if (end == std::string::npos)
            break;
        ++fields;
        start = end + 1;
    }
    EXPECT_EQ(fields, 100);
    // Six semicolons after "Frost" (field 2) lead to field 8, where the id stands in square
    // brackets.
    EXPECT_EQ(line.substr(0, 19), "SDM;;Frost;;;;;;[SD");
    std::string expected = "27,29,30,31,32,34,35,37,38,40,41,43,44,46,47,49,50,52,54,55,57,59,60,";
    for (int i = 62; i < 100; ++i)
        expected += std::to_string(i) + ",";
    EXPECT_EQ(hashed, expected);
}

TEST(RequirementListTest, FillChooseAndRestore)
{
    TestFolder program("zelk");
    const std::string shipped =
        Line({{0, "DB"}, {1, "GS"}, {2, "Gleisschotter"}, {5, "TL"}, {8, "DB-GS-1"}, {92, "#"}});
    const std::string other = Line({{0, "DIN"}, {2, "Sand"}, {8, "X-1"}, {92, "ZZ"}});
    // The records follow 255 filler bytes. The version entry has the same triple braces but is a
    // named value, so only two lines may come back.
    std::string bytes = std::string(255, ' ') + "{{{#version#3}}}{{{" + shipped + "}}}{{{" + other + "}}}";
    CZelkDataFile::Scramble(bytes);
    TestFolder::Put(program / "anford1.dll", bytes);
    // Ids stand between ~ and $, and only rows between the two markers count: X-1 comes after
    // DATA_STOP and stays out of the filter.
    TestFolder::Put(program / "material_filter.dat", "kopf\r\nDATA_START\r\na~DB-GS-1$b\r\nDATA_STOP\r\nc~X-1$\r\n");

    const std::vector<std::string> lines = CRequirementList::LoadShipped(program.Path());
    ASSERT_EQ(lines.size(), 2u) << "the named value is no requirement";
    const std::set<std::string> filter = CRequirementList::LoadFilter(program / "material_filter.dat");
    EXPECT_EQ(filter, (std::set<std::string>{"DB-GS-1"}));

    CRequirementList list;
    // A definition with a stray brace (its fields moved) is not offered.
    list.Fill({" Kopfzeile", kDefinition, "{0}{SDM-2|Sand 0/2|2;0.063}}{}{}{2|0-2|Körnung||0|1||}{}{}"}, lines,
              &filter);
    // Entry 0 stands for no requirement, then come the definition and the shipped line. The
    // heading, the definition with the stray brace and the filtered X-1 add nothing.
    ASSERT_EQ(list.Entries().size(), 3u);
    EXPECT_EQ(list.Entries()[1].text, "Selbstdef. Material:      Frostschutz 0/32");
    EXPECT_EQ(list.Entries()[2].text, "DB-GS   GS   Gleisschotter         (TL)");

    CZelkSession session;
    session.Open("", "31.5;16;2;0.063");
    // An empty return means the choice succeeded; otherwise the text is a message.
    EXPECT_EQ(session.ChooseRequirement(list.Entries()[2].data, program.Path()), "");
    EXPECT_TRUE(session.RequirementChosen());
    EXPECT_EQ(session.Mix().targetCurves.substr(0, 11), "{22.4;3;-1}") << "built-in railway ballast band";

    EXPECT_EQ(session.ChooseRequirement(list.Entries()[1].data, program.Path()), "");
    EXPECT_EQ(session.Mix().materialRecord, list.Entries()[1].data);
    EXPECT_EQ(session.Requirements().GetSieveRowCount(), 1);
    EXPECT_EQ(list.FindStored(session.Mix().requirementLine), 1) << "found again by the bare id";

    EXPECT_EQ(session.ChooseRequirement("", program.Path()), "");
    EXPECT_FALSE(session.RequirementChosen());
    EXPECT_TRUE(session.Mix().targetCurves.empty()) << "no band of a requirement that is not chosen";
    EXPECT_EQ(list.FindStored(session.Mix().requirementLine), 0) << "no key: no requirement, not the last entry";

    // Field 92 decides here: "#" was accepted above, while "ZZ" is refused and named in the
    // message.
    EXPECT_NE(session.ChooseRequirement(other, program.Path()).find("[ZZ]"), std::string::npos);
}

// A built-in definition is offered under its name in the window's language.
TEST(RequirementListTest, BuiltInDefinitionsInTheWindowsLanguage)
{
    LanguageTestFolder language;
    language.UseShippedEnglish();
    std::vector<std::string> catalog;
    for (const std::string& line : BuiltInMaterialLines(false))
        if (line.find("SDM-DBDBDB-GS-0001") != std::string::npos)
            catalog.push_back(line);
    // Exactly one line must match, or Entries()[1] below might be another material.
    ASSERT_EQ(catalog.size(), 1u);
    CRequirementList list;
    list.Fill(catalog, {}, nullptr);
    ASSERT_EQ(list.Entries().size(), 2u);
    const std::string text = list.Entries()[1].text;
    EXPECT_NE(text.find("31.5/63 railway ballast (new) - Washed sieving"), std::string::npos) << text;
    // Only the displayed text follows the language; the data handed on when choosing keeps the
    // German name.
    EXPECT_NE(list.Entries()[1].data.find("Gleisschotter (neu)"), std::string::npos) << "stored in German";
}

#include "common/kurve/BuiltInMaterials.h"
#include "common/kurve/MaterialCatalog.h"
#include "common/kurve/MaterialCatalogFile.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kFolders = std::filesystem::path(QALO_TEST_DATA) / "materials";

const char* const kUserLine =
    "{0}{SDM-240315103012345|Überkorn-Splitt 2/8|0.063 2 8 11.2|0.063 1@2 5@8 95||}{1|0.02|100.0}"
    "{Edelsplitt|TL Gestein-StB|Erstprüfung|12.50|2024-01-01}{0.063|1.0_LE|Feinanteil|1||1||}"
    "{[VA_KORNF|20_LE]}{}";

std::vector<std::string> WithBuiltIns(std::vector<std::string> lines, bool withOlder)
{
    const std::vector<std::string> builtIn = BuiltInMaterialLines(withOlder);
    lines.insert(lines.end(), builtIn.begin(), builtIn.end());
    return lines;
}

TEST(MaterialCatalog, LoadsUserLinesThenBuiltIns)
{
    struct Case
    {
        const char* folder;
        bool withOlder;
        std::vector<std::string> userLines;
    } const cases[] = {
        // Lines are trimmed, empty lines kept, and what follows the stop line is not read.
        {"good", true, {kUserLine, "", "==== Eigene Gruppe ===="}},
        {"good", false, {kUserLine, "", "==== Eigene Gruppe ===="}},
        // No definitions of its own: the built-ins alone.
        {"empty", false, {}},
        // Markers count at the start of a line; LF line ends are read as well.
        {"markers", false, {"zeile eins"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = {"left over"};
        std::string error = "old";
        ASSERT_TRUE(LoadMaterialDefinitions(kFolders / c.folder, lines, error, c.withOlder)) << c.folder;
        EXPECT_EQ(error, "");
        EXPECT_EQ(lines, WithBuiltIns(c.userLines, c.withOlder)) << c.folder;
    }
}

TEST(MaterialCatalog, ReportsItsThreeErrors)
{
    struct Case
    {
        std::filesystem::path folder;
        const char* error;
        std::vector<std::string> linesKept;
    } const cases[] = {
        // A missing catalogue offers no built-ins either.
        {kFolders / "missing", "Keine Datei mit selbstdef. Materialien vorhanden!", {}},
        {std::filesystem::path(), "Keine Datei mit selbstdef. Materialien vorhanden!", {}},
        {kFolders / "nostart", "Datei mit selbstdef. Materialien fehlerhaft!\nStart-Markierung fehlt!", {}},
        // A stop line must begin with its marker; what was read stays in the list.
        {kFolders / "nostop",
         "Datei mit selbstdef. Materialien fehlerhaft!\nStopp-Markierung fehlt!",
         {kUserLine, "DATA_STOP"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = {"left over"};
        std::string error;
        EXPECT_FALSE(LoadMaterialDefinitions(c.folder, lines, error, true)) << c.folder;
        EXPECT_EQ(error, c.error) << c.folder;
        EXPECT_EQ(lines, c.linesKept) << c.folder;
    }
}

TEST(MaterialCatalog, UnreadableCatalogueSaysWhy)
{
    // A folder where the file should be: it exists but cannot be read as a file.
    const TestFolder dir("catalogue");
    const std::filesystem::path& folder = dir.Path();
    std::filesystem::create_directories(MaterialCatalogPath(folder));
    std::vector<std::string> lines;
    std::string error;
    EXPECT_FALSE(LoadMaterialDefinitions(folder, lines, error, false));
    EXPECT_EQ(error.rfind("Keine Datei mit selbstdef. Materialien vorhanden!\n", 0), 0u) << error;
    EXPECT_GT(error.size(), std::string("Keine Datei mit selbstdef. Materialien vorhanden!\n").size());
    EXPECT_TRUE(lines.empty());
}

} // namespace

// Which definition lines read as the definition they were written as.
TEST(MaterialCatalogFile, TellsDamagedDefinitionLines)
{
    struct Case
    {
        const char* line;
        bool damaged;
    } const cases[] = {
        {"{0}{SDM-1|Kies|2 8|||}{1|0.02|100}{||||}{}{}{}", false},
        {"{0}{SDM-1|Kies}", false},    // an older line with fewer groups
        {" ==== Eigene ==== ", false}, // a caption
        {"", false},
        {"}}{{", false},                                           // a caption too: it does not begin with "{"
        {"{0}{SDM-1|Ki{es|2 8|||}{1|0.02|100}{||||}{}{}{}", true}, // a stray brace inside a group
        {"{0}{SDM-1|Kies|2 8", true},                              // cut short
        {"{0}{SDM-1|Kies}x{1}", true},                             // text between groups
        {"{0}{1}{2}{3}{4}{5}{6}{7}", true},                        // an eighth group
    };
    for (const Case& c : cases)
        EXPECT_EQ(MaterialCatalogFile::IsDamagedLine(c.line), c.damaged) << c.line;
    for (bool older : {false, true}) {
        for (const std::string& line : BuiltInMaterialLines(older))
            EXPECT_FALSE(MaterialCatalogFile::IsDamagedLine(line)) << line;
    }

    // Damaged lines are named with their line numbers; the lines themselves are all read.
    MaterialCatalogFile::Content content;
    MaterialCatalogFile::Parse("Kopf\r\nDATA_START\r\n{0}{SDM-1|Kies}\r\n{0}{SDM-2|Ki{es}\r\nDATA_STOP\r\n", content);
    EXPECT_TRUE(content.Whole());
    EXPECT_EQ(content.lines.size(), 2u);
    ASSERT_EQ(content.unread.Lines().size(), 1u);
    EXPECT_EQ(content.unread.Lines()[0].number, 4);
    EXPECT_EQ(MaterialCatalogFile::LineId(content.lines[0]), "SDM-1");

    // Definitions are added only where a stop line is.
    EXPECT_EQ(MaterialCatalogFile::WithDefinitionsAdded("VERSION=001\r\nDATA_START\r\n{0}{SDM-1}", {"{0}{SDM-2}"}), "");
}

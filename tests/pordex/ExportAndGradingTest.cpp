#include "PordexFixture.h"

#include "common/kurve/MaterialCatalog.h"
#include "common/kurve/MaterialRecord.h"
#include "common/platform/Cp1252.h"
#include "common/platform/FileIo.h"
#include "tests/support/BuiltInProgramWords.h"
#include "tests/support/LanguageTestFolder.h"
#include "tests/support/SampleData.h"
#include "tests/support/ShownWordCheck.h"
#include "pordex/OverviewExport.h"
#include "pordex/WtsTable.h"

#include <gtest/gtest.h>

#include <regex>

namespace fs = std::filesystem;

TEST(OverviewExport, FillsTheRowBlockPerDefinition)
{
    MaterialRecord a, b;
    ParseMaterialRecord(a, "{0}{SDM-1|Sand <fein>||||}{}{}{}{}{}");
    ParseMaterialRecord(b, "{0}{SDM-2|Kies||||}{}{}{}{}{}");
    const std::string block = "<!--{TEMPLATE}<tr><td>{BEZEICHNUNG}</td></tr>{/TEMPLATE}-->";
    struct Case
    {
        std::string templ;
        std::vector<const MaterialRecord*> records;
        bool ok;
        std::string result;
    } const cases[] = {
        {"<t>" + block + "<!--{TEMPLATE-TARGET}--></t>",
         {&a, &b},
         true,
         "<t>" + block + "<tr><td>Sand &lt;fein&gt;</td></tr><tr><td>Kies</td></tr></t>"},
        {"<t>" + block + "<!--{TEMPLATE-TARGET}--></t>", {}, true, "<t>" + block + "</t>"},
        {"<t>" + block + "</t>", {&a}, true, "<t>" + block + "</t>"},
        {"<t><!--{TEMPLATE}x<!--{TEMPLATE-TARGET}--></t>", {&a}, false, ""},
    };
    for (const Case& c : cases) {
        std::string result;
        EXPECT_EQ(OverviewExport::BuildOverview(c.templ, c.records, result), c.ok) << c.templ;
        EXPECT_EQ(result, c.result);
    }
    EXPECT_TRUE(std::regex_match(OverviewExport::FormatExportStamp(), std::regex("\\d{8}_\\d{4}")));
}

TEST(OverviewExport, WritesHtmlAndItsCopyOrReports)
{
    TestFolder dir("pordex");
    MaterialRecord a;
    ParseMaterialRecord(a, "{0}{SDM-1|Körnung||||}{}{}{}{}{}");
    OverviewExport exporter;
    std::string error;
    // No template: nothing and no message.
    EXPECT_FALSE(exporter.ExportMaterialOverview(dir.Path(), {&a}, "20261212_1000", error));
    EXPECT_EQ(error, "");

    TestFolder::Put(dir / "pordex/pordex_template.html",
                    "<p>\r\n<!--{TEMPLATE}{BEZEICHNUNG}\n{/TEMPLATE}-->\r\n<!--{TEMPLATE-TARGET}-->\r\n</p>");
    // Where "ausgabe" cannot be made a folder: the write failed, and why, in the user's words.
    TestFolder::Put(dir / "ausgabe", "a file");
    EXPECT_FALSE(exporter.ExportMaterialOverview(dir.Path(), {&a}, "20261212_1000", error));
    EXPECT_EQ(error.rfind("ERROR 3541:\nDie folgende Datei konnte nicht geschrieben werden:\n"
                              + (dir / "ausgabe").string() + "\n\n",
                          0),
              0u)
        << error;
    EXPECT_EQ(TestFolder::Get(dir / "ausgabe"), "a file");

    // A data folder that the main program has not opened yet has no "ausgabe": it is made.
    fs::remove(dir / "ausgabe");
    ASSERT_TRUE(exporter.ExportMaterialOverview(dir.Path(), {&a}, "20261212_1000", error)) << error;
    EXPECT_EQ(exporter.HtmlPath(), dir / "ausgabe/pordex_uebersicht_20261212_1000.html");
    const std::string html = TestFolder::Get(exporter.HtmlPath());
    EXPECT_EQ(html, "<p>\r\n<!--{TEMPLATE}{BEZEICHNUNG}\r\n{/TEMPLATE}-->\r\nK\xF6rnung\r\n\r\n</p>");
    EXPECT_EQ(TestFolder::Get(exporter.XlsPath()), html);
}

TEST(WtsTable, MatchesPointsToTheTower)
{
    struct Case
    {
        const char* tower;
        const char* wts;
        const char* result;
    } const cases[] = {
        {"1 2 4", "1 10@4 95", "1 10@4 95"},
        // Points match by value; the tower's size text is written. Points off the tower go.
        {"8.0 16.0", "16 92@31.5 100", "16.0 92"},
        {"", "1 10", ""},
    };
    for (const Case& c : cases) {
        WtsTable table;
        table.Open(c.tower, c.wts);
        EXPECT_EQ(table.Result(), c.result) << c.tower;
    }
    WtsTable table;
    table.Open("1 2", "");
    EXPECT_TRUE(table.SetPassing(1, " 92,5 "));
    EXPECT_EQ(table.Result(), "2 92.5");
    // A slip is refused and the row keeps its passing (it was stored and drawn at 0 %).
    for (const char* slip : {"abc", "9O", "92,5%", "1.250,5", "-5"})
        EXPECT_FALSE(table.SetPassing(1, slip)) << slip;
    EXPECT_EQ(table.Result(), "2 92.5");
    EXPECT_TRUE(table.SetPassing(1, ""));
    EXPECT_EQ(table.Result(), "");
}

namespace {

// The texts an HTML page shows, one a line (each run between tags), its entities read.
std::string HtmlTexts(const std::string& html)
{
    std::string text = std::regex_replace(html, std::regex("<[^>]*>"), "\n");
    for (const auto& [entity, character] :
         {std::pair<const char*, const char*>{"&lt;", "<"}, {"&gt;", ">"}, {"&nbsp;", " "}, {"&amp;", "&"}})
        text = std::regex_replace(text, std::regex(entity), character);
    return text;
}

} // namespace

// The overview of the sample catalogue and the built-in definitions, made in German and in
// English: every word it writes beside the template's own text is in the window's language.
TEST(OverviewExport, EveryWordInTheWindowsLanguage)
{
    const std::filesystem::path shipped = SourceRoot() / "lang" / "QaloLang-en.txt";
    ShownWordCheck words(shipped);
    AddBuiltInProgramWords(words);
    std::vector<std::string> lines;
    std::string error;
    ASSERT_TRUE(LoadMaterialDefinitions(SampleDataFolder(), lines, error, false)) << error;
    std::vector<MaterialRecord> records;
    for (const std::string& line : lines) {
        MaterialRecord record;
        if (!line.empty() && line[0] == '{' && ParseMaterialRecord(record, line))
            records.push_back(record);
    }
    std::vector<const MaterialRecord*> pointers;
    for (const MaterialRecord& record : records)
        pointers.push_back(&record);
    std::string templateBytes;
    ASSERT_TRUE(FileIo::ReadAll(SampleDataFolder() / "pordex" / "pordex_template.html", templateBytes));
    const std::string templateText = Cp1252ToUtf8(templateBytes);
    std::string catalogue;
    for (const std::string& line : lines)
        catalogue += line + "\n";
    words.AllowData(HtmlTexts(templateText));
    words.AllowData(catalogue);
    for (const char* code : {"de", "en"}) {
        LanguageTestFolder language;
        std::filesystem::copy_file(shipped, language.FileOf("en"));
        Language().LanguageCode = code;
        std::string overview;
        ASSERT_TRUE(OverviewExport::BuildOverview(templateText, pointers, overview));
        words.Check(std::string(code) + " overview", HtmlTexts(overview), Language().IsGerman());
    }
    EXPECT_EQ(words.Faults(), "") << "texts not in the window's language";
}

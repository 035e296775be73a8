#include "common/RtfToHtml.h"
#include "common/StatisticsPrintSettings.h"
#include "common/platform/ProfileFile.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

namespace {

std::string Read(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

TEST(StatisticsPrintSettings, DefaultsRoundTripAndAnyNonZeroIsTrue)
{
    TestFolder folder("statsettings");
    const auto file = folder / "qalo.ini";
    TestFolder::Put(file, "[General]\r\nLangCode=de\r\n");

    StatisticsPrintSettings settings;
    settings.Load(file);
    EXPECT_FALSE(settings.CompanyLogo);
    EXPECT_FALSE(settings.ComplianceShare);
    EXPECT_FALSE(settings.EmptyColumns);
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(settings.Print[i], i < 8) << i;

    ASSERT_TRUE(ProfileFile::WriteString(file, "Statistiken", "Print08", "5"));
    ASSERT_TRUE(ProfileFile::WriteString(file, "Statistiken", "Print00", "0"));
    settings.Load(file);
    EXPECT_TRUE(settings.Print[8]);
    EXPECT_FALSE(settings.Print[0]);
    settings.CompanyLogo = true;
    ASSERT_TRUE(settings.Save(file));
    EXPECT_EQ(ProfileFile::GetString(file, "Statistiken", "Print08"), "1");
    EXPECT_EQ(ProfileFile::GetString(file, "Statistiken", "firmenlogodrucken"), "1");
    EXPECT_EQ(ProfileFile::GetString(file, "General", "LangCode"), "de");
    StatisticsPrintSettings again;
    again.Load(file);
    EXPECT_TRUE(again.CompanyLogo);
    EXPECT_EQ(again.Print, settings.Print);
}

TEST(StatisticsPrintSettings, AFileThatCannotBeWrittenIsReportedAndLeftAsItWas)
{
    TestFolder folder("statsettings");
    StatisticsPrintSettings settings;
    std::string error;
    EXPECT_FALSE(settings.Save(folder / "missing" / "qalo.ini", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

TEST(ProfileFile, WriteStringsWritesAllOrNothing)
{
    TestFolder folder("profilebatch");
    const auto file = folder / "qalo.ini";
    TestFolder::Put(file, "[Siebungen]\r\ndefaultTrockenNass=0\r\n");
    const std::string before = Read(file);
    std::string error;
    // The third entry cannot be stored (a line break in the value): the first two stay unwritten.
    EXPECT_FALSE(ProfileFile::WriteStrings(
        file, {{"Siebungen", "defaultTrockenNass", "1"}, {"Siebungen", "defaultSummenmodus", "1"}, {"A", "B", "x\ny"}},
        &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Read(file), before);

    ASSERT_TRUE(ProfileFile::WriteStrings(
        file, {{"Siebungen", "defaultTrockenNass", "1"}, {"Bruchflaechigkeit", "BrechnungModus", "0"}}));
    EXPECT_EQ(Read(file), "[Siebungen]\r\ndefaultTrockenNass=1\r\n\r\n[Bruchflaechigkeit]\r\nBrechnungModus=0\r\n");
}

TEST(RtfToHtml, KeepsParagraphsEmphasisAndUmlautsAndDropsTables)
{
    const std::string rtf = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
                            "{\\*\\generator Writer;}\\fs20 {\\b Hinweis:} Sicherung \\'fcber <alle> Daten\\par\r\n"
                            "Zweite\\tab Zeile \\u8364? Ende\\par}";
    const std::string html = RtfToHtml(rtf);
    EXPECT_EQ(html.find("Arial"), std::string::npos) << html;
    EXPECT_EQ(html.find("Writer"), std::string::npos) << html;
    EXPECT_EQ(html.find("red"), std::string::npos) << html;
    EXPECT_NE(html.find("font-weight:bold\">Hinweis:</span>"), std::string::npos) << html;
    EXPECT_NE(html.find("Sicherung über &lt;alle&gt; Daten</span></p>"), std::string::npos) << html;
    EXPECT_NE(html.find("<p><span style=\"font-size:10pt\">Zweite&nbsp;&nbsp;&nbsp;&nbsp;Zeile € Ende"),
              std::string::npos)
        << html;
    EXPECT_EQ(html.find("?"), std::string::npos) << html;
}

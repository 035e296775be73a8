// The mix file handed to the mix-design program, byte for byte.
#include "tests/support/FaultyFileOps.h"
#include "tests/support/LanguageTestFolder.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/SampleData.h"
#include "tests/trelmo/records/RecordsTestFolder.h"
#include "tests/trelmo/records/StatisticsRecords.h"
#include "trelmo/records/MixFileExport.h"
#include "trelmo/records/StatisticsFile.h"

#include <gtest/gtest.h>

using namespace stats_records;

// Three records with gradings and one without: shares of 333, sorted by designation, the
// sizes largest first whatever their order in the tower.
TEST(MixFileExportTest, TmpFileOfThreeGradings)
{
    CVersuch a = Graded("12-3-1", "2/8", "2;8;4", "100;60;10");
    CVersuch b = Graded("12-3-2", "Sand", "4;2;1", "100;95;70");
    b.SetFieldPart(Fld::SievingOptions, Sieving::InMixes, "1");
    CVersuch c = Graded("12-3-3", "0/2", "2;1;0.5", "100;80;50");
    CVersuch none = Graded("12-3-4", "0/4", "4;2", "");
    int skipped = 0;
    const std::vector<std::string> lines = CMixFileExport::Lines({&a, &none, &b, &c}, Now(), skipped);
    EXPECT_EQ(skipped, 1);
    const std::string expected =
        "BEZEICHNUNG=[unbenannt]\r\n"
        "KOPFTEXT_LINKS=[Zelkungsempfehlung]\r\n"
        "KOPFTEXT_RECHTS=[]\r\n"
        "ANGELEGT_AM=[250402102030]\r\n"
        "MATERIAL=[12-3-2   Sand (Gesteinsk\xF6rnung)|4;2;1|100;95;70][333|1|0][12.50|2025-01-01][1]\r\n"
        "MATERIAL=[12-3-3   0/2 (Gesteinsk\xF6rnung)|2;1;0.5|100;80;50][333|1|0][12.50|2025-01-01][0]\r\n"
        "MATERIAL=[12-3-1   2/8 (Gesteinsk\xF6rnung)|8;4;2|100;60;10][333|1|0][12.50|2025-01-01][0]\r\n"
        "ZIELTURM=[]\r\n";
    RecordsTestFolder data;
    std::filesystem::create_directories(data / "zelk");
    ASSERT_TRUE(CMixFileExport::Write(data.Path(), lines));
    EXPECT_EQ(TestFolder::Get(data / "zelk" / "tmp.qlm"), expected);
}

// The defaults the user may overwrite in zelk are stored German whatever the window's language:
// zelk shows them in its own, and a German installation reads them as its words.
TEST(MixFileExportTest, EnglishDefaultsOfTheHandedOverMix)
{
    LanguageTestFolder language;
    language.UseShippedEnglish();
    CVersuch a = Graded("12-3-1", "2/8", "2;8;4", "100;60;10");
    int skipped = 0;
    const std::vector<std::string> lines = CMixFileExport::Lines({&a}, Now(), skipped);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "BEZEICHNUNG=[unbenannt]");
    EXPECT_EQ(lines[1], "KOPFTEXT_LINKS=[Zelkungsempfehlung]");
}

TEST(MixFileExportTest, SortByDesignation)
{
    struct Case
    {
        std::vector<std::string> designations;
        std::vector<std::string> sorted;
    };
    const Case cases[] = {
        {{"0/2", "2/8", "Sand"}, {"Sand", "0/2", "2/8"}},
        {{"16/32", "8/16", "2/8"}, {"2/8", "8/16", "16/32"}},
        {{"Kies", "Sand", "0/2"}, {"Kies", "Sand", "0/2"}}, // no number: 0, in their order
        {{"31,5/63", "4/8"}, {"31,5/63", "4/8"}},           // no pair: its leading number 31.5
    };
    for (const Case& c : cases) {
        std::vector<CMixFileExport::Entry> entries;
        for (const std::string& d : c.designations)
            entries.push_back({d, d});
        CMixFileExport::SortMixEntries(entries);
        std::vector<std::string> sorted;
        for (const auto& e : entries)
            sorted.push_back(e.designation);
        EXPECT_EQ(sorted, c.sorted);
    }
}

// The grading of the sieve analysis wins; an armourstone grading is used with more than four
// sieves, without its first and last, and only where it has values.
TEST(MixFileExportTest, WhichGradingAnEntryTakes)
{
    CVersuch r = Graded("12-3-1", "0/2", "2;1", "100;80");
    r.SetFieldPart(Fld::Armourstone, 10, "360@250@180@90@45@22.4");
    r.SetFieldPart(Fld::Armourstone, 13, "100@90@@40@10@0");
    CMixFileExport::Entry entry;
    ASSERT_TRUE(CMixFileExport::BuildEntry(r, entry));
    EXPECT_EQ(entry.line.substr(0, entry.line.find(']') + 1), "[12-3-1   0/2 (Gesteinsk\u00F6rnung)|2;1|100;80]");

    r.SetFieldPart(Fld::GradingResults, Grading::Passings, "");
    ASSERT_TRUE(CMixFileExport::BuildEntry(r, entry));
    EXPECT_EQ(entry.line.substr(0, entry.line.find(']') + 1),
              "[12-3-1   0/2 (Gesteinsk\u00F6rnung)|250;90;45|90;40;10]");

    r.SetFieldPart(Fld::Armourstone, 10, "360@250@180@90");
    EXPECT_FALSE(CMixFileExport::BuildEntry(r, entry));
    r.SetFieldPart(Fld::Armourstone, 10, "360@250@180@90@45@22.4");
    r.SetFieldPart(Fld::Armourstone, 13, "100@@@@@0");
    EXPECT_FALSE(CMixFileExport::BuildEntry(r, entry));
}

// A folder that cannot be written keeps the file that was there.
TEST(MixFileExportTest, FailedWriteKeepsTheOldFile)
{
    RecordsTestFolder data;
    TestFolder::Put(data / "zelk" / "tmp.qlm", "old");
    CVersuch r = Graded("12-3-1", "0/2", "2;1", "100;80");
    int skipped = 0;
    const auto lines = CMixFileExport::Lines({&r}, Now(), skipped);
    for (FaultyFileOps::Step step :
         {FaultyFileOps::Step::Create, FaultyFileOps::Step::Write, FaultyFileOps::Step::Rename}) {
        FaultyFileOps ops(step);
        std::string error;
        EXPECT_FALSE(CMixFileExport::Write(data.Path(), lines, &error, ops));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(TestFolder::Get(data / "zelk" / "tmp.qlm"), "old");
    }
    RecordsTestFolder empty;
    EXPECT_FALSE(CMixFileExport::Write(empty.Path(), lines)); // no folder "zelk"
}

// What the mix-module command tells: no grading at all, some records left out, a folder
// that cannot be written.
TEST(MixFileExportTest, CommandMessages)
{
    RecordsTestFolder data;
    std::filesystem::create_directories(data / "zelk");
    CVersuch graded = Graded("12-3-1", "0/2", "2;1", "100;80");
    CVersuch none = Graded("12-3-2", "0/4", "4;2", "");
    {
        RecordingMessageBox box;
        EXPECT_TRUE(CMixFileExport::ExportSelected({&none}, data.Path(), Now()).empty());
        ASSERT_EQ(box.Calls().size(), 1u);
        EXPECT_EQ(box.Calls()[0].caption, "Keine Siebdaten");
        EXPECT_FALSE(TestFolder::Exists(data / "zelk" / "tmp.qlm"));
    }
    {
        RecordingMessageBox box;
        EXPECT_EQ(CMixFileExport::ExportSelected({&graded, &none}, data.Path(), Now()), data / "zelk" / "tmp.qlm");
        ASSERT_EQ(box.Calls().size(), 1u);
        EXPECT_EQ(box.Calls()[0].text.rfind("Hinweis:", 0), 0u);
        EXPECT_NE(TestFolder::Get(data / "zelk" / "tmp.qlm").find("[1000|1|0]"), std::string::npos);
    }
    {
        RecordingMessageBox box;
        RecordsTestFolder noZelk;
        EXPECT_TRUE(CMixFileExport::ExportSelected({&graded}, noZelk.Path(), Now()).empty());
        ASSERT_EQ(box.Calls().size(), 1u);
        EXPECT_EQ(box.Calls()[0].text,
                  "ERROR 2100\n\n[" + (noZelk / "zelk" / "tmp.qlm").string()
                      + "] konnte nicht geschrieben werden.\n\nDer Daten-Ordner oder die Datei ist "
                        "nicht vorhanden (ist das Netzlaufwerk getrennt?).");
        EXPECT_EQ(box.Calls()[0].flags & MsgIconMask, MsgIconError);
    }
}

// The listing of a statistics file and its exported text.
#include "brenlo/BrenloDoc.h"
#include "brenlo/StatExport.h"
#include "brenlo/StatListing.h"
#include "brenlo/StatZeichner.h"
#include "common/StatisticsPrintSettings.h"
#include "common/platform/FileIo.h"
#include "tests/brenlo/ParsedStatistic.h"
#include "tests/trelmo/records/StatisticsRecords.h"
#include "trelmo/records/StatisticsFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

std::vector<std::string> Kinds(const std::vector<std::string>& lines)
{
    std::vector<std::string> kinds;
    for (const std::string& line : lines)
        kinds.push_back(line[0] == '{' ? "{" : line.substr(0, line.find(':') + 1));
    return kinds;
}

} // namespace

TEST(StatListingTest, HeadsRepeatEveryTwentyFiveTests)
{
    std::vector<std::string> file = {"TYP=Tsonder", "SIEBTURM=2;8"};
    for (int i = 0; i < 26; ++i)
        file.push_back("VERSUCH={" + std::to_string(i) + ";d;s;n;m;1; }{50;90}{}");
    CStatistik s = Parsed(file);
    StatTabelle t;
    const std::vector<std::string> lines = StatListing::Build(s, StatisticsPrintSettings(), t);
    const std::vector<std::string> kinds = Kinds(lines);
    // Five info pairs of a day statistic, a rule, heads, 25 tests, heads, one test, end.
    ASSERT_EQ(lines.size(), 5u + 1 + 3 + 25 + 3 + 1 + 2);
    EXPECT_EQ(kinds[6], "SPKO1:");
    EXPECT_EQ(lines[9].rfind("{0;", 0), 0u);
    EXPECT_EQ(kinds[34], "SPKO1:");
    EXPECT_EQ(lines[37].rfind("{25;", 0), 0u);
    EXPECT_EQ(kinds[38], "TEXT:");
    EXPECT_EQ(kinds[39], "HORIZ_LINIE:");
    // No statistics rows outside material statistics, but the counts are worked out.
    EXPECT_EQ(s.Value("S_PRUEFN"), "{X26;26}{;;;;;;}");
    EXPECT_EQ(s.Value("S_QUANTIL05"), "{50.0;90.0;}{;;;;;}");
}

TEST(StatListingTest, StatisticsRowsOfAMaterialStatistic)
{
    struct Case
    {
        bool share;
        bool railway;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {false, false, {"Mittelwert:", "Werktyp. Sieblinie:", "Sollwerte:"}},
        {true,
         false,
         {"Mittelwert:", "Werktyp. Sieblinie:", "Sollwerte:", "Prüfungen gesamt [Anzahl]:",
          "anforderungsgerechte Prüfungen [Anzahl]:", "anforderungsgerechte Prüfungen [%]:"}},
        {true,
         true,
         {"Mittelwert:", "Sollwerte:", "Prüfungen gesamt [Anzahl]:", "anforderungsgerechte Prüfungen [Anzahl]:",
          "anforderungsgerechte Prüfungen [%]:"}},
    };
    for (const Case& c : cases) {
        StatisticsPrintSettings settings;
        settings.Print.fill(false);
        settings.Print[0] = settings.Print[3] = settings.Print[4] = true;
        settings.ComplianceShare = c.share;
        CStatistik s = Parsed({c.railway ? "TYP=MD" : "TYP=M", "S_MITTELWERT={1.0}{}", "S_PRUEFN={X9;9}{}"});
        StatTabelle t;
        std::vector<std::string> labels;
        for (const std::string& line : StatListing::Build(s, settings, t))
            if (line.rfind("STATISTIK:", 0) == 0)
                labels.push_back(line.substr(10, line.find('|') - 10));
        EXPECT_EQ(labels, c.labels) << c.share << c.railway;
        // A computed row replaces the file's value.
        EXPECT_EQ(s.Value("S_PRUEFN"), "{X0;0}{;;;;;;}");
    }
}

// The main program's file listed and exported: the text as a spreadsheet gets it.
TEST(StatListingTest, ExportOfAWrittenMaterialFile)
{
    using namespace stats_records;
    CVersuch r1 = MakeRecord("12-3-101", "20250303", Kies(), "16;8;2", "100;80;40", "[VA_GRUND:1][VA_SIEBL:1]");
    CVersuch r2 = MakeRecord("12-3-102", "20250305", Kies(), "16;8;2", "98;75;35", "[VA_GRUND:1][VA_SIEBL:1]");
    const std::vector<std::string> written = CStatisticsFile::MaterialLines(
        {&r1, &r2}, "M|[SDM-X-250101120000-1]|12|3|20250301|20250331|0|0|0|||", r1, Now());
    CBrenloDoc doc;
    std::string message;
    std::string warning;
    ASSERT_TRUE(doc.Load(FileIo::EncodeTextLines(written), "M20250402-102030.sta", message, warning));
    StatTabelle t;
    const std::vector<std::string> lines = StatListing::Build(doc.Statistik(), StatisticsPrintSettings(), t);
    StatZeichner z;
    z.SetPositions(t);
    const std::string text = StatExport::BuildExportText("M20250402-102030.sta", lines, z);
    EXPECT_EQ(text.rfind("qalo Statistik Verwaltung - M20250402-102030.sta\r\n", 0), 0u);
    EXPECT_NE(text.find("\r\nMaterialstatistik\t\t\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nMaterial:\tKies 2/16 (Gesteinskörnung)\t\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nPrüf-Nr.\tEntnahme-\tSiebung\tAnforde-\tSiebkorn Durchgang\t\t\t"), std::string::npos);
    EXPECT_NE(text.find("\r\n 101\t 03.03.2025\tTrocken\t1\t40\t80\t100\t"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nMittelwert:\t"), std::string::npos);
    // The separator lines are empty lines.
    EXPECT_NE(text.find("\r\n\r\n"), std::string::npos);
}

TEST(StatListingTest, ExportFiles)
{
    const std::string text = "qalo\r\nMaterial:\tKies; gewaschen\t\r\n 101\t98,5\t\r\n";
    EXPECT_EQ(StatExport::ForFile(text, "a/x.csv"), "qalo\r\nMaterial:;\"Kies; gewaschen\";\r\n 101;98,5;\r\n");
    EXPECT_EQ(StatExport::ForFile(text, "a/x.CSV"), text);
    EXPECT_EQ(StatExport::ForFile(text, "a/x.txt"), text);

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "brenlo-export-test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::string message;
    ASSERT_TRUE(StatExport::Write(folder / "s.csv", "Prüf-Nr.\tä\t\r\n", message)) << message;
    std::string bytes;
    ASSERT_TRUE(FileIo::ReadAll(folder / "s.csv", bytes));
    EXPECT_EQ(bytes,
              "Pr\xFC"
              "f-Nr.;\xE4;\r\n");
    EXPECT_FALSE(StatExport::Write(folder / "missing" / "s.txt", "x", message));
    EXPECT_NE(message.find("s.txt"), std::string::npos);
    EXPECT_EQ(message.rfind("Datei kann nicht geschrieben werden: ", 0), 0u);
    // Why, in the user's language rather than the system's English.
    EXPECT_NE(message.find("\nDer Daten-Ordner oder die Datei ist nicht vorhanden"), std::string::npos) << message;
    EXPECT_EQ(message.find("No such file"), std::string::npos) << message;
    std::filesystem::remove_all(folder);
}

// Reading statistics files: what counts as a key, a test line and the end of the data, the
// kind of statistic, and files the main program's writer produced.
#include "brenlo/BrenloDoc.h"
#include "brenlo/StatDate.h"
#include "brenlo/StatListing.h"
#include "brenlo/StatTabelle.h"
#include "brenlo/Statistik.h"
#include "common/StatisticsPrintSettings.h"
#include "common/platform/FileIo.h"
#include "tests/brenlo/ParsedStatistic.h"
#include "tests/trelmo/records/StatisticsRecords.h"
#include "trelmo/records/StatisticsFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(StatistikTest, KeysTestLinesAndEndOfData)
{
    const CStatistik s = Parsed({"qalo - Statistikdaten", "DATA_START", "TYP=M", "MATERIAL =Kies", "VORSCHRIFT=  a=b  ",
                                 "VERSUCH={1}", "VERSUCH2={2}", "VERSUCHX={3}", "XVERSUCH={4}", "lower=1",
                                 "WERK=x DATA_STOP", "DATA_STOP", "MATERIALART=late"});
    // The name is taken up to the "=" as it stands. "MATERIAL " with its blank is another key than
    // "MATERIAL", and a key that is not there gives an empty value.
    EXPECT_EQ(s.Value("MATERIAL"), "");
    EXPECT_EQ(s.Value("MATERIAL "), "Kies");
    // The first "=" ends the key, so the second stays in the value. Blanks around the value are
    // cut off.
    EXPECT_EQ(s.Value("VORSCHRIFT"), "a=b");
    // A name that starts with VERSUCH makes a test line, whatever follows it. XVERSUCH only
    // contains the word and is an ordinary key.
    EXPECT_EQ(s.GetTests(), (std::vector<std::string>{"{1}", "{2}", "{3}"}));
    EXPECT_EQ(s.Value("XVERSUCH"), "{4}");
    EXPECT_FALSE(s.HasKey("lower"));
    // DATA_STOP ends the data only as a line of its own. Inside a value it is plain text, while
    // the MATERIALART after the real mark is no longer read.
    EXPECT_EQ(s.Value("WERK"), "x DATA_STOP");
    EXPECT_FALSE(s.HasKey("MATERIALART"));
    // No line of the input names this key, so it is there by default.
    EXPECT_TRUE(s.HasKey("VA_RCZUS_MATERIALIEN"));
    // Without any "IS_NOETIG_" keys every test is required, petrography and composition not.
    EXPECT_TRUE(s.IsTestRequired("VA_KORNF"));
    EXPECT_FALSE(s.IsPetrographyRequired());
    EXPECT_FALSE(s.IsCompositionRequired());
}

TEST(StatistikTest, TypeAndRailwayFlag)
{
    struct Case
    {
        std::vector<std::string> lines;
        int type;
        bool railway;
    };
    const Case cases[] = {
        {{"TYP=MGD"}, CStatistik::Material, true},
        {{"TYP=MeKsonder"}, CStatistik::Material, false}, // the "d" of "sonder" is no railway flag
        {{"TYP=Tsonder", "DATUM=2024-03-11", "DATUMVON=2024-03-01", "DATUMBIS=2024-03-31"}, CStatistik::Day, false},
        {{"TYP=Tsonder", "DATUMVON=2024-03-11", "DATUMBIS=2024-03-11"}, CStatistik::Day, false},
        {{"TYP=Tsonder"}, CStatistik::Day, false},
        {{"TYP=Tsonder", "DATUMVON=2024-03-01", "DATUMBIS=2024-03-31"}, CStatistik::Period, false},
    };
    // A period needs a from and a to date that differ and no DATUM. A DATUM makes it a day even
    // beside such a span, and so do two equal dates or none at all.
    for (const Case& c : cases) {
        const CStatistik s = Parsed(c.lines);
        EXPECT_EQ(s.GetType(), c.type) << c.lines[0];
        EXPECT_EQ(s.IsRailway(), c.railway) << c.lines[0];
    }
}

TEST(StatistikTest, PlantPrefixLeavesTheTestNumber)
{
    const CStatistik s = Parsed({"TYP=M", "BETREIBER_NR=12", "WERK_NR=3", "VERSUCH={12-3-0815;x}{a}{12-3-9}{}{}{5;6}"});
    ASSERT_EQ(s.GetTests().size(), 1u);
    // The prefix "12-3-" is put together from BETREIBER_NR and WERK_NR and cut only from the
    // number that opens the line. The same characters in the third group stay.
    EXPECT_EQ(s.GetTests()[0], "{0815;x}{a}{12-3-9}{}{}{5;6}");
    // The material curve is the sixth group of the test line, and the empty groups before it
    // count.
    EXPECT_EQ(s.GetMaterialCurve(), "5;6");
}

TEST(StatistikTest, DatesAndWeeks)
{
    using stat_date::IsWeekRange;
    // Only the form with dashes is turned round. A date without dashes or one already in German
    // order comes back unchanged.
    EXPECT_EQ(stat_date::FormatStatDate("2024-03-11"), "11.03.2024");
    EXPECT_EQ(stat_date::FormatStatDate("20240311"), "20240311");
    EXPECT_EQ(stat_date::FormatStatDate("11.03.2024"), "11.03.2024");
    int week = 0;
    // 11 March 2024 is a Monday and the 17th the Sunday after it, so the two dates span exactly
    // calendar week 11.
    EXPECT_TRUE(IsWeekRange("2024-03-11", "2024-03-17", week));
    EXPECT_EQ(week, 11);
    // Set back so that the 11 of the call before cannot pass for the result of this one.
    week = 0;
    EXPECT_TRUE(IsWeekRange("20240311", "20240317", week));
    EXPECT_EQ(week, 11);
    // The week from 30 December 2024 has its Thursday on 2 January 2025, so by ISO counting it is
    // week 1 of the new year.
    EXPECT_TRUE(IsWeekRange("2024-12-30", "2025-01-05", week));
    EXPECT_EQ(week, 1);
    // Seven days alone are not enough: this span runs from a Tuesday to a Monday.
    EXPECT_FALSE(IsWeekRange("2024-03-12", "2024-03-18", week));
    // 30 February does not exist. Such a date, an empty one and the "2024-3-17" below with its
    // one-digit month all give no week.
    EXPECT_FALSE(IsWeekRange("2024-02-30", "2024-03-07", week));
    EXPECT_FALSE(IsWeekRange("", "", week));
    EXPECT_FALSE(IsWeekRange("2024-03-11", "2024-3-17", week));
}

TEST(StatistikTest, InfoLinesOfADayStatistic)
{
    const CStatistik s =
        Parsed({"TYP=T", "BETREIBER=Muster", "BETREIBER_NR=12", "WERK=Nord", "WERK_NR=3", "KUNDE_BEZEICHNUNG=Bau AG",
                "DATUMVON=2024-03-11", "DATUMBIS=2024-03-17", "PRUEFART=Eigen", "ERSTELLT_AM=2024-03-18"});
    std::vector<std::pair<std::string, std::string>> pairs;
    s.BuildInfoLines(pairs);
    ASSERT_EQ(pairs.size(), 5u);
    // The title follows the dates and not the type letter T: from and to differ, so it is a
    // period.
    EXPECT_EQ(pairs[0].first, "Zeitraumstatistik");
    EXPECT_EQ(pairs[1],
              std::make_pair(std::string("Betreiber/Werk/Kunde:"), std::string("Muster (12) / Nord (3) / Bau AG")));
    // The week is added because the span is exactly one, Monday to Sunday.
    EXPECT_EQ(pairs[2].second, "11.03.2024 - 17.03.2024 (11. KW)");
    EXPECT_EQ(pairs[4].second, "18.03.2024");
}

// A material statistics file written by the main program reads back with every key.
TEST(StatistikTest, MaterialFileOfTheMainProgram)
{
    using namespace stats_records;
    const Material kies = Kies();
    // The number starts with operator 12 and plant 3, the same as in the selection text below.
    // That lets the reader cut the prefix and show 101.
    CVersuch r1 =
        MakeRecord("12-3-101", "20250303", kies, "16;8;2", "100;80;40", "[VA_GRUND:1][VA_SIEBL:1][VA_KORNF:1]");
    CVersuch r2 =
        MakeRecord("12-3-102", "20250305", kies, "16;8;2", "98;75;35", "[VA_GRUND:1][VA_SIEBL:1][VA_KORNF:1]");
    const std::vector<std::string> lines = CStatisticsFile::MaterialLines(
        {&r1, &r2}, "M|[SDM-X-250101120000-1]|12|3|20250301|20250331|0|0|0|||", r1, Now());
    CBrenloDoc doc;
    std::string message;
    std::string warning;
    // The lines are encoded as they would be in a file and loaded from memory. The name serves
    // only for messages.
    ASSERT_TRUE(doc.Load(FileIo::EncodeTextLines(lines), "M.sta", message, warning)) << message;
    EXPECT_EQ(warning, "");
    const CStatistik& s = doc.Statistik();
    // Every "KEY=value" line the writer produced is a key or a test line of the reader.
    std::size_t keyLines = 0;
    // Lines without "=" are marks, and test lines are kept in a list of their own, so both are
    // passed over. The rest must be found under exactly the name that the writer used.
    for (const std::string& line : lines) {
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos || line.rfind("VERSUCH", 0) == 0)
            continue;
        ++keyLines;
        const std::string key = line.substr(0, eq);
        EXPECT_TRUE(s.HasKey(key)) << key;
        // These three keys must be there but may be empty for the records used here.
        if (key != "KUNDE_ID" && key != "KUNDE_BEZEICHNUNG" && key != "PRUEFART") {
            EXPECT_FALSE(s.Value(key).empty()) << key;
        }
    }
    // Without this the loop would also pass if the writer had produced hardly any keys.
    EXPECT_GT(keyLines, 30u);
    EXPECT_EQ(s.GetType(), CStatistik::Material);
    EXPECT_FALSE(s.IsRailway());
    EXPECT_EQ(s.Value("MATERIAL"), "Kies 2/16");
    EXPECT_EQ(s.Value("MATERIALART"), "Gesteinskörnung");
    ASSERT_EQ(s.GetTests().size(), 2u);
    // Two changes to the record 12-3-101 show here: the plant prefix is gone, and the date
    // 20250303 has become 03.03.2025.
    EXPECT_EQ(s.GetTests()[0].rfind("{101;03.03.2025;", 0), 0u) << s.GetTests()[0];
    EXPECT_EQ(s.GetMaterialCurve(), "1 2@3 4");
    EXPECT_TRUE(s.IsCompositionRequired());
    EXPECT_FALSE(s.IsTestRequired("VA_PLATT"));
    EXPECT_TRUE(doc.m_printChart);
}

TEST(StatistikTest, DamagedAndForeignFiles)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        bool opens;
        bool warns;
    };
    const std::string good = "banner\r\nDATA_START\r\nFORMATVERSION=002\r\nTYP=M\r\nVERSUCH={1;}\r\nDATA_STOP\r\n";
    // Holds a NUL in the middle, so the case below gives the length itself: sizeof less one for
    // the closing NUL. Built from the bare pointer, the string would end after "TYP=M".
    static const char kBinary[] = "DATA_START\r\nTYP=M\0\x01\xff\r\nDATA_STOP\r\n";
    const Case cases[] = {
        {"complete", good, true, false},
        {"cut off", "banner\r\nDATA_START\r\nFORMATVERSION=002\r\nTYP=M\r\nVERSUCH={1;", true, true},
        {"other version", "DATA_START\r\nFORMATVERSION=007\r\nTYP=M\r\nDATA_STOP\r\n", true, true},
        {"empty", "", false, false},
        {"no data mark", "TYP=M\r\nVERSUCH={1}\r\nDATA_STOP\r\n", false, false},
        {"no type", "DATA_START\r\nWERK=1\r\nDATA_STOP\r\n", false, false},
        {"binary", std::string(kBinary, sizeof kBinary - 1), false, false},
        {"mix file", "BEZEICHNUNG=[x]\r\nMATERIAL=[a|b|c]\r\n", false, false},
    };
    // There are three outcomes: a sound file opens silently, a readable one with a missing end
    // mark or another format version opens with a warning, and the rest is refused. The message is
    // filled exactly when the file is refused.
    for (const Case& c : cases) {
        CBrenloDoc doc;
        std::string message;
        std::string warning;
        EXPECT_EQ(doc.Load(c.bytes, "f.sta", message, warning), c.opens) << c.name;
        EXPECT_EQ(message.empty(), c.opens) << c.name;
        EXPECT_EQ(!warning.empty(), c.warns) << c.name;
        if (!c.opens) {
            EXPECT_NE(message.find("f.sta"), std::string::npos) << c.name;
        }
    }
}

TEST(StatistikTest, MissingFileIsReported)
{
    CBrenloDoc doc;
    std::string message;
    std::string warning;
    // The folder does not exist either, so opening fails whatever else lies in the temporary
    // directory.
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "brenlo-missing" / "M1.sta";
    EXPECT_FALSE(doc.Open(path, message, warning));
    EXPECT_NE(message.find("M1.sta"), std::string::npos);
    EXPECT_TRUE(doc.Statistik().GetTests().empty());
}

// A file cut off inside a test line: the half line is neither listed nor counted, the tests
// before it are, and the file still warns that tests may be missing.
TEST(StatistikTest, CutOffTestLineIsLeftOut)
{
    const std::string head = "banner\r\nDATA_START\r\nFORMATVERSION=002\r\nTYP=M\r\nBETREIBER_NR=12\r\nWERK_NR=3\r\n"
                             "SIEBTURM=2;8\r\n";
    // A whole test line has six groups, and the last two may be empty. The cut lines below stop
    // inside the first group or inside the second.
    const std::string first = "VERSUCH={12-3-25025;11.04.2025;Nass;DIN;Kies;1; }{30;70}{;;}{;}{}{}\r\n";
    const std::string second = "VERSUCH={12-3-25026;12.04.2025;Nass;DIN;Kies;1; }{31;71}{;;}{;}{}{}";
    struct Case
    {
        const char* name;
        std::string bytes;
        std::size_t tests;
    };
    // No case has a DATA_STOP, so each one must warn. The last two end with a whole test line, one
    // without and one with its line break, and there no test may be lost.
    const Case cases[] = {
        {"inside a line", head + first + second + "\r\nVERSUCH={12-3-25027;13.04.2025;Nass;DIN ", 2},
        {"between groups", head + first + second + "\r\nVERSUCH={12-3-25027;13.04.2025;Nass;DIN;Kies;1; }{32;", 2},
        {"after a whole line", head + first + second, 2},
        {"after a whole line and its break", head + first + second + "\r\n", 2},
    };
    StatisticsPrintSettings settings;
    for (const Case& c : cases) {
        CBrenloDoc doc;
        std::string message;
        std::string warning;
        ASSERT_TRUE(doc.Load(c.bytes, "M1.sta", message, warning)) << c.name;
        // The warning is due even where both tests are whole, since the reader cannot know whether
        // more of them followed.
        EXPECT_FALSE(warning.empty()) << c.name;
        EXPECT_EQ(doc.Statistik().GetTests().size(), c.tests) << c.name;
        StatTabelle table;
        std::string listing;
        // The listing is built from the loaded statistic and joined to one text, so a test that
        // was dropped while reading but still printed would be found.
        for (const std::string& line : StatListing::Build(doc.Statistik(), settings, table))
            listing += line + "\n";
        EXPECT_NE(listing.find("25026"), std::string::npos) << c.name;
        EXPECT_EQ(listing.find("25027"), std::string::npos) << c.name;
    }
}

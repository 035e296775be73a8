// The statistics files against files worked out by hand: the statistics program reads them
// key by key and column by column, so every byte counts.
#include "common/StringTool.h"
#include "common/platform/Cp1252.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/SampleRecords.h"
#include "tests/support/FaultyFileOps.h"
#include "tests/support/LanguageTestFolder.h"
#include "tests/trelmo/records/RecordsTestFolder.h"
#include "tests/trelmo/records/StatisticsRecords.h"
#include "trelmo/records/StatisticsFile.h"
#include "trelmo/records/StatisticsSelection.h"
#include "trelmo/records/StatisticsValues.h"

#include <map>

#include <gtest/gtest.h>

using namespace stats_records;
namespace fs = std::filesystem;

namespace {

// The lists differ in VA_KORNF, 1 here and 9 in kList2. The record with kList2 is the one whose
// particle shape stands as "35_#" in both expected files.
const char kList1[] = "[VA_GRUND:1][VA_SIEBL:1][VA_KORNF:1][VA_WASSERG:1]";
const char kList2[] = "[VA_GRUND:1][VA_SIEBL:1][VA_KORNF:9][VA_WASSERG:1]";

// Six records of March 2025; two of them, 12-3-101 and 12-3-102, are of one material and
// pass every test, 12-3-105 is of another material.
struct Plant
{
    Plant()
    {
        // Passing values follow the tower from the largest size down, while the files list sizes
        // from the smallest up: "100;80;40" for "16;8;2" becomes {40;80;100}.
        CVersuch r1 = MakeRecord("12-3-101", "20250303", Kies(), "16;8;2", "100;80;40", kList1);
        r1.SetFieldPart(Fld::StatValues, Stat::ParticleShape, "12");
        r1.SetFieldPart(Fld::Water, 0, "0.8");
        r1.SetFieldPart(Fld::StatValues, Stat::Petro, "1@2@3");
        r1.SetFieldPart(Fld::StatValues, Stat::RecycledMix, "x\u00BFBeton\u00BF1@y\u00BFZiegel\u00BF2@");
        r1.SetFieldPart(Fld::RecycledMix, 6, "@2@");

        CVersuch r2 = MakeRecord("12-3-102", "20250305", Kies(), "16;8;2", "98;75;35", kList2);
        r2.SetFieldPart(Fld::StatValues, Stat::ParticleShape, "35");
        // Names the sieve size 8, whose passing value 75 is then written as "75_*".
        r2.SetFieldPart(Fld::StatValues, Stat::Grading1, "8");
        r2.SetFieldPart(Fld::Water, 0, "1.2");
        // Turns the sieving word in the file from "Trocken" into "Nass".
        r2.SetFieldPart(Fld::SievingOptions, Sieving::Dry, "0");
        // The two values without their labels become "E II E III" at the end of the first group.
        r2.SetFieldRaw(Fld::Alkali, "E_O:E II|E_OF:E III|");

        CVersuch r3 = MakeRecord("12-3-103", "20250306", Kies(), "16;8;2", "99;70;30", kList1);
        // Differs from the first two in the mark and the values. Its 99, 70 and 30 would shift
        // every mean if it were counted by mistake.
        r3.SetFieldPart(Fld::Basic, Basic::StatMark, "0");
        // MakeRecord gives it operator 12 and plant 3 like the others, so it is the test number,
        // or a text built from it, that must keep it out.
        CVersuch r4 = MakeRecord("99-3-104", "20250307", Kies(), "16;8;2", "99;70;30", kList1);
        CVersuch r5 = MakeRecord("12-3-105", "20250310", Schotter(), "31.5;16;2", "100;90;50",
                                 "[VA_GRUND:1][VA_SIEBL:1][VA_PLATT:1]");
        // Has to follow MakeRecord, which fills the same field with DIN EN 12620.
        r5.SetFieldRaw(Fld::MaterialTexts, "Schotter 2/32|DIN EN 13043");
        r5.SetFieldPart(Fld::Flakiness, 6, "8");
        // Sampled one day after the last day of both filters.
        CVersuch r6 = MakeRecord("12-3-106", "20250401", Kies(), "16;8;2", "99;70;30", kList1);
        records = {r1, r2, r3, r4, r5, r6};
    }

    // The rows point into records, so the Plant has to outlive them and records must not grow
    // meanwhile. Unselected records are passed along too, with their flag off.
    std::vector<CStatisticsSelection::Row> Rows(const std::vector<int>& selected) const
    {
        std::vector<CStatisticsSelection::Row> rows;
        for (std::size_t i = 0; i < records.size(); ++i)
            rows.push_back(
                {&records[i], std::find(selected.begin(), selected.end(), static_cast<int>(i)) != selected.end()});
        return rows;
    }

    std::vector<CVersuch> records;
};

// Kind letter, then the material key (in the period filter 12), operator, plant, first and last
// day. The seventh part chooses the test kind and the tenth a customer, as the later tests use
// them. The files repeat the filter unchanged under DEBUG_FILTER.
const char kMaterialFilter[] = "M|[SDM-X-250101120000-1]|12|3|20250301|20250331|0|0|0|||";
const char kPeriodFilter[] = "T|12|12|3|20250301|20250331|0|0|0|||";

// The S_ lines come from the two tests above them. Size 2 has 40 and 35: mean 37.5, spread 5.0,
// deviation 5 / sqrt(2) = 3.5 with n - 1 as divisor, coefficient 3.54 / 37.5 = 9.4 percent. Water,
// 0.8 and 1.2, shows that the coefficient uses the unrounded deviation: 0.283 / 1.0 gives 28.3,
// where the printed 0.3 would give 30.0.
const char kMaterialFile[] = R"(trelmo - Statistikdaten
DATA_START
FORMATVERSION=002
BROWSERINFO=M||20250301-20250331|Kies 2/16|2025-04-02 10:20|Mustermann Baustoffe / Kieswerk Nord||Gesteinskörnung|
TYP=MeKsonder
BETREIBER=Mustermann Baustoffe
BETREIBER_NR=12
WERK=Kieswerk Nord
WERK_NR=3
MATERIAL=Kies 2/16
MATERIALART=Gesteinskörnung
VORSCHRIFT=DIN EN 12620
PRUEFART=Fremdüberwachung
ANFORDERUNGS_STRING=SDM;;Kies 2/16;;;;;;[SDM-X-250101120000-1]
PORDEX_STRING={0}{SDM-X-250101120000-1|Kies 2/16|16;8;2|1 2@3 4|2025-01-01 12:00|}{1|0|0}{Gesteinskörnung|DIN EN 12620|Fremdüberwachung|12.50|2025-01-01}{}{[VA_KORNF|20_LE][VA_WASSERG|][VA_RCZUS|Beton@Ziegel@]}{}
SOLLKURVEN=0.063;0;3|
KUNDE_ID=
KUNDE_BEZEICHNUNG=
DATUMVON=2025-03-01
DATUMBIS=2025-03-31
ERSTELLT_AM=2025-04-02
DEBUG_FILTER=M|[SDM-X-250101120000-1]|12|3|20250301|20250331|0|0|0|||
SIEBTURM=2;8;16

IS_NOETIG_VA_GRUND=1
IS_NOETIG_VA_SIEBL=1
IS_NOETIG_VA_KORNF=1
IS_NOETIG_VA_PLATT=0
IS_NOETIG_VA_ORGAN=0
IS_NOETIG_VA_BRUCH=0
IS_NOETIG_VA_PETRO=0
IS_NOETIG_VA_RCZUS=1
VA_RCZUS_MATERIALIEN=Beton@Ziegel@
IS_NOETIG_VA_WASSERG=1
IS_NOETIG_VA_SANDEQ=0
IS_NOETIG_VA_FLIESSK=0
IS_NOETIG_VA_ALKALI=0
IS_NOETIG_VA_ROHDI=0
IS_NOETIG_VA_WBS=0
IS_NOETIG_VA_100MM=0
IS_NOETIG_VA_GS_KORNFORM=0
IS_NOETIG_VA_GS_UMWELT=0
IS_NOETIG_VA_GS_WASSER=0
IS_NOETIG_VA_GS_KRISTALL=0
IS_NOETIG_VA_GS_PLATTIGKEIT=0
IS_NOETIG_VA_GS_LAENGER100=0
IS_NOETIG_VA_GS_REINHEIT=0
VERSUCH={12-3-101;03.03.2025;Trocken;DIN EN 12620;Kies 2/16;1; }{40;80;100}{12;;;;;0.8;;;;;;;;}{1@2@3;}{Beton@Ziegel_*@}{1 2@3 4}
VERSUCH={12-3-102;05.03.2025;Nass;DIN EN 12620;Kies 2/16;1;E II E III}{35;75_*;98}{35_#;;;;;1.2;;;;;;;;}{;}{}{1 2@3 4}

S_MITTELWERT={37.5;77.5;99.0}{23.5_*;;;;;1.0;;;;;;}
S_STANDARDABWEICHUNG={3.5;3.5;1.4}{16.3;;;;;0.3;;;;;;}
S_VARIATIONSKOEFFIZIENT={9.4;4.6;1.4}{69.2;;;;;28.3;;;;;;}
S_MINIMUM={35.0;75.0;98.0}{12.0;;;;;0.8;;;;;;}
S_MAXIMUM={40.0;80.0;100.0}{35.0;;;;;1.2;;;;;;}
S_STREUUNG={5.0;5.0;2.0}{23.0;;;;;0.4;;;;;;}

DATA_STOP
)";

// Here the tower is merged from two materials, 2;8;16;31.5, and each test has one column per
// merged size. A size it was not sieved with stays empty: the gravel ends in "100;" and 12-3-105
// has {50;;90;100} for want of an 8. This kind of file has no S_ lines, another format version,
// and blank lines that count as well.
const char kPeriodFile[] = R"(trelmo - Statistikdaten

DATA_START

FORMATVERSION=001

BROWSERINFO=T||20250301-20250331||2025-04-02 10:20|Mustermann Baustoffe / Kieswerk Nord||Gesteinskörnung|

TYP=Tsonder
BETREIBER=Mustermann Baustoffe
BETREIBER_NR=12
WERK=Kieswerk Nord
WERK_NR=3
MATERIALART=Gesteinskörnung
PRUEFART=

KUNDE_ID=
KUNDE_BEZEICHNUNG=

DATUMVON=2025-03-01
DATUMBIS=2025-03-31

ERSTELLT_AM=2025-04-02

DEBUG_FILTER=T|12|12|3|20250301|20250331|0|0|0|||


SIEBTURM=2;8;16;31.5

IS_NOETIG_VA_GRUND=1

IS_NOETIG_VA_SIEBL=1

IS_NOETIG_VA_KORNF=1

IS_NOETIG_VA_PLATT=1

IS_NOETIG_VA_ORGAN=0

IS_NOETIG_VA_BRUCH=0

IS_NOETIG_VA_PETRO=0

IS_NOETIG_VA_RCZUS=1

IS_NOETIG_VA_WASSERG=1

IS_NOETIG_VA_SANDEQ=0

IS_NOETIG_VA_FLIESSK=0

IS_NOETIG_VA_ALKALI=0

IS_NOETIG_VA_ROHDI=0

IS_NOETIG_VA_WBS=0

IS_NOETIG_VA_100MM=0

IS_NOETIG_VA_GS_KORNFORM=0

IS_NOETIG_VA_GS_UMWELT=0

IS_NOETIG_VA_GS_WASSER=0

IS_NOETIG_VA_GS_KRISTALL=0

IS_NOETIG_VA_GS_PLATTIGKEIT=0

IS_NOETIG_VA_GS_LAENGER100=0

IS_NOETIG_VA_GS_REINHEIT=0

VERSUCH={12-3-101;03.03.2025;Trocken;DIN EN 12620;Kies 2/16;1; }{40;80;100;}{12;;;;;0.8;;;;;;;;}{1@2@3;}{Beton@Ziegel_*@}{1 2@3 4}
VERSUCH={12-3-102;05.03.2025;Nass;DIN EN 12620;Kies 2/16;1;E II E III}{35;75_*;98;}{35_#;;;;;1.2;;;;;;;;}{;}{}{1 2@3 4}
VERSUCH={12-3-105;10.03.2025;Trocken;DIN EN 13043;Schotter 2/32;1; }{50;;90;100}{;8;;;;;;;;;;;;}{;}{}{}

DATA_STOP
)";

// The file as it lies on disk: cp1252 and CR LF.
std::string OnDisk(const std::string& text)
{
    // Line breaks come first, the characters second. The second pass leaves CR and LF alone
    // because it changes nothing but pairs that begin with C3.
    std::string bytes;
    for (char c : text) {
        if (c == '\n')
            bytes += "\r\n";
        else
            bytes += c;
    }
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // C3 begins the UTF-8 form of U+00C0 to U+00FF, whose cp1252 byte is the second byte plus
        // 0x40: C3 B6, "ö", becomes F6. The expected texts hold no other characters beyond ASCII.
        // A euro sign, for one, would come out wrong here.
        if (static_cast<unsigned char>(bytes[i]) == 0xC3 && i + 1 < bytes.size()) {
            out += static_cast<char>(static_cast<unsigned char>(bytes[i + 1]) + 0x40);
            ++i;
        } else {
            out += bytes[i];
        }
    }
    return out;
}

} // namespace

// One selected row: every record of its material in the period is taken, the one without the
// statistics mark, the one of another plant and the one after the period are not.
TEST(StatisticsFileTest, MaterialFileOfOneSelectedRow)
{
    RecordingMessageBox box;
    RecordsTestFolder data;
    Plant plant;
    // Only row 0 is selected, yet 12-3-102 has to be in the file as well, because the selected row
    // stands for its material.
    const fs::path path = CStatisticsSelection::SelectStatisticsRecords(plant.Rows({0}), kMaterialFilter,
                                                                        plant.records[0], data.Path(), Now());
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(box.Calls().empty());
    // The name is the kind letter and the moment passed in. Now() is fixed and sets the zone to
    // UTC, so neither the clock nor the machine's zone gets into the name.
    EXPECT_EQ(path, data / "stat" / "M20250402-102030.sta");
    EXPECT_EQ(TestFolder::Get(path), OnDisk(kMaterialFile));
}

TEST(StatisticsFileTest, PeriodFileOfSelectedRows)
{
    RecordingMessageBox box;
    RecordsTestFolder data;
    Plant plant;
    // All six rows are selected, but the file holds three: the mark, the plant and the period are
    // checked for selected rows too.
    const fs::path path = CStatisticsSelection::SelectStatisticsRecords(plant.Rows({0, 1, 2, 3, 4, 5}), kPeriodFilter,
                                                                        plant.records[0], data.Path(), Now());
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path, data / "stat" / "T20250402-102030.sta");
    EXPECT_EQ(TestFolder::Get(path), OnDisk(kPeriodFile));
}

// A second statistics of the same second gets the next second's name; the first stays.
TEST(StatisticsFileTest, SameSecondKeepsBothFiles)
{
    RecordsTestFolder data;
    // Write reports the path it really used, which need not be the one its time argument suggests:
    // the second call gets 10:20:31 for 10:20:30.
    fs::path first;
    fs::path second;
    ASSERT_TRUE(CStatisticsFile::Write(data.Path(), 'T', {"a"}, Now(), first));
    ASSERT_TRUE(CStatisticsFile::Write(data.Path(), 'T', {"b"}, Now(), second));
    EXPECT_EQ(second.filename(), "T20250402-102031.sta");
    EXPECT_EQ(TestFolder::Get(first), "a\r\n");
    EXPECT_EQ(TestFolder::Get(second), "b\r\n");
}

// Nothing chosen: a message and no file; a file that cannot be written: a message, no file.
TEST(StatisticsFileTest, FailuresAreReportedAndLeaveNoFile)
{
    Plant plant;
    {
        RecordingMessageBox box;
        RecordsTestFolder data;
        // The plant and material fit, but the period is January 2024, in which no record was
        // sampled.
        const std::string filter = "M|[SDM-X-250101120000-1]|12|3|20240101|20240131|0|0|0|||";
        EXPECT_TRUE(
            CStatisticsSelection::SelectStatisticsRecords(plant.Rows({0}), filter, plant.records[0], data.Path(), Now())
                .empty());
        ASSERT_EQ(box.Calls().size(), 1u);
        EXPECT_EQ(box.Calls()[0].text, "Es wurden keine Versuche gefunden, die die Auswahlbedingungen erfüllen!");
        // With nothing to write, even the folder is not created.
        EXPECT_FALSE(TestFolder::Exists(data / "stat"));
    }
    {
        RecordingMessageBox box;
        RecordsTestFolder data;
        // A plain file takes the name of the folder, so the folder cannot be created and the write
        // fails for a real reason, without a faked file system.
        TestFolder::Put(data / "stat", "a file where the folder should be");
        EXPECT_TRUE(CStatisticsSelection::SelectStatisticsRecords(plant.Rows({0}), kMaterialFilter, plant.records[0],
                                                                  data.Path(), Now())
                        .empty());
        ASSERT_EQ(box.Calls().size(), 1u);
        EXPECT_NE(box.Calls()[0].text.find("Die Statistikdatei konnte nicht geschrieben werden:"), std::string::npos);
        // Why, in the user's words rather than the system's English.
        EXPECT_NE(box.Calls()[0].text.find("Der Daten-Ordner oder die Datei ist nicht vorhanden"), std::string::npos)
            << box.Calls()[0].text;
        EXPECT_EQ(box.Calls()[0].text.find("Cannot create"), std::string::npos) << box.Calls()[0].text;
        EXPECT_EQ(box.Calls()[0].flags & MsgIconMask, MsgIconError);
    }
    // Fails each step of the writing in turn, with a fresh folder per step so that nothing is left
    // from the one before.
    for (FaultyFileOps::Step step : {FaultyFileOps::Step::Create, FaultyFileOps::Step::Write, FaultyFileOps::Step::Sync,
                                     FaultyFileOps::Step::Rename}) {
        RecordsTestFolder data;
        FaultyFileOps ops(step);
        fs::path written;
        std::string error;
        EXPECT_FALSE(CStatisticsFile::Write(data.Path(), 'M', {"x"}, Now(), written, &error, ops));
        EXPECT_FALSE(error.empty());
        // The path is reported on success alone, so a caller cannot go on with a file that is not
        // there.
        EXPECT_TRUE(written.empty());
        // The count takes in every entry, so a half-written file under a temporary name would show
        // up as well.
        EXPECT_EQ(std::distance(fs::directory_iterator(data / "stat"), fs::directory_iterator()), 0);
    }
}

// Many records shaped like a laboratory's: the file read back through the code page gives the
// texts that went in (umlauts, the euro sign), and every test line has the columns the
// statistics program counts on: one per size of the merged tower, thirteen secondary tests.
TEST(StatisticsFileTest, SampleRecordsReadBackWhole)
{
    RecordingMessageBox box;
    RecordsTestFolder data;
    const std::vector<CVersuch> records = sample_records::MakeRecords(300, 7);
    std::vector<CStatisticsSelection::Row> rows;
    // The rows point into records, which is const here and does not move while they are in use.
    for (const CVersuch& record : records)
        rows.push_back({&record, true});
    const std::string customer = "K7";
    const fs::path path = CStatisticsSelection::SelectStatisticsRecords(
        rows, "T|12|12|3|20150101|20241231|0|0|0|" + customer + "||", records[0], data.Path(), Now());
    ASSERT_FALSE(path.empty());

    std::string bytes = TestFolder::Get(path);
    // The first LF has to come right after a CR. With no line break at all the two sides differ,
    // so that fails too.
    ASSERT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);
    const std::vector<std::string> lines = CStringTool::Split(Cp1252::ToUtf8(bytes), "\r\n");
    std::map<std::string, std::string> keys;
    std::vector<std::string> tests;
    // VERSUCH comes once per test, so these lines go into a list, as the map would keep just the
    // last. The other lines are cut at the first "=", and a later one stays in the value.
    for (const std::string& line : lines) {
        const std::size_t eq = line.find('=');
        if (line.rfind("VERSUCH=", 0) == 0)
            tests.push_back(line.substr(8));
        else if (eq != std::string::npos)
            keys[line.substr(0, eq)] = line.substr(eq + 1);
    }
    // Counted from the records by customer alone, so it also shows that the wide period and the
    // plant in the filter shut none of them out. The name to expect is that of the first match.
    std::size_t expected = 0;
    std::string name;
    for (const CVersuch& record : records) {
        if (record.GetFieldPart(Fld::Basic, Basic::CustomerId) == customer) {
            ++expected;
            if (name.empty())
                name = record.GetFieldPart(Fld::Basic, Basic::CustomerName);
        }
    }
    // Without a match the loop over the tests below would check nothing and still pass.
    ASSERT_GT(expected, 0u);
    EXPECT_EQ(tests.size(), expected);
    EXPECT_EQ(keys["KUNDE_BEZEICHNUNG"], name);
    const std::size_t sizes = CStringTool::Split(keys["SIEBTURM"], ";").size();
    EXPECT_EQ(sizes, 12u);
    for (const std::string& test : tests) {
        const std::vector<std::string> groups = CStatisticsValues::Groups(test);
        ASSERT_EQ(groups.size(), 6u) << test;
        EXPECT_EQ(CStringTool::Split(groups[0], ";").size(), 7u) << test;
        EXPECT_EQ(CStringTool::Split(groups[1], ";").size(), sizes) << test;
        // Thirteen columns that each end in ";" split into fourteen pieces, the last one empty.
        // The sizes in the group before have no closing ";", so their count is exact.
        EXPECT_EQ(CStringTool::Split(groups[2], ";").size(), 14u) << test;
    }
    // The file ends with CR LF, so splitting gives an empty last piece and DATA_STOP is the one
    // before it.
    EXPECT_EQ(lines[lines.size() - 2], "DATA_STOP");
    EXPECT_TRUE(lines.back().empty());
}

// Railway ballast: its type letters and the seven railway columns, the particle shape marked
// "_#" when that test failed, the environmental test "_*".
TEST(StatisticsFileTest, RailwayBallastPeriodFile)
{
    // The particle shape has the range 5-30 in the material, and the record below gets 31, just
    // outside.
    Material ballast{"[SDM-DBDBDB-GS-1]", "Gleisschotter 31,5/63", "63;50;31.5", "[VA_GS_KORNFORM|5-30]", ""};
    CVersuch r = MakeRecord("12-3-7", "20250303", ballast, "63;50;31.5", "100;60;2",
                            "[VA_GRUND:1][VA_SIEBL:1][VA_GS_KORNFORM:9][VA_GS_UMWELT:9]");
    r.SetFieldPart(Fld::ParticleShape, 1, "31");
    r.SetFieldPart(Fld::Environment, 3, "1");
    // Asks for the lines directly, so no file, folder or row selection is involved.
    const std::vector<std::string> lines = CStatisticsFile::PeriodLines({&r}, kPeriodFilter, Now());
    const auto line = [&lines](const std::string& key) {
        for (const std::string& l : lines) {
            // The "=" is part of the comparison, so a key does not match a longer one that begins
            // the same way. A key that is absent gives "(missing)", which reads better in a failed
            // check than an empty text.
            if (l.rfind(key + "=", 0) == 0)
                return l.substr(key.size() + 1);
        }
        return std::string("(missing)");
    };
    EXPECT_EQ(line("TYP"), "TsonderGD");
    EXPECT_EQ(line("IS_NOETIG_VA_GS_KORNFORM"), "1");
    // The third group has seven columns here instead of thirteen, with particle shape in the first
    // and the environmental test in the seventh.
    EXPECT_EQ(line("VERSUCH"),
              "{12-3-7;03.03.2025;Trocken;DIN EN 12620;Gleisschotter 31,5/63;0; }{2;60;100}"
              "{31_#;;;;;;1_*;}{;}{}{}");
}

// The program words a statistics file holds (the test kind, its short form, the sieving) are
// written German by an English program too: other installations read them, and brenlo shows
// them in its own language.
TEST(StatisticsFileTest, ProgramWordsAreWrittenGermanInEveryLanguage)
{
    LanguageTestFolder language;
    // Has to come before the lines are made, as they must stay German while English is the
    // language in use.
    language.UseShippedEnglish();
    CVersuch r = MakeRecord("12-3-7", "20250303", Kies(), "16;8;2", "100;60;2", "[VA_GRUND:1][VA_SIEBL:1]");
    const std::vector<std::string> lines =
        CStatisticsFile::PeriodLines({&r}, "T|12|12|3|20250301|20250331|1|0|0|||", Now());
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    // The line breaks on both sides make this match a whole line, not a piece of a longer one.
    EXPECT_NE(text.find("\nPRUEFART=Eigenüberwachung\n"), std::string::npos) << text;
    EXPECT_NE(text.find("|EÜ\n"), std::string::npos) << text;
    EXPECT_NE(text.find(";Trocken;"), std::string::npos) << text;
}

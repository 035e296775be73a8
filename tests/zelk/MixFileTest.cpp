// The mix file: what the main program hands over, what is read back, what is written.
#include "tests/support/FaultyFileOps.h"
#include "tests/support/TestFolder.h"
#include "tests/trelmo/records/StatisticsRecords.h"
#include "trelmo/records/MixFileExport.h"
#include "trelmo/records/MixFileFolder.h"
#include "trelmo/records/StatisticsFile.h"
#include "zelk/MixFile.h"

#include <gtest/gtest.h>

#include <ctime>

using namespace stats_records;

namespace {

// Gives 31 January 2025, 10:15:00 local time: tm_year counts from 1900 (125 is 2025), tm_mon from
// 0, and the seconds stay 0 from the empty initialiser. The tests below expect this moment as the
// stamp 250131101500, for CREATED dates and file names alike, so changing a field here changes
// those expectations too.
std::time_t JanuaryThirtyFirst()
{
    std::tm t{};
    t.tm_year = 125;
    t.tm_mon = 0;
    t.tm_mday = 31;
    t.tm_hour = 10;
    t.tm_min = 15;
    // A negative value lets mktime find out whether summer time applies on that day. A 0 would
    // claim standard time and shift the hour in zones where January falls in summer time.
    t.tm_isdst = -1;
    return std::mktime(&t);
}

} // namespace

// The main program's "tmp.qlm" is read as it was written; saved and read again it gives the
// same lines, and the saved file re-saves to the same bytes.
TEST(MixFileTest, MainProgramFileRoundTrip)
{
    TestFolder data("zelk");
    CVersuch a = Graded("12-3-1", "2/8", "8;4;2", "100;60;10");
    CVersuch b = Graded("12-3-2", "0/2", "2;1;0.5", "100;80;50");
    CVersuch c = Graded("12-3-3", "Sand", "4;2;1", "100;95;70");
    int skipped = 0;
    // The records are handed over by address, so a, b and c have to live until the lines are made.
    const auto exported = CMixFileExport::Lines({&a, &b, &c}, JanuaryThirtyFirst(), skipped);
    std::filesystem::create_directories(data / "zelk");
    ASSERT_TRUE(CMixFileExport::Write(data.Path(), exported));

    CMixFile mix;
    ASSERT_EQ(mix.Load(CMixFileExport::PathIn(data.Path())), CMixFile::ReadResult::Read);
    EXPECT_TRUE(mix.Dropped().empty());
    EXPECT_EQ(mix.designation, "unbenannt");
    EXPECT_EQ(mix.headerLeft, "Zelkungsempfehlung");
    // The stamp reads yymmddhhmmss: 25-01-31, 10:15:00, the time given to Lines above.
    EXPECT_EQ(mix.created, "250131101500");
    EXPECT_EQ(mix.printMaterialTable, "1");
    EXPECT_EQ(mix.printLogo, "0");
    ASSERT_EQ(mix.materials.size(), 3u);
    for (const CMaterial& m : mix.materials) {
        // Shares are tenths of a percent. Three equal parts of 1000 give 333 each, so the sum is
        // 999 and the odd tenth is not handed to one of the materials.
        EXPECT_EQ(m.share, 333);
        EXPECT_TRUE(m.active);
        EXPECT_FALSE(m.fixed);
        EXPECT_EQ(m.sizes.size(), 3u);
        EXPECT_EQ(m.passings.size(), 3u);
    }
    // Handed over as a, b, c, the mix begins with c, so a material's index is not its index in the
    // argument list.
    EXPECT_EQ(mix.materials[0].GetTestNumber(), "12-3-3") << "in the main program's order";

    const std::vector<std::string> lines = mix.WriteLines("");
    // The closing line sums the mix up for a list: name, number of materials, creation date and
    // the requirement text. That last field is empty because WriteLines was given an empty text.
    EXPECT_EQ(lines.back(), "LISTCTRLDATEN=[unbenannt|3|31.01.2025|]");
    // A stamp without a whole date gives no date, never one of dots.
    for (const char* stamp : {"", "2501"})
        EXPECT_EQ(CMixFile::ListDate(stamp), "") << stamp;
    const auto path = data / "zelk" / "own.qlm";
    ASSERT_TRUE(CMixFile::Save(path, lines, nullptr, FileOps::System()));
    const std::string bytes = TestFolder::Get(path);

    CMixFile again;
    ASSERT_EQ(again.Load(path), CMixFile::ReadResult::Read);
    EXPECT_TRUE(again.Dropped().empty());
    EXPECT_EQ(again.WriteLines(""), lines);
    // Save writes over the file it was just read from; SaveNew, used further down, picks a free
    // name instead.
    ASSERT_TRUE(CMixFile::Save(path, again.WriteLines(""), nullptr, FileOps::System()));
    EXPECT_EQ(TestFolder::Get(path), bytes);
}

// Every key in the writer's order, CR LF and the Windows code page on disk.
TEST(MixFileTest, WriterOrderAndBytes)
{
    CMixFile mix;
    // Supplies the options not set here. The expected lines show them: material table and file
    // path 1, logo and GRAF360 0.
    mix.SetDefaults();
    mix.designation = "Beton Süd";
    mix.tower = "2.0;0.063";
    mix.requirementLine = "DIN;[x];b";
    mix.created = "240305120000";
    mix.remark = "eins{{{CRLF}}}zwei{{{CRLF}}}";
    mix.passingDecimals = 1;
    mix.layouts[1] = {255, 0, 0, 3, 2, 7};
    CMaterial m;
    // The three bracketed parts are name, sizes and passings; share and two flags; and a value
    // with its date. The date goes in as 2024-03-05 and is written as 05.03.2024, so the writer
    // settles on one date form.
    m.FromText("[1-1 Kies|2;1|100;50]", "[1000|1|1]", "12.50|2024-03-05");
    mix.materials.push_back(m);

    std::vector<std::string> expected = {"BEZEICHNUNG=[Beton Süd]",
                                         "ZIELTURM=[2.0;0.063]",
                                         "ANFORDSTRING=[DIN;[x];b]",
                                         "SDM=[]",
                                         "SOLLKURVEN=[]",
                                         "ANGELEGT_AM=[240305120000]",
                                         "KOPFTEXT_LINKS=[]",
                                         "KOPFTEXT_RECHTS=[]",
                                         "ALLEKURVENDRUCKEN=[]",
                                         "MATERIALTABELLEDRUCKEN=[1]",
                                         "DATEIPFADDRUCKEN=[1]",
                                         "LOGODRUCKEN=[0]",
                                         "GRAF360=[0]",
                                         "NKDURCHGANG=[1]",
                                         "BEMERKUNG=[eins{{{CRLF}}}zwei{{{CRLF}}}]",
                                         "OHNEMI=[0]"};
    // Twenty layout lines are written even though one alone was set; the other nineteen carry the
    // default 0,0,0,1,0,0.
    for (int i = 0; i < 20; ++i)
        expected.push_back("MFARBE" + std::to_string(i) + "=[" + (i == 1 ? "255,0,0,3,2,7" : "0,0,0,1,0,0") + "]");
    expected.push_back("MATERIAL=[1-1 Kies|2;1|100;50][1000|1|1][12.50|05.03.2024]");
    // Derived from the lines above: the date comes from the stamp 240305120000, the 1 counts the
    // materials, and the last field is the text passed to WriteLines.
    expected.push_back("LISTCTRLDATEN=[Beton Süd|1|05.03.2024|DIN 4226]");
    EXPECT_EQ(mix.WriteLines("DIN 4226"), expected);

    TestFolder data("zelk");
    ASSERT_TRUE(CMixFile::Save(data / "a.qlm", expected, nullptr, FileOps::System()));
    const std::string bytes = TestFolder::Get(data / "a.qlm");
    // 25 bytes are 13 for the key with "=[", 9 for the name, 1 for the bracket and 2 for CR LF, so
    // the ü takes one byte. The literal is split because a "d" straight after \xFC would be read
    // as a further hex digit.
    EXPECT_EQ(bytes.substr(0, 25),
              "BEZEICHNUNG=[Beton S\xFC"
              "d]\r\n");
}

// Feeds lines straight to the reader, out of the writer's order and partly damaged, to pin down
// what is accepted, what falls back to a default and what ends up in Dropped(). A value reaches
// from the first opening bracket to the last closing one, so "[Mix [neu]]" gives "Mix [neu]".
TEST(MixFileTest, ReaderRules)
{
    std::vector<std::string> lines = {
        "ANFORDSTRING=[a;[x];b]",
        "SDM=[{x}[1]{y}]",
        "BEZEICHNUNG=[Mix [neu]]",
        "MATERIALTABELLEDRUCKEN=[0]",
        "MFARBE1=[1,2,3,4,1,9]",
        "MFARBE12=[ff0000]",
        "MFARBE3=[kaputt]",
        "ZIELTURM=[1;2;3]",
        "GRAF360=[1]",
        "NKDURCHGANG=[2x]",
        "MATERIAL=[1 A|4;2|100;50;10][250|1|1][|05.03.2024]",
        "MATERIAL=[2 B|4;2|][500|1|0][|]",
        "UNBEKANNT=[1]",
        "",
    };
    // Numbers 3 to 22. With "1 A" taken and "2 B" refused, these bring the readable materials to
    // 21, one more than the mix holds, so the line numbered 22 is the one left over.
    for (int i = 0; i < 20; ++i)
        lines.push_back("MATERIAL=[" + std::to_string(i + 3) + " C|1|100][10|1|0][|]");

    CMixFile mix;
    mix.SetDefaults();
    mix.ReadLines(lines);
    EXPECT_EQ(mix.requirementLine, "a;[x];b");
    EXPECT_EQ(mix.materialRecord, "{x}[1]{y}");
    EXPECT_EQ(mix.designation, "Mix [neu]");
    EXPECT_EQ(mix.printMaterialTable, "0");
    EXPECT_EQ(mix.layouts[1].ToText(), "1,2,3,4,1,9");
    // The text is hexadecimal: 0xff0000 has 00 in its low byte (red), 00 in the middle (green) and
    // ff on top (blue). The remaining three fields keep their defaults 1,0,0.
    EXPECT_EQ(mix.layouts[12].ToText(), "0,0,255,1,0,0") << "a colour value: red in the low byte";
    // Text that is neither a list nor a colour value leaves the default layout.
    EXPECT_EQ(mix.layouts[3].ToText(), "0,0,0,1,0,0");
    EXPECT_EQ(mix.tower, "") << "the tower comes from the workstation";
    EXPECT_EQ(mix.wideAxis, 1);
    // "2x" is read as 2: the digits count and the rest is ignored.
    EXPECT_EQ(mix.passingDecimals, 2);

    ASSERT_EQ(mix.materials.size(), 20u);
    const CMaterial& first = mix.materials[0];
    EXPECT_EQ(first.share, 250);
    EXPECT_TRUE(first.fixed);
    // The line has two sizes but three passings; they pair up by position, so the 10 has no size
    // to belong to.
    EXPECT_EQ(first.passings.size(), 2u) << "a surplus passing is dropped";
    EXPECT_EQ(first.date, "05.03.2024");
    EXPECT_EQ(first.GetDesignation(), "A");

    // What is not taken is told: the material without passings, the 21st material and the
    // unknown key. The empty line is nothing.
    ASSERT_EQ(mix.Dropped().size(), 3u);
    EXPECT_EQ(mix.Dropped()[0], "MATERIAL=[2 B|4;2|][500|1|0][|]");
    EXPECT_EQ(mix.Dropped()[1], "UNBEKANNT=[1]");
    EXPECT_EQ(mix.Dropped()[2], lines.back());
}

TEST(MixFileTest, DamagedOrForeignFiles)
{
    TestFolder data("zelk");
    CMixFile mix;
    std::string error;
    EXPECT_EQ(mix.Load(data / "fehlt.qlm", &error), CMixFile::ReadResult::Unreadable);
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(mix.printMaterialTable.empty()) << "a mix read from nothing keeps its options empty";

    // The length 18 is given because the bytes contain zeros; without it the string would end at
    // the first one, after eight bytes.
    TestFolder::Put(data / "bild.qlm", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18));
    EXPECT_EQ(mix.Load(data / "bild.qlm"), CMixFile::ReadResult::NotAMix);
    EXPECT_TRUE(mix.materials.empty());

    // The file breaks off inside a material, with neither closing bracket nor line end. It still
    // counts as a mix because the name was read, and the torn line is reported as dropped instead
    // of yielding half a material.
    TestFolder::Put(data / "halb.qlm", "BEZEICHNUNG=[x]\r\nMATERIAL=[1 A|4;2|100;5");
    EXPECT_EQ(mix.Load(data / "halb.qlm"), CMixFile::ReadResult::Read);
    EXPECT_EQ(mix.designation, "x");
    EXPECT_TRUE(mix.materials.empty());
    EXPECT_EQ(mix.Dropped().size(), 1u);
}

// A failed write leaves the old file whole; a new file never replaces one already there.
TEST(MixFileTest, SavingNeverLosesAFile)
{
    TestFolder data("zelk");
    const auto path = data / "mix.qlm";
    TestFolder::Put(path, "BEZEICHNUNG=[alt]\r\n");
    for (FaultyFileOps::Step step : {FaultyFileOps::Step::Create, FaultyFileOps::Step::Write, FaultyFileOps::Step::Sync,
                                     FaultyFileOps::Step::Rename}) {
        // Each pass makes one step of the save fail. Since the old bytes must survive a failed
        // write or sync too, the new content cannot be written straight into the existing file.
        FaultyFileOps ops(step);
        std::string error;
        EXPECT_FALSE(CMixFile::Save(path, {"BEZEICHNUNG=[neu]"}, &error, ops));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(TestFolder::Get(path), "BEZEICHNUNG=[alt]\r\n");
    }

    const std::time_t now = JanuaryThirtyFirst();
    const auto folder = data / "zelk";
    // Occupies the name SaveNew would choose first. It moves on a second at a time: 101500 is
    // taken, so the first save gets 101501, and the second, finding that taken as well, 101502.
    TestFolder::Put(folder / "250131101500.qlm", "belegt");
    std::filesystem::path first;
    std::filesystem::path second;
    ASSERT_TRUE(CMixFile::SaveNew(folder, now, {"BEZEICHNUNG=[a]"}, first, nullptr, FileOps::System()));
    ASSERT_TRUE(CMixFile::SaveNew(folder, now, {"BEZEICHNUNG=[b]"}, second, nullptr, FileOps::System()));
    EXPECT_EQ(first.filename(), "250131101501.qlm");
    EXPECT_EQ(second.filename(), "250131101502.qlm");
    EXPECT_EQ(TestFolder::Get(folder / "250131101500.qlm"), "belegt");
    EXPECT_EQ(TestFolder::Get(second), "BEZEICHNUNG=[b]\r\n");
}

// A designation as typed, brackets and bars included, stays whole in the mix-file manager's
// list, in its copy, after archiving, and when the mix-design program opens the file again.
TEST(MixFileTest, DesignationSurvivesTheMixFileManager)
{
    // The bar is also the separator and the bracket the delimiter of the file's lines. "][" has
    // its brackets the wrong way round, so a reader that matches pairs would lose it.
    for (const std::string designation : {"Mischung [B1] Test", "Kies | Sand [0/8]", "]["}) {
        SCOPED_TRACE(designation);
        TestFolder data("zelk");
        CMixFile mix;
        mix.SetDefaults();
        mix.designation = designation;
        // Differs from the save time, so the date checked in the list must come from the mix and
        // not from the file's name.
        mix.created = "240305101500";
        CMaterial material;
        material.FromText("[12-3-1 Kies|8;2|100;40]", "[1000|1|0]", "|");
        mix.materials.push_back(material);
        std::filesystem::path saved;
        ASSERT_TRUE(CMixFile::SaveNew(data / "zelk", JanuaryThirtyFirst(), mix.WriteLines("C25/30"), saved, nullptr,
                                      FileOps::System()));

        std::vector<CMixFileFolder::Item> items = CMixFileFolder::List(data / "zelk");
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].texts[1], designation);
        EXPECT_EQ(items[0].texts[2], "1");
        EXPECT_EQ(items[0].texts[3], "05.03.2024");
        EXPECT_EQ(items[0].texts[4], "C25/30");

        CMixFileFolder::Item copy;
        // Ten seconds on from the time the original was saved under.
        ASSERT_TRUE(CMixFileFolder::Duplicate(saved, JanuaryThirtyFirst() + 10, copy, nullptr, FileOps::System()));
        EXPECT_EQ(copy.texts[1], "KOPIE VON " + designation);
        std::filesystem::path archived;
        std::filesystem::create_directories(data / "archiv");
        // Move returns the new place in archived; copy.path is the old one, so the reopening below
        // uses archived.
        ASSERT_TRUE(CMixFileFolder::Move(copy.path, data / "archiv", archived, nullptr, FileOps::System()));
        items = CMixFileFolder::List(data / "archiv");
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].texts[1], "KOPIE VON " + designation);
        EXPECT_EQ(items[0].texts[4], "C25/30");

        CMixFile reopened;
        ASSERT_EQ(reopened.Load(archived), CMixFile::ReadResult::Read);
        // The prefix is part of the stored name, not something the list adds when showing it.
        EXPECT_EQ(reopened.designation, "KOPIE VON " + designation);
        EXPECT_EQ(reopened.materials.size(), 1u);
        EXPECT_TRUE(reopened.Dropped().empty());
    }
}

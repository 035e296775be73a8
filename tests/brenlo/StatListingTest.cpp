// The listing of a statistics file and its exported text.
#include "brenlo/BrenloDoc.h"
#include "brenlo/StatExport.h"
#include "brenlo/StatBrowser.h"
#include "brenlo/StatListing.h"
#include "brenlo/StatPages.h"
#include "brenlo/StatPrintPage.h"
#include "brenlo/StatZeichner.h"
#include "common/StatisticsPrintSettings.h"
#include "brenlo/StatLineDrawer.h"
#include "common/platform/FileIo.h"
#include "common/platform/RecordingDeviceContext.h"
#include "common/StringTool.h"
#include "common/kurve/RequirementSet.h"
#include "tests/support/BuiltInProgramWords.h"
#include "tests/support/LanguageTestFolder.h"
#include "tests/support/ShownWordCheck.h"
#include "tests/brenlo/ParsedStatistic.h"
#include "tests/support/SampleData.h"
#include "tests/support/StoredRecords.h"
#include "tests/trelmo/records/StatisticsRecords.h"
#include "trelmo/records/StatisticsFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

std::vector<std::string> Kinds(const std::vector<std::string>& lines)
{
    std::vector<std::string> kinds;
    for (const std::string& line : lines)
        kinds.push_back(line[0] == '{' ? "{" : line.substr(0, line.find(':') + 1));
    return kinds;
}

// The material statistics file the main program writes of the records, as brenlo lists it.
struct ListedFile
{
    explicit ListedFile(const std::vector<const CVersuch*>& records)
    {
        const std::vector<std::string> written = CStatisticsFile::MaterialLines(
            records, "M|key|12|3|20250101|20261231|0|0|0|||", *records.front(), stats_records::Now());
        std::string message;
        std::string warning;
        EXPECT_TRUE(doc.Load(FileIo::EncodeTextLines(written), "M20260401-102030.sta", message, warning)) << message;
        lines = StatListing::Build(doc.Statistik(), StatisticsPrintSettings(), table);
        zeichner.SetPositions(table);
    }

    // The first line that begins with the text.
    std::string Line(const std::string& start) const
    {
        for (const std::string& line : lines)
            if (line.rfind(start, 0) == 0)
                return line;
        ADD_FAILURE() << "no line " << start;
        return std::string();
    }

    // The line drawn on a screen.
    std::unique_ptr<RecordingDeviceContext> Drawn(const std::string& line) const
    {
        auto dc = std::make_unique<RecordingDeviceContext>(DeviceCapsTable::Screen(1600, 900), MapMode::Text);
        StatLineDrawer(zeichner).DrawLine(dc.get(), Rect{0, 0, 4000, 20}, line, nullptr);
        return dc;
    }

    CBrenloDoc doc;
    StatTabelle table;
    StatZeichner zeichner;
    std::vector<std::string> lines;
};

// The columns [left, right) of the cell a text was drawn in, on screen.
std::pair<int, int> Span(const RecordingDeviceContext& dc, const std::string& text)
{
    const DcRecord* drawn = dc.FindText(text);
    if (drawn == nullptr) {
        ADD_FAILURE() << "not drawn: " << text;
        return {0, 0};
    }
    return {drawn->rect.left, drawn->rect.right};
}

// Red bars drawn at the left edge of the cell that begins there.
int RedBarsAt(const RecordingDeviceContext& dc, int cellLeft)
{
    int bars = 0;
    for (const DcRecord* fill : dc.Find(DcRecordKind::FillSolidRect))
        bars += fill->color == StatZeichner::kRed && (fill->rect.left + fill->rect.right) / 2 == cellLeft;
    return bars;
}

std::vector<std::string> Cells(const std::string& line)
{
    return CStringTool::Split(line, "\t");
}

} // namespace

// Each limit of the "Sollwerte" row stands over the column whose values it judges, on screen
// and in the exported text: the crushed faces' > 50 % limit over "> 50", the rounded share's
// over "< 10", and the 100 mm limit over its column. Records of the sample data, the crushed
// faces entered as the editor stores them: 12-3-26006 fails the rounded share only, and brenlo
// marks that value alone.
TEST(StatListingTest, EachLimitStandsOverItsOwnColumn)
{
    const std::vector<CVersuch> stored = stored_records::Load(SampleDataFolder());
    auto record = [&stored](const char* number) {
        const CVersuch* found = stored_records::Find(stored, number);
        EXPECT_NE(found, nullptr) << number;
        return found ? *found : CVersuch();
    };
    CVersuch passes = record("12-3-25009");
    CVersuch fails = record("12-3-26006");
    ASSERT_NE(std::string(passes.GetField(Fld::MaterialRecord)).find("[VA_BRUCH|50_GE|1_LE|"), std::string::npos);
    passes.SetFieldPart(Fld::StatValues, Stat::Crushed, "95@1@80@15@4");
    passes.SetTestResult("VA_BRUCH", "8");
    fails.SetFieldPart(Fld::StatValues, Stat::Crushed, "89@3_*@74@15@8");
    fails.SetTestResult("VA_BRUCH", "9");
    const CVersuch longPass = record("12-3-26012");
    const CVersuch longFail = record("12-3-26017");
    ASSERT_NE(std::string(longFail.GetField(Fld::MaterialRecord)).find("[VA_100MM|3_LE]"), std::string::npos);

    struct Case
    {
        std::vector<const CVersuch*> records;
        const char* head;  // head row 2 of the column
        const char* limit; // its limit in the "Sollwerte" row
        const char* value; // the value of the failing test (the last test line)
        bool red;          // marked as failed
    };
    const Case cases[] = {
        {{&passes, &fails}, "> 50", ">= 50", "89", false},
        {{&passes, &fails}, "< 10", "<= 1", "3", true},
        {{&longPass, &longFail}, "länger 100mm", "<= 3", "9.5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head);
        ListedFile listed(c.records);
        const std::string heads = listed.Line("SPKO2:");
        const std::string limits = listed.Line("STATISTIK:Sollwerte:|");
        std::string failing;
        for (const std::string& line : listed.lines)
            if (line[0] == '{')
                failing = line;

        // On screen.
        const std::pair<int, int> column = Span(*listed.Drawn(heads), c.head);
        EXPECT_EQ(Span(*listed.Drawn(limits), c.limit), column) << limits;
        const auto test = listed.Drawn(failing);
        EXPECT_EQ(Span(*test, c.value), column) << failing;
        EXPECT_EQ(RedBarsAt(*test, column.first), c.red ? 1 : 0) << failing;

        // In the exported text, cell for cell.
        const std::string text = StatExport::BuildExportText("M.sta", listed.lines, listed.zeichner);
        std::vector<std::string> headCells;
        std::vector<std::string> limitCells;
        for (const std::string& line : CStringTool::Split(text, "\r\n")) {
            if (line.find("\t " + std::string(c.head) + "\t") != std::string::npos
                || line.find("\t" + std::string(c.head) + "\t") != std::string::npos)
                headCells = Cells(line);
            if (line.rfind("Sollwerte:\t", 0) == 0)
                limitCells = Cells(line);
        }
        const auto at = std::find_if(headCells.begin(), headCells.end(), [&c](const std::string& cell) {
            return cell == c.head || cell == std::string(" ") + c.head;
        });
        ASSERT_NE(at, headCells.end()) << text;
        const std::size_t index = static_cast<std::size_t>(at - headCells.begin());
        ASSERT_LT(index, limitCells.size()) << text;
        EXPECT_EQ(limitCells[index], std::string(" ") + c.limit) << text;
    }
}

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
    EXPECT_EQ(s.Value("S_PRUEFN"), "{X26;26}{;;;;;;;;;;;;}");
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
        EXPECT_EQ(s.Value("S_PRUEFN"), "{X0;0}{;;;;;;;;;;;;}");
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

namespace {

// Hands every word of the statistic's browser row, of its listing as the window draws it and of
// its printed pages to the check, in the window's or page's language.
void CheckStatistic(ShownWordCheck& words, const std::string& where, const std::vector<std::string>& lines,
                    const StatisticsPrintSettings& settings)
{
    const bool window = Language().IsGerman();
    const bool page = window || Language().PrintGerman;
    words.ForgetData();
    for (std::string line : lines) {
        // The constituents of a composition are typed names; a head shows them word by word.
        if (line.rfind("VA_RCZUS_MATERIALIEN=", 0) == 0)
            for (char& c : line)
                c = c == ',' || c == ':' ? '|' : c;
        words.AllowData(line);
    }
    const std::string file = std::string(where.find(" M ") != std::string::npos ? "M" : "T") + "20260401-102030.sta";
    words.AllowData(file);
    CBrenloDoc doc;
    std::string message;
    std::string warning;
    ASSERT_TRUE(doc.Load(FileIo::EncodeTextLines(lines), file, message, warning)) << message;
    for (const std::string& line : lines) {
        if (line.rfind("BROWSERINFO=", 0) == 0)
            for (const std::string& cell : StatBrowser::MakeRow(file, line.substr(12)).shown)
                words.Check(where + " browser", cell, window);
    }
    StatTabelle table;
    StatZeichner zeichner;
    const std::vector<std::string> listing = StatListing::Build(doc.Statistik(), settings, table);
    zeichner.SetPositions(table);
    RecordingDeviceContext screen(DeviceCapsTable::Screen(1600, 900), MapMode::Text);
    for (const std::string& line : listing)
        StatLineDrawer(zeichner).DrawLine(&screen, Rect{0, 0, 4000, 20}, line, nullptr);
    for (const std::string& text : screen.Texts())
        words.Check(where + " window", text, window);

    StatTabelle printedTable;
    printedTable.Build(doc.Statistik(), 21000, StatMasse(), false);
    const std::vector<StatPageInfo> pages = StatPages::Paginate(doc.Statistik(), printedTable, 28900, true);
    for (std::size_t k = 0; k < pages.size(); ++k) {
        RecordingDeviceContext dc;
        StatPrintPage::Draw(dc, Rect{0, 0, 21000, -29700}, pages[k], static_cast<int>(k) + 1,
                            static_cast<int>(pages.size()), doc, printedTable, settings, RequirementSet());
        for (const std::string& text : dc.Texts())
            words.Check(where + " page " + std::to_string(k + 1), text, page);
    }
}

} // namespace

// The statistics files a main program writes of the sample records, a material statistics of
// each material and a period statistics of them all, written by a German and by an English
// program and each opened in German, in English and by an English program that prints German:
// the listing the window draws and the statistics browser's row are in the window's language,
// the pages in the page's. A built-in definition's name, kind and test type are its words,
// stored or not.
TEST(StatListingTest, SampleStatisticsShowAndPrintInTheReadersLanguage)
{
    const std::filesystem::path shipped = SourceRoot() / "lang" / "QaloLang-en.txt";
    ShownWordCheck words(shipped);
    AddBuiltInProgramWords(words);
    const std::vector<CVersuch> stored = stored_records::Load(SampleDataFolder());
    std::map<std::string, std::vector<const CVersuch*>> materials;
    std::vector<const CVersuch*> all;
    for (const CVersuch& r : stored) {
        materials[r.GetFieldPart(Fld::ListTexts, ListCol::Designation)].push_back(&r);
        all.push_back(&r);
    }
    StatisticsPrintSettings settings;
    settings.Print.fill(true);
    struct Pass
    {
        const char* code;
        bool printGerman;
    };
    LanguageTestFolder language;
    std::filesystem::copy_file(shipped, language.FileOf("en"));
    int ballast = 0;
    for (const char* writer : {"de", "en"}) {
        Language().LanguageCode = writer;
        Language().PrintGerman = false;
        // A material statistics of the plant's own tests, a period statistics of the site's.
        std::vector<std::pair<std::string, std::vector<std::string>>> files;
        for (const auto& [name, records] : materials) {
            files.emplace_back("M " + name,
                               CStatisticsFile::MaterialLines(records, "M|key|12|3|20000101|20991231|1|0|0|||",
                                                              *records.front(), stats_records::Now()));
            ballast += name.find("Gleisschotter") != std::string::npos;
        }
        files.emplace_back(
            "T", CStatisticsFile::PeriodLines(all, "T|12|12|3|20000101|20991231|0|1|0|||", stats_records::Now()));
        for (const Pass pass : {Pass{"de", false}, Pass{"en", false}, Pass{"en", true}}) {
            Language().LanguageCode = pass.code;
            Language().PrintGerman = pass.printGerman;
            for (const auto& [name, lines] : files)
                CheckStatistic(words,
                               std::string(writer) + " file, " + pass.code
                                   + (pass.printGerman ? " printed German " : " ") + name,
                               lines, settings);
        }
    }
    EXPECT_GT(ballast, 0);
    EXPECT_EQ(words.Faults(), "") << "texts not in the window's or page's language";
}

// Every sample record, and copies pushed to the layout's limits, printed through Qt into one PDF
// file and read back word by word with pdftotext -bbox: no two words print over each other, no
// word lies outside the sheet, and every result row and sieve-loss warning is on paper.
#include "common/StringTool.h"
#include "common/StoredText.h"
#include "tests/support/LanguageTestFolder.h"
#include "tests/support/PdfSheets.h"
#include "tests/trelmo/ui/ReportPdf.h"
#include "trelmo/editors/WbsMassModel.h"
#include "trelmo/editors/WbsSizeModel.h"
#include "trelmo/report/PageCTextIds.h"
#include "trelmo/report/PrintPages.h"
#include "trelmo/report/ReportDrawing.h"
#include "trelmo/report/ReportTextIds.h"
#include "trelmo/report/StoredProgramText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace report_pdf;
using namespace pdf_sheets;

namespace {

// A plain number: the charts write their points' values onto their grid lines.
bool IsNumber(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789.,-") == std::string::npos;
}

// The test number of the limit record that prints the older crushed-faces form.
const char* const kOlderCrushedFaces = "99-LIM-016";

std::set<std::string> WordsOf(std::initializer_list<int> ids, std::initializer_list<const char*> germans)
{
    std::set<std::string> words;
    auto german = germans.begin();
    for (int id : ids) {
        std::istringstream in(MakeTranslatedText(id, *german++));
        for (std::string w; in >> w;)
            words.insert(w);
    }
    return words;
}

// What the layout itself sets over each other, kept as it is: the older crushed-faces form
// prints as it always did, since stored records rely on it. Its heads "vollrundflächig" and
// "bruchflächig" stand 0.6 mm under the groups' "gebrochene", "gebr. Oberfläche" under "Summe",
// and the rule between the two right groups starts above "bruchflächig". Nothing else.
struct KeptByLayout
{
    std::set<std::string> lower = WordsOf({kTextOlderFullyRounded, kTextOlderCrushed, kTextOlderSumSurface},
                                          {"vollrundflächig", "bruchflächig", "gebr. Oberfläche"});
    std::set<std::string> upper = WordsOf({kTextOlderCrushedHead, kTextOlderSum}, {"gebrochene", "Summe"});
    std::set<std::string> crossed = WordsOf({kTextOlderCrushed}, {"bruchflächig"});

    bool Overlap(const std::string& record, const Word& a, const Word& b) const
    {
        return record == kOlderCrushedFaces
            && ((lower.count(a.text) && upper.count(b.text)) || (lower.count(b.text) && upper.count(a.text)));
    }
    bool Crossing(const std::string& record, const Word& w) const
    {
        return record == kOlderCrushedFaces && crossed.count(w.text);
    }
};

// The words of every sheet inside the sheet, clear of each other (and apart on a line) and of
// the rules, but for what the layout keeps; the text and the number of sheets of each record, a
// record's sheets running from one naming its test number to the next.
void CheckSheets(const std::vector<Sheet>& sheets, const std::vector<CVersuch*>& selected,
                 std::map<std::string, std::string>& textOf, std::map<std::string, int>& sheetsOf)
{
    const KeptByLayout kept;
    std::string current;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const Sheet& sheet = sheets[i];
        for (const CVersuch* r : selected) {
            const std::string number = r->GetFieldPart(Fld::Basic, Basic::TestNumber);
            if (!number.empty() && (" " + sheet.text).find(" " + number + " ") != std::string::npos) {
                current = number;
                break;
            }
        }
        textOf[current] += sheet.text + " ";
        ++sheetsOf[current];

        for (const Word& w : sheet.words) {
            EXPECT_TRUE(w.xMin >= -0.5 && w.yMin >= -0.5 && w.xMax <= sheet.width + 0.5 && w.yMax <= sheet.height + 0.5)
                << "sheet " << i + 1 << " (" << current << "): outside the sheet " << Describe(w);
        }
        for (std::size_t a = 0; a < sheet.words.size(); ++a) {
            for (std::size_t b = a + 1; b < sheet.words.size(); ++b) {
                EXPECT_FALSE(Overlap(sheet.words[a], sheet.words[b])
                             && !kept.Overlap(current, sheet.words[a], sheet.words[b]))
                    << "sheet " << i + 1 << " (" << current << "): " << Describe(sheet.words[a]) << " over "
                    << Describe(sheet.words[b]);
                EXPECT_FALSE(RunTogether(sheet.words[a], sheet.words[b]))
                    << "sheet " << i + 1 << " (" << current << "): " << Describe(sheet.words[a]) << " against "
                    << Describe(sheet.words[b]);
            }
        }
        for (const Word& w : sheet.words) {
            if (IsNumber(w.text) || kept.Crossing(current, w))
                continue;
            for (const Rule& rule : sheet.rules)
                EXPECT_FALSE(Crosses(rule, w))
                    << "sheet " << i + 1 << " (" << current << "): " << Describe(rule) << " through " << Describe(w);
            if (const Word* next = NextOnLine(sheet.words, w)) {
                for (const Rule& rule : sheet.rules)
                    EXPECT_FALSE(RuleBetween(rule, w, *next))
                        << "sheet " << i + 1 << " (" << current << "): " << Describe(rule) << " between " << Describe(w)
                        << " and " << Describe(*next);
            }
        }
    }
}

// The groups in braces of a result list, each split at "@".
std::vector<std::vector<std::string>> ResultRows(const CVersuch& r)
{
    std::string list = r.GetFieldPart(Fld::ShapeSettings, 0) + r.GetFieldPart(Fld::ShapeSettings, 1);
    for (int p : {2, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24})
        list += r.GetFieldPart(Fld::ShapeSettings, p).empty() ? "" : "{" + r.GetFieldPart(Fld::ShapeSettings, p) + "}";
    std::vector<std::vector<std::string>> rows;
    for (std::size_t open = list.find('{'); open != std::string::npos; open = list.find('{', open + 1)) {
        const std::size_t close = list.find('}', open);
        if (close == std::string::npos)
            break;
        std::vector<std::string> cells;
        std::istringstream group(list.substr(open + 1, close - open - 1));
        for (std::string cell; std::getline(group, cell, '@');)
            cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

std::vector<std::string> Tokens(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string t; in >> t;)
        out.push_back(t);
    return out;
}

CVersuch* Find(std::vector<CVersuch>& records, const std::function<bool(const CVersuch&)>& match)
{
    for (CVersuch& r : records) {
        if (match(r))
            return &r;
    }
    return nullptr;
}

std::string Rows(int count, const std::string& label, int firstCategory)
{
    std::string list;
    for (int i = 1; i <= count; ++i) {
        const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
        list += "{" + label + " " + n + ":@" + std::to_string(i) + "@" + std::to_string(40 + i)
            + ".0@<= " + std::to_string(60 + i) + "@" + (i % 3 == 0 ? "1" : "2") + "@"
            + (firstCategory > 0 ? "G<t>C<n>" + std::to_string(firstCategory + i) + "/20" : "") + "}";
    }
    return list;
}

const std::string kCustomer = "Kieswerke Oberrhein GmbH & Co. KG, Niederlassung Kehl-Sundheim, Werk 2";
const std::string kRegulation = "TL Gestein-StB 04/23, Anhang H, Tabelle 3, Lieferkörnung für Tragschichten ohne "
                                "Bindemittel, Kategorie G_A 85";

// Copies of sample records pushed to the layout's limits, test numbers 99-LIM-...
std::vector<CVersuch> LimitRecords(std::vector<CVersuch>& samples)
{
    std::vector<CVersuch> limits;
    auto copy = [&](const std::function<bool(const CVersuch&)>& match, const std::string& number) -> CVersuch* {
        CVersuch* found = Find(samples, match);
        if (!found)
            return nullptr;
        limits.push_back(*found);
        limits.back().SetFieldPart(Fld::Basic, Basic::TestNumber, number);
        return &limits.back();
    };
    auto pageA = [](const CVersuch& r) {
        return PageLettersOf(r).find('A') != std::string::npos && !r.IsWashedSieving()
            && r.GetFieldPart(Fld::GradingResults, Grading::SetUp) != "1";
    };
    limits.reserve(20);
    const std::string& customer = kCustomer;
    const std::string& regulation = kRegulation;
    const std::string remark = "Probe vom Förderband nach der Siebanlage entnommen#CRLF#zweite Zeile#CRLF#"
                               "dritte Zeile der Bemerkung, die so lang ist, dass sie über das Unterschriftsfeld "
                               "hinausreichen würde#CRLF#vierte#CRLF#fünfte Zeile#CRLF#sechste Zeile";
    if (CVersuch* r = copy(pageA, "99-LIM-001")) {
        r->SetFieldPart(Fld::Basic, Basic::PrintRemark, remark);
        r->SetFieldPart(Fld::SievingResults, SieveRes::Method, "3");
    }
    if (CVersuch* r = copy(pageA, "99-LIM-002")) {
        r->SetFieldPart(Fld::ShapeSettings, 0, Rows(26, "Siebdurchgang", 0));
        r->SetFieldPart(Fld::ShapeSettings, 1, "{Plattigkeit FI 22:@@22@<= 20@1@}{Kornform SI 15:@@12@<= 15@2@}");
        r->SetFieldPart(Fld::SievingOptions, Sieving::LossPercent, "1.5");
        std::string values;
        for (int i = 1; i <= 12; ++i)
            values += "Kennwert K" + std::to_string(i) + " [-]:@" + std::to_string(i) + ".25@";
        r->SetFieldPart(Fld::GradingResults, Grading::Characteristics, values);
        r->SetFieldPart(Fld::Basic, Basic::PrintRemark, remark);
        r->SetFieldPart(Fld::SievingResults, SieveRes::Method, "4");
    }
    if (CVersuch* r = copy(pageA, "99-LIM-003")) {
        r->SetFieldPart(Fld::Basic, Basic::CustomerName, customer);
        r->SetFieldPart(Fld::ListTexts, ListCol::Standard, regulation);
        r->SetFieldPart(Fld::MaterialTexts, Marks::Designation,
                        "Frostschutzmaterial 0/32 aus Kies und Sand, gebrochen, mit Zusatz von Recycling-Baustoff");
        r->SetFieldPart(Fld::Basic, Basic::PrintRemark, remark);
    }
    if (CVersuch* r =
            copy([](const CVersuch& v) { return v.IsGleisschotterTest() && v.IsWashedSieving(); }, "99-LIM-004")) {
        r->SetFieldPart(Fld::MaterialTexts, Marks::Undersize, "1");
        r->SetFieldPart(Fld::ShapeSettings, 0, r->GetFieldPart(Fld::ShapeSettings, 0) + "{@22,4 - 63@4.0@<= 5@2@}");
        r->SetFieldPart(Fld::Basic, Basic::PrintRemark, remark);
    }
    {
        // Armourstone mass distribution with a long header: 220 stones on pages E and F.
        CVersuch r;
        r.SetFieldRaw(Fld::MaterialLine, "SDM;;Wasserbausteine;;;;;;[SDM-4011]");
        r.SetTestList("[VA_WBS:9]");
        WbsMassModel model;
        model.LoadText("");
        model.ClassName = "HMB 300/1000";
        model.WeightClass = 2;
        for (int i = 0; i < 12; ++i) {
            model.Mass[i] = std::to_string(300 + 61 * i) + ".5";
            model.Length[i] = "110";
            model.Thickness[i] = "55";
            model.NormaliseStone(i);
        }
        model.SaveValueText();
        r.SetFieldRaw(Fld::Armourstone, model.ValueText);
        r.SetFieldPart(Fld::Basic, Basic::TestNumber, "99-LIM-005");
        r.SetFieldPart(Fld::Basic, Basic::CustomerName, customer);
        r.SetFieldPart(Fld::ListTexts, ListCol::Standard, regulation + ", " + regulation);
        limits.push_back(r);
    }
    // Set-up 1 (a second sieving) with categories in the result table.
    if (CVersuch* r = copy(pageA, "99-LIM-006")) {
        r->SetFieldPart(Fld::GradingResults, Grading::SetUp, "1");
        r->SetFieldPart(Fld::ShapeSettings, 0, Rows(8, "Durchgang", 80));
    }
    // A washed sieving with ten requirement rows, six secondary rows, eight characteristic
    // values, a loss >= 1 % and a regulation of three lines.
    if (CVersuch* r = copy(
            [](const CVersuch& v) {
                return PageLettersOf(v).find('A') != std::string::npos && v.IsWashedSieving()
                    && !v.IsGleisschotterTest();
            },
            "99-LIM-007")) {
        r->SetFieldPart(Fld::ShapeSettings, 0, Rows(10, "Anforderung", 0));
        std::string second;
        for (int i = 1; i <= 6; ++i)
            second += "{Nebenprüfung N" + std::to_string(i) + ":@@" + std::to_string(10 + i) + "@<= 20@2@}";
        r->SetFieldPart(Fld::ShapeSettings, 1, second);
        std::string values;
        for (int i = 1; i <= 8; ++i)
            values += "Kennwert W" + std::to_string(i) + " [-]:@" + std::to_string(i) + ".5@";
        r->SetFieldPart(Fld::GradingResults, Grading::Characteristics, values);
        r->SetFieldPart(Fld::SievingOptions, Sieving::LossPercent, "1.2");
        r->SetFieldPart(Fld::ListTexts, ListCol::Standard, regulation + ", Ergänzung 2");
    }
    // Set-up 1 whose rows name no category: the column's head alone sets its room.
    if (CVersuch* r = copy(pageA, "99-LIM-008")) {
        r->SetFieldPart(Fld::GradingResults, Grading::SetUp, "1");
        r->SetFieldPart(Fld::ShapeSettings, 0, Rows(4, "Durchgang", 0));
    }
    // Set-up 1 whose categories are wider than the room right of the result labels.
    if (CVersuch* r = copy(pageA, "99-LIM-011")) {
        r->SetFieldPart(Fld::GradingResults, Grading::SetUp, "1");
        std::string rows;
        for (int i = 1; i <= 4; ++i)
            rows += "{Durchgang 0" + std::to_string(i) + ":@" + std::to_string(i) + "@4" + std::to_string(i) + "@<= 6"
                + std::to_string(i) + "@2@G<t>C<n>90/15, G<t>TC<n>10, f<t>" + std::to_string(i) + "<n>, G<t>A<n>85}";
        r->SetFieldPart(Fld::ShapeSettings, 0, rows);
    }
    // Page A with the header, the remark's six lines under the sieving method's two and further
    // result rows all at once: the bottom zone grows highest.
    if (CVersuch* r = copy(pageA, "99-LIM-009")) {
        r->SetFieldPart(Fld::Basic, Basic::CustomerName, customer);
        r->SetFieldPart(Fld::ListTexts, ListCol::Standard, regulation);
        r->SetFieldPart(Fld::Basic, Basic::PrintRemark,
                        "Probe vom Förderband entnommen#CRLF#zweite Zeile#CRLF#dritte Zeile#CRLF#vierte "
                        "Zeile#CRLF#fünfte Zeile#CRLF#sechste Zeile");
        r->SetFieldPart(Fld::SievingResults, SieveRes::Method, "3");
        r->SetFieldPart(Fld::ShapeSettings, 1, Rows(6, "Nebenwert", 0));
    }
    // Railway ballast whose regulation needs two lines beside the title box.
    if (CVersuch* r = copy([](const CVersuch& v) { return v.IsGleisschotterTest(); }, "99-LIM-010"))
        r->SetFieldPart(Fld::MaterialTexts, Marks::Standard,
                        "DIN EN 13450:2013-08 / DBS 918061:2019-06 mit Anhang B und Ergänzung 2");
    // Railway ballast whose header values each wrap: the chart gives way downward.
    if (CVersuch* r = copy([](const CVersuch& v) { return v.IsGleisschotterTest(); }, "99-LIM-013")) {
        r->SetFieldPart(Fld::MaterialTexts, Marks::Standard,
                        "DIN EN 13450:2013-08 / DBS 918061:2019-06 mit Anhang B, Ergänzung 2 und Änderung 1");
        r->SetFieldPart(Fld::Basic, BallastBasic::PlaceText,
                        "Werk Hartfels Süd an der Bahnverladung Gleis 4, Übergabestelle der Verladeanlage");
        r->SetFieldPart(Fld::Basic, BallastBasic::Weather,
                        "bedeckt, leichter Nieselregen am Vormittag, am Nachmittag trocken bei 12 °C und Westwind");
        r->SetFieldPart(Fld::Basic, BallastBasic::BlastPile,
                        "Sprenghaufwerk S-112 aus der zweiten Sohle, Abbauabschnitt Nordost, Sprengung vom 12.03.");
        r->SetFieldPart(Fld::Basic, BallastBasic::ReportNumber, "52");
        r->SetFieldPart(Fld::Basic, BallastBasic::Year, "2025");
    }
    {
        // Armourstone size distribution: its requirement table's heads stand 15 mm apart.
        CVersuch r;
        r.SetFieldRaw(Fld::MaterialLine, "SDM;;Wasserbausteine;;;;;;[SDM-4011]");
        r.SetTestList("[VA_WBS:9]");
        WbsSizeModel model;
        model.LoadText("");
        const char* masses[] = {"", "", "14.5", "88", "162.5", "145", "52", "9.5", "", "4", "2.5"};
        for (int i = 0; i < WbsSizeModel::kRows; ++i)
            model.Mass[i] = masses[i];
        model.Recalculate();
        model.SaveValueText();
        r.SetFieldRaw(Fld::Armourstone, model.ValueText);
        r.SetFieldPart(Fld::Basic, Basic::TestNumber, "99-LIM-012");
        limits.push_back(r);
    }
    // Railway ballast, dry, whose 63 and 50 mm passings are tolerated: the note beside the
    // table and the three sample masses, 10 kg without loss.
    if (CVersuch* r = copy(
            [](const CVersuch& v) {
                return v.IsGleisschotterTest() && !v.IsWashedSieving()
                    && v.GetFieldPart(Fld::GradingResults, Grading::SieveLabels)
                    == "80.0;63.0;50.0;40.0;31.5;22.4;0.5;< 0.5";
            },
            "99-LIM-014")) {
        r->SetFieldPart(Fld::MaterialTexts, Marks::BallastTolerance, "1");
        const std::pair<int, const char*> grading[] = {
            {Grading::Passings, "100.0;100.0;99.6;52.0;13.0;2.0;0.5;0.0"},
            {Grading::Masses, "0.0;0.0;40.0;4760.0;3900.0;1100.0;150.0;50.0"},
            {Grading::Percentages, "0.0;0.0;0.4;47.6;39.0;11.0;1.5;0.5"},
            {Grading::PassingTexts, "100.0;100.0;99.6;52.0;13.0;2.0;0.5;-"},
            {Grading::SampleMass, "10000.0"},
            {Grading::MassBefore, "10000.0"},
            {Grading::Loss, "0.0"},
            {Grading::MassSum, "10000.0"}};
        for (const auto& [part, text] : grading)
            r->SetFieldPart(Fld::GradingResults, part, text);
        // The tolerated sieves fail their category; the others hold the new passings.
        std::string groups = r->GetFieldPart(Fld::ShapeSettings, 0);
        for (const auto& [from, to] : {std::pair{"@63@98.6@97-99@2@", "@63@100.0@97-99@1@"},
                                       {"@50@83.4@65-99@2@", "@50@99.6@65-99@1@"},
                                       {"@31.5@12.7@", "@31.5@13.0@"},
                                       {"@22.4@1.5@", "@22.4@2.0@"},
                                       {"@0.5@0.2@", "@0.5@0.5@"}})
            CStringTool::FindReplace(groups, from, to, true);
        r->SetFieldPart(Fld::ShapeSettings, 0, groups);
    }
    // Organic matter, lighter than the reference: the longest colour sentence.
    if (CVersuch* r = copy(pageA, "99-LIM-015"))
        r->SetFieldRaw(Fld::Organic,
                       "farblos bis gelb|0|Farbe: farblos bis gelb; heller als Farbbezugslösung|"
                       "Frei von organischen Stoffen/nur unbedenkliche Mengen.|1");
    // The older crushed-faces form (no method stored), its fractions labelled from part 8.
    if (CVersuch* r = copy(
            [](const CVersuch& v) {
                return PageLettersOf(v).find('C') != std::string::npos && !v.GetFieldPart(Fld::Crushed, 20).empty();
            },
            kOlderCrushedFaces)) {
        r->SetFieldPart(Fld::Crushed, 19, "");
        r->SetFieldPart(Fld::Crushed, 8,
                        "4/5,6\xC2\xBF"
                        "5,6/8\xC2\xBF"
                        "8/11,2");
    }
    return limits;
}

// Every sample record and every limit record printed into one PDF file in the current language
// and read back: no word over another, off the sheet or crossed by a rule, and nothing left out.
void PrintAndCheck(const std::string& suite, const char* keep)
{
    std::vector<CVersuch> samples = SampleRecords();
    ASSERT_FALSE(samples.empty());
    std::vector<CVersuch> limits = LimitRecords(samples);
    std::string made;
    for (const CVersuch& r : limits)
        made += r.GetFieldPart(Fld::Basic, Basic::TestNumber) + " ";
    ASSERT_EQ(limits.size(), 16u) << "a sample record to start a limit case from is missing: " << made;
    const std::string& customer = kCustomer;
    const std::string& regulation = kRegulation;

    std::vector<CVersuch*> selected;
    for (CVersuch& r : samples)
        selected.push_back(&r);
    for (CVersuch& r : limits)
        selected.push_back(&r);
    PrintRun run(suite, selected);
    ASSERT_TRUE(run.Print(suite + ".pdf", keep));
    const std::vector<Sheet> sheets = ReadSheets(run.pdf);
    ASSERT_FALSE(sheets.empty());

    std::map<std::string, std::string> textOf;
    std::map<std::string, int> sheetsOf;
    CheckSheets(sheets, selected, textOf, sheetsOf);

    for (const CVersuch* r : selected) {
        if (PageLettersOf(*r).find('A') == std::string::npos)
            continue;
        const std::string number = r->GetFieldPart(Fld::Basic, Basic::TestNumber);
        const std::string& text = textOf[number];
        ASSERT_FALSE(text.empty()) << number;
        for (const std::vector<std::string>& row : ResultRows(*r)) {
            for (std::size_t c : {std::size_t{0}, std::size_t{2}}) {
                if (c >= row.size())
                    continue;
                // A label the programs stored prints in the page's language.
                const std::string cell = c == 0 ? StoredProgramText::Label(row[c]) : row[c];
                for (const std::string& token : Tokens(cell)) {
                    // Values lose trailing zeros on paper ("41.0" prints "41").
                    std::string word = token;
                    if (c == 2 && word.find('.') != std::string::npos) {
                        word.erase(word.find_last_not_of('0') + 1);
                        if (!word.empty() && word.back() == '.')
                            word.pop_back();
                    }
                    EXPECT_NE((" " + text).find(" " + word), std::string::npos)
                        << number << ": result row \"" << row[0] << "\" lacks \"" << word << "\"";
                }
            }
        }
        const std::string loss = r->GetFieldPart(Fld::SievingOptions, Sieving::LossPercent);
        const std::string warning =
            MakeTranslatedText(6121, "Der Siebverlust ist >= 1 M.-%, die Siebung muss wiederholt werden");
        if (!loss.empty() && std::atof(loss.c_str()) >= 1.0) {
            EXPECT_NE(text.find(warning), std::string::npos) << number;
        }
    }

    // The 26 rows continue on a second sheet of page A, counted in the page numbers.
    EXPECT_GE(sheetsOf["99-LIM-002"], 2);
    EXPECT_NE(textOf["99-LIM-002"].find(MakeTranslatedText(6134, "Seite") + " 2 " + MakeTranslatedText(6135, "von")
                                        + " " + std::to_string(sheetsOf["99-LIM-002"])),
              std::string::npos);
    // Long header values whole.
    for (const char* number : {"99-LIM-003", "99-LIM-005", "99-LIM-009"})
        for (const std::string& token : Tokens(customer + " " + regulation))
            EXPECT_NE(textOf[number].find(token), std::string::npos) << number << ": " << token;
    // Every remark line and the sieving method's note.
    for (const char* number : {"99-LIM-001", "99-LIM-002", "99-LIM-003", "99-LIM-004"})
        for (const char* words : {"entnommen", "zweite", "hinausreichen", "würde", "vierte", "fünfte", "sechste"})
            EXPECT_NE(textOf[number].find(words), std::string::npos) << number << ": " << words;
    for (const char* number : {"99-LIM-001", "99-LIM-009"})
        EXPECT_NE(textOf[number].find(MakeTranslatedText(kTextMethodTwoSievings, "zwei Siebungen ermittelt")),
                  std::string::npos)
            << number;
    EXPECT_NE(textOf["99-LIM-009"].find("sechste Zeile"), std::string::npos);
    for (const char* word : {"Anhang", "Ergänzung"})
        EXPECT_NE(textOf["99-LIM-010"].find(word), std::string::npos) << word;
    for (const char* word : {"Änderung", "Verladeanlage", "Westwind", "Nordost,"})
        EXPECT_NE(textOf["99-LIM-013"].find(word), std::string::npos) << word;
    // The tolerance note and the three sample masses beside it, the organic sentence and the
    // older form's row labels, whole.
    const std::string note = MakeTranslatedText(6272, "Die Körnung erfüllt die Anforderungen") + " "
        + MakeTranslatedText(6277, "bis 100 M.-% toleriert.") + " " + MakeTranslatedText(6131, "Probe vor Siebung")
        + " " + MakeTranslatedText(6133, "Probe nach Siebung");
    for (const std::string& token : Tokens(note))
        EXPECT_NE(textOf["99-LIM-014"].find(token), std::string::npos) << token;
    const std::vector<std::string> ballast = Tokens(textOf["99-LIM-014"]);
    EXPECT_GE(std::count(ballast.begin(), ballast.end(), "10000"), 2); // before and after sieving
    for (const std::string& token : Tokens(kTextOrganicLighter.Printed() + " " + kTextOrganicHarmless.Printed()))
        EXPECT_NE(textOf["99-LIM-015"].find(token), std::string::npos) << token;
    EXPECT_NE(textOf[kOlderCrushedFaces].find(MakeTranslatedText(kTextOlderRequiredMet, "Sollw. erfüllt?")),
              std::string::npos);
    // The basic-data editor's "not chosen" prints as nothing beside "Prüfart:".
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        for (const Word& label : sheets[i].words) {
            if (label.text != MakeTranslatedText(6110, "Prüfart:"))
                continue;
            for (const Word& value : sheets[i].words)
                EXPECT_FALSE(value.text == "-1" && std::abs(value.yMax - label.yMax) < 2 && value.xMin > label.xMax)
                    << "sheet " << i + 1;
        }
    }
}

} // namespace

TEST(ReportLayoutLimits, NoWordOverprintedOrOffTheSheetAndNothingLeftOut)
{
    // QALO_LIMITS_PDF=<file> keeps the file, to look at it.
    PrintAndCheck("grenzen", "QALO_LIMITS_PDF");
}

TEST(ReportLayoutLimits, TheSameInEnglish)
{
    LanguageTestFolder language;
    language.UseShippedEnglish();
    ASSERT_EQ(MakeTranslatedText(6137, "Siebgröße"), "Sieve size");
    PrintAndCheck("limits-en", "QALO_LIMITS_PDF_EN");
}

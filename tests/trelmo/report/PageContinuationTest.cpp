// Lists too long for their page go on on following sheets of the same letter: every item once,
// the header again on each sheet, and the sheets counted in "Seite n von m".
#include "ReportTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace reporttest;

namespace {

// The record's sheets laid out and drawn on the typical printer's page; the texts of each.
struct Printed
{
    std::vector<std::unique_ptr<CDruckSeite>> sheets;
    std::vector<std::vector<std::string>> texts;
    std::vector<std::string> outside;                              // what a sheet drew outside the page
    std::vector<std::vector<std::pair<std::string, int>>> bottoms; // each text with its cell's bottom
};

Printed Print(CVersuch& record)
{
    Printed p;
    RecordingDeviceContext dc(TypicalPrinter());
    const Rect rect = PrintableRect(dc);
    BuildPrintPages(record, p.sheets, rect, &PlainSettings());
    for (auto& sheet : p.sheets) {
        dc.ClearRecords();
        sheet->PrintPage(dc, rect);
        p.texts.push_back(dc.Texts());
        for (const std::string& what : OutsidePage(dc, rect))
            p.outside.push_back(what);
        p.bottoms.emplace_back();
        for (const DcRecord* r : dc.Find(DcRecordKind::TextOut)) {
            const Extent e = ExtentOf(*r);
            if (!e.Empty())
                p.bottoms.back().emplace_back(r->text, static_cast<int>(e.bottom));
        }
        EXPECT_TRUE(dc.StateIsAsConstructed()) << dc.StateChangesSinceConstruction();
    }
    return p;
}

int Count(const Printed& p, const std::string& text)
{
    int n = 0;
    for (const auto& sheet : p.texts)
        n += static_cast<int>(std::count(sheet.begin(), sheet.end(), text));
    return n;
}

bool On(const Printed& p, std::size_t sheet, const std::string& text)
{
    const auto& t = p.texts.at(sheet);
    return std::find(t.begin(), t.end(), text) != t.end();
}

CVersuch GradingRecord()
{
    CVersuch r = SampleWithPages("A");
    r.SetFieldPart(Fld::Basic, Basic::TestNumber, "12-3-99077");
    return r;
}

} // namespace

TEST(PageContinuation, ResultRowsAndTheSieveLossWarningGoOnOnASecondSheet)
{
    CVersuch record = GradingRecord();
    std::string rows;
    for (int i = 1; i <= 26; ++i)
        rows += "{Zeile " + std::to_string(i) + ":@" + std::to_string(i) + "@5" + std::to_string(i) + ".0@<= 90@2@}";
    record.SetFieldPart(Fld::ShapeSettings, 0, rows);
    record.SetFieldPart(Fld::ShapeSettings, 1, "{Plattigkeit FI 22:@@22@<= 20@1@}{Kornform SI:@@12@<= 15@2@}");
    record.SetFieldPart(Fld::SievingOptions, Sieving::LossPercent, "1.5");
    record.SetFieldPart(Fld::Basic, Basic::PrintRemark, "eins#CRLF#zwei#CRLF#drei#CRLF#vier#CRLF#fünf#CRLF#sechs");
    record.SetFieldPart(Fld::SievingResults, SieveRes::Method, "4");
    Printed p = Print(record);
    ASSERT_EQ(p.sheets.size(), 2u);
    EXPECT_EQ(p.sheets[1]->PageLetter(), 'A');
    EXPECT_EQ(p.sheets[1]->Continuation(), 1);
    EXPECT_TRUE(On(p, 0, "Seite 1 von 2"));
    EXPECT_TRUE(On(p, 1, "Seite 2 von 2"));
    // Each row once; the header and the table head again on the second sheet.
    for (int i = 1; i <= 26; ++i)
        EXPECT_EQ(Count(p, "Zeile " + std::to_string(i) + ":"), 1) << i;
    EXPECT_EQ(Count(p, "Plattigkeit FI 22:"), 1);
    EXPECT_EQ(Count(p, "*** Der Siebverlust ist >= 1 M.-%, die Siebung muss wiederholt werden"), 1);
    EXPECT_TRUE(On(p, 1, "*** Der Siebverlust ist >= 1 M.-%, die Siebung muss wiederholt werden"));
    EXPECT_TRUE(On(p, 1, "12-3-99077"));
    EXPECT_TRUE(On(p, 1, "Siebe [mm]"));
    // Page-1 items only on the first sheet; nothing reaches into them or off the page.
    EXPECT_EQ(Count(p, "KORNSUMMENLINIE"), 1);
    EXPECT_EQ(Count(p, "Bemerkung:"), 1);
    for (const auto& [text, bottom] : p.bottoms[0]) {
        if (text.rfind("Zeile", 0) == 0 || text.rfind("Plattigkeit", 0) == 0 || text.rfind("***", 0) == 0) {
            EXPECT_GE(bottom, p.sheets[0]->Layout().BottomZoneRect.top) << text;
        }
    }
    EXPECT_EQ(p.outside, std::vector<std::string>{});
    // The remark's six lines under the method's two.
    for (const char* line : {"eins", "zwei", "drei", "vier", "fünf", "sechs"})
        EXPECT_EQ(Count(p, line), 1) << line;
}

TEST(PageContinuation, SieveRowsAndCharacteristicValuesContinueInOrder)
{
    CVersuch record = GradingRecord();
    std::string sizes, masses;
    for (int i = 0; i < 70; ++i) {
        sizes += (i ? ";" : "") + std::to_string(200 - i);
        masses += (i ? ";" : "") + std::to_string(1000 + i) + ".0";
    }
    record.SetFieldPart(Fld::GradingResults, Grading::SieveLabels, sizes);
    record.SetFieldPart(Fld::GradingResults, Grading::Masses, masses);
    record.SetFieldPart(Fld::GradingResults, Grading::MassSum, "99999.9");
    std::string values;
    for (int i = 0; i < 60; ++i)
        values += "Kennwert " + std::to_string(i) + ":@" + std::to_string(i) + ".5@";
    record.SetFieldPart(Fld::GradingResults, Grading::Characteristics, values);
    Printed p = Print(record);
    ASSERT_GE(p.sheets.size(), 2u);
    for (std::size_t s = 0; s < p.sheets.size(); ++s)
        EXPECT_TRUE(On(p, s, "Seite " + std::to_string(s + 1) + " von " + std::to_string(p.sheets.size()))) << s;
    for (int i = 0; i < 70; ++i)
        EXPECT_EQ(Count(p, std::to_string(1000 + i) + ".0"), 1) << i;
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(Count(p, "Kennwert " + std::to_string(i) + ":"), 1) << i;
    EXPECT_EQ(Count(p, "99999.9"), 1);
    // The sum row closes the table on the last sheet that carries rows.
    EXPECT_TRUE(On(p, p.sheets.size() - 1, "99999.9") || !On(p, p.sheets.size() - 1, "1069.0"));
    EXPECT_EQ(p.outside, std::vector<std::string>{});
    RecordingDeviceContext printer(TypicalPrinter());
    for (std::size_t s = 1; s < p.sheets.size(); ++s) {
        for (const auto& [text, bottom] : p.bottoms[s]) {
            if (text != CDruckSeite::kVersionText && text.rfind("Seite ", 0) != 0) {
                EXPECT_GE(bottom, PrintableRect(printer).bottom + 300) << s << ": " << text;
            }
        }
    }
}

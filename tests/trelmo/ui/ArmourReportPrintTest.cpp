// Pages E and F of armourstone records printed through Qt's printer into a PDF file, read
// back with the poppler tools.
#include "tests/trelmo/ui/ReportPdf.h"
#include "trelmo/editors/WbsMassModel.h"
#include "trelmo/editors/WbsSizeModel.h"
#include "trelmo/records/RecordFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace report_pdf;

namespace {

// The sample data folder's armourstone record (LMB 10/60 granite), still without results.
CVersuch ArmourSample()
{
    for (const CVersuch& r : SampleRecords()) {
        if (r.GetFieldPart(Fld::Basic, Basic::TestNumber) == "12-3-25012")
            return r;
    }
    return CVersuch();
}

// 44 stones of LMB 10/60 weighed at the quarry, with the shape of every fourth stone.
void WeighStones(CVersuch& record)
{
    WbsMassModel model;
    model.Load(record);
    model.ClassName = "LMB 10/60";
    model.WeightClass = 1;
    const double masses[] = {12.4, 18.9, 25.3, 31.0, 44.6, 9.2,  15.5, 22.8, 37.1, 52.3, 61.7, 28.4, 19.6, 33.3, 41.2,
                             13.8, 26.5, 48.9, 55.0, 20.1, 17.3, 35.6, 29.9, 11.0, 23.7, 39.4, 46.2, 58.8, 14.6, 30.5,
                             27.2, 21.4, 36.8, 43.5, 16.9, 24.1, 50.6, 32.7, 19.0, 40.3, 34.2, 8.4,  63.5, 26.0};
    int i = 0;
    for (double m : masses) {
        model.Mass[i] = std::to_string(m);
        if (i % 4 == 0) {
            model.Length[i] = std::to_string(30 + i);
            model.Thickness[i] = i % 12 == 0 ? "9" : "18";
        }
        model.NormaliseStone(i++);
    }
    model.Dust = "1.35";
    model.NormaliseDust();
    model.SaveValueText();
    model.Store(record);
}

// A sieving of CP 45/125 with the shape of 24 stones.
void SieveStones(CVersuch& record)
{
    WbsSizeModel model;
    model.Load(record);
    model.ClassName = "CP 45/125";
    const char* masses[] = {"", "", "", "14.5", "88.0", "162.5", "145.0", "52.0", "9.5", "4.0", "2.5"};
    for (int r = 0; r < WbsSizeModel::kRows; ++r)
        model.Mass[r] = masses[r];
    model.SaveValueText();
    for (int i = 0; i < 24; ++i) {
        model.Shape.Length[i] = std::to_string(28 + (i * 7) % 40);
        model.Shape.Thickness[i] = std::to_string(10 + (i * 5) % 14);
    }
    model.Shape.Save(model.ValueText);
    model.Store(record);
}

} // namespace

TEST(ArmourReportPrint, MassAndSizeDistributionPages)
{
    CVersuch mass = ArmourSample();
    ASSERT_EQ(mass.GetFieldPart(Fld::Basic, Basic::TestNumber), "12-3-25012");
    WeighStones(mass);
    CVersuch size = mass;
    size.SetFieldRaw(Fld::Armourstone, "");
    SieveStones(size);
    ASSERT_EQ(mass.GetTestList().find("[VA_WBS:0]"), std::string::npos);

    PrintRun run("armour-print", {&mass, &size});
    // QALO_ARMOUR_PDF=<file> keeps the file, to look at it.
    ASSERT_TRUE(run.Print("wasserbausteine.pdf", "QALO_ARMOUR_PDF"));

    const std::vector<std::string> pages = PageTexts(run.pdf);
    ASSERT_EQ(pages.size(), 4u);
    const auto has = [&pages](int page, const char* text) {
        return pages[static_cast<std::size_t>(page)].find(text) != std::string::npos;
    };
    // Mass distribution: class, weight class, class table, stones 1-50 on E, the rest and the
    // sums on F.
    EXPECT_TRUE(has(0, "WASSERBAUSTEINE"));
    EXPECT_TRUE(has(0, "Massenverteilung"));
    EXPECT_TRUE(has(0, "Leicht"));
    EXPECT_TRUE(has(0, "0.0 - 2.00 kg"));
    EXPECT_TRUE(has(0, "Schlecht geformt in kg"));
    EXPECT_TRUE(has(0, "63.50"));
    EXPECT_TRUE(has(1, "Masse gesamte Probe [kg]:"));
    EXPECT_TRUE(has(1, "220"));
    EXPECT_TRUE(has(1, "+ Staub"));
    // Size distribution: sieve table, requirement table, shape summary; F the 230 stone rows.
    EXPECT_TRUE(has(2, "Siebtabelle"));
    EXPECT_TRUE(has(2, "Anforderungen an den Siebdurchgang"));
    EXPECT_TRUE(has(2, "98-100"));
    EXPECT_TRUE(has(2, "LT A"));
    EXPECT_TRUE(has(3, "Tabelle der Steinform"));
    EXPECT_TRUE(has(3, "230"));
    for (const std::string& page : pages)
        EXPECT_EQ(page.find("nan"), std::string::npos);
}

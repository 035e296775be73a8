// Pages E and F of armourstone records printed through Qt's printer into a PDF file, read
// back with the poppler tools.
#include "tests/support/LanguageTestFolder.h"
#include "tests/trelmo/ui/ReportPdf.h"
#include "trelmo/editors/WbsMassModel.h"
#include "trelmo/editors/WbsSizeModel.h"
#include "trelmo/records/RecordFields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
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

// A sieving of CP 45/125 with the shape of 24 stones, judged in a shape category (0 "LT A",
// 2 a declared requirement).
void SieveStones(CVersuch& record, int shapeCategory = 0)
{
    WbsSizeModel model;
    model.Load(record);
    model.ClassName = "CP 45/125";
    model.Shape.Category = shapeCategory;
    model.Shape.Requirement = "25";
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

// Five stones of LMB 10/60 with their shape, the second badly shaped: the four class verdicts
// hold, the share of badly shaped mass does not.
void WeighFiveStones(CVersuch& record)
{
    WbsMassModel model;
    model.Load(record);
    model.ClassName = "LMB 10/60";
    model.WeightClass = 1;
    const char* stones[][3] = {
        {"12.4", "40", "20"}, {"25.3", "70", "20"}, {"31", "45", "18"}, {"44.6", "", ""}, {"9.2", "30", "15"}};
    for (int i = 0; i < 5; ++i) {
        model.Mass[i] = stones[i][0];
        model.Length[i] = stones[i][1];
        model.Thickness[i] = stones[i][2];
        model.NormaliseStone(i);
    }
    model.SaveValueText();
    model.Store(record);
}

// The words of a page's text (pdftotext sets the page's texts apart by blanks).
std::vector<std::string> Words(const std::string& page)
{
    std::vector<std::string> words;
    std::istringstream in(page);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

int Count(const std::vector<std::string>& words, const std::string& word)
{
    return static_cast<int>(std::count(words.begin(), words.end(), word));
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

// 12-3-25012's five stones weighed in a German and in an English window, and a sieving entered
// in English, printed in English and in German: the verdicts, the rows of the badly shaped
// stones and the declared shape category read in the printed language. QALO_ARMOUR_PDF_EN=<file>
// keeps the English print.
TEST(ArmourReportPrint, StoredVerdictsAndRowNamesInThePrintedLanguage)
{
    LanguageTestFolder language;
    language.UseShippedEnglish();
    const CVersuch sample = ArmourSample();
    ASSERT_EQ(sample.GetFieldPart(Fld::Basic, Basic::TestNumber), "12-3-25012");
    CVersuch german = sample;
    Language().LanguageCode = "de";
    WeighFiveStones(german);
    CVersuch english = sample;
    Language().LanguageCode = "en";
    WeighFiveStones(english);
    // What a sheet stores does not depend on the window's language.
    ASSERT_EQ(std::string(english.GetField(Fld::Armourstone)), std::string(german.GetField(Fld::Armourstone)));
    CVersuch size = sample;
    size.SetFieldRaw(Fld::Armourstone, "");
    SieveStones(size, 2);
    const std::string sizeField(size.GetField(Fld::Armourstone));
    ASSERT_NE(sizeField.find("yes"), std::string::npos) << "the size sheet stores its verdicts as shown";

    struct Case
    {
        const char* name;
        bool printGerman;
        const char* yes;
        const char* no;
        std::vector<std::string> shown;
        std::vector<std::string> notShown;
        const char* keep;
    } const cases[] = {
        {"English",
         false,
         "yes",
         "no",
         {"met?", "Badly shaped by mass", "Badly shaped by number", "LT declared"},
         {"Schlecht geformt", "LT angegeben"},
         "QALO_ARMOUR_PDF_EN"},
        {"German",
         true,
         "ja",
         "nein",
         {"erfüllt?", "Schlecht geformt in kg", "Schlecht geformt Anzahl", "LT angegeben"},
         {"Badly shaped", "LT declared"},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Language().LanguageCode = "en";
        Language().PrintGerman = c.printGerman;
        PrintRun run("armour-language", {&german, &english, &size});
        ASSERT_TRUE(run.Print("wasserbausteine.pdf", c.keep));
        const std::vector<std::string> pages = PageTexts(run.pdf);
        ASSERT_EQ(pages.size(), 6u);
        const std::string other = c.printGerman ? "yes" : "ja";
        const std::string otherNo = c.printGerman ? "no" : "nein";
        // Pages E of both mass records: four class verdicts and the badly shaped mass's.
        for (int page : {0, 2}) {
            const std::vector<std::string> words = Words(pages[static_cast<std::size_t>(page)]);
            EXPECT_EQ(Count(words, c.yes), 4) << page;
            EXPECT_EQ(Count(words, c.no), 1) << page;
            EXPECT_EQ(Count(words, other) + Count(words, otherNo), 0) << page;
        }
        // The size distribution: the class table and shape summary on E, the stones' marks on F.
        for (int page : {4, 5}) {
            const std::vector<std::string> words = Words(pages[static_cast<std::size_t>(page)]);
            EXPECT_GT(Count(words, c.yes) + Count(words, c.no), 0) << page;
            EXPECT_EQ(Count(words, other) + Count(words, otherNo), 0) << page;
        }
        const std::string all = pages[0] + pages[2] + pages[4];
        for (const std::string& text : c.shown)
            EXPECT_NE(all.find(text), std::string::npos) << text;
        for (const std::string& text : c.notShown)
            EXPECT_EQ(all.find(text), std::string::npos) << text;
    }
    // Printing changed nothing stored.
    EXPECT_EQ(std::string(size.GetField(Fld::Armourstone)), sizeField);
}

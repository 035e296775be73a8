// Report pages B, C, D, X and Y of sample records printed through Qt into a PDF file, read
// back with the poppler tools.
#include "tests/support/LanguageTestFolder.h"
#include "tests/trelmo/ui/ReportPdf.h"
#include "trelmo/report/PrintPages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

using namespace report_pdf;

TEST(ReportPagesPrint, SecondaryTestPagesOfTheSampleRecords)
{
    std::vector<CVersuch> records = SampleRecords();
    struct Expect
    {
        const char* number;
        const char* letters;
    };
    // Petrography and alkali; crushed faces; recycled composition; railway ballast.
    const Expect expected[] = {{"12-3-25031", "ABD"}, {"12-3-25033", "AC"}, {"12-3-25050", "AC"}, {"12-3-25052", "XY"}};
    std::vector<CVersuch*> selected;
    std::string letters;
    for (const Expect& e : expected) {
        for (CVersuch& r : records) {
            if (r.GetFieldPart(Fld::Basic, Basic::TestNumber) == e.number) {
                EXPECT_EQ(PageLettersOf(r), e.letters) << e.number;
                selected.push_back(&r);
                letters += PageLettersOf(r);
            }
        }
    }
    ASSERT_EQ(selected.size(), 4u);
    // A lower limit on the 63 mm sieve, to see the Symbol face's "≥" as well.
    CVersuch& ballast = *selected[3];
    ballast.SetFieldPart(Fld::ShapeSettings, 0, ballast.GetFieldPart(Fld::ShapeSettings, 0) + "{@63@98.1@>= 95@2@}");
    // The undersize note, which only a dry sieving sets, to see it on page X too.
    ballast.SetFieldPart(Fld::MaterialTexts, Marks::Undersize, "1");
    PrintRun run("report-pages", selected);
    // QALO_REPORT_PDF=<file> keeps the file, to look at it.
    ASSERT_TRUE(run.Print("seiten.pdf", "QALO_REPORT_PDF"));

    const std::string info = Shell("pdfinfo '" + run.pdf.string() + "' 2>/dev/null");
    EXPECT_NE(info.find("Pages:           " + std::to_string(letters.size()) + "\n"), std::string::npos) << info;
    EXPECT_NE(info.find("595 x 842 pts (A4)"), std::string::npos) << info;
    const std::vector<std::string> pages = PageTexts(run.pdf);
    ASSERT_EQ(pages.size(), letters.size());
    // Key texts of each page; the crushed faces of the chippings and the composition of the
    // recycled mixture are both on a page C.
    const std::vector<std::vector<std::string>> keys = {
        {"12-3-25031", "KORNSUMMENLINIE"},
        {"Petrographie", "Eigenschaften", "porös", "NICHT"},
        {"Einstufung von Gesteinskörnung in Alkaliempfindlichkeitsklassen", "2127.1", "E I-O - E I-OF", "einzustufen."},
        {"12-3-25033"},
        {"Bruchflächigkeit", "Kornklasse", "5,6/8", "1811.7", "Sollwert:", ">= 90", "<= 1"},
        {"12-3-25050"},
        {"Stoffliche Zusammensetzung", "Kalksandstein, Putze", "6215.0", "[cm³/kg]"},
        {"Zusammenfassende Bewertung /", "Siebfraktion", "Eigenüberwachung", "Mängel", "Unterkorn", "Körnung ist",
         "\u2264", "\u2265 95"},
        {"Reinheit/Gesteinsbeschaffenheit", "Kornformkennzahl", "FL = D/C*100 = 480.1/1248.6 = 38.5 M.-%",
         "Kristallisation", "Wasseraufnahme", "Haarriss", "\u2264 1.0 M.-%"},
    };
    ASSERT_EQ(keys.size(), pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        for (const std::string& text : keys[i])
            EXPECT_NE(pages[i].find(text), std::string::npos) << "page " << i + 1 << ": " << text << "\n" << pages[i];
        // No number printed as "nan" or "inf".
        std::istringstream words(pages[i]);
        for (std::string word; words >> word;)
            EXPECT_TRUE(word != "nan" && word != "-nan" && word != "inf") << "page " << i + 1;
    }
}

TEST(ReportPagesPrint, PageCWithAllFourSections)
{
    // Crushed faces by fraction, recycled composition, sand equivalent and long grains.
    CVersuch r;
    r.SetFieldRaw(Fld::MaterialLine, ";;RC-Baustoffgemisch 0/45;;;;;;[USR-0004]");
    r.SetMaterialRecord("{0}{USR-0004|RC-Baustoffgemisch 0/45|||||}{}{||Werkseigene Produktionskontrolle}{}"
                        "{[VA_BRUCH|50_GE|1_LE|||90_GE|1_LE|][VA_RCZUS|][VA_SANDEQ|][VA_100MM|]}");
    r.SetFieldRaw(Fld::TestParts, "[VA_GRUND:1][VA_BRUCH:8][VA_RCZUS:8][VA_SANDEQ:8][VA_100MM:9]");
    r.SetFieldPart(Fld::Basic, Basic::TestNumber, "12-3-99001");
    r.SetFieldPart(Fld::Crushed, 18, "16/22,4@22,4/31,5@31,5/45@");
    r.SetFieldPart(Fld::Crushed, 19, "1");
    r.SetFieldPart(Fld::Crushed, 20, "812.0@10.1@1.2@20.3@2.5@60.0@7.4@721.6@88.9@97.5@96.3@@@812.0@");
    r.SetFieldPart(Fld::Crushed, 22, "1204.5@5.2@0.4@18.1@1.5@88.0@7.3@1093.2@90.8@98.2@98.1@@@1204.5@");
    r.SetFieldPart(Fld::RecycledMix, 0, "5120.0");
    r.SetFieldPart(Fld::RecycledMix, 1, "100.0");
    r.SetFieldPart(Fld::RecycledMix, 2, "Beton@Naturstein@Ziegel@Asphalt");
    r.SetFieldPart(Fld::RecycledMix, 3, "90_GE@@10_LE@30_LE");
    r.SetFieldPart(Fld::RecycledMix, 4, "3950.2@705.1@301.7@163.0");
    r.SetFieldPart(Fld::RecycledMix, 5, "77.2@13.8@5.9@3.2");
    r.SetFieldPart(Fld::RecycledMix, 6, "2@@1@1");
    r.SetSandEqData("||71||||69||70|>= 65|72|ja");
    r.SetFieldPart(Fld::Over100mm, 0, "3.2");
    r.SetFieldPart(Fld::Over100mm, 2, "<= 3");
    r.SetFieldPart(Fld::Over100mm, 3, "2");
    r.SetFieldPart(Fld::Over100mm, 10, "412.0");
    ASSERT_EQ(PageLettersOf(r), "C");

    PrintRun run("report-page-c", {&r});
    ASSERT_TRUE(run.Print("seite-c.pdf", "QALO_REPORT_PDF_C"));
    const std::vector<std::string> pages = PageTexts(run.pdf);
    ASSERT_EQ(pages.size(), 1u);
    // The sections one below the other, in the page's order.
    std::size_t at = 0;
    for (const char* text :
         {"Bruchflächigkeit", "31,5/45", "Stoffliche Zusammensetzung", "Sandäquivalent SE", "Einzelwerte [%]",
          "Bestimmung der Körner mit einer Länge > 100 mm", "Anforderung erfüllt: Nein"}) {
        const std::size_t found = pages[0].find(text, at);
        EXPECT_NE(found, std::string::npos) << text << "\n" << pages[0];
        if (found != std::string::npos)
            at = found;
    }
}

// The crushed-surface fractions pordex writes into a definition print in the page's decimal
// mark; a fraction the user typed prints as typed.
TEST(ReportPagesPrint, PageCFractionSizesInThePagesLanguage)
{
    CVersuch r;
    r.SetFieldRaw(Fld::MaterialLine, ";;Splitt 4/22;;;;;;[USR-0004]");
    r.SetMaterialRecord("{0}{USR-0004|Splitt 4/22|||||}{}{||Werkseigene Produktionskontrolle}{}"
                        "{[VA_BRUCH|50_GE|1_LE|||90_GE|1_LE|]}");
    r.SetFieldRaw(Fld::TestParts, "[VA_GRUND:1][VA_BRUCH:8]");
    r.SetFieldPart(Fld::Basic, Basic::TestNumber, "12-3-99002");
    r.SetFieldPart(Fld::Crushed, 18, "4/5,6@16,0/22,4@7/9,5@");
    r.SetFieldPart(Fld::Crushed, 19, "2");
    for (int fraction : {20, 21, 22})
        r.SetFieldPart(Fld::Crushed, fraction, "812.0@10.1@1.2@20.3@2.5@60.0@7.4@721.6@88.9@97.5@96.3@@@812.0@");
    ASSERT_EQ(PageLettersOf(r), "C");

    const auto printed = [&r](const std::string& name) {
        PrintRun run("report-page-c-sizes", {&r});
        EXPECT_TRUE(run.Print(name, "QALO_REPORT_PDF_SIZES"));
        const std::vector<std::string> pages = PageTexts(run.pdf);
        return pages.size() == 1 ? pages[0] : std::string();
    };
    const std::string german = printed("seite-c.pdf");
    for (const char* text : {"4/5,6", "16,0/22,4", "7/9,5"})
        EXPECT_NE(german.find(text), std::string::npos) << text << "\n" << german;

    LanguageTestFolder language;
    language.UseShippedEnglish();
    const std::string english = printed("page-c.pdf");
    for (const char* text : {"4/5.6", "16.0/22.4", "7/9,5"})
        EXPECT_NE(english.find(text), std::string::npos) << text << "\n" << english;
    for (const char* text : {"4/5,6", "16,0/22,4"})
        EXPECT_EQ(english.find(text), std::string::npos) << text << "\n" << english;
}

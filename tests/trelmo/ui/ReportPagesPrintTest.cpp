// Report pages B, C, D, X and Y of sample records printed through Qt into a PDF file, read
// back with the poppler tools.
#include "common/AppSettings.h"
#include "tests/support/TestFolder.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/report/PrintPages.h"
#include "trelmo/ui/ReportPrinter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Shell(const std::string& command)
{
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, n);
        ::pclose(pipe);
    }
    return out;
}

std::vector<std::string> PageTexts(const std::filesystem::path& pdf)
{
    const std::string text = Shell("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null");
    std::vector<std::string> pages;
    std::size_t pos = 0;
    for (std::size_t ff; (ff = text.find('\f', pos)) != std::string::npos; pos = ff + 1)
        pages.push_back(text.substr(pos, ff - pos));
    return pages;
}

} // namespace

TEST(ReportPagesPrint, SecondaryTestPagesOfTheSampleRecords)
{
    std::vector<CVersuch> records;
    LoadTestDatabase(records, std::filesystem::path(QALO_TEST_DATA).parent_path().parent_path() / "data");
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
    AppSettings settings;
    CReportPrinter printer;
    printer.SetSettings(&settings);
    printer.SetRecordSource([&selected] { return selected; });
    TestFolder folder("report-pages");
    const std::filesystem::path pdf = folder.Path() / "seiten.pdf";
    ASSERT_TRUE(printer.PrintToPdf(QString::fromStdString(pdf.string())));
    // QALO_REPORT_PDF=<file> keeps the file, to look at it.
    if (const char* keep = std::getenv("QALO_REPORT_PDF"); keep && *keep)
        std::filesystem::copy_file(pdf, keep, std::filesystem::copy_options::overwrite_existing);

    const std::string info = Shell("pdfinfo '" + pdf.string() + "' 2>/dev/null");
    EXPECT_NE(info.find("Pages:           " + std::to_string(letters.size()) + "\n"), std::string::npos) << info;
    EXPECT_NE(info.find("595 x 842 pts (A4)"), std::string::npos) << info;
    const std::vector<std::string> pages = PageTexts(pdf);
    ASSERT_EQ(pages.size(), letters.size());
    // Key texts of each page; the crushed faces of the chippings and the composition of the
    // recycled mixture are both on a page C.
    const std::vector<std::vector<std::string>> keys = {
        {"12-3-25031", "KORNSUMMENLINIE"},
        {"Petrographie", "Eigenschaften", "porös", "NICHT"},
        {"Einstufung von Gesteinskörnung in Alkaliempfindlichkeitsklassen", "2843.5", "EI-O - EI-OF", "einzustufen."},
        {"12-3-25033"},
        {"Bruchflächigkeit", "Kornklasse", "5,6/8", "1811.7"},
        {"12-3-25050"},
        {"Stoffliche Zusammensetzung", "Kalksandstein, Putze", "6215.0", "[cm³/kg]"},
        {"Zusammenfassende Bewertung /", "Siebfraktion", "Eigenüberwachung", "Mängel", "Unterkorn", "Körnung ist",
         "\u2264", "\u2265 95"},
        {"Reinheit/Gesteinsbeschaffenheit", "Kornformkennzahl", "FL = D/C*100 = 5020.0/21730.0 = 23.1 M.-%",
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

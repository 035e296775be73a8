// The main program prints the selected records through its print command into a PDF file.
#include "tests/support/PdfText.h"
#include "tests/support/TestFolder.h"
#include "TrelmoRun.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/records/Versuch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

using pdf_text::PageCount;
using pdf_text::Shell;

// The selection is built record by record: "select" names the first and each "also" the next, so
// one print command covers all four.
TEST(TrelmoPrint, SelectedRecordsGoThroughThePrintCommandIntoAPdf)
{
    TestFolder root("e2e-print");
    // With no second argument the installation takes the main program, not the plant edition, so
    // no plant identity is written first.
    TrelmoInstallation inst(root.Path() / "inst");
    const fs::path pdf = root.Path() / "berichte.pdf";
    // Three records of page A, one railway-ballast record of pages X and Y.
    const std::string script = "select 12-3-25004; also 12-3-25009; also 12-3-25018; also 12-3-25011; printer "
        + pdf.string() + "; command 57607; accept; close";
    const ScriptRun run = RunScript(inst, root.Path(), script);
    const std::string& errors = run.errors;
    EXPECT_EQ(run.exit, 0) << errors;
    EXPECT_EQ(errors.find("failed"), std::string::npos) << errors;
    // Stops the test here, since the PDF tools below would have nothing to read.
    ASSERT_TRUE(fs::exists(pdf)) << errors;

    const std::string info = Shell("pdfinfo '" + pdf.string() + "' 2>/dev/null");
    // Three records of one page each and one of two: 3 * 1 + 2 = 5.
    EXPECT_EQ(PageCount(info), 5) << info;
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
    const std::string text = Shell("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null");
    // 12-3-25011 is not looked for by number; the page numbering checked below stands for it.
    for (const char* number : {"12-3-25004", "12-3-25009", "12-3-25018"})
        EXPECT_NE(text.find(number), std::string::npos) << number;
    // The ballast record's two pages are numbered.
    EXPECT_NE(text.find("Seite 2 von 2"), std::string::npos);
}

TEST(TrelmoPrint, EveryRecordsReportPrintsWithAllItsPages)
{
    TestFolder root("e2e-print-all");
    TrelmoInstallation inst(root.Path() / "inst");
    std::vector<CVersuch> records;
    // Read before the run, as both the script and the expected page count are built from these
    // records.
    ASSERT_TRUE(LoadTestDatabase(records, inst.Data()));
    std::string script;
    int expected = 0;
    for (const CVersuch& r : records) {
        // The empty script marks the first record: numbers A and B give "select A; also B".
        script += (script.empty() ? "select " : "; also ") + r.GetFieldPart(Fld::Basic, Basic::TestNumber);
        // Summed from the records themselves, so the count follows the sample data when they
        // change.
        expected += r.CountReportPages();
    }
    const fs::path pdf = root.Path() / "alle.pdf";
    script += "; printer " + pdf.string() + "; command 57607; accept; close";
    const ScriptRun run = RunScript(inst, root.Path(), script);
    EXPECT_EQ(run.exit, 0) << run.errors;
    ASSERT_TRUE(fs::exists(pdf)) << run.errors;

    // Every page letter of the sample data is among them, each page with its section.
    const std::string info = Shell("pdfinfo '" + pdf.string() + "' 2>/dev/null");
    EXPECT_EQ(PageCount(info), expected) << info;
    const std::string text = Shell("pdftotext '" + pdf.string() + "' - 2>/dev/null");
    // The text of the whole PDF is searched, so a hit shows that a heading was printed, not on
    // which page.
    for (const char* section :
         {"Petrographie", "Bruchflächigkeit", "Stoffliche Zusammensetzung", "Alkaliempfindlichkeitsklassen",
          "WASSERBAUSTEINE", "Zusammenfassende Bewertung", "Reinheit/Gesteinsbeschaffenheit"})
        EXPECT_NE(text.find(section), std::string::npos) << section;
}

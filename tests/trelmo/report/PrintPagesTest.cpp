/*
 * Checks how a record's list of tests turns into report pages. A helper builds a record from a
 * test list and a material key; one test asks for the page letters alone, the other builds pages
 * for two records into one vector. The pages point at the caller's records, so a record has to
 * outlive its pages, and a list changed later shows in their letters.
 */
#include "ReportTestSupport.h"

#include <gtest/gtest.h>

using namespace reporttest;

namespace {

CVersuch WithTests(const std::string& list, const std::string& key = "[SDM-4011]")
{
    CVersuch r;
    r.SetFieldRaw(5, "SDM;;Kies;;;;;;" + key);
    r.SetFieldPart(29, 0, list);
    return r;
}

} // namespace

TEST(PrintPages, PageLettersFollowTheDoneTests)
{
    struct Case
    {
        const char* list;
        const char* key;
        const char* letters;
    };
    // A 0 after the colon leaves a test out for most entries, but VA_WBS gives EF even at 0. The
    // two DBDBDB keys give XY whatever the list says, even when it is empty.
    const Case cases[] = {
        {"[VA_SIEBL:8][VA_SANDEQ:1]", "[SDM-4011]", "AC"}, // the sand equivalent opens page C
        {"[VA_SIEBL:8][VA_SANDEQ:0]", "[SDM-4011]", "A"},
        {"[VA_SIEBL:0][VA_PETRO:8]", "[SDM-4011]", "B"},
        {"[VA_BRUCH:0][VA_100MM:9]", "[SDM-4011]", "C"},
        {"[VA_SIEBL:8][VA_PETRO:1][VA_ALKALI:8]", "[SDM-4011]", "ABD"},
        {"[VA_WBS:0]", "[SDM-4011]", "EF"},
        {"[VA_SIEBL:0]", "[SDM-4011]", ""},
        {"[VA_SIEBL:8]", "[SDM-DBDBDB-GS-0001]", "XY"},
        {"", "[SDM-DBDBDB-GSRC-0003]", "XY"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PageLettersOf(WithTests(c.list, c.key)), c.letters) << c.list << " " << c.key;
}

TEST(PrintPages, PagesCountPerRecordAndKeepTheirLetter)
{
    CVersuch first = WithTests("[VA_SIEBL:8][VA_PETRO:8]");
    CVersuch second = WithTests("[VA_SIEBL:8][VA_PETRO:8][VA_ALKALI:9]");
    std::vector<std::unique_ptr<CDruckSeite>> pages;
    BuildPrintPages(first, pages);
    // The second call appends: two pages of the first record plus three of the second make five.
    BuildPrintPages(second, pages);
    ASSERT_EQ(pages.size(), 5u);
    // Numbers restart with each record, while letters may skip: the second record's third page is
    // D, since nothing opens C.
    const int numbers[] = {1, 2, 1, 2, 3};
    const char letters[] = {'A', 'B', 'A', 'B', 'D'};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i]->PageNumber(), numbers[i]);
        EXPECT_EQ(pages[i]->PageLetter(), letters[i]);
    }
    EXPECT_EQ(pages[0]->Record(), &first);
    EXPECT_EQ(pages[4]->Record(), &second);

    // The test list shortened after the pages were built: the third page has no letter and
    // draws only its version text and page number.
    second.SetFieldPart(29, 0, "[VA_SIEBL:8]");
    EXPECT_EQ(pages[4]->PageLetter(), '\0');
    RecordingDeviceContext dc(TypicalPrinter());
    pages[4]->SetSettings(&PlainSettings());
    pages[4]->PrintPage(dc, PrintableRect(dc));
    EXPECT_EQ(dc.Texts(), (std::vector<std::string>{CDruckSeite::kVersionText, "Seite 3 von 3"}));
    EXPECT_TRUE(dc.StateIsAsConstructed()) << dc.StateChangesSinceConstruction();
}

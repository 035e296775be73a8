/*
 * Checks how a record turns its material into a list of test parts, and how that list decides
 * which report pages are printed. The material reaches a record in two fields: a line that carries
 * the key, and a copied definition whose last group names the required tests. From these the list
 * is built as text of the form [KEY:status], with status 0 for a part not yet done. The tests then
 * change statuses and read the list and the page letters back. The list is only the first part of
 * its field, so the text behind the first "|" has to survive these changes.
 */
#include "trelmo/records/ReportPages.h"
#include "trelmo/records/Versuch.h"

#include "common/kurve/BuiltInMaterials.h"
#include "common/kurve/TestPartTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The built-in definition line with the given ID.
std::string BuiltInLine(const std::string& id)
{
    for (const std::string& line : BuiltInMaterialLines(true)) {
        // With start position 0, rfind only tests the beginning of the line. The "|" after the ID
        // makes the match exact, so an ID that merely starts with the wanted one is passed over.
        if (line.rfind("{0}{" + id + "|", 0) == 0)
            return line;
    }
    // FAIL() and the ASSERT macros return void and cannot be used in a function that returns a
    // string. The failure is therefore recorded, and the caller goes on with an empty definition.
    ADD_FAILURE() << "no built-in " << id;
    return std::string();
}

// The key stands in brackets in part 8 of the line, counted from 0. The line and the definition
// are set independently, so callers must pass a definition that carries the same ID.
CVersuch WithMaterial(const std::string& id, const std::string& materialLine)
{
    CVersuch record;
    record.SetField(Fld::MaterialLine, "SDM;;Material;;;;;;[" + id + "];;;#");
    record.SetMaterialRecord(materialLine);
    return record;
}

// The letters of the report pages a record prints.
std::string Pages(const CVersuch& record)
{
    std::string pages;
    for (const char* page : kReportPages) {
        // In a name like SEITE_G the letter is at index 6. The letters come out in the order of
        // kReportPages, and the expected strings rely on that order.
        if (record.IsReportPageUsed(page))
            pages += page[6];
    }
    return pages;
}

// Builds the list from each material and prints the pages twice, with everything open and with
// everything done. The order of the list is not the order of the definition: the ordinary
// aggregate names VA_WASSERG, VA_PLATT, VA_KORNF, VA_SANDEQ, yet VA_KORNF is listed before
// VA_PLATT and VA_WASSERG. VA_GRUND heads the list even without a material.
TEST(TestPartList, NewListFollowsTheMaterial)
{
    struct Case
    {
        const char* what;
        CVersuch record;
        const char* list;
        const char* pagesNew;  // report pages of the new list
        const char* pagesDone; // and once every test part is done
    } const cases[] = {
        {"ordinary aggregate",
         WithMaterial("SDM-240315103012345",
                      "{0}{SDM-240315103012345|Splitt 2/8|0.063 2 8 11.2}{1|0.02|100.0}{||||}{0.063|1.0_LE||1||1||}"
                      "{[VA_WASSERG|][VA_PLATT|15_LE][VA_KORNF|20_LE][VA_SANDEQ|]}"),
         "[VA_GRUND:0][VA_SIEBL:0][VA_KORNF:0][VA_PLATT:0][VA_WASSERG:0][VA_SANDEQ:0]", "", "AC"},
        {"railway ballast", WithMaterial("SDM-DBDBDB-GS-0001", BuiltInLine("SDM-DBDBDB-GS-0001")),
         "[VA_GRUND:0][VA_SIEBL:0][VA_GS_KORNFORM:0][VA_GS_WASSER:0][VA_GS_KRISTALL:0]"
         "[VA_GS_PLATTIGKEIT:0][VA_GS_LAENGER100:0][VA_GS_REINHEIT:0]",
         "XY", "XY"},
        {"processed railway ballast", WithMaterial("SDM-DBDBDB-GSRC-0019", BuiltInLine("SDM-DBDBDB-GSRC-0019")),
         "[VA_GRUND:0][VA_SIEBL:0][VA_GS_KORNFORM:0][VA_GS_UMWELT:0][VA_GS_PLATTIGKEIT:0]"
         "[VA_GS_LAENGER100:0][VA_GS_REINHEIT:0]",
         "XY", "XY"},
        {"crushed mixture", WithMaterial("SDM-DBDBDB-BK-0101", BuiltInLine("SDM-DBDBDB-BK-0101")),
         "[VA_GRUND:0][VA_SIEBL:0][VA_GS_KORNFORM:0]", "", "A"},
        {"older recycled mixture", WithMaterial("SDM-DBDBDB-RC-0037", BuiltInLine("SDM-DBDBDB-RC-0037")),
         "[VA_GRUND:0][VA_RCZUS:0][VA_GS_KORNFORM:0]", "", "C"},
        {"armourstone",
         WithMaterial("SDM-240315103012346",
                      "{0}{SDM-240315103012346|Wasserbausteine CP 90/250|}{1|0.02|400}{||||}{}"
                      "{[VA_WBS|CP 90/250][VA_ROHDI|]}"),
         "[VA_GRUND:0][VA_ROHDI:0][VA_WBS:0]", "EF", "EF"},
        // Railway keys are no ordinary keys, whatever the substring.
        {"ballast keys only",
         WithMaterial("SDM-1", "{0}{SDM-1|X|}{}{}{}{[VA_GS_PLATTIGKEIT|0-35][VA_GS_KORNFORM|5-30][VA_XYZ|]}"),
         "[VA_GRUND:0][VA_GS_KORNFORM:0][VA_GS_PLATTIGKEIT:0]", "", ""},
        {"no material", CVersuch(), "[VA_GRUND:0]", "", ""},
    };
    for (const Case& c : cases) {
        CVersuch record = c.record;
        // The stale first part must be replaced completely, while "x" in part 1 must stay.
        record.SetFieldRaw(Fld::TestParts, "alt|x");
        record.InitTestList();
        EXPECT_EQ(record.GetTestList(), c.list) << c.what;
        EXPECT_EQ(record.GetFieldPart(Fld::TestParts, 1), "x") << c.what;
        // Applicability and the new list agree key by key.
        for (const TestPartInfo& part : TestParts())
            EXPECT_EQ(record.HasTestPartKey(part.key),
                      record.GetTestList().find(std::string("[") + part.key + ":") != std::string::npos)
                << c.what << " " << part.key;
        EXPECT_EQ(Pages(record), c.pagesNew) << c.what;
        std::string done = record.GetTestList();
        // Each hit is turned into ":1]" before the next search, so searching again from the same
        // position moves on and the loop ends.
        for (size_t at = done.find(":0]"); at != std::string::npos; at = done.find(":0]", at))
            done[at + 1] = '1';
        // Ordinary pages appear only now, "AC" instead of none for the aggregate. Ballast and
        // armourstone print their pages while all parts are still open.
        record.SetTestList(done);
        EXPECT_EQ(Pages(record), c.pagesDone) << c.what;
    }
}

// The older keys are answered by HasTestPart according to the material or the code, but
// InitTestList does not write them. The plain record shows both: VA_REINH is true for it, and its
// new list still holds VA_GRUND alone.
TEST(TestPartList, OlderKeysAnswerButAreNeverListed)
{
    CVersuch ballast = WithMaterial("SDM-DBDBDB-GS-0001", BuiltInLine("SDM-DBDBDB-GS-0001"));
    CVersuch recycled = WithMaterial("SDM-DBDBDB-GSRC-0019", BuiltInLine("SDM-DBDBDB-GSRC-0019"));
    CVersuch plain;
    EXPECT_TRUE(ballast.HasTestPart("VA_KRIST"));
    EXPECT_FALSE(ballast.HasTestPart("VA_UMWEL"));
    EXPECT_TRUE(recycled.HasTestPart("VA_UMWEL"));
    EXPECT_FALSE(recycled.HasTestPart("VA_KRIST"));
    EXPECT_FALSE(plain.HasTestPart("VA_REINH"));
    // The code has to match as a whole; a mere search for "3" would accept "33" as well.
    plain.SetFieldPart(Fld::Basic, Basic::Code, "33");
    EXPECT_FALSE(plain.HasTestPart("VA_REINH"));
    plain.SetFieldPart(Fld::Basic, Basic::Code, "3");
    EXPECT_TRUE(plain.HasTestPart("VA_REINH"));
    plain.InitTestList();
    EXPECT_EQ(plain.GetTestList(), "[VA_GRUND:0]");
    EXPECT_FALSE(plain.HasTestPart("VA_UNBEKANNT"));
    EXPECT_FALSE(plain.HasTestPart(""));
}

TEST(TestPartList, SettingAStatus)
{
    struct Case
    {
        const char* list;
        const char* key;
        const char* status;
        // Setting a status replaces the first entry of the key in place, removes its other
        // entries, and appends the key if it was absent. Removal has to look again at what it
        // leaves: in "[VA_PLATT:0][[VA_PLATT:9]VA_PLATT:1]" taking out the inner entry joins "["
        // and "VA_PLATT:1]" into another entry, which must go too.
        const char* expected;
    } const cases[] = {
        {"[VA_GRUND:1][VA_PLATT:0][VA_WASSERG:0]", "VA_PLATT", "8", "[VA_GRUND:1][VA_PLATT:8][VA_WASSERG:0]"},
        {"[VA_GRUND:1][VA_PLATT:8][VA_WASSERG:0]", "VA_ORGAN", "9",
         "[VA_GRUND:1][VA_PLATT:8][VA_WASSERG:0][VA_ORGAN:9]"},
        {"", "VA_GRUND", "1", "[VA_GRUND:1]"},
        {"[VA_GRUND:1]", "VA_GRUND", "1", "[VA_GRUND:1]"},
        // Entries of one key from older files collapse into the first.
        {"[VA_PLATT:0][VA_GRUND:1][VA_PLATT:9]", "VA_PLATT", "8", "[VA_PLATT:8][VA_GRUND:1]"},
        {"[VA_PLATT:0][VA_PLATT:9][VA_PLATT:1]", "VA_PLATT", "8", "[VA_PLATT:8]"},
        {"[VA_PLATT:0][[VA_PLATT:9]VA_PLATT:1]", "VA_PLATT", "7", "[VA_PLATT:7]"},
        // A damaged entry is repaired, never merged with its neighbour.
        {"[VA_PLATT:][VA_GRUND:1]", "VA_PLATT", "8", "[VA_PLATT:8][VA_GRUND:1]"},
        {"[VA_PLATT:10][VA_GRUND:1]", "VA_PLATT", "8", "[VA_PLATT:8][VA_GRUND:1]"},
        {"[VA_PLATT:0[VA_GRUND:1]", "VA_PLATT", "8", "[VA_PLATT:8][VA_GRUND:1]"},
        {"[VA_GRUND:1][VA_PLATT:", "VA_PLATT", "8", "[VA_GRUND:1][VA_PLATT:8]"},
        {"[VA_GRUND:1][VA_PLATT:0][VA_PLATT:9", "VA_PLATT", "8", "[VA_GRUND:1][VA_PLATT:8]"},
        // Any key is accepted.
        {"[VA_GRUND:1]", "EIGEN", "1", "[VA_GRUND:1][EIGEN:1]"},
    };
    for (const Case& c : cases) {
        CVersuch record;
        record.SetFieldRaw(Fld::TestParts, std::string(c.list) + "|bleibt");
        record.SetTestStatus(c.key, c.status);
        EXPECT_EQ(record.GetTestList(), c.expected) << c.list << " " << c.key;
        EXPECT_EQ(record.GetFieldPart(Fld::TestParts, 1), "bleibt") << c.list;
    }
}

TEST(TestPartList, ResultStampsTheLastAccess)
{
    CVersuch record;
    record.SetFieldPart(Fld::Basic, Basic::LastAccess, "20000101");
    record.SetTestList("[VA_GRUND:1]");
    // Taken before the call so that a run across midnight passes: the stamp may be this day or the
    // day read afterwards.
    const std::string before = FormatTodayYmd();
    // The status is already "1", so the list stays the same and only the stamp shows that the call
    // did something.
    record.SetTestResult("VA_GRUND", "1");
    const std::string stamped = record.GetFieldPart(Fld::Basic, Basic::LastAccess);
    EXPECT_TRUE(stamped == before || stamped == FormatTodayYmd()) << stamped;
    EXPECT_EQ(record.GetTestList(), "[VA_GRUND:1]");
}

// Both ballast materials print XY with each list tried, while a BK material follows its list.
// VA_WBS brings EF even at status 0; the other parts tried need a status other than 0.
TEST(ReportPages, PagesFollowTheTestParts)
{
    struct Case
    {
        const char* id;
        const char* list;
        const char* pages;
    } const cases[] = {
        {"SDM-DBDBDB-GS-0001", "[VA_GRUND:0]", "XY"},
        {"SDM-DBDBDB-GSRC-0019", "[VA_SIEBL:8][VA_PETRO:1][VA_WBS:0][VA_BRUCH:1]", "XY"},
        {"SDM-1", "[VA_SIEBL:0]", ""},
        {"SDM-1", "[VA_SIEBL:7]", "A"},
        {"SDM-1", "[VA_WBS:0]", "EF"},
        {"SDM-1", "[VA_SANDEQ:8]", "C"},
        {"SDM-1", "[VA_SIEBL:8][VA_SANDEQ:1]", "AC"},
        {"SDM-1", "[VA_SANDEQ:0]", ""},
        {"SDM-DBDBDB-GS-0001", "[VA_SANDEQ:8]", "XY"},
        {"SDM-1", "[VA_BRUCH:0][VA_100MM:9]", "C"},
        {"SDM-1", "[VA_RCZUS:1]", "C"},
        {"SDM-1", "[VA_PETRO:9][VA_ALKALI:8]", "BD"},
        {"SDM-1", "[VA_SIEBL:1][VA_PETRO:1][VA_BRUCH:1][VA_ALKALI:1][VA_WBS:1]", "ABCDEF"},
        {"SDM-1", "[VA_SIEBL:8][VA_SIEBL:0]", ""},
        {"SDM-DBDBDB-BK-0101", "[VA_SIEBL:8]", "A"},
        {"SDM-1", "", ""},
    };
    for (const Case& c : cases) {
        CVersuch record;
        record.SetField(Fld::MaterialLine, "SDM;;Material;;;;;;[" + std::string(c.id) + "];;#");
        record.SetTestList(c.list);
        const std::string pages = Pages(record);
        EXPECT_EQ(pages, c.pages) << c.id << " " << c.list;
        EXPECT_EQ(record.CountReportPages(), static_cast<int>(pages.size())) << c.list;
        EXPECT_FALSE(record.IsReportPageUsed("SEITE_G"));
        EXPECT_FALSE(record.IsReportPageUsed(""));
    }
}

} // namespace

// Which records a statistics filter takes: each limit against records on it and just outside.
#include "tests/support/RecordingMessageBox.h"
#include "tests/trelmo/records/StatisticsRecords.h"
#include "trelmo/records/StatisticsSelection.h"

#include <gtest/gtest.h>

#include <functional>

using namespace stats_records;

namespace {

// The grading entry has to read ":1" here: the "grading not done" case changes just that digit to
// 0 and the record is dropped.
const char kTests[] = "[VA_GRUND:1][VA_SIEBL:1]";

// Material, tower and grading values are the same for each record made here, so a test that
// changes one field knows what caused the result. Such a record counts as dry sieved, as the "dry,
// wet wanted" case shows with a change that does nothing.
CVersuch Record(const std::string& number, const std::string& day)
{
    return MakeRecord(number, day, Kies(), "16;8;2", "100;80;40", kTests);
}

// Keeps the order of the chosen records, so the comparisons below check the order as well as the
// choice.
std::vector<std::string> Numbers(const std::vector<const CVersuch*>& chosen)
{
    std::vector<std::string> numbers;
    for (const CVersuch* record : chosen)
        numbers.push_back(record->GetFieldPart(Fld::Basic, Basic::TestNumber));
    return numbers;
}

struct Case
{
    const char* name;
    const char* filter;
    std::function<void(CVersuch&)> change; // made to the second record
    bool kept;
};

const auto kWet = [](CVersuch& r) { r.SetFieldPart(Fld::SievingOptions, Sieving::Dry, "0"); };

} // namespace

// The reference record 12-3-1 (3 March 2025, customer K7, sieved wet for the filter "N" and
// dry else) passes every case; the second record is changed per case and either passes or
// is dropped. Both rows are selected.
TEST(StatisticsSelectionTest, EachConditionOnAndJustOutsideItsLimit)
{
    // Both prefixes fill parts 0 to 3 of the filter, so the same tail fits behind either and its
    // dates land in parts 4 and 5.
    const std::string m = "M|[SDM-X-250101120000-1]|12|3|";
    const std::string t = "T|12|12|3|";
    // The inner lambda outlives this call inside a Case, so it copies the pointer; the text behind
    // it is a literal and lives as long as the program.
    const auto day = [](const char* d) {
        return [d](CVersuch& r) { r.SetFieldPart(Fld::Basic, Basic::SamplingDate, d); };
    };
    const auto basic = [](int part, const char* v) {
        return [part, v](CVersuch& r) { r.SetFieldPart(Fld::Basic, part, v); };
    };
    // The tail holds first day, last day, three zeros, customer and sieving letter; an empty
    // customer or letter sets no limit. Near misses guard against loose comparisons: "K70" begins
    // with "K7", "12-33-2" begins with "12-3", and 20250331235959 is a larger number than 20250331
    // yet still falls on the last day.
    const std::vector<Case> cases = {
        {"first day", "20250301|20250331|0|0|0|||", day("20250301000000"), true},
        {"day before", "20250301|20250331|0|0|0|||", day("20250228235959"), false},
        {"last day, late", "20250301|20250331|0|0|0|||", day("20250331235959"), true},
        {"day after", "20250301|20250331|0|0|0|||", day("20250401"), false},
        {"no sampling day", "20250301|20250331|0|0|0|||", day(""), false},
        {"customer", "20250301|20250331|0|0|0|K7||", basic(Basic::CustomerId, "K7"), true},
        {"other customer", "20250301|20250331|0|0|0|K7||", basic(Basic::CustomerId, "K70"), false},
        {"no statistics mark", "20250301|20250331|0|0|0|||", basic(Basic::StatMark, "0"), false},
        {"other plant", "20250301|20250331|0|0|0|||", basic(Basic::TestNumber, "12-33-2"), false},
        {"plant without dash", "20250301|20250331|0|0|0|||", basic(Basic::TestNumber, "12-32"), false},
        {"wet, dry wanted", "20250301|20250331|0|0|0||T|", kWet, false},
        {"wet, wet wanted", "20250301|20250331|0|0|0||N|", kWet, true},
        {"dry, wet wanted", "20250301|20250331|0|0|0||N|", [](CVersuch&) {}, false},
        {"no grading, dry wanted", "20250301|20250331|0|0|0||T|",
         [](CVersuch& r) {
             r.SetFieldRaw(Fld::TestParts, "[VA_GRUND:1]");
             r.SetFieldRaw(Fld::MaterialRecord, "{0}{X|Y||}");
         },
         false},
        {"no grading, all sievings", "20250301|20250331|0|0|0|||",
         [](CVersuch& r) {
             // With no VA_SIEBL entry the record passes as long as no sieving is asked for, unlike
             // an entry of ":0", which drops it under the same filter.
             r.SetFieldRaw(Fld::TestParts, "[VA_GRUND:1]");
             r.SetFieldRaw(Fld::MaterialRecord, "{0}{X|Y||}");
         },
         true},
        {"grading not done", "20250301|20250331|0|0|0|||",
         [](CVersuch& r) { r.SetFieldRaw(Fld::TestParts, "[VA_GRUND:1][VA_SIEBL:0]"); }, false},
        {"empty test list", "20250301|20250331|0|0|0|||", [](CVersuch& r) { r.SetFieldRaw(Fld::TestParts, ""); },
         false},
        {"railway material", "20250301|20250331|0|0|0|||",
         [](CVersuch& r) { r.SetFieldRaw(Fld::MaterialLine, "SDM;;GS;;;;;;[SDM-DBDBDB-GS-1]"); }, false},
    };
    for (const Case& c : cases) {
        for (const std::string& kind : {m, t}) {
            CVersuch reference = Record("12-3-1", "20250303");
            reference.SetFieldPart(Fld::Basic, Basic::CustomerId, "K7");
            // The reference is expected in every result, so it must be wet when the filter asks
            // for "N"; left dry it would be dropped like the "dry, wet wanted" record.
            if (std::string(c.filter).find("||N|") != std::string::npos)
                kWet(reference);
            CVersuch other = Record("12-3-2", "20250310");
            c.change(other);
            // Two selected rows keep both filter kinds clear of the one-row rule, which the next
            // test covers.
            const std::vector<CStatisticsSelection::Row> rows = {{&reference, true}, {&other, true}};
            std::string warning;
            const auto chosen = CStatisticsSelection::Choose(rows, kind + c.filter, reference, warning);
            const std::vector<std::string> expected =
                c.kept ? std::vector<std::string>{"12-3-1", "12-3-2"} : std::vector<std::string>{"12-3-1"};
            EXPECT_EQ(Numbers(chosen), expected) << c.name << " in " << kind;
        }
    }
}

// One selected row takes the whole list's records of its material key (and warns about a
// changed material line); several selected rows take only selected rows of the same tower.
TEST(StatisticsSelectionTest, OneRowTakesTheMaterialSeveralRowsTheirTower)
{
    const std::string filter = "M|[SDM-X-250101120000-1]|12|3|20250301|20250331|0|0|0|||";
    CVersuch a = Record("12-3-1", "20250303");
    CVersuch b = Record("12-3-2", "20250304");
    CVersuch c = Record("12-3-3", "20250305");
    // Only the name differs; the key in brackets stays, so the record still belongs to the
    // material and is reported as changed.
    c.SetFieldRaw(Fld::MaterialLine, "SDM;;Kies 2/16 neu;;;;;;[SDM-X-250101120000-1]");
    CVersuch d = MakeRecord("12-3-4", "20250306", Schotter(), "16;8;2", "100;80;40", kTests);
    CVersuch e = Record("12-3-5", "20250307");
    // One size more than the 16;8;2 of the others, which makes this a different tower of the same
    // material.
    e.SetFieldRaw(Fld::SieveTower, "16;8;4;2|2");

    std::string warning;
    // Only b is selected, so selection and tower are ignored: a, c and e come in by their key, e
    // despite its tower, and d stays out because its material is another.
    auto chosen = CStatisticsSelection::Choose({{&a, false}, {&b, true}, {&c, false}, {&d, false}, {&e, false}}, filter,
                                               b, warning);
    EXPECT_EQ(Numbers(chosen), (std::vector<std::string>{"12-3-1", "12-3-2", "12-3-3", "12-3-5"}));
    EXPECT_EQ(warning, "Achtung!\nMaterial \"Kies 2/16\" geändert in:\n12-3-3 : \"Kies 2/16 neu\"\n");

    // Now the key no longer counts: d is taken with its other material because its tower matches,
    // e is dropped for its tower and b for not being selected.
    chosen =
        CStatisticsSelection::Choose({{&a, true}, {&b, false}, {&c, true}, {&d, true}, {&e, true}}, filter, a, warning);
    EXPECT_EQ(Numbers(chosen), (std::vector<std::string>{"12-3-1", "12-3-3", "12-3-4"}));
    // The string still held the text of the first call, so Choose has to empty it; c is chosen
    // again, but its changed name is not reported here.
    EXPECT_TRUE(warning.empty());
}

TEST(StatisticsSelectionTest, MaterialFamilies)
{
    struct Family
    {
        int code;
        const char* line;
        bool in;
    };
    // The first two items of the line decide, compared whole: "GS" is not "GSRC" and "SDMX" is not
    // "SDM". The same second item can count under one first item and not another, as RC does for
    // code 2, and code -1 takes nothing.
    const Family families[] = {
        {0, "RGMIN;BK", true}, {0, "DIN;BK", true},  {0, "DB;BK", false},      {1, "DIN;RK", true},
        {2, "RGMIN;RC", true}, {2, "DIN;RC", false}, {3, "DIN;LB", true},      {7, "DB;GS", true},
        {8, "DB;GSRC", true},  {8, "DB;GS", false},  {11, "KUNDE;GSRC", true}, {12, "SDM;;x", true},
        {12, "SDMX;", false},  {13, "SDM;", false},  {-1, "RGMIN;BK", false},
    };
    for (const Family& f : families)
        EXPECT_EQ(CStatisticsSelection::IsInFamily(f.code, f.line), f.in) << f.code << " " << f.line;
}

TEST(StatisticsSelectionTest, DateRangeOfTheSelection)
{
    CVersuch a = Record("12-3-1", "20250310");
    CVersuch b = Record("12-3-2", "20250302");
    CVersuch c = Record("12-3-3", "");
    CVersuch d = Record("12-3-4", "20250320");
    std::string first;
    std::string last;

    int focused = 0;
    // The selected row d has the day 20250320, but the result is that of a, because the index
    // points to row 0.
    CStatisticsSelection::GetSelectionDateRange({{&a, false}, {&b, false}, {&c, false}, {&d, true}}, focused, first,
                                                last);
    EXPECT_EQ(first + "-" + last, "20250310-20250310"); // one row: the focused row's day

    focused = 3;
    d.m_currentRow = true;
    // The earliest day comes from b and the latest from d, whatever the row order. Compared as
    // text, the empty day of c would sort first and wrongly become the start.
    CStatisticsSelection::GetSelectionDateRange({{&a, true}, {&b, true}, {&c, true}, {&d, true}}, focused, first, last);
    EXPECT_EQ(first + "-" + last, "20250302-20250320"); // the row without a day does not count
    EXPECT_EQ(focused, 3);

    focused = 0;
    // Both strings still hold the range of the previous call, so a result left unwritten would
    // show up as 20250302-20250320.
    CStatisticsSelection::GetSelectionDateRange({{&a, false}, {&c, true}}, focused, first, last);
    EXPECT_EQ(first + "-" + last, "20250310-20250310"); // no selected day: the focused row's
}

// What the pages of the sieve analysis write into a record, a hand-back brings into the main
// program's record (GranoFieldSet): a part they write that the set misses would be lost at the
// hand-back.
#include "GranoFixture.h"

#include "tests/support/SampleData.h"
#include "trelmo/records/GranoFieldSet.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/RecordStore.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kParts = 48; // more parts than any field of a hand-back has

using PartSet = std::set<std::pair<int, int>>;

std::string Marker(int field, int part)
{
    return "#" + std::to_string(field) + "." + std::to_string(part);
}

// The fields whose parts are marked once the pages have read the record. The ID, the material
// line (it decides which pages there are) and the test-part list (the grading's status in it
// is the set's own rule) keep their values; what the pages write there shows as a change.
bool Marked(int field)
{
    return field != Fld::Id && field != Fld::MaterialLine && field != Fld::TestParts;
}

class PageStoresTest : public GranoFixture
{
protected:
    // How the pages end a run: the mode page, dry or washed, with the masses as the record
    // holds them or with none, computed and stored into the record.
    struct Store
    {
        bool dry;
        bool masses;
    };

    // The parts of fields 0 to 30 the store writes: those it changes, and those it writes over
    // their marks (the same value again shows so).
    PartSet Written(const CVersuch& record, Store store)
    {
        PartSet written;
        for (const bool marked : {false, true}) {
            std::unique_ptr<GranoRun> run = Start(record);
            if (!run)
                return written;
            CVersuch& r = run->session.Record();
            const CVersuch before = record;
            if (marked) {
                for (int f = 0; f < SiebTransferFile::HandBackFields; ++f) {
                    if (!Marked(f))
                        continue;
                    for (int p = 0; p < kParts; ++p)
                        r.SetFieldPart(f, p, Marker(f, p));
                }
            }
            run->session.IsDrySieving = store.dry;
            SievingPageModel& page = run->ModePage();
            if (!store.masses) {
                for (std::string& mass : page.Masses)
                    mass.clear();
            }
            // As the page leaves a typed mass and as a save or a print ends.
            page.ComputeSieving();
            page.StoreIntoRecord();
            for (int f = 0; f < SiebTransferFile::HandBackFields; ++f) {
                if (f == Fld::TestParts)
                    continue;
                for (int p = 0; p < kParts; ++p) {
                    const std::string now = r.GetFieldPart(f, p);
                    const bool changed = marked && Marked(f) ? now != Marker(f, p) : now != before.GetFieldPart(f, p);
                    if (changed)
                        written.insert({f, p});
                }
            }
        }
        return written;
    }
};

// The record as an older version left it: the print choices of two characteristic values in
// the material texts, none in the sieving options.
CVersuch WithOlderPrintChoices(CVersuch record)
{
    record.SetFieldPart(Fld::SievingOptions, 5, "");
    record.SetFieldPart(Fld::MaterialTexts, 5, "1");
    record.SetFieldPart(Fld::MaterialTexts, 6, "1");
    return record;
}

// Every grading of the sample data, each store of the pages: each part written is one the set
// names. (The options and the entry dialogs of the window write parts of their own, which the
// set names too.)
TEST_F(PageStoresTest, WriteOnlyPartsTheHandBackTakes)
{
    std::vector<CVersuch> records;
    std::string error;
    ASSERT_TRUE(LoadTestDatabase(records, SampleDataFolder(), &error)) << error;
    PartSet written;
    std::map<std::pair<int, int>, std::string> firstWriter;
    int gradings = 0;
    for (const CVersuch& record : records) {
        if (!record.HasTestPartKey("VA_SIEBL"))
            continue;
        ++gradings;
        for (const bool older : {false, true}) {
            for (const Store store : {Store{true, true}, Store{true, false}, Store{false, true}, Store{false, false}}) {
                for (const auto& part : Written(older ? WithOlderPrintChoices(record) : record, store)) {
                    if (written.insert(part).second)
                        firstWriter[part] = std::string(record.FieldPartView(Fld::Basic, Basic::TestNumber))
                            + (older ? " older" : "") + (store.dry ? " dry" : " washed")
                            + (store.masses ? "" : " without masses");
                }
            }
        }
    }
    ASSERT_GT(gradings, 10);
    EXPECT_GT(written.size(), 40u) << "the stores wrote next to nothing";
    for (const auto& [field, part] : written) {
        EXPECT_TRUE(GranoFieldSet::Edits(field, part))
            << "field " << field << " part " << part << " is written (" << firstWriter[{field, part}]
            << ") but not taken from a hand-back";
    }
}

} // namespace

/*
 * Checks how the records of a list and the material catalogue in pordex/material_def.dat are
 * matched by material ID. Run gives a record the catalogue's definition where the two differ, and
 * adds a definition whose ID the catalogue lacks. Catalog puts a small catalogue on disk and reads
 * its bytes back, so the tests can compare the whole file, and FaultyFileOps makes one chosen file
 * step fail. The cases also settle what stays as it is: railway materials, records without a
 * material, damaged lines and a catalogue that cannot be replaced.
 */
#include "common/platform/Cp1252.h"
#include "common/platform/FileIo.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/FaultyFileOps.h"
#include "trelmo/shell/MainProgramState.h"
#include "trelmo/shell/MaterialExtraction.h"
#include "trelmo/shell/RecordList.h"
#include "ShellRecords.h"
#include "ShellTestFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// SDM-1 is in the catalogue and kStale differs from it only in the name. SDM-2 is not, and its two
// versions differ in the name to show which of them was added. The DBDBDB in the last ID marks a
// railway material.
const std::string kCatalogued = "{0}{SDM-1|Kies 2/8|2 8||}{1|0.02|100}{Gesteinskörnung|TL|EP||}{}{}{}";
const std::string kStale = "{0}{SDM-1|Kies 2/8 alt|2 8||}{1|0.02|100}{Gesteinskörnung|TL|EP||}{}{}{}";
const std::string kMissing = "{0}{SDM-2|Sand 0/2|0.063 2||}{1|0.02|100}{Sand|TL|EP||}{}{}{}";
const std::string kMissingOther = "{0}{SDM-2|Sand 0/2 anders|0.063 2||}{1|0.02|100}{Sand|TL|EP||}{}{}{}";
const std::string kRailway = "{0}{SDM-DBDBDB-GS-9999|Schotter|22.4 63||}{1|0.02|100}{Gleisschotter|TL|EP||}{}{}{}";

CVersuch WithMaterial(const std::string& number, const std::string& definition)
{
    CVersuch record = shell_records::Make(number);
    record.SetMaterialRecord(definition);
    return record;
}

// The text before DATA_START and after DATA_STOP, the caption and the blank line are there to show
// that adding a material leaves everything around it unchanged.
struct Catalog
{
    Catalog()
    {
        // A caption line with an empty material ID, as the catalogue's groups have.
        TestFolder::Put(folder / "pordex" / "material_def.dat",
                        "VERSION=001\r\nDATA_START\r\n ==== Eigene ==== \r\n" + Utf8ToCp1252(kCatalogued)
                            + "\r\n\r\nDATA_STOP\r\nnach dem Ende\r\n");
    }
    std::string Bytes() const
    {
        std::string bytes;
        FileIo::ReadAll(folder / "pordex" / "material_def.dat", bytes);
        return bytes;
    }
    ShellTestFolder folder;
};

} // namespace

TEST(MaterialExtraction, RecordsTakeTheCatalogueAndTheCatalogueTakesNewMaterialsOnce)
{
    Catalog catalog;
    MainProgramState state;
    CustomerMapType customers;
    CRecordList list(state, customers);
    // Rows count from 0 and the test numbers from 1, so the stale record 1 is row 0 in
    // changedRows.
    list.Insert(0, WithMaterial("1", kStale));
    list.Insert(1, WithMaterial("2", kMissing));
    list.Insert(2, WithMaterial("3", kMissingOther));
    list.Insert(3, WithMaterial("4", kRailway));
    list.Insert(4, WithMaterial("5", ""));
    list.Insert(5, WithMaterial("6", kCatalogued));
    int saves = 0;
    // Counts the calls and reports success, as ++saves is above 0 from the first call on.
    const auto save = [&saves] { return ++saves > 0; };

    // The rows are passed backwards, yet kMissing of row 1 and not kMissingOther of row 2 must
    // enter the catalogue: the lowest row wins, whatever the order of marking.
    MaterialExtraction::Result result =
        MaterialExtraction::Run(list, {5, 4, 3, 2, 1, 0}, catalog.folder.Path(), save, FileOps::System());
    // Row 2 is not changed yet, although its SDM-2 has just been added from row 1. Only the second
    // run, which finds SDM-2 in the file, replaces its definition.
    EXPECT_EQ(result.changedRows, std::vector<int>{0});
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(result.added, 1);
    EXPECT_EQ(list.Record(0)->GetField(Fld::MaterialRecord), kCatalogued);
    // The record without a material is not given the caption line.
    EXPECT_EQ(list.Record(4)->GetField(Fld::MaterialRecord), "");
    EXPECT_EQ(catalog.Bytes(),
              "VERSION=001\r\nDATA_START\r\n ==== Eigene ==== \r\n" + Utf8ToCp1252(kCatalogued) + "\r\n\r\n"
                  + Utf8ToCp1252(kMissing) + "\r\nDATA_STOP\r\nnach dem Ende\r\n");

    // The second run finds everything in the catalogue.
    result = MaterialExtraction::Run(list, {0, 1, 2, 3, 4, 5}, catalog.folder.Path(), save, FileOps::System());
    EXPECT_EQ(result.added, 0);
    EXPECT_EQ(result.changedRows, std::vector<int>{2});
    EXPECT_EQ(list.Record(2)->GetField(Fld::MaterialRecord), kMissing);
    // A railway material is neither added to this catalogue nor altered in the record, in both
    // runs.
    EXPECT_EQ(list.Record(3)->GetField(Fld::MaterialRecord), kRailway);
}

TEST(MaterialExtraction, ACatalogueThatCannotBeWrittenStaysAsItWas)
{
    using Step = FaultyFileOps::Step;
    for (Step step : {Step::Create, Step::Write, Step::Sync, Step::Rename}) {
        Catalog catalog;
        const std::string before = catalog.Bytes();
        MainProgramState state;
        CustomerMapType customers;
        CRecordList list(state, customers);
        list.Insert(0, WithMaterial("2", kMissing));
        // Fails the one step of the pass, and only for the catalogue file.
        FaultyFileOps ops(step, "material_def.dat");
        const MaterialExtraction::Result result =
            MaterialExtraction::Run(list, {0}, catalog.folder.Path(), nullptr, ops);
        EXPECT_EQ(result.added, 0);
        // The file and why, in the user's words.
        EXPECT_EQ(result.error.rfind((catalog.folder / "pordex" / "material_def.dat").string() + "\n\n", 0), 0u)
            << result.error;
        EXPECT_EQ(result.error.find("Cannot"), std::string::npos) << result.error;
        EXPECT_EQ(catalog.Bytes(), before);
        // One entry in the folder means that the catalogue is alone there: no half-written
        // temporary file stays behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(catalog.folder / "pordex"), fs::directory_iterator()), 1);
    }
    // Without a catalogue nothing happens.
    ShellTestFolder empty;
    MainProgramState state;
    CustomerMapType customers;
    CRecordList list(state, customers);
    list.Insert(0, WithMaterial("2", kMissing));
    // catalogRead tells this case from a run that read the catalogue and found nothing to do.
    EXPECT_FALSE(MaterialExtraction::Run(list, {0}, empty.Path(), nullptr, FileOps::System()).catalogRead);
    EXPECT_FALSE(fs::exists(empty / "pordex"));
}

// A catalogue line with a stray brace reads with its fields moved: a record of that material
// keeps its own definition, and the catalogue is not given the ID a second time.
TEST(MaterialExtraction, ADamagedCatalogueLineChangesNoRecord)
{
    ShellTestFolder folder;
    const std::string damaged = "{0}{SDM-3|Splitt {8/11|8 11.2||}{1|0.02|100}{Splitt|TL|EP||}{}{}{}";
    const std::string own = "{0}{SDM-3|Splitt 8/11|8 11.2||}{1|0.02|100}{Splitt|TL|EP||}{}{}{}";
    const std::string bytes = "VERSION=001\r\nDATA_START\r\n" + damaged + "\r\nDATA_STOP\r\n";
    TestFolder::Put(folder / "pordex" / "material_def.dat", bytes);
    MainProgramState state;
    CustomerMapType customers;
    CRecordList list(state, customers);
    list.Insert(0, WithMaterial("1", own));
    const MaterialExtraction::Result result =
        MaterialExtraction::Run(list, {0}, folder.Path(), nullptr, FileOps::System());
    EXPECT_TRUE(result.changedRows.empty());
    EXPECT_EQ(result.added, 0);
    EXPECT_EQ(list.Record(0)->GetField(Fld::MaterialRecord), own);
    EXPECT_EQ(TestFolder::Get(folder / "pordex" / "material_def.dat"), bytes);
}

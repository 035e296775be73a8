/*
 * Tests the moving of records between the store and monthly archive files, and their export and
 * import, with real files in a test folder. SampleList supplies a filled list, its registers and a
 * save function; CRecordArchive takes months out of the list or brings them back and calls that
 * save itself. Faults are injected through FaultyFileOps to see that a failed step loses nothing.
 * For crashes, CrashPoints copies the data folder before each rename or removal, and
 * RestartAndPlace loads such a copy like a new start and counts where each record ended up. A
 * record must end in one place, either the store or a month file.
 */
#include "common/platform/FileIo.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/FaultyFileOps.h"
#include "tests/support/SampleData.h"
#include "trelmo/records/ArchiveFolder.h"
#include "trelmo/records/ArchiveJournal.h"
#include "trelmo/records/ExchangeDocument.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/shell/ArchiveOffer.h"
#include "trelmo/shell/ArchiveProtocol.h"
#include "trelmo/shell/MainProgramState.h"
#include "trelmo/shell/RecordArchive.h"
#include "trelmo/shell/RecordList.h"
#include "ShellRecords.h"
#include "ShellTestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>

namespace fs = std::filesystem;
using Step = FaultyFileOps::Step;

namespace {

std::string Bytes(const fs::path& file)
{
    std::string bytes;
    FileIo::ReadAll(file, bytes);
    return bytes;
}

// The month as year and month digits, such as 202503, taken from ArchiveOffer so that the tests
// sort records into months by the same rule as the offer.
std::string Month(const CVersuch* record)
{
    return ArchiveOffer::SamplingMonth(*record);
}

// The sample data folder's records in a list of their own, saved to a folder of the test.
struct SampleList
{
    // Loads from the sample folder but saves to the test's own, so the tests change their own
    // data.db. The data folder has to be set before SaveAll, which takes no path. The archive
    // folder is just named here, not created.
    explicit SampleList(const fs::path& dataFolder) : list(state, customers)
    {
        fs::create_directories(dataFolder);
        std::vector<CVersuch> records;
        EXPECT_TRUE(LoadTestDatabase(records, SampleDataFolder()));
        list.Fill(std::move(records), CRecordListSort());
        list.SetDataFolder(dataFolder);
        EXPECT_TRUE(list.SaveAll());
        archive = dataFolder / "archiv";
    }

    // A save through the store's own file operations (faults or none); a failure is given up.
    CRecordArchive::SaveFunction Save(FileOps& ops = FileOps::System())
    {
        // The lambda holds this and ops by reference, so both must outlive it. It reads
        // list.Refs() when called, and therefore saves the list as it stands at that moment of the
        // archiving. The scripted Cancel ends a failing save instead of trying again, and the wait
        // of 0 keeps the tests fast.
        return [this, &ops] {
            CRecordStore store;
            store.SetFileOps(ops);
            store.SetRetryWaitMs(0);
            RecordingMessageBox box;
            box.Script({MsgResult::Cancel});
            return SaveTestDatabaseOrAsk(list.Refs(), list.DataFolder(), store);
        };
    }

    // The IDs come in list order, so comparing two results also shows whether a record changed its
    // row.
    std::vector<std::string> Ids() const
    {
        std::vector<std::string> ids;
        for (const CVersuch* record : list.Refs())
            ids.push_back(record->GetFieldPart(Fld::Id, IdField::Id));
        return ids;
    }

    // Members are built in the order of their declaration. The list is constructed from state and
    // customers, so these two must stay above it.
    MainProgramState state;
    CustomerMapType customers;
    CRecordList list;
    fs::path archive;
};

} // namespace

// Follows the offer from the records' dates to the rows, then through the linked check boxes to
// the months chosen.
TEST(ArchiveOffer, YearsAndMonthsWithTheirCountsAndLinkedCheckBoxes)
{
    std::vector<CVersuch> records;
    // Three of the eight dates count: two in March and one in April 2024. The others are years
    // outside the accepted range, a year without a month, no date, and a month 13; none of them
    // may produce a row.
    for (const char* date : {"20240305", "20240320", "20240402", "19971201", "20660101", "2024", "", "202413"}) {
        records.push_back(shell_records::Make("12-3-1"));
        records.back().SetFieldPart(Fld::Basic, Basic::SamplingDate, date);
    }
    const std::vector<ArchiveOfferRow> rows = ArchiveOffer::ForArchiving(CRecordStore::Refs(records));
    // One year row with the sum 3, followed by its months with 2 and 1.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].label, "  2024");
    EXPECT_EQ(rows[0].count, 3);
    EXPECT_TRUE(rows[0].year);
    EXPECT_EQ(rows[1].label, "     03/2024");
    EXPECT_EQ(rows[1].count, 2);
    EXPECT_EQ(rows[2].key, "202404");
    EXPECT_EQ(rows[2].count, 1);

    std::vector<bool> checked(rows.size(), false);
    checked[0] = true;
    // The last argument is the row just changed. A year row hands its state down to its months.
    ArchiveOffer::Propagate(rows, checked, 0);
    EXPECT_EQ(checked, (std::vector<bool>{true, true, true}));
    checked[2] = false;
    // Clearing a month clears its year too but leaves the other month checked: {true, true, false}
    // becomes {false, true, false}.
    ArchiveOffer::Propagate(rows, checked, 2);
    EXPECT_EQ(checked, (std::vector<bool>{false, true, false}));
    checked[2] = true;
    // With April checked again all months of the year are, so the year's box follows.
    ArchiveOffer::Propagate(rows, checked, 2);
    EXPECT_TRUE(checked[0]);
    // The year row is checked as well but yields no entry of its own, or the months would be
    // archived twice over.
    EXPECT_EQ(ArchiveOffer::CheckedMonths(rows, checked), (std::vector<std::string>{"202403", "202404"}));

    // Here the rows come from month names instead of records. A year row is put before the first
    // month of each year, and the month labels have spaces around the slash, unlike those for
    // archiving.
    const std::vector<ArchiveOfferRow> back = ArchiveOffer::ForDearchiving({"202311", "202403", "202404"});
    std::vector<std::string> labels;
    for (const ArchiveOfferRow& row : back)
        labels.push_back(row.label);
    EXPECT_EQ(labels,
              (std::vector<std::string>{"  2023", "    11 / 2023", "  2024", "    03 / 2024", "    04 / 2024"}));
}

// A round trip: three months go out to files, one is refused on a second try, and then all three
// come back. The final store is compared byte for byte with the expected order of records.
TEST(RecordArchive, ArchivedMonthsComeBackAndTheStoreHoldsTheSameRecords)
{
    ShellTestFolder folder;
    SampleList sample(folder / "data");
    const std::string before = Bytes(folder / "data" / "data.db");
    const std::vector<const CVersuch*> original = sample.list.Refs();
    // Archiving takes records out of the list, so the pointers in original cannot be relied on
    // afterwards. The copies keep the contents and the first order for the comparison at the end.
    std::vector<CVersuch> copies;
    for (const CVersuch* record : original)
        copies.push_back(*record);
    const std::vector<std::string> months = {"202503", "202505", "202601"};
    int inMonths = 0;
    // The comparison adds 1 for a record whose month is among the three and 0 for any other.
    for (const CVersuch& record : copies)
        inMonths += std::count(months.begin(), months.end(), Month(&record)) > 0;
    // A condition on the sample data: with too few records in these months, the order checked at
    // the end would prove little.
    ASSERT_GE(inMonths, 6);

    CRecordArchive archive(sample.list, sample.state);
    archive.SetCreated("250101000000");
    const std::vector<ArchiveLogEntry> log = archive.Archive(sample.archive, months, sample.Save());
    ASSERT_EQ(log.size(), 3u);
    // Result 1 means the month was archived. Further down, -1 stands for a month whose file exists
    // already and -2 for a write or save that failed.
    for (const ArchiveLogEntry& entry : log)
        EXPECT_EQ(entry.result, 1) << entry.month;
    EXPECT_EQ(sample.list.Count(), static_cast<int>(copies.size()) - inMonths);
    // Gone from the store at once, and their test numbers stay taken.
    std::vector<CVersuch> stored;
    ASSERT_TRUE(LoadTestDatabase(stored, folder / "data"));
    EXPECT_EQ(stored.size(), copies.size() - static_cast<std::size_t>(inMonths));
    for (const CVersuch& record : copies) {
        if (Month(&record) == "202503") {
            EXPECT_TRUE(sample.state.KnownTestNumbers.count(record.GetFieldPart(Fld::Basic, Basic::TestNumber)));
            // The ID, unlike the test number, leaves the register together with the record.
            EXPECT_FALSE(sample.state.KnownRecordIds.count(record.GetFieldPart(Fld::Id, IdField::Id)));
        }
    }
    EXPECT_EQ(ArchiveFolder::Months(sample.archive), months);

    // A month whose file exists is refused and keeps its records; the protocol says why.
    const int count = sample.list.Count();
    sample.list.Insert(0, copies.front());
    const std::string again = Month(&copies.front());
    std::vector<ArchiveLogEntry> second = archive.Archive(sample.archive, {"202503"}, sample.Save());
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].result, -1);
    // ArchiveText sets this flag through the reference when a line points to the footnote about an
    // existing file.
    bool footnote = false;
    EXPECT_NE(ArchiveProtocol::ArchiveText(second, footnote).find(" 03/2025    | NEIN, siehe 1) unten\r\n"),
              std::string::npos);
    EXPECT_TRUE(footnote);
    // Takes out the record inserted for the refused try, so that dearchiving meets the list as the
    // archiving left it.
    sample.list.Remove({0});
    ASSERT_EQ(sample.list.Count(), count);

    const std::vector<DearchiveLogEntry> back = archive.Dearchive(sample.archive, months, sample.Save());
    ASSERT_EQ(back.size(), 3u);
    int read = 0;
    for (const DearchiveLogEntry& entry : back) {
        // None skipped means that no record was in the list already; kept is false when the
        // archive file was deleted after the save.
        EXPECT_EQ(entry.skipped, 0);
        EXPECT_FALSE(entry.kept);
        read += entry.read;
    }
    // The files together must give back as many records as were taken out, whatever each month's
    // share.
    EXPECT_EQ(read, inMonths);
    EXPECT_TRUE(ArchiveFolder::Months(sample.archive).empty());

    // The records that stayed keep their order; the months follow, each in its list order.
    std::vector<const CVersuch*> expected;
    for (const CVersuch& record : copies) {
        if (std::find(months.begin(), months.end(), Month(&record)) == months.end())
            expected.push_back(&record);
    }
    for (const std::string& month : months) {
        for (const CVersuch& record : copies) {
            if (Month(&record) == month)
                expected.push_back(&record);
        }
    }
    EXPECT_EQ(Bytes(folder / "data" / "data.db"), CRecordStore::Format(expected));
    // The same records in another order take up the same number of bytes, so the size matches the
    // store from before the archiving although the contents are arranged differently.
    EXPECT_EQ(Bytes(folder / "data" / "data.db").size(), before.size());
}

// Archiving is all or nothing: whichever step fails, the list, the store file, the registers and
// the archive folder must be as before.
TEST(RecordArchive, AFailedArchiveWriteOrSaveKeepsEveryRecordInTheStoreAndNoFile)
{
    // One failing step on one file per case. The first seven hit the archive file itself; the last
    // two let it be written and make the following save of the store fail.
    struct Case
    {
        const char* what;
        Step step;
        const char* file;
    } cases[] = {
        {"archive not created", Step::Create, "arch_202503.xml"},
        {"disk full", Step::Write, "arch_202503.xml"},
        {"short write", Step::ShortWrite, "arch_202503.xml"},
        {"sync", Step::Sync, "arch_202503.xml"},
        {"close", Step::Close, "arch_202503.xml"},
        {"rename", Step::Rename, "arch_202503.xml"},
        {"folder sync after the rename", Step::SyncFolder, "arch_202503.xml"},
        {"store not saved", Step::Write, "data_tmp.db"},
        {"store not replaced", Step::Rename, "data.db"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShellTestFolder folder;
        SampleList sample(folder / "data");
        const std::string before = Bytes(folder / "data" / "data.db");
        const std::vector<std::string> ids = sample.Ids();
        // The same object serves the archive and the save, and the file name decides which of them
        // meets the fault.
        FaultyFileOps ops(c.step, c.file);
        RecordingMessageBox box;
        CRecordArchive archive(sample.list, sample.state, ops);
        const std::vector<ArchiveLogEntry> log = archive.Archive(sample.archive, {"202503"}, sample.Save(ops));
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].result, -2);
        // Equal IDs in equal order: records taken out for the failed month have to return to their
        // old rows, not to the end of the list.
        EXPECT_EQ(sample.Ids(), ids);
        EXPECT_EQ(Bytes(folder / "data" / "data.db"), before);
        // In the folder sync case and the two store cases the file already has its final name when
        // the fault strikes, so it has to be removed again.
        EXPECT_FALSE(fs::exists(sample.archive / "arch_202503.xml"));
        // Without a fault that really struck, the case would prove nothing.
        EXPECT_GT(ops.Failures(), 0);
        // Every archived record is known again, so nothing can be added twice.
        for (const std::string& id : ids)
            EXPECT_TRUE(sample.state.KnownRecordIds.count(id));
    }
}

// An archive file may go once its records are safely in the saved store. The test lets the save
// fail first and then repeats the dearchiving without a fault.
TEST(RecordArchive, DearchivedFilesStayUntilTheStoreIsSaved)
{
    ShellTestFolder folder;
    SampleList sample(folder / "data");
    CRecordArchive archive(sample.list, sample.state);
    ASSERT_EQ(archive.Archive(sample.archive, {"202503"}, sample.Save())[0].result, 1);
    const std::string archived = Bytes(folder / "data" / "data.db");
    const int count = sample.list.Count();

    {
        // The fault is handed to the save alone; the reading of the archive file works normally.
        FaultyFileOps ops(Step::Write, "data_tmp.db");
        RecordingMessageBox box;
        const std::vector<DearchiveLogEntry> log = archive.Dearchive(sample.archive, {"202503"}, sample.Save(ops));
        ASSERT_EQ(log.size(), 1u);
        EXPECT_TRUE(log[0].kept);
        EXPECT_GT(log[0].read, 0);
        EXPECT_TRUE(fs::exists(sample.archive / "arch_202503.xml"));
        EXPECT_EQ(Bytes(folder / "data" / "data.db"), archived);
        // The records stay in the list although the save failed. They are then in memory and in
        // the archive file, but not in data.db.
        EXPECT_GT(sample.list.Count(), count);
        EXPECT_NE(ArchiveProtocol::DearchiveText(log).find("(Archivdatei bleibt erhalten)"), std::string::npos);
    }
    // The next try finds the records in the list already: all skipped, and the file goes.
    const std::vector<DearchiveLogEntry> log = archive.Dearchive(sample.archive, {"202503"}, sample.Save());
    ASSERT_EQ(log.size(), 1u);
    // Nothing new is read, yet the run must still save: the store on disk lacks these records
    // until now, and deleting the file before that would lose them.
    EXPECT_EQ(log[0].read, 0);
    EXPECT_GT(log[0].skipped, 0);
    EXPECT_FALSE(log[0].kept);
    EXPECT_FALSE(fs::exists(sample.archive / "arch_202503.xml"));
    std::vector<CVersuch> stored;
    ASSERT_TRUE(LoadTestDatabase(stored, folder / "data"));
    EXPECT_EQ(static_cast<int>(stored.size()), sample.list.Count());
}

TEST(RecordArchive, AFileWhoseSkippedRecordDiffersIsKept)
{
    ShellTestFolder folder;
    SampleList sample(folder / "data");
    CRecordArchive archive(sample.list, sample.state);
    // Copied before the archiving, since the month's records are gone from the list afterwards.
    std::vector<CVersuch> march;
    for (const CVersuch* record : sample.list.Refs()) {
        if (Month(record) == "202503")
            march.push_back(*record);
    }
    // One record will be skipped and at least one more has to be read, or the two counters could
    // not be told apart.
    ASSERT_GE(march.size(), 2u);
    ASSERT_EQ(archive.Archive(sample.archive, {"202503"}, sample.Save())[0].result, 1);
    // One record of the month is in the list again, changed meanwhile.
    march[0].SetFieldPart(Fld::Basic, Basic::Remark, "geändert");
    sample.list.Insert(0, march[0]);
    RecordingMessageBox box;
    const std::vector<DearchiveLogEntry> log = archive.Dearchive(sample.archive, {"202503"}, sample.Save());
    ASSERT_EQ(log.size(), 1u);
    // The record in the list is recognised by its ID and not overwritten, so it counts as skipped
    // although its remark differs. The rest of the month is read.
    EXPECT_EQ(log[0].skipped, 1);
    EXPECT_EQ(log[0].read, static_cast<int>(march.size()) - 1);
    // The file holds the sole copy of the unchanged version, so deleting it would lose data even
    // though the save succeeded.
    EXPECT_TRUE(log[0].kept);
    EXPECT_TRUE(fs::exists(sample.archive / "arch_202503.xml"));
    ASSERT_EQ(box.Calls().size(), 1u);
}

// A file that cannot be read completely must give no records, not even those before the cut.
TEST(RecordArchive, ADamagedArchiveFileIsReportedAndStays)
{
    ShellTestFolder folder;
    SampleList sample(folder / "data");
    CRecordArchive archive(sample.list, sample.state);
    ASSERT_EQ(archive.Archive(sample.archive, {"202503"}, sample.Save())[0].result, 1);
    const fs::path file = sample.archive / "arch_202503.xml";
    const std::string bytes = Bytes(file);
    TestFolder::Put(file, bytes.substr(0, bytes.size() - 40));
    const int count = sample.list.Count();
    RecordingMessageBox box;
    // No log entry is returned for a month that could not be read; the message box is what tells
    // the user.
    EXPECT_TRUE(archive.Dearchive(sample.archive, {"202503"}, sample.Save()).empty());
    EXPECT_EQ(sample.list.Count(), count);
    EXPECT_TRUE(fs::exists(file));
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_NE(box.Calls()[0].text.find("beschädigt oder abgeschnitten"), std::string::npos);
    EXPECT_NE(box.Calls()[0].text.find(file.string()), std::string::npos);
}

// Export copies rows to a file and leaves them in the list. Import adds the records whose IDs the
// target does not know and skips the others.
TEST(RecordArchive, ExportedRecordsImportElsewhereWithAllFieldsAndAreSkippedWhereTheyAre)
{
    ShellTestFolder folder;
    SampleList source(folder / "a");
    CRecordArchive out(source.list, source.state);
    const fs::path file = folder / "transfer" / "drei.xml";
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(out.Export({7, 2, 5}, file));
    // The file states its own full path as the place it was exported to.
    EXPECT_NE(Bytes(file).find("<ORIGINAL_DATEI>" + file.string() + "</ORIGINAL_DATEI>"), std::string::npos);

    MainProgramState state;
    CustomerMapType customers;
    CRecordList other(state, customers);
    // A record already in the target list shows that imported ones go behind it: 1 + 3 gives the
    // count of 4.
    other.Insert(0, shell_records::MakeFull("12-9-1"));
    CRecordArchive in(other, state);
    int added = 0;
    int skipped = 0;
    ASSERT_TRUE(in.Import(file, added, skipped));
    EXPECT_EQ(added, 3);
    EXPECT_EQ(skipped, 0);
    ASSERT_EQ(other.Count(), 4);
    // The rows were chosen as 7, 2, 5 but arrive in list order, so rows 1 to 3 of the target match
    // rows 2, 5 and 7 of the source.
    const int rows[] = {2, 5, 7};
    for (int k = 0; k < 3; ++k) {
        for (int i = 0; i < CVersuch::FieldCount; ++i)
            EXPECT_EQ(other.Record(k + 1)->GetField(i), source.list.Record(rows[k])->GetField(i)) << i;
    }
    EXPECT_TRUE(state.KnownTestNumbers.count(source.list.Record(5)->GetFieldPart(Fld::Basic, Basic::TestNumber)));

    // Back in the source list all three IDs are known. That is still a success: Import returns
    // true with 0 added and 3 skipped.
    ASSERT_TRUE(out.Import(file, added, skipped));
    EXPECT_EQ(added, 0);
    EXPECT_EQ(skipped, 3);

    // A damaged file adds nothing at all; a failed export says so.
    TestFolder::Put(file, Bytes(file).substr(0, Bytes(file).size() * 2 / 3));
    std::string error;
    EXPECT_FALSE(in.Import(file, added, skipped, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(other.Count(), 4);
    // This fault reports a full disk, as the expected ENOSPC text shows; the export has to pass
    // the system's reason on to the caller.
    FaultyFileOps ops(Step::Write, "drei.xml");
    CRecordArchive failing(source.list, source.state, ops);
    EXPECT_FALSE(failing.Export({1}, file, &error));
    EXPECT_NE(error.find(std::strerror(ENOSPC)), std::string::npos) << error;
}

// The save succeeds and the deletion of the archive file fails. The records are then in both
// places, so the log must say that the file was kept and the message must name it.
TEST(RecordArchive, AnArchiveFileThatCannotBeDeletedIsNamedAndKeptInTheProtocol)
{
    ShellTestFolder folder;
    SampleList sample(folder / "data");
    CRecordArchive archive(sample.list, sample.state);
    ASSERT_EQ(archive.Archive(sample.archive, {"202503"}, sample.Save())[0].result, 1);
    const int count = sample.list.Count();

    FaultyFileOps ops(Step::Remove, "arch_202503.xml");
    // A second archive object on the same list and registers; the fault affects this one's file
    // operations, while the save uses the system's.
    CRecordArchive failing(sample.list, sample.state, ops);
    RecordingMessageBox box;
    const std::vector<DearchiveLogEntry> log = failing.Dearchive(sample.archive, {"202503"}, sample.Save());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].kept);
    EXPECT_GT(sample.list.Count(), count);
    EXPECT_TRUE(fs::exists(sample.archive / "arch_202503.xml"));
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_NE(box.Calls()[0].text.find((sample.archive / "arch_202503.xml").string()), std::string::npos);
    // The records are in the store all the same.
    std::vector<CVersuch> stored;
    ASSERT_TRUE(LoadTestDatabase(stored, folder / "data"));
    EXPECT_EQ(static_cast<int>(stored.size()), sample.list.Count());
}

namespace {

// Copies the data folder before every step that changes what a later start finds (a rename or
// a removal): each copy is the disk as a crash at that moment leaves it.
class CrashPoints : public FileOps
{
public:
    explicit CrashPoints(fs::path data) : m_data(std::move(data)) { }

    // The copy is taken before the step is carried out, so copy i shows the disk with steps 0 to i
    // - 1 done and step i still missing.
    int Rename(const std::string& from, const std::string& to) override
    {
        Take();
        return FileOps::Rename(from, to);
    }
    int RenameNoReplace(const std::string& from, const std::string& to) override
    {
        Take();
        return FileOps::RenameNoReplace(from, to);
    }
    int Remove(const std::string& path) override
    {
        Take();
        return FileOps::Remove(path);
    }

    // Puts the data folder back as it was at crash point i.
    void Restore(std::size_t i) const
    {
        // The folder is emptied first: files written after the crash point would otherwise stay,
        // and fs::copy without an overwrite option fails on files that exist.
        fs::remove_all(m_data);
        fs::copy(Copy(i), m_data, fs::copy_options::recursive);
    }
    std::size_t Count() const { return m_count; }

private:
    // The copies lie beside the data folder, as in data-crash0 and data-crash1, so none of them
    // gets into the next copy or is taken for program data.
    fs::path Copy(std::size_t i) const { return m_data.string() + "-crash" + std::to_string(i); }
    // The copy gets the old count as its number and the count then goes up, so valid crash points
    // run from 0 to Count() - 1. It is recursive because the archive folder lies inside the data
    // folder.
    void Take() { fs::copy(m_data, Copy(m_count++), fs::copy_options::recursive); }

    fs::path m_data;
    std::size_t m_count = 0;
};

// The program started again on the data folder: the store loaded and an interrupted move
// finished. Returns every record ID with the places that hold it ("store" or the month file);
// shown receives the texts of the messages.
std::map<std::string, std::vector<std::string>> RestartAndPlace(const fs::path& data,
                                                                std::map<std::string, CVersuch>* copies = nullptr,
                                                                std::string* shown = nullptr)
{
    {
        // The inner block plays the new start with fresh registers and a fresh list. It ends
        // before the places are collected, so these come from the files on disk and not from
        // memory.
        std::vector<CVersuch> records;
        EXPECT_TRUE(LoadTestDatabase(records, data));
        MainProgramState state;
        CustomerMapType customers;
        CRecordList list(state, customers);
        list.Fill(std::move(records), CRecordListSort());
        list.SetDataFolder(data);
        CRecordArchive archive(list, state);
        RecordingMessageBox box;
        // Must succeed and remove the journal in each situation the tests set up, even when the
        // journal is absent or does not fit the file.
        EXPECT_TRUE(archive.FinishInterrupted([&list] { return list.SaveAll(); }));
        EXPECT_FALSE(fs::exists(ArchiveJournal::PathIn(data)));
        for (const auto& call : box.Calls()) {
            if (shown)
                *shown += call.text;
        }
    }
    // The length of an ID's vector is the number of places that hold the record, so a record in
    // the store and in a month file gives 2.
    std::map<std::string, std::vector<std::string>> places;
    std::vector<CVersuch> stored;
    EXPECT_TRUE(LoadTestDatabase(stored, data));
    for (const CVersuch& record : stored) {
        const std::string id = record.GetFieldPart(Fld::Id, IdField::Id);
        places[id].push_back("store");
        // emplace keeps the first entry for an ID. The store is read before the month files, so
        // its version wins if a record is in both.
        if (copies)
            copies->emplace(id, record);
    }
    for (const std::string& month : ArchiveFolder::Months(data / "archiv")) {
        std::vector<ExchangeDocument::Entry> entries;
        EXPECT_TRUE(ExchangeDocument::ReadFile(data / "archiv" / ArchiveFolder::MonthFileName(month),
                                               ExchangeDocument::Kind::Archive, entries));
        for (ExchangeDocument::Entry& entry : entries) {
            places[entry.id].push_back(month);
            if (copies)
                copies->emplace(entry.id, std::move(entry.record));
        }
    }
    return places;
}

} // namespace

TEST(RecordArchive, ACrashAtAnyStepOfArchivingLeavesEveryRecordInOnePlaceAfterTheRestart)
{
    ShellTestFolder folder;
    const fs::path data = folder / "data";
    SampleList sample(data);
    const std::vector<std::string> ids = sample.Ids();
    // An edit of a March record that was not saved yet travels with the archive file.
    int edited = -1;
    // Ends at the first March record found; a single edited one is enough.
    for (int row = 0; row < sample.list.Count() && edited < 0; ++row) {
        if (Month(sample.list.Record(row)) == "202503")
            edited = row;
    }
    ASSERT_GE(edited, 0);
    const std::string editedId = sample.list.Record(edited)->GetFieldPart(Fld::Id, IdField::Id);
    // Changed in the list alone: data.db still has the old remark, and the archive file is where
    // the new one first reaches the disk.
    sample.list.Record(edited)->SetFieldPart(Fld::Basic, Basic::Remark, "ungespeichert");

    // The same object is given to the archive and to the save, so the crash points cover both in
    // the order in which they happen.
    CrashPoints crash(data);
    CRecordArchive archive(sample.list, sample.state, crash);
    ASSERT_EQ(archive.Archive(sample.archive, {"202503", "202505"}, sample.Save(crash))[1].result, 1);
    ASSERT_GE(crash.Count(), 5u); // journal, two files, the store, the journal's removal

    bool archivedBeforeTheSave = false;
    for (std::size_t i = 0; i < crash.Count(); ++i) {
        SCOPED_TRACE("crash point " + std::to_string(i));
        // Each round starts from its own copy, so what the restart changed in the round before
        // does not carry over.
        crash.Restore(i);
        std::vector<CVersuch> before;
        ASSERT_TRUE(LoadTestDatabase(before, data));
        // The March file is in place while the store still has all its records: the moment between
        // writing the archive and replacing the store.
        const bool inBoth = fs::exists(sample.archive / "arch_202503.xml") && before.size() == ids.size();
        archivedBeforeTheSave = archivedBeforeTheSave || inBoth;
        std::map<std::string, CVersuch> copies;
        std::string shown;
        const auto places = RestartAndPlace(data, &copies, &shown);
        // The user learns that the archiving was finished, and where the records went.
        EXPECT_EQ(shown.find((sample.archive / "arch_202503.xml").string()) != std::string::npos, inBoth) << shown;
        // The same number of IDs as at first, so none was added; with the lookups below, the set
        // of records is unchanged.
        EXPECT_EQ(places.size(), ids.size());
        for (const std::string& id : ids) {
            const auto found = places.find(id);
            // ASSERT, since the next line uses the iterator.
            ASSERT_NE(found, places.end()) << id << " lost";
            EXPECT_EQ(found->second.size(), 1u) << id;
        }
        const std::string remark = copies.at(editedId).GetFieldPart(Fld::Basic, Basic::Remark);
        // The new remark exists exactly when the record ended in the month file. If the crash came
        // earlier, the store's old version remains and the unsaved edit is gone with the memory.
        EXPECT_EQ(remark == "ungespeichert", places.at(editedId).front() == "202503") << remark;
    }
    // The crash points include the one that used to leave records in both places.
    EXPECT_TRUE(archivedBeforeTheSave);
}

// The opposite direction: files are removed after the store is saved, so a crash can leave records
// in the store and in a file that was still to be deleted.
TEST(RecordArchive, ACrashAtAnyStepOfDearchivingLeavesEveryRecordInOnePlaceAfterTheRestart)
{
    ShellTestFolder folder;
    const fs::path data = folder / "data";
    SampleList sample(data);
    const std::vector<std::string> ids = sample.Ids();
    // The months are archived without CrashPoints, so the copies show steps of the dearchiving
    // alone.
    CRecordArchive archive(sample.list, sample.state);
    ASSERT_EQ(archive.Archive(sample.archive, {"202503", "202601"}, sample.Save())[1].result, 1);

    CrashPoints crash(data);
    CRecordArchive back(sample.list, sample.state, crash);
    ASSERT_EQ(back.Dearchive(sample.archive, {"202503", "202601"}, sample.Save(crash)).size(), 2u);
    ASSERT_GE(crash.Count(), 5u);
    for (std::size_t i = 0; i < crash.Count(); ++i) {
        SCOPED_TRACE("crash point " + std::to_string(i));
        crash.Restore(i);
        // The messages and contents are not needed here; the number of places per record is what
        // counts.
        const auto places = RestartAndPlace(data);
        EXPECT_EQ(places.size(), ids.size());
        for (const std::string& id : ids) {
            const auto found = places.find(id);
            ASSERT_NE(found, places.end()) << id << " lost";
            EXPECT_EQ(found->second.size(), 1u) << id;
        }
    }
}

// A record may rightly be in the store and in a month file at once. Finishing an interrupted run
// must not touch such a pair on the strength of a journal that merely carries the file's name.
TEST(RecordArchive, AJournalTakesOnlyTheVeryFileItsRunWrote)
{
    ShellTestFolder folder;
    const fs::path data = folder / "data";
    SampleList sample(data);
    const CVersuch* first = nullptr;
    for (const CVersuch* record : sample.list.Refs()) {
        if (!first && Month(record) == "202503")
            first = record;
    }
    ASSERT_NE(first, nullptr);
    // A copy, since first points to a record that the archiving takes out of the list.
    CVersuch march = *first;
    const std::string id = march.GetFieldPart(Fld::Id, IdField::Id);
    CRecordArchive archive(sample.list, sample.state);
    ASSERT_EQ(archive.Archive(sample.archive, {"202503"}, sample.Save())[0].result, 1);
    // The record is in the list again, changed, beside its file (as a dearchiving that kept
    // the file leaves it): only the list holds the change.
    march.SetFieldPart(Fld::Basic, Basic::Remark, "geändert");
    sample.list.Insert(0, march);
    // Now the changed version is in data.db and the older one in the month file.
    ASSERT_TRUE(sample.list.SaveAll());
    const fs::path file = sample.archive / "arch_202503.xml";
    // In the order in which RestartAndPlace collects them: the store first, then the month files.
    const std::vector<std::string> both = {"store", "202503"};

    // A journal of another run that wrote other bytes under the same name.
    ASSERT_TRUE(ArchiveJournal::Write(data, ArchiveJournal::Kind::Archiving,
                                      {ArchiveJournal::File::Of(file, Bytes(file) + "\r\n")}, FileOps::System()));
    // The journal describes the file's bytes plus a line break, so it does not match the file on
    // disk. Were it followed, the store's record would be dropped in favour of the file's and the
    // new remark lost.
    EXPECT_EQ(RestartAndPlace(data).at(id), both);

    // A journal cut short is no journal, though it names the file rightly.
    const std::string journal =
        ArchiveJournal::Format(ArchiveJournal::Kind::Archiving, {ArchiveJournal::File::Of(file, Bytes(file))});
    // Name and contents are right this time, and just the last five bytes are missing. The
    // previous journal is already gone, because the restart removes it.
    TestFolder::Put(ArchiveJournal::PathIn(data), journal.substr(0, journal.size() - 5));
    EXPECT_EQ(RestartAndPlace(data).at(id), both);
}

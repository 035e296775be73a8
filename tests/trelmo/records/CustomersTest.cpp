/*
 * Covers the customer list on disk, kunden.dat, and the two ways the program works on it: the
 * start-up refresh, which merges the records' customers with the file, and the management list,
 * which edits it row by row. Tests that touch the disk put exact bytes into a folder of their own,
 * run one operation and compare the bytes left behind. The rule behind most of them is that a file
 * which could not be read whole is reported and not written over. Names are UTF-8 in memory and
 * code page 1252 on disk, so expected file bytes use \x escapes while expected names use plain
 * umlauts.
 */
#include "trelmo/records/CustomerFile.h"
#include "trelmo/records/CustomerListModel.h"
#include "trelmo/records/CustomerMap.h"
#include "trelmo/records/Versuch.h"

#include "common/platform/Cp1252.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/FaultyFileOps.h"
#include "tests/trelmo/records/RecordsTestFolder.h"

#include <gtest/gtest.h>
#include <regex>

namespace {

// Fills just the two parts of the basic data that RegisterRecordCustomer reads, so a test can
// state a customer without building a full record.
CVersuch RecordOf(const std::string& customerId, const std::string& customerName)
{
    CVersuch record;
    record.SetFieldPart(Fld::Basic, Basic::CustomerId, customerId);
    record.SetFieldPart(Fld::Basic, Basic::CustomerName, customerName);
    return record;
}

TEST(Customers, StartUpWritesTheFileBackOnlyWhenItWasReadWhole)
{
    // K2 stands before K1 on purpose: the rewritten file has them the other way round, which shows
    // that it was sorted and not merely appended to.
    const std::string whole = "VERSION=001\r\nDATA_START\r\n~K2$~Alt$\r\n~K1$~M\xFCller$\r\nDATA_STOP\r\n";
    struct Case
    {
        const char* meaning;
        bool hasFile;
        std::string file;
        std::string expectedFile; // "" = as before
        // Stands for two things at once: the refresh returns false and exactly one message box
        // appears.
        bool reported;
    };
    // In the first case K2 is "Alt" in the file and "Neu" in a record, and "Alt" survives; K3
    // comes from a record alone and is added. Without a file there is no older name, so K2 becomes
    // "Neu". Each remaining case spoils the file in a different way and must leave its bytes
    // alone.
    const Case cases[] = {
        {"whole file: record customers added, the file's names win, sorted by ID", true, whole,
         "VERSION=001\r\nDATA_START\r\n~K1$~M\xFCller$\r\n~K2$~Alt$\r\n~K3$~Nur im Datensatz$\r\nDATA_STOP\r\n", false},
        {"missing file: created from the records", false, "",
         "VERSION=001\r\nDATA_START\r\n~K2$~Neu$\r\n~K3$~Nur im Datensatz$\r\nDATA_STOP\r\n", false},
        {"no DATA_STOP: left as it is", true, "VERSION=001\r\nDATA_START\r\n~K1$~M\xFCller$\r\n", "", true},
        {"no DATA_START: left as it is", true, "VERSION=001\r\n~K1$~M\xFCller$\r\nDATA_STOP\r\n", "", true},
        {"a line that is no customer: left as it is", true,
         "VERSION=001\r\nDATA_START\r\n~K1$~M\xFCller$\r\nKunde Meier, Tel. 0815\r\nDATA_STOP\r\n", "", true},
        {"a last line cut short: left as it is", true, "VERSION=001\r\nDATA_START\r\n~K1$~M\xFCller$\r\n~K4$~Schm", "",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        RecordsTestFolder folder;
        const auto file = CCustomerFile::PathIn(folder.Path());
        if (c.hasFile)
            RecordsTestFolder::Put(file, c.file);
        CustomerMapType map;
        // The records go into the map before the refresh, as the refresh merges the file into what
        // is already there. The record with an empty ID checks that such a key stays out of the
        // file.
        RegisterRecordCustomer(map, RecordOf("K2", "Neu"));
        RegisterRecordCustomer(map, RecordOf("K3", "Nur im Datensatz"));
        RegisterRecordCustomer(map, RecordOf("", ""));
        RecordingMessageBox boxes;
        EXPECT_EQ(RefreshCustomerFile(map, folder.Path()), !c.reported);
        // An empty expectedFile means the bytes put there before the call must still be there, so
        // the damaged cases compare against their own input.
        EXPECT_EQ(RecordsTestFolder::Get(file), c.expectedFile.empty() ? c.file : c.expectedFile);
        EXPECT_EQ(boxes.Calls().size(), c.reported ? 1u : 0u);
        EXPECT_EQ(map["K3"], "Nur im Datensatz") << "the records' customers are shown anyway";
        EXPECT_EQ(map.count(""), 1u) << "an empty ID is in the map, never in the file";
    }
}

// A customer file that another program saved as UTF-8 reads with the right names: at the start
// it is kept byte for byte and the user told, naming it, before it is written back in cp1252.
TEST(Customers, AFileSavedAsUtf8IsReadSoAndKeptBeforeItIsWrittenBack)
{
    // The literal is split after \xDF because a hex escape takes in every hex digit that follows,
    // and the "e" of "en" would otherwise become part of it.
    const std::string cp1252 = "VERSION=001\r\nDATA_START\r\n~K1$~Gesteinsk\xF6rnung f\xFCr Stra\xDF"
                               "en$\r\n"
                               "~K2$~Betonwerk \x80-Preis$\r\nDATA_STOP\r\n";
    const std::string utf8 = Cp1252::ToUtf8(cp1252);
    // Both encodings must give the same UTF-8 names and count as whole; only the reencoded flag
    // tells them apart. The euro sign is included because it is the single byte 0x80 in code page
    // 1252.
    for (const std::string& bytes : {cp1252, utf8}) {
        std::vector<CCustomerFile::Entry> entries;
        bool reencoded = false;
        EXPECT_EQ(CCustomerFile::Parse(bytes, entries, nullptr, &reencoded), CCustomerFile::State::Whole);
        EXPECT_EQ(reencoded, bytes == utf8);
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0].name, "Gesteinskörnung für Straßen");
        EXPECT_EQ(entries[1].name, "Betonwerk €-Preis");
    }

    RecordsTestFolder folder;
    const auto file = CCustomerFile::PathIn(folder.Path());
    RecordsTestFolder::Put(file, utf8);
    CustomerMapType map;
    RecordingMessageBox boxes;
    EXPECT_TRUE(RefreshCustomerFile(map, folder.Path()));
    EXPECT_EQ(map["K1"], "Gesteinskörnung für Straßen");
    // The customers are already in ID order, so the rewritten file can be compared byte for byte
    // with the code page 1252 text.
    EXPECT_EQ(RecordsTestFolder::Get(file), cp1252);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    const std::string& text = boxes.Calls()[0].text;
    EXPECT_NE(text.find(file.string() + "\n"), std::string::npos) << text;
    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        // The part of the name after the prefix is not fixed, so the copy is looked up by how its
        // name begins; rfind from position 0 matches at the start only.
        if (entry.path().filename().string().rfind("kunden.dat.damaged-", 0) == 0)
            copies.push_back(entry.path());
    }
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(RecordsTestFolder::Get(copies[0]), utf8);
    EXPECT_NE(text.find(copies[0].string()), std::string::npos) << text;

    // Written back in cp1252, the next start has nothing to tell.
    EXPECT_TRUE(RefreshCustomerFile(map, folder.Path()));
    EXPECT_EQ(boxes.Calls().size(), 1u);
}

TEST(Customers, UnreadableFileIsLeftAlone)
{
    RecordsTestFolder folder;
    // A folder under the file's name exists but yields no content. It must count as unreadable
    // rather than missing, since a missing file is created anew from the records.
    std::filesystem::create_directory(CCustomerFile::PathIn(folder.Path())); // cannot be read as a file
    CustomerMapType map;
    RegisterRecordCustomer(map, RecordOf("K3", "Nur im Datensatz"));
    RecordingMessageBox boxes;
    EXPECT_FALSE(RefreshCustomerFile(map, folder.Path()));
    EXPECT_EQ(boxes.Calls().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(CCustomerFile::PathIn(folder.Path())));
}

TEST(Customers, LinesAreReadAsTheyStand)
{
    struct Case
    {
        const char* line;
        const char* id;
        const char* name;
        bool whole; // a line cut short is read as far as it goes, but the file is not whole
    };
    // The closing "$" of the name decides whether a line is complete: "~K1$~Name ohne Ende" still
    // gives its name, but the file is then only Partial. An empty line does no harm to the state,
    // yet it gives an entry with empty ID and name, which is why one entry is expected in every
    // case.
    const Case cases[] = {
        {"~K1$~Name$", "K1", "Name", true}, {"~K1$~Name ohne Ende", "K1", "Name ohne Ende", false},
        {"~K1$", "K1", "", false},          {"", "", "", true},
        {"~$~leer$", "", "leer", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<CCustomerFile::Entry> entries;
        EXPECT_EQ(
            CCustomerFile::Parse("VERSION=001\r\nDATA_START\r\n" + std::string(c.line) + "\r\nDATA_STOP\r\n", entries),
            c.whole ? CCustomerFile::State::Whole : CCustomerFile::State::Partial);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].id, c.id);
        EXPECT_EQ(entries[0].name, c.name);
    }
}

TEST(Customers, SeparatorsInNamesDoNotCutThem)
{
    RecordsTestFolder folder;
    CustomerMapType map;
    // The characters that separate fields, "~", "$" and "|", are each saved as "#", and a line
    // break becomes one blank. The change is lasting: loading gives "Erd# & Tief#bau # Nord", not
    // the name first entered.
    map["K1"] = "Erd~ & Tief$bau | Nord";
    map["K2"] = "Zwei\r\nZeilen";
    // This name begins with the end mark of the list. K4 follows it so that a reader stopping
    // there would lose a customer and fail the test.
    map["K3"] = "DATA_STOP Abbruch GmbH";
    map["K4"] = "der nach ihm";
    ASSERT_TRUE(SaveCustomerMap(map, folder.Path()));
    CustomerMapType read;
    ASSERT_TRUE(LoadCustomerMap(read, folder.Path()));
    EXPECT_EQ(read["K1"], "Erd# & Tief#bau # Nord");
    EXPECT_EQ(read["K2"], "Zwei Zeilen");
    EXPECT_EQ(read["K3"], "DATA_STOP Abbruch GmbH");
    EXPECT_EQ(read["K4"], "der nach ihm") << "a name does not end the list";
    EXPECT_EQ(read.size(), 4u);
}

TEST(Customers, ManagementListRules)
{
    RecordsTestFolder folder;
    RecordsTestFolder::Put(CCustomerFile::PathIn(folder.Path()),
                           "VERSION=001\r\nDATA_START\r\n~K1$~zeta$\r\n~$~ohne ID$\r\n~K2$~Alpha$\r\nDATA_STOP\r\n");
    CustomerMapType known;
    // K9 is known to the program but not in the file; it must turn up neither in the rows nor in
    // the saved file.
    known["K9"] = "elsewhere";
    CCustomerListModel list(folder.Path(), "12", "3");
    list.SetKnownCustomers(&known);
    list.Load();
    ASSERT_EQ(list.RowCount(), 2) << "rows without ID are not listed";
    EXPECT_EQ(list.Row(0).name, "Alpha");
    EXPECT_EQ(list.Row(1).name, "zeta");
    EXPECT_FALSE(list.Changed());

    EXPECT_EQ(list.AddNew("   "), -1) << "a name of blanks adds nothing";
    EXPECT_FALSE(list.Changed());
    // AddNew returns the row at which the name was sorted in. "Mitte KG" lands between "Alpha" and
    // "zeta" at 1; "Mitte AG" then takes row 1 and pushes it to 2.
    const int first = list.AddNew("  Mitte KG  ");
    ASSERT_EQ(first, 1);
    EXPECT_EQ(list.Row(first).name, "Mitte KG") << "a new name is trimmed";
    const int second = list.AddNew("Mitte AG");
    ASSERT_EQ(second, 1);
    // A new ID is twelve digits followed by the two numbers given to the list's constructor, here
    // "12" and "3".
    const std::regex idForm("[0-9]{12}-12-3");
    EXPECT_TRUE(std::regex_match(list.Row(1).id, idForm)) << list.Row(1).id;
    EXPECT_TRUE(std::regex_match(list.Row(2).id, idForm)) << list.Row(2).id;
    EXPECT_NE(list.Row(1).id, list.Row(2).id) << "two new customers in one second get two IDs";
    EXPECT_TRUE(list.Changed());

    ASSERT_TRUE(list.Save());
    EXPECT_FALSE(list.Changed());
    // Rename takes the row by reference and moves it along with the customer: "Alpha" at 0 becomes
    // "Zulu " at 3. It ends up behind "zeta" although a capital Z has the smaller byte value, so
    // the order does not go by plain bytes.
    int row = 0;
    EXPECT_FALSE(list.Rename(row, "Alpha")) << "the same name changes nothing";
    EXPECT_FALSE(list.Changed());
    EXPECT_TRUE(list.Rename(row, "Zulu "));
    EXPECT_EQ(row, 3) << "the list stays sorted by name";
    EXPECT_EQ(list.Row(3).name, "Zulu ") << "a new name for an old customer keeps its blanks";
    ASSERT_EQ(list.Row(0).name, "Mitte AG");
    list.Remove(0);
    ASSERT_TRUE(list.Save());
    // The saved file follows the rows, not the IDs as the start-up refresh does. The line without
    // ID that the file began with is gone after saving.
    const std::string file = RecordsTestFolder::Get(CCustomerFile::PathIn(folder.Path()));
    EXPECT_EQ(file,
              "VERSION=001\r\nDATA_START\r\n~" + list.Row(0).id
                  + "$~Mitte KG$\r\n~K1$~zeta$\r\n~K2$~Zulu $\r\nDATA_STOP\r\n")
        << "written in list order";
}

} // namespace

// A write that fails at any step leaves the old file whole and names it; only a failed folder
// sync after the replace leaves the new content, reported.
// The customer management on a file it could not read whole: it says so and never writes a
// smaller file over it.
TEST(Customers, ManagementDoesNotOverwriteADamagedFile)
{
    RecordsTestFolder folder;
    const auto file = CCustomerFile::PathIn(folder.Path());
    // Damaged twice: one line is no customer, and the last breaks off with no DATA_STOP after it.
    // K1 and the stump "Gam" can still be listed, and the message has to name both troubles.
    const std::string damaged = "VERSION=001\r\nDATA_START\r\n~K1$~Alpha$\r\nnotiert: Beta\r\n~K2$~Gam";
    RecordsTestFolder::Put(file, damaged);
    CCustomerListModel list(folder.Path(), "12", "3");
    list.Load();
    EXPECT_EQ(list.RowCount(), 2) << "what could be read is listed";
    const std::string message = list.UnreadMessage();
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    EXPECT_NE(message.find("notiert: Beta"), std::string::npos) << message;
    EXPECT_NE(message.find("DATA_STOP"), std::string::npos) << message;
    // The new customer gives Save something to write. It must refuse with the same message, and
    // Changed stays true because the entry exists only in memory.
    list.AddNew("Delta");
    std::string why;
    EXPECT_FALSE(list.Save(&why));
    EXPECT_EQ(why, message);
    EXPECT_TRUE(list.Changed());
    EXPECT_EQ(RecordsTestFolder::Get(file), damaged);

    // Loading a whole file lifts the block, so the message belongs to the last Load and not to the
    // list's whole life.
    RecordsTestFolder::Put(file, "VERSION=001\r\nDATA_START\r\n~K1$~Alpha$\r\nDATA_STOP\r\n");
    list.Load();
    EXPECT_EQ(list.UnreadMessage(), "");
}

TEST(Customers, FailedWriteKeepsTheOldFile)
{
    using Step = FaultyFileOps::Step;
    const std::string old = "VERSION=001\r\nDATA_START\r\n~K1$~Alt$\r\nDATA_STOP\r\n";
    const std::vector<CCustomerFile::Entry> entries = {{"K1", "Neu"}, {"K2", "Zweiter"}};
    for (const Step step : {Step::Create, Step::Write, Step::ShortWrite, Step::WriteNothing, Step::Sync, Step::Close,
                            Step::Rename, Step::SyncFolder}) {
        SCOPED_TRACE(static_cast<int>(step));
        RecordsTestFolder folder;
        RecordsTestFolder::Put(CCustomerFile::PathIn(folder.Path()), old);
        FaultyFileOps ops(step, "kunden.dat");
        std::string error;
        EXPECT_FALSE(CCustomerFile::Write(folder.Path(), entries, &error, ops));
        // Shows that the planned fault was really reached; otherwise the false result could have
        // come from something else.
        EXPECT_GT(ops.Failures(), 0);
        EXPECT_NE(error.find("kunden.dat"), std::string::npos) << error;
        // Said in the user's words, not the system's.
        const bool full = step == Step::Write || step == Step::ShortWrite || step == Step::WriteNothing;
        EXPECT_NE(error.find(full ? "nicht genug Platz" : "Schreibfehler des Datenträgers"), std::string::npos)
            << error;
        EXPECT_EQ(RecordsTestFolder::Get(CCustomerFile::PathIn(folder.Path())),
                  step == Step::SyncFolder ? CCustomerFile::Format(entries) : old);
        // The one entry is kunden.dat itself.
        EXPECT_EQ(folder.EntryCount(), 1u) << "no temporary file is left";
    }
}

// A record registers the ID and name it holds, however its basic data ends.
TEST(Customers, RecordRegistersItsIdAndName)
{
    // Nineteen bars leave parts 0 to 18 empty, so the text after them is part 19, the ID, and the
    // next one part 20, the name.
    const std::string head(19, '|'); // parts 0 to 18
    struct Case
    {
        std::string basic;
        const char* id;
        const char* name;
    } const cases[] = {
        {head + "K-7|Bau AG|x|y", "K-7", "Bau AG"},
        {head + "K-7|Bau AG", "K-7", "Bau AG"},
        {head + "K-7|", "K-7", ""},
        {head + "K-7", "K-7", ""},
        {head + "|Bau AG", "", "Bau AG"},
        {std::string(5, '|'), "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        CVersuch record;
        record.SetFieldRaw(Fld::Basic, c.basic);
        CustomerMapType map;
        RegisterRecordCustomer(map, record);
        // The map has exactly one entry in every case. Parts that the text does not reach read as
        // empty, so even an empty basic field registers the key "" with an empty name.
        EXPECT_EQ(map, (CustomerMapType{{c.id, c.name}})) << c.basic;
    }
}

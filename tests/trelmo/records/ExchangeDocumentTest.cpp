/*
 * Checks the XML documents that carry records out of and back into the program, in their two
 * kinds, archive and transfer. Format turns records into bytes, WriteFile puts the bytes on disk,
 * and Parse turns them back into entries of ID, test number and record. The tests follow that path
 * with awkward field texts, then give Parse damaged input and WriteFile failing file operations.
 * In both cases the outcome must be all or nothing: no entries from a bad document, and no
 * half-written file. The last test covers how archive files are recognised by name.
 */
#include "common/platform/FileIo.h"
#include "tests/support/FaultyFileOps.h"
#include "trelmo/records/ArchiveFolder.h"
#include "trelmo/records/ExchangeDocument.h"
#include "trelmo/records/Versuch.h"
#include "RecordsTestFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using Kind = ExchangeDocument::Kind;

namespace {

// A record whose texts carry what the XML and the code page must keep: markup characters,
// quotes in the test number, cp1252 letters and signs, and blanks at both ends of a field.
CVersuch HardRecord(const std::string& id)
{
    // Every field first gets a text with its own number, so a field lost or swapped on the way
    // shows up in the comparison.
    CVersuch record;
    for (int i = 0; i < CVersuch::FieldCount; ++i)
        record.SetFieldRaw(i, "f" + std::to_string(i));
    record.SetFieldRaw(Fld::Id, id);
    record.SetFieldRaw(Fld::Basic, "12-3-\"A\"&<1>|0|1");
    record.SetFieldRaw(Fld::MaterialLine, "SDM;;Kies 2/8 <gewaschen> & gebrochen;;;;;;[SDM-1]");
    record.SetFieldRaw(Fld::Crushed, "  führend und folgend  ");
    record.SetFieldRaw(Fld::Petro, "€ ¿ ° Ü ‰ „x“");
    record.SetFieldRaw(Fld::Unused9, "");
    // XML does not allow "]]>" to stand unescaped in character data, so this field breaks the
    // document if only "<" and "&" are taken care of.
    record.SetFieldRaw(Fld::Unused32, "Ende]]>");
    return record;
}

std::string Field(const CVersuch& record, int i)
{
    return std::string(record.GetField(i));
}

} // namespace

TEST(ExchangeDocument, RecordsComeBackWithEveryFieldAsWritten)
{
    const CVersuch a = HardRecord("12-3-240301120000");
    const CVersuch b = HardRecord("12-3-240301120001");
    for (Kind kind : {Kind::Archive, Kind::Transfer}) {
        const std::string bytes = ExchangeDocument::Format(kind, {&a, &b}, "240317101500", "/home/lab/out €.xml");
        // The header says ISO-8859-1 while the bytes follow code page 1252. The two differ from
        // 0x80 to 0x9F, where the euro sign lies, so that range has to be read as code page 1252.
        EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n\r\n", 0), 0u);
        EXPECT_NE(bytes.find(std::string("<") + ExchangeDocument::RootName(kind) + " version=\"0.0.1\">"),
                  std::string::npos);
        EXPECT_NE(bytes.find("<ERSTELLUNGSZEITPUNKT>240317101500</ERSTELLUNGSZEITPUNKT>"), std::string::npos);
        EXPECT_EQ(bytes.find("ORIGINAL_DATEI") != std::string::npos, kind == Kind::Transfer);
        // Code page 1252 on disk: the euro sign is one byte 0x80.
        EXPECT_NE(bytes.find("\x80 \xBF \xB0 \xDC"), std::string::npos);
        EXPECT_NE(bytes.find("\r\n00~12-3-240301120000\r\n01~"), std::string::npos);

        std::vector<ExchangeDocument::Entry> entries;
        std::string error;
        ASSERT_TRUE(ExchangeDocument::Parse(bytes, kind, entries, &error)) << error;
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0].id, "12-3-240301120000");
        // The number is the first part of the basic field, with its quotes and markup characters
        // restored.
        EXPECT_EQ(entries[0].number, "12-3-\"A\"&<1>");
        for (int i = 0; i < CVersuch::FieldCount; ++i)
            EXPECT_EQ(Field(entries[1].record, i), Field(b, i)) << "field " << i;
    }
}

TEST(ExchangeDocument, ReadsOtherLayoutsOfTheSameDocument)
{
    // Indented lines, LF line ends, attributes in single quotes and another order.
    std::string text = "<?xml version='1.0' encoding='iso-8859-1'?>\n<QALO_TRANSFER version='0.0.1'>\n"
                       "  <ERSTELLUNGSZEITPUNKT>240101000000</ERSTELLUNGSZEITPUNKT>\n  <PRUEFUNGSLISTE>\n"
                       "    <PRUEFUNG NR='7' ID='x-1'>\n";
    // Field lines need two digits, hence the added "0" below 10. Field 0 repeats the ID attribute
    // "x-1", because a record whose two IDs differ is refused.
    for (int i = 0; i < CVersuch::FieldCount; ++i)
        text +=
            "      " + std::string(i < 10 ? "0" : "") + std::to_string(i) + "~" + (i == 0 ? "x-1" : "v &amp; w") + "\n";
    text += "    </PRUEFUNG>\n  </PRUEFUNGSLISTE>\n</QALO_TRANSFER>\n";
    std::vector<ExchangeDocument::Entry> entries;
    std::string error;
    ASSERT_TRUE(ExchangeDocument::Parse(text, Kind::Transfer, entries, &error)) << error;
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].number, "7");
    EXPECT_EQ(Field(entries[0].record, 32), "v & w");
}

TEST(ExchangeDocument, DamagedForeignOrHostileDocumentsGiveAReasonAndNoRecord)
{
    const CVersuch a = HardRecord("12-3-240301120000");
    const std::string good = ExchangeDocument::Format(Kind::Archive, {&a, &a}, "240317101500");
    // Works on a fresh copy of the good document and changes the first match only, so of the two
    // records just the first is touched. The text searched for must occur, or replace throws.
    const auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // rfind picks the last record, and the + 2 takes the CR LF along, so the whole line of field
    // 17 goes. The first record remains complete, yet the document as a whole must be refused.
    std::string lessFields = good;
    lessFields.erase(lessFields.rfind("17~"),
                     lessFields.find("\r\n", lessFields.rfind("17~")) + 2 - lessFields.rfind("17~"));
    // Each entity multiplies the one before: a is 10 characters, b ten times that, 100, and c
    // seven times b, 700. The reason must name the DOCTYPE, so the document is turned down for
    // having one, whatever its entities would grow to.
    const std::string laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE QALO_ARCHIV [<!ENTITY a \"aaaaaaaaaa\">"
                               "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;\">]>"
        + good.substr(good.find("<QALO_ARCHIV"));
    // Byte order mark and a zero byte after each character, which is how plain ASCII looks in
    // little-endian UTF-16.
    std::string utf16 = "\xFF\xFE";
    for (char c : good.substr(0, 200))
        utf16 += std::string(1, c) + '\0';
    struct Case
    {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"not XML", "Kein XML, nur Text.\r\n", "beschädigt oder abgeschnitten"},
        {"cut off", good.substr(0, good.size() / 2), "beschädigt oder abgeschnitten"},
        {"empty", "", "beschädigt oder abgeschnitten"},
        {"a transfer file", ExchangeDocument::Format(Kind::Transfer, {&a}, "1", "f"), "keine Archivdatei"},
        {"mismatched tags", replaced("<PRUEFUNGSLISTE>", "<LISTE>"), "beschädigt oder abgeschnitten"},
        {"no list element", "<QALO_ARCHIV version=\"0.0.1\"><X/></QALO_ARCHIV>", "beschädigt oder abgeschnitten"},
        {"a field fewer", lessFields, "33"},
        {"UTF-16", utf16, "ISO-8859-1"},
        {"declared UTF-8", replaced("ISO-8859-1", "UTF-8"), "ISO-8859-1"},
        {"entity expansion", laughs, "DOCTYPE"},
        {"huge field", replaced("20~", "20~" + std::string(ExchangeDocument::kMaxFieldBytes + 1, 'x')), "zu groß"},
        {"ID of another record", replaced("ID=\"12-3-240301120000\"", "ID=\"12-3-999\""), "ID"},
        {"no ID", replaced("ID=\"12-3-240301120000\"", "ID=\"\""), "ID"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts with one entry so that the check for an empty list proves Parse clears what the
        // caller passed in.
        std::vector<ExchangeDocument::Entry> entries(1);
        std::string error;
        EXPECT_FALSE(ExchangeDocument::Parse(c.bytes, Kind::Archive, entries, &error));
        EXPECT_TRUE(entries.empty());
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(ExchangeDocument, AFailedWriteLeavesNoFileAndAnOldFileWhole)
{
    using Step = FaultyFileOps::Step;
    RecordsTestFolder folder;
    const CVersuch a = HardRecord("12-3-240301120000");
    const std::string bytes = ExchangeDocument::Format(Kind::Transfer, {&a}, "240317101500", "x");
    for (Step step :
         {Step::Create, Step::Write, Step::ShortWrite, Step::WriteNothing, Step::Sync, Step::Close, Step::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        const fs::path fresh = folder / "arch_202403.xml";
        FaultyFileOps ops(step, "arch_202403.xml");
        // The third argument says that the file must be new. The call further down passes false,
        // which allows an existing file to be replaced, but only by a complete one: after each
        // fault "old" must still be there.
        EXPECT_FALSE(ExchangeDocument::WriteFile(fresh, bytes, true, ops));
        EXPECT_FALSE(fs::exists(fresh));

        const fs::path old = folder / "transfer.xml";
        TestFolder::Put(old, "old");
        FaultyFileOps ops2(step, "transfer.xml");
        std::string error;
        EXPECT_FALSE(ExchangeDocument::WriteFile(old, bytes, false, ops2, &error));
        EXPECT_FALSE(error.empty());
        std::string now;
        ASSERT_TRUE(FileIo::ReadAll(old, now));
        EXPECT_EQ(now, "old");
    }
    // Without faults an archive file is never written over.
    const fs::path file = folder / "arch_202404.xml";
    EXPECT_TRUE(ExchangeDocument::WriteFile(file, bytes, true, FileOps::System()));
    // Different bytes are offered the second time, so the comparison below would notice if they
    // had reached the file.
    EXPECT_FALSE(ExchangeDocument::WriteFile(file, "other", true, FileOps::System()));
    std::string now;
    ASSERT_TRUE(FileIo::ReadAll(file, now));
    EXPECT_EQ(now, bytes);
}

TEST(ArchiveFolder, MonthFilesAreFoundByTheirExactName)
{
    RecordsTestFolder folder;
    // Only the first two names fit. The others miss by one thing each: a seventh digit, a further
    // ending, five digits, a letter in front, capitals.
    for (const char* name : {"arch_202403.xml", "arch_202312.xml", "arch_2024031.xml", "arch_202403.xml.bak",
                             "arch_20240.xml", "xarch_202405.xml", "ARCH_202406.XML"})
        TestFolder::Put(folder / name, "x");
    // A folder with a fitting name must not be taken for an archive file.
    std::filesystem::create_directories(folder / "arch_202407.xml");
    // 202312 comes first although it was created second: the months are returned in ascending
    // order.
    EXPECT_EQ(ArchiveFolder::Months(folder.Path()), (std::vector<std::string>{"202312", "202403"}));
    EXPECT_EQ(ArchiveFolder::MonthFileName("202403"), "arch_202403.xml");
}

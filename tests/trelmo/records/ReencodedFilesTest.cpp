// The three files that the programs write in cp1252 and another program may save again as
// UTF-8: each reader reads a text as UTF-8 only when the whole file can be one saved so, and
// tells it.
#include "trelmo/records/CustomerFile.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/records/SiebTransferFile.h"
#include "trelmo/records/StoreReader.h"
#include "trelmo/records/Versuch.h"

#include "tests/trelmo/records/RecordsTestFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Pure ASCII, so its bytes are the same in cp1252 and UTF-8 and can be found again in a formatted
// file.
constexpr const char* kMark = "@@@";

// Puts the raw bytes in after the file is formatted, so no conversion on writing can change them.
// The 3 is the length of kMark. If the mark is not there, find returns npos and replace throws
// std::out_of_range, so a case cannot pass without its text.
std::string Placed(std::string bytes, const std::string& text)
{
    return bytes.replace(bytes.find(kMark), 3, text);
}

struct Read
{
    std::string text;
    bool reencoded = false;
};

Read FromCustomerFile(const std::string& text)
{
    std::vector<CCustomerFile::Entry> entries;
    Read read;
    const std::string bytes = Placed("VERSION=001\r\nDATA_START\r\n~K1$~@@@$\r\nDATA_STOP\r\n", text);
    EXPECT_EQ(CCustomerFile::Parse(bytes, entries, nullptr, &read.reencoded), CCustomerFile::State::Whole);
    // With any other number of entries the text stays empty, which fails the comparison in the
    // test, as every case expects some text.
    if (entries.size() == 1)
        read.text = entries[0].name;
    return read;
}

CVersuch MarkedRecord()
{
    CVersuch record;
    record.SetFieldRaw(Fld::Id, "12-3-25001");
    record.SetFieldPart(Fld::Basic, Basic::Remark, kMark);
    return record;
}

// Reads the same bytes twice, through Read and through ParseOnly, because both must decode the
// text alike. The reencoded flag is taken from Read.
Read FromStore(const std::string& text)
{
    const CVersuch record = MarkedRecord();
    const std::string bytes = Placed(CRecordStore::Format({&record}), text);
    std::vector<CVersuch> records;
    const CStoreReader::Result result = CStoreReader::Read(bytes, &records, 1);
    EXPECT_TRUE(result.valid) << result.error;
    std::vector<CVersuch> parsed;
    EXPECT_TRUE(CStoreReader::ParseOnly(bytes, parsed));
    Read read;
    read.reencoded = result.reencoded;
    if (records.size() == 1 && parsed.size() == 1) {
        read.text = records[0].GetFieldPart(Fld::Basic, Basic::Remark);
        EXPECT_EQ(parsed[0].GetFieldPart(Fld::Basic, Basic::Remark), read.text) << "read without the validation";
    }
    return read;
}

// This reader takes a path, so the bytes go through a real file, in a new folder for each call.
Read FromHandOver(const std::string& text)
{
    RecordsTestFolder folder;
    const auto path = folder / SiebTransferFile::FileName;
    RecordsTestFolder::Put(path, Placed(SiebTransferFile::FormatHandOver(MarkedRecord(), true), text));
    CVersuch record;
    bool readOnly = true;
    SiebTransferFile::HandOverFindings findings;
    Read read;
    EXPECT_EQ(SiebTransferFile::ReadHandOver(path, record, readOnly, &findings), SiebTransferFile::ReadStatus::Read);
    read.reencoded = findings.reencoded;
    read.text = record.GetFieldPart(Fld::Basic, Basic::Remark);
    return read;
}

} // namespace

TEST(ReencodedFiles, EachReaderTakesUtf8OnlyForTextsCp1252Holds)
{
    // The bytes C3 B6 are "ö" in UTF-8 but "Ã¶" in cp1252. Alone they count as UTF-8. Next to C5
    // 95, which is U+0155 in UTF-8 and has no place in cp1252, or next to a lone F6, which is not
    // valid UTF-8, the whole text stays cp1252 and they read as "Ã¶".
    const struct
    {
        const char* meaning;
        std::string bytes; // the text as it stands in the file
        std::string text;  // as read
        bool reencoded;
    } cases[] = {
        {"ASCII", "Kies 2/8", "Kies 2/8", false},
        {"a cp1252 umlaut", "K\xF6rnung", "Körnung", false},
        {"a UTF-8 umlaut, or the cp1252 text \"Ã¶\"", "K\xC3\xB6rnung", "Körnung", true},
        {"UTF-8 of a dash cp1252 holds", "0/2 \xE2\x80\x94 2/8", "0/2 — 2/8", true},
        {"UTF-8 of a letter cp1252 lacks (U+0155)", "f9\xC5\x95", "f9Å•", false},
        {"a UTF-8 umlaut beside it", "\xC3\xB6 \xC5\x95", "Ã¶ Å•", false},
        {"a UTF-8 umlaut beside a cp1252 one", "\xC3\xB6 \xF6", "Ã¶ ö", false},
    };
    const struct
    {
        const char* file;
        Read (*read)(const std::string& text);
    } readers[] = {{"kunden.dat", FromCustomerFile}, {"data.db", FromStore}, {"sieb.tmp", FromHandOver}};
    for (const auto& reader : readers) {
        // Every case runs through every reader, so the three must agree on both the text and the
        // flag.
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(reader.file) + ": " + c.meaning);
            const Read read = reader.read(c.bytes);
            EXPECT_EQ(read.text, c.text);
            EXPECT_EQ(read.reencoded, c.reencoded);
        }
    }
}

#include "trelmo/records/StoreReader.h"

#include "tests/support/SampleRecords.h"
#include "tests/trelmo/records/RecordsTestFolder.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/records/Versuch.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::vector<std::string> AllFields(const std::vector<CVersuch>& records)
{
    std::vector<std::string> fields;
    for (const CVersuch& record : records) {
        for (int i = 0; i < CVersuch::FieldCount; ++i)
            fields.emplace_back(record.GetField(i));
    }
    return fields;
}

// The byte offset of line n of record r (0-based) in a formatted store.
size_t LineOf(const std::string& bytes, int r, int n)
{
    size_t at = bytes.find("DATA_START");
    for (int k = 0; k <= r; ++k)
        at = bytes.find("\r\n00~", at + 1);
    for (int k = 0; k < n; ++k)
        at = bytes.find("\r\n", at + 1);
    return at + 2;
}

// Removes lines [from, to) of record r.
std::string WithoutLines(std::string bytes, int r, int from, int to)
{
    const size_t begin = LineOf(bytes, r, from);
    const size_t end = LineOf(bytes, r, to);
    return bytes.erase(begin, end - begin);
}

} // namespace

// Read in any number of pieces, from memory or from a file, a store gives the same verdict,
// the same reason and the same records as read line by line; damage placed anywhere (also at
// a piece's border) is found.
TEST(StoreReader, PiecesReadAsOneReading)
{
    std::vector<CVersuch> records = sample_records::MakeRecords(60, 3);
    const std::string store = CRecordStore::Format(CRecordStore::Refs(records));
    records[17].SetFieldRaw(21, std::string(3u << 20, 'x')); // longer than a file read's buffer
    const std::string longLine = CRecordStore::Format(CRecordStore::Refs(records));
    RecordsTestFolder folder;
    const size_t stop = store.find("\r\nDATA_STOP");

    struct Case
    {
        const char* meaning;
        std::string bytes;
        bool valid;
    };
    const Case cases[] = {
        {"whole", store, true},
        {"a short record in the middle", WithoutLines(store, 23, 29, 33), false},
        {"a short first record", WithoutLines(store, 0, 20, 33), false},
        {"a short last record counts", WithoutLines(store, 59, 10, 33), true},
        {"lines beyond the fields are skipped",
         store.substr(0, LineOf(store, 40, 0)) + "33~extra\r\n34~more\r\n" + store.substr(LineOf(store, 40, 0)), true},
        {"cut short", store.substr(0, LineOf(store, 45, 12)), false},
        {"garbage after the end", store + "00~x\r\n01~y\r\n", true},
        {"the end in the middle",
         store.substr(0, LineOf(store, 30, 0)) + "DATA_STOP\r\n" + store.substr(LineOf(store, 30, 0)),
         false}, // 30 records under [ANZ=60]
        {"count mismatch",
         store.substr(0, store.find("[ANZ=")) + "[ANZ=61]" + store.substr(store.find("]\r\nDATA_START") + 1), false},
        {"no end", store.substr(0, stop), false},
        {"a line longer than a read buffer", longLine, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        std::vector<CVersuch> once;
        const CStoreReader::Result whole = CStoreReader::Read(c.bytes, &once, 1);
        EXPECT_EQ(whole.valid, c.valid) << whole.error;
        EXPECT_EQ(CRecordStore::ValidateBytes(c.bytes), c.valid);
        if (c.valid) {
            std::vector<CVersuch> parsed;
            ASSERT_TRUE(CStoreReader::ParseOnly(c.bytes, parsed));
            EXPECT_EQ(AllFields(once), AllFields(parsed));
        }
        for (const unsigned parts : {2u, 3u, 7u, 16u, 200u}) {
            SCOPED_TRACE(parts);
            std::vector<CVersuch> pieces(1); // appended to
            const CStoreReader::Result split = CStoreReader::Read(c.bytes, &pieces, parts);
            EXPECT_EQ(split.valid, whole.valid);
            EXPECT_EQ(split.error, whole.error);
            EXPECT_EQ(split.damage.Text(), whole.damage.Text());
            pieces.erase(pieces.begin());
            EXPECT_EQ(AllFields(pieces), AllFields(once));

            RecordsTestFolder::Put(folder / "data.db", c.bytes);
            const int fd = ::open((folder / "data.db").c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            std::vector<CVersuch> fromFile;
            const CStoreReader::Result file = CStoreReader::ReadFile(fd, c.bytes.size(), &fromFile, parts);
            ::close(fd);
            EXPECT_EQ(file.valid, whole.valid);
            EXPECT_EQ(file.error, whole.error);
            EXPECT_EQ(file.damage.Text(), whole.damage.Text());
            EXPECT_EQ(AllFields(fromFile), AllFields(once));
        }
    }
}

// The line counts of the reasons are those of a reading line by line.
TEST(StoreReader, ReasonsNameTheRecord)
{
    const std::string store = CRecordStore::Format(CRecordStore::Refs(sample_records::MakeRecords(12, 4)));
    for (const unsigned parts : {1u, 5u}) {
        EXPECT_EQ(CStoreReader::Read(WithoutLines(store, 6, 25, 33), nullptr, parts).error,
                  "record 7 has only 25 lines");
        EXPECT_EQ(CStoreReader::Read(store.substr(0, LineOf(store, 9, 3)), nullptr, parts).error,
                  "no DATA_STOP line (the file is cut short)");
    }
}

// Records read with their list texts rebuilt are the records read as stored with the rebuild
// done afterwards, in any number of pieces; a standard text whose ";" the reading drops gets
// its parts back.
TEST(StoreReader, ListTextsRebuiltWhileReading)
{
    std::vector<CVersuch> records = sample_records::MakeRecords(40, 5);
    records[7].SetFieldRaw(18, "Splitt; 2/8|TL Gestein|500");
    const std::string store = CRecordStore::Format(CRecordStore::Refs(records));

    std::vector<CVersuch> expected;
    ASSERT_TRUE(CStoreReader::Read(store, &expected, 1).valid);
    const std::vector<std::string> asStored = AllFields(expected);
    for (CVersuch& record : expected)
        record.UpdateListTexts();
    ASSERT_NE(AllFields(expected), asStored); // the sample's list texts are not those of the list

    for (const unsigned parts : {1u, 3u, 7u}) {
        std::vector<CVersuch> read;
        ASSERT_TRUE(CStoreReader::Read(store, &read, parts, CStoreReader::ListTexts::Rebuilt).valid) << parts;
        EXPECT_EQ(AllFields(read), AllFields(expected)) << parts;
    }
}

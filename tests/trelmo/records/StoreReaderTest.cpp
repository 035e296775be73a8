#include "trelmo/records/StoreReader.h"

#include "tests/support/SampleRecords.h"
#include "tests/trelmo/records/RecordsTestFolder.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/records/Versuch.h"

#include "common/platform/Cp1252.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <functional>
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

namespace {

// Record r of a formatted store with its lines (without their ends) changed by edit.
template <typename Edit>
std::string EditRecord(const std::string& bytes, int r, Edit edit)
{
    const size_t begin = LineOf(bytes, r, 0);
    const size_t end = LineOf(bytes, r, CVersuch::FieldCount);
    std::vector<std::string> lines;
    for (size_t at = begin; at < end;) {
        const size_t stop = bytes.find("\r\n", at);
        lines.push_back(bytes.substr(at, stop - at));
        at = stop + 2;
    }
    edit(lines);
    std::string edited;
    for (const std::string& line : lines)
        edited += line + "\r\n";
    return bytes.substr(0, begin) + edited + bytes.substr(end);
}

} // namespace

// Each line of a record goes to the field its number names, whatever stands around it: a
// missing, repeated or stray line moves no other field. A repeated number keeps its first line.
// The damage names the record's line count, the fields left empty, the numbers met twice and
// the lines without a valid number; the record keeps its lines as read.
TEST(StoreReader, LinesGoToTheFieldsTheirNumbersName)
{
    const std::string store = CRecordStore::Format(CRecordStore::Refs(sample_records::MakeRecords(5, 6)));
    constexpr int kDamaged = 2;
    std::vector<CVersuch> reference;
    ASSERT_TRUE(CStoreReader::Read(store, &reference, 1).valid);
    // The texts as stored, which a record read damaged keeps.
    std::vector<std::string> stored;
    EditRecord(store, kDamaged, [&](std::vector<std::string>& lines) {
        for (const std::string& line : lines)
            stored.push_back(Cp1252::ToUtf8(line.substr(3)));
    });
    const auto renumber = [](std::string line, const char* digits) { return line.replace(0, 2, digits); };

    struct Case
    {
        const char* meaning;
        std::function<void(std::vector<std::string>&)> edit;
        std::vector<int> empty; // fields expected empty
        const char* told;       // what the damage says after the record's name; nullptr: no damage
    };
    const Case cases[] = {
        {"line 17 doubled",
         [](auto& l) { l.insert(l.begin() + 18, l[17]); },
         {},
         "34 Zeilen statt 33, doppelte Zeilennummern, nur die erste Zeile gelesen: 17"},
        {"line 01 again with another text further down",
         [&](auto& l) { l.insert(l.begin() + 20, renumber(l[20], "01")); },
         {},
         "34 Zeilen statt 33, doppelte Zeilennummern, nur die erste Zeile gelesen: 01"},
        {"line 05 missing",
         [](auto& l) { l.erase(l.begin() + 5); },
         {5},
         "32 Zeilen statt 33, fehlende Zeilen, leer gelassen: 05"},
        {"line 01 missing: the record is named by its list texts' test number",
         [](auto& l) { l.erase(l.begin() + 1); },
         {1},
         "32 Zeilen statt 33, fehlende Zeilen, leer gelassen: 01"},
        {"line 32 missing",
         [](auto& l) { l.pop_back(); },
         {32},
         "32 Zeilen statt 33, fehlende Zeilen, leer gelassen: 32"},
        {"line 05 missing and line 17 doubled",
         [](auto& l) {
             l.insert(l.begin() + 18, l[17]);
             l.erase(l.begin() + 5);
         },
         {5},
         "fehlende Zeilen, leer gelassen: 05, doppelte Zeilennummern, nur die erste Zeile gelesen: 17"},
        {"line 06 numbered 05",
         [&](auto& l) { l[6] = renumber(l[6], "05"); },
         {6},
         "fehlende Zeilen, leer gelassen: 06, doppelte Zeilennummern, nur die erste Zeile gelesen: 05"},
        {"numbers above 32 and letters",
         [](auto& l) {
             l.insert(l.begin() + 10, {"33~a", "99~b", "x7~c"});
         },
         {},
         "36 Zeilen statt 33, Zeilen ohne gültige Nummer, nicht gelesen: 3"},
        {"lines 03 and 04 swapped", [](auto& l) { std::swap(l[3], l[4]); }, {}, nullptr},
        {"lines 01 to 32 in reverse", [](auto& l) { std::reverse(l.begin() + 1, l.end()); }, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        const std::string bytes = EditRecord(store, kDamaged, c.edit);
        for (const unsigned parts : {1u, 3u}) {
            SCOPED_TRACE(parts);
            std::vector<CVersuch> read;
            const CStoreReader::Result result = CStoreReader::Read(bytes, &read, parts);
            ASSERT_TRUE(result.valid) << result.error;
            ASSERT_EQ(read.size(), reference.size());
            for (size_t r = 0; r < read.size(); ++r) {
                const bool damaged = r == kDamaged && c.told;
                EXPECT_EQ(read[r].KeepsLinesAsRead(), damaged) << r;
                for (int i = 0; i < CVersuch::FieldCount; ++i) {
                    std::string expected(damaged ? stored[static_cast<size_t>(i)] : reference[r].GetField(i));
                    if (r == kDamaged && std::find(c.empty.begin(), c.empty.end(), i) != c.empty.end())
                        expected.clear();
                    EXPECT_EQ(read[r].GetField(i), expected) << "record " << r << " field " << i;
                }
            }
            if (!c.told) {
                EXPECT_FALSE(result.damage.Any()) << result.damage.Text();
                continue;
            }
            ASSERT_EQ(result.damage.records.size(), 1u);
            const std::string testNumber = reference[kDamaged].GetFieldPart(Fld::Basic, Basic::TestNumber);
            EXPECT_EQ(result.damage.Text(), "    Datensatz 3 (Prüfnummer " + testNumber + "): " + c.told + "\n");
        }
    }
}

// A store that another program saved as UTF-8 reads as the store it was, in any number of
// pieces; a store whose non-ASCII bytes are not all UTF-8 is cp1252, as the programs write it.
TEST(StoreReader, AStoreSavedAsUtf8IsReadAsUtf8)
{
    const std::string store = CRecordStore::Format(CRecordStore::Refs(sample_records::MakeRecords(40, 8)));
    std::vector<CVersuch> reference;
    ASSERT_TRUE(CStoreReader::Read(store, &reference, 1).valid);
    const std::string utf8 = Cp1252::ToUtf8(store);
    ASSERT_NE(utf8, store);
    const size_t half = LineOf(store, 20, 0);
    std::string ascii = store;
    for (char& c : ascii)
        c = static_cast<unsigned char>(c) >= 0x80 ? 'x' : c;

    struct Case
    {
        const char* meaning;
        std::string bytes;
        bool reencoded;
    };
    const Case cases[] = {
        {"saved as UTF-8", utf8, true},
        {"as written", store, false},
        {"only ASCII", ascii, false},
        {"the first half UTF-8, the rest cp1252", Cp1252::ToUtf8(store.substr(0, half)) + store.substr(half), false},
        {"the first half cp1252, the rest UTF-8", store.substr(0, half) + Cp1252::ToUtf8(store.substr(half)), false},
    };
    RecordsTestFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        std::vector<CVersuch> once;
        const CStoreReader::Result whole = CStoreReader::Read(c.bytes, &once, 1);
        ASSERT_TRUE(whole.valid) << whole.error;
        EXPECT_EQ(whole.reencoded, c.reencoded);
        EXPECT_FALSE(whole.damage.Any());
        if (c.reencoded) {
            EXPECT_EQ(AllFields(once), AllFields(reference));
        }
        std::vector<CVersuch> parsed;
        ASSERT_TRUE(CStoreReader::ParseOnly(c.bytes, parsed));
        EXPECT_EQ(AllFields(parsed), AllFields(once));
        RecordsTestFolder::Put(folder / "data.db", c.bytes);
        for (const unsigned parts : {3u, 7u}) {
            SCOPED_TRACE(parts);
            std::vector<CVersuch> pieces;
            const CStoreReader::Result split = CStoreReader::Read(c.bytes, &pieces, parts);
            EXPECT_EQ(split.reencoded, c.reencoded);
            EXPECT_EQ(AllFields(pieces), AllFields(once));

            const int fd = ::open((folder / "data.db").c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            std::vector<CVersuch> fromFile;
            const CStoreReader::Result file = CStoreReader::ReadFile(fd, c.bytes.size(), &fromFile, parts);
            ::close(fd);
            EXPECT_EQ(file.reencoded, c.reencoded);
            EXPECT_EQ(AllFields(fromFile), AllFields(once));
        }
    }
}

// A store read other than whole is told, and the file kept byte for byte before a save can
// write over it; a record missing a line keeps its other fields in place, and its lines as read
// until it is changed. A store saved as UTF-8 by another program is read so, kept and told.
#include "trelmo/records/RecordStore.h"

#include "common/StringTool.h"
#include "common/platform/Cp1252.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/SampleRecords.h"
#include "tests/trelmo/records/RecordsTestFolder.h"
#include "trelmo/records/Versuch.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <utility>

namespace fs = std::filesystem;

namespace {

// The byte offset of line n (0-based) of record r in a formatted store.
size_t LineOf(const std::string& bytes, int r, int n)
{
    size_t at = bytes.find("DATA_START");
    for (int k = 0; k <= r; ++k)
        at = bytes.find("\r\n00~", at + 1);
    for (int k = 0; k < n; ++k)
        at = bytes.find("\r\n", at + 1);
    return at + 2;
}

std::string Insert(std::string bytes, size_t at, const std::string& what)
{
    return bytes.insert(at, what);
}

std::string WithoutLine(std::string bytes, int r, int n)
{
    const size_t begin = LineOf(bytes, r, n);
    return bytes.erase(begin, LineOf(bytes, r, n + 1) - begin);
}

// Every record without its last line.
std::string EveryRecordShort(std::string bytes, int records)
{
    for (int r = records - 1; r >= 0; --r)
        bytes = WithoutLine(bytes, r, 32);
    return bytes;
}

std::string SwappedLines(const std::string& bytes, int r, int n)
{
    const size_t a = LineOf(bytes, r, n);
    const size_t b = LineOf(bytes, r, n + 1);
    const size_t c = LineOf(bytes, r, n + 2);
    return bytes.substr(0, a) + bytes.substr(b, c - b) + bytes.substr(a, b - a) + bytes.substr(c);
}

std::string RandomBytes(size_t count)
{
    std::mt19937 rng(7);
    std::string bytes;
    for (size_t i = 0; i < count; ++i)
        bytes += static_cast<char>(rng() % 256);
    return bytes;
}

std::vector<fs::path> KeptCopies(const fs::path& folder)
{
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind("data.db.damaged-", 0) == 0)
            copies.push_back(entry.path());
    }
    return copies;
}

std::vector<std::vector<std::string>> Fields(const std::vector<CVersuch>& records)
{
    std::vector<std::vector<std::string>> fields;
    for (const CVersuch& record : records) {
        fields.emplace_back();
        for (int i = 0; i < CVersuch::FieldCount; ++i)
            fields.back().emplace_back(record.GetField(i));
    }
    return fields;
}

// The first field that differs, briefly; empty when all are equal.
std::string FirstDifference(const std::vector<std::vector<std::string>>& got,
                            const std::vector<std::vector<std::string>>& expected)
{
    if (got.size() != expected.size())
        return std::to_string(got.size()) + " records instead of " + std::to_string(expected.size());
    for (size_t r = 0; r < got.size(); ++r) {
        for (size_t i = 0; i < got[r].size(); ++i) {
            if (got[r][i] != expected[r][i])
                return "record " + std::to_string(r + 1) + " field " + std::to_string(i) + ": \""
                    + got[r][i].substr(0, 60) + "\" instead of \"" + expected[r][i].substr(0, 60) + "\"";
        }
    }
    return std::string();
}

} // namespace

TEST(StoreDamage, DamageIsToldAndTheFileKeptBeforeAnySave)
{
    const std::vector<CVersuch> made = sample_records::MakeRecords(60, 4);
    const std::string store = CRecordStore::Format(CRecordStore::Refs(made));
    const std::string older = CRecordStore::Format(CRecordStore::Refs({made.begin(), made.begin() + 46}));
    std::vector<CVersuch> whole;
    ASSERT_EQ(CRecordStore::ParseBytes(store, whole), CRecordStore::ParseResult::Ok);
    const auto reference = Fields(whole);
    auto lineGone = reference;
    lineGone[3][15].clear();

    const struct
    {
        const char* meaning;
        std::string bytes;
        std::string temp;                             // data_tmp.db, empty: none
        std::vector<std::string> told;                // parts of the message; none: no message, no copy
        std::vector<std::vector<std::string>> fields; // the records loaded, when checked
        size_t loaded;
    } cases[] = {
        {"whole", store, older, {}, reference, 60},
        {"two lines swapped are placed by their digits", SwappedLines(store, 1, 5), "", {}, reference, 60},
        {"line 15 of the fourth record deleted",
         WithoutLine(store, 3, 15),
         "",
         {"Datensatz 4 (Prüfnummer 12-3-410003): 32 Zeilen statt 33"},
         lineGone,
         60},
        {"2000 random bytes inside field 3",
         Insert(store, LineOf(store, 9, 3) + 50, RandomBytes(2000)),
         "",
         {"Datensatz 10 (Prüfnummer 12-3-410009)", "nicht lesbare Zeilen"},
         {},
         60},
        {"a record of 34 lines",
         Insert(store, LineOf(store, 20, 33), "33~extra\r\n"),
         "",
         {"Datensatz 21 (Prüfnummer 12-3-410020): 34 Zeilen statt 33, Zeilen ohne gültige Nummer, nicht gelesen: 1"},
         {},
         60},
        {"a line without a tilde",
         Insert(store, LineOf(store, 30, 7), "kein Feld\r\n"),
         "",
         {"Datensatz 31 (Prüfnummer 12-3-410030): nicht lesbare Zeilen: 1"},
         {},
         60},
        {"lines before the first record",
         Insert(store, LineOf(store, 0, 0), "Notiz\r\n05~x\r\n"),
         "",
         {"Zeilen, die zu keinem Datensatz gehören: 2"},
         reference,
         60},
        {"lines after the end",
         store + "00~x\r\nNotiz\r\n\r\n",
         "",
         {"Zeilen, die zu keinem Datensatz gehören: 2"},
         reference,
         60},
        {"a long list of records is cut short",
         EveryRecordShort(store, 60),
         "",
         {"Datensatz 20 (Prüfnummer 12-3-410019): 32 Zeilen statt 33, fehlende Zeilen, leer gelassen: 32\n"
          "    und 40 weitere Datensätze\n"},
         {},
         60},
        {"cut inside a record beside an older temporary copy",
         store.substr(0, LineOf(store, 50, 16) + 7),
         older,
         {"data_tmp.db", "(Prüfnummern):\n12-3-410046, 12-3-410047, 12-3-410048, 12-3-410049, 12-3-410050\n"},
         {reference.begin(), reference.begin() + 46},
         46},
        {"cut beside an older temporary copy that holds a record otherwise",
         store.substr(0, LineOf(store, 50, 16) + 7),
         Insert(older, LineOf(older, 4, 2) + 3, "älter"),
         {"12-3-410049, 12-3-410050\n", "anders, geladen ist die Fassung dieser Datei (Prüfnummern):\n12-3-410004\n"},
         {},
         46},
        {"cut at a line's end beside a copy holding that record with more lines",
         store.substr(0, LineOf(store, 45, 20)),
         older,
         {"data_tmp.db\nDie Datei bleibt unverändert erhalten als:"},
         {reference.begin(), reference.begin() + 46},
         46},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.meaning);
        RecordsTestFolder folder;
        RecordsTestFolder::Put(folder / "data.db", c.bytes);
        if (!c.temp.empty())
            RecordsTestFolder::Put(folder / "data_tmp.db", c.temp);
        RecordingMessageBox boxes;
        std::vector<CVersuch> records;
        ASSERT_TRUE(LoadTestDatabase(records, folder.Path()));
        EXPECT_EQ(records.size(), c.loaded);
        if (!c.fields.empty()) {
            EXPECT_EQ(FirstDifference(Fields(records), c.fields), "");
        }
        if (c.told.empty()) {
            EXPECT_TRUE(boxes.Calls().empty());
            EXPECT_TRUE(KeptCopies(folder.Path()).empty());
            continue;
        }
        EXPECT_EQ(boxes.Calls().size(), 1u);
        if (boxes.Calls().size() != 1u)
            continue;
        const std::string& text = boxes.Calls()[0].text;
        EXPECT_EQ(boxes.Calls()[0].flags & MsgIconMask, MsgIconWarning);
        EXPECT_NE(text.find((folder / "data.db").string() + ":"), std::string::npos) << text;
        for (const std::string& part : c.told)
            EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
        const std::vector<fs::path> copies = KeptCopies(folder.Path());
        EXPECT_EQ(copies.size(), 1u);
        if (copies.size() != 1u)
            continue;
        EXPECT_EQ(RecordsTestFolder::Get(copies[0]), c.bytes);
        EXPECT_NE(text.find(copies[0].string()), std::string::npos) << text;

        // A start that ends before its first save and the next one: still the one copy.
        std::vector<CVersuch> again;
        ASSERT_TRUE(LoadTestDatabase(again, folder.Path()));
        EXPECT_EQ(KeptCopies(folder.Path()), copies);
        // The save writes the records as loaded; the damaged file stays under its own name.
        ASSERT_TRUE(SaveTestDatabase(records, folder.Path()));
        EXPECT_EQ(RecordsTestFolder::Get(copies[0]), c.bytes);
    }
}

// The line of field n of record r in a formatted store, without its number.
std::string StoredLine(const std::string& bytes, int r, int n)
{
    const size_t begin = LineOf(bytes, r, n);
    return bytes.substr(begin + 3, bytes.find("\r\n", begin) - begin - 3);
}

// A record read with a line missing derives nothing from the empty field and, from every source
// that survived, what each later start derives: loaded as the main program loads (list texts
// rebuilt), listed and saved, its material texts (18) and list texts (30) hold of the lost
// source what was read, and a second start changes neither. A change by the user rebuilds only
// what is made of the part it changed.
TEST(StoreDamage, ARecordReadDamagedIsSavedAsEveryLaterStartSavesIt)
{
    const std::string store = CRecordStore::Format(CRecordStore::Refs(sample_records::MakeRecords(8, 4)));
    constexpr int kDamaged = 3;
    const auto loadAndSave = [](const fs::path& folder, std::vector<CVersuch>& records) {
        CRecordStore reader;
        reader.SetRebuildListTexts(true);
        records.clear();
        ASSERT_TRUE(reader.Load(records, folder));
        for (CVersuch& record : records)
            record.UpdateListTexts(); // as a fill of the record list does
        ASSERT_TRUE(SaveTestDatabase(records, folder));
    };
    // What each lost line's texts are made of: (field, part) of the material and list texts.
    const std::map<int, std::vector<std::pair<int, int>>> madeOf = {
        {Fld::MaterialLine, {{Fld::MaterialTexts, Marks::Designation}, {Fld::ListTexts, ListCol::Designation}}},
        {Fld::Basic,
         {{Fld::ListTexts, ListCol::TestNumber},
          {Fld::ListTexts, ListCol::Customer},
          {Fld::ListTexts, ListCol::SamplingPlace},
          {Fld::ListTexts, ListCol::TestDate}}},
        {Fld::MaterialRecord,
         {{Fld::MaterialTexts, Marks::Standard},
          {Fld::ListTexts, ListCol::TestKind},
          {Fld::ListTexts, ListCol::MaterialKind},
          {Fld::ListTexts, ListCol::Standard}}},
    };
    for (const auto& [gone, parts] : madeOf) {
        SCOPED_TRACE(gone);
        RecordsTestFolder folder;
        const std::string damaged = WithoutLine(store, kDamaged, gone);
        RecordsTestFolder::Put(folder / "data.db", damaged);
        RecordingMessageBox boxes;
        std::vector<CVersuch> records;
        loadAndSave(folder.Path(), records);
        ASSERT_EQ(boxes.Calls().size(), 1u);
        const std::string saved = RecordsTestFolder::Get(folder / "data.db");
        for (const auto& [field, part] : parts) {
            // In the input, the lines after the missing one stand one place up.
            EXPECT_EQ(CStringTool::GetField(StoredLine(saved, kDamaged, field), '|', part),
                      CStringTool::GetField(StoredLine(damaged, kDamaged, field > gone ? field - 1 : field), '|', part))
                << field << " part " << part;
        }
        EXPECT_EQ(StoredLine(saved, kDamaged, gone), "");
        EXPECT_NE(StoredLine(saved, kDamaged + 1, Fld::ListTexts), StoredLine(store, kDamaged + 1, Fld::ListTexts))
            << "a whole record's list texts are rebuilt";
        std::vector<CVersuch> again;
        loadAndSave(folder.Path(), again);
        EXPECT_EQ(RecordsTestFolder::Get(folder / "data.db"), saved) << "the second start rebuilds nothing more";

        // A change by the user rebuilds what is made of the part changed, and nothing else.
        CVersuch& record = records[kDamaged];
        ASSERT_TRUE(record.KeepsLinesAsRead());
        const std::string texts(record.GetField(Fld::MaterialTexts));
        std::string list(record.GetField(Fld::ListTexts));
        record.SetFieldPart(Fld::Basic, Basic::SamplingPlace, "Band 4");
        record.UpdateListTexts();
        CStringTool::SetField(list, '|', ListCol::SamplingPlace, "Band 4");
        EXPECT_EQ(record.GetField(Fld::ListTexts), list);
        EXPECT_EQ(record.GetField(Fld::MaterialTexts), texts);
    }
}

// A record saved with a lost line empty reads whole at the next start: what its material and
// list texts held of the lost field (the material name; the test number, customer, dates and
// place) stays, start after start.
TEST(StoreDamage, TextsOfALostLineOutliveItAtLaterStarts)
{
    const std::string store = CRecordStore::Format(CRecordStore::Refs(sample_records::MakeRecords(8, 4)));
    constexpr int kDamaged = 3;
    const auto part = [](const std::string& line, int n) { return CStringTool::GetField(line, '|', n); };
    struct Case
    {
        int gone;
        std::vector<int> listParts; // the list texts made of the lost field
        std::vector<int> textParts; // the same of the material texts (field 18)
    };
    const Case cases[] = {
        {Fld::MaterialLine, {4}, {0}},
        {Fld::Basic, {0, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gone);
        RecordsTestFolder folder;
        RecordsTestFolder::Put(folder / "data.db", WithoutLine(store, kDamaged, c.gone));
        RecordingMessageBox boxes;
        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE(start);
            CRecordStore reader;
            reader.SetRebuildListTexts(true);
            std::vector<CVersuch> records;
            ASSERT_TRUE(reader.Load(records, folder.Path()));
            for (CVersuch& record : records)
                record.UpdateListTexts();
            ASSERT_TRUE(SaveTestDatabase(records, folder.Path()));
            const std::string saved = RecordsTestFolder::Get(folder / "data.db");
            for (const auto& [field, parts] :
                 {std::make_pair(Fld::ListTexts, c.listParts), std::make_pair(Fld::MaterialTexts, c.textParts)}) {
                for (int n : parts) {
                    const std::string was = part(StoredLine(store, kDamaged, field), n);
                    EXPECT_FALSE(was.empty()) << field << " part " << n;
                    EXPECT_EQ(part(StoredLine(saved, kDamaged, field), n), was) << field << " part " << n;
                }
            }
        }
    }
}

// A store that another program saved as UTF-8 loads with the right texts; the file is kept
// byte for byte and the user told once, naming it; the next save writes cp1252 again.
TEST(StoreDamage, AStoreSavedAsUtf8IsToldAndKeptBeforeTheSave)
{
    const std::vector<CVersuch> made = sample_records::MakeRecords(30, 5);
    const std::string store = CRecordStore::Format(CRecordStore::Refs(made));
    std::vector<CVersuch> reference;
    ASSERT_EQ(CRecordStore::ParseBytes(store, reference), CRecordStore::ParseResult::Ok);
    const std::string utf8 = Cp1252::ToUtf8(store);
    RecordsTestFolder folder;
    RecordsTestFolder::Put(folder / "data.db", utf8);

    RecordingMessageBox boxes;
    std::vector<CVersuch> records;
    ASSERT_TRUE(LoadTestDatabase(records, folder.Path()));
    EXPECT_EQ(FirstDifference(Fields(records), Fields(reference)), "");
    ASSERT_EQ(boxes.Calls().size(), 1u);
    const std::string& text = boxes.Calls()[0].text;
    EXPECT_NE(text.find("UTF-8 gespeichert"), std::string::npos) << text;
    EXPECT_NE(text.find((folder / "data.db").string()), std::string::npos) << text;
    const std::vector<fs::path> copies = KeptCopies(folder.Path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(RecordsTestFolder::Get(copies[0]), utf8);
    EXPECT_NE(text.find(copies[0].string()), std::string::npos) << text;

    ASSERT_TRUE(SaveTestDatabase(records, folder.Path()));
    EXPECT_EQ(RecordsTestFolder::Get(folder / "data.db"), store);
    std::vector<CVersuch> again;
    ASSERT_TRUE(LoadTestDatabase(again, folder.Path()));
    EXPECT_EQ(boxes.Calls().size(), 1u) << "a store in cp1252 is not told";
    EXPECT_EQ(KeptCopies(folder.Path()), copies);
}

// What a record derives from its other fields (material texts, list texts) changes only when
// the user changes its source: a store that lost a record's line is read, listed and saved by
// start after start as the main program does, and every other field of the record stays as it
// was before the damage. An edit that empties a source rebuilds what is made of it.
#include "common/AppSettings.h"
#include "common/StringTool.h"
#include "common/platform/RecordingDeviceContext.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/SampleData.h"
#include "trelmo/editors/Laenger100Model.h"
#include "trelmo/editors/ReinheitGSModel.h"
#include "trelmo/records/CustomerMap.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/report/DruckSeite.h"
#include "trelmo/report/PrintPages.h"
#include "trelmo/shell/MainProgramState.h"
#include "trelmo/shell/QaloDoc.h"
#include "trelmo/shell/RawRecordText.h"
#include "trelmo/shell/RecordList.h"
#include "trelmo/shell/SelectionUpdate.h"
#include "trelmo/shell/TestPartStates.h"
#include "ShellTestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace {

using Fields = std::vector<std::string>;

// Records of the sample store, each of another kind: recycled material of a user definition,
// new railway ballast sieved dry, a railway grain class.
const char* const kDamaged[] = {"12-3-25024", "12-3-25034", "12-3-25019"};

// The main program's start on the folder: the document reads the store, the list takes the
// records, and the list saves them as closing does. The list is handed to look, before the
// save, whether an edit is to be made.
template <typename Edit>
void Start(const fs::path& folder, Edit edit)
{
    MainProgramState state;
    CustomerMapType customers;
    CQaloDoc doc;
    ASSERT_TRUE(doc.OnNewDocument(folder, state));
    CRecordList list(state, customers);
    list.SetDataFolder(folder);
    list.Fill(doc.TakeRecords(), CRecordListSort(), CRecordList::Origin::Document);
    edit(list);
    ASSERT_TRUE(list.SaveAll());
}

void Start(const fs::path& folder)
{
    Start(folder, [](CRecordList&) {});
}

// The records' lines as saved (the store's order follows the list's), by record ID. Read
// from the bytes, so that nothing a reader does to a record hides what the save wrote.
std::map<std::string, Fields> Stored(const fs::path& folder)
{
    const std::string bytes = ShellTestFolder::Get(folder / "data.db");
    std::map<std::string, Fields> byId;
    Fields* record = nullptr;
    for (size_t at = bytes.find("DATA_START\r\n") + 12; at < bytes.size();) {
        const size_t end = bytes.find("\r\n", at);
        const std::string line = bytes.substr(at, end - at);
        at = end + 2;
        if (line == "DATA_STOP")
            break;
        if (line.rfind("00~", 0) == 0)
            record = &byId[line.substr(3)];
        EXPECT_TRUE(record && line.size() >= 3 && line[2] == '~'
                    && line.compare(0, 2, (record->size() < 10 ? "0" : "") + std::to_string(record->size())) == 0)
            << line;
        if (record)
            record->push_back(line.substr(3));
    }
    for (const auto& [id, fields] : byId)
        EXPECT_EQ(fields.size(), static_cast<size_t>(CVersuch::FieldCount)) << id;
    return byId;
}

std::string IdOf(const std::map<std::string, Fields>& records, const std::string& number)
{
    for (const auto& [id, fields] : records) {
        if (fields[Fld::Basic].rfind(number + "|", 0) == 0)
            return id;
    }
    ADD_FAILURE() << number << " not in the store";
    return std::string();
}

// The store without line n of the record whose line 00 begins with "00~" + id.
std::string WithoutLine(const std::string& store, const std::string& id, int n)
{
    const size_t record = store.find("\r\n00~" + id + "\r\n");
    EXPECT_NE(record, std::string::npos) << id;
    char head[8];
    std::snprintf(head, sizeof head, "\r\n%02d~", n);
    const size_t line = store.find(head, record);
    return store.substr(0, line) + store.substr(store.find("\r\n", line + 2));
}

// The first difference between the records (the field skipped of the damaged ones), briefly;
// empty when none.
std::string Difference(const std::map<std::string, Fields>& got, const std::map<std::string, Fields>& before,
                       const std::vector<std::string>& damagedIds, int skipped)
{
    for (const auto& [id, fields] : before) {
        const auto found = got.find(id);
        if (found == got.end())
            return id + " is gone";
        const bool damaged = std::find(damagedIds.begin(), damagedIds.end(), id) != damagedIds.end();
        for (int i = 0; i < CVersuch::FieldCount; ++i) {
            const auto at = static_cast<size_t>(i);
            if (!(damaged && i == skipped) && found->second[at] != fields[at])
                return id + " field " + std::to_string(i) + ": \"" + found->second[at] + "\" instead of \"" + fields[at]
                    + "\"";
        }
    }
    return got.size() == before.size() ? std::string() : "other records than before";
}

// The records the list holds at a start, copied before it saves them, by test number.
std::map<std::string, CVersuch> Held(const fs::path& folder, const std::vector<std::string>& numbers)
{
    std::map<std::string, CVersuch> held;
    Start(folder, [&](CRecordList& list) {
        for (int r = 0; r < list.Count(); ++r) {
            const std::string number(list.Record(r)->KnownTestNumber());
            if (std::find(numbers.begin(), numbers.end(), number) != numbers.end())
                held[number] = *list.Record(r);
        }
    });
    return held;
}

// The header of every page of the record that carries one (all but the ballast test page Y),
// as drawn: each entry the texts drawn one after another on one line ("Prüfart: | Werkseigene
// Produktionskontrolle"), from the page's top down to the line of the header's last label,
// which ends it.
std::vector<std::string> PageHeaders(const CVersuch& record)
{
    const std::string letters = PageLettersOf(record);
    std::vector<std::string> entries;
    for (std::size_t n = 0; n < letters.size(); ++n) {
        if (letters[n] == 'Y')
            continue;
        AppSettings settings;
        CDruckSeite page;
        page.SetSettings(&settings);
        page.Init(&record, static_cast<int>(n) + 1);
        RecordingDeviceContext dc;
        page.PrintPage(dc, Rect{1200, -300, 19400, -27700});
        const DcRecord* last = dc.FindText(letters[n] == 'X' ? "Protokoll- lfd.Nr./Jahr:" : "Entnahme am:");
        if (last == nullptr) {
            ADD_FAILURE() << "page " << letters[n] << " has no header";
            continue;
        }
        entries.push_back(std::string("page ") + letters[n]);
        const int bottom = last->points[0].y;
        int lineY = 1;
        for (const DcRecord& r : dc.Records()) {
            if (r.kind != DcRecordKind::TextOut || r.points.empty() || r.points[0].y < bottom)
                continue;
            if (lineY == bottom && r.points[0].y != bottom)
                break;
            if (r.points[0].y == lineY)
                entries.back() += " | " + r.text;
            else
                entries.push_back(r.text);
            lineY = r.points[0].y;
        }
    }
    return entries;
}

// What the record's kind chooses, in one line: the test-part panel's set with each part
// available or greyed out (+/-), the railway classes and the pages.
std::string KindAndChoices(const CVersuch& record)
{
    int grainClass = 0;
    std::string text = std::string("railway ") + (record.IsRailwayMaterial() ? "1" : "0") + ", ballast "
        + (record.IsGleisschotterNeu()      ? "new"
               : record.IsGleisschotterRC() ? "recycled"
                                            : "no")
        + ", grain class " + (record.GetRailwayGrainClass(grainClass) ? std::to_string(grainClass) : "no") + ", pages "
        + PageLettersOf(record) + ", panel";
    for (const std::string& key : CTestPartStates::KeysOf(record))
        text += " " + key + (record.HasTestPartKey(key) ? "+" : "-");
    return text;
}

// Every text each page of the record draws, as "page L" and then "y x text" in drawing order.
std::vector<std::string> PageTexts(const CVersuch& record)
{
    const std::string letters = PageLettersOf(record);
    std::vector<std::string> texts;
    for (std::size_t n = 0; n < letters.size(); ++n) {
        AppSettings settings;
        CDruckSeite page;
        page.SetSettings(&settings);
        page.Init(&record, static_cast<int>(n) + 1);
        RecordingDeviceContext dc;
        page.PrintPage(dc, Rect{1200, -300, 19400, -27700});
        texts.push_back(std::string("page ") + letters[n]);
        for (const DcRecord& r : dc.Records()) {
            if (r.kind == DcRecordKind::TextOut && !r.points.empty())
                texts.push_back(std::to_string(r.points[0].y) + " " + std::to_string(r.points[0].x) + " " + r.text);
        }
    }
    return texts;
}

// The first text in which the pages differ, with the texts around it; empty when none does.
std::string FirstDifference(const std::vector<std::string>& now, const std::vector<std::string>& was)
{
    const auto at = std::mismatch(now.begin(), now.end(), was.begin(), was.end());
    if (at.first == now.end() && at.second == was.end())
        return std::string();
    const auto shown = [](const std::vector<std::string>& texts, std::vector<std::string>::const_iterator i) {
        std::string around;
        for (auto k = i - std::min<std::ptrdiff_t>(2, i - texts.begin()); k != texts.end() && k < i + 3; ++k)
            around += (k == i ? "  >> " : "     ") + *k + "\n";
        return around;
    };
    return "now:\n" + shown(now, at.first) + "before:\n" + shown(was, at.second);
}

class DerivedTextsAtStart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CopySampleData(m_folder.Path());
        // The store as the program saves it, before anything happened to it.
        RecordingMessageBox boxes;
        Start(m_folder.Path());
        ASSERT_TRUE(boxes.Calls().empty());
        m_store = ShellTestFolder::Get(m_folder / "data.db");
        m_before = Stored(m_folder.Path());
        for (const char* number : kDamaged)
            m_ids.push_back(IdOf(m_before, number));
    }

    // The sample folder as saved, copied into folder with line n of the records ids lost.
    void CopyWithoutLine(const ShellTestFolder& folder, const std::vector<std::string>& ids, int n) const
    {
        fs::copy(m_folder.Path(), folder.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        std::string damaged = m_store;
        for (const std::string& id : ids)
            damaged = WithoutLine(damaged, id, n);
        ShellTestFolder::Put(folder / "data.db", damaged);
    }

    ShellTestFolder m_folder;
    std::string m_store;
    std::map<std::string, Fields> m_before;
    std::vector<std::string> m_ids;
};

} // namespace

// Each line of three records lost in turn: the first start tells it, naming each record by its
// test number, and keeps the file; three starts later every record holds what it held before,
// but the lost line, which stays empty. Without its line 00 a record is no record and the store's
// count is wrong: the start falls back to the temporary copy of the last save, which is whole.
TEST_F(DerivedTextsAtStart, ARecordThatLostALineKeepsEveryOtherFieldStartAfterStart)
{
    for (int n = 0; n < CVersuch::FieldCount; ++n) {
        SCOPED_TRACE("line " + std::to_string(n));
        ShellTestFolder folder;
        CopyWithoutLine(folder, m_ids, n);

        RecordingMessageBox boxes;
        for (int start = 1; start <= 3; ++start) {
            SCOPED_TRACE("start " + std::to_string(start));
            Start(folder.Path());
            ASSERT_EQ(boxes.Calls().size(), 1u) << "only the first start tells";
            EXPECT_EQ(Difference(Stored(folder.Path()), m_before, m_ids, n), "");
        }
        const std::string& told = boxes.Calls()[0].text;
        for (const char* number : kDamaged) {
            const std::string name = std::string("(Prüfnummer ") + number + "): 32 Zeilen statt 33";
            EXPECT_EQ(told.find(name) != std::string::npos, n != 0) << told;
        }
        EXPECT_EQ(told.find((folder / "data_tmp.db").string()) != std::string::npos, n == 0) << told;
    }
}

// The user's edit of a source rebuilds what is made of it, also when it empties the source, and
// the next starts keep that. On a record read damaged only the changed source rebuilds: its
// lost line still derives nothing.
TEST_F(DerivedTextsAtStart, AnEditRebuildsTheTextsOfTheSourceItChanged)
{
    const std::string damaged = m_ids[0];
    const std::string edited = IdOf(m_before, "12-3-25009");
    ShellTestFolder::Put(m_folder / "data.db", WithoutLine(m_store, damaged, Fld::MaterialRecord));
    const auto row = [](const CRecordList& list, const std::string& id) {
        for (int r = 0; r < list.Count(); ++r) {
            if (list.Record(r)->GetField(Fld::Id) == id)
                return r;
        }
        return -1;
    };
    const auto setPart = [](Fields& fields, int field, int part, const std::string& value) {
        CStringTool::SetField(fields[static_cast<size_t>(field)], '|', part, value);
    };

    RecordingMessageBox boxes;
    Start(m_folder.Path(), [&](CRecordList& list) {
        // The raw record editor empties the material copy, the basic-data editor Info 1.
        const int r = row(list, edited);
        ASSERT_GE(r, 0);
        std::string raw = RawRecordText::Join(*list.Record(r));
        size_t at = 0;
        for (int i = 0; i < Fld::MaterialRecord; ++i)
            at = raw.find("\r\n", at) + 2;
        raw.erase(at, raw.find("\r\n", at) - at);
        ASSERT_TRUE(RawRecordText::Apply(raw, *list.Record(r)));
        list.Record(r)->SetFieldPart(Fld::Basic, Basic::Info1, "");
        list.RefreshRow(r);
        // The record read without its material copy gets a new sampling place.
        const int d = row(list, damaged);
        ASSERT_GE(d, 0);
        ASSERT_TRUE(list.Record(d)->KeepsLinesAsRead());
        list.Record(d)->SetFieldPart(Fld::Basic, Basic::SamplingPlace, "Gleis 4");
        list.RefreshRow(d);
    });
    ASSERT_EQ(boxes.Calls().size(), 1u);

    std::map<std::string, Fields> expected = m_before;
    Fields& emptied = expected[edited];
    ASSERT_NE(CStringTool::GetField(emptied[Fld::ListTexts], '|', ListCol::Info1), "");
    emptied[Fld::MaterialRecord].clear();
    setPart(emptied, Fld::Basic, Basic::Info1, "");
    setPart(emptied, Fld::MaterialTexts, Marks::Standard, "");
    for (const int column : {ListCol::TestKind, ListCol::MaterialKind, ListCol::Standard, ListCol::Info1})
        setPart(emptied, Fld::ListTexts, column, "");
    Fields& placed = expected[damaged];
    placed[Fld::MaterialRecord].clear();
    setPart(placed, Fld::Basic, Basic::SamplingPlace, "Gleis 4");
    setPart(placed, Fld::ListTexts, ListCol::SamplingPlace, "Gleis 4");
    for (int start = 2; start <= 4; ++start) {
        SCOPED_TRACE("before start " + std::to_string(start));
        EXPECT_EQ(Difference(Stored(m_folder.Path()), expected, {}, -1), "");
        Start(m_folder.Path());
    }
    EXPECT_EQ(boxes.Calls().size(), 1u);
}

// A record read without its basic data, material line or material copy prints, three starts
// later, the page headers it printed before: the test kind, standard and material texts kept
// of the lost line, and the railway ballast still on its own pages. Nothing keeps who tested
// and who took the sample, nor the ballast's sampling details: a record without its basic data
// leaves those empty.
TEST_F(DerivedTextsAtStart, ADamagedRecordPrintsThePageHeadersItPrintedBefore)
{
    // Recycled material, armourstone, recycled railway ballast, new railway ballast.
    const std::vector<std::string> numbers = {"12-3-25024", "12-3-25012", "12-3-26016", "12-3-25034"};
    const std::set<std::string> unkeptOnPageA = {"geprüft durch:", "Entnahme durch:"};
    const std::set<std::string> unkeptOnPageX = {"geprüft durch:", "Entnahme durch:", "Witterung bei Probenahme:",
                                                 "Sprenghaufwerk-Nr.:", "Protokoll- lfd.Nr./Jahr:"};
    std::vector<std::string> ids;
    for (const std::string& number : numbers)
        ids.push_back(IdOf(m_before, number));
    const std::map<std::string, CVersuch> before = Held(m_folder.Path(), numbers);
    ASSERT_EQ(before.size(), numbers.size());
    ASSERT_EQ(PageLettersOf(before.at("12-3-26016")), "XY");

    for (const int lost : {Fld::Basic, Fld::MaterialLine, Fld::MaterialRecord}) {
        SCOPED_TRACE("line " + std::to_string(lost));
        ShellTestFolder folder;
        CopyWithoutLine(folder, ids, lost);
        RecordingMessageBox boxes;
        Start(folder.Path());
        Start(folder.Path());
        const std::map<std::string, CVersuch> third = Held(folder.Path(), numbers);
        ASSERT_EQ(boxes.Calls().size(), 1u);
        ASSERT_EQ(third.size(), numbers.size());

        for (const std::string& number : numbers) {
            SCOPED_TRACE(number);
            const CVersuch& record = third.at(number);
            EXPECT_TRUE(record.GetField(lost).empty());
            EXPECT_EQ(PageLettersOf(record), PageLettersOf(before.at(number)));
            EXPECT_EQ(record.IsGleisschotterNeu(), before.at(number).IsGleisschotterNeu());
            EXPECT_EQ(record.IsGleisschotterRC(), before.at(number).IsGleisschotterRC());
            const std::vector<std::string> was = PageHeaders(before.at(number));
            const std::vector<std::string> now = PageHeaders(record);
            EXPECT_EQ(now.size(), was.size()) << ::testing::PrintToString(now);
            const std::set<std::string>* unkept = nullptr;
            for (size_t i = 0; i < std::min(was.size(), now.size()); ++i) {
                if (was[i].rfind("page ", 0) == 0)
                    unkept = was[i] == "page X" ? &unkeptOnPageX : &unkeptOnPageA;
                const std::string label = was[i].substr(0, was[i].find(" | "));
                if (lost == Fld::Basic && unkept->count(label) != 0)
                    EXPECT_EQ(now[i].substr(0, now[i].find(" | ")), label);
                // Page X's inspection kind is kept nowhere: it prints empty. The sampling
                // point's parts are all lost: no separators.
                else if (lost == Fld::Basic && unkept == &unkeptOnPageX
                         && (label == "Prüfart:" || label == "Entnahmestelle:"))
                    EXPECT_EQ(now[i], label + " | ");
                else
                    EXPECT_EQ(now[i], was[i]);
            }
        }
    }
}

// Seven records of every kind, each line of them lost in turn that a damaged store loses: from
// the start that finds the damage on, and at three later starts, the record lists the row texts
// it listed before, keeps its kind (the railway grain mixtures too, whose kind no line but the
// lost one named) with the test-part set and the pages that kind chooses, and prints each page
// as before. Without its basic data a record prints none of their texts that nothing kept (who
// tested and sampled, the ballast's sampling details) and the test kind that its list row shows
// (those pages' headers are compared above); without its material copy none of its requirements,
// which two charts label.
TEST_F(DerivedTextsAtStart, ADamagedRecordOfEveryKindListsAndPrintsAsBeforeFromTheFirstStart)
{
    // Own materials (sand and gravel, recycled, armourstone), a railway grain mixture of each of
    // two classes, recycled and new railway ballast.
    const std::vector<std::string> numbers = {"12-3-25009", "12-3-25024", "12-3-25012", "12-3-25019",
                                              "12-3-26014", "12-3-26016", "12-3-25034"};
    const std::set<std::string> requirementsInChart = {"12-3-25009", "12-3-25024"};
    std::vector<std::string> ids;
    for (const std::string& number : numbers)
        ids.push_back(IdOf(m_before, number));
    const std::map<std::string, CVersuch> before = Held(m_folder.Path(), numbers);
    ASSERT_EQ(before.size(), numbers.size());
    // The kinds as the sample store holds them.
    ASSERT_TRUE(before.at("12-3-25019").IsRailwayGrainMaterial());
    ASSERT_TRUE(CTestPartStates::ShowsRecycledComposition(before.at("12-3-26014")));
    ASSERT_NE(before.at("12-3-26014").GetField(Fld::RecycledMix).find("Betonbruch"), std::string_view::npos);

    for (const int lost : {Fld::Basic, Fld::MaterialLine, Fld::MaterialTexts, Fld::MaterialRecord, Fld::ListTexts}) {
        SCOPED_TRACE("line " + std::to_string(lost));
        ShellTestFolder folder;
        CopyWithoutLine(folder, ids, lost);
        RecordingMessageBox boxes;
        for (int start = 1; start <= 4; ++start) {
            SCOPED_TRACE("start " + std::to_string(start));
            const std::map<std::string, CVersuch> held = Held(folder.Path(), numbers);
            ASSERT_EQ(boxes.Calls().size(), 1u);
            ASSERT_EQ(held.size(), numbers.size());
            for (const std::string& number : numbers) {
                SCOPED_TRACE(number);
                const CVersuch& record = held.at(number);
                const CVersuch& was = before.at(number);
                EXPECT_EQ(record.GetField(Fld::ListTexts), was.GetField(Fld::ListTexts));
                EXPECT_EQ(KindAndChoices(record), KindAndChoices(was));
                if (lost != Fld::Basic && !(lost == Fld::MaterialRecord && requirementsInChart.count(number) != 0)) {
                    EXPECT_EQ(FirstDifference(PageTexts(record), PageTexts(was)), "");
                }
            }
        }
    }
}

// Records that lost line 18 get back what their grading decided at the start that finds the
// damage, and keep it at the later starts: the sieved sample mass, which the purity and long-
// grain editors divide by, the ballast sieve tolerance and the undersize note. Their pages
// print as before (the tolerance's marks and note too), and each editor's OK without a change
// stores what was stored.
TEST_F(DerivedTextsAtStart, WhatAGradingDecidedIsRebuiltFromTheStartThatFindsItsLineLost)
{
    // New ballast washed (met by the tolerance at 50 and 63 mm; another with purity and long
    // grains entered), new ballast dry (an undersize row), recycled ballast, a railway grain
    // mixture, own materials washed and dry (long grains entered).
    const std::vector<std::string> numbers = {"12-3-25011", "12-3-25052", "12-3-25034", "12-3-26016",
                                              "12-3-25019", "12-3-25004", "12-3-26012"};
    std::vector<std::string> ids;
    for (const std::string& number : numbers)
        ids.push_back(IdOf(m_before, number));
    const std::map<std::string, CVersuch> before = Held(m_folder.Path(), numbers);
    ASSERT_EQ(before.size(), numbers.size());
    ASSERT_EQ(before.at("12-3-25011").GetFieldPart(Fld::MaterialTexts, Marks::BallastTolerance), "1");
    ASSERT_EQ(before.at("12-3-25034").GetFieldPart(Fld::MaterialTexts, Marks::Undersize), "0");
    ASSERT_FALSE(before.at("12-3-25052").GetField(Fld::BallastPurity).empty());

    // OK without a change in the editor of each stored share, on a copy of the record: the
    // field it writes and the test-part list.
    const auto okWithoutChange = [](const CVersuch& record) {
        std::vector<std::string> stored;
        CVersuch copy = record;
        if (!record.GetField(Fld::BallastPurity).empty()) {
            ReinheitGSModel purity;
            purity.Load(copy);
            purity.Recalculate();
            purity.Accept();
            purity.Store(copy);
        }
        for (const char* key : {"VA_100MM", "VA_GS_LAENGER100"}) {
            if (record.GetField(Fld::Over100mm).empty() || !record.HasTestPartKey(key))
                continue;
            Laenger100Model longGrains(key);
            longGrains.Load(copy);
            longGrains.Recalculate();
            longGrains.Accept();
            longGrains.Store(copy);
        }
        for (const int field : {Fld::BallastPurity, Fld::Over100mm})
            stored.emplace_back(copy.GetField(field));
        stored.push_back(copy.GetTestList());
        return stored;
    };

    ShellTestFolder folder;
    CopyWithoutLine(folder, ids, Fld::MaterialTexts);
    RecordingMessageBox boxes;
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        const std::map<std::string, CVersuch> held = Held(folder.Path(), numbers);
        ASSERT_EQ(boxes.Calls().size(), 1u);
        ASSERT_EQ(held.size(), numbers.size());
        for (const std::string& number : numbers) {
            SCOPED_TRACE(number);
            const CVersuch& record = held.at(number);
            const CVersuch& was = before.at(number);
            for (const int part : {Marks::SieveMass, Marks::BallastTolerance, Marks::Undersize})
                EXPECT_EQ(record.GetFieldPart(Fld::MaterialTexts, part), was.GetFieldPart(Fld::MaterialTexts, part))
                    << "part " << part;
            EXPECT_EQ(FirstDifference(PageTexts(record), PageTexts(was)), "");
            EXPECT_EQ(okWithoutChange(record), okWithoutChange(was));
            EXPECT_EQ(okWithoutChange(record)[0], std::string(was.GetField(Fld::BallastPurity)));
            EXPECT_EQ(okWithoutChange(record)[1], std::string(was.GetField(Fld::Over100mm)));
        }
    }
}

// Records that lost their basic data, from the start that finds the damage on: the status bar
// names a marked one by the test number its list row shows, and page X prints no inspection
// kind, neither the one lost nor the test kind that the list row shows.
TEST_F(DerivedTextsAtStart, ARecordWithoutItsBasicDataIsNamedByItsKeptTestNumberAndPrintsNoLostValue)
{
    // Recycled and new railway ballast (two), and sand, whose page A prints the material's test
    // kind instead.
    const std::vector<std::string> numbers = {"12-3-26016", "12-3-25026", "12-3-25034", "12-3-25004"};
    std::vector<std::string> ids;
    for (const std::string& number : numbers)
        ids.push_back(IdOf(m_before, number));
    const std::map<std::string, CVersuch> before = Held(m_folder.Path(), numbers);
    ASSERT_EQ(before.size(), numbers.size());
    const auto inspectionKind = [](const CVersuch& record) {
        for (const std::string& line : PageHeaders(record)) {
            if (line.rfind("Prüfart:", 0) == 0)
                return line;
        }
        return std::string();
    };
    ASSERT_EQ(inspectionKind(before.at("12-3-25034")), "Prüfart: | Eigenüberwachung");

    ShellTestFolder folder;
    CopyWithoutLine(folder, ids, Fld::Basic);
    RecordingMessageBox boxes;
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        const std::map<std::string, CVersuch> held = Held(folder.Path(), numbers);
        ASSERT_EQ(held.size(), numbers.size());
        for (const std::string& number : numbers) {
            SCOPED_TRACE(number);
            const CVersuch& record = held.at(number);
            ASSERT_TRUE(record.GetField(Fld::Basic).empty());
            EXPECT_EQ(SelectionUpdate::Compute({&record}).statusText,
                      SelectionUpdate::Compute({&before.at(number)}).statusText);
            EXPECT_NE(SelectionUpdate::Compute({&record}).statusText.find(number), std::string::npos);
            // Page A's test kind is the material's, which the record kept.
            const bool pageX = PageLettersOf(record).find('X') != std::string::npos;
            EXPECT_EQ(inspectionKind(record), pageX ? "Prüfart: | " : inspectionKind(before.at(number)));
        }
    }
}

// The ballast notes rebuilt for a lost line 18 follow the grading's evaluated rows: an
// undersize share between 0.5 and 1 % of a dry sieving sets the undersize note; rows that are
// not the material's (another definition's, or cut short) rebuild neither note.
TEST_F(DerivedTextsAtStart, TheBallastNotesOfALostLineFollowTheEvaluatedRows)
{
    const std::string number = "12-3-25034";
    const std::string id = IdOf(m_before, number);
    struct Case
    {
        const char* name;
        const char* row;     // the 0.5 mm row as evaluated
        const char* rebuilt; // field 18 parts 9 and 10
    };
    const Case cases[] = {
        {"0.8 % undersize", "{Unterkorn (GS): @0.5@0.8@<= 1.0@2@}", "0|1"},
        {"0.2 % undersize", "{Unterkorn (GS): @0.5@0.2@<= 1.0@2@}", "0|0"},
        {"a row of another definition", "{Unterkorn (GS): @0.25@0.8@<= 1.0@2@}", "|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string store = m_store;
        const size_t record = store.find("\r\n00~" + id + "\r\n");
        const size_t row = store.find("{Unterkorn (GS): @0.5@0.2@<= 1.0@2@}", record);
        ASSERT_NE(row, std::string::npos);
        store.replace(row, std::strlen("{Unterkorn (GS): @0.5@0.2@<= 1.0@2@}"), c.row);
        ShellTestFolder folder;
        fs::copy(m_folder.Path(), folder.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        ShellTestFolder::Put(folder / "data.db", WithoutLine(store, id, Fld::MaterialTexts));
        RecordingMessageBox boxes;
        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE("start " + std::to_string(start));
            const CVersuch record = Held(folder.Path(), {number}).at(number);
            EXPECT_EQ(record.GetFieldPart(Fld::MaterialTexts, Marks::BallastTolerance) + "|"
                          + record.GetFieldPart(Fld::MaterialTexts, Marks::Undersize),
                      c.rebuilt);
            EXPECT_EQ(record.GetFieldPart(Fld::MaterialTexts, Marks::SieveMass), "4010.5");
        }
    }
}

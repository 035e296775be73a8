#include "PordexFixture.h"

#include "common/kurve/IndiSiebList.h"
#include "common/kurve/IndividuelleSiebeDB.h"
#include "common/kurve/SiebTurmTool.h"
#include "common/kurve/SiebeAuswahlVerwaltung.h"
#include "common/kurve/SiebturmEditorModel.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(SiebTurmTool, SortsTowersAndSkipsEmptyParts)
{
    struct Case
    {
        const char* text;
        const char* ascending;
    } const cases[] = {
        {"2 16 0.063 8", "0.063 2 8 16"},
        // A double or leading blank loses no size.
        {" 4  2 1", "1 2 4"},
        {"2 2.0 1", "1 2 2.0"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConvertTowerList(c.text, " ", " "), c.ascending) << c.text;
    CSiebTurmTool tool;
    EXPECT_TRUE(tool.Load("0.063;8;2", ";"));
    EXPECT_EQ(tool.Join(";"), "8;2;0.063");
    EXPECT_FALSE(tool.Load(";;", ";"));
}

TEST(IndividuelleSiebe, FileRoundTripAndEditing)
{
    TestFolder dir("pordex");
    CopyPordexFixture("good", dir.Path());
    const fs::path file = dir / "SiebeUndTuerme.db";
    CIndividuelleSiebeDB db;
    ASSERT_TRUE(db.Load(file));
    EXPECT_EQ(db.GetSieveList(), "[45.0;0][11.2;0]");
    ASSERT_TRUE(db.Save());
    EXPECT_EQ(TestFolder::Get(file), "[45.0;0][11.2;0]\t// die individuellen Siebe");

    TestFolder::Put(file, "// nur Kommentar\r\n[8.0;0]");
    ASSERT_TRUE(db.Load(file));
    EXPECT_EQ(db.GetSieveList(), "");
    EXPECT_FALSE(db.Load(dir / "missing.db"));

    IndiSiebList list("[45.0;0][11.2;0]");
    EXPECT_EQ(list.Add("16"), 1);
    EXPECT_EQ(list.Add("11.2"), 3);
    EXPECT_EQ(list.Result(), "[45.0;0][16;0][11.2;0][11.2;0]");
    EXPECT_EQ(list.Remove(3), 2);
    EXPECT_EQ(list.Remove(7), -1);
}

// A list that cannot be written names the file and says why in the user's words.
TEST(IndividuelleSiebe, WriteFailureSaysWhy)
{
    TestFolder dir("pordex");
    const fs::path folder = dir / "gone";
    fs::create_directory(folder);
    TestFolder::Put(folder / "SiebeUndTuerme.db", "[8.0;0]");
    CIndividuelleSiebeDB db;
    ASSERT_TRUE(db.Load(folder / "SiebeUndTuerme.db"));
    fs::remove_all(folder);
    std::string error;
    EXPECT_FALSE(db.Save(&error));
    EXPECT_NE(error.find((folder / "SiebeUndTuerme.db").string()), std::string::npos) << error;
    EXPECT_NE(error.find("ist nicht vorhanden"), std::string::npos) << error;
}

// A list file left damaged by an editor or a transfer: nothing of it is lost by a save.
TEST(IndividuelleSiebe, DamagedFileKeepsEveryLineOrIsNotOverwritten)
{
    TestFolder dir("pordex");
    const fs::path file = dir / "SiebeUndTuerme.db";
    const std::string five = "[63.0;0][45.0;0][22.4;0][11.2;0][5.6;0]";
    const std::string six = "[63.0;0][45.0;0][22.4;0][11.2;0][7.1;0][5.6;0]\t// die individuellen Siebe";
    struct Case
    {
        std::string bytes;
        bool savable;
        std::string afterAdding; // the file after 7.1 was added and saved
    } const cases[] = {
        // A blank line in front: the list is still read, and saving writes it whole.
        {"\r\n" + five + "\t// die individuellen Siebe", true, six},
        // Lines after the list are not read, but they stay where they were.
        {five + "\t// die individuellen Siebe\r\nnotiz: Sieb 5.6 neu\r\n[4.0;0]", true,
         six + "\r\nnotiz: Sieb 5.6 neu\r\n[4.0;0]"},
        // A list line cut short or with stray text is never replaced.
        {"[63.0;0][45.0;0][22.4", false, ""},
        {"[63.0;0]x[45.0;0]\t// die individuellen Siebe", false, ""},
    };
    for (const Case& c : cases) {
        TestFolder::Put(file, c.bytes);
        CIndividuelleSiebeDB db;
        ASSERT_TRUE(db.Load(file));
        EXPECT_EQ(db.CanSave(), c.savable) << c.bytes;
        // The user is told unless the file was read whole (a leading blank line holds nothing).
        EXPECT_EQ(db.UnreadMessage().empty(), c.bytes.front() == '\r') << c.bytes;
        IndiSiebList list(db.GetSieveList());
        list.Add("7.1");
        db.SetSieveList(list.Result());
        std::string error;
        EXPECT_EQ(db.Save(&error), c.savable) << c.bytes;
        EXPECT_EQ(TestFolder::Get(file), c.savable ? c.afterAdding : c.bytes);
        if (!c.savable) {
            EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        }
    }
}

// An entry that is no sieve size is named, never offered (so it cannot reach a tower), and the
// file keeps it as it stood.
TEST(IndividuelleSiebe, DamagedEntriesAreNamedAndNotOffered)
{
    TestFolder dir("pordex");
    const fs::path file = dir / "SiebeUndTuerme.db";
    struct Case
    {
        const char* meaning;
        std::string bytes;
        const char* offered;
    } const cases[] = {
        {"a damaged size among cut tokens", "[40.0;0][20.0;0][1x0.0;0][6.3;0][5.6", "[40.0;0][20.0;0][6.3;0]"},
        {"a damaged size in whole tokens", "[40.0;0][1x0.0;0][2.0;0]\t// die individuellen Siebe", "[40.0;0][2.0;0]"},
        {"a comma, a blank, a second point", "[8,0;0][ 4.0;0][1.2.3;0][0.063;0]", "[0.063;0]"},
        {"no digit", "[.;0][16;0]", "[16;0]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        TestFolder::Put(file, c.bytes);
        CIndividuelleSiebeDB db;
        ASSERT_TRUE(db.Load(file));
        EXPECT_EQ(db.GetSieveList(), c.offered);
        ASSERT_EQ(db.Unread().Lines().size(), 1u);
        EXPECT_EQ(db.Unread().Lines()[0].number, 1);
        EXPECT_NE(db.UnreadMessage().find(file.string()), std::string::npos);
        EXPECT_FALSE(db.CanSave());

        // The tower editor lists only the sizes; a save after editing leaves the file alone.
        SiebturmEditorModel model;
        model.Open("", db);
        EXPECT_EQ(model.SetText(SiebturmEditorModel::IndividualSet), c.offered);
        IndiSiebList list(model.SetText(SiebturmEditorModel::IndividualSet));
        list.Add("7.1");
        std::string error;
        EXPECT_FALSE(model.SetIndividualSieves(list.Result(), db, &error));
        EXPECT_EQ(TestFolder::Get(file), c.bytes);
    }

    // A damaged size in a definition's tower stays in that tower but never reaches the file.
    TestFolder::Put(file, "[40.0;0]\t// die individuellen Siebe");
    CIndividuelleSiebeDB db;
    ASSERT_TRUE(db.Load(file));
    SiebturmEditorModel model;
    ASSERT_TRUE(model.Open("8.0;7.5;1x0.0", db));
    EXPECT_EQ(model.Selection(), "8.0;7.5;1x0.0");
    EXPECT_EQ(TestFolder::Get(file), "[40.0;0][7.5;0]\t// die individuellen Siebe");
    ASSERT_TRUE(model.SetIndividualSieves(model.SetText(SiebturmEditorModel::IndividualSet), db));
    EXPECT_EQ(TestFolder::Get(file), "[40.0;0][7.5;0]\t// die individuellen Siebe");
}

TEST(SiebeAuswahlVerwaltung, AlignsTicksAndLimitsTheTower)
{
    struct Case
    {
        int current;
        int max;
        const char* set0;
        const char* set1;
        const char* selection;
    } const cases[] = {
        {1, 19, "[45.0;1][31.5;1]", "[31.5;1][8.0;1]", "45.0;31.5;8.0"},
        {0, 19, "[45.0;1][31.5;0]", "[31.5;0][8.0;1]", "45.0;8.0"},
        // Three sizes over a maximum of two: the change is undone.
        {1, 2, "[45.0;1]", "[8.0;0]", "45.0"},
    };
    for (const Case& c : cases) {
        CSiebeAuswahlVerwaltung m;
        m.SetParameters(2, c.max);
        m.SetMode(0);
        m.SetSieveText(0, "[45.0;1]");
        m.SetSieveText(1, "[8.0;0]");
        ASSERT_EQ(m.GetSelection(), "45.0");
        m.SetMode(c.current);
        m.SetSieveText(0, "[45.0;1][31.5;0]");
        m.SetSieveText(1, "[31.5;1][8.0;1]");
        EXPECT_EQ(m.GetSieveSet(0), c.set0);
        EXPECT_EQ(m.GetSieveSet(1), c.set1);
        EXPECT_EQ(m.GetSelection(), c.selection);
        EXPECT_EQ(m.RebuildCount(), 2); // getters alone rebuild once
    }
    CSiebeAuswahlVerwaltung none;
    none.SetParameters(0, 19);
    EXPECT_EQ(none.GetSelection(), "");
}

TEST(SiebturmEditorModel, OpensATowerAndKeepsSetsAlike)
{
    TestFolder dir("pordex");
    CIndividuelleSiebeDB store;
    store.Load(dir / "SiebeUndTuerme.db");
    SiebturmEditorModel model;
    // 7.5 is in no set: it joins the individual sieves, ticked, and the file is written.
    ASSERT_TRUE(model.Open("16.0;8.0;7.5", store));
    EXPECT_EQ(model.SetText(3), "[7.5;1]");
    EXPECT_EQ(TestFolder::Get(dir / "SiebeUndTuerme.db"), "[7.5;0]\t// die individuellen Siebe");
    EXPECT_EQ(model.Selection(), "16.0;8.0;7.5");

    // Unticking 8.0 among the round-grain sieves unticks it among the crushed ones.
    std::vector<bool> ticks = model.Ticks(1);
    const auto sizes1 = model.Sizes(1);
    const std::size_t at = static_cast<std::size_t>(std::find(sizes1.begin(), sizes1.end(), "8.0") - sizes1.begin());
    ticks[at] = false;
    model.SetTicks(1, ticks);
    EXPECT_EQ(model.Selection(), "16.0;7.5");
    EXPECT_EQ(model.SetText(0).find("[8.0;1]"), std::string::npos);

    // A twentieth size is undone.
    std::vector<bool> all(model.Sizes(0).size(), true);
    model.SetTicks(0, all);
    ticks = model.Ticks(1);
    ticks.assign(ticks.size(), true);
    model.SetTicks(1, ticks);
    EXPECT_EQ(model.Selection().size() > 0, true);
    EXPECT_LE(std::count(model.Selection().begin(), model.Selection().end(), ';') + 1, 19);

    // A stored tower of more than nineteen sizes opens whole.
    std::string big;
    for (int i = 1; i <= 21; ++i)
        big += (i > 1 ? ";" : "") + std::to_string(100 - i) + ".0";
    // A size kept among the individual sieves is not ticked for a tower without it.
    ASSERT_TRUE(model.Open(big, store));
    EXPECT_EQ(model.Selection(), big);
    EXPECT_NE(model.SetText(3).find("[7.5;0]"), std::string::npos);

    EXPECT_EQ(SiebturmEditorModel::EntryText("8.0"), "  8.0  ");
    EXPECT_EQ(SiebturmEditorModel::EntryText("0.063"), "  0.063");
    EXPECT_EQ(SiebturmEditorModel::CleanName("[A]~$"), "(A)--");
}

/*
 * Checks the rules behind the main window without opening it: the strip of test parts, what a
 * selection allows and shows in the status bar, the guard on GranoRunning, the title with the
 * plant's identity and the restoring of a window position. Records are built in memory and get
 * only the fields that the rule under test reads. Two objects are shared across the process:
 * MainState(), whose flag the guard test sets and clears again, and Language(), whose code the
 * last test switches. That test runs the sample records through SelectionUpdate and gathers wrong
 * words in one checker, so a single comparison at the end covers both languages.
 */
#include "common/ProductVersion.h"
#include "common/QaloApp.h"
#include "tests/support/BuiltInProgramWords.h"
#include "tests/support/LanguageTestFolder.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/SampleData.h"
#include "tests/support/ShownWordCheck.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/shell/MainProgramState.h"
#include "trelmo/shell/PlantIdentity.h"
#include "trelmo/shell/SelectionUpdate.h"
#include "trelmo/shell/TestPartStates.h"
#include "trelmo/shell/WindowPlacement.h"
#include "ShellRecords.h"
#include "ShellTestFolder.h"

#include <gtest/gtest.h>

using shell_records::Make;

TEST(TestPartStates, StateOfEachKeyOfTheStrip)
{
    // VA_GRUND, the first key, is left out and must give -1, whereas the 0 of VA_KORNF is a real
    // status. The x of VA_PETRO is no number and must give kOther, not -1, so that an unreadable
    // status differs from an absent key.
    const std::string list = "[VA_SIEBL:8][VA_KORNF:0][VA_PLATT:9][VA_ORGAN:7][VA_BRUCH:1][VA_PETRO:x]";
    const std::vector<std::string>& keys = CTestPartStates::Keys(false);
    // Fatal on purpose: the loop indexes expected by j, and a longer key list would read past its
    // 15 entries.
    ASSERT_EQ(keys.size(), 15u);
    const int expected[15] = {-1, 8, 0, 9, 7, 1, CTestPartStates::kOther, -1, -1, -1, -1, -1, -1, -1, -1};
    for (size_t j = 0; j < keys.size(); ++j)
        EXPECT_EQ(CTestPartStates::StateOf(list, keys[j]), expected[j]) << keys[j];

    // An unknown status is drawn black, not in the state of the key before it.
    EXPECT_EQ(CTestPartStates::StripColour(CTestPartStates::kOther), 0x000000u);
    // A key that is absent from the list has a grey of its own, apart from the black of kOther.
    EXPECT_EQ(CTestPartStates::StripColour(-1), 0xBFBFBFu);
    EXPECT_EQ(CTestPartStates::StripColour(8), 0x00BF00u);
    EXPECT_EQ(CTestPartStates::StripColour(7), 0x0080FFu);
    EXPECT_EQ(CTestPartStates::StripColour(9), 0x0000FFu);

    // Railway keys do not match the ordinary ones they contain parts of.
    const std::string ballast = "[VA_GRUND:1][VA_GS_KORNFORM:8][VA_GS_PLATTIGKEIT:0]";
    EXPECT_EQ(CTestPartStates::StateOf(ballast, "VA_KORNF"), -1);
    EXPECT_EQ(CTestPartStates::StateOf(ballast, "VA_PLATT"), -1);
    EXPECT_EQ(CTestPartStates::StateOf(ballast, "VA_GS_KORNFORM"), 8);
    ASSERT_EQ(CTestPartStates::Keys(true).size(), 9u);
}

TEST(TestPartStates, ListItemsCarryKeyAndName)
{
    // An item joins the key and its German name with a bar. Checking positions 0, 9 and 14 pins
    // the order too, so a row moved between them does not slip through on the count alone.
    const std::vector<std::string> normal = CTestPartStates::ListItems(false);
    ASSERT_EQ(normal.size(), 15u);
    EXPECT_EQ(normal[0], "VA_GRUND|Grunddaten");
    EXPECT_EQ(normal[9], "VA_SANDEQ|Sandäquivalent");
    EXPECT_EQ(normal[14], "VA_100MM|Länge > 100 mm");
    const std::vector<std::string> ballast = CTestPartStates::ListItems(true);
    ASSERT_EQ(ballast.size(), 9u);
    EXPECT_EQ(ballast[4], "VA_GS_WASSER|Wasseraufnahme");
    EXPECT_EQ(ballast[8], "VA_GS_UMWELT|Umweltverträglichkeit");
}

// Only a railway grain class whose test-part list holds the recycled composition gets its row,
// after the nine ballast rows; every other record keeps its list.
TEST(TestPartStates, RecycledRailwayGrainClassesListTheirComposition)
{
    // Ten keys need both the right material ID and VA_RCZUS in the test list: RC-0041 with it
    // gives 10, without it 9. Its status does not matter, 0 and 8 both count. The last ID has no
    // DBDBDB part and gets the 15 ordinary keys although its list names VA_RCZUS.
    struct Case
    {
        const char* materialId;
        const char* testList;
        size_t keys; // 15 ordinary, 9 railway, 10 with the recycled composition
    } const cases[] = {
        {"SDM-DBDBDB-RC-0041", "[VA_GRUND:1][VA_RCZUS:0][VA_GS_KORNFORM:0]", 10},
        {"SDM-DBDBDB-BK-0105", "[VA_GRUND:1][VA_RCZUS:8]", 10},
        {"SDM-DBDBDB-RC-0041", "[VA_GRUND:1][VA_GS_KORNFORM:0]", 9},
        {"SDM-DBDBDB-GSRC-0019", "[VA_GRUND:1][VA_RCZUS:0][VA_GS_UMWELT:0]", 9}, // ballast, no grain class
        {"SDM-DBDBDB-XX-0105", "[VA_RCZUS:0]", 9},
        {"SDM-240315103012345", "[VA_GRUND:1][VA_RCZUS:0]", 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.materialId) + " " + c.testList);
        CVersuch record = Make("A-1-0001");
        // The ID stands in square brackets in the ninth semicolon part, the same place where
        // NeuDlgModel::MaterialLine writes it.
        record.SetFieldRaw(Fld::MaterialLine, std::string("SDM;;KG2;;;;;;[") + c.materialId + "]");
        record.SetTestList(c.testList);
        const std::vector<std::string>& keys = CTestPartStates::KeysOf(record);
        // Fatal because std::equal and keys[9] below read this list by position and would run past
        // the end of a shorter one.
        ASSERT_EQ(keys.size(), c.keys);
        EXPECT_EQ(CTestPartStates::ShowsRecycledComposition(record), c.keys == 10);
        if (c.keys == 15)
            continue;
        // The ballast rows keep their places: the strip's bars do not move.
        const std::vector<std::string>& ballast = CTestPartStates::Keys(true);
        EXPECT_TRUE(std::equal(ballast.begin(), ballast.end(), keys.begin()));
        if (c.keys == 10) {
            EXPECT_EQ(keys[9], "VA_RCZUS");
        }
    }
    const std::vector<std::string> items = CTestPartStates::ListItems(true, true);
    ASSERT_EQ(items.size(), 10u);
    EXPECT_EQ(items[9], "VA_RCZUS|stoffl. Zusammens.");
    // The second argument asks for the recycled row and has no effect on the ordinary list.
    EXPECT_EQ(CTestPartStates::ListItems(false, true), CTestPartStates::ListItems(false));
}

TEST(SelectionUpdate, PanelRulesFollowTheSelection)
{
    CVersuch a = Make("A-1-0001");
    CVersuch b = Make("A-1-0002");
    CVersuch c = Make("A-1-0003");
    for (CVersuch* r : {&a, &b, &c}) {
        r->SetFieldPart(Fld::SieveTower, Tower::Sizes, "0.063;2;8;16");
        r->SetFieldPart(Fld::Basic, Basic::PlantNumber, "3");
        r->SetFieldPart(Fld::Basic, Basic::OperatorNumber, "12");
    }
    // Apart from its number, c differs from b only in the tower, so a refusal with c can come from
    // nothing else.
    c.SetFieldPart(Fld::SieveTower, Tower::Sizes, "0.5;22.4;31.5");
    a.SetFieldPart(Fld::MaterialTexts, Marks::Designation, "Kies 0/32");
    a.SetFieldPart(Fld::MaterialTexts, Marks::Standard, "DIN EN 12620");

    // Material statistics stay available with nothing marked, while deleting and the mix module
    // need a record.
    const SelectionUpdate none = SelectionUpdate::Compute({});
    EXPECT_TRUE(none.materialStatistics);
    EXPECT_FALSE(none.mixModule);
    EXPECT_FALSE(none.deleteRecords);
    EXPECT_EQ(none.statusText, "Markiert: 0     ");

    const SelectionUpdate one = SelectionUpdate::Compute({&a});
    // The result points at the caller's own record, not at a copy, so the record has to outlive
    // the update.
    EXPECT_EQ(one.single, &a);
    EXPECT_EQ(one.statusText, "Markiert: 1     A-1-0001        Kies 0/32 (DIN EN 12620)");
    EXPECT_TRUE(one.periodStatistics && one.materialStatistics && one.mixModule && one.deleteRecords);

    // Records go into one statistic only if their towers agree: a and b share 0.063;2;8;16, c has
    // 0.5;22.4;31.5. This check must come before b gets another plant number below.
    EXPECT_TRUE(SelectionUpdate::Compute({&a, &b}).materialStatistics);
    EXPECT_FALSE(SelectionUpdate::Compute({&a, &c}).materialStatistics);
    b.SetFieldPart(Fld::Basic, Basic::PlantNumber, "4"); // another plant, same tower
    EXPECT_FALSE(SelectionUpdate::Compute({&a, &b}).materialStatistics);
    EXPECT_FALSE(SelectionUpdate::Compute({&a, &b}).periodStatistics);

    // The mix module takes up to 20 records and the 21st switches it off. Repeating one pointer is
    // enough, as entries are counted and not distinct records, and it keeps tower and plant equal
    // throughout.
    std::vector<const CVersuch*> many(20, &a);
    EXPECT_TRUE(SelectionUpdate::Compute(many).mixModule);
    many.push_back(&a);
    EXPECT_FALSE(SelectionUpdate::Compute(many).mixModule);
}

TEST(SelectionUpdate, WorkingRow)
{
    // The first argument is the focused row, the second the marked ones. A focused row counts only
    // if it is marked; otherwise the first marked row is taken, so 5 with {2, 7} gives 2. Without
    // a focus the answer is -1 even when rows are marked.
    EXPECT_EQ(SelectionUpdate::WorkingRow(-1, {1, 2}), -1);
    EXPECT_EQ(SelectionUpdate::WorkingRow(4, {}), -1); // a focused row that nobody marked
    EXPECT_EQ(SelectionUpdate::WorkingRow(4, {4}), 4);
    EXPECT_EQ(SelectionUpdate::WorkingRow(5, {2, 7}), 2); // focus on an unselected third row
    EXPECT_EQ(SelectionUpdate::WorkingRow(7, {2, 7}), 7);
}

TEST(MainProgramState, GranoGuard)
{
    RecordingMessageBox boxes;
    // The flag belongs to the whole process, so the test sets its starting value itself.
    MainState().GranoRunning = false;
    EXPECT_FALSE(WarnIfGranoRunning());
    EXPECT_TRUE(boxes.Calls().empty());
    MainState().GranoRunning = true;
    EXPECT_TRUE(WarnIfGranoRunning());
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, "Beenden Sie bitte zuerst das Kornsummenlinienprogramm!");
    // The mask leaves only the icon bits; the choice of buttons in the same flags is not tested
    // here.
    EXPECT_EQ(boxes.Calls()[0].flags & MsgIconMask, unsigned(MsgIconWarning));
    EXPECT_EQ(boxes.Calls()[0].caption, "qalo Reader") << "no application object: the reader's name";

    // Each edition's boxes carry its own name: the plant's edition is no reader.
    for (const bool editGranted : {true, false}) {
        // The application object lives for one pass, so each edition starts with its own. While it
        // exists, the caption follows its edit permission.
        CQaloApp app;
        app.Permission.EditGranted = editGranted;
        // Drops the box of the check before, since each pass expects exactly one call.
        boxes.Clear();
        EXPECT_TRUE(WarnIfGranoRunning());
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].caption, editGranted ? "qalo" : "qalo Reader");
    }
    // Left set, the flag would make the guard answer true in tests that run later in this process.
    MainState().GranoRunning = false;
}

TEST(PlantIdentity, TitleAndFile)
{
    PlantIdentity plant;
    // An identity that was never read marks the reader edition.
    EXPECT_EQ(FormatMainTitle(plant), std::string("qalo ") + kProductVersion + " - READER");

    // The file has four lines: operator number and name, then plant number and name. The blank
    // after the 3 must be trimmed. The literal is split after \xFC because the hex escape would
    // otherwise swallow the d that follows.
    ShellTestFolder folder;
    // cp1252 on disk: "Kieswerk Süd" with the byte 0xFC.
    ShellTestFolder::Put(PlantIdentity::FileIn(folder.Path()),
                         "12\r\nMustermann Baustoffe GmbH\r\n3 \r\nKieswerk S\xFC"
                         "d\r\n");
    ASSERT_TRUE(plant.Read(PlantIdentity::FileIn(folder.Path())));
    EXPECT_EQ(plant.PlantNumber, "3");
    EXPECT_EQ(plant.PlantName, "Kieswerk Süd");
    EXPECT_EQ(FormatMainTitle(plant),
              std::string("qalo ") + kProductVersion
                  + " - WERKVERSION      Werk: Kieswerk Süd (3)      Betreiber: Mustermann Baustoffe GmbH (12)");

    PlantIdentity missing;
    std::string error;
    EXPECT_FALSE(missing.Read(folder / "fehlt.dat", &error));
    EXPECT_FALSE(error.empty());
}

TEST(WindowPlacement, RestoreRules)
{
    WindowPlacement placement;
    // From the second number on these are the show command, x1, y1, x2 and y2. The left edge is
    // pulled back to 1920 - 32 = 1888, which leaves 32 pixels on the screen; the right edge stays
    // at 5800.
    const int offRight[6] = {0, 1, 5000, 100, 5800, 700};
    ASSERT_TRUE(WindowPlacement::Restore(offRight, 1920, 1080, 32, 32, placement));
    EXPECT_EQ(placement.x1, 1888);
    EXPECT_EQ(placement.y1, 100);
    EXPECT_EQ(placement.x2, 5800);

    // A -1 marks a value that was not stored and refuses the whole placement. Other negative
    // coordinates are real positions, like the -900 below.
    const int missing[6] = {0, 1, -1, 100, 800, 700};
    EXPECT_FALSE(WindowPlacement::Restore(missing, 1920, 1080, 32, 32, placement));

    // Minimised comes back as normal, or the window would start out of sight. The window is
    // shifted, not cut: x2 goes from -200 to 32 and x1 follows to -668, keeping the width of 700;
    // y moves by 50 and keeps its height of 550.
    const int offLeftMinimised[6] = {0, 2, -900, -50, -200, 500};
    ASSERT_TRUE(WindowPlacement::Restore(offLeftMinimised, 1920, 1080, 32, 32, placement));
    EXPECT_EQ(placement.showCmd, WindowPlacement::kShowNormal);
    EXPECT_EQ(placement.x2, 32);
    EXPECT_EQ(placement.x2 - placement.x1, 700);
    EXPECT_EQ(placement.y1, 0);
    EXPECT_EQ(placement.y2, 550);

    const int maximised[6] = {2, 3, 10, 20, 1000, 800};
    ASSERT_TRUE(WindowPlacement::Restore(maximised, 1920, 1080, 32, 32, placement));
    EXPECT_EQ(placement.showCmd, WindowPlacement::kShowMaximized);
    EXPECT_EQ(placement.x1, 10);
}

// The status bar with each sample record marked, in German and in English: a built-in
// definition's name shows in the window's words; the test number, a user's name and the
// regulation as stored.
TEST(MainViewLogicTest, StatusTextOfEverySampleRecordInTheWindowsLanguage)
{
    const std::filesystem::path shipped = SourceRoot() / "lang" / "QaloLang-en.txt";
    ShownWordCheck words(shipped);
    AddBuiltInProgramWords(words);
    std::vector<CVersuch> records;
    ASSERT_TRUE(LoadTestDatabase(records, SampleDataFolder()));
    for (const char* code : {"de", "en"}) {
        LanguageTestFolder language;
        // The English words are in place before the language code is set, so they are there
        // whenever they are looked up.
        std::filesystem::copy_file(shipped, language.FileOf("en"));
        Language().LanguageCode = code;
        for (const CVersuch& r : records) {
            // Only the record's own stored words are excused; a name allowed for an earlier record
            // could otherwise hide an untranslated one here.
            words.ForgetData();
            words.AllowData(r.GetFieldPart(Fld::Basic, Basic::TestNumber) + "|"
                            + r.GetFieldPart(Fld::MaterialTexts, Marks::Designation) + "|"
                            + r.GetFieldPart(Fld::MaterialTexts, Marks::Standard));
            words.Check(std::string(code) + " " + r.GetFieldPart(Fld::Basic, Basic::TestNumber),
                        SelectionUpdate::Compute({&r}).statusText, Language().IsGerman());
        }
    }
    EXPECT_EQ(words.Faults(), "") << "texts not in the window's language";
}

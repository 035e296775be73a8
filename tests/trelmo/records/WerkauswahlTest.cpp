/*
 * Checks the model behind a plant selection against real files in a test folder. Plants come from
 * a list file, while a settings map holds their stored order and the time each was last opened.
 * One path file per plant names its data folder. The model must be loaded before its rows can be
 * sorted, moved, given a folder or opened. Opening writes the chosen folder into a pointer file in
 * the program folder, and the running application then switches to that folder only if the pointer
 * still names it.
 */
#include "trelmo/records/StringMapText.h"
#include "trelmo/records/WerkauswahlModel.h"

#include "common/LanguageGlobals.h"
#include "common/QaloApp.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/trelmo/records/RecordsTestFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <regex>

namespace fs = std::filesystem;

namespace {

// A program folder with the plant list of an installation of four plants.
class PlantFolder
{
public:
    // The files hold single-byte text, so the u-umlaut is the one byte FC. The literal is split
    // after it because the following d is a hex digit and would be read as part of the escape.
    PlantFolder()
    {
        fs::create_directories(Werke());
        RecordsTestFolder::Put(Werke() / "werke.dat",
                               "// key|plant|number|operator|number\r\n"
                               "W1|Kieswerk Nord|3|Mustermann|12\r\n"
                               "W2|s\xFC"
                               "dwerk|4|Mustermann|12\r\n"
                               "W3|Alpha|5|Zeta Baustoffe|13\r\n"
                               "W4|Mitte|6|Beta|14\r\n");
    }
    fs::path Program() const { return m_folder.Path(); }
    fs::path Werke() const { return m_folder / "werkeauswahl"; }
    // Without this file a plant has an empty data folder and cannot be opened. The bytes are
    // written as given, so non-ASCII text must already be in the file's single-byte encoding.
    void SetPathFile(const std::string& key, const std::string& folder) const
    {
        RecordsTestFolder::Put(Werke() / (key + "_datapfad.dat"), folder + "\r\n");
    }
    // In the file the degree sign between key and value is the single byte B0, unlike the UTF-8
    // pair C2 B0 used in memory.
    void SetConfig(const std::string& line) const { RecordsTestFolder::Put(Werke() / "configmap.dat", line + "\r\n"); }
    std::string Config() const { return RecordsTestFolder::Get(Werke() / "configmap.dat"); }

private:
    RecordsTestFolder m_folder;
};

std::vector<std::string> Keys(const CWerkauswahlModel& model)
{
    std::vector<std::string> keys;
    for (const WERKDATEN& plant : model.Rows())
        keys.push_back(plant.Key);
    return keys;
}

TEST(Werkauswahl, SettingsMapText)
{
    // A degree sign inside a value would be taken for the separator, so joining puts a space in
    // its place. The original character is lost: x°y comes back as x y.
    EXPECT_EQ(JoinStringMap({{"A", "x\xC2\xB0y"}}), "A\xC2\xB0x y");
    StringMap map;
    SplitStringMap("A\xC2\xB0x y", map);
    EXPECT_EQ(map, (StringMap{{"A", "x y"}}));

    // The degree sign parts key from value and the euro sign parts one entry from the next.
    const StringMap two{{"LASTLAUNCH_W1", "202405170930"}, {"REIHENFOLGE", "W2,W1"}};
    const std::string text = JoinStringMap(two);
    EXPECT_EQ(text,
              "LASTLAUNCH_W1\xC2\xB0"
              "202405170930\xE2\x82\xACREIHENFOLGE\xC2\xB0W2,W1");
    StringMap back;
    // Blanks around the text, a trailing entry separator and the line end must not add entries or
    // change values.
    SplitStringMap("  " + text + "\xE2\x82\xAC\r\n", back);
    EXPECT_EQ(back, two);

    // The placeholder texts of the joining are plain text in a value.
    const StringMap literal{{"A", "{euro}B{grad}"}, {"C", "\xE2\x82\xAC"}};
    // The euro sign in C is a separator as well. As it was the whole value, nothing but an empty
    // string is left after the round trip.
    StringMap literalBack;
    SplitStringMap(JoinStringMap(literal), literalBack);
    EXPECT_EQ(literalBack, (StringMap{{"A", "{euro}B{grad}"}, {"C", ""}}));
}

TEST(Werkauswahl, PlantListAndStoredOrder)
{
    // Two of the seven lines survive, W1 and the padded W2. A key becomes part of a path file
    // name, so ../x is refused, and a comma would split the key in the stored order list.
    EXPECT_EQ(
        CWerkauswahlModel::ParsePlantList({"W1|a", "", "// note", "W1|again", "../x|b", "a,b|c", " W2 |d"}).size(), 2u)
        << "comments, repeated keys and keys unfit for file names are left out";

    PlantFolder plants;
    CWerkauswahlModel model(plants.Program());
    ASSERT_TRUE(model.Load());
    EXPECT_EQ(Keys(model), (std::vector<std::string>{"W1", "W2", "W3", "W4"}));
    // Cell text is UTF-8: the byte FC from the file arrives as C3 BC.
    EXPECT_EQ(model.CellText(1, CWerkauswahlModel::ColPlant),
              "s\xC3\xBC"
              "dwerk (4)");
    EXPECT_EQ(model.CellText(1, CWerkauswahlModel::ColOperator), "Mustermann (12)");

    // An unknown key is ignored; plants not named follow in their previous order.
    plants.SetConfig("REIHENFOLGE\xB0W3,X9,W1");
    // Loading again rereads the files, so one model can follow changes made on disk.
    ASSERT_TRUE(model.Load());
    EXPECT_EQ(Keys(model), (std::vector<std::string>{"W3", "W1", "W2", "W4"}));

    RecordsTestFolder::Put(plants.Werke() / "werke.dat", "// no plants\r\n");
    EXPECT_FALSE(model.Load()) << "no rows: the selection closes at once";
}

TEST(Werkauswahl, SortingOwnOrderAndClosing)
{
    PlantFolder plants;
    plants.SetConfig("REIHENFOLGE\xB0W4,W3,W2,W1");
    CWerkauswahlModel model(plants.Program());
    ASSERT_TRUE(model.Load());
    // Index 2 of W4,W3,W2,W1 is W2, which changes places with W3. The two refused moves at the
    // ends leave the order as it is.
    ASSERT_TRUE(model.MoveUp(2)); // W2 above W3
    EXPECT_FALSE(model.MoveUp(0));
    EXPECT_FALSE(model.MoveDown(3));
    EXPECT_EQ(Keys(model), (std::vector<std::string>{"W4", "W2", "W3", "W1"}));

    model.SortByColumn(CWerkauswahlModel::ColPlant); // ascending, case-insensitive
    EXPECT_FALSE(model.OwnOrder());
    EXPECT_EQ(Keys(model), (std::vector<std::string>{"W3", "W1", "W4", "W2"}));
    // The direction flips even though a different column is clicked. Zeta comes first and Beta
    // last, and the two Mustermann rows stay as W1 before W2.
    model.SortByColumn(CWerkauswahlModel::ColOperator); // the next click sorts descending
    EXPECT_EQ(Keys(model), (std::vector<std::string>{"W3", "W1", "W2", "W4"}));

    // This brings back the order including the earlier move, not the one left by the first sort.
    model.RestoreOwnOrder(); // the order as it was before the first header click
    EXPECT_TRUE(model.OwnOrder());
    EXPECT_EQ(Keys(model), (std::vector<std::string>{"W4", "W2", "W3", "W1"}));

    model.SortByColumn(CWerkauswahlModel::ColKey);
    // Closing while sorted stores the sorted order, so it replaces W4,W2,W3,W1 in the file.
    ASSERT_TRUE(model.Close());
    EXPECT_NE(plants.Config().find("REIHENFOLGE\xB0W1,W2,W3,W4\r\n"), std::string::npos)
        << "closing stores the order shown: " << plants.Config();
}

// A settings file with a blank line in front of its map and a line after it: the stored order
// still holds, the other line is named and kept by the rewrite on closing.
TEST(Werkauswahl, SettingsFileReadPastABlankLineKeepsItsOtherLines)
{
    PlantFolder plants;
    plants.SetConfig("\r\nREIHENFOLGE\xB0W4,W3,W2,W1\r\n\r\nfremd \xFC\xB0x");
    CWerkauswahlModel model(plants.Program());
    ASSERT_TRUE(model.Load());
    EXPECT_EQ(Keys(model), (std::vector<std::string>{"W4", "W3", "W2", "W1"}));
    const std::string message = model.ConfigMapMessage();
    EXPECT_NE(message.find("configmap.dat"), std::string::npos);
    EXPECT_NE(message.find("Zeile 4: fremd \xC3\xBC\xC2\xB0x"), std::string::npos) << message;

    ASSERT_TRUE(model.Close());
    // The rewrite puts the map first, drops the blank lines and keeps the foreign line byte for
    // byte, although the message showed it in UTF-8.
    EXPECT_EQ(plants.Config(), "REIHENFOLGE\xB0W4,W3,W2,W1\r\nfremd \xFC\xB0x\r\n");

    // A file read whole names nothing.
    plants.SetConfig("REIHENFOLGE\xB0W1");
    // A new load must also clear the message of the previous one.
    ASSERT_TRUE(model.Load());
    EXPECT_EQ(model.ConfigMapMessage(), "");
}

TEST(Werkauswahl, ChoosingAFolder)
{
    PlantFolder plants;
    plants.SetPathFile("W1", "/daten/nord");
    CWerkauswahlModel model(plants.Program());
    ASSERT_TRUE(model.Load());
    EXPECT_EQ(model.Row(0).DataFolder, "/daten/nord");
    EXPECT_FALSE(model.CanOpen(1)) << "a plant without a folder cannot be opened";

    EXPECT_EQ(model.ChooseFolder(0, "/daten/nord"), CWerkauswahlModel::FolderResult::Unchanged);
    // Two plants may not share a data folder. The refusal leaves both the row and the disk
    // untouched.
    EXPECT_EQ(model.ChooseFolder(1, "/daten/nord"), CWerkauswahlModel::FolderResult::InUse);
    EXPECT_EQ(model.Row(1).DataFolder, "");
    EXPECT_FALSE(RecordsTestFolder::Exists(plants.Werke() / "W2_datapfad.dat"));

    EXPECT_EQ(model.ChooseFolder(1,
                                 "/daten/s\xC3\xBC"
                                 "d"),
              CWerkauswahlModel::FolderResult::Changed);
    // The folder is passed and kept in UTF-8 but stored in the single-byte encoding.
    EXPECT_EQ(RecordsTestFolder::Get(plants.Werke() / "W2_datapfad.dat"),
              "/daten/s\xFC"
              "d\r\n");
    EXPECT_EQ(model.LastChosenFolder(),
              "/daten/s\xC3\xBC"
              "d");
    EXPECT_TRUE(model.CanOpen(1));

    // A path file that cannot be written keeps the old folder: the plant would open it.
    fs::create_directory(plants.Werke() / "W3_datapfad.dat");
    // A directory now occupies the path file's name, which makes the write fail.
    std::string why;
    EXPECT_EQ(model.ChooseFolder(2, "/daten/alpha", &why), CWerkauswahlModel::FolderResult::WriteFailed);
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(model.Row(2).DataFolder, "");
}

TEST(Werkauswahl, LastOpenedDisplay)
{
    EXPECT_EQ(CWerkauswahlModel::FormatLastOpened("202405170930"), "2024-05-17 09:30");
    // Only a full twelve-digit stamp is reformatted; with eleven digits the text is shown
    // unchanged.
    EXPECT_EQ(CWerkauswahlModel::FormatLastOpened("20240517093"), "20240517093");
    EXPECT_EQ(CWerkauswahlModel::FormatLastOpened(""), "");
}

// Starting the application changes the language and the working directory of the whole process, so
// both are saved before each test and put back afterwards to keep tests independent.
class PlantApp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Points the per-user configuration directory at a test folder, so the user's own settings
        // stay out of the test.
        setenv("XDG_CONFIG_HOME", (m_config.Path()).c_str(), 1);
        m_savedLanguage = Language().LanguageCode;
        m_savedFolder = fs::current_path();
    }
    // The start-up step moves into the program folder.
    void TearDown() override
    {
        Language().LanguageCode = m_savedLanguage;
        fs::current_path(m_savedFolder);
    }

    RecordsTestFolder m_config;
    std::string m_savedLanguage;
    fs::path m_savedFolder;
};

TEST_F(PlantApp, OpenedPlantTakesEffectBeforeTheDataFolderIsChecked)
{
    PlantFolder plants;
    RecordsTestFolder data;
    fs::create_directories(data / "nord");
    fs::create_directories(data / "sued");
    // The two data folders differ in language, which makes it visible whose settings file was
    // read.
    RecordsTestFolder::Put(data / "nord" / "qalo.ini", "[General]\r\nLangCode=en\r\n");
    RecordsTestFolder::Put(data / "sued" / "qalo.ini", "[General]\r\nLangCode=fr\r\n");
    RecordsTestFolder::Put(plants.Program() / "datapfad.dat", (data / "nord").string() + "\r\n");
    plants.SetPathFile("W1", (data / "nord").string());
    plants.SetPathFile("W2", (data / "sued").string());

    CQaloApp app;
    app.SetProgramFolder(plants.Program());
    ASSERT_TRUE(app.InitAppBase());
    EXPECT_EQ(Language().LanguageCode, "en");

    CWerkauswahlModel model(plants.Program());
    ASSERT_TRUE(model.Load());
    ASSERT_TRUE(model.Open(1));
    // Opening W2 turns the pointer from nord to sued, with the same content as the plant's own
    // path file.
    EXPECT_EQ(RecordsTestFolder::Get(plants.Program() / "datapfad.dat"),
              RecordsTestFolder::Get(plants.Werke() / "W2_datapfad.dat"));
    // The stamp comes from the clock, so only its form of twelve digits can be checked. It is in
    // the settings file already, without a call to Close.
    EXPECT_TRUE(std::regex_match(model.Row(1).LastOpened, std::regex("[0-9]{12}")));
    EXPECT_NE(plants.Config().find("LASTLAUNCH_W2\xB0" + model.Row(1).LastOpened), std::string::npos);

    RecordingMessageBox boxes;
    // Opening alone only changed files; this call makes the running application take over the
    // folder, its settings file and its language.
    ASSERT_TRUE(CWerkauswahlModel::ApplyToApplication(app, model.Row(1).DataFolder));
    EXPECT_EQ(app.Settings.DataFolder, (data / "sued").string());
    EXPECT_EQ(app.Settings.SettingsFile, (data / "sued" / "qalo.ini").string());
    EXPECT_EQ(Language().LanguageCode, "fr");
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(PlantApp, PlantIsNotOpenedWhenThePointerFileCannotBeReplaced)
{
    PlantFolder plants;
    plants.SetPathFile("W1", "/daten/nord");
    fs::create_directory(plants.Program() / "datapfad.dat");
    CWerkauswahlModel model(plants.Program());
    ASSERT_TRUE(model.Load());
    std::string why;
    // A directory in place of the pointer file blocks the write, so opening must fail and give a
    // reason.
    EXPECT_FALSE(model.Open(0, &why));
    EXPECT_FALSE(why.empty());

    // Another program put a different folder there after the plant was opened.
    fs::remove(plants.Program() / "datapfad.dat");
    RecordsTestFolder other;
    RecordsTestFolder::Put(plants.Program() / "datapfad.dat", other.Path().string() + "\r\n");
    CQaloApp app;
    app.SetProgramFolder(plants.Program());
    RecordingMessageBox boxes;
    // The pointer names another folder than the one passed in, so the switch is refused with
    // exactly one message box.
    EXPECT_FALSE(CWerkauswahlModel::ApplyToApplication(app, "/daten/nord"));
    EXPECT_EQ(boxes.Calls().size(), 1u);
}

} // namespace

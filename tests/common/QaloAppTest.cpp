/*
 * Runs CQaloApp on a small installation in a temporary folder and checks how it finds its data
 * folder, loads and saves its settings, and draws pens and the logo box. The first line of
 * datapfad.dat beside the programs names the data folder, qalo.ini in that folder fills
 * AppSettings and the process-wide Language() switches, and saving writes back to the same file.
 * The program folder has to be set and the files put in place before the application is started.
 * Tests of the AppBase group need no folders and work on settings they build themselves, with a
 * recording device context where something is drawn or measured.
 */
#include "common/QaloApp.h"

#include "common/LanguageGlobals.h"
#include "common/platform/Cp1252.h"
#include "common/platform/RecordingDeviceContext.h"
#include "tests/support/PlatformTestFolder.h"
#include "tests/support/RecordingMessageBox.h"

#include <cerrno>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// An installation in a temporary folder: programs in bin/, data in data/, the per-user
// settings under config/.
class AppFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_folder / "bin");
        std::filesystem::create_directories(m_folder / "data");
        std::filesystem::create_directories(m_folder / "config");
        // Leads the per-user settings into the temporary folder, so the tests neither read nor
        // change those of the account they run under. It has to be set before an application looks
        // for them.
        setenv("XDG_CONFIG_HOME", (m_folder / "config").c_str(), 1);
        // Resolving the data folder makes the program folder the current one, so the old one is
        // kept for TearDown.
        m_previousDir = std::filesystem::current_path();
    }
    void TearDown() override
    {
        std::filesystem::current_path(m_previousDir);
        // Without the reset a language or translator loaded by one test would still be set in the
        // next.
        Language() = LanguageGlobals{}; // the settings load fills these process-wide switches
    }

    std::filesystem::path Bin() const { return m_folder / "bin"; }
    std::filesystem::path Data() const { return m_folder / "data"; }
    // Reads the file anew on each call, so a test sees what the application has written in the
    // meantime.
    std::string Ini() const { return PlatformTestFolder::Get(Data() / "qalo.ini"); }
    // Has to come before Started() if the first load is to see the text.
    void PutIni(const std::string& text) const { PlatformTestFolder::Put(Data() / "qalo.ini", text); }

    // A started application on the data folder beside the programs.
    std::unique_ptr<CQaloApp> Started()
    {
        auto app = std::make_unique<CQaloApp>();
        app->SetProgramFolder(Bin());
        // The pointer file is read during InitAppBase, so it has to exist by then.
        PlatformTestFolder::Put(Bin() / "datapfad.dat", Data().string() + "\r\n");
        // An ASSERT needs a function that returns void, so a failed start is noted here and the
        // test goes on with the application.
        EXPECT_TRUE(app->InitAppBase());
        return app;
    }

    PlatformTestFolder m_folder;
    std::filesystem::path m_previousDir;
};

TEST_F(AppFixture, LineLayoutsLoadAsStoredWithPresetsForMissingNumbers)
{
    // The numbers are red, green, blue, width factor, pen style and the extra value, in this
    // order. Texts with fewer numbers or a bad one in the middle test what fills the places left
    // over.
    PutIni("[Layout]\r\ncolor2=255,0,0,3\r\ncolor3=255,0,0,1\r\ncolor5=1,2,3,2,4,9\r\n"
           "color7=9,9,9,4,2,1\r\ncolor8=12\r\ncolor9=300, 1,x\r\n");
    const auto app = Started();
    const AppSettings& s = app->Settings;

    struct Case
    {
        int layout;
        COLORREF color;
        int width;
        int style;
        int extra;
        const char* meaning;
    };
    // A missing width becomes 1, although a constructed AppSettings has 0, while a missing style
    // leaves the constructed one in place. For layout 9 the 300 becomes 300 - 256 = 44, the blank
    // before the 1 is skipped and the x ends the parsing, so blue, width, style and extra keep
    // their presets.
    const Case cases[] = {
        {2, MakeColorref(255, 0, 0), 3, 1, 0, "four numbers keep the constructed dash style"},
        {3, MakeColorref(255, 0, 0), 1, 4, 0, "thin, constructed dash-dot-dot kept"},
        {5, MakeColorref(1, 2, 3), 2, 4, 9, "all six numbers"},
        {7, MakeColorref(9, 9, 9), 0, 0, 1, "the arrow layout is always thin and solid"},
        {8, MakeColorref(12, 0, 0), 1, 0, 0, "a short text keeps the presets"},
        {9, MakeColorref(44, 1, 0), 1, 0, 0, "components are taken as their low byte; parsing stops at the bad number"},
        {0, MakeColorref(0, 0, 0), 1, 0, 0, "missing key: black, thin, solid"},
        {10, MakeColorref(0, 0, 0), 1, 2, 0, "missing key keeps the constructed dot style"},
    };
    for (const Case& c : cases) {
        // Adds the meaning to a failure message, as the layout number alone does not say which
        // rule broke.
        SCOPED_TRACE(c.meaning);
        const size_t k = static_cast<size_t>(c.layout);
        EXPECT_EQ(s.LineColor[k], c.color);
        EXPECT_EQ(s.LineWidthFactor[k], c.width);
        EXPECT_EQ(s.LinePenStyle[k], c.style);
        EXPECT_EQ(s.LineExtra[k], c.extra);
    }
}

TEST_F(AppFixture, SwitchesAndLanguageComeFromTheGeneralSection)
{
    // The odd values show how much of a text counts: two letters of the language code, and the
    // first character of PrintGerman, so that "1abc" is on and "01" below is off.
    PutIni("[General]\r\nLangCode=enx\r\nPrintGerman=1abc\r\nPrintLogo=0\r\nAutoTranslate=1\r\n"
           "Translator=/opt/tr/translate\r\n");
    const auto app = Started();
    EXPECT_TRUE(Language().AutoTranslate);
    EXPECT_EQ(Language().Translator, "/opt/tr/translate");
    EXPECT_EQ(Language().ProgramFolder, Bin());
    EXPECT_EQ(app->Settings.NoDatasaveInfo, 0) << "missing key gives 0, not the constructed 1";
    EXPECT_EQ(app->Settings.PrintLogo, 0);
    EXPECT_EQ(Language().LanguageCode, "en");
    EXPECT_TRUE(Language().PrintGerman);

    PutIni("[General]\r\nPrintGerman=01\r\n");
    // A second load into the same object must not leave old values behind. Keys that have gone
    // from the file fall back to their presets: the language code to empty, AutoTranslate to off
    // and PrintLogo to 1.
    app->LoadSettings(app->Settings);
    EXPECT_FALSE(Language().AutoTranslate);
    EXPECT_FALSE(Language().PrintGerman);
    EXPECT_EQ(Language().LanguageCode, "");
    EXPECT_EQ(app->Settings.PrintLogo, 1);
}

TEST_F(AppFixture, EmptyArchiveFolderIsDerivedAndWrittenAtOnce)
{
    // The key is there but has no value, so the folder has to be made from the data folder.
    PutIni("[Archivierung]\r\nOrdner=\r\n");
    const auto app = Started();
    const std::string expected = Data().generic_string() + "/archiv";
    EXPECT_EQ(app->Settings.ArchiveFolder, expected);
    // Nothing has called SaveSettings, so the line can only have been written during the start.
    EXPECT_NE(Ini().find("Ordner=" + expected + "\r\n"), std::string::npos) << Ini();
}

TEST_F(AppFixture, SavedSettingsLoadBackUnchanged)
{
    PutIni("[Layout]\r\ncolor5=1,2,3,2,4,9\r\n");
    auto app = Started();
    // The load has set this to 0 because the key is missing. With 1 the reload below can tell a
    // saved value from a missing one.
    app->Settings.NoDatasaveInfo = 1;
    app->Settings.LineColor[4] = MakeColorref(10, 20, 30);
    app->Settings.LineExtra[4] = 77;
    ASSERT_TRUE(app->SaveSettings(app->Settings));
    EXPECT_NE(Ini().find("color5=1,2,3,2,4,9\r\n"), std::string::npos);
    // The arrow layout has no key in the file at the start, and saving writes it out with the
    // thin, solid values that loading gave it.
    EXPECT_NE(Ini().find("color7=0,0,0,0,0,0\r\n"), std::string::npos);
    EXPECT_EQ(Ini().find("LangCode"), std::string::npos) << "the language keys belong to the frame";

    // Starts from constructed values and takes over just the paths, so the values compared below
    // have to come from the file. The paths must be set before LoadSettings, which gets them from
    // the object passed in.
    AppSettings reloaded;
    reloaded.SettingsFile = app->Settings.SettingsFile;
    reloaded.DataFolder = app->Settings.DataFolder;
    app->LoadSettings(reloaded);
    EXPECT_EQ(reloaded.LineColor, app->Settings.LineColor);
    EXPECT_EQ(reloaded.LineWidthFactor, app->Settings.LineWidthFactor);
    EXPECT_EQ(reloaded.LinePenStyle, app->Settings.LinePenStyle);
    EXPECT_EQ(reloaded.LineExtra, app->Settings.LineExtra);
    EXPECT_EQ(reloaded.NoDatasaveInfo, 1);
}

TEST_F(AppFixture, SaveIntoAnUnreachableFolderIsReported)
{
    auto app = Started();
    // A copy with another file name leaves the settings of the application as they are.
    AppSettings elsewhere = app->Settings;
    elsewhere.SettingsFile = (m_folder / "gone" / "qalo.ini").string();
    std::string error;
    // Cleared first, so that ENOENT below can only come from this save.
    errno = 0;
    EXPECT_FALSE(app->SaveSettings(elsewhere, &error));
    EXPECT_EQ(errno, ENOENT) << "the message words the reason from it";
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(m_folder / "gone")) << "the data folder is never created";
}

TEST_F(AppFixture, ProfileSectionsGoToTheSettingsFileExceptTheFrameworksOwn)
{
    auto app = Started();
    // An empty start makes it possible to compare the whole file further down, whatever the start
    // of the application has written.
    std::filesystem::remove(Data() / "qalo.ini");
    // "Workspace" and "Settings" in exactly this spelling belong to the framework and go to the
    // per-user file.
    ASSERT_TRUE(app->WriteProfileString("Workspace", "State", "ws"));
    ASSERT_TRUE(app->WriteProfileInt("Settings", "Zoom", 3));
    EXPECT_FALSE(std::filesystem::exists(Data() / "qalo.ini"));
    // The same name in lower case is an ordinary section and goes to the settings file, so case
    // has to be kept when the target is chosen.
    ASSERT_TRUE(app->WriteProfileString("workspace", "State", "lower"));
    ASSERT_TRUE(app->WriteProfileInt("Layout", "flags", 2));
    // Sections follow in the order they were first written, with a blank line between them.
    EXPECT_EQ(Ini(), "[workspace]\r\nState=lower\r\n\r\n[Layout]\r\nflags=2\r\n");

    // Reading has to choose the file by the same rule as writing. If it did not, the two spellings
    // of the section would return each other's value.
    EXPECT_EQ(app->GetProfileString("Workspace", "State"), "ws");
    EXPECT_EQ(app->GetProfileInt("Settings", "Zoom", 0), 3);
    EXPECT_EQ(app->GetProfileString("workspace", "State"), "lower");
    EXPECT_EQ(app->GetProfileInt("Layout", "flags", 0), 2);
    // Looks at the per-user file directly, since a wrong target that reading and writing shared
    // would not show in the calls above.
    const std::string registry = PlatformTestFolder::Get(m_folder / "config" / CQaloApp::MakerName / "qalo.ini");
    EXPECT_NE(registry.find("ws"), std::string::npos);
    EXPECT_EQ(registry.find("lower"), std::string::npos);
}

TEST_F(AppFixture, PointerFileWithBlanksAroundAnExistingFolderIsAccepted)
{
    CQaloApp app;
    app.SetProgramFolder(Bin());
    // Blanks and tabs around the path are cut off and the second line is ignored.
    PlatformTestFolder::Put(Bin() / "datapfad.dat", "   " + Data().string() + " \t\r\nsecond line\r\n");
    // Has to exist before the call, because it catches the message boxes that would otherwise be
    // shown.
    RecordingMessageBox boxes;
    EXPECT_TRUE(app.ResolveDataFolder(app.Settings));
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_EQ(app.Settings.DataFolder, Data().generic_string());
    EXPECT_EQ(app.Settings.SettingsFile, Data().generic_string() + "/qalo.ini");
    EXPECT_EQ(app.Settings.ProgramFolder, Bin().generic_string());
    // The current folder becomes that of the programs, not the data folder.
    EXPECT_EQ(std::filesystem::current_path(), Bin());
}

TEST_F(AppFixture, PointerFileNamingAMissingFolderShowsTheMessageAndFails)
{
    struct Case
    {
        std::string stored;
        std::string shown;
        const char* meaning;
    };
    // The path is shown with forward slashes where the platform knows its separator. In
    // "D:\Labor\daten" the backslash is an ordinary character here, so the text is shown as it was
    // stored.
    const Case cases[] = {
        {(m_folder / "nowhere").string(), (m_folder / "nowhere").generic_string(), "missing folder"},
        {"D:\\Labor\\daten", "D:\\Labor\\daten", "a drive letter cannot be reached here"},
        {"", "", "empty first line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        // A new application for each case, so that the program folder checked at the end was set
        // by this very call.
        CQaloApp app;
        app.SetProgramFolder(Bin());
        PlatformTestFolder::Put(Bin() / "datapfad.dat", c.stored + "\r\n");
        RecordingMessageBox boxes;
        EXPECT_FALSE(app.ResolveDataFolder(app.Settings));
        // Stops the test if there is no box, as the next lines take the first one.
        ASSERT_EQ(boxes.Calls().size(), 1u);
        const std::string pointer = (Bin() / "datapfad.dat").generic_string();
        EXPECT_EQ(boxes.Calls()[0].text,
                  "FEHLER: Auf den Ordner \n  '" + c.shown
                      + "'\nkann nicht zugegriffen werden!\n\nPrüfen Sie bitte, ob die Pfad-Angabe in "
                        "der Datei\n  '"
                      + pointer
                      + "'\nkorrekt ist und, wenn der Ordner auf einem anderen Rechner liegt,\ndieser "
                        "z.Z. auch erreichbar ist.\n");
        // The mask leaves the button bits, so the icon in the other flags is not part of this
        // check.
        EXPECT_EQ(boxes.Calls()[0].flags & MsgButtonMask, static_cast<unsigned>(MsgOk));
        EXPECT_EQ(app.Settings.ProgramFolder, Bin().generic_string()) << "the later steps still run";
    }
}

TEST_F(AppFixture, WithoutPointerFileTheDataFolderBesideTheProgramIsTakenUnchecked)
{
    // An empty program folder makes sure that no pointer file is there.
    std::filesystem::remove_all(m_folder / "bin");
    std::filesystem::create_directories(m_folder / "bin");
    CQaloApp app;
    app.SetProgramFolder(Bin());
    RecordingMessageBox boxes;
    // A missing pointer file is no error, unlike one that names a missing folder, so the call
    // succeeds although the folder does not exist.
    EXPECT_TRUE(app.ResolveDataFolder(app.Settings));
    // This is data below the program folder, not the data folder that the fixture creates next to
    // it.
    EXPECT_EQ(app.Settings.DataFolder, (Bin() / "data").generic_string());
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_FALSE(std::filesystem::exists(Bin() / "data")) << "nothing is created in a missing folder";
}

TEST_F(AppFixture, PointerFileIsReadAsCp1252)
{
    const std::filesystem::path umlautFolder = m_folder / "Prüfstelle";
    std::filesystem::create_directories(umlautFolder);
    CQaloApp app;
    app.SetProgramFolder(Bin());
    // In this code page the umlaut is one byte, while the path in the program is UTF-8 and has
    // two. Taken over without conversion, the bytes would name a folder that does not exist.
    PlatformTestFolder::Put(Bin() / "datapfad.dat", Utf8ToCp1252(umlautFolder.string()) + "\r\n");
    EXPECT_TRUE(app.ResolveDataFolder(app.Settings));
    // The settings hold the path in UTF-8 again.
    EXPECT_EQ(app.Settings.DataFolder, umlautFolder.generic_string());
}

TEST(AppBase, EditPermissionAndIniSections)
{
    CQaloApp app;
    EXPECT_TRUE(app.Permission.TestPartEditable);
    EXPECT_TRUE(app.Permission.EditGranted);
    // Instance() gives the application that is alive at the moment, here the local one.
    EXPECT_EQ(CQaloApp::Instance(), &app);
    // The comparison is exact: these two spellings are the framework's own sections, and the same
    // words in other case belong to the settings file.
    EXPECT_FALSE(CQaloApp::IsIniSection("Workspace"));
    EXPECT_FALSE(CQaloApp::IsIniSection("Settings"));
    EXPECT_TRUE(CQaloApp::IsIniSection("workspace"));
    EXPECT_TRUE(CQaloApp::IsIniSection("SETTINGS"));
    EXPECT_TRUE(CQaloApp::IsIniSection("LayoutStatistikverwaltung"));
}

TEST(AppBase, ConstructedSettings)
{
    const AppSettings s;
    EXPECT_EQ(s.PrintLogo, 1);
    // Differs from the 0 that a load gives when the key is missing, so a change to one of the two
    // presets must not be carried over to the other without thought.
    EXPECT_EQ(s.NoDatasaveInfo, 1);
    EXPECT_DOUBLE_EQ(s.LeftMargin, 1.7);
    EXPECT_DOUBLE_EQ(s.TopMargin, 0.8);
    EXPECT_DOUBLE_EQ(s.PrintableWidth, 18.3);
    EXPECT_DOUBLE_EQ(s.PrintableHeight, 27.5);
    for (int i = 0; i < AppSettings::LayoutCount; ++i) {
        const size_t k = static_cast<size_t>(i);
        EXPECT_EQ(s.LineColor[k], 0u);
        EXPECT_EQ(s.LineWidthFactor[k], 0);
        // Layout 2 starts dashed, 3 dash-dot-dot and 10 dotted, and the rest are solid. The load
        // relies on these values when a stored layout has no style.
        EXPECT_EQ(s.LinePenStyle[k], i == 2 ? 1 : i == 3 ? 4 : i == 10 ? 2 : 0) << i;
    }
    EXPECT_TRUE(s.Logo.IsEmpty());
}

TEST(AppBase, LayoutPens)
{
    AppSettings s;
    s.LineColor[2] = MakeColorref(255, 0, 0);
    s.LineWidthFactor[2] = 3;
    s.LinePenStyle[2] = 1;
    s.LineWidthFactor[4] = 1;
    s.LinePenStyle[4] = 1;
    s.LineWidthFactor[5] = 0;
    s.LinePenStyle[5] = 4;
    // Stands for a number in the file that matches no pen style.
    s.LinePenStyle[6] = 42;
    s.LineWidthFactor[8] = -3;

    struct Case
    {
        int index;
        bool created;
        int width;
        PenStyle style;
        const char* meaning;
    };
    // The width is the factor times the 20 passed below, so factor 3 gives 60. Factors up to 1
    // give width 0, the thinnest pen, and keep their style; a wider pen loses it, which is why
    // layout 2 comes out solid although its style is dash.
    const Case cases[] = {
        {2, true, 60, PenStyle::Solid, "a wide pen is always solid"},
        {4, true, 0, PenStyle::Dash, "factor 1 is the thinnest pen and keeps its dashes"},
        {5, true, 0, PenStyle::DashDotDot, "factor 0 is thin as well"},
        {6, true, 0, PenStyle::Solid, "an unknown stored style draws solid"},
        {8, true, 0, PenStyle::Solid, "a negative factor counts as thin"},
        {17, false, 0, PenStyle::Solid, "no layout 17"},
        {-1, false, 0, PenStyle::Solid, "no negative layout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        // The pen starts solid with width 0, which is also what the two refused indexes expect: a
        // call that returns false must leave the caller with a usable pen.
        Pen pen{PenStyle::Solid, 0, 0};
        EXPECT_EQ(CQaloApp::CreateLayoutPen(s, pen, c.index, 20), c.created);
        EXPECT_EQ(pen.width, c.width);
        EXPECT_EQ(pen.style, c.style);
    }
    Pen red;
    CQaloApp::CreateLayoutPen(s, red, 2, 20);
    EXPECT_EQ(red.color, MakeColorref(255, 0, 0));
}

TEST(AppBase, PrintableRectangleFromPrinterCapabilities)
{
    // Begins with a complete printer table and changes the values under test, so the resolution
    // stays that of the 600 dpi printer.
    DeviceCapsTable caps = DeviceCapsTable::A4Printer600();
    caps.horzSize = 200;
    caps.vertSize = 287;
    caps.physicalOffsetX = 118; // 5 mm at 600 dpi
    caps.physicalOffsetY = 0;
    RecordingDeviceContext dc(caps);
    AppSettings s;
    Rect r;
    CQaloApp::GetPrintableRect(s, dc, r);
    // The call also writes the measured size into the settings, in centimetres, in place of the
    // constructed 18.3 and 27.5.
    EXPECT_NEAR(s.PrintableWidth, 18.2, 1e-9);
    EXPECT_NEAR(s.PrintableHeight, 27.4, 1e-9);
    // The rectangle is in thousandths of a centimetre and y runs downwards as negative numbers.
    // The left margin of 1.7 cm counts from the edge of the paper, so the 0.5 cm the printer
    // cannot reach is taken off and 1200 remains. The right edge is 1200 + 18200 = 19400 and the
    // bottom is -(800 + 27400) = -28200.
    EXPECT_EQ(r.left, 1200);
    EXPECT_EQ(r.top, -800);
    EXPECT_EQ(r.right, 19400);
    EXPECT_EQ(r.bottom, -28200);
}

TEST(AppBase, LogoBoxPlaceholderAndState)
{
    AppSettings s;
    RecordingDeviceContext dc;
    // Text colour, alignment and pen get values the drawing has no reason to use, so anything it
    // fails to put back shows up against the mark.
    dc.SetTextColor(MakeColorref(1, 2, 3));
    dc.SetTextAlign(TextAlign::Baseline | TextAlign::Center);
    dc.SelectPen(Pen{PenStyle::Dot, 0, MakeColorref(0, 0, 255)});
    dc.MarkState();
    // Left, top, right, bottom, with y growing upwards, so the top is the larger number.
    const Rect box{1000, 5000, 10000, 2000};

    CQaloApp::DrawLogoBox(s, dc, box, false);
    auto lines = dc.Find(DcRecordKind::LineTo);
    ASSERT_EQ(lines.size(), 2u) << "left and bottom edges only";
    EXPECT_EQ(lines[0]->points, (std::vector<Point>{{1000, 5000}, {1000, 2000}}));
    EXPECT_EQ(lines[1]->points, (std::vector<Point>{{1000, 2000}, {10000, 2000}}));
    EXPECT_EQ(lines[0]->state.pen, (Pen{PenStyle::Solid, 10, 0}));
    EXPECT_EQ(lines[0]->state.bkMode, BkMode::Transparent);
    EXPECT_TRUE(dc.StateIsAsMarked()) << dc.StateChangesSinceMark();

    // Without this the lines of the first drawing would be counted again.
    dc.ClearRecords();
    CQaloApp::DrawLogoBox(s, dc, box, true);
    // No picture has been read, so the box gets its two edges, four lines around the placeholder
    // and two diagonals.
    EXPECT_EQ(dc.Find(DcRecordKind::LineTo).size(), 2u + 4u + 2u) << "outline and both diagonals";
    EXPECT_TRUE(dc.Find(DcRecordKind::BitmapStretched).empty());
    EXPECT_TRUE(dc.StateIsAsMarked()) << dc.StateChangesSinceMark();
}

TEST(AppBase, LogoBoxDrawsThePictureInsetWhenPrintingLogos)
{
    // 1 x 1 pixel, 24 bits.
    const std::vector<std::uint8_t> bmp = {'B', 'M', 58, 0, 0, 0, 0, 0, 0,  0, 54, 0, 0, 0, 40, 0, 0,   0, 1, 0,
                                           0,   0,   1,  0, 0, 0, 1, 0, 24, 0, 0,  0, 0, 0, 4,  0, 0,   0, 0, 0,
                                           0,   0,   0,  0, 0, 0, 0, 0, 0,  0, 0,  0, 0, 0, 0,  0, 255, 0};
    AppSettings s;
    // With an empty logo the placeholder would be drawn and the checks below would test the wrong
    // branch.
    ASSERT_GT(s.Logo.Read(bmp), 0u);
    RecordingDeviceContext dc;
    const Rect box{1000, 5000, 10000, 2000};

    CQaloApp::DrawLogoBox(s, dc, box, true);
    auto pictures = dc.Find(DcRecordKind::BitmapStretched);
    ASSERT_EQ(pictures.size(), 1u);
    // The picture keeps 40 units from each side of the box: left 1000 + 40, top 5000 - 40, right
    // 10000 - 40 and bottom 2000 + 40.
    EXPECT_EQ(pictures[0]->rect, (Rect{1040, 4960, 9960, 2040}));
    EXPECT_EQ(dc.Find(DcRecordKind::LineTo).size(), 2u);

    dc.ClearRecords();
    // The switch goes before the picture: although one is loaded, the placeholder is drawn, with
    // the same eight lines as for an empty logo.
    s.PrintLogo = 0;
    CQaloApp::DrawLogoBox(s, dc, box, true);
    EXPECT_TRUE(dc.Find(DcRecordKind::BitmapStretched).empty());
    EXPECT_EQ(dc.Find(DcRecordKind::LineTo).size(), 8u);
}

} // namespace

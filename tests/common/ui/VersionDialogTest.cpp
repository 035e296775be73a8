/*
 * Covers the version reader and the dialog built on it, from raw bytes up to visible controls. The
 * first test writes probe files and checks which of them yield a version. The second fills a
 * folder with programs and compares the dialog's two text builders with exact expected strings, so
 * padding and CRLF line ends count. The remaining tests open the dialog itself, switch its pages
 * by clicking, and check that the OK button stays enabled with restricted permission.
 */
#include "common/ui/ControlIds.h"
#include "common/ui/VersionInfoReader.h"
#include "common/ui/VersionsUndSystemDatenDlg.h"
#include "tests/support/UiTestApp.h"

#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

void Write(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// The escape ends before Q because Q is no hex digit; a letter from A to F there would be
// swallowed into the character code.
const std::string kMarker("\x01QALO-VERSIONINFO\x01");

TEST(VersionInfoReader, FindsTheEmbeddedBlockWherEverItLies)
{
    UiTestApp folder;
    const std::filesystem::path f = folder.Folder();
    struct Case
    {
        const char* meaning;
        std::string bytes;
        bool found;
        const char* version;
    };
    // A marker followed directly by NUL is no block, so the search has to go on past it. In the
    // second case the marker starts at offset 1048571, leaving its first five bytes before the 1
    // MiB boundary and the rest behind it.
    const Case cases[] = {
        {"block after a bare copy of the marker",
         "ELF" + kMarker + std::string(1, '\0') + "junk" + kMarker + "FileVersion=2.3.4\nProductVersion=2.3\n"
             + std::string(1, '\0') + "tail",
         true, "2.3.4"},
        {"marker cut by the reading chunk", std::string((1 << 20) - 5, 'x') + kMarker + "FileVersion=7.1\n", true,
         "7.1"},
        {"only the bare marker", kMarker + std::string(1, '\0'), false, ""},
        {"no marker", "just a file", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        Write(f / "probe", c.bytes);
        VersionInfoReader reader;
        EXPECT_EQ(reader.Open(f / "probe"), c.found);
        EXPECT_EQ(reader.GetFileVersion(), c.version);
    }
    VersionInfoReader missing;
    EXPECT_FALSE(missing.Open(f / "absent"));
    // Each part takes 16 bits with the first part highest, so numbers compare in version order;
    // parts left out count as zero.
    EXPECT_EQ(VersionInfoReader::VersionNumber("1.2.3.4"), 0x0001000200030004ull);
    EXPECT_EQ(VersionInfoReader::VersionNumber("1.2"), 0x0001000200000000ull);
}

TEST(CVersionsUndSystemDatenDlg, ListsTheProgramsWithTheirVersions)
{
    UiTestApp folder;
    const std::filesystem::path bin = folder.Folder() / "bin";
    std::filesystem::create_directories(bin);
    // A real program of the suite carries the block; another file carries its own.
    std::filesystem::create_symlink(QALO_UI_HELPER, bin / "trelmo");
    Write(bin / "zelk", kMarker + "FileVersion=3.0.1\n" + std::string(1, '\0'));
    const std::string own = VersionInfoReader::OwnFileVersion();
    ASSERT_FALSE(own.empty());

    // Names are padded to 21 columns. Three of the five programs have no file in bin, and each
    // still gets its line, in the fixed order.
    const std::string expected = "trelmo               " + own + "\r\n"
        + "grano                konnte nicht ermittelt werden!\r\n"
          "brenlo               konnte nicht ermittelt werden!\r\n"
          "zelk                 3.0.1\r\n"
          "pordex               konnte nicht ermittelt werden!\r\n";
    EXPECT_EQ(CVersionsUndSystemDatenDlg::VersionsText(bin.string()), expected);
    EXPECT_EQ(CVersionsUndSystemDatenDlg::EnvironmentText("/opt/qalo", "/srv/daten"),
              "Pfad von trelmo:\r\n  [/opt/qalo]\r\n\r\nPfad zu den Daten:\r\n  [/srv/daten]\r\n\r\n");
}

TEST(CVersionsUndSystemDatenDlg, EachRadioButtonShowsItsOwnField)
{
    UiTestApp app;
    CVersionsUndSystemDatenDlg dialog("/opt/qalo", "/srv/daten");
    dialog.open();
    EXPECT_EQ(dialog.SelectedPage(), 0);
    for (int page = 0; page < 4; ++page) {
        qobject_cast<QRadioButton*>(dialog.GetDlgItem(CVersionsUndSystemDatenDlg::kPageRadioIds[page]))->click();
        EXPECT_EQ(dialog.SelectedPage(), page);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(dialog.GetDlgItem(CVersionsUndSystemDatenDlg::kPageEditIds[i])->isVisible(), i == page)
                << "page " << page << " field " << i;
    }
    EXPECT_NE(GetDlgItemText(&dialog, 1037).find("[/srv/daten]"), std::string::npos);
    EXPECT_NE(GetDlgItemText(&dialog, 1007).find("pordex"), std::string::npos);
    // A choice the user sees has a name.
    int shown = 0;
    for (const QRadioButton* radio : dialog.findChildren<QRadioButton*>()) {
        if (radio->isVisible()) {
            ++shown;
            EXPECT_FALSE(radio->text().trimmed().isEmpty());
        }
    }
    // Four page ids were clicked above but only three buttons are visible: click() works on a
    // hidden button too, so its page remains reachable from code.
    EXPECT_EQ(shown, 3);
    dialog.reject();
}

} // namespace

namespace {

TEST(CVersionsUndSystemDatenDlg, ClosesWithItsButtonInAViewOnlyProgram)
{
    UiTestApp app;
    // Set before the dialog is constructed, so that both construction and opening happen under
    // this permission.
    app.SetPermission(false, true);
    CVersionsUndSystemDatenDlg dialog(app.Folder().string(), app.Folder().string());
    dialog.open();
    QWidget* ok = dialog.GetDlgItem(IDOK);
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isEnabled());
    dialog.close();
}

} // namespace

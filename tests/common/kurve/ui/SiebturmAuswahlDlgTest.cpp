// The target tower choice over the tower list file: which buttons work when, what is written
// when, and what the dialog hands back.
#include "common/kurve/ui/SiebturmAuswahlDlg.h"
#include "common/kurve/ui/SiebturmEditorDlg.h"
#include "common/ui/ControlIds.h"
#include "tests/support/LanguageTestFolder.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/TestFolder.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

QPushButton* Button(QWidget* dialog, int id)
{
    return qobject_cast<QPushButton*>(ControlIds::Find(dialog, id));
}

std::vector<bool> Enabled(QWidget* dialog)
{
    std::vector<bool> enabled;
    for (int id : {1, 1206, 1175, 1209, 1176})
        enabled.push_back(Button(dialog, id)->isEnabled());
    return enabled;
}

void Select(CSiebturmAuswahlDlg& dlg, int row)
{
    dlg.List()->clearSelection();
    if (row >= 0)
        dlg.List()->topLevelItem(row)->setSelected(true);
}

} // namespace

TEST(SiebturmAuswahlDlg, ButtonsFollowTheSelectionAndTheListIsWrittenOnApply)
{
    TestFolder data("towers");
    const fs::path file = data / "zelktuerme.dat";
    CSiebturmAuswahlDlg dlg(data.Path());
    dlg.show();
    QApplication::processEvents();
    ASSERT_EQ(dlg.List()->topLevelItemCount(), 2) << "the built-in towers without a file";
    EXPECT_EQ(dlg.List()->headerItem()->text(1).toStdString(), "Siebe");
    EXPECT_EQ(Enabled(&dlg), (std::vector<bool>{false, false, false, false, false}));

    Select(dlg, 1);
    EXPECT_EQ(Enabled(&dlg), (std::vector<bool>{true, true, true, true, false}));

    Button(&dlg, 1209)->click();
    ASSERT_EQ(dlg.List()->topLevelItemCount(), 3);
    EXPECT_EQ(dlg.List()->topLevelItem(2)->text(0).toStdString(), "[Kopie] Rundkornturm");
    EXPECT_TRUE(Button(&dlg, 1176)->isEnabled());
    EXPECT_FALSE(fs::exists(file)) << "nothing is written before OK or Apply";

    // The editor's answer: brackets turn round, ";" turns into blanks.
    std::string offeredName, offeredSizes;
    dlg.EditTower = [&](std::string& name, std::string& sizes) {
        offeredName = name;
        offeredSizes = sizes;
        name = "Beton [A]";
        sizes = "16.0;8.0;4.0";
        return true;
    };
    Select(dlg, 2);
    Button(&dlg, 1175)->click();
    EXPECT_EQ(offeredName, "[Kopie] Rundkornturm");
    EXPECT_EQ(offeredSizes, "90.0;63.0;31.5;16.0;8.0;4.0;2.0;1.0;0.5;0.25;0.125;0.063;0.02");
    EXPECT_EQ(dlg.List()->topLevelItem(2)->text(0).toStdString(), "Beton (A)");
    EXPECT_EQ(dlg.List()->topLevelItem(2)->text(1).toStdString(), "16.0 8.0 4.0");

    Button(&dlg, 1176)->click();
    EXPECT_FALSE(Button(&dlg, 1176)->isEnabled());
    EXPECT_NE(TestFolder::Get(file).find("\r\n~Beton (A)$~16.0 8.0 4.0$\r\nDATA_STOP\r\n"), std::string::npos);
    EXPECT_TRUE(dlg.isVisible()) << "Apply does not close";
    const QByteArray target = qgetenv("QALO_SCREENSHOT_ZELK");
    if (!target.isEmpty())
        dlg.grab().save(QString::fromUtf8(target) + "-towers.png");

    // Deleting stops at the last tower.
    for (int i = 0; i < 4; ++i) {
        Select(dlg, 0);
        Button(&dlg, 1206)->click();
    }
    ASSERT_EQ(dlg.List()->topLevelItemCount(), 1);
    EXPECT_EQ(dlg.List()->topLevelItem(0)->text(0).toStdString(), "Beton (A)");

    // A double-click is OK: the selected tower, ";"-joined, and the list written.
    QTreeWidgetItem* last = dlg.List()->topLevelItem(0);
    last->setSelected(true);
    emit dlg.List()->itemDoubleClicked(last, 0);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Result(), "16.0;8.0;4.0");
    MixTowerList written;
    written.LoadMixTowers(file);
    ASSERT_EQ(written.towers.size(), 1u);
}

// Without a selection the result is no tower; a list that cannot be written is reported, Apply
// stays available, and OK still closes with the choice.
TEST(SiebturmAuswahlDlg, NoSelectionAndAFailedWrite)
{
    TestFolder data("towers");
    RecordingMessageBox messages;
    CSiebturmAuswahlDlg dlg(data / "fehlt");
    dlg.show();
    QApplication::processEvents();
    EXPECT_TRUE(messages.Calls().empty()) << "a missing file is no damage";
    Select(dlg, 0);
    Button(&dlg, 1209)->click();
    Button(&dlg, 1176)->click();
    ASSERT_EQ(messages.Calls().size(), 1u);
    EXPECT_EQ(messages.Calls()[0].text,
              "ERROR 6664\n\n[" + (data / "fehlt" / "zelktuerme.dat").string()
                  + "] konnte nicht geschrieben werden.\n\nDer Daten-Ordner oder die Datei "
                    "ist nicht vorhanden (ist das Netzlaufwerk getrennt?).");
    EXPECT_TRUE(messages.Calls()[0].flags & MsgIconError);
    EXPECT_TRUE(Button(&dlg, 1176)->isEnabled());

    Select(dlg, -1);
    Button(&dlg, 1)->setEnabled(true); // OK without a selection, as a keyboard could reach it
    Button(&dlg, 1)->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Result(), "");
    EXPECT_EQ(messages.Calls().size(), 2u);
}

// A damaged list is said so on opening, naming the line it could not read, and kept beside
// the new one, which still holds that line.
TEST(SiebturmAuswahlDlg, DamagedListIsReportedAndKept)
{
    TestFolder data("towers");
    const std::string damaged = "VERSION=001\r\nDATA_START\r\n~Alt$~8.0 4.0$\r\n~Ne";
    TestFolder::Put(data / "zelktuerme.dat", damaged);
    RecordingMessageBox messages;
    CSiebturmAuswahlDlg dlg(data.Path());
    dlg.show();
    QApplication::processEvents();
    ASSERT_EQ(messages.Calls().size(), 1u);
    EXPECT_NE(messages.Calls()[0].text.find("zelktuerme.dat.bak"), std::string::npos);
    EXPECT_NE(messages.Calls()[0].text.find("4: ~Ne"), std::string::npos) << messages.Calls()[0].text;
    ASSERT_EQ(dlg.List()->topLevelItemCount(), 1);
    Select(dlg, 0);
    Button(&dlg, 1)->click();
    EXPECT_EQ(TestFolder::Get(data / "zelktuerme.dat.bak"), damaged);
    EXPECT_EQ(TestFolder::Get(data / "zelktuerme.dat"),
              "VERSION=001\r\nDATA_START\r\n~Alt$~8.0 4.0$\r\n~Ne\r\nDATA_STOP\r\n");
}

// In the mix design the editor names its tower and holds its hidden sieve tab.
TEST(SiebturmAuswahlDlg, EditorOfTheMixDesignShowsTheName)
{
    TestFolder data("towers");
    CSiebturmEditorDlg editor(data.Path());
    editor.ShowName(true);
    editor.SetName("Turm");
    editor.SetSieves("8.0;4.0");
    editor.show();
    QApplication::processEvents();
    auto* name = qobject_cast<QLineEdit*>(ControlIds::Find(&editor, 1584));
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->isVisible());
    EXPECT_EQ(name->text().toStdString(), "Turm");
    auto* tabs = qobject_cast<QTabBar*>(ControlIds::Find(&editor, 1583));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(0).toStdString(), "die Siebe");
    EXPECT_FALSE(tabs->isVisible());

    const QByteArray target = qgetenv("QALO_SCREENSHOT_ZELK");
    if (!target.isEmpty())
        editor.grab().save(QString::fromUtf8(target) + "-tower-editor.png");
}

// The tower editor on an individual sieve file as an editor or a transfer may leave it: a blank
// line in front still shows the laboratory's sieves without a word; a list line cut short is
// named once and not overwritten, though the tower brings a size that no set holds.
TEST(SiebturmAuswahlDlg, EditorShowsOrNamesADamagedSieveFile)
{
    struct Case
    {
        std::string bytes;
        std::size_t messages;
        std::vector<std::string> individual;
        bool rewritten;
    } const cases[] = {
        {"\r\n[45.0;0][11.2;0]\t// die individuellen Siebe", 0, {"45.0", "11.2"}, false},
        {"[45.0;0][11.2;0][5.", 1, {"45.0", "11.2", "7.5"}, false},
    };
    for (const Case& c : cases) {
        TestFolder data("towers");
        const fs::path file = data / "SiebeUndTuerme.db";
        TestFolder::Put(file, c.bytes);
        RecordingMessageBox messages;
        CSiebturmEditorDlg editor(data.Path());
        editor.SetSieves(c.messages ? "8.0;7.5" : "8.0");
        editor.show();
        QApplication::processEvents();
        ASSERT_EQ(messages.Calls().size(), c.messages) << c.bytes;
        if (c.messages) {
            EXPECT_NE(messages.Calls()[0].text.find(file.string()), std::string::npos) << messages.Calls()[0].text;
        }
        std::vector<std::string> shown;
        for (int i = 0; i < editor.List(3)->count(); ++i)
            shown.push_back(editor.List(3)->item(i)->text().simplified().toStdString());
        EXPECT_EQ(shown, c.individual) << c.bytes;
        EXPECT_EQ(TestFolder::Get(file), c.bytes);
    }
}

// A copy is named in the user's language with the prefix the shipped file holds. (The windows'
// texts in English are checked where the programs open them, with the shared checker.)
TEST(SiebturmAuswahlDlg, DuplicateNamesTheCopyInEnglish)
{
    LanguageTestFolder language;
    language.UseShippedEnglish();
    const std::string before = language.Read("en");
    TestFolder data("towers");
    {
        CSiebturmAuswahlDlg choice(data.Path());
        choice.show();
        QApplication::processEvents();
        Select(choice, 0);
        Button(&choice, 1209)->click();
        EXPECT_EQ(choice.List()->topLevelItem(1)->text(0).toStdString(), "[Copy] Brechkornturm");
    }
    EXPECT_EQ(LanguageTestFolder::AddedLines(before, language.Read("en")), "") << "entries the English file lacks";
}

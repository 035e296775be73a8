/*
 * Checks how TranslateDialog and TranslateMenu exchange texts with a language file, comparing both
 * what the widgets show and the bytes left in the file. Each test creates a LanguageTestFolder, in
 * some cases writes a file into it, then builds German widgets and translates them. A text with an
 * entry takes it; a translatable text without one is added as a German line plus a line marked
 * with #, and the marked text is shown. The language code is shared state, so a test that changes
 * it sets it back.
 */
#include "common/ui/TranslateUi.h"

#include "common/LanguageGlobals.h"
#include "common/ui/CommandIds.h"
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "tests/support/LanguageTestFolder.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// A dialog as its template would build it: every control with its id.
struct TestDialog
{
    std::unique_ptr<QDialog> dialog = std::make_unique<QDialog>();
    std::map<int, QWidget*> controls;

    // Sets the text through SetControlText, so one path serves labels, buttons, group boxes and
    // edits. A text given here counts as the German one the control was made with; a later setText
    // does not. Adding an id twice would leave only the second control reachable through the map.
    template <class T>
    T* Add(int id, const char* text, QWidget* parent = nullptr)
    {
        auto* w = new T(parent ? parent : dialog.get());
        SetControlText(w, QString::fromUtf8(text));
        ControlIds::Set(w, id);
        controls[id] = w;
        return w;
    }
    std::string Text(int id) const { return FromQ(ControlText(controls.at(id))); }
    std::string Caption() const { return FromQ(dialog->windowTitle()); }
};

// Mixes texts that are translated with texts that are left alone. The order of the Add calls
// matters: new entries land in their section in that order, so moving a line here changes the
// expected file text.
TestDialog MakeWaitDialog()
{
    TestDialog d;
    d.dialog->setWindowTitle("Bitte warten");
    d.Add<QLabel>(3000, "Moment bitte!");
    d.Add<QPushButton>(2, "Abbrechen");
    d.Add<QPushButton>(1001, "&Speichern");
    d.Add<QLabel>(ControlIds::Static, "Hinweis zum Ablauf");
    d.Add<QPushButton>(1, "Übernehmen");
    d.Add<QLabel>(500, "Zwischenwert");
    d.Add<QLabel>(1002, "12");
    d.Add<QLabel>(1003, "1,5 mm");
    auto* group = d.Add<QGroupBox>(1004, "Größen");
    d.Add<QLineEdit>(1005, "", group);
    d.Add<QLabel>(1006, "Länge", group);
    return d;
}

TEST(TranslateDialog, MissingTextsGainTheirEntriesAndShowHashGerman)
{
    LanguageTestFolder folder;
    TestDialog d = MakeWaitDialog();
    TranslateDialog(d.dialog.get(), 581, 0);

    EXPECT_EQ(d.Caption(), "#Bitte warten");
    EXPECT_EQ(d.Text(3000), "#Moment bitte!");
    EXPECT_EQ(d.Text(2), "#Abbrechen");
    EXPECT_EQ(d.Text(1001), "#Speichern");
    EXPECT_EQ(d.Text(1004), "#Größen");
    EXPECT_EQ(d.Text(1006), "#Länge");
    // Kept German: a static without id, the template's own ids, short texts, too few letters.
    EXPECT_EQ(d.Text(ControlIds::Static), "Hinweis zum Ablauf");
    EXPECT_EQ(d.Text(1), "Übernehmen");
    EXPECT_EQ(d.Text(500), "Zwischenwert");
    EXPECT_EQ(d.Text(1002), "12");
    EXPECT_EQ(d.Text(1003), "1,5 mm");
    EXPECT_EQ(d.Text(1005), "");

    // Umlauts are single cp1252 bytes here, since the file has no byte order mark: \xF6 for ö,
    // \xDF for ß. The literals are split after \xDF because the e that follows is a hex digit and
    // would become part of the escape. Id 2 is missing from section 581 since its text goes to the
    // global section.
    const std::string expected = LanguageTestFolder::Header()
        + "\r\n\r\n[Dialog-581]"
          "\r\nCAPTION-de=Bitte warten\r\nCAPTION=#Bitte warten"
          "\r\nIDC3000-de=Moment bitte!\r\nIDC3000=#Moment bitte!"
          "\r\nIDC1001-de=Speichern\r\nIDC1001=#Speichern"
          "\r\nIDC1004-de=Gr\xF6\xDF"
          "en\r\nIDC1004=#Gr\xF6\xDF"
          "en"
          "\r\nIDC1006-de=L\xE4nge\r\nIDC1006=#L\xE4nge"
          "\r\n\r\n[Dialog-Global]"
          "\r\nIDC2-de=Abbrechen\r\nIDC2=#Abbrechen";
    EXPECT_EQ(folder.Read(), expected);

    // The same dialog again: the same texts and not a byte more.
    TestDialog again = MakeWaitDialog();
    TranslateDialog(again.dialog.get(), 581, 0);
    EXPECT_EQ(again.Text(3000), "#Moment bitte!");
    EXPECT_EQ(again.Text(2), "#Abbrechen");
    EXPECT_EQ(folder.Read(), expected);
}

TEST(TranslateDialog, TranslatedFileSetsTheTextsAndCancelComesFromTheGlobalSection)
{
    LanguageTestFolder folder;
    // The entries have no -de lines: a lookup needs only the plain line, and the missing German
    // lines are not filled in, as the comparison of the whole file shows.
    const std::string file = LanguageTestFolder::Header()
        + "\r\n\r\n[Dialog-581]\r\nCAPTION=Please wait\r\nIDC3000=Just a moment!\r\nIDC1001=&Save"
          "\r\nIDC1004=Sizes\r\nIDC1006=Length"
          "\r\n\r\n[Dialog-Global]\r\nIDC2=Cancel"
          "\r\n\r\n[Dialog-700]\r\nCAPTION=Other";
    folder.Write(file);

    TestDialog d = MakeWaitDialog();
    TranslateDialog(d.dialog.get(), 581, 0);
    EXPECT_EQ(d.Caption(), "Please wait");
    EXPECT_EQ(d.Text(3000), "Just a moment!");
    EXPECT_EQ(d.Text(1001), "&Save");
    EXPECT_EQ(d.Text(2), "Cancel");
    EXPECT_EQ(folder.Read(), file);

    // Any other dialog's Cancel shares that text; its section gains no entry for it.
    TestDialog other;
    other.dialog->setWindowTitle("Andere");
    other.Add<QPushButton>(2, "Abbrechen");
    TranslateDialog(other.dialog.get(), 700, 0);
    EXPECT_EQ(other.Caption(), "Other");
    EXPECT_EQ(other.Text(2), "Cancel");
    EXPECT_EQ(folder.Read(), file);
}

// A unit or size of few letters is never added, but the entry a file has for it is shown, as
// for any other text; one the file lacks stays German.
TEST(TranslateDialog, TextsOfFewLettersShowTheirEntries)
{
    LanguageTestFolder folder;
    const std::string file = LanguageTestFolder::Header()
        + "\r\n\r\n[Dialog-614]\r\nIDC3004-de=[M.-%]\r\nIDC3004=[wt.-%]"
          "\r\nIDC3005-de=31,5 - 40 mm\r\nIDC3005=31.5 - 40 mm"
          "\r\n\r\n[Dialog-615]\r\nIDC3006=[vol.-%]";
    folder.Write(file);

    TestDialog d;
    d.Add<QLabel>(3004, "[M.-%]");
    d.Add<QLabel>(3005, "31,5 - 40 mm");
    d.Add<QLabel>(3006, "[V.-%]");
    TranslateDialog(d.dialog.get(), 614, 0);
    EXPECT_EQ(d.Text(3004), "[wt.-%]");
    EXPECT_EQ(d.Text(3005), "31.5 - 40 mm");
    EXPECT_EQ(d.Text(3006), "[V.-%]") << "another dialog's entry";
    EXPECT_EQ(folder.Read(), file);
}

// Only the texts the controls were made with are German defaults. A text set since then (a
// record's value, a text translated already, the first item of an editable list) is neither
// looked up, nor replaced by an entry of its id, nor added to the file.
TEST(TranslateDialog, TextsSetAfterAControlWasMadeAreLeftAlone)
{
    LanguageTestFolder folder;
    const std::string file = LanguageTestFolder::Header()
        + "\r\n\r\n[Dialog-618]\r\nIDC3200-de=Berechnung:\r\nIDC3200=Calculation:"
          "\r\nIDC3300-de=Kunde\r\nIDC3300=Customer";
    folder.Write(file);

    TestDialog d;
    d.Add<QLabel>(3200, "Berechnung:");
    QLabel* result = d.Add<QLabel>(1702, "");
    result->setText("Result rounded to integers:");
    QLabel* customer = d.Add<QLabel>(3300, "Kunde");
    customer->setText("Kieswerk Rheinau");
    auto* colour = new QComboBox(d.dialog.get());
    colour->setEditable(true);
    ControlIds::Set(colour, 1658);
    // The first item added to an empty combo box becomes current, and an editable one copies it
    // into its edit line, so this text appears without a setText.
    colour->addItem("colourless to yellow");
    TranslateDialog(d.dialog.get(), 618, 0);

    EXPECT_EQ(d.Text(3200), "Calculation:");
    EXPECT_EQ(d.Text(1702), "Result rounded to integers:");
    EXPECT_EQ(d.Text(3300), "Kieswerk Rheinau") << "not replaced by the entry of its id";
    EXPECT_EQ(FromQ(colour->currentText()), "colourless to yellow");
    EXPECT_EQ(folder.Read(), file) << LanguageTestFolder::AddedLines(file, folder.Read());
}

TEST(TranslateDialog, FileWithByteOrderMarkIsReadAndExtendedAsUtf8)
{
    LanguageTestFolder folder;
    // The sign ≥ (E2 89 A5 in UTF-8) does not exist in cp1252, so reading the file as cp1252 would
    // show three other characters in its place.
    const std::string file = "\xEF\xBB\xBF" + LanguageTestFolder::Header()
        + "\r\n\r\n[Dialog-581]\r\nCAPTION=Please wait\r\nIDC1004=Sizes \xE2\x89\xA5 5 mm";
    folder.Write(file);

    TestDialog d = MakeWaitDialog();
    TranslateDialog(d.dialog.get(), 581, 0);
    EXPECT_EQ(d.Caption(), "Please wait");
    EXPECT_EQ(d.Text(1004), "Sizes \xE2\x89\xA5 5 mm");
    EXPECT_EQ(d.Text(1006), "#L\xC3\xA4nge");
    // New entries go in as UTF-8 too, into the dialog's own section.
    const std::string text = folder.Read();
    // rfind with start 0 can match only at the beginning, which makes this a prefix test. It holds
    // because section 581 is the last one, so its new lines follow the old content.
    EXPECT_EQ(text.rfind(file, 0), 0u) << "what was there stays byte for byte";
    EXPECT_NE(text.find("\r\nIDC1006-de=L\xC3\xA4nge\r\nIDC1006=#L\xC3\xA4nge"), std::string::npos) << text;
    EXPECT_EQ(text.find('\xE4'), std::string::npos) << "no cp1252 byte in a UTF-8 file";
}

TEST(TranslateDialog, SubIdCaptionAndLimits)
{
    LanguageTestFolder folder;
    TestDialog d;
    d.dialog->setWindowTitle("Auswahl");
    d.Add<QLabel>(1001, "Material");
    // With sub id 3 the caption goes to section 600-3, while the controls stay in 600, so their
    // entries do not depend on the sub id. A sub id of 0, as in the tests above, leaves out the
    // suffix.
    TranslateDialog(d.dialog.get(), 600, 3);
    EXPECT_EQ(d.Caption(), "#Auswahl");
    EXPECT_EQ(folder.Read(),
              LanguageTestFolder::Header()
                  + "\r\n\r\n[Dialog-600-3]\r\nCAPTION-de=Auswahl\r\nCAPTION=#Auswahl"
                    "\r\n\r\n[Dialog-600]\r\nIDC1001-de=Material\r\nIDC1001=#Material");

    // Below dialog id 500, and in German, nothing is looked up.
    for (const auto& [code, id] : std::vector<std::pair<std::string, int>>{{"en", 499}, {"de", 700}, {"", 700}}) {
        // An empty code behaves like de. The id 499 is tried with en, so there the id alone blocks
        // the lookup; 700 is high enough, so there the language does.
        Language().LanguageCode = code;
        TestDialog low;
        low.dialog->setWindowTitle("Klein");
        low.Add<QLabel>(1001, "Material");
        TranslateDialog(low.dialog.get(), id, 0);
        EXPECT_EQ(low.Caption(), "Klein");
        EXPECT_EQ(low.Text(1001), "Material");
    }
    Language().LanguageCode = "en";
    // Klein is the text to search for, because Material is already in the file from the first part
    // of the test.
    EXPECT_EQ(folder.Read().find("Klein"), std::string::npos);
}

TEST(TranslateDialog, NestedWindowsAreLeftToTheirOwnTranslation)
{
    LanguageTestFolder folder;
    TestDialog d;
    d.dialog->setWindowTitle("Blatt");
    // The inner dialog is a child of the outer one but a window of its own, so a plain walk over
    // all descendants would reach its label too.
    auto* inner = new QDialog(d.dialog.get());
    auto* innerLabel = new QLabel("Innerer Text", inner);
    ControlIds::Set(innerLabel, 1001);
    auto* combo = d.Add<QComboBox>(1002, "");
    combo->addItem("Auswahl eins");
    TranslateDialog(d.dialog.get(), 800, 0);
    EXPECT_EQ(innerLabel->text().toStdString(), "Innerer Text");
    EXPECT_EQ(combo->currentText().toStdString(), "Auswahl eins");
    EXPECT_EQ(folder.Read(),
              LanguageTestFolder::Header() + "\r\n\r\n[Dialog-800]\r\nCAPTION-de=Blatt\r\nCAPTION=#Blatt");
}

// File menu with a nested popup, a view menu and a plain top-level item.
struct TestMenu
{
    std::unique_ptr<QMenuBar> bar = std::make_unique<QMenuBar>();
    std::map<int, QAction*> items;
    QMenu* file = nullptr;
    QMenu* recent = nullptr;
    QMenu* view = nullptr;

    QAction* Add(QWidget* menu, int id, const char* text)
    {
        auto* action = new QAction(QString::fromUtf8(text), menu);
        menu->addAction(action);
        CommandIds::Set(action, id);
        items[id] = action;
        return action;
    }
    std::string Text(int id) const { return FromQ(items.at(id)->text()); }
};

TestMenu MakeMenu()
{
    TestMenu m;
    m.file = m.bar->addMenu("&Datei");
    m.Add(m.file, 32771, "&Öffnen...");
    // The separator takes index 1 of the File menu, which puts the popup after it at index 2; the
    // key expected for that popup is POS-200.
    m.file->addSeparator();
    m.recent = m.file->addMenu("Zuletzt geöffnet");
    m.Add(m.recent, 32800, "Liste leeren");
    m.Add(m.file, 500, "Niedrige Nummer");
    m.Add(m.file, 57665, "Be&enden");
    m.view = m.bar->addMenu("&Ansicht");
    // Qt shows the part behind the tab as the shortcut. The file holds the tab as a backslash and
    // a t, and the lookup turns them back into one tab.
    m.Add(m.view, 32772, "Symbolleiste\tStrg+T");
    // Sits in the bar without a popup, so its entry goes by command id and not by position.
    m.Add(m.bar.get(), 32790, "Hilfe");
    return m;
}

TEST(TranslateMenu, MissingItemsGainEntriesByPositionAndCommandId)
{
    LanguageTestFolder folder;
    TestMenu m = MakeMenu();
    TranslateMenu(m.bar.get(), 128, -1, -1);

    EXPECT_EQ(FromQ(m.file->title()), "#Datei");
    EXPECT_EQ(FromQ(m.recent->title()), "#Zuletzt geöffnet");
    EXPECT_EQ(m.Text(32771), "#Öffnen...");
    EXPECT_EQ(m.Text(32800), "#Liste leeren");
    EXPECT_EQ(m.Text(500), "Niedrige Nummer");
    EXPECT_EQ(m.Text(57665), "#Beenden");
    EXPECT_EQ(m.Text(32772), "#Symbolleiste\tStrg+T");
    EXPECT_EQ(m.Text(32790), "#Hilfe");
    // Entries follow the menu depth first: a popup's title, then its items, with the nested
    // popup's title and items in place before Beenden. Splitting the literals after \xD6 and \xF6
    // keeps the following f out of the hex escape.
    EXPECT_EQ(folder.Read(),
              LanguageTestFolder::Header()
                  + "\r\n[Menu-128]"
                    "\r\nPOS-0-de=Datei\r\nPOS-0=#Datei"
                    "\r\nIDM-32771-de=\xD6"
                    "ffnen...\r\nIDM-32771=#\xD6"
                    "ffnen..."
                    "\r\nPOS-200-de=Zuletzt ge\xF6"
                    "ffnet\r\nPOS-200=#Zuletzt ge\xF6"
                    "ffnet"
                    "\r\nIDM-32800-de=Liste leeren\r\nIDM-32800=#Liste leeren"
                    "\r\nIDM-57665-de=Beenden\r\nIDM-57665=#Beenden"
                    "\r\nPOS-1-de=Ansicht\r\nPOS-1=#Ansicht"
                    "\r\nIDM-32772-de=Symbolleiste\\tStrg+T\r\nIDM-32772=#Symbolleiste\\tStrg+T"
                    "\r\nIDM-32790-de=Hilfe\r\nIDM-32790=#Hilfe");
}

TEST(TranslateMenu, TranslatedFileSetsTheItemsAndCountLimitsTheTopLevel)
{
    LanguageTestFolder folder;
    const std::string file = LanguageTestFolder::Header()
        + "\r\n[Menu-128]\r\nPOS-0=&File\r\nIDM-32771=&Open...\r\nPOS-200=Recent files\r\nIDM-32800=Clear list"
          "\r\nIDM-57665=E&xit\r\nPOS-1=&View\r\nIDM-32772=Toolbar\\tCtrl+T\r\nIDM-32790=Help"
          "\r\n[Menu-128-2]\r\nPOS-0=&Other";
    folder.Write(file);

    TestMenu m = MakeMenu();
    TranslateMenu(m.bar.get(), 128, -1, 1); // the first popup only
    EXPECT_EQ(FromQ(m.file->title()), "&File");
    EXPECT_EQ(FromQ(m.recent->title()), "Recent files");
    EXPECT_EQ(m.Text(32771), "&Open...");
    EXPECT_EQ(m.Text(32800), "Clear list");
    EXPECT_EQ(m.Text(57665), "E&xit");
    EXPECT_EQ(FromQ(m.view->title()), "&Ansicht");
    EXPECT_EQ(m.Text(32790), "Hilfe");

    // A count of 0 covers the whole top level, as -1 does in the test above. The File menu goes
    // through a second time, and its English texts add nothing to the file.
    TranslateMenu(m.bar.get(), 128, -1, 0);
    EXPECT_EQ(FromQ(m.view->title()), "&View");
    EXPECT_EQ(m.Text(32772), "Toolbar\tCtrl+T");
    EXPECT_EQ(m.Text(32790), "Help");
    EXPECT_EQ(folder.Read(), file);

    // A sub id selects its own section; a single menu is translated like a bar.
    TestMenu sub = MakeMenu();
    TranslateMenu(sub.bar.get(), 128, 2, 1);
    EXPECT_EQ(FromQ(sub.file->title()), "&Other");
    EXPECT_EQ(CommandIds::Find(sub.bar.get(), 32800), sub.items.at(32800));
    TranslateMenu(sub.view, 128, -1, 0);
    EXPECT_EQ(sub.Text(32772), "Toolbar\tCtrl+T");
}

} // namespace

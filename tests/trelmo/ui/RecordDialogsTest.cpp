/*
 * Drives the record dialogs as a user would, by clicks, mouse events and selected rows, and then
 * checks both the widgets and the files written. Each test builds a UiTestApp with its own folder,
 * puts small data files there and opens a dialog on them. Dialogs shown with show() are worked on
 * directly, while those that block in a modal loop are handled by a callback queued beforehand.
 * Message boxes, folder choices and the name prompt are answered from scripts, so no test waits
 * for a person.
 */
#include "trelmo/ui/KundeNeuAendernDlg.h"
#include "trelmo/ui/KundenVerwaltungDlg.h"
#include "trelmo/ui/LockHinweisDlg.h"
#include "trelmo/ui/WerkauswahlDlg.h"
#include "trelmo/ui/WerkauswahlListCtrl.h"

#include "common/LanguageGlobals.h"
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/Label.h"
#include "tests/support/RecordingFileDialog.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/UiTestApp.h"
#include "tests/trelmo/records/RecordsTestFolder.h"
#include "trelmo/records/CustomerFile.h"
#include "trelmo/records/Lock.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <deque>
#include <gtest/gtest.h>
#include <optional>

namespace fs = std::filesystem;

namespace {

QString Text(QWidget* window, int id)
{
    return ControlText(ControlIds::Find(window, id));
}

// A control that is missing counts as disabled, so a false result covers both cases.
bool Enabled(QWidget* window, int id)
{
    QWidget* control = ControlIds::Find(window, id);
    return control && control->isEnabled();
}

// The ASSERT leaves only this helper when the button is missing; the calling test carries on after
// it.
void Click(QWidget* window, int id)
{
    auto* button = qobject_cast<QPushButton*>(ControlIds::Find(window, id));
    ASSERT_NE(button, nullptr);
    button->click();
}

// Runs check on the modal dialog that opens next, then lets run() return.
template <typename Dialog, typename Check>
void OnNextModal(Check check)
{
    // The timer fires once an event loop runs, which is the one of the modal dialog. So this must
    // be called before the blocking call, and check must close the dialog or that call does not
    // return. The check is copied, but whatever it captures by reference must still be alive then.
    QTimer::singleShot(0, [check] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        check(dialog);
    });
}

TEST(LockHinweisDlg, ShowsTheHolderOfARefusedLock)
{
    UiTestApp app;
    app.SetPermission(false, true); // the main program runs view-only
    const fs::path data = app.Folder() / "data";
    // The lock file names another computer and user than the identity set below, which is why
    // Lock() is refused.
    RecordsTestFolder::Put(data / "lock.lck", "[ws-b][bernd][12.05.2024 08:15:00][/opt/qalo/trelmo]");
    CLock lock;
    lock.SetIdentity("ws-a", "anna", "/opt/qalo/trelmo");
    ASSERT_FALSE(lock.Lock(data));

    // The checks sit in a callback, so without this flag the test would pass even if the dialog
    // had not opened.
    bool seen = false;
    OnNextModal<CLockHinweisDlg>([&](CLockHinweisDlg* dialog) {
        seen = true;
        EXPECT_EQ(dialog->windowTitle(), "Zugriff verweigert");
        const std::pair<int, QString> values[] = {
            {CLockHinweisDlg::IdUser, "bernd"},
            {CLockHinweisDlg::IdComputer, "ws-b"},
            {CLockHinweisDlg::IdStartTime, "12.05.2024 08:15:00"},
            {CLockHinweisDlg::IdProgramPath, "/opt/qalo/trelmo"},
            {CLockHinweisDlg::IdLockFile, QString::fromStdString((data / "lock.lck").string())},
        };
        for (const auto& [id, text] : values) {
            auto* label = qobject_cast<CLabel*>(ControlIds::Find(dialog, id));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), text);
            EXPECT_EQ(label->font().weight(), QFont::Bold);
        }
        EXPECT_TRUE(Enabled(dialog, IDOK)) << "its one button works in the view-only program";
        EXPECT_EQ(Text(dialog, IDOK), "OK");
        Click(dialog, IDOK);
    });
    CLockHinweisDlg::ShowRefusal(lock);
    EXPECT_TRUE(seen);
    // A refused lock and its notice must leave the holder's file as it was.
    EXPECT_EQ(RecordsTestFolder::Get(data / "lock.lck"), "[ws-b][bernd][12.05.2024 08:15:00][/opt/qalo/trelmo]");
}

TEST(KundeNeuAendernDlg, CaptionAndNameExchange)
{
    UiTestApp app;
    CKundeNeuAendernDlg dialog;
    // Both members are set before show(), after which the title and the edit field carry them. The
    // way back is the OK click, which writes the edited text to m_name.
    dialog.m_caption = "Kundenbezeichung ändern";
    dialog.m_name = "Müller";
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Kundenbezeichung ändern"));
    auto* edit = qobject_cast<QLineEdit*>(ControlIds::Find(&dialog, CKundeNeuAendernDlg::kNameEditId));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QString::fromUtf8("Müller"));
    // The outer blanks and the ampersand must come back unchanged: this dialog does not trim.
    // Trimming shows up in the management dialog, where "  Mitte  " is listed as "Mitte".
    edit->setText(QStringLiteral(" Müller & Söhne "));
    Click(&dialog, IDOK);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_name, " Müller & Söhne ");
}

// The management dialog with the name dialog answered from a script.
class ScriptedKundenDlg : public CKundenVerwaltungDlg
{
public:
    using CKundenVerwaltungDlg::CKundenVerwaltungDlg;
    std::deque<std::optional<std::string>> names;           // nullopt: cancelled
    std::vector<std::pair<std::string, std::string>> asked; // caption, name offered

protected:
    // Logs the request first, so cancelled prompts are recorded too. An exhausted script acts like
    // a cancel, and a cancel leaves name alone. With names = {nullopt, "X"} the first call returns
    // false and the second gives "X".
    bool AskName(const std::string& caption, std::string& name) override
    {
        asked.emplace_back(caption, name);
        if (names.empty() || !names.front()) {
            if (!names.empty())
                names.pop_front();
            return false;
        }
        name = *names.front();
        names.pop_front();
        return true;
    }
};

QStringList Names(const CKundenVerwaltungDlg& dialog)
{
    QStringList names;
    for (int i = 0; i < dialog.List()->topLevelItemCount(); ++i)
        names << dialog.List()->topLevelItem(i)->text(0);
    return names;
}

// The file lists zeta before Alpha, so a dialog that merely kept the file's order would fail the
// sorting check.
const std::string kFile = "VERSION=001\r\nDATA_START\r\n~K2$~zeta$\r\n~K1$~Alpha$\r\nDATA_STOP\r\n";

TEST(KundenVerwaltungDlg, ListAndEditing)
{
    UiTestApp app;
    const fs::path data = app.Folder() / "data";
    RecordsTestFolder::Put(CCustomerFile::PathIn(data), kFile);
    RecordingMessageBox boxes;
    ScriptedKundenDlg dialog(data, "12", "3");
    dialog.show();
    EXPECT_EQ(Names(dialog), (QStringList{"Alpha", "zeta"})) << "sorted by name, whatever the file's order";
    EXPECT_TRUE(dialog.List()->isColumnHidden(1));
    EXPECT_EQ(dialog.List()->headerItem()->text(0), "Kundenbezeichung");

    // One entry is used up per click: the first click gets only blanks and changes nothing, the
    // second adds "Mitte" without its outer blanks.
    dialog.names = {std::string("   "), std::string("  Mitte  ")};
    Click(&dialog, CKundenVerwaltungDlg::IdNew);
    EXPECT_FALSE(dialog.Model().Changed()) << "a name of blanks adds nothing";
    Click(&dialog, CKundenVerwaltungDlg::IdNew);
    EXPECT_EQ(Names(dialog), (QStringList{"Alpha", "Mitte", "zeta"}));
    EXPECT_EQ(dialog.asked.at(0).first, "neuer Kunde");
    EXPECT_EQ(dialog.asked.at(0).second, "");

    dialog.List()->setCurrentItem(dialog.List()->topLevelItem(0));
    dialog.names = {std::string("Zulu")};
    emit dialog.List()->itemDoubleClicked(dialog.List()->topLevelItem(0), 0);
    EXPECT_EQ(dialog.asked.back(), (std::pair<std::string, std::string>{"Kundenbezeichung ändern", "Alpha"}));
    // The renamed customer moves from the first row to the last. Case is ignored in the order, as
    // a plain byte comparison would put "Zulu" before "zeta".
    EXPECT_EQ(Names(dialog), (QStringList{"Mitte", "zeta", "Zulu"}));

    struct DeleteCase
    {
        MsgResult answer;
        int rowsAfter;
    };
    // The cases share one dialog and depend on their order. No and Cancel keep all three rows, so
    // "Mitte" is still in row 0 when Yes removes it and leaves two.
    for (const DeleteCase& c :
         {DeleteCase{MsgResult::No, 3}, DeleteCase{MsgResult::Cancel, 3}, DeleteCase{MsgResult::Yes, 2}}) {
        boxes.Clear();
        boxes.Script({c.answer});
        dialog.List()->setCurrentItem(dialog.List()->topLevelItem(0));
        Click(&dialog, CKundenVerwaltungDlg::IdDelete);
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].text, "Kunde 'Mitte' wirklich löschen?");
        EXPECT_EQ(boxes.Calls()[0].caption, "Kunde löschen");
        EXPECT_EQ(boxes.Calls()[0].flags, MsgYesNoCancel | MsgIconQuestion);
        EXPECT_EQ(dialog.List()->topLevelItemCount(), c.rowsAfter);
    }
    EXPECT_EQ(boxes.BadAnswers(), 0);
}

TEST(KundenVerwaltungDlg, ClosingAsksAboutUnsavedChanges)
{
    struct Case
    {
        const char* meaning;
        bool change;
        bool unwritable;
        std::vector<MsgResult> answers;
        // Counts all message boxes, not just the save question: the unwritable case expects 2, the
        // question and then the error report.
        size_t questions;
        bool closed;
        bool fileHasNewCustomer;
    };
    const Case cases[] = {
        {"no change closes at once", false, false, {}, 0, true, false},
        {"Cancel keeps it open", true, false, {MsgResult::Cancel}, 1, false, false},
        {"No closes without saving", true, false, {MsgResult::No}, 1, true, false},
        {"Yes saves and closes", true, false, {MsgResult::Yes}, 1, true, true},
        {"Yes with an unwritable file reports and stays", true, true, {MsgResult::Yes}, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        UiTestApp app;
        const fs::path data = app.Folder() / "data";
        const fs::path file = CCustomerFile::PathIn(data);
        RecordsTestFolder::Put(file, kFile);
        RecordingMessageBox boxes;
        ScriptedKundenDlg dialog(data, "12", "3");
        dialog.show();
        if (c.change) {
            dialog.names = {std::string("Neu GmbH")};
            Click(&dialog, CKundenVerwaltungDlg::IdNew);
        }
        // A directory under the file's name makes writing fail without touching permissions. It is
        // swapped in only after the dialog has loaded the customers, and the file's bytes cannot
        // be read back in this case.
        if (c.unwritable) {
            fs::remove(file);
            fs::create_directory(file);
        }
        boxes.Script(c.answers);
        dialog.reject(); // Escape
        EXPECT_EQ(boxes.Calls().size(), c.questions);
        if (c.questions > 0) {
            EXPECT_EQ(boxes.Calls()[0].text, "Änderungen speichern?");
        }
        EXPECT_EQ(!dialog.isVisible(), c.closed);
        if (!c.unwritable) {
            const std::string bytes = RecordsTestFolder::Get(file);
            EXPECT_EQ(bytes.find("Neu GmbH") != std::string::npos, c.fileHasNewCustomer) << bytes;
        }
    }
}

// A program folder with three plants; the first has a data folder.
class PlantDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directories(Werke());
        RecordsTestFolder::Put(Werke() / "werke.dat",
                               "W1|Nord|3|Muster|12\r\nW2|Alpha|4|Muster|12\r\nW3|Mitte|5|Beta|13\r\n");
        // W2 and W3 get no such file, so they start without a data folder and cannot be opened.
        RecordsTestFolder::Put(Werke() / "W1_datapfad.dat", (m_app.Folder() / "data").string() + "\r\n");
    }
    fs::path Program() const { return m_app.Folder() / "programm"; }
    fs::path Werke() const { return Program() / "werkeauswahl"; }

    // A left click at x pixels into a row's cell.
    static void ClickCell(CWerkauswahlListCtrl* list, int row, int column, int x)
    {
        // visualRect gives viewport coordinates, so both events go to the viewport and not to the
        // list itself. The release reports no button as still held, as Qt expects.
        const QRect cell = list->visualRect(list->model()->index(row, column));
        const QPoint at(cell.left() + x, cell.center().y());
        QMouseEvent press(QEvent::MouseButtonPress, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &release);
    }

    UiTestApp m_app;
};

TEST_F(PlantDialogTest, NoPlantsNoDialog)
{
    // Replaces the plants from SetUp with an empty list. DoModal() must then return by itself,
    // since nothing is queued here to close a dialog.
    RecordsTestFolder::Put(Werke() / "werke.dat", "");
    CWerkauswahlDlg dialog(Program());
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(dialog.HadNoRows());
    EXPECT_FALSE(RecordsTestFolder::Exists(Werke() / "configmap.dat"));
}

TEST_F(PlantDialogTest, OrderButtonsAndHeaderSorting)
{
    m_app.SetPermission(false, true);
    CWerkauswahlDlg dialog(Program());
    dialog.show();
    EXPECT_EQ(Text(&dialog, IDOK), QString::fromUtf8("Gewähltes Werk öffnen"))
        << "not blanked in the view-only program";
    EXPECT_FALSE(Enabled(&dialog, IDOK));
    EXPECT_FALSE(Enabled(&dialog, CWerkauswahlDlg::IdOwnOrder));
    EXPECT_TRUE(dialog.List()->isColumnHidden(0));

    dialog.SelectRow(0);
    EXPECT_TRUE(Enabled(&dialog, IDOK)) << "the selected plant has a data folder";
    // Row 2 is W3, which lacks a data folder. Moving it up turns the order W1, W2, W3 into W1, W3,
    // W2.
    dialog.SelectRow(2);
    EXPECT_FALSE(Enabled(&dialog, IDOK));
    Click(&dialog, CWerkauswahlDlg::IdUp);
    EXPECT_EQ(dialog.Model().Row(1).Key, "W3");
    EXPECT_EQ(dialog.SelectedRow(), 1) << "the selection moves with the plant";

    // Sorting by name gives Alpha, Mitte, Nord and blocks moving, since the rows no longer show
    // the user's own order. IdOwnOrder brings W1, W3, W2 back, with Mitte in row 1.
    dialog.List()->header()->sectionClicked(1);
    EXPECT_TRUE(Enabled(&dialog, CWerkauswahlDlg::IdOwnOrder));
    EXPECT_FALSE(Enabled(&dialog, CWerkauswahlDlg::IdUp));
    EXPECT_FALSE(Enabled(&dialog, CWerkauswahlDlg::IdDown));
    EXPECT_EQ(dialog.List()->topLevelItem(0)->text(1), "Alpha (4)");
    Click(&dialog, CWerkauswahlDlg::IdOwnOrder);
    EXPECT_EQ(dialog.List()->topLevelItem(1)->text(1), "Mitte (5)");
    EXPECT_TRUE(Enabled(&dialog, CWerkauswahlDlg::IdUp));

    dialog.reject();
    // The own order is stored even when the dialog is dismissed, and the header sorting leaves no
    // trace in it. The hex escape ends at the W, which is no hex digit.
    EXPECT_NE(RecordsTestFolder::Get(Werke() / "configmap.dat").find("REIHENFOLGE\xB0W1,W3,W2"), std::string::npos);
}

TEST_F(PlantDialogTest, TheDotsButtonChoosesAFolder)
{
    RecordingFileDialog folders;
    RecordingMessageBox boxes;
    CWerkauswahlDlg dialog(Program());
    dialog.show();
    // Lets pending layout and paint events run, so that the cell rectangles used for the clicks
    // are final.
    QApplication::processEvents();
    const int column = CWerkauswahlListCtrl::kDataFolderColumn;

    ClickCell(dialog.List(), 1, column, 40); // beside the button: nothing
    EXPECT_TRUE(folders.Calls().empty());

    // This is the folder W1 already uses, so the choice is turned down with a message and no path
    // file is written for W2.
    const std::string used = (m_app.Folder() / "data").string();
    folders.AnswerPath(used);
    ClickCell(dialog.List(), 1, column, 5);
    ASSERT_EQ(folders.Calls().size(), 1u);
    EXPECT_EQ(folders.Calls()[0].request.title, "Bitte Datenverzeichnis auswählen:");
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_NE(boxes.Calls()[0].text.find("wird bereits von einem anderen Werk genutzt"), std::string::npos);
    EXPECT_FALSE(RecordsTestFolder::Exists(Werke() / "W2_datapfad.dat"));

    // The red request to choose a folder, where the plant has none.
    QImage image = dialog.List()->viewport()->grab().toImage();
    const QRect cell = dialog.List()->visualRect(dialog.List()->model()->index(1, column));
    bool red = false;
    // The scan starts behind the button, where the text begins, and stops at the first clearly red
    // pixel. The thresholds leave room for smoothed glyph edges.
    for (int x = cell.left() + CWerkauswahlListCtrl::kTextOffset; x < cell.right() && !red; ++x) {
        for (int y = cell.top(); y <= cell.bottom() && !red; ++y) {
            const QColor pixel = image.pixelColor(x, y);
            red = pixel.red() > 180 && pixel.green() < 80 && pixel.blue() < 80;
        }
    }
    EXPECT_TRUE(red);

    // A free folder is accepted: the path file, the cell's text and the OK button all follow from
    // this one choice.
    folders.AnswerPath("/daten/alpha");
    ClickCell(dialog.List(), 1, column, 5);
    EXPECT_EQ(RecordsTestFolder::Get(Werke() / "W2_datapfad.dat"), "/daten/alpha\r\n");
    EXPECT_EQ(dialog.List()->topLevelItem(1)->text(column), "/daten/alpha");
    dialog.SelectRow(1);
    EXPECT_TRUE(Enabled(&dialog, IDOK));

    folders.AnswerPath("/daten/mitte");
    ClickCell(dialog.List(), 2, column, 5);
    EXPECT_EQ(folders.Calls().back().request.initialPath, "/daten/alpha") << "starts at the last folder chosen";
}

TEST_F(PlantDialogTest, OpeningAPlantSwitchesTheProgramToIt)
{
    const fs::path south = m_app.Folder() / "sued";
    fs::create_directories(south);
    RecordsTestFolder::Put(south / "qalo.ini", "[General]\r\nLangCode=fr\r\n");
    // W3 gets its own data folder whose ini asks for French, so opening that plant shows in the
    // path file, the settings and the language.
    RecordsTestFolder::Put(Werke() / "W3_datapfad.dat", south.string() + "\r\n");
    m_app.App().SetProgramFolder(Program());
    // The language and the current directory belong to the whole process and outlive this test, so
    // both are put back at the end.
    const std::string savedLanguage = Language().LanguageCode;
    const fs::path savedFolder = fs::current_path();

    // Queued before Run(), which blocks until the dialog closes. Row 2 is W3, the last line of
    // werke.dat.
    OnNextModal<CWerkauswahlDlg>([](CWerkauswahlDlg* dialog) {
        dialog->SelectRow(2);
        Click(dialog, IDOK);
    });
    EXPECT_EQ(CWerkauswahlDlg::Run(m_app.App()), CWerkauswahlDlg::Choice::Opened);
    EXPECT_EQ(RecordsTestFolder::Get(Program() / "datapfad.dat"), south.string() + "\r\n");
    EXPECT_EQ(m_app.App().Settings.DataFolder, south.string());
    EXPECT_EQ(Language().LanguageCode, "fr");

    OnNextModal<CWerkauswahlDlg>([](CWerkauswahlDlg* dialog) { dialog->reject(); });
    EXPECT_EQ(CWerkauswahlDlg::Run(m_app.App()), CWerkauswahlDlg::Choice::Cancelled);
    Language().LanguageCode = savedLanguage;
    fs::current_path(savedFolder);
}

} // namespace

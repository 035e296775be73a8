// The dialogs of the record commands and settings as a user meets them: the new-test dialog on
// the sample catalogue, the general settings' line layouts and the help window. With
// QALO_SHOT_DIR set, each saves its picture there.
#include "common/AppSettings.h"
#include "common/LanguageGlobals.h"
#include "common/kurve/MaterialRecord.h"
#include "common/kurve/ui/MaterialListCtrl.h"
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/HilfeDlg.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/SampleData.h"
#include "tests/support/UiTestApp.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/shell/MainProgramState.h"
#include "trelmo/shell/ShellHelpers.h"
#include "trelmo/ui/EinstellungenAllgDlg.h"
#include "trelmo/ui/NeuDlg.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Drives three dialogs through real widget events and checks what they show, refuse and store. The
// fixture copies the sample folder into the test application's data folder and sets the plant and
// the numbers in use, because the new-test dialog reads both. Each test then finds controls by ID,
// sets or clicks them, and reads the outcome from the record, the dialog's settings or the help
// text. Message boxes land in a recorder, so a refusal is checked by its text. Shoot runs pending
// events even when it saves no picture.
void Shoot(QWidget* window, const char* name)
{
    QApplication::processEvents();
    if (const char* folder = std::getenv("QALO_SHOT_DIR")) {
        EXPECT_TRUE(window->grab().toImage().save(QString::fromUtf8(folder) + QLatin1Char('/') + QLatin1String(name)));
    }
}

// Walks the rows from the top and makes the first one with this designation current, skipping rows
// that have no record. A name that is not found is reported as a non-fatal failure, so the test
// runs on without a choice.
void SelectMaterial(CMaterialListCtrl* list, const std::string& name)
{
    for (int row = 0; row < list->RowCount(); ++row) {
        if (list->RecordAt(row) && list->RecordAt(row)->GetValue("BEZEICHNUNG") == name) {
            list->setCurrentIndex(list->model()->index(row, 0));
            return;
        }
    }
    ADD_FAILURE() << name;
}

class CommandDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The recursive option is needed to bring subfolders along; the tests then work on the
        // copy and leave the source folder as it is.
        fs::copy(SourceRoot() / "data" / "pordex", DataFolder() / "pordex", fs::copy_options::recursive);
        MainProgramState& state = MainState();
        // Numbers 12 and 3 form the prefix "12-3-" that the dialog shows in control 1063.
        state.Plant = PlantIdentity{"12", "Rheinkies Baustoffe GmbH", "3", "Kieswerk Rheinau"};
        // The one number already taken: typing 0815 behind the prefix "12-3-" gives exactly this
        // entry.
        state.KnownTestNumbers = {"12-3-0815"};
        state.KnownRecordIds.clear();
    }
    fs::path DataFolder() { return m_app.App().Settings.DataFolder; }

    UiTestApp m_app;
    RecordingMessageBox m_messages;
};

} // namespace

TEST_F(CommandDialogsTest, NewTestDialogRefusesUntilNumberAndMaterialAreRightThenFillsTheRecord)
{
    CVersuch record;
    CNeuDlg dialog(record, DataFolder());
    dialog.show();
    EXPECT_EQ(GetDlgItemText(&dialog, 1063), "12-3-");
    EXPECT_EQ(GetDlgItemText(&dialog, 1060), "Kieswerk Rheinau");
    EXPECT_EQ(dialog.DefinedList()->RowCount(), 10);
    EXPECT_TRUE(dialog.DefinedList()->isVisible());
    EXPECT_FALSE(dialog.RailwayList()->isVisible());
    // Chosen before the number checks, so the number is the only thing wrong in the refusals
    // below.
    SelectMaterial(dialog.DefinedList(), "Kies 2/8 gewaschen");
    Shoot(&dialog, "new-test-dialog.png");

    auto* number = qobject_cast<QLineEdit*>(ControlIds::Find(&dialog, CNeuDlg::kNumberId));
    ASSERT_NE(number, nullptr);
    struct Step
    {
        const char* number;
        const char* message;
    } const steps[] = {
        {"", "Es muss noch eine Prüfnummer angegeben werden!"},
        {"0815", "Die Prüfnummer ist bereits vergeben!"},
    };
    for (const Step& step : steps) {
        m_messages.Clear();
        number->setText(QString::fromUtf8(step.number));
        // click() does not move the focus as a mouse press would, so the focus is moved to the
        // button first.
        ControlIds::Find(&dialog, IDOK)->setFocus();
        qobject_cast<QAbstractButton*>(ControlIds::Find(&dialog, IDOK))->click();
        // Must be fatal: the next line reads the first call, which would not exist if no message
        // came.
        ASSERT_EQ(m_messages.Calls().size(), 1u) << step.number;
        EXPECT_EQ(m_messages.Calls()[0].text, step.message);
        EXPECT_TRUE(dialog.isVisible());
        // A refused OK must leave the record untouched, not half filled.
        EXPECT_TRUE(record.GetField(Fld::MaterialLine).empty());
    }
    // A paste cannot bring in characters the record's separators would break on.
    QApplication::clipboard()->setText(QStringLiteral("08|16"));
    // Emptied first so that the field afterwards holds only what the paste let through: "08|16"
    // loses its separator and becomes "0816".
    number->clear();
    number->setFocus();
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(number, &paste);
    EXPECT_EQ(number->text(), QStringLiteral("0816"));

    // The railway list holds its own materials; none chosen there yet.
    qobject_cast<QRadioButton*>(ControlIds::Find(&dialog, CNeuDlg::kRailwayChoiceId))->click();
    EXPECT_TRUE(dialog.RailwayList()->isVisible());
    EXPECT_FALSE(dialog.DefinedList()->isVisible());
    m_messages.Clear();
    // 12-3-0816 is free, so the missing railway material is the only reason left to refuse.
    number->setText(QStringLiteral("0816"));
    qobject_cast<QAbstractButton*>(ControlIds::Find(&dialog, IDOK))->click();
    ASSERT_EQ(m_messages.Calls().size(), 1u);
    EXPECT_EQ(m_messages.Calls()[0].text, "Ein Material muss ausgewählt sein!");

    // No material is selected again here: the choice made in the defined list at the start must
    // have survived the switch to the railway list and back.
    qobject_cast<QRadioButton*>(ControlIds::Find(&dialog, CNeuDlg::kDefinedChoiceId))->click();
    qobject_cast<QAbstractButton*>(ControlIds::Find(&dialog, IDOK))->click();
    EXPECT_EQ(dialog.result(), IDOK);
    EXPECT_EQ(record.GetFieldPart(Fld::Basic, Basic::TestNumber), "12-3-0816");
    // A find result of 0 means the line begins with this text; what follows it is not checked.
    EXPECT_EQ(record.GetFieldPart(Fld::MaterialLine, 0).find("SDM;;Kies 2/8 gewaschen;"), 0u);

    // Reassigning offers only materials of the record's tower and keeps the number.
    CNeuDlg reassign(record, DataFolder());
    reassign.show();
    EXPECT_EQ(reassign.windowTitle(), QStringLiteral("Materialzuordnung ändern"));
    EXPECT_FALSE(ControlIds::Find(&reassign, CNeuDlg::kNumberId)->isEnabled());
    EXPECT_EQ(GetDlgItemText(&reassign, 1063), "");
    // The record filled above now has a material, which puts the same dialog into its reassigning
    // form: one row remains of the ten offered before.
    ASSERT_EQ(reassign.DefinedList()->RowCount(), 1);
    EXPECT_EQ(reassign.DefinedList()->RecordAt(0)->GetValue("BEZEICHNUNG"), "Kies 2/8 gewaschen");
}

TEST_F(CommandDialogsTest, GeneralSettingsOfferTheStyleOnlyForThinLines)
{
    AppSettings settings = m_app.App().Settings;
    m_app.App().LoadSettings(settings);
    // Layout 5 starts with style 2 and width factor 1, the thin line for which a style may be
    // chosen.
    settings.LinePenStyle[5] = 2;
    settings.LineWidthFactor[5] = 1;
    // Taken after the two changes above, so it holds what the dialog was given.
    const AppSettings before = settings;
    CEinstellungenAllgDlg dialog(settings);
    dialog.show();
    Shoot(&dialog, "settings-dialog.png");
    EXPECT_EQ(ControlIds::Find(&dialog, CEinstellungenAllgDlg::SwatchId(1)), nullptr); // layout 1 is not offered
    EXPECT_EQ(ControlIds::Find(&dialog, 1026), dialog.WidthCombo(5));
    EXPECT_EQ(ControlIds::Find(&dialog, 1033), dialog.StyleCombo(5));
    EXPECT_EQ(ControlIds::Find(&dialog, 1053), dialog.WidthCombo(16));
    EXPECT_EQ(ControlIds::Find(&dialog, 1054), dialog.StyleCombo(16));

    EXPECT_TRUE(dialog.StyleCombo(5)->isEnabled());
    // The combo index is one less than the factor: index 2 is "3-fach", index 0 the single width.
    dialog.WidthCombo(5)->setCurrentIndex(2); // "3-fach"
    EXPECT_FALSE(dialog.StyleCombo(5)->isEnabled());
    dialog.WidthCombo(5)->setCurrentIndex(0);
    EXPECT_TRUE(dialog.StyleCombo(5)->isEnabled());
    // Disabling the style must not reset it: 2 is still selected after the width went to 3 and
    // back.
    EXPECT_EQ(dialog.StyleCombo(5)->currentData().toInt(), 2);

    // The data folder's "?" shows how to back it up.
    std::string topic;
    // Queued before the click because the click returns only once the modal help window is closed;
    // the timer fires inside that window's event loop, notes the topic and closes it. If no help
    // window is active, the topic stays empty and the check below fails.
    QTimer::singleShot(0, [&topic] {
        if (auto* help = qobject_cast<CHilfeDlg*>(QApplication::activeModalWidget())) {
            topic = help->Topic;
            help->reject();
        }
    });
    dialog.findChild<QPushButton*>(QStringLiteral("backupHelp"))->click();
    EXPECT_EQ(topic, "backup");

    dialog.WidthCombo(0)->setCurrentIndex(1); // "2-fach"
    qobject_cast<QAbstractButton*>(ControlIds::Find(&dialog, IDOK))->click();
    EXPECT_EQ(dialog.Settings.LineWidthFactor[0], 2);
    // Layout 1 has no controls in the dialog, so OK must hand its width, style and colour back
    // unchanged.
    EXPECT_EQ(dialog.Settings.LineWidthFactor[1], before.LineWidthFactor[1]);
    EXPECT_EQ(dialog.Settings.LinePenStyle[1], before.LinePenStyle[1]);
    EXPECT_EQ(dialog.Settings.LineColor[1], before.LineColor[1]);
    EXPECT_EQ(dialog.Settings.LinePenStyle[5], 2);
}

TEST_F(CommandDialogsTest, HelpWindowShowsTheTopicsFileAndStaysEmptyWithoutOne)
{
    fs::path programFolder;
    ASSERT_TRUE(GetProgramFolder(programFolder));
    std::error_code ec;
    // An existing folder is no error here, and the error code is not looked at; if the folder
    // could not be made, the copying below throws.
    fs::create_directories(programFolder / "hlp", ec);
    for (const char* topic : {"tipps_und_tricks.rtf", "backup.rtf", "tipps_und_tricks-en.rtf", "backup-en.rtf"})
        fs::copy_file(SourceRoot() / "trelmo" / "hlp" / topic, programFolder / "hlp" / topic,
                      fs::copy_options::overwrite_existing);

    // No topic is set, so this also checks that the tips are the default.
    CHilfeDlg tips;
    tips.show();
    EXPECT_NE(tips.TextView()->toPlainText().indexOf(QStringLiteral("Neue Prüfnummer")), -1);
    Shoot(&tips, "help-window.png");

    CHilfeDlg backup;
    // Set before show(), which is when the window reads its file.
    backup.Topic = "backup";
    backup.show();
    EXPECT_NE(backup.TextView()->toPlainText().indexOf(QStringLiteral("data.db.01")), -1);

    CHilfeDlg missing;
    missing.Topic = "no_such_topic";
    missing.show();
    // An unknown topic gives an empty view; the last check of this test confirms that it raises no
    // message either.
    EXPECT_TRUE(missing.TextView()->toPlainText().isEmpty());

    // In English the English text; in a language without its own text the German one. The
    // dialog is made in German: only the file it reads changes with the language.
    const std::string savedCode = Language().LanguageCode;
    struct Case
    {
        const char* code;
        const char* topic;
        const char* expected;
    };
    CHilfeDlg help;
    // "nb" has no help file among those copied, so it must fall back to the same German text that
    // "de" gets.
    for (const Case& c : {Case{"en", "tipps_und_tricks", "New test number"}, Case{"en", "backup", "Restoring"},
                          Case{"nb", "backup", "Zurückholen"}, Case{"de", "backup", "Zurückholen"}}) {
        Language().LanguageCode = c.code;
        help.Topic = c.topic;
        EXPECT_TRUE(help.LoadHelpFile()) << c.code << " " << c.topic;
        EXPECT_NE(help.TextView()->toPlainText().indexOf(QString::fromUtf8(c.expected)), -1)
            << c.code << " " << c.topic;
    }
    // The language is shared by the whole process; the loop uses only non-fatal checks, so a
    // failed case still reaches this line.
    Language().LanguageCode = savedCode;
    EXPECT_TRUE(m_messages.Calls().empty());
}

// Tab into the material list with nothing chosen: the row the list shows as current is the one
// chosen, so Return takes it instead of asking for a material.
TEST_F(CommandDialogsTest, NewTestDialogChoosesTheRowTabShowsAsCurrent)
{
    CVersuch record;
    CNeuDlg dialog(record, DataFolder());
    dialog.show();
    // Focus changes take effect only in the active window.
    QApplication::setActiveWindow(&dialog);
    auto* number = qobject_cast<QLineEdit*>(ControlIds::Find(&dialog, CNeuDlg::kNumberId));
    ASSERT_NE(number, nullptr);
    number->setText(QStringLiteral("12-3-0817"));
    CMaterialListCtrl* list = dialog.DefinedList();
    // Precondition of the test: a choice already present would hide whether Tab made one.
    ASSERT_EQ(list->GetSelectedRecord(), nullptr);
    // The reason tells the list that the focus came by Tab, as from the keyboard.
    list->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(list->currentIndex().isValid()) << "the list shows no current row after Tab";
    const MaterialRecord* shown = list->RecordAt(list->currentIndex().row());
    ASSERT_NE(shown, nullptr);
    // Compares pointers: the chosen record must be the very one in the current row, not just one
    // with an equal name.
    EXPECT_EQ(list->GetSelectedRecord(), shown);
    m_messages.Clear();
    qobject_cast<QAbstractButton*>(ControlIds::Find(&dialog, IDOK))->click();
    // The streamed part is evaluated only when the check fails, so the first call is not read from
    // an empty list.
    EXPECT_TRUE(m_messages.Calls().empty()) << m_messages.Calls()[0].text;
    EXPECT_EQ(dialog.result(), IDOK);
    EXPECT_EQ(record.GetFieldPart(Fld::MaterialLine, 0).find("SDM;;" + shown->GetValue("BEZEICHNUNG") + ";"), 0u);
}

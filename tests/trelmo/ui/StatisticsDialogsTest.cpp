// The statistics dialog, the calendar-week picker and the mix-file manager as a user meets
// them. With QALO_SHOT_DIR set, each saves its picture there.
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/PersListCtrl.h"
#include "tests/support/FaultyFileOps.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/TestFolder.h"
#include "tests/support/UiTestApp.h"
#include "trelmo/ui/KWwaehlenDlg.h"
#include "trelmo/ui/StatistikDlg.h"
#include "trelmo/ui/ZelkungsverwaltungDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Pending events run first so that the window is laid out before it is grabbed; without
// QALO_SHOT_DIR this is all the function does. A picture that cannot be saved fails the test, so
// the folder has to exist beforehand.
void Shoot(QWidget* window, const char* name)
{
    QApplication::processEvents();
    if (const char* folder = std::getenv("QALO_SHOT_DIR")) {
        EXPECT_TRUE(window->grab().toImage().save(QString::fromUtf8(folder) + QLatin1Char('/') + QLatin1String(name)));
    }
}

QString Text(QWidget* window, int id)
{
    return ToQ(GetDlgItemText(window, id));
}

// Builds the least a mix file needs here: the designation and the summary line, whose parts are
// separated by "|". The duplicate check later reads the designation back from the file.
std::string MixFile(const std::string& name, const std::string& summary)
{
    return "BEZEICHNUNG=[" + name + "]\r\nLISTCTRLDATEN=[" + summary + "]\r\n";
}

} // namespace

// Material mode with a week taken from the picker, the third customer and dry sievings. The
// dialog works also where records may not be edited.
TEST(StatisticsDialogsTest, MaterialStatisticsDialogBuildsTheFilter)
{
    UiTestApp app;
    app.SetPermission(false, false);
    const fs::path data = app.App().Settings.DataFolder;
    // The customer file is in Windows-1252, where \xFC is "ü". The literal is split right after it
    // because a hex escape takes in every hex digit that follows, and the "d" of "Süd" is one. The
    // file is written before the dialog is constructed.
    TestFolder::Put(data / "kunden.dat",
                    "VERSION=001\r\nDATA_START\r\n~K1$~Bau Nord$\r\n~K2$~Bau S\xFC"
                    "d$\r\n~K3$~Gleisbau Ost$\r\nDATA_STOP\r\n");
    CStatistikDlg dialog(data);
    CStatistikDlgModel& model = dialog.Model();
    model.MaterialMode = true;
    // Name and number alternate, operator first and then plant. The dialog shows them as
    // "Rheinkies (12) / Kieswerk Rheinau (3)", while the filter carries only the numbers 12 and 3.
    model.OperatorPlant = "Rheinkies|12|Kieswerk Rheinau|3";
    model.MaterialKey = "[SDM-X-1]";
    model.MaterialText = "Kies 2/16  (Gesteinskörnung)";
    model.TowerText = "16, 8, 2";
    // Both ends of the period count, so the same first and last day make a period of 1 day and not
    // 0.
    model.FirstDay = "20250505";
    model.LastDay = "20250505";
    dialog.show();
    Shoot(&dialog, "statistics-material.png");

    EXPECT_EQ(dialog.windowTitle(), "Materialstatistik erstellen");
    EXPECT_EQ(Text(&dialog, CStatistikDlg::IdMaterial), "Kies 2/16  (Gesteinskörnung)");
    EXPECT_EQ(Text(&dialog, CStatistikDlg::IdOperator), " Rheinkies (12) / Kieswerk Rheinau (3)");
    EXPECT_EQ(Text(&dialog, CStatistikDlg::IdPeriod), "Der Zeitraum umfasst 1 Tag");
    auto* ok = qobject_cast<QPushButton*>(dialog.GetDlgItem(IDOK));
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_FALSE(ok->text().isEmpty());

    // The last date before the first pulls the first along.
    auto* last = qobject_cast<QDateEdit*>(dialog.GetDlgItem(CStatistikDlg::IdLastDate));
    last->setDate(QDate(2025, 5, 1));
    EXPECT_EQ(qobject_cast<QDateEdit*>(dialog.GetDlgItem(CStatistikDlg::IdFirstDate))->date(), QDate(2025, 5, 1));
    // The change before left both dates on 1 May, so the first day is set anew. Monday 5 May to
    // Sunday 11 May 2025 is exactly calendar week 19, and the text then names the week instead of
    // counting 7 days.
    qobject_cast<QDateEdit*>(dialog.GetDlgItem(CStatistikDlg::IdFirstDate))->setDate(QDate(2025, 5, 5));
    last->setDate(QDate(2025, 5, 11));
    EXPECT_EQ(Text(&dialog, CStatistikDlg::IdPeriod), "19. KW");

    auto* customers = qobject_cast<QComboBox*>(dialog.GetDlgItem(CStatistikDlg::IdCustomer));
    // The file holds three customers and the box one entry more, which stands ahead of the last
    // customer; index 3 is therefore K3, the key expected in the filter.
    ASSERT_EQ(customers->count(), 4);
    customers->setCurrentIndex(3);
    qobject_cast<QRadioButton*>(dialog.GetDlgItem(CStatistikDlg::IdDry))->setChecked(true);
    ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // "M" stands for material mode, followed by the material key, operator and plant number, both
    // days, the customer key and, from the dry button, "T". The texts for material and tower serve
    // the display only and do not enter the filter.
    EXPECT_EQ(dialog.Filter(), "M|[SDM-X-1]|12|3|20250505|20250511|0|0|0|K3|T|");
}

// No kunden.dat is written and MaterialMode keeps its default, so both the customer box and the
// material group are expected to be disabled.
TEST(StatisticsDialogsTest, PeriodModeWithoutCustomerFile)
{
    UiTestApp app;
    CStatistikDlg dialog(app.App().Settings.DataFolder);
    dialog.Model().OperatorPlant = "Rheinkies|12|Kieswerk Rheinau|3";
    dialog.show();
    Shoot(&dialog, "statistics-period.png");
    EXPECT_EQ(dialog.windowTitle(), "Zeitraumstatistik erstellen");
    EXPECT_FALSE(dialog.GetDlgItem(CStatistikDlg::IdMaterialGroup)->isEnabled());
    EXPECT_FALSE(dialog.GetDlgItem(CStatistikDlg::IdCustomer)->isEnabled());
    qobject_cast<QPushButton*>(dialog.GetDlgItem(IDOK))->click();
    const std::string today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd")).toStdString();
    // Here the leading "T" means period mode. The operator number 12 appears twice because its
    // first occurrence fills the place that holds the material key in material mode. Days left
    // unset become today, and the customer and sieving fields stay empty.
    EXPECT_EQ(dialog.Filter(), "T|12|12|3|" + today + "|" + today + "|0|0|0|||");
}

// A long operator or material name is shown whole and from its start, not cut at the front.
TEST(StatisticsDialogsTest, LongNamesAreShownWhole)
{
    UiTestApp app;
    CStatistikDlg dialog(app.App().Settings.DataFolder);
    CStatistikDlgModel& model = dialog.Model();
    model.MaterialMode = true;
    model.OperatorPlant = "Rheinkies Baustoffe GmbH & Co. KG Niederlassung Oberrhein|12|Kieswerk Rheinau Nord|3";
    // This text is UTF-8, unlike the customer file, so "ü" takes two bytes. No split of the
    // literal is needed, since the "r" that follows is not a hex digit.
    model.MaterialText = "Frostschutzgemisch 0/32 gebrochen  (Baustoffgemisch f\xC3\xBCr Tragschichten)";
    model.TowerText = "0.063, 0.5, 1, 2, 4, 5.6, 8, 11.2, 16, 22.4, 31.5, 45, 63";
    dialog.show();
    // The layout has to be finished before the widths of the fields are measured.
    QApplication::processEvents();
    for (int id : {CStatistikDlg::IdOperator, CStatistikDlg::IdMaterial, CStatistikDlg::IdTower}) {
        auto* edit = qobject_cast<QLineEdit*>(dialog.GetDlgItem(id));
        ASSERT_NE(edit, nullptr);
        SCOPED_TRACE(edit->text().toStdString());
        // A line edit scrolls to keep its cursor visible, and setting a text puts the cursor at
        // the end. Only with the cursor back at 0 does a text that is too long show its beginning.
        EXPECT_EQ(edit->cursorPosition(), 0);
        EXPECT_GE(edit->contentsRect().width(), edit->fontMetrics().horizontalAdvance(edit->text()));
    }
}

TEST(StatisticsDialogsTest, WeekPickerOffersTheWeeksOfTheYear)
{
    UiTestApp app;
    app.SetPermission(false, false);
    // The picker starts with the year and week of the first date: 2 January 2025 lies in week 1,
    // which begins on 30 December 2024, hence row 0.
    CKWwaehlenDlg dialog(CivilDate{2025, 1, 2}, CivilDate{2026, 3, 1});
    dialog.show();
    Shoot(&dialog, "statistics-week.png");
    EXPECT_EQ(dialog.Years()->currentText(), "2025");
    ASSERT_EQ(dialog.Weeks()->count(), 52);
    EXPECT_EQ(dialog.Weeks()->item(0)->text(), "1. KW (30.12. - 5.1.)");
    EXPECT_EQ(dialog.Weeks()->currentRow(), 0);
    auto* take = qobject_cast<QPushButton*>(dialog.GetDlgItem(IDOK));
    EXPECT_TRUE(take->isEnabled());
    EXPECT_EQ(take->text(), "Ü&bernehmen");
    // Rows count from 0, so row 18 is week 19. Its Monday is 18 * 7 = 126 days after 30 December
    // 2024, which is 5 May 2025.
    dialog.Weeks()->setCurrentRow(18);
    take->click();
    EXPECT_EQ(dialog.Monday(), (CivilDate{2025, 5, 5}));
}

// The list, a sort, a duplicate, archiving and dearchiving, deleting, and a failing move.
TEST(StatisticsDialogsTest, MixFileManager)
{
    UiTestApp app;
    app.SetPermission(false, false);
    RecordingMessageBox box;
    const fs::path data = app.App().Settings.DataFolder;
    const fs::path archive = data / "archiv";
    TestFolder::Put(data / "zelk" / "240101120000.qlm", MixFile("Beton", "Beton|9|05.03.2024|C25/30"));
    TestFolder::Put(data / "zelk" / "240201120000.qlm", MixFile("Asphalt", "Asphalt|12|01.12.2023|AC 11 D S"));
    // The working file tmp.qlm must not be listed: three files are written, but two rows are
    // expected.
    TestFolder::Put(data / "zelk" / "tmp.qlm", MixFile("x", "x|1|01.01.2020|"));

    CZelkungsverwaltungDlg dialog(data, archive);
    dialog.show();
    Shoot(&dialog, "statistics-mixfiles.png");
    CPersListCtrl* list = dialog.List();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(1), "Asphalt");
    EXPECT_TRUE(dialog.GetDlgItem(IDOK)->isEnabled()); // "Schließen" also where records may not be edited
    EXPECT_FALSE(dialog.GetDlgItem(CZelkungsverwaltungDlg::IdDuplicate)->isEnabled());

    // The second click on the same column turns the order to ascending, which puts Asphalt before
    // Beton.
    dialog.OnColumnClick(1); // descending first
    dialog.OnColumnClick(1);
    EXPECT_EQ(list->topLevelItem(0)->text(1), "Asphalt");
    EXPECT_EQ(list->topLevelItem(1)->text(1), "Beton");

    list->topLevelItem(1)->setSelected(true);
    EXPECT_TRUE(dialog.GetDlgItem(CZelkungsverwaltungDlg::IdDuplicate)->isEnabled());
    dialog.OnDuplicate();
    ASSERT_EQ(list->topLevelItemCount(), 3);
    // The copy takes row 1, where the selected Beton stood. Duplicating does not sort again,
    // otherwise the copy would come after Beton.
    EXPECT_EQ(list->topLevelItem(1)->text(1), "KOPIE VON Beton");
    // The path is fetched while the copy still has a row; the checks after archiving and moving
    // back need it.
    const fs::path copy = dialog.PathOf(1);
    EXPECT_NE(TestFolder::Get(copy).find("BEZEICHNUNG=[KOPIE VON Beton]"), std::string::npos);

    // Archive the copy: gone from this list, in the archive folder.
    list->clearSelection();
    // Only the copy may be selected, because MoveSelected acts on the selection and a second row
    // would change the counts below.
    list->topLevelItem(1)->setSelected(true);
    dialog.MoveSelected();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_TRUE(TestFolder::Exists(archive / copy.filename()));
    // With true as third argument the manager lists the archive folder and moves files back to the
    // data folder. The two folders are passed in the same order as before.
    CZelkungsverwaltungDlg archived(data, archive, true);
    archived.show();
    EXPECT_EQ(archived.windowTitle(), "Zelkungsverwaltung Dearchivieren");
    EXPECT_FALSE(archived.GetDlgItem(CZelkungsverwaltungDlg::IdArchive)->isEnabled());
    ASSERT_EQ(archived.List()->topLevelItemCount(), 1);

    // Moving back fails: the row stays and the message names both files.
    FaultyFileOps failing(FaultyFileOps::Step::Rename);
    // The faulty operations go to this dialog alone; the first manager keeps its own.
    archived.SetFileOps(failing);
    archived.List()->topLevelItem(0)->setSelected(true);
    archived.MoveSelected();
    ASSERT_EQ(box.Calls().size(), 1u);
    // Searching with rfind from position 0 and expecting 0 means "starts with", so whatever the
    // message adds after the two paths is left open.
    EXPECT_EQ(box.Calls()[0].text.rfind("FEHLER:\nFolgende Datei konnte nicht verschoben werden:\n"
                                            + (archive / copy.filename()).string() + "\n" + copy.string(),
                                        0),
              0u);
    EXPECT_EQ(archived.List()->topLevelItemCount(), 1);
    archived.SetFileOps(FileOps::System());
    // Nothing is selected again here, so this also checks that the failed move kept the row's
    // selection.
    archived.MoveSelected();
    EXPECT_EQ(archived.List()->topLevelItemCount(), 0);
    EXPECT_TRUE(TestFolder::Exists(copy));

    // Delete, after the question is answered with Yes.
    dialog.FillList();
    // The first manager learns of the file moved back by the other one only through FillList,
    // which brings it from two rows to three.
    ASSERT_EQ(list->topLevelItemCount(), 3);
    list->topLevelItem(0)->setSelected(true);
    // The message of the failed move is dropped so that the count below covers the delete question
    // alone. The answer has to be scripted before OnDelete asks.
    box.Clear();
    box.Script({MsgResult::Yes});
    // The path is read before deleting, since afterwards row 0 belongs to another file.
    const fs::path first = dialog.PathOf(0);
    dialog.OnDelete();
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].text, "1 gewählte Zelkung(en) löschen ?");
    EXPECT_FALSE(TestFolder::Exists(first));
    EXPECT_EQ(list->topLevelItemCount(), 2);
}

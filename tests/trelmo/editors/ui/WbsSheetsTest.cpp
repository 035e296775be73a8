// The armourstone sheets offscreen: typing on the data pages recalculates, leaving the data
// page writes the sheet's field text (so the chart page sees it), the shape grid judges each
// stone, paging shows the stones by twenty, and the class table colours its rows. With
// QALO_EDITOR_PICTURES=<folder> each page is saved as a picture.
#include "common/ui/ControlIds.h"
#include "common/ui/QlGridCtrl.h"
#include "common/ui/QtMessageBoxHandler.h"
#include "common/StringTool.h"
#include "tests/support/HangLimit.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/UserInput.h"
#include "tests/trelmo/editors/ui/EditorDialogDriver.h"
#include "trelmo/editors/WbsMassModel.h"
#include "trelmo/editors/WbsSizeModel.h"
#include "trelmo/editors/ui/WBS1PropPage1.h"
#include "trelmo/editors/ui/WBS1PropPageSt.h"
#include "trelmo/editors/ui/WBS2PropPage1.h"
#include "trelmo/editors/ui/WBSDlg01.h"
#include "trelmo/editors/ui/WBSDlg02.h"
#include "trelmo/editors/ui/WBSKatListCtrl.h"
#include "trelmo/editors/ui/WBSVerzweigungDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

void Picture(QWidget& window, const char* name)
{
    const char* folder = std::getenv("QALO_EDITOR_PICTURES");
    if (!folder || !*folder)
        return;
    QApplication::processEvents();
    EXPECT_TRUE(window.grab().save(QString::fromUtf8(folder) + "/" + name));
}

QTabWidget* Tabs(QWidget& sheet)
{
    return sheet.findChild<QTabWidget*>();
}

std::string Part(const std::string& text, int n)
{
    return CStringTool::GetField(text, '|', n);
}

} // namespace

TEST(WbsSheetsTest, SizeDistributionSheet)
{
    UiTestApp app;
    app.SetPermission(true, true);
    WbsSizeModel model;
    model.TestNumber = "12-3-25012";
    model.LoadText("");
    CWBSDlg01 sheet(model);
    QTimer::singleShot(0, &sheet, [&] {
        EXPECT_EQ(sheet.windowTitle(),
                  QString::fromUtf8("Größenverteilung von Wasserbausteinen  Prüf-Nr.: 12-3-25012"));
        CWBS1PropPage1* data = sheet.DataPage();
        auto* classes = qobject_cast<QComboBox*>(ControlIds::Find(data, CWBS1PropPage1::IdClass));
        ASSERT_NE(classes, nullptr);
        EXPECT_EQ(classes->currentText(), QStringLiteral("CP 45/125"));
        // CP 45/125 reaches 180 mm: no mass on 360 and 250.
        EXPECT_FALSE(Edit(data, 1660)->isEnabled());
        EXPECT_FALSE(Edit(data, 1661)->isEnabled());
        const char* masses[][2] = {{"1662", "14.5"}, {"1663", "88"},  {"1664", "162,5"}, {"1665", "145"},
                                   {"1666", "52"},   {"1667", "9.5"}, {"1669", "4"},     {"1670", "2.5"}};
        for (const auto& m : masses)
            TypeAndLeave(data, std::atoi(m[0]), m[1]);
        EXPECT_EQ(Edit(data, 1664)->text(), QStringLiteral("162.5"));
        EXPECT_EQ(Edit(data, CWBS1PropPage1::IdTotal)->text(), QStringLiteral("478.0"));
        EXPECT_EQ(Edit(data, 1510)->text(), QStringLiteral("79")); // passing 125
        EXPECT_EQ(qobject_cast<QLabel*>(ControlIds::Find(data, 1530))->text(), QStringLiteral("< 22.4"));
        auto* list = qobject_cast<CWBSKatListCtrl*>(ControlIds::Find(data, CWBS1PropPage1::IdClassTable));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->Cell(3, 0), "125");
        EXPECT_EQ(list->Cell(3, 4), "nein");
        EXPECT_EQ(list->Cell(0, 4), "ja");
        // The verdict column shows its title and its verdicts whole at the list's scale.
        EXPECT_GE(list->columnWidth(4), list->horizontalHeader()->sectionSizeHint(4));
        EXPECT_GE(list->columnWidth(4),
                  QFontMetrics(list->ListFont()).horizontalAdvance(QStringLiteral("nein"))
                      + 2 * CWBSKatListCtrl::kCellInset);
        Picture(sheet, "editor-armourstone-size-data.png");

        // Leaving the data page writes the field text: the chart sees the masses.
        EXPECT_EQ(model.ValueText, "");
        Tabs(sheet)->setCurrentIndex(1);
        EXPECT_EQ(Part(model.ValueText, 0), "1");
        EXPECT_EQ(Part(model.ValueText, 14), "478.0");

        CQlGridCtrl* grid = sheet.ShapePage()->Grid();
        grid->item(2, 1)->setText(QStringLiteral("31"));
        grid->item(2, 2)->setText(QStringLiteral("10"));
        grid->item(3, 1)->setText(QStringLiteral("30"));
        grid->item(3, 2)->setText(QStringLiteral("10"));
        sheet.ShapePage()->UpdateShapeSummary();
        EXPECT_EQ(grid->GetCellText(2, 3), "3.1");
        EXPECT_EQ(grid->GetCellText(2, 4), "ja");
        EXPECT_EQ(grid->GetCellText(3, 4), "nein");
        EXPECT_EQ(qobject_cast<QLabel*>(ControlIds::Find(sheet.ShapePage(), CWBS1PropPageSt::IdBadShare))->text(),
                  QStringLiteral("50.0"));
        Picture(sheet, "editor-armourstone-size-shape.png");
        Tabs(sheet)->setCurrentIndex(2);
        Picture(sheet, "editor-armourstone-size-chart.png");
        qobject_cast<QPushButton*>(ControlIds::Find(&sheet, IDOK))->click();
        if (sheet.isVisible())
            sheet.reject();
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(model.Status, "9");
    EXPECT_EQ(Part(model.ValueText, 7), "LT A@2@1@50.0@20@0@");
    EXPECT_TRUE(model.Changed());
}

TEST(WbsSheetsTest, MassDistributionSheet)
{
    UiTestApp app;
    app.SetPermission(true, true);
    WbsMassModel model;
    model.TestNumber = "12-3-25012";
    model.LoadText("2||LMB 10/60|1|");
    CWBSDlg02 sheet(model);
    QTimer::singleShot(0, &sheet, [&] {
        CWBS2PropPage1* data = sheet.DataPage();
        EXPECT_EQ(qobject_cast<QComboBox*>(ControlIds::Find(data, CWBS2PropPage1::IdWeightClass))->currentText(),
                  QStringLiteral("Leicht"));
        auto* up = qobject_cast<QPushButton*>(ControlIds::Find(data, CWBS2PropPage1::IdUp));
        auto* down = qobject_cast<QPushButton*>(ControlIds::Find(data, CWBS2PropPage1::IdDown));
        EXPECT_FALSE(up->isEnabled());
        const char* stones[][3] = {{"12.3456", "55", "15"}, {"25", "60", "30"}, {"41", "", ""},
                                   {"8.5", "40", "10"},     {"30", "50", "20"}, {"18", "45", "18"}};
        for (int i = 0; i < 6; ++i) {
            TypeAndLeave(data, CWBS2PropPage1::IdFirstMass + i, stones[i][0]);
            TypeAndLeave(data, CWBS2PropPage1::IdFirstLength + i, stones[i][1]);
            TypeAndLeave(data, CWBS2PropPage1::IdFirstThickness + i, stones[i][2]);
        }
        TypeAndLeave(data, CWBS2PropPage1::IdDust, "0,4");
        EXPECT_EQ(Edit(data, CWBS2PropPage1::IdFirstMass)->text(), QStringLiteral("12.35"));
        EXPECT_EQ(Edit(data, CWBS2PropPage1::IdFirstLength)->text(), QStringLiteral("55.0"));
        EXPECT_EQ(Edit(data, CWBS2PropPage1::IdDust)->text(), QStringLiteral("0.40"));
        auto* report = qobject_cast<QPlainTextEdit*>(ControlIds::Find(data, CWBS2PropPage1::IdReport));
        EXPECT_TRUE(report->toPlainText().contains(QStringLiteral("  1:         |         |    12.35|")));
        Picture(sheet, "editor-armourstone-mass-data.png");

        // Paging by twenty: the last page shows stones 201 to 220.
        for (int i = 0; i < 10; ++i)
            down->click();
        EXPECT_EQ(data->RowOffset(), 200);
        EXPECT_FALSE(down->isEnabled());
        EXPECT_TRUE(up->isEnabled());
        EXPECT_EQ(qobject_cast<QLabel*>(ControlIds::Find(data, CWBS2PropPage1::IdFirstNumber))->text(),
                  QStringLiteral("201"));
        TypeAndLeave(data, CWBS2PropPage1::IdFirstMass + 19, "33");
        EXPECT_EQ(model.Mass[219], "33.00");
        up->click();
        EXPECT_EQ(data->RowOffset(), 180);

        Tabs(sheet)->setCurrentIndex(1);
        EXPECT_EQ(Part(model.ValueText, 13), "168.25");
        Picture(sheet, "editor-armourstone-mass-chart.png");
        qobject_cast<QPushButton*>(ControlIds::Find(&sheet, IDCANCEL))->click();
        if (sheet.isVisible())
            sheet.reject();
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

// Five stones of LMB 10/60 weighed in an English window: the evaluation table and the listing
// speak English, and the field keeps the German words other installations read.
TEST(WbsSheetsTest, MassSheetInEnglish)
{
    LanguageTestFolder language;
    language.UseShippedEnglish();
    const std::string before = language.Read();
    UiTestApp app;
    app.SetPermission(true, true);
    WbsMassModel model;
    model.TestNumber = "12-3-25012";
    model.LoadText("2||LMB 10/60|1|");
    CWBSDlg02 sheet(model);
    QTimer::singleShot(0, &sheet, [&] {
        CWBS2PropPage1* data = sheet.DataPage();
        const char* stones[][3] = {
            {"12.4", "40", "20"}, {"25.3", "70", "20"}, {"31", "45", "18"}, {"44.6", "", ""}, {"9.2", "30", "15"}};
        for (int i = 0; i < 5; ++i) {
            TypeAndLeave(data, CWBS2PropPage1::IdFirstMass + i, stones[i][0]);
            TypeAndLeave(data, CWBS2PropPage1::IdFirstLength + i, stones[i][1]);
            TypeAndLeave(data, CWBS2PropPage1::IdFirstThickness + i, stones[i][2]);
        }
        auto* list = qobject_cast<CWBSKatListCtrl*>(ControlIds::Find(data, CWBS2PropPage1::IdClassTable));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->Cell(4, 0), "Badly shaped by mass");
        EXPECT_EQ(list->Cell(5, 0), "Badly shaped by number");
        std::string verdicts;
        for (int r = 0; r < WbsMassModel::kListRows; ++r)
            verdicts += list->Cell(r, 4) + "|";
        EXPECT_EQ(verdicts, "yes|yes|yes|yes|no||");
        EXPECT_EQ(CWBSKatListCtrl::RowColour(list->Cell(0, 4)), QColor(128, 255, 128));
        EXPECT_EQ(CWBSKatListCtrl::RowColour(list->Cell(4, 4)), QColor(255, 128, 128));
        const QString report =
            qobject_cast<QPlainTextEdit*>(ControlIds::Find(data, CWBS2PropPage1::IdReport))->toPlainText();
        EXPECT_TRUE(report.contains(QStringLiteral("|    Badly|\n"))) << report.toStdString();
        EXPECT_TRUE(report.contains(QStringLiteral("|   shaped|\n")));
        for (const char* german : {"Schlecht", "geformt", "Staub", "Masse", "Anzahl"})
            EXPECT_FALSE(report.contains(QString::fromUtf8(german))) << german;
        Picture(sheet, "editor-armourstone-mass-data-en.png");
        qobject_cast<QPushButton*>(ControlIds::Find(&sheet, IDOK))->click();
        if (sheet.isVisible())
            sheet.reject();
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(Part(model.ValueText, 14), "2.00 10.00 60.00 120.00 Schlecht_geformt_in_kg Schlecht_geformt_Anzahl ");
    EXPECT_EQ(Part(model.ValueText, 18), "ja ja ja ja nein . ");
    EXPECT_EQ(language.Read(), before) << "the English file lacks entries of the mass sheet";
}

TEST(WbsSheetsTest, ViewOnlyMassSheetWritesNothing)
{
    UiTestApp app;
    app.SetPermission(false, true);
    WbsMassModel model;
    model.LoadText("2|40.00@|LMB 10/60|1|0.00|");
    CWBSDlg02 sheet(model);
    QTimer::singleShot(0, &sheet, [&] {
        Tabs(sheet)->setCurrentIndex(1);
        Tabs(sheet)->setCurrentIndex(0);
        sheet.reject();
    });
    sheet.DoModal();
    EXPECT_FALSE(model.Changed());
}

TEST(WbsSheetsTest, BranchDialogAndRowColours)
{
    UiTestApp app;
    app.SetPermission(true, true);
    const std::pair<int, int> choices[] = {
        {CWBSVerzweigungDlg::IdSize, 1}, {CWBSVerzweigungDlg::IdMass, 2}, {IDCANCEL, 0}};
    for (const auto& [id, choice] : choices) {
        CWBSVerzweigungDlg dialog;
        QTimer::singleShot(0, &dialog,
                           [&dialog, id = id] { qobject_cast<QPushButton*>(ControlIds::Find(&dialog, id))->click(); });
        dialog.DoModal();
        EXPECT_EQ(dialog.Choice, choice) << id;
    }
    EXPECT_EQ(CWBSKatListCtrl::RowColour("ja"), QColor(128, 255, 128));
    EXPECT_EQ(CWBSKatListCtrl::RowColour("nein"), QColor(255, 128, 128));
    EXPECT_EQ(CWBSKatListCtrl::RowColour(""), QApplication::palette().color(QPalette::Button));
}

namespace {

// Qt's complaints that a view was handed an editor it no longer has: the sign of a box run
// inside the view's commit of a cell.
QStringList& ViewWarnings()
{
    static QStringList warnings;
    return warnings;
}

void CatchViewWarnings(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtDebugMsg && text.contains(QStringLiteral("editor")))
        ViewWarnings() << text;
}

} // namespace

// A stone's length typed as "abc" into the shape table and ended every way a user ends a cell:
// the refusal is a real box, told once after the cell is closed (never inside the table's commit,
// whose editor would be gone when the box returns), the cell keeps its value and the sheet stays
// open, again and again; a number typed afterwards is kept through OK.
TEST(WbsSheetsTest, ARefusedShapeCellIsToldOnceTheCellIsClosed)
{
    UiTestApp app;
    app.SetPermission(true, true);
    WbsSizeModel model;
    model.TestNumber = "12-3-25012";
    model.LoadText("");
    model.Shape.Length[0] = "31";
    QtMessageBoxHandler boxes;
    ViewWarnings().clear();
    const QtMessageHandler previous = qInstallMessageHandler(CatchViewWarnings);
    CWBSDlg01 sheet(model);
    BoxesAnsweredWithReturn answer;
    const QStringList& told = answer.Told();

    enum class End { Return, KeypadEnter, Tab, OtherCell, OkClick };
    const std::pair<const char*, End> ends[] = {{"Return", End::Return},
                                                {"keypad Enter", End::KeypadEnter},
                                                {"Tab", End::Tab},
                                                {"click on another cell", End::OtherCell},
                                                {"click on OK", End::OkClick}};
    QTimer::singleShot(0, &sheet, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet, hang::kLimitMs));
        Tabs(sheet)->setCurrentWidget(sheet.ShapePage());
        CQlGridCtrl* grid = sheet.ShapePage()->Grid();
        QTest::qWait(50);
        const auto cellCentre = [grid](int row, int column) {
            return grid->visualRect(grid->model()->index(row, column)).center();
        };
        for (int round = 0; round < 3; ++round) {
            for (const auto& [name, end] : ends) {
                SCOPED_TRACE(std::string(name) + ", round " + std::to_string(round + 1));
                answer.Clear();
                // A click on the cell already chosen opens its editor a moment later; typing opens
                // it on another one.
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(2, 1));
                QTest::qWait(QApplication::doubleClickInterval() + 100);
                const auto cellEditor = [grid]() -> QWidget* {
                    QWidget* focus = QApplication::focusWidget();
                    return focus && focus->parentWidget() == grid->viewport() ? focus : nullptr;
                };
                if (QWidget* open = cellEditor()) {
                    QTest::keyClick(open, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(open, QStringLiteral("abc"));
                } else {
                    QTest::keyClick(grid, Qt::Key_A);
                    ASSERT_NE(cellEditor(), nullptr) << "no cell editor";
                    QTest::keyClicks(cellEditor(), QStringLiteral("bc"));
                }
                QWidget* editor = cellEditor();
                ASSERT_TRUE(qobject_cast<QLineEdit*>(editor));
                ASSERT_EQ(qobject_cast<QLineEdit*>(editor)->text(), QStringLiteral("abc"));
                switch (end) {
                case End::Return:
                    QTest::keyClick(editor, Qt::Key_Return);
                    break;
                case End::KeypadEnter:
                    QTest::keyClick(editor, Qt::Key_Enter, Qt::KeypadModifier);
                    break;
                case End::Tab:
                    QTest::keyClick(editor, Qt::Key_Tab);
                    break;
                case End::OtherCell:
                    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(4, 2));
                    break;
                case End::OkClick:
                    QTest::mouseClick(qobject_cast<QPushButton*>(ControlIds::Find(&sheet, IDOK)), Qt::LeftButton);
                    break;
                }
                EXPECT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }, hang::kLimitMs));
                QTest::qWait(100);
                ASSERT_EQ(told.size(), 1) << answer.Joined();
                EXPECT_TRUE(told.front().contains(QString::fromUtf8("\"Stein-Nr. 1 \u2013 Länge [cm]\"")))
                    << told.front().toStdString();
                EXPECT_TRUE(told.front().contains(QStringLiteral("\"abc\""))) << told.front().toStdString();
                EXPECT_EQ(grid->GetCellText(2, 1), "31.0");
                EXPECT_TRUE(sheet.isVisible());
                EXPECT_FALSE(ControlIds::Find(&sheet, CqlPropertySheet::ID_APPLY_NOW)->isEnabled())
                    << "nothing to apply";
                EXPECT_TRUE(ViewWarnings().isEmpty()) << ViewWarnings().join(QStringLiteral("\n")).toStdString();
                // Whatever editor the end opened is closed without a change. The offscreen platform
                // gives the activation back to no window after a box: the user's desktop does.
                if (QWidget* open = QApplication::focusWidget(); open && open->parentWidget() == grid->viewport())
                    QTest::keyClick(open, Qt::Key_Escape);
                sheet.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet, hang::kLimitMs));
            }
        }
        answer.Clear();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(3, 1));
        QTest::keyClick(grid, Qt::Key_2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
        QTest::mouseClick(qobject_cast<QPushButton*>(ControlIds::Find(&sheet, IDOK)), Qt::LeftButton);
        if (sheet.isVisible())
            sheet.reject();
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    answer.Stop();
    qInstallMessageHandler(previous);
    EXPECT_TRUE(told.isEmpty()) << answer.Joined();
    EXPECT_EQ(model.Shape.Length[0], "31.0");
    EXPECT_EQ(model.Shape.Length[1], "25.0");
}

// Keys typed into the shape table's current cell go into it however soon after the click on it:
// typed at once after a click (before the editor a lone click opens a moment later) or into the
// editor a double click opens, each ended by Return, the value is taken.
TEST(WbsSheetsTest, KeysTypedRightAfterAClickOnTheCurrentShapeCellAreTaken)
{
    UiTestApp app;
    app.SetPermission(true, true);
    WbsSizeModel model;
    model.TestNumber = "12-3-25012";
    model.LoadText("");
    RecordingMessageBox messages;
    CWBSDlg01 sheet(model);
    std::vector<std::string> shown;
    QTimer::singleShot(0, &sheet, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet, hang::kLimitMs));
        Tabs(sheet)->setCurrentWidget(sheet.ShapePage());
        CQlGridCtrl* grid = sheet.ShapePage()->Grid();
        QTest::qWait(50);
        const QPoint length = grid->visualRect(grid->model()->index(2, 1)).center();
        const auto typeAndReturn = [](const QString& keys) {
            for (const QChar key : keys + QLatin1Char('\r')) {
                ASSERT_NE(QApplication::focusWidget(), nullptr) << "the sheet was closed";
                if (key == QLatin1Char('\r'))
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                else
                    QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
            }
            QTest::qWait(50); // the cell editor commits from the event loop
        };
        // Stone 1's length becomes the current cell, typed into once the click is done with.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, length);
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        typeAndReturn(QStringLiteral("31"));
        shown.push_back(grid->GetCellText(2, 1));
        // The case this test is for: the cell current and selected, no editor open, and the keys
        // typed while the click still waits for a double click. Otherwise the keys open the
        // editor as on any cell, and what they store tells nothing of the wait.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == grid; }, hang::kLimitMs))
            << "the editor of the first entry stayed open";
        QApplication::processEvents();
        const QModelIndex cell = grid->model()->index(2, 1);
        EXPECT_EQ(grid->currentIndex(), cell) << "the cell is not the current one";
        EXPECT_TRUE(grid->selectionModel()->isSelected(cell)) << "the cell is not selected";
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, length);
        EXPECT_TRUE(grid->WaitsForADoubleClick() && QApplication::focusWidget() == grid)
            << "the click on the current cell does not wait for a double click";
        typeAndReturn(QStringLiteral("45"));
        QTest::qWait(QApplication::doubleClickInterval() + 100); // no late editor takes the cell
        shown.push_back(grid->GetCellText(2, 1));
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, length);
        typeAndReturn(QStringLiteral("52"));
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        shown.push_back(grid->GetCellText(2, 1));
        EXPECT_EQ(QApplication::focusWidget(), grid) << "a cell editor stayed open";
        QTest::mouseClick(qobject_cast<QPushButton*>(ControlIds::Find(&sheet, IDOK)), Qt::LeftButton);
        if (sheet.isVisible())
            sheet.reject();
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(shown, (std::vector<std::string>{"31.0", "45.0", "52.0"}));
    EXPECT_EQ(model.Shape.Length[0], "52.0");
    for (const auto& call : messages.Calls())
        ADD_FAILURE() << call.text;
}

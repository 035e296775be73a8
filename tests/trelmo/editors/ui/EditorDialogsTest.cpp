// The editor dialogs offscreen: leaving an input recalculates, the status field shows the
// verdict, OK commits the input that still has the focus, and the view-only and disabled
// modes cannot accept. With QALO_EDITOR_PICTURES=<folder> each dialog is saved as a picture.
#include "common/platform/Cp1252.h"
#include "tests/support/RecordingMessageBox.h"
#include "common/ui/ControlIds.h"
#include "common/ui/Label.h"
#include "tests/trelmo/editors/EditorRecords.h"
#include "tests/trelmo/editors/ui/EditorDialogDriver.h"
#include "trelmo/editors/AlkaliModel.h"
#include "trelmo/editors/BruchflaechigkeitModel.h"
#include "trelmo/editors/EditorFlags.h"
#include "trelmo/editors/GrunddatenGSModel.h"
#include "trelmo/editors/GrunddatenModel.h"
#include "trelmo/editors/RohdichteModel.h"
#include "trelmo/editors/WasseraufnahmeModel.h"
#include "trelmo/editors/WassergehaltModel.h"
#include "trelmo/editors/ui/AlkaliDlg.h"
#include "trelmo/editors/ui/Geo_b_BruchflaechigkeitDlg.h"
#include "trelmo/editors/ui/GrunddatenDlg.h"
#include "trelmo/editors/ui/GrunddatenGSDlg.h"
#include "trelmo/editors/ui/Rohdichte.h"
#include "trelmo/editors/ui/WasseraufnahmeDlg.h"
#include "trelmo/editors/ui/WassergehaltDlg.h"
#include "trelmo/records/CustomerMap.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

// The tests load a CVersuch into an editor model, build the dialog over that model and act on it
// inside RunModal, where the widgets are visible and can be checked. The dialog writes to the
// model it was given, so the values and the status are read from the model once RunModal has
// returned, and some tests go on to Store them into the record. Load has to come before the dialog
// is built, because the tests expect the loaded values in its fields from the start. Permissions
// and language come from the EditorDialogTest fixture; the customer map, the message box handler
// and the language code are reached through global functions, so a test that changes them affects
// state beyond its own locals.
class EditorDialogsTest : public EditorDialogTest
{
};

} // namespace

TEST_F(EditorDialogsTest, WaterContentRecalculatesOnLeavingAndColoursTheStatus)
{
    // The limit is held as value and comparison, "5_LE", and the dialog shows it as "<= 5".
    CVersuch record = RecordWithMaterial("[VA_WASSERG|5_LE]");
    WassergehaltModel model;
    model.Load(record);
    CWassergehaltDlg dialog(model);
    // The lambda runs inside the dialog's modal loop and captures by reference, which works
    // because record, model and dialog outlive the RunModal call.
    const int result = RunModal(dialog, [&] {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Wassergehalt   Prüf-Nr.: 12-3-25004"));
        EXPECT_EQ(Edit(&dialog, CEditorDlg::kRequirementId)->text(), QStringLiteral("<= 5"));
        EXPECT_EQ(dialog.StatusLabel()->Status(), LabelLight::Red) << "a requirement without a result";
        TypeAndLeave(&dialog, CWassergehaltDlg::IdMoist, QStringLiteral("1523,4"));
        TypeAndLeave(&dialog, CWassergehaltDlg::IdDry, QStringLiteral("1450,2"));
        // The comma typed as decimal mark is replaced by a point when the input is left, so the
        // field no longer holds the text exactly as typed.
        EXPECT_EQ(Edit(&dialog, CWassergehaltDlg::IdMoist)->text(), QStringLiteral("1523.4"));
        EXPECT_EQ(Edit(&dialog, CWassergehaltDlg::IdWater)->text(), QStringLiteral("5.0"));
        EXPECT_TRUE(Edit(&dialog, CWassergehaltDlg::IdWater)->isReadOnly());
        EXPECT_EQ(dialog.StatusLabel()->Status(), LabelLight::Green);
        SavePicture(dialog, "editor-water-content.png");
        // A dry mass typed but not left: OK commits it first.
        Edit(&dialog, CWassergehaltDlg::IdDry)->setText(QStringLiteral("1400"));
        Button(&dialog, IDOK)->click();
    });
    EXPECT_EQ(result, IDOK);
    // 8.8 instead of 5.0 proves that the 1400 set without a focus-out reached the model before the
    // dialog closed. Status 9 is the failed verdict; the next test ends with 8 for a met one.
    EXPECT_EQ(model.WaterContent, "8.8");
    EXPECT_EQ(model.Status, "9");
}

// A refused text must leave both the input and the calculated water content as they were, with one
// message for each slip. KeyIn is used instead of TypeAndLeave because it marks the edit as
// modified, as real typing does, while setText clears that mark.
TEST_F(EditorDialogsTest, ATypedSlipIsRefusedAndTheFieldKeepsItsValue)
{
    RecordingMessageBox messages;
    CVersuch record = RecordWithMaterial("[VA_WASSERG|5_LE]");
    WassergehaltModel model;
    model.Load(record);
    CWassergehaltDlg dialog(model);
    const int result = RunModal(dialog, [&] {
        KeyIn(&dialog, CWassergehaltDlg::IdMoist, "1523,4");
        KeyIn(&dialog, CWassergehaltDlg::IdDry, "1450,2");
        // A failing ASSERT returns from the lambda only. RunModal then still rejects the open
        // dialog, so the test ends instead of hanging in the modal loop.
        ASSERT_EQ(Text(&dialog, CWassergehaltDlg::IdWater), QStringLiteral("5.0"));
        ASSERT_TRUE(messages.Calls().empty());
        // Read leniently these became 0.0, 1.3, 100000, -5 and 14.0.
        for (const char* slip : {"abc", "1.250,5", "1e5", "-5", "14S0"}) {
            // Cleared on each round so that the count of 1 below belongs to this slip alone.
            messages.Clear();
            KeyIn(&dialog, CWassergehaltDlg::IdDry, slip);
            EXPECT_EQ(Text(&dialog, CWassergehaltDlg::IdDry), QStringLiteral("1450.2")) << slip;
            EXPECT_EQ(Text(&dialog, CWassergehaltDlg::IdWater), QStringLiteral("5.0")) << slip;
            ASSERT_EQ(messages.Calls().size(), 1u) << slip;
            const std::string& said = messages.Calls().front().text;
            // The message has to quote both the input's label and the rejected text, so that the
            // user can tell which field was refused after it has gone back to its old value.
            EXPECT_NE(said.find("\"Trockene Probe [g]\""), std::string::npos) << said;
            EXPECT_NE(said.find(std::string("\"") + slip + "\""), std::string::npos) << said;
        }
        // A slip confirmed with OK at once keeps the dialog open, with the value that stays.
        messages.Clear();
        // With leave set to false the bad text is still in the edit when OK is clicked, so OK
        // itself has to commit and refuse it.
        KeyIn(&dialog, CWassergehaltDlg::IdDry, "1400x", false);
        Button(&dialog, IDOK)->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(Text(&dialog, CWassergehaltDlg::IdDry), QStringLiteral("1450.2"));
        EXPECT_EQ(messages.Calls().size(), 1u);
        // The second click finds the restored 1450.2, which is valid, and closes the dialog
        // without another message.
        Button(&dialog, IDOK)->click();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(model.DryMass, "1450.2");
    EXPECT_EQ(model.WaterContent, "5.0");
    EXPECT_EQ(model.Status, "8");
}

// The minus sign is accepted or refused per input: -2,5 is taken as a temperature, while -1000 is
// refused as a mass. M1 had no earlier value to return to, so it stays empty and the message says
// so.
TEST_F(EditorDialogsTest, ParticleDensityTakesATemperatureBelowZeroButNoNegativeMass)
{
    RecordingMessageBox messages;
    CVersuch record = RecordWithMaterial("");
    RohdichteModel model;
    model.Load(record);
    CRohdichte dialog(model);
    // The act leaves the dialog open, so RunModal cancels it. The temperature is in the model all
    // the same, because an input is written there when it is left and not only on OK.
    RunModal(dialog, [&] {
        KeyIn(&dialog, CRohdichte::IdTemperature, "-2,5");
        KeyIn(&dialog, CRohdichte::IdM1, "-1000");
        EXPECT_EQ(Text(&dialog, CRohdichte::IdTemperature), QStringLiteral("-2.5"));
        EXPECT_EQ(Text(&dialog, CRohdichte::IdM1), QString());
        ASSERT_EQ(messages.Calls().size(), 1u);
        EXPECT_NE(messages.Calls().front().text.find("bleibt leer"), std::string::npos);
    });
    EXPECT_EQ(model.Temperature, "-2.5");
    EXPECT_EQ(model.M1, "");
}

// Each case withholds one of the two permissions. Either one is enough to disable OK, but the text
// of the cancel button differs, so the two modes stay distinguishable for the user.
TEST_F(EditorDialogsTest, ViewOnlyAndUnavailablePartsCannotAccept)
{
    struct Case
    {
        const char* name;
        bool editGranted;
        bool testPartEditable;
        const char* cancelText;
    } cases[] = {
        {"view-only program", false, true, "zurück"},
        {"test part the record does not have", true, false, "Abbrechen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the full permission given by the fixture's SetUp, and has to come before the
        // dialog is built so that the dialog starts in the restricted mode.
        m_app.SetPermission(c.editGranted, c.testPartEditable);
        CVersuch record = RecordWithMaterial("[VA_WASSERG|5_LE]");
        WassergehaltModel model;
        model.Load(record);
        CWassergehaltDlg dialog(model);
        const int result = RunModal(dialog, [&] {
            // (1050 - 1000) / 1000 = 5.0 % meets the limit of 5, so a disabled OK is due to the
            // permission and not to a failed result.
            TypeAndLeave(&dialog, CWassergehaltDlg::IdMoist, QStringLiteral("1050"));
            TypeAndLeave(&dialog, CWassergehaltDlg::IdDry, QStringLiteral("1000"));
            EXPECT_EQ(dialog.StatusLabel()->Status(), LabelLight::Green) << "the editor still computes";
            EXPECT_FALSE(Button(&dialog, IDOK)->isEnabled());
            EXPECT_EQ(Button(&dialog, IDCANCEL)->text(), QString::fromUtf8(c.cancelText));
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
                // Return and the keypad's Enter are different keys in Qt, and the keypad one
                // carries KeypadModifier, so a dialog that blocks just one of them would still
                // accept through the other.
                QKeyEvent enter(QEvent::KeyPress, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
                QApplication::sendEvent(Edit(&dialog, CWassergehaltDlg::IdDry), &enter);
            }
            // QPushButton::click does nothing on a disabled button, so this must leave the dialog
            // open.
            Button(&dialog, IDOK)->click();
            EXPECT_TRUE(dialog.isVisible()) << "neither Return, the keypad's Enter nor a click accepts";
        });
        // The cancel comes from RunModal, which rejects the dialog because nothing in the act
        // closed it.
        EXPECT_EQ(result, IDCANCEL);
    }
}

// Each stone's absorption is its gain in mass over its dry mass: 2.70 / 812.40 = 0.33 %, 5.4 / 900
// = 0.60 % and, for the typed stone, 4.1 / 1000 = 0.41 %. Their mean is 0.45 %.
TEST_F(EditorDialogsTest, WaterAbsorptionShowsAFacePerStone)
{
    CVersuch record = RecordWithMaterial("[VA_GS_WASSER|0,5_LE]");
    // The stones begin at part 10, one per part, with their values separated by @. Grams and
    // percent are left empty here, so the percentages shown must come from the masses. Part 12,
    // the third stone, is empty until the test types it.
    record.SetFieldRaw(Fld::Water, "|0,5_LE|<= 0.5||||||||1@812.40@815.10@@@0@Kante|2@900@905.4@@@0@|");
    WasseraufnahmeModel model;
    model.Load(record);
    CWasseraufnahmeDlg dialog(model);
    const int result = RunModal(dialog, [&] {
        EXPECT_EQ(Edit(&dialog, CWasseraufnahmeDlg::PercentId(1))->text(), QStringLiteral("0.33"));
        EXPECT_EQ(Edit(&dialog, CWasseraufnahmeDlg::PercentId(2))->text(), QStringLiteral("0.60"));
        TypeAndLeave(&dialog, CWasseraufnahmeDlg::NumberId(3), QStringLiteral("3"));
        TypeAndLeave(&dialog, CWasseraufnahmeDlg::DryId(3), QStringLiteral("1000"));
        TypeAndLeave(&dialog, CWasseraufnahmeDlg::SoakedId(3), QStringLiteral("1004,1"));
        EXPECT_EQ(Edit(&dialog, CWasseraufnahmeDlg::GramsId(3))->text(), QStringLiteral("4.10"));
        EXPECT_EQ(Edit(&dialog, CWasseraufnahmeDlg::kMeanId)->text(), QStringLiteral("0.45"));
        const auto* face = qobject_cast<QLabel*>(ControlIds::Find(&dialog, CWasseraufnahmeDlg::PictureId(2)));
        ASSERT_NE(face, nullptr);
        EXPECT_FALSE(face->pixmap().isNull());
        SavePicture(dialog, "editor-water-absorption.png");
        Button(&dialog, IDOK)->click();
    });
    EXPECT_EQ(result, IDOK);
    // The mean of 0.45 is within the limit of 0.5, yet the status is 9, with stone 2 at 0.60 above
    // the limit.
    EXPECT_EQ(model.Status, "9");
    model.Store(record);
    // The third stone is stored with two decimals whatever was typed, so 1000 becomes 1000.00 and
    // 1004,1 becomes 1004.10, followed by the calculated grams and percent.
    EXPECT_EQ(record.GetFieldPart(Fld::Water, 12), "3@1000.00@1004.10@4.10@0.41@1@");
}

// The expected density follows from M4 / (M1 - (M2 - M3)) times the water density at the typed
// temperature: 990 / (1000 - 620) = 2.605, times 0.998 = 2.600. The material carries no
// requirement, and the status ends as 1 rather than 8 or 9.
TEST_F(EditorDialogsTest, ParticleDensityComputesFromTheTypedMasses)
{
    CVersuch record = RecordWithMaterial("");
    RohdichteModel model;
    model.Load(record);
    CRohdichte dialog(model);
    const int result = RunModal(dialog, [&] {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Rohdichte"));
        // Only the first entry names std::pair. The list's element type is deduced from it and the
        // other braces convert to that type, so it has to stay spelled out.
        for (const auto& [id, text] : {std::pair{CRohdichte::IdTemperature, "20"},
                                       {CRohdichte::IdM1, "1000"},
                                       {CRohdichte::IdM2, "1620"},
                                       {CRohdichte::IdM3, "1000"},
                                       {CRohdichte::IdM4, "990"}})
            TypeAndLeave(&dialog, id, QString::fromUtf8(text));
        EXPECT_EQ(Edit(&dialog, CRohdichte::IdWaterDensity)->text(), QStringLiteral("0.998"));
        EXPECT_EQ(Edit(&dialog, CRohdichte::IdDensity)->text(), QStringLiteral("2.600"));
        SavePicture(dialog, "editor-particle-density.png");
        Button(&dialog, IDOK)->click();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(model.Status, "1");
}

// Nothing is edited here. OK must hand back what was loaded, with dates still in their compact
// digits and the sampling date with its time, whatever format the dialog uses to show them.
TEST_F(EditorDialogsTest, BasicDataShowsTheRecordAndTakesItBack)
{
    // The customer map is shared by the whole process, so the test adds the customer its record
    // refers to and empties the map at the end to keep the entry out of later tests.
    CustomerMap()["K-7"] = "Betonwerk Oberrhein GmbH";
    CVersuch record = RecordWithMaterial("");
    record.SetFieldRaw(Fld::Basic,
                       "12-3-25004|1|||1|20250111091800|20250115|B 36 Ortsumfahrung Freistett|Frühschicht|"
                       "20250114|M. Keller|20250111083000|Halde 3|T. Huber|Probe feucht|3|12|||K-7|"
                       "Betonwerk Oberrhein GmbH|");
    GrunddatenModel model;
    model.Load(record);
    CGrunddatenDlg dialog(model);
    const int result = RunModal(dialog, [&] {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Grunddaten    Prüf-Nr.: 12-3-25004"));
        SavePicture(dialog, "editor-basic-data.png");
        Button(&dialog, IDOK)->click();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(model.Status, "1");
    EXPECT_EQ(model.CustomerId, "K-7");
    EXPECT_EQ(model.TestDate, "20250114");
    EXPECT_EQ(model.SamplingDate, "20250111083000");
    EXPECT_EQ(model.Info1, "B 36 Ortsumfahrung Freistett");
    CustomerMap().clear();
}

// The record holds choices as numbers plus free texts for the "other" cases. Store has to turn
// them into the readable text parts, which this test never sets itself.
TEST_F(EditorDialogsTest, RailwayBasicDataNamesThePlacesByTheMaterial)
{
    CVersuch record = RecordWithMaterial("");
    // Set before Load, since the model reads the record there and the names of the places depend
    // on the material.
    record.SetFieldRaw(Fld::MaterialLine, "SDM;;Gleisschotter 31,5/63;;;;;;[SDM-DBDBDB-GS-0001];");
    const std::pair<int, const char*> parts[] = {{Basic::TestDate, "20250114"},
                                                 {Basic::TestedBy, "M. Keller"},
                                                 {Basic::SamplingDate, "20250113101500"},
                                                 {Basic::SampledBy, "T. Huber"},
                                                 {BallastBasic::ReportNumber, "GS-17/2025"},
                                                 {BallastBasic::Year, "2025"},
                                                 {BallastBasic::PlaceChoice, "0"},
                                                 {BallastBasic::CleaningChoice, "1"},
                                                 {BallastBasic::LoadingChoice, "1"},
                                                 {BallastBasic::StockpileChoice, "4"},
                                                 {BallastBasic::LoadingOther, "Bagger"},
                                                 {BallastBasic::StockpileOther, "Zwischenlager Nord"},
                                                 {BallastBasic::Weather, "trocken, 12 °C"}};
    for (const auto& [part, value] : parts)
        record.SetFieldPart(Fld::Basic, part, value);
    GrunddatenGSModel model;
    model.Load(record);
    CGrunddatenGSDlg dialog(model);
    const int result = RunModal(dialog, [&] {
        EXPECT_EQ(GetDlgItemText(&dialog, CGrunddatenGSDlg::IdPlaceWorks), "im Werk");
        SavePicture(dialog, "editor-basic-data-railway.png");
        Button(&dialog, IDOK)->click();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(model.Status, "1");
    model.Store(record);
    // Place choice 0 gives a fixed text, while loading choice 1 and stockpile choice 4 take the
    // free text given with them.
    EXPECT_EQ(record.GetFieldPart(Fld::Basic, BallastBasic::PlaceText), "im Werk");
    EXPECT_EQ(record.GetFieldPart(Fld::Basic, BallastBasic::LoadingText), "Bagger");
    EXPECT_EQ(record.GetFieldPart(Fld::Basic, BallastBasic::StockpileText), "Zwischenlager Nord");
}

// Typing one column of cells must fill the calculated cells, the matrix mark, the classes and the
// verdict. Copy and paste then work on the cells as a whole, and a pasted value has to be
// recalculated like a typed one.
TEST_F(EditorDialogsTest, AlkaliClassifiesMarksMissingInputsAndCopiesTheCells)
{
    CVersuch record = RecordWithMaterial("[VA_ALKALI|2|2]");
    record.SetFieldRaw(Fld::SievingResults, "5;10;20;30;25;10;0");
    record.SetFieldRaw(Fld::Alkali, "KG1:2|KG2:32|");
    AlkaliModel model;
    model.Load(record);
    CAlkaliDlg dialog(model);
    const int result = RunModal(dialog, [&] {
        EXPECT_EQ(dialog.windowTitle(),
                  QString::fromUtf8("Alkaliempfindliche Bestandteile         Prüf-Nr.: 12-3-25004"));
        EXPECT_EQ(Edit(&dialog, CAlkaliDlg::IdRequiredO)->text(), QStringLiteral("E II-O"));
        EXPECT_EQ(Edit(&dialog, CAlkaliDlg::IdFirstClass)->text(), QStringLiteral("100.0"));
        EXPECT_EQ(qobject_cast<QComboBox*>(ControlIds::Find(&dialog, CAlkaliDlg::IdGroupHigh))->currentText(),
                  QStringLiteral("32"));
        EXPECT_FALSE(Edit(&dialog, CAlkaliDlg::CellId(0, 0))->isVisible());
        EXPECT_TRUE(Edit(&dialog, CAlkaliDlg::CellId(0, 13))->isVisible());
        // Rows of column 2 that take input, in the order they are typed; the rows checked
        // afterwards, such as 11 and 20, are calculated from them.
        const struct
        {
            int row;
            const char* text;
        } inputs[] = {{1, "900"}, {3, "50"}, {5, "50"}, {8, "55,0"}, {9, "35"}, {14, "40"}};
        for (const auto& input : inputs)
            TypeAndLeave(&dialog, CAlkaliDlg::CellId(2, input.row), QString::fromLatin1(input.text));
        // The value agrees with 50 / (55.0 - 35) = 2.5, times 1000.
        EXPECT_EQ(Edit(&dialog, CAlkaliDlg::CellId(2, 11))->text(), QStringLiteral("2500"));
        EXPECT_EQ(Edit(&dialog, CAlkaliDlg::CellId(2, 20))->text(), QStringLiteral("5.7"));
        EXPECT_EQ(qobject_cast<QLabel*>(ControlIds::Find(&dialog, CAlkaliDlg::MatrixId(2, 1)))->text(),
                  QStringLiteral("X"));
        EXPECT_EQ(Edit(&dialog, CAlkaliDlg::IdClassOF)->text(), QStringLiteral("E II-OF"));
        EXPECT_TRUE(ControlIds::Find(&dialog, CAlkaliDlg::IdMet)->isVisible());
        EXPECT_FALSE(ControlIds::Find(&dialog, CAlkaliDlg::IdNotMet)->isVisible());
        EXPECT_TRUE(Edit(&dialog, CAlkaliDlg::CellId(2, 1))->styleSheet().isEmpty());
        EXPECT_FALSE(Edit(&dialog, CAlkaliDlg::CellId(3, 1))->styleSheet().isEmpty()) << "an empty column is orange";
        SavePicture(dialog, "editor-alkali.png");

        // The key goes to a cell's edit, as it would with the focus there, but the result must
        // hold many cells and not just that edit's text.
        QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QApplication::sendEvent(Edit(&dialog, CAlkaliDlg::CellId(2, 1)), &copy);
        const QString copied = QApplication::clipboard()->text();
        EXPECT_EQ(copied.count(QLatin1Char('\t')), 54);
        // The values of rows 1, 3 and 5 stand next to each other, so the copied text runs down a
        // column and leaves out the rows between them. The numbers are copied as formatted, 900.0
        // for a typed 900.
        EXPECT_TRUE(copied.contains(QStringLiteral("\t900.0\t50.0\t50.0\t")));
        // Shift+Insert pastes into all cells, not into the edit that has the focus.
        QApplication::clipboard()->setText(
            QString(copied).replace(QStringLiteral("\t40.00\t"), QStringLiteral("\t49.5\t")));
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_Insert, Qt::ShiftModifier);
        QApplication::sendEvent(Edit(&dialog, CAlkaliDlg::CellId(2, 1)), &paste);
        EXPECT_EQ(Edit(&dialog, CAlkaliDlg::CellId(2, 1))->text(), QStringLiteral("900.0"));
        // The pasted 49.5 is shown as 49.50, so paste formats a cell as leaving it does. Row 16
        // and the class checked after OK show that the dependent values were recalculated too.
        EXPECT_EQ(Edit(&dialog, CAlkaliDlg::CellId(2, 14))->text(), QStringLiteral("49.50"));
        EXPECT_EQ(Edit(&dialog, CAlkaliDlg::CellId(2, 16))->text(), QStringLiteral("0.1"));
        Button(&dialog, IDOK)->click();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(model.ClassO, "E I-O");
    EXPECT_EQ(model.Status, "8");
    // The upper grain group loaded from the record has to survive the edits and the paste.
    EXPECT_NE(model.MapText().find("KG2:32|"), std::string::npos);
}

// The percentages of the classes are weighted by their grading masses 600 and 400. Ctc is (600 *
// 90 + 400 * 50) / 1000 = 74, and C50 adds the next column: (600 * 95 + 400 * 80) / 1000 = 89,
// which misses the required 90.
TEST_F(EditorDialogsTest, CrushedSurfacesWeighsTheClassesAndAsksBeforeClearingRows)
{
    // The classes as the catalogue holds them, read through the codec.
    CVersuch record = RecordWithMaterial(Cp1252ToUtf8("[VA_BRUCH|90_GE|3_LE||2/8\xBF"
                                                      "8/16\xBF"
                                                      "16/32|80_GE|||]"));
    // Part 19 holds the mode: 2 for several classes, 1 for a single one.
    record.SetFieldRaw(Fld::Crushed, "|||||||||||||||||||2|");
    BruchflaechigkeitModel model;
    model.Load(record);
    CGeo_b_BruchflaechigkeitDlg dialog(model);
    RecordingMessageBox messages;
    IMessageBoxHandler::Install(&messages);
    using Dlg = CGeo_b_BruchflaechigkeitDlg;
    const int result = RunModal(dialog, [&] {
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Berechnen der Bruchflächigkeit mit mehreren Kornklassen"));
        const char* rows[2][6] = {{"600", "90", "5", "3", "2", "1000"}, {"400", "50", "30", "15", "5", "100"}};
        // The column for each value in a row above. The values for columns 2, 4, 6 and 8 add up to
        // 100 in both rows; column 13 is the mass they are compared with.
        const int columns[6] = {1, 2, 4, 6, 8, 13};
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < 6; ++k)
                TypeAndLeave(&dialog, Dlg::CellId(columns[k], r), QString::fromLatin1(rows[r][k]));
        EXPECT_EQ(Edit(&dialog, Dlg::IdCtc)->text(), QStringLiteral("74"));
        EXPECT_EQ(Edit(&dialog, Dlg::IdC50)->text(), QStringLiteral("89"));
        // The parts of row 0 add up to 100 against the 1000 in column 13, so the deviation is
        // (1000 - 100) / 1000 = 90 %. In row 1 both are 100 and nothing deviates.
        EXPECT_EQ(Edit(&dialog, Dlg::CellId(14, 0))->text(), QStringLiteral("90.00"));
        EXPECT_FALSE(Edit(&dialog, Dlg::CellId(14, 0))->styleSheet().isEmpty()) << "deviation out of range is red";
        EXPECT_TRUE(ControlIds::Find(&dialog, Dlg::IdDeviationWarning)->isVisible());
        auto* above50 = qobject_cast<CLabel*>(ControlIds::Find(&dialog, Dlg::StatusLabelId(0)));
        EXPECT_EQ(above50->Status(), LabelLight::Red);
        EXPECT_EQ(qobject_cast<CLabel*>(ControlIds::Find(&dialog, Dlg::StatusLabelId(4)))->Status(), LabelLight::Green);
        SavePicture(dialog, "editor-crushed-surfaces.png");

        // To one class with a second row filled: No keeps everything.
        messages.Script({MsgResult::No});
        dialog.ChangeMode(1);
        EXPECT_EQ(messages.Calls().size(), 1u);
        EXPECT_EQ(model.Mode, 2);
        // After No the combo box must also be back on 2, or it would show a mode the model does
        // not have.
        EXPECT_EQ(qobject_cast<QComboBox*>(ControlIds::Find(&dialog, Dlg::IdModeCombo))->currentData().toInt(), 2);
        EXPECT_EQ(Edit(&dialog, Dlg::CellId(2, 1))->text(), QStringLiteral("50.0"));
        messages.Script({MsgResult::Yes});
        dialog.ChangeMode(1);
        EXPECT_EQ(model.Mode, 1);
        EXPECT_EQ(Edit(&dialog, Dlg::CellId(2, 1))->text(), QString());
        EXPECT_EQ(Edit(&dialog, Dlg::IdCtc)->text(), QStringLiteral("15")) << "90 g of the 600 g grading mass";
        auto* classes = qobject_cast<QComboBox*>(ControlIds::Find(&dialog, Dlg::IdClassCombo));
        ASSERT_EQ(classes->count(), 3);
        // Selected by its text, as the list holds the three classes of the definition; the chosen
        // one is what part 18 receives.
        classes->setCurrentIndex(classes->findText(QStringLiteral("8/16")));
        Button(&dialog, IDOK)->click();
    });
    // The installed handler is a local of this test, so it has to be removed before it goes out of
    // scope, or later message boxes would use a dangling pointer.
    IMessageBoxHandler::Install(nullptr);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(model.Status, "9");
    model.Store(record);
    EXPECT_EQ(record.GetFieldPart(Fld::Crushed, 19), "1");
    EXPECT_EQ(record.GetFieldPart(Fld::Crushed, 18), "8/16");
}

// The fractions pordex wrote into the definition show in the window's decimal mark, in the
// list of one class and as the rows' labels; a fraction the user typed shows as typed, and
// the record keeps each as the definition holds it.
TEST_F(EditorDialogsTest, CrushedSurfaceClassesShowInTheWindowsDecimalMark)
{
    CVersuch record = RecordWithMaterial(Cp1252ToUtf8("[VA_BRUCH|90_GE|3_LE||4/5,6\xBF"
                                                      "16,0/22,4\xBF"
                                                      "7/9,5|80_GE|||]"));
    using Dlg = CGeo_b_BruchflaechigkeitDlg;
    struct Case
    {
        const char* language;
        QStringList shown;
    } const cases[] = {
        {"de", {"4/5,6", "16,0/22,4", "7/9,5"}},
        {"en", {"4/5.6", "16.0/22.4", "7/9,5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        LanguageTestFolder language;
        language.UseShippedEnglish();
        Language().LanguageCode = c.language;
        // The record is shared by both cases, and Store at the end of a round leaves mode 1 and a
        // chosen class in it, so each round starts again from mode 2.
        record.SetFieldRaw(Fld::Crushed, "|||||||||||||||||||2|");
        BruchflaechigkeitModel model;
        model.Load(record);
        CGeo_b_BruchflaechigkeitDlg dialog(model);
        QStringList rows, listed;
        const int result = RunModal(dialog, [&] {
            for (int r = 0; r < 3; ++r)
                rows << Text(&dialog, Dlg::CellId(0, r));
            // No masses have been typed, so there is no filled second row to clear, and no answer
            // is scripted for a question.
            dialog.ChangeMode(1);
            auto* classes = qobject_cast<QComboBox*>(ControlIds::Find(&dialog, Dlg::IdClassCombo));
            ASSERT_NE(classes, nullptr);
            for (int i = 0; i < classes->count(); ++i)
                listed << classes->itemText(i);
            // Chosen by index because the text differs between the languages: 16,0/22,4 in one and
            // 16.0/22.4 in the other.
            classes->setCurrentIndex(1);
            Button(&dialog, IDOK)->click();
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(rows.join(' ').toStdString(), c.shown.join(' ').toStdString());
        EXPECT_EQ(listed.join(' ').toStdString(), c.shown.join(' ').toStdString());
        model.Store(record);
        // The same text is expected in both rounds, so the English display form with points must
        // not find its way into the record.
        EXPECT_EQ(record.GetFieldPart(Fld::Crushed, 18), "16,0/22,4");
    }
}

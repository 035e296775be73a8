// The flow-coefficient, crystallisation, over-100-mm, ballast-purity, environmental and
// recycled-composition dialogs offscreen: leaving an input recalculates, faces and lights show
// the verdict, the take-over and the completeness note speak, and OK decides on what was typed
// last. With QALO_EDITOR_PICTURES=<folder> each dialog is saved as a picture.
#include "tests/support/RecordingMessageBox.h"
#include "common/ui/ControlIds.h"
#include "common/ui/Label.h"
#include "tests/trelmo/editors/EditorRecords.h"
#include "tests/trelmo/editors/ui/EditorDialogDriver.h"
#include "trelmo/editors/EditorFlags.h"
#include "trelmo/editors/FliesskoeffizientModel.h"
#include "trelmo/editors/KristallisationModel.h"
#include "trelmo/editors/Laenger100Model.h"
#include "trelmo/editors/ReinheitGSModel.h"
#include "trelmo/editors/UmweltvertraeglichkeitModel.h"
#include "trelmo/editors/ZusammRecycDBKGModel.h"
#include "trelmo/editors/ZusammRecycModel.h"
#include "trelmo/editors/ui/FliesskoefizientDlg.h"
#include "trelmo/editors/ui/KristallisationDlg.h"
#include "trelmo/editors/ui/Laenger100Dlg.h"
#include "trelmo/editors/ui/ReinheitGSDlg.h"
#include "trelmo/editors/ui/UmweltvertraeglichkeitDlg.h"
#include "trelmo/editors/ui/VerdictFaces.h"
#include "trelmo/editors/ui/ZusammRecycDBKGDlg.h"
#include "trelmo/editors/ui/ZusammRecycDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

// Which face shows: 1 met, 2 not met, 0 none (the green face is 1360, the red one 1359).
int FaceShown(QWidget* dialog)
{
    // Qt reports a child as visible only while its window is shown too, so this gives a face only
    // while the dialog is open.
    const bool met = ControlIds::Find(dialog, 1360)->isVisible();
    const bool notMet = ControlIds::Find(dialog, 1359)->isVisible();
    // Both faces at once fails the test but does not stop it; the function then returns EvalMet.
    EXPECT_FALSE(met && notMet);
    return met ? EvalMet : notMet ? EvalNotMet : EvalNone;
}

// Catches message boxes for the tests, so that a note can be checked by its text and does not wait
// for a click. Google Test builds a new fixture for each test, so the recorded calls start empty.
class BallastAndMixDialogsTest : public EditorDialogTest
{
protected:
    void SetUp() override
    {
        EditorDialogTest::SetUp();
        IMessageBoxHandler::Install(&m_messages);
    }
    // The handler is taken out before m_messages is destroyed, otherwise a pointer to a dead
    // object would stay installed.
    void TearDown() override { IMessageBoxHandler::Install(nullptr); }

    RecordingMessageBox m_messages;
};

} // namespace

TEST_F(BallastAndMixDialogsTest, FlowCoefficientFromSingleTimes)
{
    CVersuch record = RecordWithMaterial("[VA_FLIESSK|35_LE]");
    FliesskoeffizientModel model;
    // The dialog works on this model itself, which is why the results can be read from it after
    // the dialog has closed. The model must therefore outlive the dialog.
    model.Load(record);
    CFliesskoefizientDlg dialog(model);
    // The function passed in runs while the dialog is open. Checks on controls belong inside it,
    // checks on the accepted model after it.
    const int result = RunModal(dialog, [&] {
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Fließkoeffizient   Prüf-Nr.: 12-3-25004"));
        EXPECT_EQ(Text(&dialog, CEditorDlg::kRequirementId), QStringLiteral("<= 35"));
        // Decimal comma and point are both accepted. The two empty times are left out of the mean:
        // 99.5 / 3 = 33.17, shown as 33.
        const char* singles[] = {"33,2", "32.8", "33.5", "", ""};
        for (int i = 0; i < 5; ++i)
            TypeAndLeave(&dialog, CFliesskoefizientDlg::kSingleIds[i], singles[i]);
        TypeAndLeave(&dialog, CFliesskoefizientDlg::IdReference, "31,4");
        TypeAndLeave(&dialog, CFliesskoefizientDlg::IdDensity, "2,648");
        EXPECT_EQ(Text(&dialog, CFliesskoefizientDlg::kSingleIds[0]), QStringLiteral("33.2"));
        EXPECT_EQ(Text(&dialog, CFliesskoefizientDlg::IdMean), QStringLiteral("33"));
        EXPECT_EQ(Text(&dialog, CFliesskoefizientDlg::IdReference), QStringLiteral("31"));
        // The reference 31.4 is rounded to 31 first: 32 - 31 + 33.17 = 34.17, shown as 34 and
        // within the limit of 35.
        EXPECT_EQ(Text(&dialog, CFliesskoefizientDlg::IdCoefficient), QStringLiteral("34"));
        EXPECT_EQ(Text(&dialog, CFliesskoefizientDlg::IdDensity), QStringLiteral("2.65"));
        EXPECT_EQ(dialog.StatusLabel()->Status(), LabelLight::Green);
        SavePicture(dialog, "editor-flow-coefficient.png");
        // A slower reference typed but not left: OK commits it (Ecs 32 - 28 + 33.17 = 37).
        Edit(&dialog, CFliesskoefizientDlg::IdReference)->setText(QStringLiteral("28"));
        ClickOk(&dialog);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(model.Coefficient, "37");
    // 37 is above 35, so the value typed last turns a met requirement into a missed one.
    EXPECT_EQ(model.Status, "9");
}

TEST_F(BallastAndMixDialogsTest, OkStoresWhatLeavingTheFieldShows)
{
    // The reference time typed as 31.6 is shown and computed as 32 (Ecs 32 - 32 + 30.3 = 30),
    // whether the field was left before OK or not.
    for (bool leftFirst : {true, false}) {
        SCOPED_TRACE(leftFirst ? "field left, then OK" : "OK while typing in the field");
        CVersuch record = RecordWithMaterial("[VA_FLIESSK|35_LE]");
        FliesskoeffizientModel model;
        model.Load(record);
        CFliesskoefizientDlg dialog(model);
        QString shown;
        const int result = RunModal(dialog, [&] {
            // The mean of 30.3 is chosen so that rounding the reference matters: with 31.6
            // unrounded the result would be 32 - 31.6 + 30.3 = 30.7, shown as 31 instead of 30.
            TypeAndLeave(&dialog, CFliesskoefizientDlg::kSingleIds[0], "30.0");
            TypeAndLeave(&dialog, CFliesskoefizientDlg::kSingleIds[1], "30.6");
            if (leftFirst) {
                TypeAndLeave(&dialog, CFliesskoefizientDlg::IdReference, "31.6");
                shown = Text(&dialog, CFliesskoefizientDlg::IdCoefficient);
            } else {
                // setText changes the text without the focus leaving the field, so nothing is
                // recalculated until OK.
                Edit(&dialog, CFliesskoefizientDlg::IdReference)->setText(QStringLiteral("31.6"));
            }
            ClickOk(&dialog);
            // On this path the coefficient can only be read after OK, because OK is what commits
            // the reference time.
            if (!leftFirst)
                shown = Text(&dialog, CFliesskoefizientDlg::IdCoefficient);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(shown, QStringLiteral("30"));
        EXPECT_EQ(model.Coefficient, "30");
        EXPECT_EQ(model.ReferenceTime, "32");
        EXPECT_EQ(model.Status, "8");
    }
}

TEST_F(BallastAndMixDialogsTest, OverHundredMillimetresNeedsTheSampleMass)
{
    for (const char* sample : {"25000", ""}) {
        SCOPED_TRACE(sample);
        CVersuch record = RecordWithMaterial("[VA_GS_LAENGER100|0,5_LE_D]");
        // The third part is the mass of the sample, the base for the share. The second pass leaves
        // it empty.
        record.SetFieldRaw(Fld::MaterialTexts, std::string("Gleisschotter|TL|") + sample);
        Laenger100Model model("VA_GS_LAENGER100");
        model.Load(record);
        CLaenger100GSDlg dialog(model);
        // The ballast dialog has a template of its own but is driven through the control ids of
        // CLaenger100Dlg.
        EXPECT_EQ(dialog.TemplateId(), CLaenger100Dlg::kBallastTemplateId);
        const int result = RunModal(dialog, [&] {
            EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Körner länger 100 mm    Prüf-Nr.: 12-3-25004"));
            EXPECT_EQ(FaceShown(&dialog), EvalNone);
            TypeAndLeave(&dialog, CLaenger100Dlg::IdMass, "112,4");
            EXPECT_EQ(Text(&dialog, CLaenger100Dlg::IdMass), QStringLiteral("112.4"));
            // 112.4 g of 25000 g is 0.45 %, shown as 0.4. Without a sample mass there is nothing
            // to divide by and the field stays empty; a null QString compares equal to an empty
            // one.
            EXPECT_EQ(Text(&dialog, CLaenger100Dlg::IdShare), *sample ? QStringLiteral("0.4") : QString());
            EXPECT_EQ(FaceShown(&dialog), *sample ? EvalMet : EvalNone);
            if (*sample)
                SavePicture(dialog, "editor-over-100mm.png");
            // 150 g of 25000 g is 0.6 %, above the limit of 0.5.
            TypeAndLeave(&dialog, CLaenger100Dlg::IdMass, "150");
            EXPECT_EQ(FaceShown(&dialog), *sample ? EvalNotMet : EvalNone);
            ClickOk(&dialog);
        });
        EXPECT_EQ(result, IDOK);
        // Without a sample mass the test stays open with "0", even though a mass was entered.
        EXPECT_EQ(model.Status, *sample ? "9" : "0");
    }
}

TEST_F(BallastAndMixDialogsTest, CrystallisationTakesOverOnlyBothSievedClasses)
{
    CVersuch record = RecordWithMaterial("[VA_GS_KRISTALL|3,0_LT_D|22.4]");
    // The second part, for 31.5-40 mm, is empty while the third part is filled, so only one of the
    // two classes was sieved.
    record.SetFieldRaw(Fld::SievingResults, "x||5020.0|");
    KristallisationModel model;
    model.Load(record);
    CKristallisationDlg dialog(model, record);
    const int result = RunModal(dialog, [&] {
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Kristallisation   Prüf-Nr.: 12-3-25004"));
        EXPECT_FALSE(ControlIds::Find(&dialog, CKristallisationDlg::IdSalt)->isVisible());
        // A value typed beforehand shows whether a refused take-over leaves the input alone.
        TypeAndLeave(&dialog, CKristallisationDlg::IdBefore40, "1000");
        qobject_cast<QPushButton*>(ControlIds::Find(&dialog, CKristallisationDlg::IdTakeOver))->click();
        // ASSERT rather than EXPECT, because the next lines read the first recorded call, which
        // must exist.
        ASSERT_EQ(m_messages.Calls().size(), 1u) << "31.5-40 mm was not sieved";
        EXPECT_EQ(m_messages.Calls()[0].text, "Es sind noch keine Siebungsdaten vorhanden!");
        EXPECT_EQ(m_messages.Calls()[0].caption, "Keine Daten vorhanden");
        EXPECT_EQ(Text(&dialog, CKristallisationDlg::IdBefore40), QStringLiteral("1000.0")) << "nothing changed";

        // The record is changed while the dialog is open. The take-over reads it at the click, so
        // the new masses are found without reopening.
        record.SetFieldRaw(Fld::SievingResults, "x|3012.5|5020.0|");
        qobject_cast<QPushButton*>(ControlIds::Find(&dialog, CKristallisationDlg::IdTakeOver))->click();
        // The count is still one, so the successful take-over shows no message.
        EXPECT_EQ(m_messages.Calls().size(), 1u);
        EXPECT_EQ(Text(&dialog, CKristallisationDlg::IdBefore40), QStringLiteral("5020.0"));
        EXPECT_EQ(Text(&dialog, CKristallisationDlg::IdBefore31), QStringLiteral("3012.5"));
        EXPECT_EQ(Text(&dialog, CKristallisationDlg::IdBeforeSum), QStringLiteral("8032.5"));
        TypeAndLeave(&dialog, CKristallisationDlg::IdAfter40, "4895,5");
        TypeAndLeave(&dialog, CKristallisationDlg::IdAfter31, "2950");
        EXPECT_EQ(Text(&dialog, CKristallisationDlg::IdLossGrams40), QStringLiteral("124.5"));
        // The loss is related to the mass before the test: 124.5 g of 5020.0 g is 2.48 %, shown as
        // 2.5.
        EXPECT_EQ(Text(&dialog, CKristallisationDlg::IdLossPercent40), QStringLiteral("2.5"));
        // This share comes from the sums, not from the mean of the two classes: 8032.5 - 7845.5 =
        // 187.0 g, and 187.0 / 8032.5 is 2.33 %.
        EXPECT_EQ(Text(&dialog, CKristallisationDlg::IdShareOfSum), QStringLiteral("2.3"));
        // The text is read as a Qt property, which works whatever widget class the template uses
        // here.
        EXPECT_EQ(ControlIds::Find(&dialog, CKristallisationDlg::IdLimit)->property("text").toString(),
                  QStringLiteral("<= 3.0"));
        EXPECT_EQ(FaceShown(&dialog), EvalMet);
        SavePicture(dialog, "editor-crystallisation.png");
        ClickOk(&dialog);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(model.Status, "8");
    // After the leading parts come five for the coarser class, five for the finer one and five for
    // the sums, each group opening with mass before, mass after, loss in grams and loss in
    // percent.
    EXPECT_EQ(model.ValueString(),
              "|-1||5020.0|4895.5|124.5|2.5|1|3012.5|2950.0|62.5|2.1|1|8032.5|7845.5|187.0|2.3|1|");
}

TEST_F(BallastAndMixDialogsTest, BallastPurityNotesANamedRowWithoutMass)
{
    CVersuch record = RecordWithMaterial("[VA_GS_REINHEIT|1_LE]");
    // The shares are related to this sample mass of 24850 g, not to the sum of the rows.
    record.SetFieldRaw(Fld::MaterialTexts, "Gleisschotter|TL|24850");
    ReinheitGSModel model;
    model.Load(record);
    CReinheitGSDlg dialog(model);
    const int result = RunModal(dialog, [&] {
        EXPECT_EQ(Text(&dialog, CReinheitGSDlg::NameId(3)), QStringLiteral("tonige Bestandteile"));
        EXPECT_EQ(Text(&dialog, CReinheitGSDlg::IdRequirement), QStringLiteral("<= 1"));
        // Zero and empty differ: the rows with "0" count as entered, the last one is left open and
        // causes the note.
        const char* masses[] = {"0", "12,5", "48", "0", "15.2", "0", ""};
        for (int r = 1; r <= 7; ++r)
            TypeAndLeave(&dialog, CReinheitGSDlg::MassId(r), masses[r - 1]);
        // 48 g of 24850 g is 0.19 %, shown as 0.2. The total of 75.7 g gives 0.30 %.
        EXPECT_EQ(Text(&dialog, CReinheitGSDlg::ShareId(3)), QStringLiteral("0.2"));
        EXPECT_EQ(Text(&dialog, CReinheitGSDlg::IdTotalMass), QStringLiteral("75.7"));
        EXPECT_EQ(Text(&dialog, CReinheitGSDlg::IdTotalShare), QStringLiteral("0.3"));
        // The face already follows the total while a row is open; only the stored status holds
        // back the verdict.
        EXPECT_EQ(FaceShown(&dialog), EvalMet);
        SavePicture(dialog, "editor-ballast-purity.png");
        ClickOk(&dialog);
    });
    EXPECT_EQ(result, IDOK) << "the note does not stop OK";
    ASSERT_EQ(m_messages.Calls().size(), 1u);
    EXPECT_EQ(m_messages.Calls()[0].caption, "Reinheit/Gesteinsbeschaffenheit");
    EXPECT_NE(m_messages.Calls()[0].text.find("Sonst erfolgt keine Bewertung!"), std::string::npos);
    // With a row left open the test is kept as "0", despite the green face.
    EXPECT_EQ(model.Status, "0");
    EXPECT_EQ(model.ValueString().substr(0, 11), "|75.7|0.3||");
}

TEST_F(BallastAndMixDialogsTest, EnvironmentVerdictDecidesTheStatus)
{
    CVersuch record = RecordWithMaterial("");
    // The first four parts are the choices in the lists; the pH value and the conductivity are the
    // last two parts.
    record.SetFieldRaw(Fld::Environment, "1|0|0|0|||7,9|");
    UmweltvertraeglichkeitModel model;
    model.Load(record);
    CUmweltvertraeglichkeitDlg dialog(model);
    const int result = RunModal(dialog, [&] {
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Umweltverträglichkeit    Prüf-Nr.: 12-3-25004"));
        auto* colour = qobject_cast<QComboBox*>(ControlIds::Find(&dialog, CUmweltvertraeglichkeitDlg::kListIds[0]));
        auto* verdict = qobject_cast<QComboBox*>(ControlIds::Find(&dialog, CUmweltvertraeglichkeitDlg::kListIds[3]));
        // Both casts give null if a control is missing or is not a combo box, so this stands
        // before their first use.
        ASSERT_TRUE(colour && verdict);
        EXPECT_EQ(colour->currentText(), QStringLiteral("keine"));
        // The pH value is kept as text: its comma is neither shown nor stored as a point.
        EXPECT_EQ(Text(&dialog, CUmweltvertraeglichkeitDlg::IdPh), QStringLiteral("7,9"));
        Edit(&dialog, CUmweltvertraeglichkeitDlg::IdConductivity)->setText(QStringLiteral("412"));
        SavePicture(dialog, "editor-environment.png");
        // No limit is compared here. The choice in the fourth list sets the status, and its index
        // is stored as the fourth part.
        verdict->setCurrentIndex(1);
        ClickOk(&dialog);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(model.Status, "9");
    EXPECT_EQ(model.ValueString(), "1|0|0|1|||7,9|412");
}

TEST_F(BallastAndMixDialogsTest, RecycledCompositionLightsPerRow)
{
    CVersuch record = RecordWithMaterial(
        "[VA_RCZUS|Beton, Gesteinskoernung@Klinker, Ziegel@Asphalt@Glas@Sonstiges@@@@@@@Schwimmendes "
        "Material|90_GE@10_LE@1_LE@@1_LE@@@@@@@5_LE]");
    ZusammRecycModel model;
    model.Load(record);
    CZusammRecycDlg dialog(model);
    const int result = RunModal(dialog, [&] {
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("stoffliche Zusammensetzung   Prüf-Nr.: 12-3-25004"));
        // The dialog counts its rows from 1, the model from 0, so NameId(12) belongs to Names[11].
        EXPECT_EQ(Text(&dialog, CZusammRecycDlg::NameId(12)), QStringLiteral("Schwimmendes Material"));
        const char* masses[] = {"2754", "198,5", "31", "4.2", "12"};
        for (int r = 1; r <= 5; ++r)
            TypeAndLeave(&dialog, CZusammRecycDlg::MassId(r), masses[r - 1]);
        // The floating material is related to the total but not added to it: 9 for 2999.7 g is 3.0
        // per kilogram.
        TypeAndLeave(&dialog, CZusammRecycDlg::MassId(12), "9");
        EXPECT_EQ(Text(&dialog, CZusammRecycDlg::ShareId(1)), QStringLiteral("91.8")) << "2754 g of 2999.7 g";
        EXPECT_EQ(Text(&dialog, CZusammRecycDlg::ShareId(3)), QStringLiteral("1.0"));
        EXPECT_EQ(Text(&dialog, CZusammRecycDlg::ShareId(12)), QStringLiteral("3.0"));
        EXPECT_EQ(Text(&dialog, CZusammRecycDlg::IdTotalShare), QStringLiteral("100.0"));
        const auto light = [&](int r) {
            return qobject_cast<CLabel*>(ControlIds::Find(&dialog, CZusammRecycDlg::LightId(r)))->Status();
        };
        EXPECT_EQ(light(1), LabelLight::Green);
        // 31 g of 2999.7 g is 1.03 %, yet the row meets "<= 1", because the share is judged as
        // rounded to 1.0.
        EXPECT_EQ(light(3), LabelLight::Green);
        // Glas has a mass but no token, so its light stays neutral.
        EXPECT_EQ(light(4), LabelLight::Neutral);
        EXPECT_EQ(light(12), LabelLight::Green);
        SavePicture(dialog, "editor-recycled-composition.png");
        // The new mass also raises the total to 3013.7 g, so all shares move. Row 3 comes to 1.5 %
        // and fails, while row 1 still meets its limit with 91.4 %.
        TypeAndLeave(&dialog, CZusammRecycDlg::MassId(3), "45");
        EXPECT_EQ(light(3), LabelLight::Red);
        ClickOk(&dialog);
    });
    EXPECT_EQ(result, IDOK);
    // A single red row makes the whole test "9".
    EXPECT_EQ(model.Status, "9");
}

TEST_F(BallastAndMixDialogsTest, RecycledRailwayClassesWithFreeNames)
{
    CVersuch record = RecordWithMaterial("");
    ZusammRecycDBKGModel model;
    model.Load(record);
    CZusammRecycDBKGDlg dialog(model);
    const int result = RunModal(dialog, [&] {
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("RC-Zusammensetzung   Prüf-Nr.: 12-3-25004"));
        EXPECT_EQ(Text(&dialog, CZusammRecycDBKGDlg::NameId(1)), QStringLiteral("Altschotter"));
        EXPECT_EQ(Text(&dialog, CZusammRecycDBKGDlg::NameId(2)), QStringLiteral("Neuschotter"));
        // The name is only set, not left like the masses, and must still reach the model.
        Edit(&dialog, CZusammRecycDBKGDlg::NameId(3))->setText(QStringLiteral("Fremdbestandteile"));
        TypeAndLeave(&dialog, CZusammRecycDBKGDlg::MassId(1), "18450");
        TypeAndLeave(&dialog, CZusammRecycDBKGDlg::MassId(2), "6120,5");
        TypeAndLeave(&dialog, CZusammRecycDBKGDlg::MassId(3), "85");
        EXPECT_EQ(Text(&dialog, CZusammRecycDBKGDlg::ShareId(1)), QStringLiteral("74.8")) << "18450 g of 24655.5 g";
        // The rows show 74.8, 24.8 and 0.3, which add up to 99.9. The total share is not built
        // from these rounded values.
        EXPECT_EQ(Text(&dialog, CZusammRecycDBKGDlg::IdTotalShare), QStringLiteral("100.0"));
        SavePicture(dialog, "editor-recycled-railway.png");
        ClickOk(&dialog);
    });
    EXPECT_EQ(result, IDOK);
    // These rows have no limits, so a weighed composition is done without a verdict.
    EXPECT_EQ(model.Status, "1");
    EXPECT_EQ(model.Names[2], "Fremdbestandteile");
}

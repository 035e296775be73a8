// The particle-shape, flakiness and petrography dialogs offscreen: typed inputs recalculate
// when left, the faces and lights follow the verdict, OK hands the model its status. With
// QALO_EDITOR_PICTURES=<folder> each dialog is saved as a picture.
#include "common/ui/ControlIds.h"
#include "common/ui/Label.h"
#include "tests/support/LanguageTestFolder.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/SampleData.h"
#include "tests/trelmo/editors/EditorRecords.h"
#include "tests/trelmo/editors/ui/EditorDialogDriver.h"
#include "trelmo/editors/KornformGleisschotterModel.h"
#include "trelmo/editors/KornformModel.h"
#include "trelmo/editors/KornformSDMEinfachModel.h"
#include "trelmo/editors/KornformSDMModel.h"
#include "trelmo/editors/PartList.h"
#include "trelmo/editors/PetrographieModel.h"
#include "trelmo/editors/PlattigkeitGleisschotterModel.h"
#include "trelmo/editors/PlattigkeitModel.h"
#include "trelmo/editors/ui/KornformDlg.h"
#include "trelmo/editors/ui/KornformGleisschotterDlg.h"
#include "trelmo/editors/ui/KornformSDMDlg.h"
#include "trelmo/editors/ui/KornformSDMEinfachDlg.h"
#include "trelmo/editors/ui/PetroTextEditDlg.h"
#include "trelmo/editors/ui/PetrographieDlg.h"
#include "trelmo/editors/ui/PlattigkeitDlg.h"
#include "trelmo/editors/ui/PlattigkeitGleisschotterDlg.h"
#include "trelmo/editors/ui/VerdictFaces.h"
#include "trelmo/records/ShapeValueParts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

// Drives each editor dialog along one path: a record text carrying the requirement is loaded into
// a model, the dialog is built on that model, and RunModal runs a lambda that types, checks and
// clicks OK while the dialog is open. The model has to be loaded before its dialog is built, and
// its Status and ValueString are compared only after RunModal has returned. In these tests status
// 8 goes with a requirement that is met and 9 with one that is not. Inputs are typed with a
// decimal comma or point, while computed figures are shown with a point.
bool Shown(QWidget* dialog, int id)
{
    // A control that cannot be found counts as not shown. isVisibleTo asks whether it would be
    // visible with the dialog on screen, so one that is hidden itself or sits in a hidden parent
    // gives false.
    QWidget* widget = ControlIds::Find(dialog, id);
    return widget && widget->isVisibleTo(dialog);
}

class ShapeEditorDialogsTest : public EditorDialogTest
{
};

} // namespace

TEST_F(ShapeEditorDialogsTest, FlakinessComputesTheIndexAndLightsTheStatus)
{
    CVersuch record = RecordWithMaterial("[VA_PLATT|20_LE]");
    PlattigkeitModel model;
    model.Load(record);
    CPlattigkeitDlg dialog(model);
    using Dlg = CPlattigkeitDlg;
    const int result = RunModal(dialog, [&] {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Plattigkeitskennzahl"));
        EXPECT_EQ(Text(&dialog, Dlg::FractionId(4)), QStringLiteral("31,5/40"));
        EXPECT_EQ(Text(&dialog, Dlg::SlotId(13)), QStringLiteral("2,5"));
        EXPECT_EQ(Text(&dialog, Dlg::IdRequirement), QStringLiteral("<= 20"));
        // Each row is index, mass, passing. The masses 620, 480.5 and 210 add up to M1 1310.5, the
        // passing 62, 41 and 26.4 to M2 129.4, and 100 * 129.4 / 1310.5 = 9.87 is shown as the
        // whole number 10. Row 5 alone gives 100 * 41 / 480.5 = 8.5.
        const char* masses[][3] = {{"3", "620", "62"}, {"5", "480,5", "41"}, {"8", "210", "26,4"}};
        for (const auto& m : masses) {
            TypeAndLeave(&dialog, Dlg::MassId(std::atoi(m[0])), m[1]);
            TypeAndLeave(&dialog, Dlg::PassingId(std::atoi(m[0])), m[2]);
        }
        TypeAndLeave(&dialog, Dlg::IdSampleMass, "1350");
        TypeAndLeave(&dialog, Dlg::IdOver80, "12");
        TypeAndLeave(&dialog, Dlg::IdUnder4, "20,4");
        EXPECT_EQ(Text(&dialog, Dlg::IndexId(5)), QStringLiteral("8.5"));
        EXPECT_EQ(Text(&dialog, Dlg::IdM1), QStringLiteral("1310.5"));
        EXPECT_EQ(Text(&dialog, Dlg::IdM2), QStringLiteral("129.4"));
        EXPECT_EQ(Text(&dialog, Dlg::IdIndex), QStringLiteral("10"));
        // Discarded is 12 plus 20.4. The loss is what the sample mass lacks of everything weighed:
        // 1350 - 1310.5 - 32.4 = 7.1, and 7.1 of 1350 is 0.5 percent.
        EXPECT_EQ(Text(&dialog, Dlg::IdDiscarded), QStringLiteral("32.4"));
        EXPECT_EQ(Text(&dialog, Dlg::IdLoss), QStringLiteral("0.5"));
        EXPECT_EQ(dialog.Light()->Status(), LabelLight::Green);
        SavePicture(dialog, "editor-flakiness.png");
        ClickOk(&dialog);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(model.Status, "8");
}

// Runs the same script on both ballast dialogs. They share a base dialog and a base model and get
// the same masses, so the computed figures hold for both and only the requirement differs in the
// stored text.
TEST_F(ShapeEditorDialogsTest, BallastEditorsTakeTheTotalsOverOrSayThereAreNone)
{
    struct Case
    {
        bool flakiness;
        const char* entry;
        const char* token;
        const char* display;
        const char* picture;
    } cases[] = {{false, "[VA_GS_KORNFORM|5-30]", "5-30", "5-30", "editor-ballast-shape.png"},
                 {true, "[VA_GS_PLATTIGKEIT|0-35]", "0-35", "0-35", "editor-ballast-flakiness.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        CVersuch record = RecordWithMaterial(c.entry);
        KornformGleisschotterModel shape;
        PlattigkeitGleisschotterModel flakiness;
        // The two models are sibling types with no conversion between them, so one arm is cast to
        // the base they share; otherwise the conditional would have no common type. Only the
        // chosen model is loaded.
        BallastShareModel& model = c.flakiness ? static_cast<BallastShareModel&>(flakiness) : shape;
        model.Load(record);
        std::unique_ptr<CBallastShareDlg> dialog;
        if (c.flakiness)
            dialog = std::make_unique<CPlattigkeitGleisschotterDlg>(model, &record);
        else
            dialog = std::make_unique<CKornformGleisschotterDlg>(model, &record);
        const CBallastShareDlg::Layout& ids =
            c.flakiness ? CPlattigkeitGleisschotterDlg::kLayout : CKornformGleisschotterDlg::kLayout;
        RecordingMessageBox messages;
        const int result = RunModal(*dialog, [&] {
            EXPECT_EQ(Text(dialog.get(), ids.requirement), QString::fromUtf8(c.display));
            EXPECT_FALSE(Shown(dialog.get(), CBallastShareDlg::kMetId));
            qobject_cast<QPushButton*>(ControlIds::Find(dialog.get(), CBallastShareDlg::kTakeOverId))->click();
            ASSERT_EQ(messages.Calls().size(), 1u);
            EXPECT_EQ(messages.Calls()[0].text, "Es sind noch keine Siebungsdaten vorhanden!");
            EXPECT_EQ(messages.Calls()[0].caption, "Keine Daten vorhanden");
            EXPECT_EQ(Text(dialog.get(), ids.total4050), QString());
            // The record changes while the dialog is open and the same button is pressed again, so
            // the sieving data must be looked up at the click and not once at construction. The
            // last part, 3105.2, belongs to total4050.
            record.SetFieldRaw(Fld::SievingResults, "|2184.6|3105.2");
            qobject_cast<QPushButton*>(ControlIds::Find(dialog.get(), CBallastShareDlg::kTakeOverId))->click();
            EXPECT_EQ(messages.Calls().size(), 1u);
            EXPECT_EQ(Text(dialog.get(), ids.total4050), QStringLiteral("3105.2"));
            TypeAndLeave(dialog.get(), ids.sub4050, "310,5");
            TypeAndLeave(dialog.get(), ids.sub3140, "190");
            // 3105.2 + 2184.6 = 5289.8 and 310.5 + 190 = 500.5; 100 * 500.5 / 5289.8 = 9.46 is
            // shown as 9.5, which lies within both 5-30 and 0-35.
            EXPECT_EQ(Text(dialog.get(), ids.totalSum), QStringLiteral("5289.8"));
            EXPECT_EQ(Text(dialog.get(), ids.subSum), QStringLiteral("500.5"));
            EXPECT_EQ(Text(dialog.get(), ids.share), QStringLiteral("9.5"));
            EXPECT_TRUE(Shown(dialog.get(), CBallastShareDlg::kMetId));
            EXPECT_FALSE(Shown(dialog.get(), CBallastShareDlg::kNotMetId));
            SavePicture(*dialog, c.picture);
            ClickOk(dialog.get());
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(model.Status, "8");
        // The stored text puts the 4050 total first, the reverse of the sieving field, and holds
        // the typed numbers in one form: 310,5 becomes 310.5 and 190 becomes 190.0.
        EXPECT_EQ(model.ValueString(),
                  std::string("2|9.5|") + c.token + "|" + c.display
                      + "|1|||||||3105.2|2184.6|310.5|190.0||5289.8|500.5|");
    }
}

TEST_F(ShapeEditorDialogsTest, FullParticleShapeFormWeighsTheFractions)
{
    CVersuch record = RecordWithMaterial("[VA_KORNF|15|1|8-16_4-8_63-80]");
    // Sieves and masses are parallel lists, coarse to fine. Fraction 8-16 collects what lies on
    // 11.2 and 8, 350 + 250 = 600; 4-8 takes the 400 on sieve 4. The 50 below 4 belongs to no
    // fraction, and no sieve here covers 63-80.
    record.SetFieldRaw(Fld::GradingResults, "0|x|16;11.2;8;4;< 4||||||0.0;350.0;250.0;400.0;50.0");
    KornformSDMModel model;
    model.Load(record);
    CKornformSDMDlg dialog(model);
    using Dlg = CKornformSDMDlg;
    const int result = RunModal(dialog, [&] {
        EXPECT_EQ(Text(&dialog, Dlg::ControlId(Dlg::Fraction, 1)), QStringLiteral("4-8"));
        EXPECT_EQ(Text(&dialog, Dlg::ControlId(Dlg::Retained, 0)), QStringLiteral("600.0"));
        EXPECT_EQ(Text(&dialog, Dlg::ControlId(Dlg::Limit, 0)), QStringLiteral("<= 15"));
        // A fraction without retained mass is locked and shows no limit.
        EXPECT_FALSE(Edit(&dialog, Dlg::ControlId(Dlg::Bad, 2))->isEnabled()) << "63-80 has no retained mass";
        EXPECT_EQ(Text(&dialog, Dlg::ControlId(Dlg::Limit, 2)), QString());
        TypeAndLeave(&dialog, Dlg::ControlId(Dlg::Bad, 0), "30");
        TypeAndLeave(&dialog, Dlg::ControlId(Dlg::Good, 0), "270");
        TypeAndLeave(&dialog, Dlg::ControlId(Dlg::Bad, 1), "40,0");
        TypeAndLeave(&dialog, Dlg::ControlId(Dlg::Good, 1), "160");
        TypeAndLeave(&dialog, Dlg::ControlId(Dlg::Minimum, 0), "2 kg");
        EXPECT_EQ(Text(&dialog, Dlg::ControlId(Dlg::Share, 1)), QStringLiteral("40.0"));
        // Each fraction's own index is bad / (bad + good): 30 / 300 = 10 and 40 / 200 = 20
        // percent. Weighted with the shares 600 / 1000 and 400 / 1000 they give 6 + 8 = 14.
        EXPECT_EQ(Text(&dialog, Dlg::ControlId(Dlg::Product, Dlg::kSumRow)), QStringLiteral("14.0"));
        EXPECT_EQ(Text(&dialog, Dlg::IdShapeIndex), QStringLiteral("14.0"));
        EXPECT_TRUE(Shown(&dialog, Dlg::ControlId(Dlg::Met, 0)));
        EXPECT_TRUE(Shown(&dialog, Dlg::ControlId(Dlg::NotMet, 1))) << "SIi 20 fails on its own";
        EXPECT_TRUE(Shown(&dialog, Dlg::IdIndexMet));
        SavePicture(dialog, "editor-particle-shape.png");
        ClickOk(&dialog);
    });
    EXPECT_EQ(result, IDOK);
    // The weighted index decides: 14 keeps the limit of 15, so the status is 8 although the second
    // fraction's 20 fails.
    EXPECT_EQ(model.Status, "8");
    EXPECT_EQ(model.Rows[0].Minimum, "2 kg");
}

TEST_F(ShapeEditorDialogsTest, SimpleParticleShapeAndRailwayGrainForms)
{
    {
        CVersuch record = RecordWithMaterial("[VA_KORNF|15|0|]");
        KornformSDMEinfachModel model;
        model.Load(record);
        CKornformSDMEinfachDlg dialog(model);
        using Dlg = CKornformSDMEinfachDlg;
        const int result = RunModal(dialog, [&] {
            // This form writes the limit without a blank, unlike the full and the railway form.
            EXPECT_EQ(Text(&dialog, Dlg::IdLimit), QStringLiteral("<=15"));
            TypeAndLeave(&dialog, Dlg::IdBad, "12");
            TypeAndLeave(&dialog, Dlg::IdGood, "88");
            EXPECT_EQ(Text(&dialog, Dlg::IdSum), QStringLiteral("100.0"));
            EXPECT_EQ(Text(&dialog, Dlg::IdBadShare), QStringLiteral("12.0"));
            EXPECT_EQ(Text(&dialog, Dlg::IdGoodShare), QStringLiteral("88.0"));
            EXPECT_TRUE(dialog.Faces()->Met()->isVisibleTo(&dialog));
            SavePicture(dialog, "editor-particle-shape-simple.png");
            // The picture above shows the met state. Retyping the bad mass must turn the verdict:
            // 20 / (20 + 88) = 18.5 percent is over 15, so the other face appears and the status
            // becomes 9.
            TypeAndLeave(&dialog, Dlg::IdBad, "20");
            EXPECT_TRUE(dialog.Faces()->NotMet()->isVisibleTo(&dialog));
            ClickOk(&dialog);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(model.Status, "9");
        EXPECT_EQ(model.ValueString(), "1||15|20.0|88.0|18.5|0");
    }
    {
        CVersuch record = RecordWithMaterial("");
        std::string line;
        // The railway form takes its requirement from the material line instead of a bracketed
        // entry: a hundred fields, each ended by a semicolon, with the limit at index 52 counted
        // from 0.
        for (int i = 0; i < 100; ++i)
            line += (i == 52 ? std::string("15_LE_D") : std::string("#")) + ";";
        record.SetFieldRaw(Fld::MaterialLine, line);
        KornformModel model;
        model.Load(record);
        CKornformDlg dialog(model);
        using Dlg = CKornformDlg;
        const int result = RunModal(dialog, [&] {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Kornform    Prüf-Nr.: 12-3-25004"));
            TypeAndLeave(&dialog, Dlg::IdBad, "20");
            TypeAndLeave(&dialog, Dlg::IdGood, "180");
            EXPECT_EQ(Text(&dialog, Dlg::IdSum), QStringLiteral("200.0"));
            EXPECT_EQ(Text(&dialog, Dlg::IdBadShare), QStringLiteral("10.0"));
            EXPECT_EQ(Text(&dialog, Dlg::IdGoodShare), QStringLiteral("90.0"));
            EXPECT_EQ(Text(&dialog, CEditorDlg::kRequirementId), QStringLiteral("<= 15"));
            EXPECT_TRUE(dialog.Faces()->Met()->isVisibleTo(&dialog));
            SavePicture(dialog, "editor-particle-shape-railway.png");
            ClickOk(&dialog);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(model.Status, "8");
    }
}

// In English every text of the shape editors comes from the shipped English file: each label and
// button with words carries a control id, and showing the dialogs adds no entry to the file
// (an entry it lacked would be added and shown as "#" + German).
TEST_F(ShapeEditorDialogsTest, ShapeEditorsAreShownInEnglish)
{
    LanguageTestFolder language;
    language.UseShippedEnglish();
    const std::string before = language.Read("en");
    ASSERT_FALSE(before.empty());

    CVersuch record = RecordWithMaterial("[VA_KORNF|15|1|8-16_4-8_63-80]");
    KornformSDMModel full;
    full.Load(record);
    KornformSDMEinfachModel simple;
    simple.Load(record);
    KornformModel grainClass;
    grainClass.Load(record);
    KornformGleisschotterModel ballastShape;
    ballastShape.Load(record);
    PlattigkeitGleisschotterModel ballastFlakiness;
    ballastFlakiness.Load(record);
    // Declared after the models, so the dialogs, which write their results into them, are
    // destroyed first.
    std::vector<std::unique_ptr<CqlDialog>> dialogs;
    dialogs.emplace_back(new CKornformSDMDlg(full));
    dialogs.emplace_back(new CKornformSDMEinfachDlg(simple));
    dialogs.emplace_back(new CKornformDlg(grainClass));
    dialogs.emplace_back(new CKornformGleisschotterDlg(ballastShape, &record));
    dialogs.emplace_back(new CPlattigkeitGleisschotterDlg(ballastFlakiness, &record));
    for (auto& dialog : dialogs) {
        RunModal(*dialog, [&] {
            SCOPED_TRACE(dialog->windowTitle().toStdString());
            EXPECT_FALSE(dialog->windowTitle().startsWith('#'));
            for (QWidget* control : dialog->findChildren<QWidget*>()) {
                const auto* label = qobject_cast<QLabel*>(control);
                const auto* button = qobject_cast<QAbstractButton*>(control);
                const QString text = label ? label->text() : button ? button->text() : QString();
                // Three letters separate words from numbers and short units such as "kg". A
                // control that is neither label nor button keeps an empty text and is skipped too.
                const auto letters = std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
                if (letters < 3 || !control->isVisibleTo(dialog.get()))
                    continue;
                EXPECT_FALSE(text.startsWith('#')) << text.toStdString();
                const int id = ControlIds::Get(control);
                // A worded control needs an id of 1001 or more; IDCANCEL is the one exception. A
                // plain "OK" has two letters and does not get this far.
                EXPECT_TRUE(id == IDCANCEL || id >= 1001) << "not translatable: " << text.toStdString();
            }
        });
    }
    EXPECT_EQ(language.Read("en"), before) << "the English file lacks entries of the shape editors";
}

TEST_F(ShapeEditorDialogsTest, PetrographyBalancesTheSharesAndShowsNineFaces)
{
    CVersuch record = RecordWithMaterial("[VA_PETRO|]");
    PetrographieModel model;
    model.Load(record);
    CPetrographieDlg dialog(model);
    // Starts at -1 so that a button which never calls EditText differs from group 0. The callback
    // takes the place of a text dialog and returns true as if the new text had been accepted.
    int edited = -1;
    dialog.EditText = [&](std::string& text, int group) {
        edited = group;
        text = "weiss, kreidig#CRLF#leicht#CRLF#";
        return true;
    };
    using Dlg = CPetrographieDlg;
    const int result = RunModal(dialog, [&] {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Petrographie   Prüf-Nr.: 12-3-25004"));
        // The null row is skipped. The sum 30.0 is typed nowhere: it comes from the 10, 15 and 5.
        const char* masses[] = {"900", "60", "10", "15", "5", nullptr, "3", "2"};
        for (int r = 0; r < 8; ++r)
            if (masses[r])
                TypeAndLeave(&dialog, Dlg::kMassIds[r], masses[r]);
        EXPECT_EQ(Text(&dialog, Dlg::kMassIds[PetrographieModel::SumA]), QStringLiteral("30.0"));
        // The figures fit a total of 985, the typed 995 without the 10. Rounded on their own, the
        // shares 91.37, 6.09, 1.52, 0.51, 0.30 and 0.20 add up to 99.99; the harmless share shows
        // 91.38 and so takes up the missing 0.01.
        EXPECT_EQ(Text(&dialog, Dlg::kShareIds[PetrographieModel::Harmless]), QStringLiteral("91.38"));
        EXPECT_EQ(Text(&dialog, Dlg::kShareIds[PetrographieModel::SumA]), QStringLiteral("3.05"));
        EXPECT_EQ(Text(&dialog, Dlg::kShareSumId), QStringLiteral("100.00"));
        EXPECT_EQ(Text(&dialog, Dlg::kDisplayIds[1][1]), QStringLiteral("<= 0.25"));
        EXPECT_TRUE(dialog.Face(1, 0)->Met()->isVisibleTo(&dialog));
        EXPECT_TRUE(dialog.Face(1, 1)->NotMet()->isVisibleTo(&dialog));
        EXPECT_TRUE(dialog.Face(2, 2)->NotMet()->isVisibleTo(&dialog));
        qobject_cast<QPushButton*>(ControlIds::Find(&dialog, Dlg::kButtonIds[0]))->click();
        EXPECT_EQ(edited, 0);
        auto* oneLine = qobject_cast<QLabel*>(ControlIds::Find(&dialog, Dlg::kTextIds[0]));
        // One text has three forms: the model keeps #CRLF#, the one-line label puts a blank for
        // each, and the hover text a line break.
        EXPECT_EQ(oneLine->text(), QStringLiteral("weiss, kreidig leicht "));
        SavePicture(dialog, "editor-petrography.png");
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(oneLine, &enter);
        EXPECT_TRUE(dialog.Hover()->isVisibleTo(&dialog));
        EXPECT_EQ(dialog.Hover()->text(), QStringLiteral("weiss, kreidig\nleicht\n"));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(oneLine, &leave);
        EXPECT_FALSE(dialog.Hover()->isVisibleTo(&dialog));
        ClickOk(&dialog);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(model.Status, "9");
    EXPECT_EQ(PartList(model.ValueString()).Get(Petro::FirstText), "weiss, kreidig#CRLF#leicht#CRLF#");
}

TEST_F(ShapeEditorDialogsTest, DescriptionEditorShowsItsGroupAndKeepsThreeLines)
{
    CPetroTextEditDlg dialog;
    dialog.Text = "Kreide, weiss#CRLF#kreidekrustig#CRLF#";
    dialog.Group = 3;
    const int result = RunModal(dialog, [&] {
        auto* edit = qobject_cast<QPlainTextEdit*>(ControlIds::Find(&dialog, CPetroTextEditDlg::kEditId));
        ASSERT_NE(edit, nullptr);
        // The trailing #CRLF# ends the second line and opens no third, so the editor shows two
        // lines.
        EXPECT_EQ(edit->toPlainText(), QStringLiteral("Kreide, weiss\nkreidekrustig"));
        EXPECT_TRUE(Shown(&dialog, 1146)) << "the group B static";
        EXPECT_FALSE(Shown(&dialog, 1144));
        edit->setPlainText(QStringLiteral("Eisenoxid | rötlich\nporös\nweich\nvierte Zeile"));
        SavePicture(dialog, "editor-petrography-text.png");
        ClickOk(&dialog);
    });
    EXPECT_EQ(result, IDOK);
    // The bar separates the parts of a record's value, so it is dropped, which leaves two blanks
    // in a row. The fourth line is cut, and the last line kept gets no #CRLF# after it.
    EXPECT_EQ(dialog.Text, "Eisenoxid  rötlich#CRLF#porös#CRLF#weich");

    // Typed, the text shows what the record keeps of it, and reads back the same.
    QString shown;
    RunModal(dialog, [&] {
        auto* edit = qobject_cast<QPlainTextEdit*>(ControlIds::Find(&dialog, CPetroTextEditDlg::kEditId));
        ASSERT_NE(edit, nullptr);
        edit->clear();
        edit->setFocus();
        QApplication::clipboard()->setText(QStringLiteral("a~b|c$d #CRLF# e\nzwei\ndrei\nvier"));
        // Ctrl+V is sent as a key event so that the paste goes through the editor's own input
        // handling; \x16 is the character this key gives.
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QApplication::sendEvent(edit, &paste);
        shown = edit->toPlainText();
        ClickOk(&dialog);
    });
    // The ~ and the $ turn into #, the bar disappears, and the pasted #CRLF# loses its closing #
    // so that it is not read back as a line break. "vier" would be a fourth line and is cut.
    EXPECT_EQ(shown, QStringLiteral("a#bc#d #CRLF e\nzwei\ndrei"));
    EXPECT_EQ(QString::fromStdString(PetroText::ToEditor(dialog.Text)), shown);
}

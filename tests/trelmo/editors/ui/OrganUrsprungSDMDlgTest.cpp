// The organic-contamination dialog offscreen: the list holds the two colours, a click on a
// radio button shows its conclusion at once, and OK returns the typed colour and the choice.
// With QALO_EDITOR_PICTURES=<folder> the dialog is saved as a picture.
#include "common/ui/ControlIds.h"
#include "tests/support/UiTestApp.h"
#include "tests/trelmo/editors/EditorRecords.h"
#include "trelmo/editors/OrganUrsprungSDMModel.h"
#include "trelmo/editors/ui/OrganUrsprungSDMDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>

// Takes one dialog through a whole session: an entry without a result is loaded into the model,
// the dialog is built on that model, and a callback plays the user while DoModal blocks. The first
// expectations pin the untouched state, the next one the state after a colour and a radio button
// are chosen. What was chosen is read from the model only after DoModal has returned IDOK.
TEST(OrganUrsprungSDMDlgTest, ClickShowsTheConclusionAndOkReturnsTheChoice)
{
    UiTestApp app;
    app.SetPermission(true, true);
    CVersuch record = RecordWithMaterial("[VA_ORGAN|]");
    OrganUrsprungSDMModel model;
    model.Load(record);
    COrganUrsprungSDMDlg dialog(model);
    // Queued before DoModal because DoModal does not return until the dialog closes; the zero
    // timer fires once its event loop runs.
    QTimer::singleShot(0, &dialog, [&] {
        auto* colour = qobject_cast<QComboBox*>(ControlIds::Find(&dialog, COrganUrsprungSDMDlg::IdColour));
        auto* lighter = qobject_cast<QRadioButton*>(ControlIds::Find(&dialog, COrganUrsprungSDMDlg::IdLighter));
        auto* darker = qobject_cast<QRadioButton*>(ControlIds::Find(&dialog, COrganUrsprungSDMDlg::IdDarker));
        auto* conclusion = qobject_cast<QLabel*>(ControlIds::Find(&dialog, COrganUrsprungSDMDlg::IdConclusion));
        ASSERT_TRUE(colour && lighter && darker && conclusion);
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Stoffe organischen Ursprungs (Fein verteilte Stoffe)"));
        ASSERT_EQ(colour->count(), 2);
        EXPECT_EQ(colour->itemText(1), QString::fromUtf8("rötlich bis schwarz"));
        EXPECT_EQ(colour->currentText(), QString());
        EXPECT_TRUE(lighter->isChecked());
        EXPECT_EQ(conclusion->text(), QString::fromUtf8("Frei von organischen Stoffen/nur unbedenkliche Mengen."));
        colour->setCurrentIndex(1);
        darker->click();
        EXPECT_EQ(conclusion->text(), QString::fromUtf8("Weitere Beurteilung über Mörtelverfahren nötig."));
        // Unset or empty, the variable skips the picture; otherwise pending layout events run
        // first so that the picture shows the resized dialog.
        if (const char* folder = std::getenv("QALO_EDITOR_PICTURES"); folder && *folder) {
            dialog.adjustSize();
            QApplication::processEvents();
            EXPECT_TRUE(dialog.grab().save(QString::fromUtf8(folder) + "/editor-organic.png"));
        }
        qobject_cast<QPushButton*>(ControlIds::Find(&dialog, IDOK))->click();
        // Should OK not close the dialog, reject ends DoModal, so the test fails on its result
        // instead of waiting for ever.
        if (dialog.isVisible())
            dialog.reject();
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(model.Colour, "rötlich bis schwarz");
    EXPECT_EQ(model.Comparison, OrganUrsprungSDMModel::Darker);
    EXPECT_EQ(model.Status, "1");
}

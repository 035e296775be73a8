// The sand-equivalent dialog offscreen: the material's requirement and suitability test are
// shown, leaving a height recalculates, the status field turns dark green and the warning
// appears when the mean strays from the suitability test, and OK decides on what was typed
// last. With QALO_EDITOR_PICTURES=<folder> the dialog is saved as a picture.
#include "common/ui/ControlIds.h"
#include "common/ui/Label.h"
#include "common/ui/ReadOnlyLook.h"
#include "tests/trelmo/editors/EditorRecords.h"
#include "tests/trelmo/editors/ui/EditorDialogDriver.h"
#include "trelmo/editors/SandEqModel.h"
#include "trelmo/editors/ui/DlgSandEq.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

TEST(DlgSandEqTest, ShowsRequirementWarnsAndAcceptsWhatWasTypedLast)
{
    UiTestApp app;
    app.SetPermission(true, true);
    CVersuch record = RecordWithMaterial("[VA_SANDEQ|_GE|65|90|12.3.2025]");
    record.SetFieldRaw(Fld::TestParts, "[VA_GRUND:1][VA_SANDEQ:0]");
    SandEqModel model;
    model.Load(record);
    CDlgSandEq dialog(model);
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Sandäquivalent"));
        EXPECT_EQ(Edit(&dialog, CDlgSandEq::IdComparison)->text(), QStringLiteral(">="));
        EXPECT_EQ(Edit(&dialog, CDlgSandEq::IdLimit)->text(), QStringLiteral("65"));
        EXPECT_EQ(Edit(&dialog, CDlgSandEq::IdSuitability)->text(), QStringLiteral("90"));
        EXPECT_EQ(Text(&dialog, CDlgSandEq::IdSuitabilityDate), QStringLiteral("12.03.2025"));
        QWidget* warning = ControlIds::Find(&dialog, CDlgSandEq::IdWarning);
        ASSERT_NE(warning, nullptr);
        EXPECT_FALSE(warning->isVisible());
        EXPECT_EQ(dialog.StatusLabel(), ControlIds::Find(&dialog, CDlgSandEq::IdStatus));

        TypeAndLeave(&dialog, CDlgSandEq::IdH1First, QStringLiteral("10"));
        TypeAndLeave(&dialog, CDlgSandEq::IdH2First, QStringLiteral("7,0"));
        TypeAndLeave(&dialog, CDlgSandEq::IdH1Second, QStringLiteral("12.4"));
        TypeAndLeave(&dialog, CDlgSandEq::IdH2Second, QStringLiteral("8.9"));
        EXPECT_EQ(Edit(&dialog, CDlgSandEq::IdResultFirst)->text(), QStringLiteral("70"));
        EXPECT_EQ(Edit(&dialog, CDlgSandEq::IdResultSecond)->text(), QStringLiteral("72"));
        EXPECT_EQ(Edit(&dialog, CDlgSandEq::IdMean)->text(), QStringLiteral("71"));
        EXPECT_EQ(dialog.StatusLabel()->Status(), LabelLight::DarkGreen);
        EXPECT_TRUE(warning->isVisible());
        if (const char* folder = std::getenv("QALO_EDITOR_PICTURES"); folder && *folder) {
            dialog.adjustSize();
            QApplication::processEvents();
            EXPECT_TRUE(dialog.grab().save(QString::fromUtf8(folder) + "/editor-sand-equivalent.png"));
        }
        // A lower second sample typed but not left: OK commits it first (mean 60 fails).
        Edit(&dialog, CDlgSandEq::IdH2Second)->setText(QStringLiteral("6.2"));
        qobject_cast<QPushButton*>(ControlIds::Find(&dialog, IDOK))->click();
        if (dialog.isVisible())
            dialog.reject();
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(model.Result[1], "50");
    EXPECT_EQ(model.Mean, "60");
    EXPECT_EQ(model.Status, "9");
}

// The date of the last suitability test comes from the material definition and is not stored
// with the test: the field shows it (or nothing) and neither Tab nor typed keys change it.
TEST(DlgSandEqTest, SuitabilityDateIsShownOnly)
{
    UiTestApp app;
    app.SetPermission(true, true);
    const struct
    {
        const char* entry;
        const char* shown;
    } cases[] = {
        {"[VA_SANDEQ|_GE|65|90|12.3.2025]", "12.03.2025"},
        {"[VA_SANDEQ|_GE|65|90|]", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        CVersuch record = RecordWithMaterial(c.entry);
        record.SetFieldRaw(Fld::TestParts, "[VA_GRUND:1][VA_SANDEQ:0]");
        SandEqModel model;
        model.Load(record);
        CDlgSandEq dialog(model);
        RunModal(dialog, [&] {
            QWidget* date = ControlIds::Find(&dialog, CDlgSandEq::IdSuitabilityDate);
            ASSERT_NE(date, nullptr);
            EXPECT_EQ(ReadOnlyLook::ReadOnlyOf(date), std::optional<bool>(true));
            // Tab goes round the dialog without stopping at the date.
            QApplication::setActiveWindow(&dialog);
            Edit(&dialog, CDlgSandEq::IdH1First)->setFocus(Qt::TabFocusReason);
            for (int i = 0; i < 12; ++i) {
                QWidget* at = QApplication::focusWidget();
                ASSERT_NE(at, nullptr) << i;
                EXPECT_FALSE(at == date || date->isAncestorOf(at)) << i;
                QTest::keyClick(at, Qt::Key_Tab);
            }
            // Keys sent to it change nothing.
            QTest::keyClicks(date, QStringLiteral("01.01.2020"));
            QTest::keyClick(date, Qt::Key_Up);
            QTest::keyClick(date, Qt::Key_Return);
            EXPECT_EQ(Text(&dialog, CDlgSandEq::IdSuitabilityDate), QString::fromUtf8(c.shown));
            dialog.reject();
        });
    }
}

/*
 * Drives the two sieving entry dialogs as a user would and checks their fields, their visibility
 * and the messages shown. A mass goes in through the shared helper, which sets the text and
 * signals that the field was left, so the dialog formats it and computes from it. The tests then
 * click Clear All or OK, or press a key in the field. Refusals are read from a recording message
 * box, which has to exist before the step that may raise one.
 */
#include "tests/support/HangLimit.h"
#include "tests/support/RecordingMessageBox.h"
#include "common/ui/ControlIds.h"
#include "grano/ThreeSievingsEntry.h"
#include "grano/TwoStageEntry.h"
#include "grano/ui/Eing2StufDlg.h"
#include "grano/ui/Eing3SiebDlg.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace {

// The assertion returns from this helper alone, so the calling test runs on after a missing field.
void TypeAndLeave(CEntryGridDlg& dialog, int id, const char* text)
{
    QLineEdit* edit = dialog.Field(id);
    ASSERT_NE(edit, nullptr) << id;
    edit->setText(QString::fromUtf8(text));
    // setText never emits editingFinished, so without this line the dialog would not take the
    // mass.
    emit edit->editingFinished();
}

} // namespace

// "Alles Löschen" empties the entry and the fields at once, the computed ones too.
TEST(EntryDialogs, ClearAllEmptiesEveryField)
{
    const std::string tower = "16;8;4;2";
    const struct
    {
        const char* name;
        // The caller owns the dialog returned; each case builds its own, so no text carries over.
        std::function<CEntryGridDlg*()> make;
        int input;
        int computed;
    } cases[] = {
        {"two stages", [&] { return new CEing2StufDlg("", tower, true); }, TwoStageEntry::kUpperId,
         TwoStageEntry::kTowerId},
        {"three sievings", [&] { return new CEing3SiebDlg("", tower, true); }, 1100, ThreeSievingsEntry::kSumId},
    };
    for (const auto& c : cases) {
        std::unique_ptr<CEntryGridDlg> dialog(c.make());
        TypeAndLeave(*dialog, c.input, "120");
        EXPECT_EQ(dialog->Field(c.input)->text(), QStringLiteral("120.0")) << c.name;
        // Proves the computed field was filled, or finding it empty after the click would show
        // nothing.
        EXPECT_FALSE(dialog->Field(c.computed)->text().isEmpty()) << c.name;
        // Pictures are saved only if the variable is set, and before clearing, while the fields
        // are filled; "two stages" gives a name ending in "-two-stages.png".
        if (const QByteArray target = qgetenv("QALO_SCREENSHOT_GRANO"); !target.isEmpty()) {
            dialog->adjustSize();
            dialog->grab().save(QString::fromUtf8(target) + "-" + QString::fromUtf8(c.name).replace(' ', '-') + ".png");
        }

        auto* clear = qobject_cast<QPushButton*>(ControlIds::Find(dialog.get(), 1313));
        ASSERT_NE(clear, nullptr) << c.name;
        EXPECT_EQ(clear->text(), QString::fromUtf8("Alles &Löschen")) << c.name;
        clear->click();
        EXPECT_TRUE(dialog->Field(c.input)->text().isEmpty()) << c.name;
        EXPECT_TRUE(dialog->Field(c.computed)->text().isEmpty()) << c.name;
    }
}

// A mass typed and confirmed at once counts as left; one that is no number keeps the dialog
// open with the field's previous value, and nothing of it reaches the masses handed back.
TEST(EntryDialogs, OkTakesTheFieldBeingTypedAndRefusesASlip)
{
    RecordingMessageBox messages;
    CEing3SiebDlg dialog("", "16;8;4;2", true);
    dialog.show();
    TypeAndLeave(dialog, 1100, "120");
    QLineEdit* edit = dialog.Field(1101);
    auto* ok = qobject_cast<QPushButton*>(ControlIds::Find(&dialog, 1));
    ASSERT_NE(ok, nullptr);
    // Unlike the helper, this leaves the text unconfirmed: no editingFinished is emitted here, so
    // OK itself has to take it.
    edit->selectAll();
    edit->insert(QStringLiteral("12,4abc"));
    ok->click();
    EXPECT_TRUE(dialog.isVisible());
    // Nothing was entered in this field before, so its previous value is the empty text.
    EXPECT_EQ(edit->text(), QString());
    ASSERT_EQ(messages.Calls().size(), 1u);
    EXPECT_NE(messages.Calls().front().text.find("\"12,4abc\""), std::string::npos);

    edit->selectAll();
    edit->insert(QStringLiteral("12,4"));
    ok->click();
    EXPECT_FALSE(dialog.isVisible());
    // The first eleven characters are the first two masses: "120.0;" is six and "12.4;" five. The
    // typed comma comes back as a point.
    EXPECT_EQ(dialog.Entry().Result().substr(0, 11), "120.0;12.4;");
}

// A slip typed into a mass keeps the dialog open whether "Übernehmen" is clicked with the mouse
// or Return or the keypad's Enter is pressed in the field: the refusal is told once, the field keeps its mass, and
// nothing is handed back.
TEST(EntryDialogs, ASlipKeepsTheDialogOpenAtTheClickAndAtReturn)
{
    const std::string tower = "45;31.5;16;8";
    const struct
    {
        const char* name;
        std::function<CEntryGridDlg*()> make;
        int input;
    } cases[] = {
        {"two stages", [&] { return new CEing2StufDlg("", tower, true); }, TwoStageEntry::kUpperId},
        {"three sievings", [&] { return new CEing3SiebDlg("", tower, true); }, 1100},
    };
    for (const auto& c : cases) {
        // Key_unknown is no key to press here; it selects the mouse click in the branch below.
        for (const auto& [key, way] : {std::pair{Qt::Key_unknown, " click"}, std::pair{Qt::Key_Return, " Return"},
                                       std::pair{Qt::Key_Enter, " keypad Enter"}}) {
            SCOPED_TRACE(std::string(c.name) + way);
            // A new recorder for each pass keeps the count of one refusal from including earlier
            // passes.
            RecordingMessageBox messages;
            std::unique_ptr<CEntryGridDlg> dialog(c.make());
            dialog->show();
            dialog->activateWindow();
            // Keyboard focus needs an active window; without it the click would not take the focus
            // from the field as it does for a user.
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get(), hang::kLimitMs));
            TypeAndLeave(*dialog, c.input, "120");
            QLineEdit* edit = dialog->Field(c.input);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("abc"));
            ASSERT_EQ(edit->text(), QStringLiteral("abc"));
            if (key == Qt::Key_unknown)
                QTest::mouseClick(qobject_cast<QPushButton*>(ControlIds::Find(dialog.get(), 1)), Qt::LeftButton);
            else
                QTest::keyClick(edit, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            // Events run on for a moment, so a second refusal or a late closing would show in the
            // checks below.
            QTest::qWait(100);
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_NE(dialog->result(), QDialog::Accepted);
            ASSERT_EQ(messages.Calls().size(), 1u);
            EXPECT_NE(messages.Calls().front().text.find("\"abc\""), std::string::npos);
            EXPECT_EQ(edit->text(), QStringLiteral("120.0"));
        }
    }
}

// A number field's refused entry keeps its editor open: neither an OK click nor Return goes ahead
// with it, in every test-part editor with a number field, opened from the test-part list on a
// copy of the sample data. Nothing is stored.
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/TypedNumberField.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/trelmo/ui/SampleDataWindow.h"
#include "tests/trelmo/ui/SampleEditors.h"
#include "trelmo/ui/TestPartDispatch.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

using RefusedEntryTest = SampleDataWindowTest;

// The first number field the user can type into (on a sheet: on its page shown).
QLineEdit* FirstNumberField(QDialog& dialog)
{
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
        if (CTypedNumberField::Of(edit) && edit->isVisible() && edit->isEnabled() && !edit->isReadOnly())
            return edit;
    }
    return nullptr;
}

enum class Go { ClickOk, Return };

// "abc" typed into the editor's first number field, then OK clicked with the mouse or Return
// pressed in the field: the refusal is told once, the field keeps its value, the editor stays.
void GoAheadWithASlip(QDialog& dialog, Go go, RecordingMessageBox& messages)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QLineEdit* field = FirstNumberField(dialog);
    ASSERT_NE(field, nullptr) << "no number field";
    auto* ok = qobject_cast<QPushButton*>(ControlIds::Find(&dialog, IDOK));
    ASSERT_TRUE(ok && ok->isEnabled());
    const QString kept = field->text();
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("abc"));
    ASSERT_EQ(field->text(), QStringLiteral("abc"));
    messages.Clear();
    if (go == Go::ClickOk)
        QTest::mouseClick(ok, Qt::LeftButton);
    else
        QTest::keyClick(field, Qt::Key_Return);
    QTest::qWait(100);
    EXPECT_TRUE(dialog.isVisible()) << "the editor went ahead";
    ASSERT_EQ(messages.Calls().size(), 1u);
    EXPECT_NE(messages.Calls().front().text.find("\"abc\""), std::string::npos) << messages.Calls().front().text;
    EXPECT_EQ(field->text(), kept);
}

TEST_F(RefusedEntryTest, NoEditorGoesAheadWithARefusedEntry)
{
    m_app.SetPermission(true, true);
    OpenWindow();
    RecordingMessageBox messages;
    CTestPartDispatch* dispatch = View().findChild<CTestPartDispatch*>();
    ASSERT_NE(dispatch, nullptr);
    for (const SampleEditor& editor : SampleEditors()) {
        if (!editor.numbers)
            continue;
        for (const Go go : {Go::ClickOk, Go::Return}) {
            SCOPED_TRACE(std::string(editor.key) + " " + editor.number + (go == Go::ClickOk ? " OK click" : " Return"));
            SelectNumber(editor.number);
            const std::string before = StoreBytes();
            EXPECT_TRUE(
                OpenEditor(*dispatch, editor, [&](QDialog& dialog) { GoAheadWithASlip(dialog, go, messages); }));
            EXPECT_TRUE(StoreBytes() == before) << "stored";
        }
    }
}

} // namespace

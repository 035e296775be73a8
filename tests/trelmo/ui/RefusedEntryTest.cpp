// A number field's refused entry keeps its editor open: neither an OK click nor Return goes ahead
// with it, in every test-part editor with a number field, opened from the test-part list on a
// copy of the sample data. Nothing is stored.
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/TypedNumberField.h"
#include "tests/support/HangLimit.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/trelmo/ui/SampleDataWindow.h"
#include "tests/trelmo/ui/SampleEditors.h"
#include "trelmo/ui/TestPartDispatch.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <string>
#include <utility>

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

enum class Go { ClickOk, Return, KeypadEnter };

// "abc" typed into the editor's first number field, then OK clicked with the mouse, or Return or
// the keypad's Enter pressed in the field: the refusal is told once, the field keeps its value, the editor stays.
void GoAheadWithASlip(QDialog& dialog, Go go, RecordingMessageBox& messages)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, hang::kLimitMs));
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
    else if (go == Go::Return)
        QTest::keyClick(field, Qt::Key_Return);
    else
        QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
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
        for (const auto& [go, way] : {std::pair{Go::ClickOk, " OK click"}, std::pair{Go::Return, " Return"},
                                      std::pair{Go::KeypadEnter, " keypad Enter"}}) {
            SCOPED_TRACE(std::string(editor.key) + " " + editor.number + way);
            SelectNumber(editor.number);
            const std::string before = StoreBytes();
            EXPECT_TRUE(
                OpenEditor(*dispatch, editor, [&](QDialog& dialog) { GoAheadWithASlip(dialog, go, messages); }));
            EXPECT_TRUE(StoreBytes() == before) << "stored";
        }
    }
}

} // namespace

namespace {

// An editor's button that works from the inputs, and what it would change had it gone ahead.
struct InputCommand
{
    SampleEditor editor;
    const char* name;
    int button;
    int slip;   // the field "abc" goes into
    int target; // a field the command fills from elsewhere, 0 for none
};

} // namespace

// A take-over or a turn of the stone rows reached by a mouse click on its button, whose press
// leaves the field with a slip first: the refusal is told once, the field keeps its value, and
// the command does not go ahead (the field it fills keeps what the user typed, the rows stay).
TEST_F(RefusedEntryTest, NoButtonOfAnEditorGoesAheadWithARefusedEntry)
{
    m_app.SetPermission(true, true);
    OpenWindow();
    RecordingMessageBox messages;
    CTestPartDispatch* dispatch = View().findChild<CTestPartDispatch*>();
    ASSERT_NE(dispatch, nullptr);
    const InputCommand commands[] = {
        {{"VA_GS_KORNFORM", "12-3-25052", 0, true}, "Gesamtgewichte übernehmen", 1267, 1010, 1007},
        {{"VA_GS_KRISTALL", "12-3-25052", 0, true}, "Einwaagen übernehmen", 1267, 1009, 1037},
        {{"VA_WBS", "12-3-25041", 1438, true}, "runter", 1481, 1440, 0},
    };
    for (const InputCommand& c : commands) {
        SCOPED_TRACE(std::string(c.editor.key) + " " + c.name);
        SelectNumber(c.editor.number);
        const std::string before = StoreBytes();
        EXPECT_TRUE(OpenEditor(*dispatch, c.editor, [&](QDialog& dialog) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, hang::kLimitMs));
            auto* button = qobject_cast<QPushButton*>(ControlIds::Find(&dialog, c.button));
            auto* slip = qobject_cast<QLineEdit*>(ControlIds::Find(&dialog, c.slip));
            ASSERT_TRUE(button && button->isVisible() && button->isEnabled());
            ASSERT_TRUE(slip && slip->isVisible() && CTypedNumberField::Of(slip));
            QString typed;
            if (c.target != 0) {
                auto* target = qobject_cast<QLineEdit*>(ControlIds::Find(&dialog, c.target));
                ASSERT_TRUE(target);
                target->setFocus();
                target->selectAll();
                QTest::keyClicks(target, QStringLiteral("1"));
                QTest::keyClick(target, Qt::Key_Tab);
                typed = target->text();
            }
            const QString kept = slip->text();
            slip->setFocus();
            slip->selectAll();
            QTest::keyClicks(slip, QStringLiteral("abc"));
            messages.Clear();
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.Calls().empty(); }, hang::kLimitMs));
            QTest::qWait(100);
            EXPECT_TRUE(dialog.isVisible());
            ASSERT_EQ(messages.Calls().size(), 1u);
            EXPECT_NE(messages.Calls().front().text.find("\"abc\""), std::string::npos)
                << messages.Calls().front().text;
            EXPECT_EQ(slip->text(), kept);
            if (c.target != 0) {
                EXPECT_EQ(qobject_cast<QLineEdit*>(ControlIds::Find(&dialog, c.target))->text(), typed) << "taken over";
            } else {
                EXPECT_FALSE(ControlIds::Find(&dialog, 1480)->isEnabled()) << "the rows turned";
            }
        }));
        EXPECT_TRUE(StoreBytes() == before) << "stored";
    }
}

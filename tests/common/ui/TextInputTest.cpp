// Text inputs show what their files store: characters code page 1252 cannot hold and the
// separators of the target file are replaced while they are typed or pasted, limited fields
// take no more than is stored, and a paste from a clipboard without data changes nothing.
#include "common/ui/ControlIds.h"
#include "common/ui/QlDialog.h"
#include "common/ui/RestrictEdit.h"
#include "common/ui/TextInputGuard.h"
#include "common/ui/TextInputRule.h"
#include "tests/common/ui/XvfbServer.h"
#include "tests/support/UiTestApp.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// The en dash is in code page 1252 and stays. The other two characters are not and become one "?"
// each, though the emoji takes two QChars in a QString.
const QString kForeign = QString::fromUtf8("Kies \xE2\x80\x93 8/16 \xC5\x91 \xF0\x9F\x98\x80");
const QString kForeignStored = QString::fromUtf8("Kies \xE2\x80\x93 8/16 ? ?");

TEST(TextInputRule, InsertionIsWhatTheFileStores)
{
    struct Case
    {
        const char* meaning;
        TextInputRule rule;
        bool multiLine;
        // The text left of the cursor, the new text and the text right of it. What is expected is
        // only the part that goes in, not the whole field: with 79 characters before and a limit
        // of 80, "abc" gives "a".
        QString before, inserted, after, expected;
    };
    TextInputRule printRemark = TextInputRule::RecordPart(250);
    // Breaks before and after the cursor count as well: "1\n2\n3" and "\n4\n5" make five lines
    // around the cursor, so of "a\nb\nc" only one break fits and "a\nb" goes in.
    printRemark.MaxLines = 6;
    TextInputRule shortLines;
    // In several lines the limit holds for each line, with what stands around the cursor: "ab"
    // leaves room for "cde", and the last line takes "hijk" because "z" follows it.
    shortLines.MaxLength = 5;
    // Brackets and ";" would cut a row; the writer drops "|".
    const auto writer = [](const std::string& c) {
        // Asked with one character at a time, given as a string. An empty answer drops the
        // character, so "[a;b|c]" becomes "(a,bc)".
        return c == "[" ? "(" : c == "]" ? ")" : c == ";" ? "," : c == "|" ? "" : c;
    };
    const QString fiveLines = QStringLiteral("1\n2\n3\n4\n5");
    // The break mark "#CRLF#" is kept out by leaving away the character that would complete it. Of
    // "#CRLF##CRLF#" both middle "#" go, which gives "#CRLFCRLF#". In "x#CRLF\ny" the line break
    // goes, since the mark stored after "x#CRLF" would be read one "#" too early. At the end of a
    // remark "x#CRLF" loses its "F" for the same reason, while a single line has no mark after it
    // and keeps it.
    const Case cases[] = {
        {"outside cp1252: one ? per character, the en dash kept", {}, false, "", kForeign, "", kForeignStored},
        {"a lone surrogate is one ?", {}, false, "", QString(QChar(0xD83D)) + "x", "", "?x"},
        {"euro sign and umlauts are cp1252",
         {},
         false,
         "",
         QString::fromUtf8("\xE2\x82\xAC \xC3\xA4\xC3\x9F"),
         "",
         QString::fromUtf8("\xE2\x82\xAC \xC3\xA4\xC3\x9F")},
        {"record separators become #", TextInputRule::RecordPart(), false, "", "a~b|c$d", "", "a#b#c#d"},
        {"no separators without a rule for them", {}, false, "", "a~b|c$d", "", "a~b|c$d"},
        {"a writer's own replacements", TextInputRule::FromWriter(writer), false, "", "[a;b|c]", "", "(a,bc)"},
        {"line breaks in one line become blanks", {}, false, "", "a\r\nb\nc\rd", "", "a b c d"},
        {"line breaks of any kind in several lines", {}, true, "", "a\r\nb\rc", "", "a\nb\nc"},
        {"length: what is left of 80", TextInputRule::RecordPart(80), false, QString(79, 'x'), "abc", "", "a"},
        {"length counts the text after the cursor", TextInputRule::RecordPart(80), false, QString(40, 'x'), "abc",
         QString(40, 'y'), ""},
        {"an emoji counts as one character", TextInputRule::RecordPart(80), false, QString(79, 'x'),
         QString::fromUtf8("\xF0\x9F\x98\x80"), "", "?"},
        {"lines: a seventh is not taken", printRemark, true, fiveLines, "\n6\n7", "", "\n6"},
        {"lines: a stored seventh line takes nothing typed", printRemark, true, fiveLines + "\n6\n", "Zeile7", "", ""},
        {"lines: the sixth of seven stored still takes text", printRemark, true, fiveLines + "\n", "6", "\n", "6"},
        {"lines: text after the cursor counts", printRemark, true, "1\n2\n3", "a\nb\nc", "\n4\n5", "a\nb"},
        {"each line keeps to its length", shortLines, true, "ab", "cdefg\nhijklmn", "z", "cde\nhijk"},
        // Read back, the record's break mark is a line break.
        {"the break mark is not formed", printRemark, true, "x ", "#CRLF# y", "", "#CRLF y"},
        {"nor completed around the cursor", printRemark, true, "#CR", "L", "F#", ""},
        {"nor formed twice", printRemark, true, "", "#CRLF##CRLF#", "", "#CRLFCRLF#"},
        {"a single # is kept", printRemark, true, "#CRL", "#", "", "#"},
        // Each line is followed by the mark when stored: "#CRLF" there reads "#CRLF#" + "CRLF#".
        {"nor by a line ending in its head", printRemark, true, "", "x#CRLF\ny", "", "x#CRLFy"},
        {"a remark's last line is followed by it too", printRemark, true, "", "x#CRLF", "", "x#CRL"},
        {"one line is not", TextInputRule::RecordPart(), false, "", "x#CRLF", "", "x#CRLF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        EXPECT_EQ(c.rule.Insertion(c.before, c.inserted, c.after, c.multiLine), c.expected);
    }
}

// One input of each kind, guarded by the dialog base when it opens.
class InputsDialog : public CqlDialog
{
public:
    InputsDialog() : CqlDialog(9001)
    {
        auto* layout = new QVBoxLayout(this);
        line = new QLineEdit(this);
        plain = new QPlainTextEdit(this);
        rich = new QTextEdit(this);
        combo = new QComboBox(this);
        combo->setEditable(true);
        combo->addItems({QStringLiteral("D"), QStringLiteral("d/2"), QStringLiteral("C")});
        // Adding items to an empty combo box selects the first one. Without this its text would
        // start as "D", while the tests expect each input to start empty.
        combo->setCurrentIndex(-1);
        restricted = new CRestrictEdit(this);
        // The casts give the list one element type, which the loop over a braced list needs.
        for (QWidget* w : {static_cast<QWidget*>(line), static_cast<QWidget*>(plain), static_cast<QWidget*>(rich),
                           static_cast<QWidget*>(combo), static_cast<QWidget*>(restricted)})
            layout->addWidget(w);
    }
    QLineEdit* line;
    QPlainTextEdit* plain;
    QTextEdit* rich;
    QComboBox* combo;
    CRestrictEdit* restricted;

    struct Input
    {
        const char* kind;
        QWidget* target; // where the keys go
        // Each kind has its own call for its text. The functions hold the dialog's pointer, so an
        // Input must not be used after its dialog is gone.
        std::function<QString()> text;
    };
    // The restricted edit is left out: its own character rule gives other results than the ones
    // expected of these four.
    std::vector<Input> Inputs()
    {
        return {{"line edit", line, [this] { return line->text(); }},
                {"plain text edit", plain, [this] { return plain->toPlainText(); }},
                {"text edit", rich, [this] { return rich->toPlainText(); }},
                // The combo box has the focus: keys reach it, not its edit.
                {"editable combo box", combo, [this] { return combo->currentText(); }}};
    }
};

void SetClipboard(const QString* text)
{
    // Without text: data with no format at all, as an X clipboard that no program owns.
    auto* data = new QMimeData;
    // A null pointer, not an empty string, stands for no data: setText would add a text format
    // even for an empty text. The clipboard takes ownership of the data.
    if (text)
        data->setText(*text);
    QGuiApplication::clipboard()->setMimeData(data);
}

// Sends press and release straight to the target, so neither the focus nor the window system
// decides where they go. They are handled before the call returns, and the text can be checked at
// once. For typed characters it is the text that counts; the key may be Key_unknown.
void Key(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

// The standard context menu of the input, opened as the right mouse button opens it.
QMenu* OpenContextMenu(QWidget* target)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(target);
    // In a scroll area the mouse acts on the viewport, so the request has to go there, as a real
    // right click would. The two text edits are scroll areas; the line edit and the combo box get
    // it themselves.
    QWidget* receiver = area ? area->viewport() : target;
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), receiver->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(receiver, &request);
    // Null if no menu opened, which the caller has to check.
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

TEST(TextInputGuard, PasteIntoEachKindOfInputWithEmptyClipboardAndWithText)
{
    UiTestApp app;
    InputsDialog dialog;
    dialog.show();
    const QString plainText = QStringLiteral("abc");
    for (const InputsDialog::Input& input : dialog.Inputs()) {
        SCOPED_TRACE(input.kind);
        // With no data on the clipboard, both shortcuts must leave the input empty. The real texts
        // come after that, so each later check builds on the text before it.
        SetClipboard(nullptr);
        Key(input.target, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        Key(input.target, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(input.text(), QString());

        SetClipboard(&plainText);
        Key(input.target, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        EXPECT_EQ(input.text(), plainText);

        SetClipboard(&kForeign);
        // The cursor is still behind the "abc" of the last paste, so this text is appended.
        Key(input.target, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(input.text(), plainText + kForeignStored);

        // The context menu's paste takes the same way.
        QMenu* menu = OpenContextMenu(input.target);
        ASSERT_NE(menu, nullptr);
        // The line edit's paste action has no name, only its (translated) text.
        QAction* paste = nullptr;
        for (QAction* action : menu->actions()) {
            // The action's text may carry its shortcut after a tab, so only the part before the
            // tab is compared with the translated word.
            if (action->text().section(u'\t', 0, 0) == QCoreApplication::translate("QLineEdit", "&Paste"))
                paste = action;
        }
        ASSERT_NE(paste, nullptr);
        paste->trigger();
        // Triggering an action from code does not close the menu. Left open, it would still be the
        // active popup when the next input is tried.
        menu->close();
        EXPECT_EQ(input.text(), plainText + kForeignStored + kForeignStored);
    }

    // An input with a character rule of its own keeps it.
    const QString mixed = QString::fromUtf8("ab~\xC5\x91-1");
    SetClipboard(&mixed);
    Key(dialog.restricted, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    EXPECT_EQ(dialog.restricted->text(), QStringLiteral("AB-1"));
}

TEST(TextInputGuard, TypedAndComposedTextIsWhatIsStored)
{
    UiTestApp app;
    InputsDialog dialog;
    dialog.show();
    // Only the line edit gets the record rule, which replaces "~" at the end of this test. Nothing
    // typed in the loop is a separator, so the four inputs can share one expected text.
    TextInputGuard::SetRule(dialog.line, TextInputRule::RecordPart(80));
    for (const InputsDialog::Input& input : dialog.Inputs()) {
        SCOPED_TRACE(input.kind);
        Key(input.target, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("a"));
        // Both halves of the surrogate pair come in one key event and must give one "?", not two.
        Key(input.target, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("\xF0\x9F\x98\x80"));
        QInputMethodEvent composed;
        // An input method hands over finished text without key events, so a guard that watches
        // only keys would miss it. Of the two letters the first becomes "?" and the second, an o
        // with two dots, is in code page 1252 and stays.
        composed.setCommitString(QString::fromUtf8("\xC5\x91\xC3\xB6"));
        QApplication::sendEvent(input.target, &composed);
        EXPECT_EQ(input.text(), QString::fromUtf8("a??\xC3\xB6"));
    }
    // The record's separators, where the field is a record part.
    Key(dialog.line, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("~"));
    EXPECT_EQ(dialog.line->text(), QString::fromUtf8("a??\xC3\xB6#"));

    // Text set by the program is shown as it is.
    dialog.plain->setPlainText(kForeign);
    // The replacements act on what the user enters. A text that is already stored must not change
    // by being shown.
    EXPECT_EQ(dialog.plain->toPlainText(), kForeign);
}

TEST(TextInputGuard, LimitedFieldsTakeNoMoreThanIsStored)
{
    UiTestApp app;
    InputsDialog dialog;
    dialog.show();
    TextInputGuard::SetRule(dialog.line, TextInputRule::RecordPart(80));
    TextInputRule remark = TextInputRule::RecordPart(250);
    remark.MaxLines = 6;
    TextInputGuard::SetRule(dialog.plain, remark);

    const QString long141(141, QLatin1Char('x'));
    SetClipboard(&long141);
    Key(dialog.line, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    EXPECT_EQ(dialog.line->text(), QString(80, QLatin1Char('x')));
    // The field is full with 80 characters, so one more key must change nothing.
    Key(dialog.line, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("y"));
    EXPECT_EQ(dialog.line->text().size(), 80);

    const QString sevenLines = QStringLiteral("1\n2\n3\n4\n5\n6\n7");
    SetClipboard(&sevenLines);
    Key(dialog.plain, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    EXPECT_EQ(dialog.plain->toPlainText(), QStringLiteral("1\n2\n3\n4\n5\n6"));
    // Return would start a seventh line and is refused. The "x" after it still goes in, on the
    // sixth line, which shows that only the new line is blocked and not the whole input.
    Key(dialog.plain, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(dialog.plain->toPlainText(), QStringLiteral("1\n2\n3\n4\n5\n6"));
    Key(dialog.plain, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("x"));
    EXPECT_EQ(dialog.plain->toPlainText(), QStringLiteral("1\n2\n3\n4\n5\n6x"));

    // A stored text of seven lines, the last empty, shows as stored; its seventh line takes
    // nothing, since only six are stored again.
    const QString storedSeven = QStringLiteral("1\n2\n3\n4\n5\n6\n");
    dialog.plain->setPlainText(storedSeven);
    // Setting the text leaves the cursor at its start. Ctrl+End takes it to the empty seventh
    // line, where the keys have to be refused.
    Key(dialog.plain, Qt::Key_End, Qt::ControlModifier);
    for (const QChar c : QStringLiteral("Zeile7"))
        Key(dialog.plain, Qt::Key_unknown, Qt::NoModifier, QString(c));
    EXPECT_EQ(dialog.plain->toPlainText(), storedSeven);
}

// Two steps back from the end of "a#CRLx#" the cursor stands before the "x", and the "F" makes
// "a#CRLFx#". One step right puts it behind the "x", so Backspace would join "#CRLF" and "#" to
// the break mark and must do nothing. Delete at the start then removes the "a", since that forms
// no mark.
TEST(TextInputGuard, NoDeletionLeavesTheBreakMark)
{
    UiTestApp app;
    InputsDialog dialog;
    dialog.show();
    TextInputGuard::SetRule(dialog.plain, TextInputRule::RecordPart(250));
    TextInputGuard::SetRule(dialog.line, TextInputRule::RecordPart(80));
    for (QWidget* input : {static_cast<QWidget*>(dialog.plain), static_cast<QWidget*>(dialog.line)}) {
        for (const QChar c : QStringLiteral("a#CRLx#"))
            Key(input, Qt::Key_unknown, Qt::NoModifier, QString(c));
        Key(input, Qt::Key_Left, Qt::NoModifier);
        Key(input, Qt::Key_Left, Qt::NoModifier);
        Key(input, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("F"));
        Key(input, Qt::Key_Right, Qt::NoModifier);
        Key(input, Qt::Key_Backspace, Qt::NoModifier);
        Key(input, Qt::Key_Home, Qt::NoModifier);
        Key(input, Qt::Key_Delete, Qt::NoModifier);
    }
    // "x" stays where its removal would have made "#CRLF#"; the "a" could go.
    EXPECT_EQ(dialog.plain->toPlainText(), QStringLiteral("#CRLFx#"));
    EXPECT_EQ(dialog.line->text(), QStringLiteral("#CRLFx#"));
}

// The list holds "D" and "C", which differ from the typed letters only in case. The default
// completer of a combo box ignores case and could put the item in place of what was typed. The
// first letter is confirmed with Return, the second is looked at without it.
TEST(TextInputGuard, EditableComboKeepsTheTypedCase)
{
    UiTestApp app;
    InputsDialog dialog;
    dialog.show();
    Key(dialog.combo->lineEdit(), Qt::Key_D, Qt::NoModifier, QStringLiteral("d"));
    Key(dialog.combo->lineEdit(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(dialog.combo->currentText(), QStringLiteral("d"));
    // Emptied so that the "c" is typed into an empty edit and not behind the "d".
    dialog.combo->lineEdit()->clear();
    Key(dialog.combo->lineEdit(), Qt::Key_C, Qt::NoModifier, QStringLiteral("c"));
    EXPECT_EQ(dialog.combo->currentText(), QStringLiteral("c"));
}

} // namespace

#ifdef QALO_PASTE_PROBE

// Built only where QALO_PASTE_PROBE names the probe program. It runs on a display of its own,
// where no other program can own the clipboard, and the test is skipped if that display cannot be
// had.
TEST(TextInputGuard, PasteOnAnXDisplayWithNoClipboardOwner)
{
    const XvfbServer server;
    if (server.Display().isEmpty())
        GTEST_SKIP() << "no Xvfb on this machine";
    bool finished = false;
    int exitCode = 0;
    QString errors;
    const QString output = server.Run(QStringLiteral(QALO_PASTE_PROBE), finished, exitCode, errors);
    // Output and exit code of a probe that did not finish would say nothing, so the test stops
    // here.
    ASSERT_TRUE(finished) << errors.toStdString();
    EXPECT_EQ(exitCode, 0) << errors.toStdString();
    // Two pastes each time: Ctrl+V and Shift+Insert.
    const QString pasted = QString::fromUtf8("8/16 ?8/16 ?");
    // One line for each kind of input, in this order: the text after pasting with no clipboard
    // owner, then the text after pasting with one. The line break at the end of the output would
    // leave an empty last part, which is skipped.
    EXPECT_EQ(output.split('\n', Qt::SkipEmptyParts),
              QStringList({"line empty=[] text=[" + pasted + "]", "plain empty=[] text=[" + pasted + "]",
                           "rich empty=[] text=[" + pasted + "]", "combo empty=[] text=[" + pasted + "]"}))
        << errors.toStdString();
}
#endif

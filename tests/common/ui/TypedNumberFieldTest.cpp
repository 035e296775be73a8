// A guarded number field as a user meets it: what the program shows is kept whatever it is,
// a typed slip is refused with a message naming the field, and the field keeps its value.
#include "common/ui/DialogTools.h"
#include "common/ui/CommandStart.h"
#include "common/ui/TypedNumberField.h"
#include "tests/support/HangLimit.h"
#include "tests/support/LanguageTestFolder.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/SampleData.h"
#include "tests/support/UiTestApp.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Keys as the keyboard sends them: the edit counts as changed by hand.
void KeyIn(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    // Backspace removes the selection as a key press would, so for an empty text this alone is the
    // input and the loop does not run.
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(edit, &erase);
    for (QChar c : text) {
        // QLineEdit inserts the text carried by the event, so the key code may stay unknown.
        // sendEvent delivers at once, which lets the event live on the stack.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
    }
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Runs a table of inputs against three fields with different rules: mass takes no sign but may be
// empty, temperature also takes a sign, needed must hold a number. Take has to return whether the
// text was accepted, restore the previous value after a slip and report it once.
TEST(CTypedNumberField, TakesNumbersAndGivesBackThePreviousValueForASlip)
{
    UiTestApp app;
    RecordingMessageBox messages;
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Wassergehalt"));
    auto* form = new QFormLayout(&dialog);
    auto* mass = new QLineEdit(&dialog);
    auto* temperature = new QLineEdit(&dialog);
    auto* needed = new QLineEdit(&dialog);
    form->addRow(QStringLiteral("Nasse Probe [g]:"), mass);
    form->addRow(QStringLiteral("Temperatur:"), temperature);
    form->addRow(QStringLiteral("Probemenge:"), needed);
    CTypedNumberField::Attach(mass);
    CTypedNumberField::Attach(temperature, {TypedNumber::Sign::Allowed});
    CTypedNumberField::Attach(needed, {TypedNumber::Sign::Refused, TypedNumber::Empty::Refused});
    // Set after Attach and not typed, so this becomes the value a slip falls back to: clearing
    // needed brings back its 800.
    mass->setText(QStringLiteral("1523.4"));
    needed->setText(QStringLiteral("800"));

    struct Case
    {
        // The rows depend on each other, since an accepted text becomes the value for the next
        // refusal. After 1450,2 is taken, five slips in mass return to it; after the empty text is
        // taken, x returns to empty.
        QLineEdit* edit;
        const char* typed;
        bool taken;
        const char* shown; // what the field holds afterwards
    } const cases[] = {
        {mass, "1450,2", true, "1450,2"},
        {mass, "abc", false, "1450,2"},
        {mass, "12,4abc", false, "1450,2"},
        {mass, "1.250,5", false, "1450,2"},
        {mass, "1e5", false, "1450,2"},
        {mass, "-5", false, "1450,2"},
        {mass, "", true, ""},
        {mass, "x", false, ""},
        {temperature, "-5", true, "-5"},
        {temperature, "-5-", false, "-5"},
        {needed, "", false, "800"},
        {needed, "900", true, "900"},
    };
    for (const Case& c : cases) {
        messages.Clear();
        KeyIn(c.edit, QString::fromUtf8(c.typed));
        // Nothing is filtered while typing; the slip stands in the field until Take looks at it.
        // If the keys had not arrived, the checks below would prove nothing.
        ASSERT_EQ(FromQ(c.edit->text()), c.typed);
        EXPECT_EQ(CTypedNumberField::Take(c.edit), c.taken) << c.typed;
        EXPECT_EQ(FromQ(c.edit->text()), c.shown) << c.typed;
        ASSERT_EQ(messages.Calls().size(), c.taken ? 0u : 1u) << c.typed;
        if (c.taken)
            continue;
        const RecordingMessageBox::Call& said = messages.Calls().front();
        EXPECT_EQ(said.caption, "Wassergehalt");
        const std::string name = FromQ(form->labelForField(c.edit)->property("text").toString());
        EXPECT_TRUE(Contains(said.text, "\"" + name.substr(0, name.size() - 1) + "\"")) << said.text;
        if (*c.typed)
            EXPECT_TRUE(Contains(said.text, std::string("\"") + c.typed + "\"")) << said.text;
        else
            EXPECT_TRUE(Contains(said.text, "muss eine Zahl stehen")) << said.text;
        EXPECT_TRUE(Contains(said.text, *c.shown ? std::string("vorigen Wert: ") + c.shown : "bleibt leer"))
            << said.text;
        // Signs are mentioned only where they are allowed, even if a sign was the slip: -5 in mass
        // gives no such hint.
        EXPECT_EQ(Contains(said.text, "Vorzeichen"), c.edit == temperature) << said.text;
    }
}

TEST(CTypedNumberField, ARefusalQuotesOnlyTheBeginningOfALongPaste)
{
    UiTestApp app;
    RecordingMessageBox messages;
    QDialog dialog;
    auto* form = new QFormLayout(&dialog);
    auto* mass = new QLineEdit(&dialog);
    form->addRow(QStringLiteral("Masse [g]:"), mass);
    CTypedNumberField::Attach(mass);
    mass->setText(QStringLiteral("12.5"));

    // Sixty times ä is 120 bytes in UTF-8. The expected quote is 80 bytes, which are 40
    // characters, so a cut counted in bytes would fail here.
    std::string umlauts;
    for (int i = 0; i < 60; ++i)
        umlauts += "\u00e4";
    // Exactly 40 characters, the longest input quoted whole; one more k brings the ellipsis.
    const std::string forty = "1234567890abcdefghij1234567890abcdefghij";
    struct Case
    {
        const char* name;
        std::string typed;
        std::string quoted;
    } const cases[] = {
        {"a page pasted", std::string(3000, '7') + "x", std::string(40, '7') + "\u2026"},
        {"whole characters", umlauts, umlauts.substr(0, 80) + "\u2026"},
        {"forty characters whole", forty, forty},
        {"one more", forty + "k", forty + "\u2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.Clear();
        mass->selectAll();
        // insert replaces the selection in one step, as a paste does. setText would not do,
        // because the field would take the text as a value shown by the program.
        mass->insert(QString::fromStdString(c.typed));
        EXPECT_FALSE(CTypedNumberField::Take(mass));
        EXPECT_EQ(mass->text(), QStringLiteral("12.5"));
        ASSERT_EQ(messages.Calls().size(), 1u);
        const std::string& text = messages.Calls().front().text;
        EXPECT_TRUE(Contains(text, ": \"" + c.quoted + "\"\n")) << text;
        EXPECT_TRUE(Contains(text, "vorigen Wert: 12.5")) << text;
    }
}

TEST(CTypedNumberField, KeepsWhatTheProgramShowsAndLeavesUnguardedEditsAlone)
{
    UiTestApp app;
    RecordingMessageBox messages;
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* pan = new QLineEdit(&dialog);
    auto* name = new QLineEdit(&dialog);
    layout->addWidget(pan);
    layout->addWidget(name);
    CTypedNumberField::Attach(pan);
    // A stored or computed text is the field's value even when it is no number.
    pan->setText(QStringLiteral("--"));
    name->setText(QStringLiteral("Ziegel"));
    // Succeeds although -- is no number, because the text is unchanged since setText; only a text
    // entered by hand is examined.
    EXPECT_TRUE(CTypedNumberField::TakeAll(&dialog));
    KeyIn(name, QStringLiteral("Beton 1e5"));
    EXPECT_TRUE(CTypedNumberField::TakeAll(&dialog));
    KeyIn(pan, QStringLiteral("5 g"));
    EXPECT_FALSE(CTypedNumberField::TakeAll(&dialog));
    EXPECT_EQ(pan->text(), QStringLiteral("--"));
    EXPECT_EQ(messages.Calls().size(), 1u);
}

TEST(CTypedNumberField, NamesTheFieldAsTheWindowShowsIt)
{
    UiTestApp app;
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("U-Wert"));
    auto* outer = new QVBoxLayout(&dialog);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    // Row 0 holds the column headings. The line break inside a heading must come out as a space,
    // so that the second one reads Rückstand [g] in the name.
    grid->addWidget(new QLabel(QStringLiteral("Sieb\n[mm]"), &dialog), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Rückstand\n[g]"), &dialog), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("16.0"), &dialog), 1, 0);
    auto* inGrid = new QLineEdit(&dialog);
    grid->addWidget(inGrid, 1, 1);
    // An edit can name the row as well: its current text Ziegel takes the place that the label
    // 16.0 has in row 1.
    auto* material = new QLineEdit(QStringLiteral("Ziegel"), &dialog);
    auto* share = new QLineEdit(&dialog);
    grid->addWidget(material, 2, 0);
    grid->addWidget(share, 2, 1);
    // Both the tags and the final colon have to go, which leaves M1. The buddy link ties the label
    // to its field.
    auto* symbol = new QLabel(QStringLiteral("M<sub>1</sub>:"), &dialog);
    auto* buddied = new QLineEdit(&dialog);
    symbol->setBuddy(buddied);
    outer->addWidget(symbol);
    outer->addWidget(buddied);
    auto* alone = new QLineEdit(&dialog);
    // A label with only a dash is no name, so the field below it falls back to the window title
    // U-Wert.
    outer->addWidget(new QLabel(QStringLiteral("-"), &dialog));
    outer->addWidget(alone);
    for (QLineEdit* edit : {inGrid, share, buddied, alone})
        CTypedNumberField::Attach(edit);

    EXPECT_EQ(CTypedNumberField::FieldName(inGrid), "16.0 \u2013 Rückstand [g]");
    EXPECT_EQ(CTypedNumberField::FieldName(share), "Ziegel \u2013 Rückstand [g]");
    EXPECT_EQ(CTypedNumberField::FieldName(buddied), "M1");
    EXPECT_EQ(CTypedNumberField::FieldName(alone), "U-Wert");
}

TEST(CTypedNumberField, EnglishRefusalNamesWhatTheFieldTakes)
{
    UiTestApp app;
    LanguageTestFolder language;
    language.UseShippedEnglish();
    RecordingMessageBox messages;
    QDialog dialog;
    auto* form = new QFormLayout(&dialog);
    auto* mass = new QLineEdit(&dialog);
    auto* temperature = new QLineEdit(&dialog);
    form->addRow(QStringLiteral("Mass [g]:"), mass);
    form->addRow(QStringLiteral("Temperature:"), temperature);
    CTypedNumberField::Attach(mass);
    CTypedNumberField::Attach(temperature, {TypedNumber::Sign::Allowed});
    for (QLineEdit* edit : {mass, temperature}) {
        messages.Clear();
        KeyIn(edit, QStringLiteral("12x"));
        EXPECT_FALSE(CTypedNumberField::Take(edit));
        ASSERT_EQ(messages.Calls().size(), 1u);
        const std::string& text = messages.Calls().front().text;
        EXPECT_TRUE(Contains(text, "at most one decimal mark")) << text;
        EXPECT_EQ(Contains(text, "sign"), edit == temperature) << text;
    }
}

// A dialog as the editors build it: a guarded field taken when it is left, OK that takes every
// field first, Cancel, and a button that works on the values (as "3 Siebungen" does).
struct EntryDialog
{
    // The slots capture this, so an EntryDialog must stay where it was built; the QDialog member
    // rules out copying and moving.
    EntryDialog()
    {
        dialog.setWindowTitle(QStringLiteral("Siebung"));
        auto* form = new QFormLayout(&dialog);
        mass = new QLineEdit(QStringLiteral("12.5"), &dialog);
        form->addRow(QStringLiteral("Rückstand [g]:"), mass);
        CTypedNumberField::Attach(mass);
        // editingFinished also comes when the field loses the focus to a button being clicked, so
        // this Take can fall due in the middle of a click.
        QObject::connect(mass, &QLineEdit::editingFinished, mass, [this] { CTypedNumberField::Take(mass); });
        other = new QPushButton(QStringLiteral("Eingabe mit 3 Siebungen"), &dialog);
        other->setFocusPolicy(Qt::StrongFocus);
        QObject::connect(other, &QPushButton::clicked, other, [this] { ++otherClicks; });
        form->addRow(other);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        // OK hands its check to CCommandStart::Take as a function and accepts only if that returns
        // true, so a refused field keeps the dialog open.
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [this] {
            if (CCommandStart::Take(&dialog, [this] { return CTypedNumberField::TakeAll(&dialog); }))
                dialog.accept();
        });
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        ok = buttons->button(QDialogButtonBox::Ok);
        cancel = buttons->button(QDialogButtonBox::Cancel);
        form->addRow(buttons);
    }
    // Brings the dialog to the state the cases start from: window active, focus in mass, slip
    // typed but not yet taken. Returns false if the window does not become active in time, since
    // the focus changes under test depend on an active window.
    bool ShowWithSlipTyped()
    {
        dialog.show();
        dialog.activateWindow();
        if (!QTest::qWaitForWindowActive(&dialog, hang::kLimitMs))
            return false;
        mass->setFocus();
        mass->selectAll();
        QTest::keyClicks(mass, QStringLiteral("0.0abc"));
        return mass->hasFocus() && mass->text() == QStringLiteral("0.0abc");
    }

    QDialog dialog;
    QLineEdit* mass = nullptr;
    QPushButton* other = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    int otherClicks = 0;
};

// A click that takes the focus from a field holding a slip is never used up by the refusal: Cancel
// cancels at once without a word about the discarded value, OK is refused, another button works
// and the refusal follows.
TEST(CTypedNumberField, AClickThatTakesTheFocusFromASlipIsNotUsedUp)
{
    UiTestApp app;
    {
        SCOPED_TRACE("Cancel");
        // Declared before the dialog and so destroyed after it, which means the recorder is still
        // there while the dialog goes away.
        RecordingMessageBox messages;
        EntryDialog d;
        ASSERT_TRUE(d.ShowWithSlipTyped());
        QTest::mouseClick(d.cancel, Qt::LeftButton);
        // Events run on for a while, so a refusal that was only put off would still be seen by the
        // checks below.
        QTest::qWait(100);
        EXPECT_FALSE(d.dialog.isVisible());
        EXPECT_EQ(d.dialog.result(), QDialog::Rejected);
        EXPECT_TRUE(messages.Calls().empty());
    }
    {
        SCOPED_TRACE("Escape");
        RecordingMessageBox messages;
        EntryDialog d;
        ASSERT_TRUE(d.ShowWithSlipTyped());
        QTest::keyClick(d.mass, Qt::Key_Escape);
        QTest::qWait(100);
        EXPECT_FALSE(d.dialog.isVisible());
        EXPECT_TRUE(messages.Calls().empty());
    }
    {
        SCOPED_TRACE("OK");
        RecordingMessageBox messages;
        EntryDialog d;
        ASSERT_TRUE(d.ShowWithSlipTyped());
        // This click gives two occasions to refuse, the loss of focus and the check behind OK, and
        // both together must yield one message.
        QTest::mouseClick(d.ok, Qt::LeftButton);
        // Told at the click, not again later; the dialog stays open with the value it had.
        ASSERT_EQ(messages.Calls().size(), 1u);
        QTest::qWait(100);
        EXPECT_EQ(messages.Calls().size(), 1u);
        EXPECT_TRUE(Contains(messages.Calls().front().text, "\"0.0abc\"")) << messages.Calls().front().text;
        EXPECT_TRUE(d.dialog.isVisible());
        EXPECT_EQ(d.mass->text(), QStringLiteral("12.5"));
        QTest::mouseClick(d.ok, Qt::LeftButton);
        EXPECT_EQ(d.dialog.result(), QDialog::Accepted);
    }
    {
        SCOPED_TRACE("another button");
        RecordingMessageBox messages;
        EntryDialog d;
        ASSERT_TRUE(d.ShowWithSlipTyped());
        QTest::mouseClick(d.other, Qt::LeftButton);
        EXPECT_EQ(d.otherClicks, 1);
        // The click is counted at once, but the refusal may come later from the event loop, so
        // wait for it up to the limit.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.Calls().empty(); }, hang::kLimitMs));
        EXPECT_EQ(messages.Calls().size(), 1u);
        EXPECT_EQ(d.mass->text(), QStringLiteral("12.5"));
        EXPECT_TRUE(d.dialog.isVisible());
    }
}

} // namespace

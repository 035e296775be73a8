// A date field as a user at the keyboard meets it: Tab into it, type the date as people write
// it, and leave by Return, Tab or OK. A date is taken as typed; a slip is refused once, naming
// the field, and the date shown before stays; nothing goes ahead with it.
#include "common/ui/CommandStart.h"
#include "common/ui/DateEdit.h"
#include "common/ui/TypedNumberField.h"
#include "tests/support/LanguageTestFolder.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/UiTestApp.h"

#include <QApplication>
#include <QDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

const QDate kShown(2026, 12, 14);

// "Probenahme am" between a remark and OK, as the basic data lay it out; OK starts as every
// command does and takes the fields first, as the dialogs do.
struct DateDialog
{
    QDialog dialog;
    QLineEdit* remark = new QLineEdit(&dialog);
    CDateEdit* date = new CDateEdit(&dialog);
    QLineEdit* after = new QLineEdit(&dialog);
    QPushButton* ok = new QPushButton(QStringLiteral("OK"), &dialog);

    DateDialog()
    {
        dialog.setWindowTitle(QStringLiteral("Grunddaten"));
        auto* form = new QFormLayout(&dialog);
        form->addRow(QStringLiteral("Bemerkung:"), remark);
        form->addRow(QStringLiteral("Probenahme am:"), date);
        form->addRow(QStringLiteral("Probenehmer:"), after);
        form->addRow(ok);
        ok->setDefault(true);
        date->setMinimumDate(QDate(1990, 1, 1));
        date->setDate(kShown);
        QObject::connect(ok, &QPushButton::clicked, &dialog, [this] {
            if (CCommandStart::Take(&dialog, [this] { return CTypedNumberField::TakeAll(&dialog); }))
                dialog.accept();
        });
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    // Tab from the remark, or Shift+Tab from the field below: the field is entered as a user
    // enters it.
    void TypeAfterTab(const QString& typed, bool backwards = false)
    {
        QWidget* from = backwards ? after : remark;
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        ASSERT_TRUE(date->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), typed);
    }
    QString Shown() const { return date->findChild<QLineEdit*>()->text(); }
};

enum class Leave { Return, Tab, ClickOk };

} // namespace

TEST(CDateEdit, TakesADateTypedAsPeopleWriteIt)
{
    UiTestApp app;
    RecordingMessageBox messages;
    struct Case
    {
        bool english;
        const char* typed;
        QDate taken;
    };
    const Case cases[] = {
        {false, "10.11.2025", QDate(2025, 11, 10)}, {false, "10.11.25", QDate(2025, 11, 10)},
        {false, "01.01.2024", QDate(2024, 1, 1)},   {false, "10112025", QDate(2025, 11, 10)},
        {false, "10.11.", QDate(2026, 11, 10)},     {false, "15", QDate(2026, 12, 15)},
        {true, "01.01.2024", QDate(2024, 1, 1)},    {true, "10/11/2025", QDate(2025, 11, 10)},
        {true, "10/11/25", QDate(2025, 11, 10)},
    };
    for (const Case& c : cases) {
        for (const Leave leave : {Leave::Return, Leave::Tab}) {
            for (const bool backwards : {false, true}) {
                SCOPED_TRACE(std::string(c.typed) + (c.english ? " English" : " German")
                             + (backwards ? " entered by Shift+Tab" : " entered by Tab")
                             + (leave == Leave::Return ? " Return" : " Tab"));
                std::optional<LanguageTestFolder> english;
                if (c.english)
                    english.emplace();
                DateDialog d;
                d.TypeAfterTab(QString::fromLatin1(c.typed), backwards);
                // What is typed shows as typed until it is taken.
                EXPECT_EQ(d.Shown(), QString::fromLatin1(c.typed));
                EXPECT_EQ(d.date->date(), kShown);
                if (leave == Leave::Return) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                    EXPECT_EQ(d.dialog.result(), QDialog::Accepted);
                } else {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    EXPECT_TRUE(d.after->hasFocus());
                }
                EXPECT_EQ(d.date->date(), c.taken);
                EXPECT_EQ(d.Shown(), c.taken.toString(QStringLiteral("dd.MM.yyyy")));
                EXPECT_TRUE(messages.Calls().empty()) << messages.Calls().front().text;
                messages.Clear();
            }
        }
    }
}

TEST(CDateEdit, RefusesASlipOnceAndKeepsTheDateWhateverGoesAhead)
{
    UiTestApp app;
    RecordingMessageBox messages;
    struct Case
    {
        const char* typed;
        const char* told; // a part of the message
    };
    const Case cases[] = {
        {"10.13.2025", "\"10.13.2025\""},
        {"abc", "\"abc\""},
        {"10/11/2025", "\"10/11/2025\""}, // not German
        {"01.01.1985", "01.01.1990"},     // before the field's first day
    };
    for (const Case& c : cases) {
        for (const Leave leave : {Leave::Return, Leave::Tab, Leave::ClickOk}) {
            SCOPED_TRACE(std::string(c.typed) + " " + std::to_string(static_cast<int>(leave)));
            DateDialog d;
            d.TypeAfterTab(QString::fromLatin1(c.typed));
            if (leave == Leave::Return)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            else if (leave == Leave::Tab)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            else
                QTest::mouseClick(d.ok, Qt::LeftButton);
            QTest::qWait(50);
            EXPECT_TRUE(d.dialog.isVisible());
            EXPECT_NE(d.dialog.result(), QDialog::Accepted);
            ASSERT_EQ(messages.Calls().size(), 1u);
            const std::string told = messages.Calls().front().text;
            EXPECT_NE(told.find("Probenahme am"), std::string::npos) << told;
            EXPECT_NE(told.find(c.told), std::string::npos) << told;
            EXPECT_NE(told.find("14.12.2026"), std::string::npos) << told;
            EXPECT_EQ(d.date->date(), kShown);
            EXPECT_EQ(d.Shown(), QStringLiteral("14.12.2026"));
            if (leave != Leave::ClickOk) {
                EXPECT_TRUE(d.date->hasFocus()) << "the focus left the refused field";
            }
            messages.Clear();
        }
    }
}

// A command reached by its key while the field holds a slip: the slip is told, not used.
TEST(CDateEdit, NoDialogOpensOverASlip)
{
    UiTestApp app;
    RecordingMessageBox messages;
    DateDialog d;
    d.TypeAfterTab(QStringLiteral("31.02.2025"));
    EXPECT_FALSE(CTypedNumberField::TakeBeforeADialog(&d.dialog));
    EXPECT_EQ(messages.Calls().size(), 1u);
    EXPECT_EQ(d.date->date(), kShown);
    d.TypeAfterTab(QStringLiteral("28.02.2025"));
    EXPECT_TRUE(CTypedNumberField::TakeBeforeADialog(&d.dialog));
    EXPECT_EQ(d.date->date(), QDate(2025, 2, 28));
    EXPECT_EQ(messages.Calls().size(), 1u);
}

// The arrow keys step the part under the cursor, a typed date first taken.
TEST(CDateEdit, ArrowsStepThePartUnderTheCursor)
{
    UiTestApp app;
    RecordingMessageBox messages;
    DateDialog d;
    d.TypeAfterTab(QString());
    QTest::keyClick(d.date, Qt::Key_Up);
    EXPECT_EQ(d.date->date(), QDate(2026, 12, 15));
    d.TypeAfterTab(QStringLiteral("31.01.25"));
    QTest::keyClick(d.date, Qt::Key_Down); // the cursor stands in the year
    EXPECT_EQ(d.date->date(), QDate(2024, 1, 31));
    d.date->findChild<QLineEdit*>()->setCursorPosition(4);
    QTest::keyClick(d.date, Qt::Key_Up);
    EXPECT_EQ(d.date->date(), QDate(2024, 2, 29));
    d.date->findChild<QLineEdit*>()->setCursorPosition(0);
    QTest::keyClick(d.date, Qt::Key_Down);
    EXPECT_EQ(d.date->date(), QDate(2024, 2, 28));
    EXPECT_TRUE(messages.Calls().empty());
}

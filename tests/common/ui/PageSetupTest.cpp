// Qt's own dialogs in the user's language, and the page set-up for a printer that Qt's own
// page set-up dialog cannot serve (output to PDF when the system has no printer).
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/PageSetupDlg.h"
#include "common/ui/QtTranslations.h"
#include "tests/support/HangLimit.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/UiTestApp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Builds a message box without showing it, just to read the label that Qt gives its Cancel button.
// A new box for each call takes the translation in force at that moment.
QString CancelText()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("qalo"), QStringLiteral("?"),
                    QMessageBox::Retry | QMessageBox::Cancel);
    return box.button(QMessageBox::Cancel)->text();
}

} // namespace

TEST(QtTranslations, QtsOwnButtonsSpeakTheLanguageChosen)
{
    EXPECT_TRUE(QtTranslations::Apply(""));
    EXPECT_EQ(CancelText(), QStringLiteral("Abbrechen")); // German without a code
    EXPECT_TRUE(QtTranslations::Apply("en"));
    EXPECT_EQ(CancelText(), QStringLiteral("Cancel"));
    EXPECT_TRUE(QtTranslations::Apply("de"));
    EXPECT_EQ(CancelText(), QStringLiteral("Abbrechen"));
    // A language Qt has no translation for: Qt's English, never the German left over.
    EXPECT_FALSE(QtTranslations::Apply("qq"));
    EXPECT_EQ(CancelText(), QStringLiteral("Cancel"));
    // The translation belongs to the application and would stay in force after this test.
    QtTranslations::Apply("en"); // as the other tests expect Qt
}

TEST(PageSetupDlg, SetsPaperOrientationAndMarginsOfAPdfPrinter)
{
    UiTestApp app;
    app.SetPermission(false, false); // the view-only program sets up its pages too
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The known start that cancelling has to preserve: the dialog changes paper, orientation and
    // left margin, and each new value differs from these.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                      QPageLayout::Millimeter));

    // The cancelled round has to come first: the dialog expects A4 and 10.0 when it opens, and the
    // confirmed round changes both.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        // Run blocks until the dialog closes, so the user's part is queued first and runs within
        // the dialog's event loop.
        QTimer::singleShot(0, [confirm] {
            auto* dialog = qobject_cast<CPageSetupDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Seite einrichten"));
            auto* paper = qobject_cast<QComboBox*>(ControlIds::Find(dialog, CPageSetupDlg::IdPaper));
            ASSERT_NE(paper, nullptr);
            EXPECT_EQ(paper->currentData().toInt(), static_cast<int>(QPageSize::A4));
            // The entries carry the number of Qt's page size as their data, so the choice does not
            // depend on their order or wording.
            paper->setCurrentIndex(paper->findData(static_cast<int>(QPageSize::A5)));
            qobject_cast<QRadioButton*>(ControlIds::Find(dialog, CPageSetupDlg::IdLandscape))->setChecked(true);
            auto* left = qobject_cast<QLineEdit*>(ControlIds::Find(dialog, CPageSetupDlg::IdLeft));
            ASSERT_NE(left, nullptr);
            EXPECT_EQ(left->text(), QStringLiteral("10.0"));
            left->setFocus();
            // Selected, so that the keys replace the "10.0" instead of adding to it.
            left->selectAll();
            QTest::keyClicks(left, QStringLiteral("25"));
            // With this variable set, a picture of the dialog is saved under the path it holds.
            // The confirmed round runs second and overwrites the picture of the first.
            if (const char* file = std::getenv("QALO_PAGE_SETUP_PICTURE"))
                dialog->grab().toImage().save(QString::fromUtf8(file));
            auto* button = qobject_cast<QPushButton*>(ControlIds::Find(dialog, confirm ? IDOK : IDCANCEL));
            ASSERT_NE(button, nullptr);
            // Without any permission granted above, OK must still be enabled.
            EXPECT_TRUE(button->isEnabled());
            button->click();
        });
        EXPECT_EQ(CPageSetupDlg::Run(printer, nullptr), confirm);
        const QPageLayout layout = printer.pageLayout();
        EXPECT_EQ(layout.pageSize().id(), confirm ? QPageSize::A5 : QPageSize::A4);
        EXPECT_EQ(layout.orientation(), confirm ? QPageLayout::Landscape : QPageLayout::Portrait);
        EXPECT_DOUBLE_EQ(layout.margins(QPageLayout::Millimeter).left(), confirm ? 25.0 : 10.0);
        // The top margin was not edited and must survive both rounds.
        EXPECT_DOUBLE_EQ(layout.margins(QPageLayout::Millimeter).top(), 10.0);
    }
}

namespace {

// The ways to end an entry. Qt reports the keypad's Enter as a key of its own, Key_Enter instead
// of Key_Return, so it is tried separately.
enum class End { Return, KeypadEnter, Tab, ClickOk };

} // namespace

// A margin typed as no number, or wider than a side takes, is refused like any number field:
// one message, the field keeps its previous value, and the dialog stays open whether Return,
// the keypad's Enter, Tab or a click on OK ends the entry. OK then stores the margins as before.
TEST(PageSetupDlg, AMarginThatIsNoNumberIsRefused)
{
    UiTestApp app;
    RecordingMessageBox messages;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                      QPageLayout::Millimeter));
    struct Case
    {
        // The control id under which the margin's field is found in the dialog.
        int field;
        const char* typed;
        End end;
        const char* told; // part of the message
    };
    // "1e999" has the form of a number but is too large for a double, and "12,5,3" has one comma
    // too many; both count as no number, as does "-3". An empty field gets a message of its own.
    // "150" and "100,5" are numbers beyond the limit of 100 mm and get the one that names the
    // range.
    const Case cases[] = {
        {CPageSetupDlg::IdLeft, "abc", End::Return, "Im Feld \"Links\" steht keine Zahl: \"abc\""},
        {CPageSetupDlg::IdTop, "1e999", End::Return, "Im Feld \"Oben\" steht keine Zahl: \"1e999\""},
        {CPageSetupDlg::IdTop, "1e999", End::KeypadEnter, "steht keine Zahl"},
        {CPageSetupDlg::IdRight, "12,5,3", End::Tab, "Im Feld \"Rechts\" steht keine Zahl"},
        {CPageSetupDlg::IdBottom, "abc", End::ClickOk, "Im Feld \"Unten\" steht keine Zahl"},
        {CPageSetupDlg::IdRight, "-3", End::Tab, "steht keine Zahl"},
        {CPageSetupDlg::IdLeft, "", End::Tab, "Im Feld \"Links\" muss eine Zahl stehen."},
        {CPageSetupDlg::IdBottom, "150", End::Return, "Im Feld \"Unten\" ist nur ein Rand von 0 bis 100 mm möglich."},
        {CPageSetupDlg::IdTop, "100,5", End::ClickOk, "ist nur ein Rand von 0 bis 100 mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + std::to_string(static_cast<int>(c.end)));
        messages.Clear();
        bool stayed = false;
        QString shown;
        std::size_t told = 0;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<CPageSetupDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // However the test ends, the dialog does not outlive it.
            QTimer::singleShot(hang::kLimitMs, dialog, &QDialog::reject);
            // Keys and focus need an active window, so the test waits for it before it types.
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog, hang::kLimitMs));
            auto* edit = qobject_cast<QLineEdit*>(ControlIds::Find(dialog, c.field));
            auto* ok = qobject_cast<QPushButton*>(ControlIds::Find(dialog, IDOK));
            ASSERT_TRUE(edit && ok);
            edit->setFocus();
            edit->selectAll();
            // Empties the field by a key of its own, because the case with the empty text sends no
            // further keys.
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClicks(edit, QString::fromUtf8(c.typed));
            // The field takes any of these characters while they are typed; the refusal comes when
            // the entry ends.
            ASSERT_EQ(edit->text(), QString::fromUtf8(c.typed));
            switch (c.end) {
            case End::Return:
                QTest::keyClick(edit, Qt::Key_Return);
                break;
            case End::KeypadEnter:
                QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
                break;
            case End::Tab:
                QTest::keyClick(edit, Qt::Key_Tab);
                break;
            case End::ClickOk:
                QTest::mouseClick(ok, Qt::LeftButton);
                break;
            }
            // Leaves time for a second message or a late closing of the dialog to show up before
            // the state is recorded.
            QTest::qWait(100);
            stayed = dialog->isVisible();
            shown = edit->text();
            told = messages.Calls().size();
            // By now the field holds its previous 10.0 again, so this click on OK goes through and
            // Run returns true.
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        EXPECT_TRUE(CPageSetupDlg::Run(printer, nullptr));
        EXPECT_TRUE(stayed) << "the dialog went ahead";
        EXPECT_EQ(shown, QStringLiteral("10.0"));
        // Counted before the last click on OK, the next check after it: together they show one
        // message for the bad entry and none for closing.
        EXPECT_EQ(told, 1u);
        ASSERT_EQ(messages.Calls().size(), 1u);
        EXPECT_NE(messages.Calls()[0].text.find(c.told), std::string::npos) << messages.Calls()[0].text;
        EXPECT_NE(messages.Calls()[0].text.find("Das Feld behält seinen vorigen Wert: 10.0"), std::string::npos)
            << messages.Calls()[0].text;
        // Unchanged margins also give the next round its start, as each dialog is expected to fall
        // back to 10.0.
        EXPECT_EQ(printer.pageLayout().margins(QPageLayout::Millimeter), QMarginsF(10, 10, 10, 10));
    }

    // A number in the field's own form is taken, with one decimal.
    messages.Clear();
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<CPageSetupDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTimer::singleShot(hang::kLimitMs, dialog, &QDialog::reject);
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog, hang::kLimitMs));
        auto* top = qobject_cast<QLineEdit*>(ControlIds::Find(dialog, CPageSetupDlg::IdTop));
        ASSERT_NE(top, nullptr);
        top->setFocus();
        top->selectAll();
        // The first key replaces the selected text. The blanks around the number are ignored and
        // the comma counts as the decimal sign.
        QTest::keyClicks(top, QStringLiteral(" 12,34 "));
        // Return both ends the entry and confirms the dialog, so no click on OK follows.
        QTest::keyClick(top, Qt::Key_Return);
    });
    EXPECT_TRUE(CPageSetupDlg::Run(printer, nullptr));
    EXPECT_TRUE(messages.Calls().empty());
    // The tolerance is narrow enough to tell 12.3 from the typed 12.34, so this proves the
    // rounding to one decimal.
    EXPECT_NEAR(printer.pageLayout().margins(QPageLayout::Millimeter).top(), 12.3, 0.001);
}

/*
 * Checks the base classes of dialogs, property pages and property sheets, with the combo helpers,
 * the sort dialog and the splash window beside them. Small derived classes count the calls of the
 * virtual methods, so the tests see what the bases run and when. Most tests install a UiTestApp
 * first, whose permissions decide whether a window is editable, and then use open(), which
 * initialises the window and returns at once. Buttons are clicked and events sent directly; where
 * DoModal or a timer is tested, an event loop runs.
 */
#include "common/ui/ControlIds.h"
#include "common/ui/Label.h"
#include "common/ui/QlDialog.h"
#include "common/ui/QlPropertyPage.h"
#include "common/ui/QlPropertySheet.h"
#include "common/ui/Splash.h"
#include "common/ui/StatusSortierungDlg.h"
#include "common/ui/UiContext.h"
#include "tests/support/HangLimit.h"
#include "tests/support/LanguageTestFolder.h"
#include "tests/support/UiTestApp.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QFontInfo>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A dialog with one control of each kind the tests need: an edit with id 1001, a label with 1002
// and a check box with 1003, above the OK and Cancel row.
class EditDialog : public CqlDialog
{
public:
    EditDialog() : CqlDialog(9001)
    {
        auto* layout = new QVBoxLayout(this);
        m_edit = new QLineEdit(this);
        ControlIds::Set(m_edit, 1001);
        m_label = new QLabel(QStringLiteral("Wert"), this);
        // Leaves free background to the right of the short text, where PixelOf takes its sample.
        m_label->setMinimumSize(60, 20);
        ControlIds::Set(m_label, 1002);
        m_check = new QCheckBox(QStringLiteral("an"), this);
        ControlIds::Set(m_check, 1003);
        layout->addWidget(m_edit);
        layout->addWidget(m_label);
        layout->addWidget(m_check);
        layout->addLayout(MakeOkCancelRow());
    }
    int okRuns = 0;
    QLineEdit* m_edit;
    QLabel* m_label;
    QCheckBox* m_check;

protected:
    void OnOK() override
    {
        // Counted before the base closes the dialog, so each OK that gets through is seen.
        ++okRuns;
        CqlDialog::OnOK();
    }
};

QString ButtonText(QWidget* window, int id)
{
    auto* b = qobject_cast<QAbstractButton*>(ControlIds::Find(window, id));
    return b ? b->text() : QStringLiteral("<none>");
}

// Sent straight to the widget, so the test does not depend on which window is active.
void PressEnter(QWidget* target)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

TEST(CqlDialog, ViewOnlyModeFollowsTheEditPermission)
{
    struct Case
    {
        const char* meaning;
        bool editGranted, testPartEditable, alwaysEditable;
        bool okEnabled;
        const char* okText;
        const char* cancelText;
    };
    // A locked test part only disables OK. Without the edit permission OK also loses its text and
    // Cancel reads "zurück". A dialog that is always editable ignores both.
    const Case cases[] = {
        {"editable", true, true, false, true, "OK", "Abbrechen"},
        {"test part locked: OK disabled, texts kept", true, false, false, false, "OK", "Abbrechen"},
        {"view-only", false, true, false, false, "", "zurück"},
        {"view-only and test part locked", false, false, false, false, "", "zurück"},
        {"always editable keeps both", false, false, true, true, "OK", "Abbrechen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        UiTestApp app;
        app.SetPermission(c.editGranted, c.testPartEditable);
        EditDialog dialog;
        // Set before open(), where the buttons get their state and texts.
        dialog.SetAlwaysEditable(c.alwaysEditable);
        dialog.open();
        EXPECT_EQ(dialog.GetDlgItem(IDOK)->isEnabled(), c.okEnabled);
        EXPECT_EQ(ButtonText(&dialog, IDOK), QString::fromUtf8(c.okText));
        EXPECT_EQ(ButtonText(&dialog, IDCANCEL), QString::fromUtf8(c.cancelText));

        // Enter never gets past a disabled OK.
        PressEnter(&dialog);
        // With OK enabled, Enter runs OnOK once and closes the dialog. With OK disabled the count
        // stays 0 and the dialog stays open, so it is left by Cancel below.
        EXPECT_EQ(dialog.okRuns, c.okEnabled ? 1 : 0);
        EXPECT_EQ(dialog.isVisible(), !c.okEnabled);
        if (dialog.isVisible()) {
            qobject_cast<QPushButton*>(dialog.GetDlgItem(IDCANCEL))->click();
            EXPECT_EQ(dialog.result(), QDialog::Rejected);
        } else {
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
        }
        EXPECT_FALSE(dialog.isVisible());
    }
}

// Loads a record's texts into its controls once the base has translated them.
class RecordDialog : public EditDialog
{
protected:
    bool OnInitDialog() override
    {
        // The base must run first: it reads the control texts for the language file, so data set
        // before it would be taken for texts to translate.
        const bool result = EditDialog::OnInitDialog();
        m_label->setText(QStringLiteral("Kieswerk Rheinau"));
        m_check->setText(QStringLiteral("Probe 4711"));
        return result;
    }
};

TEST(CqlDialog, DataLoadedIntoTheDialogNeverReachesTheLanguageFile)
{
    LanguageTestFolder language;
    UiTestApp app;
    // Opened twice, so that the second opening also meets a language file that already has
    // entries.
    for (int open = 0; open < 2; ++open) {
        RecordDialog dialog;
        dialog.open();
        EXPECT_EQ(dialog.m_label->text(), QStringLiteral("Kieswerk Rheinau"));
        dialog.reject();
    }
    const std::string file = language.Read();
    // The label's built-in text must be in the file; this shows that the file was written at all,
    // without which the two checks for absent data would prove nothing.
    EXPECT_NE(file.find("IDC1002-de=Wert"), std::string::npos) << file;
    EXPECT_EQ(file.find("Rheinau"), std::string::npos) << file;
    EXPECT_EQ(file.find("4711"), std::string::npos) << file;
}

TEST(CqlDialog, DoModalReportsOkAndCancelIds)
{
    UiTestApp app;
    EditDialog dialog;
    // DoModal blocks until the dialog closes, so the click is queued beforehand and runs in the
    // dialog's own loop.
    QTimer::singleShot(0, &dialog, [&] { qobject_cast<QPushButton*>(dialog.GetDlgItem(IDOK))->click(); });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The same dialog is run again, so the result of the first run must not linger.
    QTimer::singleShot(0, &dialog, [&] { dialog.reject(); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// Renders the control and takes one pixel 8 from the right edge at half height, which for short
// texts is background and not lettering.
QColor PixelOf(QWidget* control)
{
    const QImage image = control->grab().toImage();
    return image.pixelColor(image.width() - 8, image.height() / 2);
}

// A dialog whose input reacts to leaving it, through a member of the derived dialog.
class LeaveWatchingDialog : public CqlDialog
{
public:
    // The counter belongs to the test and not to the dialog, so it can still be read after the
    // dialog is deleted.
    explicit LeaveWatchingDialog(int& left) : CqlDialog(9002), m_left(left)
    {
        auto* layout = new QVBoxLayout(this);
        m_edit = new QLineEdit(this);
        layout->addWidget(m_edit);
        m_other = new QLineEdit(this);
        layout->addWidget(m_other);
        connect(m_edit, &QLineEdit::editingFinished, this, [this] { Left(); });
    }
    QLineEdit* m_edit;
    QLineEdit* m_other;

protected:
    // Virtual and using a member of this class, so a call during the destruction of the bases
    // would reach what no longer exists.
    virtual void Left() { ++m_left; }

private:
    int& m_left;
};

TEST(CqlDialog, ClosingWithTheFocusInAnInputRunsNoHandlerOfTheDestroyedDialog)
{
    UiTestApp app;
    int left = 0;
    auto* dialog = new LeaveWatchingDialog(left);
    dialog->show();
    dialog->activateWindow();
    // Focus changes count only in an active window, and activation arrives through the event loop;
    // the deadline keeps the wait from going on forever.
    for (const hang::Deadline deadline; QApplication::activeWindow() != dialog && !deadline.Passed();)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(QApplication::activeWindow(), dialog);
    dialog->m_edit->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(dialog->m_edit->hasFocus());
    dialog->m_edit->insert(QStringLiteral("1"));
    dialog->m_other->setFocus();
    QApplication::processEvents();
    // Shows that the handler is connected and works; without this the unchanged count at the end
    // would prove nothing.
    EXPECT_EQ(left, 1) << "leaving the input while the dialog lives runs its handler";

    dialog->m_edit->setFocus();
    // Leaves the input changed and focused, so that only the deletion can make it lose the focus.
    dialog->m_edit->insert(QStringLiteral("2"));
    QApplication::processEvents();
    // Destroyed while shown (its owner went away): the input loses the focus while the
    // dialog is half gone, and the sanitizers stop on a handler run then.
    delete dialog;
    EXPECT_EQ(left, 1);
}

TEST(CqlDialog, ControlColoursAreKeptPerControlAndCleared)
{
    UiTestApp app;
    EditDialog dialog;
    dialog.open();
    const QColor plain = PixelOf(dialog.m_label);

    dialog.SetControlColor(1002, MakeColorref(255, 0, 0));
    // Setting the same colour again must not add a second entry for the control.
    dialog.SetControlColor(1002, MakeColorref(255, 0, 0));
    EXPECT_EQ(dialog.ControlColors().EntryCount(), 1);
    EXPECT_EQ(PixelOf(dialog.m_label), QColor(255, 0, 0));

    dialog.ClearControlColor(1002);
    EXPECT_EQ(PixelOf(dialog.m_label), plain);
    dialog.ClearControlColor(1001);                               // never coloured: nothing happens
    dialog.SetOrClearControlColor(4711, MakeColorref(0, 0, 255)); // no such control
    // The number of entries is the same as before the clearing and the two calls above.
    EXPECT_EQ(dialog.ControlColors().EntryCount(), 1);

    dialog.SetOrClearControlColor(1001, MakeColorref(0, 0, 255));
    EXPECT_EQ(PixelOf(dialog.m_edit), QColor(0, 0, 255));
    // The special value kNoColor makes this call clear the colour instead of setting one.
    dialog.SetOrClearControlColor(1001, CqlDialog::kNoColor);
    EXPECT_NE(PixelOf(dialog.m_edit), QColor(0, 0, 255));

    COLORREF shown = 0;
    // The box is not ticked yet, so the control gets no active colour.
    dialog.ColorWhenChecked(1003, MakeColorref(0, 255, 0));
    EXPECT_FALSE(dialog.ControlColors().ActiveColor(1003, shown));
    dialog.m_check->setChecked(true);
    // Called again after the tick, since the test relies on the call reading the state of the box
    // and not on the tick alone.
    dialog.ColorWhenChecked(1003, MakeColorref(0, 255, 0));
    ASSERT_TRUE(dialog.ControlColors().ActiveColor(1003, shown));
    EXPECT_EQ(shown, MakeColorref(0, 255, 0));
    dialog.reject();
}

// Grants every permission and answers each profile query with the caller's default, so only the
// icon lookup matters. Only command 32771 has an icon, a plain red square that can be recognised
// by one pixel.
class IconContext : public UiContext
{
public:
    bool TestPartEditable() const override { return true; }
    bool EditGranted() const override { return true; }
    std::string GetProfileString(const std::string&, const std::string&, const std::string& d) override { return d; }
    int GetProfileInt(const std::string&, const std::string&, int d) override { return d; }
    bool WriteProfileString(const std::string&, const std::string&, const std::string&) override { return false; }
    bool WriteProfileInt(const std::string&, const std::string&, int) override { return false; }
    QIcon GetCommandIcon(int id) const override
    {
        if (id != 32771)
            return QIcon();
        QPixmap picture(16, 16);
        picture.fill(Qt::red);
        return QIcon(picture);
    }
};

TEST(CqlDialog, SmallIconComesFromTheCommandAndFixedFontIsMonospace)
{
    IconContext context;
    UiContext::Install(&context);
    EditDialog withIcon;
    withIcon.SetIconId(32771);
    withIcon.open();
    EXPECT_FALSE(withIcon.windowIcon().pixmap(16, 16).toImage().isNull());
    EXPECT_EQ(withIcon.windowIcon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
    EditDialog unknown;
    unknown.SetIconId(4711);
    unknown.open();
    EXPECT_TRUE(unknown.windowIcon().isNull());
    // The installed context is a local of this test, so it is taken out before it goes out of
    // scope.
    UiContext::Install(nullptr);

    withIcon.SetFixedFont(1001);
    // QFontInfo tells of the font really in use, while QFont would only repeat what was asked for.
    const QFontInfo fixed(withIcon.m_edit->font());
    EXPECT_TRUE(fixed.fixedPitch()) << fixed.family().toStdString();
    // Only the family changes; the size stays that of the dialog.
    EXPECT_EQ(withIcon.m_edit->font().pointSizeF(), withIcon.font().pointSizeF());
    EXPECT_EQ(withIcon.m_edit->font().weight(), QFont::Normal);
    withIcon.reject();
    unknown.reject();
}

TEST(DialogTools, LineWidthAndPenStyleCombos)
{
    UiTestApp app;
    QComboBox widths;
    FillLineWidthCombo(&widths, -1);
    ASSERT_EQ(widths.count(), 5);
    // With -1 the width combo still shows its first entry, whereas the pen style combo below shows
    // none.
    EXPECT_EQ(widths.currentText(), QStringLiteral("dünn"));
    EXPECT_EQ(widths.itemData(4).toInt(), 5);
    EXPECT_EQ(widths.itemText(4), QStringLiteral("5-fach"));
    // Selects by the stored value and not by position: value 3 stands at index 2.
    EXPECT_TRUE(SelectComboItemByData(&widths, 3));
    EXPECT_EQ(widths.currentText(), QStringLiteral("3-fach"));
    // No entry holds 9, so the call fails and the selection stays at index 2.
    EXPECT_FALSE(SelectComboItemByData(&widths, 9));
    EXPECT_EQ(widths.currentIndex(), 2);

    QComboBox styles;
    FillPenStyleCombo(&styles, -1);
    EXPECT_EQ(styles.currentIndex(), -1);
    FillPenStyleCombo(&styles, 3);
    EXPECT_EQ(styles.currentText(), QStringLiteral("_._._._"));
    EXPECT_EQ(styles.currentData().toInt(), 3);
}

// Counts how often the page is initialised, asked to be left and applied; mayLeave lets a test
// make it refuse to be left.
class CountingPage : public CqlPropertyPage
{
public:
    explicit CountingPage(int id) : CqlPropertyPage(id)
    {
        auto* layout = new QVBoxLayout(this);
        auto* edit = new QLineEdit(this);
        ControlIds::Set(edit, 1440);
        layout->addWidget(edit);
    }
    bool OnKillActive() override
    {
        ++leaves;
        return mayLeave;
    }
    bool OnApply() override
    {
        ++applies;
        return CqlPropertyPage::OnApply();
    }
    int inits = 0, leaves = 0, applies = 0;
    bool mayLeave = true;

protected:
    bool OnInitDialog() override
    {
        ++inits;
        return CqlPropertyPage::OnInitDialog();
    }
};

// Both pages are made by their member initialisers, which run before the constructor body, so
// AddPage gets finished pages.
struct Sheet
{
    Sheet() : sheet(QStringLiteral("Test"))
    {
        sheet.AddPage(first, QStringLiteral("Daten"));
        sheet.AddPage(second, QStringLiteral("Grafik"));
    }
    CqlPropertySheet sheet;
    CountingPage* first = new CountingPage(611);
    CountingPage* second = new CountingPage(612);
    QWidget* Apply() { return ControlIds::Find(&sheet, CqlPropertySheet::ID_APPLY_NOW); }
};

TEST(CqlPropertySheet, ViewOnlySheetKeepsApplyDisabledAndRelabelsCancel)
{
    UiTestApp app;
    app.SetPermission(false, true);
    Sheet s;
    s.sheet.open();
    EXPECT_FALSE(ControlIds::Find(&s.sheet, IDOK)->isEnabled());
    EXPECT_EQ(ButtonText(&s.sheet, IDOK), QString());
    EXPECT_EQ(ButtonText(&s.sheet, IDCANCEL), QStringLiteral("zurück"));
    // In view-only mode the page does not even note the change, so Apply has no reason to become
    // enabled.
    s.first->SetModified(true);
    EXPECT_FALSE(s.first->IsModified());
    EXPECT_FALSE(s.Apply()->isEnabled());
    s.sheet.reject();
}

TEST(CqlPropertySheet, OkAppliesOnlyShownPagesAndAPageMayRefuseToBeLeft)
{
    UiTestApp app;
    Sheet s;
    s.sheet.open();
    EXPECT_EQ(s.first->inits, 1);
    EXPECT_EQ(s.second->inits, 0); // never shown: never initialised

    s.first->SetModified(true);
    EXPECT_TRUE(s.Apply()->isEnabled());

    // A page that refuses in OnKillActive stops the change: SetActivePage returns false and index
    // 0 stays active.
    s.first->mayLeave = false;
    EXPECT_FALSE(s.sheet.SetActivePage(1));
    EXPECT_EQ(s.sheet.GetActiveIndex(), 0);
    s.first->mayLeave = true;
    EXPECT_TRUE(s.sheet.SetActivePage(1));
    EXPECT_EQ(s.second->inits, 1);

    s.sheet.SetActivePage(0);
    qobject_cast<QPushButton*>(ControlIds::Find(&s.sheet, IDOK))->click();
    EXPECT_EQ(s.first->applies, 1);
    // The second page was shown but never modified; having been shown is enough for OK to apply
    // it.
    EXPECT_EQ(s.second->applies, 1);
    EXPECT_EQ(s.sheet.result(), QDialog::Accepted);
    EXPECT_FALSE(s.Apply()->isEnabled());
}

TEST(CqlPropertySheet, UnshownPageIsNotApplied)
{
    UiTestApp app;
    Sheet s;
    s.sheet.open();
    qobject_cast<QPushButton*>(ControlIds::Find(&s.sheet, IDOK))->click();
    EXPECT_EQ(s.first->applies, 1);
    EXPECT_EQ(s.second->applies, 0);
}

TEST(CqlPropertyPage, SetItemReadOnlyTogglesEditAndTabStop)
{
    UiTestApp app;
    CountingPage page(611);
    auto* edit = qobject_cast<QLineEdit*>(page.GetDlgItem(1440));
    // A read-only field also drops out of the Tab order, and making it editable puts it back.
    page.SetItemReadOnly(1440, true);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_FALSE(edit->focusPolicy() & Qt::TabFocus);
    page.SetItemReadOnly(1440, false);
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_TRUE(edit->focusPolicy() & Qt::TabFocus);
    page.SetItemReadOnly(9999, true); // no such control
}

TEST(CStatusSortierungDlg, EachButtonChoosesItsSortEvenInViewOnlyMode)
{
    UiTestApp app;
    // The edit permission is missing, so OK is disabled; choosing a sort changes no data and must
    // still work.
    app.SetPermission(false, true);
    for (int i = 0; i < 4; ++i) {
        CStatusSortierungDlg dialog;
        dialog.open();
        EXPECT_FALSE(dialog.GetDlgItem(IDOK)->isEnabled());
        // The four buttons have consecutive ids, so the offset from the first one is also the sort
        // expected.
        qobject_cast<QPushButton*>(dialog.GetDlgItem(CStatusSortierungDlg::kFirstButtonId + i))->click();
        EXPECT_EQ(dialog.Sort(), i);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    CStatusSortierungDlg cancelled;
    cancelled.open();
    qobject_cast<QPushButton*>(cancelled.GetDlgItem(IDCANCEL))->click();
    // After Cancel the sort is -1, which no button gives, as theirs run from 0 to 3.
    EXPECT_EQ(cancelled.Sort(), -1);
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
}

TEST(CSplash, HidesAtTheCheckAfterTheListAllowsItOrOnAClick)
{
    UiTestApp app;
    CSplash allowed;
    CSplash waiting;
    allowed.Create();
    waiting.Create();
    // Allowing it does not hide the window at once; the next timer check does.
    allowed.SetMayClose(true);
    EXPECT_EQ(allowed.size(), QSize(321, 210));
    EXPECT_EQ(allowed.Label()->text(), QStringLiteral("Daten werden geladen ..."));

    QEventLoop loop;
    // Waits a little longer than one check interval, so that both windows have had a check; the
    // one without leave must still be shown.
    QTimer::singleShot(CSplash::kCheckTimerMs + 300, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_FALSE(allowed.isVisible());
    EXPECT_TRUE(waiting.isVisible());

    // A press of the right button, to show that closing is not tied to the left one.
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&waiting, &click);
    EXPECT_FALSE(waiting.isVisible());
}

} // namespace

// A refusal that still waits to be told stops a command, whichever way the user reached it. The
// refusal waits here as a table's does while its cell is being closed; every way is also tried
// with nothing waiting, so that it is known to reach its command at all.
#include "common/ui/CommandStart.h"
#include "common/ui/ControlIds.h"
#include "common/ui/QlDialog.h"
#include "common/ui/QlPropertyPage.h"
#include "common/ui/QlPropertySheet.h"
#include "common/ui/RefusalNotice.h"
#include "common/ui/TypedNumberField.h"
#include "tests/support/HangLimit.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/UiTestApp.h"
#include "tests/support/WaitingRefusal.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

class MassDialog : public CqlDialog
{
public:
    explicit MassDialog(QWidget* parent = nullptr) : CqlDialog(9101, parent)
    {
        setWindowTitle(QStringLiteral("Wägung"));
        auto* layout = new QVBoxLayout(this);
        mass = new QLineEdit(QStringLiteral("12.5"), this);
        CTypedNumberField::Attach(mass);
        layout->addWidget(mass);
        layout->addLayout(MakeOkCancelRow());
    }
    QLineEdit* mass;
    int okRuns = 0;

protected:
    void OnOK() override
    {
        ++okRuns;
        CqlDialog::OnOK();
    }
};

class MassPage : public CqlPropertyPage
{
public:
    explicit MassPage(int id) : CqlPropertyPage(id)
    {
        auto* layout = new QVBoxLayout(this);
        mass = new QLineEdit(QStringLiteral("12.5"), this);
        CTypedNumberField::Attach(mass);
        layout->addWidget(mass);
    }
    bool OnApply() override
    {
        ++applies;
        return CqlPropertyPage::OnApply();
    }
    QLineEdit* mass;
    int applies = 0;
};

struct Sheet
{
    Sheet() : sheet(QStringLiteral("Steine"))
    {
        sheet.AddPage(first, QStringLiteral("Daten"));
        sheet.AddPage(second, QStringLiteral("Form"));
    }
    QPushButton* Button(int id) { return qobject_cast<QPushButton*>(ControlIds::Find(&sheet, id)); }
    CqlPropertySheet sheet;
    MassPage* first = new MassPage(9111);
    MassPage* second = new MassPage(9112);
};

// The way shows the window, reaches its command and says whether the command went ahead.
struct Way
{
    const char* name;
    std::function<bool(bool refusalWaits)> run;
};

bool ShowActive(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window, hang::kLimitMs);
}

// The dialog's OK reached by a click, by Return or by the keypad's Enter in its number field.
bool DialogOk(bool refusalWaits, const std::function<void(MassDialog&)>& reach)
{
    MassDialog dialog;
    EXPECT_TRUE(ShowActive(dialog));
    dialog.mass->setFocus();
    std::optional<WaitingRefusal> waiting;
    if (refusalWaits)
        waiting.emplace(&dialog);
    reach(dialog);
    const bool wentAhead = dialog.okRuns > 0 || dialog.result() == QDialog::Accepted;
    if (waiting)
        waiting->LetGo();
    QTest::qWait(100);
    return wentAhead;
}

// A dialog opened from a page of the window (by a button or a menu command): it never shows.
bool DialogOverTheWindow(bool refusalWaits)
{
    MassDialog window;
    EXPECT_TRUE(ShowActive(window));
    std::optional<WaitingRefusal> waiting;
    if (refusalWaits)
        waiting.emplace(&window);
    MassDialog opened(&window);
    bool shown = false;
    QTimer::singleShot(0, &opened, [&] {
        shown = opened.isVisible();
        opened.reject();
    });
    const int result = opened.DoModal();
    QApplication::processEvents();
    if (waiting)
        waiting->LetGo();
    QTest::qWait(100);
    window.reject();
    EXPECT_EQ(result, IDCANCEL);
    return shown;
}

// The sheet's OK or "Übernehmen" clicked, or its other page chosen by a click on its tab or by
// the page keys. The refusal waits, or is that of a slip still being typed into the page's field.
bool SheetCommand(bool refusalWaits, const std::string& command, bool typed = false)
{
    Sheet s;
    EXPECT_TRUE(ShowActive(s.sheet));
    s.first->mass->setFocus();
    s.first->SetModified(true);
    std::optional<WaitingRefusal> waiting;
    if (refusalWaits && typed) {
        s.first->mass->selectAll();
        QTest::keyClicks(s.first->mass, QStringLiteral("abc"));
    } else if (refusalWaits) {
        waiting.emplace(&s.sheet);
    }
    bool wentAhead = false;
    if (command == "page" || command == "page keys") {
        QTabBar* tabs = s.sheet.findChild<QTabBar*>();
        // A page turned and put back has shown the next page, and its refusal came over it.
        bool turned = false;
        QObject::connect(tabs, &QTabBar::currentChanged, tabs, [&turned] { turned = true; });
        if (command == "page")
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        else
            QTest::keyClick(s.first->mass, Qt::Key_Tab, Qt::ControlModifier);
        wentAhead = s.sheet.GetActiveIndex() == 1;
        EXPECT_EQ(turned, wentAhead) << "the page turned and was put back";
        EXPECT_EQ(s.first->mass->text(), QStringLiteral("12.5"));
    } else {
        QTest::mouseClick(s.Button(std::string(command) == "OK" ? IDOK : CqlPropertySheet::ID_APPLY_NOW),
                          Qt::LeftButton);
        wentAhead = s.first->applies > 0;
    }
    if (waiting)
        waiting->LetGo();
    QTest::qWait(100);
    s.sheet.reject();
    return wentAhead;
}

} // namespace

TEST(CCommandStart, AWaitingRefusalStopsTheCommandHoweverItWasReached)
{
    UiTestApp app;
    const Way ways[] = {
        {"OK clicked",
         [](bool waits) {
             return DialogOk(waits, [](MassDialog& d) {
                 QTest::mouseClick(qobject_cast<QPushButton*>(d.GetDlgItem(IDOK)), Qt::LeftButton);
             });
         }},
        {"Return",
         [](bool waits) { return DialogOk(waits, [](MassDialog& d) { QTest::keyClick(d.mass, Qt::Key_Return); }); }},
        {"keypad Enter",
         [](bool waits) {
             return DialogOk(waits, [](MassDialog& d) { QTest::keyClick(d.mass, Qt::Key_Enter, Qt::KeypadModifier); });
         }},
        {"a dialog opened over the window", [](bool waits) { return DialogOverTheWindow(waits); }},
        {"the sheet's OK", [](bool waits) { return SheetCommand(waits, "OK"); }},
        {"the sheet's Übernehmen", [](bool waits) { return SheetCommand(waits, "apply"); }},
        {"another page of the sheet", [](bool waits) { return SheetCommand(waits, "page"); }},
        {"another page of the sheet by Ctrl+Tab", [](bool waits) { return SheetCommand(waits, "page keys"); }},
        {"another page of the sheet over a slip typed", [](bool waits) { return SheetCommand(waits, "page", true); }},
        {"another page of the sheet by Ctrl+Tab over a slip typed",
         [](bool waits) { return SheetCommand(waits, "page keys", true); }},
    };
    for (const Way& way : ways) {
        for (const bool waits : {false, true}) {
            SCOPED_TRACE(std::string(way.name) + (waits ? ", a refusal waiting" : ", nothing waiting"));
            RecordingMessageBox messages;
            EXPECT_EQ(way.run(waits), !waits) << (waits ? "went ahead" : "never reached its command");
            // The waiting refusal is told once, when it may be.
            ASSERT_EQ(messages.Calls().size(), waits ? 1u : 0u);
            if (waits) {
                EXPECT_NE(messages.Calls().front().text.find("\"abc\""), std::string::npos)
                    << messages.Calls().front().text;
            }
        }
    }
}

// Tab goes through a dialog's inputs as they are laid out, whatever order the code made them
// in, and the dialog opens on its first field: a value, not a caption, and of a group of options
// the chosen one. Ctrl+Tab changes the page of a sheet from any input.
#include "common/ui/ControlIds.h"
#include "common/ui/FocusChain.h"
#include "common/ui/QlDialog.h"
#include "common/ui/QlPropertyPage.h"
#include "common/ui/QlPropertySheet.h"
#include "tests/support/UiTestApp.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Made back to front: every input is created after the ones it stands below or right of.
class ScrambledDialog : public CqlDialog
{
public:
    ScrambledDialog() : CqlDialog(9101)
    {
        auto* remark = Named(new QPlainTextEdit(this), "remark");
        auto* list = Named(new QListWidget(this), "list");
        auto* h = Named(new QLineEdit(this), "h");
        auto* g = Named(new QLineEdit(this), "g");
        auto* right = new QGroupBox(QStringLiteral("rechts"), this);
        auto* f = Named(new QLineEdit(right), "f");
        auto* left = new QGroupBox(QStringLiteral("links"), this);
        auto* e = Named(new QLineEdit(left), "e");
        auto* d = Named(new QLineEdit(left), "d");
        auto* c = Named(new QCheckBox(QStringLiteral("Statistik"), this), "c");
        auto* later = Named(new QLineEdit(this), "later");
        auto* b = Named(new QComboBox(this), "b");
        auto* a = Named(new QLineEdit(this), "a");
        auto* button = Named(new QPushButton(QStringLiteral("..."), this), "button");
        auto* result = Named(new QLineEdit(this), "result");
        result->setReadOnly(true);
        later->hide();

        auto* top = new QHBoxLayout;
        top->addWidget(result);
        top->addWidget(button);
        auto* grid = new QGridLayout;
        grid->addWidget(a, 0, 1);
        grid->addWidget(b, 1, 1);
        grid->addWidget(later, 1, 2);
        grid->addWidget(c, 2, 1);
        (new QVBoxLayout(left))->addWidget(d);
        left->layout()->addWidget(e);
        (new QVBoxLayout(right))->addWidget(f);
        auto* boxes = new QHBoxLayout;
        boxes->addWidget(left);
        boxes->addWidget(right);
        // A list beside two rows: the rows first, then the list.
        auto* beside = new QGridLayout;
        beside->addWidget(g, 0, 0);
        beside->addWidget(h, 1, 0);
        beside->addWidget(list, 0, 1, 2, 1);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(top);
        layout->addLayout(grid);
        layout->addLayout(boxes);
        layout->addLayout(beside);
        layout->addWidget(remark);
        layout->addLayout(MakeOkCancelRow());
        Named(GetDlgItem(IDOK), "OK");
        Named(GetDlgItem(IDCANCEL), "Cancel");
    }

    std::string NameOf(const QWidget* w) const
    {
        for (; w; w = w->parentWidget())
            if (const auto it = m_names.find(w); it != m_names.end())
                return it->second;
        return "?";
    }
    QWidget* Find(const std::string& name) const
    {
        for (const auto& [w, n] : m_names)
            if (n == name)
                return const_cast<QWidget*>(w);
        return nullptr;
    }

private:
    template <typename W>
    W* Named(W* w, const char* name)
    {
        m_names[w] = name;
        return w;
    }
    std::map<const QWidget*, std::string> m_names;
};

std::vector<std::string> TabRound(ScrambledDialog& dialog, int presses)
{
    std::vector<std::string> names;
    for (int i = 0; i < presses; ++i) {
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        names.push_back(dialog.NameOf(dialog.focusWidget()));
    }
    return names;
}

} // namespace

TEST(FocusChain, TabFollowsTheLayoutFromTheFirstField)
{
    UiTestApp app;
    ScrambledDialog dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QApplication::processEvents();
    // Neither the read-only result nor the button is a field a user fills.
    EXPECT_EQ(dialog.NameOf(dialog.focusWidget()), "a");
    const std::vector<std::string> round = {"b",    "c",      "d",  "e",      "f",      "g",      "h",
                                            "list", "remark", "OK", "Cancel", "result", "button", "a"};
    EXPECT_EQ(TabRound(dialog, static_cast<int>(round.size())), round);

    // A remark passes Tab on instead of taking it as a character.
    auto* remark = qobject_cast<QPlainTextEdit*>(dialog.Find("remark"));
    remark->setFocus();
    QTest::keyClick(remark, Qt::Key_Tab);
    EXPECT_EQ(dialog.NameOf(dialog.focusWidget()), "OK");
    EXPECT_TRUE(remark->toPlainText().isEmpty());

    // A field shown later has its place already.
    dialog.Find("later")->show();
    dialog.Find("b")->setFocus();
    EXPECT_EQ(TabRound(dialog, 2), (std::vector<std::string>{"later", "c"}));
}

TEST(FocusChain, SheetOpensOnThePagesFirstField)
{
    UiTestApp app;
    CqlPropertySheet sheet(QStringLiteral("Blatt"));
    auto* page = new CqlPropertyPage(9102);
    auto* edit = new QLineEdit(page);
    auto* choose = new QPushButton(QStringLiteral("..."), page);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(choose);
    layout->addWidget(edit);
    sheet.AddPage(page, QStringLiteral("Seite"));
    sheet.show();
    QApplication::setActiveWindow(&sheet);
    QApplication::processEvents();
    EXPECT_EQ(sheet.focusWidget(), edit);
    QTest::keyClick(edit, Qt::Key_Tab);
    // The sheet's buttons come after its page.
    EXPECT_EQ(sheet.focusWidget(), ControlIds::Find(&sheet, IDOK));
}

namespace {

// Two groups of options between text fields: one in a button group, the other of radio buttons
// that exclude one another by themselves. The dialog starts on the first group.
class OptionsDialog : public CqlDialog
{
public:
    OptionsDialog() : CqlDialog(9103)
    {
        auto* grouped = new QButtonGroup(this);
        auto* top = new QHBoxLayout;
        for (int i = 0; i < 3; ++i) {
            first[i] = new QRadioButton(QStringLiteral("a%1").arg(i), this);
            grouped->addButton(first[i], i);
            top->addWidget(first[i]);
        }
        auto* box = new QGroupBox(QStringLiteral("Lagerung"), this);
        auto* inBox = new QHBoxLayout(box);
        for (int i = 0; i < 3; ++i) {
            second[i] = new QRadioButton(QStringLiteral("b%1").arg(i), box);
            inBox->addWidget(second[i]);
        }
        before = new QLineEdit(this);
        after = new QLineEdit(this);
        first[1]->setChecked(true);
        second[0]->setChecked(true);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(top);
        layout->addWidget(before);
        layout->addWidget(box);
        layout->addWidget(after);
    }

    QRadioButton* first[3];
    QRadioButton* second[3];
    QLineEdit* before;
    QLineEdit* after;
};

QWidget* Press(QWidget* from, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    from->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(from, key, modifiers);
    return QApplication::focusWidget();
}

} // namespace

// Tab and Shift+Tab enter a group of options on its chosen option, whichever that is now; the
// arrows move within the group and choose, and the keyboard leaves and comes back there.
TEST(FocusChain, TabEntersAGroupOfOptionsOnTheChosenOne)
{
    UiTestApp app;
    OptionsDialog dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QApplication::processEvents();
    EXPECT_EQ(dialog.focusWidget(), dialog.first[1]) << "opens on the chosen option";
    EXPECT_EQ(Press(dialog.before, Qt::Key_Tab), dialog.second[0]);
    EXPECT_EQ(Press(dialog.after, Qt::Key_Backtab, Qt::ShiftModifier), dialog.second[0]);
    EXPECT_EQ(Press(dialog.before, Qt::Key_Backtab, Qt::ShiftModifier), dialog.first[1]);
    EXPECT_EQ(Press(dialog.first[1], Qt::Key_Tab), dialog.before) << "Tab leaves the group";

    // The right arrow chooses the next option; the keyboard comes back to it.
    EXPECT_EQ(Press(dialog.second[0], Qt::Key_Right), dialog.second[1]);
    EXPECT_TRUE(dialog.second[1]->isChecked());
    EXPECT_EQ(Press(dialog.before, Qt::Key_Tab), dialog.second[1]);
    EXPECT_EQ(Press(dialog.after, Qt::Key_Backtab, Qt::ShiftModifier), dialog.second[1]);

    // A choice the program makes; an option given the keyboard without being chosen.
    dialog.first[2]->setChecked(true);
    dialog.second[2]->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(Press(dialog.before, Qt::Key_Backtab, Qt::ShiftModifier), dialog.first[2]);
    EXPECT_EQ(Press(dialog.before, Qt::Key_Tab), dialog.second[1]);

    // A chosen option that is disabled leaves the others to the keyboard.
    dialog.second[1]->setEnabled(false);
    EXPECT_EQ(Press(dialog.before, Qt::Key_Tab), dialog.second[0]);
}

// An info line's caption, named by the user, stands where the other rows have their labels:
// the dialog opens on its value, and Tab still passes the caption where it stands.
TEST(FocusChain, DialogOpensOnTheValueNotOnItsCaption)
{
    UiTestApp app;
    CqlDialog dialog(9104);
    auto* caption = new QComboBox(&dialog);
    caption->setEditable(true);
    auto* value = new QComboBox(&dialog);
    value->setEditable(true);
    auto* edit = new QLineEdit(&dialog);
    FocusChain::MarkCaption(caption);
    auto* grid = new QGridLayout(&dialog);
    grid->addWidget(caption, 0, 0);
    grid->addWidget(value, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Prüfdatum:"), &dialog), 1, 0);
    grid->addWidget(edit, 1, 1);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QApplication::processEvents();
    EXPECT_EQ(dialog.focusWidget(), value);
    EXPECT_EQ(Press(edit, Qt::Key_Tab), caption);
    EXPECT_EQ(Press(caption, Qt::Key_Tab), value);
}

// Ctrl+Tab and Ctrl+Shift+Tab change a sheet's page from a combo box, which keeps the keys from
// the tab widget, passing a page that cannot be chosen; the keyboard goes along to the page.
TEST(PageKeys, SheetPagesChangeFromAComboBoxPassingADisabledPage)
{
    UiTestApp app;
    CqlPropertySheet sheet(QStringLiteral("Blatt"));
    auto* first = new CqlPropertyPage(9105);
    auto* combo = new QComboBox(first);
    combo->addItems({QStringLiteral("A"), QStringLiteral("B")});
    (new QVBoxLayout(first))->addWidget(combo);
    auto* disabled = new CqlPropertyPage(9106);
    auto* last = new CqlPropertyPage(9107);
    auto* edit = new QLineEdit(last);
    (new QVBoxLayout(last))->addWidget(edit);
    sheet.AddPage(first, QStringLiteral("Daten"));
    sheet.AddPage(disabled, QStringLiteral("Steinform"));
    sheet.AddPage(last, QStringLiteral("Grafik"));
    sheet.findChild<QTabWidget*>()->setTabEnabled(1, false);
    sheet.show();
    QApplication::setActiveWindow(&sheet);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), combo);
    QTest::keyClick(combo, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(sheet.GetActiveIndex(), 2);
    EXPECT_EQ(QApplication::focusWidget(), edit);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_EQ(combo->currentIndex(), 0);
}

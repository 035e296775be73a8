// Inputs that cannot be edited show the window's background, whichever way they were made
// read-only, and the input's white again when they become editable.
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/ReadOnlyLook.h"

#include <QApplication>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Reads the palette in effect on the widget itself, so the tests can compare colours without
// looking at pixels.
QColor BaseOf(QWidget* w)
{
    return w->palette().color(QPalette::Base);
}

} // namespace

TEST(ReadOnlyLook, ReadOnlyInputsShowTheWindowBackground)
{
    ReadOnlyLook::Install();
    struct Case
    {
        const char* kind;
        std::function<QWidget*()> make;
        std::function<void(QWidget*, bool)> setReadOnly;
    };
    const Case cases[] = {
        {"line edit", [] { return new QLineEdit; },
         [](QWidget* w, bool r) { static_cast<QLineEdit*>(w)->setReadOnly(r); }},
        {"text edit", [] { return new QTextEdit; },
         [](QWidget* w, bool r) { static_cast<QTextEdit*>(w)->setReadOnly(r); }},
        {"plain text edit", [] { return new QPlainTextEdit; },
         [](QWidget* w, bool r) { static_cast<QPlainTextEdit*>(w)->setReadOnly(r); }},
        {"spin box", [] { return new QDoubleSpinBox; },
         [](QWidget* w, bool r) { static_cast<QDoubleSpinBox*>(w)->setReadOnly(r); }},
        {"dialog item", [] { return new QLineEdit; },
         [](QWidget* w, bool r) { SetDlgItemReadOnly(w->window(), 1050, r); }},
    };
    for (const Case& c : cases) {
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        QWidget* input = c.make();
        // The "dialog item" case finds its input by this number through SetDlgItemReadOnly, so it
        // has to be set before the first setReadOnly call.
        ControlIds::Set(input, 1050);
        // The layout makes the dialog the input's parent. Only then does w->window() give the
        // dialog, and the input is deleted with it at the end of the round.
        layout->addWidget(input);
        const QColor white = BaseOf(input);
        const QColor window = dialog.palette().color(QPalette::Window);
        // With equal colours the comparisons below would hold whatever the code does, so the test
        // stops here.
        ASSERT_NE(white, window) << c.kind;

        c.setReadOnly(input, true); // before the dialog is shown
        dialog.show();
        QApplication::processEvents();
        EXPECT_EQ(BaseOf(input), window) << c.kind << " made read-only before it was shown";
        // No events are processed after this call or the next one, so the colour has to change
        // within the call itself.
        c.setReadOnly(input, false);
        EXPECT_EQ(BaseOf(input), white) << c.kind << " editable again";
        c.setReadOnly(input, true);
        EXPECT_EQ(BaseOf(input), window) << c.kind << " made read-only while shown";
    }
}

TEST(ReadOnlyLook, AColourOfTheProgramIsKept)
{
    ReadOnlyLook::Install();
    QLineEdit edit;
    QPalette red = edit.palette();
    red.setColor(QPalette::Base, Qt::red);
    // The red is set before the field becomes read-only, so its base colour is already not the
    // default one when the look would be applied.
    edit.setPalette(red);
    edit.setReadOnly(true);
    edit.show();
    QApplication::processEvents();
    EXPECT_EQ(BaseOf(&edit), QColor(Qt::red));
}

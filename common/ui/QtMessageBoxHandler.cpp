/*
 * Turns the flags of a message request into a QMessageBox, runs it and turns the clicked button
 * back into a MsgResult. ShowMessage ties the steps together: Build makes the box, exec blocks in
 * the box's own event loop, and ResultOf reads the answer. Buttons and default come from
 * IMessageBoxHandler's reading of the flags, so Build and ResultOf must be given the same flags.
 * The constructor and destructor swap the installed handler.
 */
#include "common/ui/QtMessageBoxHandler.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

#include <vector>

namespace {

QMessageBox::Icon IconOf(unsigned flags)
{
    switch (flags & MsgIconMask) {
    case MsgIconError:
        return QMessageBox::Critical;
    case MsgIconQuestion:
        return QMessageBox::Question;
    case MsgIconWarning:
        return QMessageBox::Warning;
    case MsgIconInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// A box that only its buttons can answer: a Yes/No question has no way out without a
// decision, as on Windows, so a stray Escape cannot answer "No" to "Save?".
class ButtonOnlyMessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    // Escape is swallowed here, so neither QMessageBox nor QDialog gets to close the box on it;
    // other keys work as usual.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        // clickedButton() stays null until a button was clicked, so the window's close box is
        // refused while the question is open.
        if (clickedButton() == nullptr) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }
};

bool HasCancel(unsigned flags)
{
    for (MsgResult b : IMessageBoxHandler::Buttons(flags))
        if (b == MsgResult::Cancel)
            return true;
    return false;
}

} // namespace

QtMessageBoxHandler::QtMessageBoxHandler() : m_previous(IMessageBoxHandler::Installed())
{
    // The previous handler was read in the initializer list; read after this call, it would be
    // this object itself.
    IMessageBoxHandler::Install(this);
}

QtMessageBoxHandler::~QtMessageBoxHandler()
{
    // A handler installed later than this one stays in place.
    if (IMessageBoxHandler::Installed() == this)
        IMessageBoxHandler::Install(m_previous);
}

QMessageBox::StandardButton QtMessageBoxHandler::ToQtButton(MsgResult button)
{
    switch (button) {
    case MsgResult::Ok:
        return QMessageBox::Ok;
    case MsgResult::Cancel:
        return QMessageBox::Cancel;
    case MsgResult::Retry:
        return QMessageBox::Retry;
    case MsgResult::Yes:
        return QMessageBox::Yes;
    case MsgResult::No:
        return QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

std::unique_ptr<QMessageBox> QtMessageBoxHandler::Build(const std::string& text, const std::string& caption,
                                                        unsigned flags, QWidget* parent)
{
    const std::vector<MsgResult> buttons = IMessageBoxHandler::Buttons(flags);
    std::unique_ptr<QMessageBox> box;
    // Yes/No has two buttons and no Cancel, so it gets the box that ignores Escape; Yes/No/Cancel
    // or a lone OK gets a plain one.
    if (buttons.size() > 1 && !HasCancel(flags))
        box = std::make_unique<ButtonOnlyMessageBox>(parent);
    else
        box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(QString::fromStdString(caption));
    box->setText(QString::fromStdString(text));
    // The default format guesses, and a text with tags in it, such as a name in angle brackets,
    // would be shown as rich text.
    box->setTextFormat(Qt::PlainText);
    box->setIcon(IconOf(flags));
    QMessageBox::StandardButtons standard;
    for (MsgResult b : buttons)
        standard |= ToQtButton(b);
    box->setStandardButtons(standard);
    box->setDefaultButton(ToQtButton(IMessageBoxHandler::DefaultButton(flags)));
    // Escape and the close box answer Cancel where there is one, else the only button. For several
    // buttons without Cancel no escape button is set.
    if (HasCancel(flags))
        box->setEscapeButton(QMessageBox::Cancel);
    else if (buttons.size() == 1)
        box->setEscapeButton(ToQtButton(buttons.front()));
    return box;
}

MsgResult QtMessageBoxHandler::ResultOf(const QMessageBox& box, unsigned flags)
{
    const QAbstractButton* clicked = box.clickedButton();
    const std::vector<MsgResult> buttons = IMessageBoxHandler::Buttons(flags);
    if (clicked != nullptr) {
        // standardButton() takes a non-const pointer although it only looks the button up, hence
        // the cast.
        const QMessageBox::StandardButton standard = box.standardButton(const_cast<QAbstractButton*>(clicked));
        for (MsgResult b : buttons)
            if (ToQtButton(b) == standard)
                return b;
    }
    // Closed without a button (the window system ended it): what Escape would have answered.
    if (HasCancel(flags))
        return MsgResult::Cancel;
    // A lone button is the answer however the box ended; with several and no Cancel, the flags'
    // default button is returned.
    return buttons.size() == 1 ? buttons.front() : IMessageBoxHandler::DefaultButton(flags);
}

MsgResult QtMessageBoxHandler::ShowMessage(const std::string& text, const std::string& caption, unsigned flags)
{
    std::unique_ptr<QMessageBox> box = Build(text, caption, flags, QApplication::activeWindow());
    box->exec();
    return ResultOf(*box, flags);
}

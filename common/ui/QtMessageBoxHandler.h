#pragma once

#include "common/platform/MessageBoxHandler.h"

#include <QMessageBox>

#include <memory>
#include <string>

class QWidget;

// The message boxes of the core as Qt message boxes. The application installs one at start
// and keeps it for its lifetime; the button texts are Qt's, in the language Qt runs in.
class QtMessageBoxHandler : public IMessageBoxHandler
{
public:
    // Installs itself, and puts back the previous handler when destroyed.
    QtMessageBoxHandler();
    ~QtMessageBoxHandler() override;
    QtMessageBoxHandler(const QtMessageBoxHandler&) = delete;
    QtMessageBoxHandler& operator=(const QtMessageBoxHandler&) = delete;

    // Modal over the active window.
    MsgResult ShowMessage(const std::string& text, const std::string& caption, unsigned flags) override;

    // The box for these flags, not yet shown: its buttons, icon and default button. A box
    // without a Cancel button and with more than one button ignores Escape and the close
    // box, so that only a button answers it.
    static std::unique_ptr<QMessageBox> Build(const std::string& text, const std::string& caption, unsigned flags,
                                              QWidget* parent = nullptr);
    // The answer of a finished box: the button clicked, else the one Escape stands for.
    static MsgResult ResultOf(const QMessageBox& box, unsigned flags);
    static QMessageBox::StandardButton ToQtButton(MsgResult button);

private:
    IMessageBoxHandler* m_previous = nullptr;
};

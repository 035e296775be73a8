#pragma once

#include <string>
#include <vector>

// Message boxes of the core: the core asks, the installed handler shows. The UI installs its
// Qt handler at start-up; tests install a RecordingMessageBox. Flags combine one button set,
// one icon and one default button, with the numeric values Windows gives them.
enum MsgFlags : unsigned {
    MsgOk = 0x0,
    MsgOkCancel = 0x1,
    MsgYesNoCancel = 0x3,
    MsgYesNo = 0x4,
    MsgRetryCancel = 0x5,
    MsgButtonMask = 0xF,

    MsgIconNone = 0x00,
    MsgIconError = 0x10, // the stop sign
    MsgIconQuestion = 0x20,
    MsgIconWarning = 0x30, // the exclamation mark
    MsgIconInformation = 0x40,
    MsgIconMask = 0xF0,

    MsgDefault1 = 0x000,
    MsgDefault2 = 0x100,
    MsgDefault3 = 0x200,
    MsgDefaultMask = 0xF00,
};

// The button that closed the box.
enum class MsgResult : int {
    Ok = 1,
    Cancel = 2,
    Retry = 4,
    Yes = 6,
    No = 7,
};

class IMessageBoxHandler
{
public:
    virtual ~IMessageBoxHandler() = default;
    virtual MsgResult ShowMessage(const std::string& text, const std::string& caption, unsigned flags) = 0;

    // The handler every ShowMessage goes to; nullptr removes it. Not owned.
    static void Install(IMessageBoxHandler* handler);
    static IMessageBoxHandler* Installed();
    // The buttons of the box of these flags, in the order they stand.
    static std::vector<MsgResult> Buttons(unsigned flags);
    // The button that Enter would press: the first, unless the flags name another that exists.
    static MsgResult DefaultButton(unsigned flags);
    // Whether the box of these flags has that button.
    static bool HasButton(unsigned flags, MsgResult button);
};

// Shows a message through the installed handler. Without one the message goes to stderr and
// the default button is the answer, so nothing waits for a user who is not there.
MsgResult ShowMessage(const std::string& text, const std::string& caption, unsigned flags = MsgOk);

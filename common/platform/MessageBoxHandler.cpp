/*
 * Routes messages to one process-wide handler and derives buttons and default answers from the
 * flag bits. The handler pointer is atomic, so it can be swapped while other threads ask.
 */
#include "common/platform/MessageBoxHandler.h"

#include <atomic>
#include <cstdio>
#include <vector>

namespace {

std::atomic<IMessageBoxHandler*> g_handler{nullptr};

} // namespace

// The order matters, because DefaultButton uses it as an index. An unknown button set falls back
// to Ok, so the list is never empty.
std::vector<MsgResult> IMessageBoxHandler::Buttons(unsigned flags)
{
    switch (flags & MsgButtonMask) {
    case MsgOkCancel:
        return {MsgResult::Ok, MsgResult::Cancel};
    case MsgYesNoCancel:
        return {MsgResult::Yes, MsgResult::No, MsgResult::Cancel};
    case MsgYesNo:
        return {MsgResult::Yes, MsgResult::No};
    case MsgRetryCancel:
        return {MsgResult::Retry, MsgResult::Cancel};
    default:
        return {MsgResult::Ok};
    }
}

void IMessageBoxHandler::Install(IMessageBoxHandler* handler)
{
    g_handler.store(handler);
}

IMessageBoxHandler* IMessageBoxHandler::Installed()
{
    return g_handler.load();
}

MsgResult IMessageBoxHandler::DefaultButton(unsigned flags)
{
    const std::vector<MsgResult> buttons = Buttons(flags);
    // MsgYesNo | MsgDefault2 is 0x104, which gives index 1 and so No; MsgOk with MsgDefault3 gives
    // index 2, past the end, and falls back to Ok.
    const size_t index = (flags & MsgDefaultMask) >> 8;
    return index < buttons.size() ? buttons[index] : buttons.front();
}

bool IMessageBoxHandler::HasButton(unsigned flags, MsgResult button)
{
    for (MsgResult b : Buttons(flags))
        if (b == button)
            return true;
    return false;
}

MsgResult ShowMessage(const std::string& text, const std::string& caption, unsigned flags)
{
    // Loaded once, so the pointer tested is the one called.
    if (IMessageBoxHandler* handler = g_handler.load())
        return handler->ShowMessage(text, caption, flags);
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    return IMessageBoxHandler::DefaultButton(flags);
}

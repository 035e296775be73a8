#pragma once

#include "common/platform/MessageBoxHandler.h"

#include <functional>

// Shows the please-wait window while it lives. A message shown meanwhile hides the window
// first, so that it never stands over or behind the message, and the window comes back when
// the message is answered and the work goes on.
class PleaseWaitScope : public IMessageBoxHandler
{
public:
    using ShowFunction = std::function<void(bool show)>;

    // Without a function the main program's please-wait window is meant.
    explicit PleaseWaitScope(ShowFunction show = {});
    ~PleaseWaitScope() override;
    PleaseWaitScope(const PleaseWaitScope&) = delete;
    PleaseWaitScope& operator=(const PleaseWaitScope&) = delete;

    MsgResult ShowMessage(const std::string& text, const std::string& caption, unsigned flags) override;

private:
    ShowFunction m_show;
    IMessageBoxHandler* m_previous = nullptr;
};

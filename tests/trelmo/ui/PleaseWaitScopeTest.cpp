// The please-wait window never stays up behind a message shown during the work.
#include "tests/support/RecordingMessageBox.h"
#include "trelmo/ui/PleaseWaitScope.h"

#include <gtest/gtest.h>

namespace {

// Records whether the window was up when each message was shown.
class WatchingMessageBox : public RecordingMessageBox
{
public:
    // Keeps a reference, not a copy, so that each message sees the flag as it is at that moment.
    // The flag must outlive this object.
    explicit WatchingMessageBox(const bool& visible) : m_visible(visible) { }
    MsgResult ShowMessage(const std::string& text, const std::string& caption, unsigned flags) override
    {
        shownWhileWaiting.push_back(m_visible);
        return RecordingMessageBox::ShowMessage(text, caption, flags);
    }
    std::vector<bool> shownWhileWaiting;

private:
    const bool& m_visible;
};

} // namespace

TEST(PleaseWaitScope, HiddenWhileAMessageIsAnsweredAndBackForTheRestOfTheWork)
{
    bool visible = false;
    WatchingMessageBox messages(visible);
    // Only the question gets a scripted answer; the result of the later "Fertig" message is not
    // looked at.
    messages.Script({MsgResult::No});
    {
        PleaseWaitScope wait([&](bool show) { visible = show; });
        EXPECT_TRUE(visible);
        // This free function reaches the box through the installed handler. The scope has its own
        // handler in place here, which hides the window, passes the message on and shows the
        // window again.
        EXPECT_EQ(ShowMessage("Weiter?", "Archivierung", MsgYesNo), MsgResult::No);
        EXPECT_TRUE(visible) << "the work goes on after the answer";
        ShowMessage("Fertig", "Archivierung");
    }
    EXPECT_FALSE(visible);
    EXPECT_EQ(messages.shownWhileWaiting, (std::vector<bool>{false, false}));
    ASSERT_EQ(messages.Calls().size(), 2u);
    EXPECT_EQ(IMessageBoxHandler::Installed(), &messages) << "the previous handler is back";
}

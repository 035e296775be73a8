/*
 * Checks how ShowMessage answers without a handler, where the text goes to stderr and the default
 * button is taken, and with a recorder that replies from a script. Recorders install themselves on
 * construction and give way to the previous handler on destruction.
 */
#include "common/platform/MessageBoxHandler.h"
#include "tests/support/RecordingMessageBox.h"

#include <gtest/gtest.h>

TEST(MessageBox, WithoutHandlerWritesToStderrAndAnswersTheDefaultButton)
{
    ASSERT_EQ(IMessageBoxHandler::Installed(), nullptr);
    // The default flag picks a button by position: the second of Yes and No is No, the third of
    // Yes, No and Cancel is Cancel.
    const struct
    {
        unsigned flags;
        MsgResult expected;
    } cases[] = {
        {MsgOk | MsgIconError, MsgResult::Ok},
        {MsgOkCancel, MsgResult::Ok},
        {MsgYesNo | MsgIconQuestion, MsgResult::Yes},
        {MsgYesNo | MsgDefault2, MsgResult::No},
        {MsgYesNoCancel | MsgDefault3, MsgResult::Cancel},
        {MsgRetryCancel | MsgIconWarning, MsgResult::Retry},
        {MsgOk | MsgDefault3, MsgResult::Ok}, // no third button: the first
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(ShowMessage("Datei fehlt", "qalo", c.flags), c.expected) << c.flags;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("Datei fehlt"), std::string::npos);
    }
}

TEST(MessageBox, RecorderRecordsAndAnswersFromItsScript)
{
    RecordingMessageBox recorder;
    // Two answers for four calls: once they are used up, the recorder falls back to the default
    // button, Cancel for the third call and Ok for the fourth.
    recorder.Script({MsgResult::No, MsgResult::Retry});
    EXPECT_EQ(ShowMessage("L\xC3\xB6schen?", "Frage", MsgYesNoCancel | MsgIconQuestion), MsgResult::No);
    EXPECT_EQ(ShowMessage("Nochmal?", "Fehler", MsgOkCancel), MsgResult::Retry); // not a button of the box
    EXPECT_EQ(ShowMessage("Weiter", "Info", MsgYesNoCancel | MsgDefault3), MsgResult::Cancel);
    EXPECT_EQ(ShowMessage("Ende", "Info"), MsgResult::Ok);

    ASSERT_EQ(recorder.Calls().size(), 4u);
    EXPECT_EQ(recorder.Calls()[0].text, "L\xC3\xB6schen?");
    EXPECT_EQ(recorder.Calls()[0].caption, "Frage");
    EXPECT_EQ(recorder.Calls()[0].flags, MsgYesNoCancel | MsgIconQuestion);
    EXPECT_EQ(recorder.Calls()[2].answer, MsgResult::Cancel);
    EXPECT_EQ(recorder.Calls()[3].flags, static_cast<unsigned>(MsgOk));
    // The scripted Retry was handed out although an Ok/Cancel box has no such button, and is
    // counted here.
    EXPECT_EQ(recorder.BadAnswers(), 1);
}

TEST(MessageBox, RecorderRestoresThePreviousHandler)
{
    RecordingMessageBox outer;
    {
        RecordingMessageBox inner;
        ShowMessage("inner", "c");
        EXPECT_EQ(inner.Calls().size(), 1u);
    }
    ShowMessage("outer", "c");
    // Exactly one call shows that the message sent to the inner recorder was not passed on to the
    // outer one.
    ASSERT_EQ(outer.Calls().size(), 1u);
    EXPECT_EQ(outer.Calls()[0].text, "outer");
}

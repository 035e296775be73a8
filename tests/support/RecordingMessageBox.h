#pragma once

#include "common/platform/MessageBoxHandler.h"

#include <deque>
#include <string>
#include <vector>

// Test double for message boxes: records every box and answers from a script, then with the
// box's default button. Installs itself for its lifetime.
class RecordingMessageBox : public IMessageBoxHandler
{
public:
    struct Call
    {
        std::string text;
        std::string caption;
        unsigned flags = 0;
        MsgResult answer = MsgResult::Ok;
    };

    RecordingMessageBox();
    ~RecordingMessageBox() override;

    MsgResult ShowMessage(const std::string& text, const std::string& caption, unsigned flags) override;

    // Answers for the next boxes, in order.
    void Script(std::vector<MsgResult> answers);
    const std::vector<Call>& Calls() const { return m_calls; }
    // Scripted answers that named a button the box did not have.
    int BadAnswers() const { return m_badAnswers; }
    void Clear();

private:
    IMessageBoxHandler* m_previous = nullptr;
    std::deque<MsgResult> m_script;
    std::vector<Call> m_calls;
    int m_badAnswers = 0;
};

/*
 * Each box takes the front scripted answer, or its default button once the script is empty, and is
 * logged with the answer it got. Clear leaves the handler installed.
 */
#include "tests/support/RecordingMessageBox.h"

RecordingMessageBox::RecordingMessageBox() : m_previous(IMessageBoxHandler::Installed())
{
    IMessageBoxHandler::Install(this);
}

RecordingMessageBox::~RecordingMessageBox()
{
    if (IMessageBoxHandler::Installed() == this)
        IMessageBoxHandler::Install(m_previous);
}

MsgResult RecordingMessageBox::ShowMessage(const std::string& text, const std::string& caption, unsigned flags)
{
    MsgResult answer = DefaultButton(flags);
    if (!m_script.empty()) {
        answer = m_script.front();
        m_script.pop_front();
        // An answer the box has no button for is counted but still returned, so tests must check
        // BadAnswers.
        if (!HasButton(flags, answer))
            ++m_badAnswers;
    }
    m_calls.push_back(Call{text, caption, flags, answer});
    return answer;
}

void RecordingMessageBox::Script(std::vector<MsgResult> answers)
{
    m_script.insert(m_script.end(), answers.begin(), answers.end());
}

void RecordingMessageBox::Clear()
{
    m_calls.clear();
    m_script.clear();
    m_badAnswers = 0;
}

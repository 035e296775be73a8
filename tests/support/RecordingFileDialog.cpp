/*
 * Each chooser logs its request first, then takes one answer from the front of the script,
 * whatever kind of chooser it was queued for. The caller's variable is written only when that
 * answer is ok, so a cancel leaves it as it was.
 */
#include "tests/support/RecordingFileDialog.h"

RecordingFileDialog::RecordingFileDialog() : m_previous(IFileDialogHandler::Installed())
{
    IFileDialogHandler::Install(this);
}

RecordingFileDialog::~RecordingFileDialog()
{
    // Restores the previous handler only while this one is still installed; otherwise a handler
    // installed later would be thrown out.
    if (IFileDialogHandler::Installed() == this)
        IFileDialogHandler::Install(m_previous);
}

RecordingFileDialog::Answer RecordingFileDialog::Next()
{
    if (m_script.empty())
        return Answer{};
    Answer a = m_script.front();
    m_script.pop_front();
    return a;
}

bool RecordingFileDialog::OpenFile(const FileDialogRequest& request, std::string& path)
{
    m_calls.push_back(Call{Kind::OpenFile, request, 0});
    const Answer a = Next();
    if (a.ok)
        path = a.path;
    return a.ok;
}

bool RecordingFileDialog::SaveFile(const FileDialogRequest& request, std::string& path)
{
    m_calls.push_back(Call{Kind::SaveFile, request, 0});
    const Answer a = Next();
    if (a.ok)
        path = a.path;
    return a.ok;
}

bool RecordingFileDialog::ChooseFolder(const std::string& title, std::string& folder)
{
    FileDialogRequest request;
    request.title = title;
    request.initialPath = folder;
    m_calls.push_back(Call{Kind::Folder, request, 0});
    const Answer a = Next();
    if (a.ok)
        folder = a.path;
    return a.ok;
}

bool RecordingFileDialog::ChooseColor(COLORREF& color)
{
    // Logged before the answer overwrites color, so the call keeps the colour the caller started
    // with.
    m_calls.push_back(Call{Kind::Color, FileDialogRequest{}, color});
    const Answer a = Next();
    if (a.ok)
        color = a.color;
    return a.ok;
}

void RecordingFileDialog::AnswerPath(const std::string& path)
{
    m_script.push_back(Answer{true, path, 0});
}

void RecordingFileDialog::AnswerColor(COLORREF color)
{
    m_script.push_back(Answer{true, std::string(), color});
}

void RecordingFileDialog::AnswerCancel()
{
    m_script.push_back(Answer{});
}

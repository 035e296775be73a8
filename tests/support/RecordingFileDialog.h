#pragma once

#include "common/platform/FileDialogHandler.h"

#include <deque>
#include <string>
#include <vector>

// Test double for the choosers: records every request and answers from a script, then with
// cancel. Installs itself for its lifetime.
class RecordingFileDialog : public IFileDialogHandler
{
public:
    enum class Kind { OpenFile, SaveFile, Folder, Color };
    struct Call
    {
        Kind kind = Kind::OpenFile;
        FileDialogRequest request; // files; for a folder the title and starting folder
        COLORREF startColor = 0;   // colours
    };

    RecordingFileDialog();
    ~RecordingFileDialog() override;
    RecordingFileDialog(const RecordingFileDialog&) = delete;
    RecordingFileDialog& operator=(const RecordingFileDialog&) = delete;

    bool OpenFile(const FileDialogRequest& request, std::string& path) override;
    bool SaveFile(const FileDialogRequest& request, std::string& path) override;
    bool ChooseFolder(const std::string& title, std::string& folder) override;
    bool ChooseColor(COLORREF& color) override;

    // The next chooser answers with this path (files, folders) or colour.
    void AnswerPath(const std::string& path);
    void AnswerColor(COLORREF color);
    // The next chooser is cancelled.
    void AnswerCancel();
    const std::vector<Call>& Calls() const { return m_calls; }

private:
    struct Answer
    {
        bool ok = false;
        std::string path;
        COLORREF color = 0;
    };
    Answer Next();

    IFileDialogHandler* m_previous = nullptr;
    std::deque<Answer> m_script;
    std::vector<Call> m_calls;
};

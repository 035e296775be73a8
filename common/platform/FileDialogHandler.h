#pragma once

#include "common/platform/DrawTypes.h"

#include <string>

// What a file dialog shows. The filter has the Windows form "Name (*.xml)|*.xml|All|*.*||":
// pairs of a shown name and its patterns ("*.csv;*.txt"), each part ended by '|'.
struct FileDialogRequest
{
    std::string title;
    std::string filter;
    std::string defaultExtension; // without the dot; appended when a typed name has none
    std::string initialPath;      // a folder, or a file whose folder opens and whose name is offered
    bool confirmOverwrite = true; // save dialogs: ask before replacing an existing file
};

// The file, folder and colour choosers the core asks for. The UI installs its Qt
// implementation; tests install a RecordingFileDialog with scripted answers.
class IFileDialogHandler
{
public:
    virtual ~IFileDialogHandler() = default;
    // True with the chosen path; false when the user cancelled.
    virtual bool OpenFile(const FileDialogRequest& request, std::string& path) = 0;
    virtual bool SaveFile(const FileDialogRequest& request, std::string& path) = 0;
    // folder: the starting folder in, the chosen one out (unchanged on cancel).
    virtual bool ChooseFolder(const std::string& title, std::string& folder) = 0;
    // color: the starting colour in, the chosen one out (unchanged on cancel). The custom
    // colours the user defines are kept for the program's run.
    virtual bool ChooseColor(COLORREF& color) = 0;

    // The handler the free functions below use; nullptr removes it. Not owned.
    static void Install(IFileDialogHandler* handler);
    static IFileDialogHandler* Installed();
};

// Through the installed handler; without one every chooser counts as cancelled.
bool AskOpenFile(const FileDialogRequest& request, std::string& path);
bool AskSaveFile(const FileDialogRequest& request, std::string& path);
bool AskFolder(const std::string& title, std::string& folder);
bool AskColor(COLORREF& color);

#pragma once

#include "common/platform/FileDialogHandler.h"

#include <QStringList>

#include <string>

// The choosers of the core as Qt dialogs, modal over the active window. The application
// installs one at start and keeps it for its lifetime.
class QtFileDialogHandler : public IFileDialogHandler
{
public:
    // Installs itself, and puts back the previous handler when destroyed.
    QtFileDialogHandler();
    ~QtFileDialogHandler() override;
    QtFileDialogHandler(const QtFileDialogHandler&) = delete;
    QtFileDialogHandler& operator=(const QtFileDialogHandler&) = delete;

    bool OpenFile(const FileDialogRequest& request, std::string& path) override;
    bool SaveFile(const FileDialogRequest& request, std::string& path) override;
    bool ChooseFolder(const std::string& title, std::string& folder) override;
    bool ChooseColor(COLORREF& color) override;

    // Qt name filters of a Windows filter text: "Export (*.csv *.txt) |*.csv;*.txt||" gives
    // "Export (*.csv *.txt)". The shown name keeps its words; the patterns in brackets are
    // the ones that apply. "*.*" means every file, as on Windows.
    static QStringList NameFilters(const std::string& windowsFilter);

private:
    bool RunFileDialog(const FileDialogRequest& request, bool save, std::string& path);

    IFileDialogHandler* m_previous = nullptr;
};

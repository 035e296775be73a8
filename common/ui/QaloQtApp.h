#pragma once

#include "common/QaloApp.h"
#include "common/ui/UiContext.h"

#include <QApplication>
#include <memory>

class QtFileDialogHandler;
class QtMessageBoxHandler;

// The application object of every program: the Qt application, the core application base
// (settings, edit permission, profile redirection) and what the dialogs ask of the program.
// Each program derives its own class, runs InitAppBase first in InitInstance and ends its
// start-up when that fails.
class CQaloQtApp : public QApplication, public CQaloApp, public UiContext
{
    Q_OBJECT
public:
    CQaloQtApp(int& argc, char** argv);
    ~CQaloQtApp() override;

    // The application object of this process, or nullptr.
    static CQaloQtApp* Instance();

    // The start-up step that every program runs first: Qt-side set-up, then the data folder
    // and the settings. False ends the start-up.
    bool InitAppBase();
    // The program's own start-up; the base runs InitAppBase.
    virtual bool InitInstance();
    virtual int ExitInstance();
    // InitInstance, the event loop, ExitInstance; the process's exit code.
    int Run();

    // UiContext
    bool TestPartEditable() const override;
    bool EditGranted() const override;
    std::string GetProfileString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue = std::string()) override;
    int GetProfileInt(const std::string& section, const std::string& key, int defaultValue) override;
    bool WriteProfileString(const std::string& section, const std::string& key, const std::string& value) override;
    bool WriteProfileInt(const std::string& section, const std::string& key, int value) override;

private:
    std::unique_ptr<QtMessageBoxHandler> m_messageBoxes;
    std::unique_ptr<QtFileDialogHandler> m_fileDialogs;
};

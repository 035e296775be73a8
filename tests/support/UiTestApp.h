/*
 * Gives a UI test an application object whose settings and data live in a temporary folder of its
 * own. The constructor makes the folders, points the configuration variable there, and then
 * creates the object and sets its paths. Tests reach it through App(), switch its edit rights with
 * SetPermission() and read what reached the disk with IniText().
 */
#pragma once

#include "common/QaloApp.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

// A core application object on a fresh temporary data folder: the dialogs read its edit
// permission and write their profile entries into its settings file.
class UiTestApp
{
public:
    UiTestApp()
    {
        // The process number keeps parallel test programs apart, the counter the objects within
        // one program.
        static std::atomic<int> counter{0};
        m_folder = std::filesystem::temp_directory_path()
            / ("qalo-ui-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(m_folder / "data");
        std::filesystem::create_directories(m_folder / "config");
        // Set before CQaloApp is made, so that a lookup of this variable during its construction
        // already gets the temporary folder.
        setenv("XDG_CONFIG_HOME", (m_folder / "config").c_str(), 1);
        m_app = std::make_unique<CQaloApp>();
        m_app->Settings.DataFolder = (m_folder / "data").string();
        m_app->Settings.SettingsFile = (m_folder / "data" / "qalo.ini").string();
    }
    ~UiTestApp()
    {
        // The application goes before its folder, so that its destructor still finds the files in
        // place.
        m_app.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    UiTestApp(const UiTestApp&) = delete;
    UiTestApp& operator=(const UiTestApp&) = delete;

    CQaloApp& App() { return *m_app; }
    const std::filesystem::path& Folder() const { return m_folder; }
    void SetPermission(bool editGranted, bool testPartEditable)
    {
        m_app->Permission.EditGranted = editGranted;
        m_app->Permission.TestPartEditable = testPartEditable;
    }
    // The settings file as bytes on disk.
    std::string IniText() const
    {
        std::ifstream in(m_app->Settings.SettingsFile, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path m_folder;
    std::unique_ptr<CQaloApp> m_app;
};

#pragma once

#include <QIcon>
#include <string>

// What the dialog bases and the own controls need of the running application: the edit
// permission, the profile (settings file) access and the command icons. The Qt application
// base installs itself; without it the core application object answers, and without that
// both permissions are granted and the profile gives the defaults and stores nothing.
class UiContext
{
public:
    virtual ~UiContext() = default;

    // The test part being opened may be edited.
    virtual bool TestPartEditable() const = 0;
    // The program may change data; false runs every dialog view-only.
    virtual bool EditGranted() const = 0;

    virtual std::string GetProfileString(const std::string& section, const std::string& key,
                                         const std::string& defaultValue) = 0;
    virtual int GetProfileInt(const std::string& section, const std::string& key, int defaultValue) = 0;
    virtual bool WriteProfileString(const std::string& section, const std::string& key, const std::string& value) = 0;
    virtual bool WriteProfileInt(const std::string& section, const std::string& key, int value) = 0;

    // Icon of a command (toolbar image); none by default.
    virtual QIcon GetCommandIcon(int commandId) const;

    // The installed context, or the built-in one described above.
    static UiContext& Current();
    // The caller keeps ownership; nullptr goes back to the built-in context.
    static void Install(UiContext* context);
};

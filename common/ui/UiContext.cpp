/*
 * Gives callers one process-wide place to ask for permissions, settings and command icons:
 * Current() hands out the installed context, or a built-in fallback that forwards to the core
 * application object. The fallback keeps no state and looks that object up on each call, so one
 * that appears later is used without a new Install().
 */
#include "common/ui/UiContext.h"

#include "common/QaloApp.h"

namespace {

// The core application object when there is one; otherwise everything is granted and
// nothing is stored.
class DefaultContext : public UiContext
{
public:
    bool TestPartEditable() const override
    {
        const CQaloApp* app = CQaloApp::Instance();
        return !app || app->Permission.TestPartEditable;
    }
    bool EditGranted() const override
    {
        const CQaloApp* app = CQaloApp::Instance();
        return !app || app->Permission.EditGranted;
    }
    std::string GetProfileString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) override
    {
        CQaloApp* app = CQaloApp::Instance();
        return app ? app->GetProfileString(section, key, defaultValue) : defaultValue;
    }
    int GetProfileInt(const std::string& section, const std::string& key, int defaultValue) override
    {
        CQaloApp* app = CQaloApp::Instance();
        return app ? app->GetProfileInt(section, key, defaultValue) : defaultValue;
    }
    bool WriteProfileString(const std::string& section, const std::string& key, const std::string& value) override
    {
        CQaloApp* app = CQaloApp::Instance();
        // False means either that there is no application object or that its own write returned
        // false; callers can't tell the two apart.
        return app && app->WriteProfileString(section, key, value);
    }
    bool WriteProfileInt(const std::string& section, const std::string& key, int value) override
    {
        CQaloApp* app = CQaloApp::Instance();
        return app && app->WriteProfileInt(section, key, value);
    }
};

// Not owned, so a context must be uninstalled before it is destroyed, or Current() would return a
// dangling reference.
UiContext* g_installed = nullptr;

} // namespace

QIcon UiContext::GetCommandIcon(int) const
{
    return QIcon();
}

UiContext& UiContext::Current()
{
    // Built on the first call, even when an installed context is returned.
    static DefaultContext fallback;
    return g_installed ? *g_installed : fallback;
}

void UiContext::Install(UiContext* context)
{
    g_installed = context;
}

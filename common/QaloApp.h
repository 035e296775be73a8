#pragma once

#include "common/AppSettings.h"
#include "common/platform/DrawObjects.h"
#include "common/platform/DrawTypes.h"
#include "common/platform/Registry.h"

#include <filesystem>
#include <string>

class DeviceContext;

// What the program may change. Both flags true means a dialog opens editable.
struct EditPermission
{
    bool TestPartEditable = true; // the test part being opened may be edited
    bool EditGranted = true;      // the program may change data at all
};

// The application base of every program of the suite: the settings record, the edit
// permission, profile access redirected to the data folder's settings file, and the start-up
// step that finds the data folder. Each program's application object derives from it; there
// is one per process.
class CQaloApp
{
public:
    static constexpr const char* MakerName = "Quarvel GmbH";
    static constexpr const char* ProfileName = "qalo";

    CQaloApp();
    virtual ~CQaloApp();
    CQaloApp(const CQaloApp&) = delete;
    CQaloApp& operator=(const CQaloApp&) = delete;

    // The application object of this process, or nullptr before it is built.
    static CQaloApp* Instance();
    // The settings chosen for a drawing or print job, else the running program's, else the
    // defaults (a tool or test without an application object).
    static AppSettings& SettingsFor(AppSettings* chosen);

    // Profile access: every section but "Workspace" and "Settings" lives in the settings file
    // of the data folder; those two stay in the per-user registry stand-in.
    virtual int GetProfileInt(const std::string& section, const std::string& key, int defaultValue);
    virtual bool WriteProfileInt(const std::string& section, const std::string& key, int value);
    virtual std::string GetProfileString(const std::string& section, const std::string& key,
                                         const std::string& defaultValue = std::string());
    virtual bool WriteProfileString(const std::string& section, const std::string& key, const std::string& value);
    // Binary values are never redirected.
    bool GetProfileBinary(const std::string& section, const std::string& key, std::vector<std::uint8_t>& data) const;
    bool WriteProfileBinary(const std::string& section, const std::string& key, const std::vector<std::uint8_t>& data);

    static bool IsIniSection(const std::string& section);

    // The start-up step every program runs first: finds the data folder, loads the settings
    // and the logo. False ends the program's start-up.
    bool InitAppBase();
    bool ResolveDataFolder(AppSettings& settings);
    void LoadSettings(AppSettings& settings);
    // Writes the keys of the settings record; false with the reason when a write failed, and
    // the write's error number in errno.
    bool SaveSettings(const AppSettings& settings, std::string* error = nullptr);

    // Folder of the running executable, or the one set for this process.
    bool GetExeFolder(std::filesystem::path& folder) const;
    // Lets a test or tool run the start-up as if the executable lay in another folder.
    void SetProgramFolder(const std::filesystem::path& folder) { m_programFolder = folder; }

    // The pen of line layout `index` (0..16); false, and the pen untouched, for any other.
    bool CreateLayoutPen(Pen& pen, int index, int unit) const;
    static bool CreateLayoutPen(const AppSettings& settings, Pen& pen, int index, int unit);

    // The printable rectangle of a printer page in 0.01 mm, y up; also refreshes the
    // printable width and height of the settings.
    void GetPrintableRect(DeviceContext& dc, Rect& rect);
    static void GetPrintableRect(AppSettings& settings, DeviceContext& dc, Rect& rect);

    // The logo box of a report page header (rect in 0.01 mm, y up).
    void DrawLogoBox(DeviceContext& dc, const Rect& rect, bool drawPlaceholder) const;
    static void DrawLogoBox(const AppSettings& settings, DeviceContext& dc, const Rect& rect, bool drawPlaceholder);

    AppSettings Settings;
    EditPermission Permission;

protected:
    // The companion programs neither read nor write the logo switch: they always print it.
    bool m_logoSwitchInSettings = true;

private:
    void LoadLogo();

    Registry m_registry;
    std::filesystem::path m_programFolder;
};

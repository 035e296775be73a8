#pragma once

#include <filesystem>
#include <string>

// Facts about the machine, the user and the running program.
class SystemInfo
{
public:
    static bool ComputerName(std::string& name);
    // From the password database, else $USER.
    static bool UserName(std::string& name);
    // Absolute path of the running executable.
    static bool ExecutablePath(std::filesystem::path& path, std::string* error = nullptr);
    // The folder of the running executable, where the programs find each other.
    static bool ProgramFolder(std::filesystem::path& folder, std::string* error = nullptr);
    // $DISPLAY, else $WAYLAND_DISPLAY, else "console": one instance per program and desktop.
    static std::string DesktopName();
    // $XDG_RUNTIME_DIR, else /tmp/qalo-<uid>, created private (0700). A fallback folder that
    // belongs to someone else or is open to others is refused.
    static bool RuntimeFolder(std::filesystem::path& folder, std::string* error = nullptr);
};

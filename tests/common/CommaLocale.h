#pragma once

// Switches the process to a locale whose decimal point is "," for the lifetime
// of the object, the way the GUI does from a German environment. When no such
// locale is installed it builds de_DE into a temporary folder with localedef;
// when that is impossible, active() is false and reason() says why.

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

class CommaLocale
{
public:
    CommaLocale()
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "de_AT.UTF-8", "fr_FR.UTF-8", "nl_NL.UTF-8"}) {
            if (TryLocale(name))
                return;
        }
        if (!std::filesystem::exists("/usr/share/i18n/locales/de_DE")) {
            m_reason = "no locale with a decimal comma is installed, and no de_DE source to build one";
            return;
        }
        m_folder = std::filesystem::temp_directory_path() / ("qalo-locale-" + std::to_string(::getpid()));
        std::error_code ec;
        std::filesystem::create_directories(m_folder, ec);
        const std::string command =
            "localedef -i de_DE -f UTF-8 '" + m_folder.string() + "/de_DE.UTF-8' >/dev/null 2>&1";
        // localedef exits non-zero on mere warnings; whether setlocale accepts
        // the result is what counts.
        [[maybe_unused]] const int rc = std::system(command.c_str());
        const char* old = std::getenv("LOCPATH");
        m_hadLocPath = old != nullptr;
        if (old)
            m_oldLocPath = old;
        ::setenv("LOCPATH", m_folder.c_str(), 1);
        m_setLocPath = true;
        if (!TryLocale("de_DE.UTF-8"))
            m_reason = "building de_DE.UTF-8 with localedef failed";
    }

    ~CommaLocale()
    {
        std::setlocale(LC_ALL, "C");
        if (m_setLocPath) {
            if (m_hadLocPath)
                ::setenv("LOCPATH", m_oldLocPath.c_str(), 1);
            else
                ::unsetenv("LOCPATH");
        }
        if (!m_folder.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(m_folder, ec);
        }
    }

    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool active() const { return m_active; }
    const std::string& reason() const { return m_reason; }

private:
    bool TryLocale(const char* name)
    {
        if (!std::setlocale(LC_ALL, name))
            return false;
        if (std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
            m_active = true;
            return true;
        }
        std::setlocale(LC_ALL, "C");
        return false;
    }

    bool m_active = false;
    std::string m_reason;
    std::filesystem::path m_folder;
    bool m_setLocPath = false;
    bool m_hadLocPath = false;
    std::string m_oldLocPath;
};

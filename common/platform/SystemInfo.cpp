/*
 * Answers questions about the host, the user, the running program and its session from system
 * calls and environment variables. Each function stands alone and asks afresh, except that
 * ProgramFolder builds on ExecutablePath. Most report failure by returning false, while
 * DesktopName has a fixed last answer instead.
 */
#include "common/platform/SystemInfo.h"

#include "common/platform/ErrorText.h"

#include <cerrno>
#include <cstdlib>
#include <limits.h>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

bool SystemInfo::ComputerName(std::string& name)
{
    // Zeroed, and its last byte is kept from gethostname, so the name stays terminated even when
    // it is cut short.
    char buffer[HOST_NAME_MAX + 1] = {};
    if (::gethostname(buffer, sizeof buffer - 1) != 0 || buffer[0] == '\0')
        return false;
    name = buffer;
    return true;
}

bool SystemInfo::UserName(std::string& name)
{
    // sysconf gives -1 when the system names no limit; 16384 bytes are used then.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd pw;
    passwd* result = nullptr;
    // A user without an entry gives return value 0 and a null result, so both are tested. The name
    // points into buffer and must be copied out before returning.
    if (::getpwuid_r(::getuid(), &pw, buffer.data(), buffer.size(), &result) == 0 && result && result->pw_name
        && result->pw_name[0] != '\0') {
        name = result->pw_name;
        return true;
    }
    const char* user = std::getenv("USER");
    if (user && user[0] != '\0') {
        name = user;
        return true;
    }
    return false;
}

bool SystemInfo::ExecutablePath(fs::path& path, std::string* error)
{
    std::error_code ec;
    path = fs::read_symlink("/proc/self/exe", ec);
    if (ec || !path.is_absolute()) {
        path.clear();
        return Fail(error, "Cannot find the path of the running program: " + (ec ? ec.message() : "not absolute"));
    }
    return true;
}

bool SystemInfo::ProgramFolder(fs::path& folder, std::string* error)
{
    fs::path exe;
    if (!ExecutablePath(exe, error)) {
        folder.clear();
        return false;
    }
    folder = exe.parent_path();
    return true;
}

std::string SystemInfo::DesktopName()
{
    for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(var);
        if (value && value[0] != '\0')
            return value;
    }
    return "console";
}

bool SystemInfo::RuntimeFolder(fs::path& folder, std::string* error)
{
    const char* xdg = std::getenv("XDG_RUNTIME_DIR");
    if (xdg && xdg[0] == '/') {
        struct stat st;
        if (::stat(xdg, &st) == 0 && S_ISDIR(st.st_mode)) {
            folder = xdg;
            return true;
        }
    }

    // A predictable name in a shared folder: someone else may have made it first.
    folder = "/tmp/qalo-" + std::to_string(::getuid());
    // An existing entry is no failure yet; the checks below decide whether it can be used.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return Fail(error, "Cannot create the folder \"" + folder.string() + "\": " + ErrnoText(errno));
    struct stat st;
    // lstat does not follow links, so a symbolic link under this name fails the folder test even
    // when it leads to a folder.
    if (::lstat(folder.c_str(), &st) != 0)
        return Fail(error, "Cannot access \"" + folder.string() + "\": " + ErrnoText(errno));
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return Fail(error, "\"" + folder.string() + "\" is not a folder of this user");
    // Any right for group or others is taken away: mode 0755 leaves 055 under the mask, so the
    // folder is set to 0700.
    if ((st.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0)
        return Fail(error, "Cannot make \"" + folder.string() + "\" private: " + ErrnoText(errno));
    return true;
}

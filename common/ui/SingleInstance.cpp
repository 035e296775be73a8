/*
 * Builds a mutex name from a base name and the scopes chosen by the flags, then uses a mutex of
 * that name to detect another instance. Suffixes are added in the order desktop, session, user.
 * Instances find each other only if they arrive at the same name, so they must use the same base
 * name and flags.
 */
#include "common/ui/SingleInstance.h"

#include "common/platform/NamedMutex.h"
#include "common/platform/SystemInfo.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

namespace {

constexpr size_t kMaxName = 259;

// The audit session of the login, as the kernel reports it.
bool LogonSession(unsigned long long& id)
{
    std::ifstream in("/proc/self/sessionid");
    unsigned long long value = 0;
    // The kernel reports this value when the login has no audit session.
    if (!(in >> value) || value == 0xFFFFFFFFull)
        return false;
    id = value;
    return true;
}

std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value).substr(0, 64) : std::string();
}

} // namespace

std::string BuildInstanceName(const std::string& baseName, unsigned flags)
{
    std::string name = baseName.substr(0, kMaxName);
    if (flags & InstanceByDesktop) {
        std::string desktop = SystemInfo::DesktopName();
        if (desktop.empty())
            desktop = "Win9x";
        name = (name + "-" + desktop).substr(0, kMaxName);
    }
    unsigned long long session = 0;
    // The suffix is a dash and 16 hex digits, 17 characters; session 5 gives "-0000000000000005".
    // It is left out whole if it does not fit, never cut.
    if ((flags & InstanceBySession) && kMaxName - name.size() >= 17 && LogonSession(session)) {
        char text[24];
        std::snprintf(text, sizeof text, "-%08x%08x", static_cast<unsigned>(session >> 32),
                      static_cast<unsigned>(session & 0xFFFFFFFFu));
        name += text;
    }
    std::string user;
    if ((flags & InstanceByUser) && SystemInfo::UserName(user)) {
        user = user.substr(0, 64);
        const std::string domain = Env("USERDOMAIN");
        // Too long a user part is dropped as a whole; an unset domain leaves two dashes in a row.
        if (name.size() + user.size() + domain.size() + 3 <= kMaxName)
            name += "-" + domain + "-" + user;
    }
    return name;
}

bool IsOtherInstanceRunning(const std::string& baseName, unsigned flags)
{
    // Static, so the mutex object lives until the program ends. Only the first call asks the
    // system; later calls return false.
    static std::unique_ptr<NamedMutex> s_mutex;
    if (s_mutex)
        return false;
    s_mutex = std::make_unique<NamedMutex>(BuildInstanceName(baseName, flags));
    return s_mutex->Create() == NamedMutex::Result::AlreadyExists;
}

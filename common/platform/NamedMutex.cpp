/*
 * Turns a mutex name into a lock file name and tries that lock once without waiting, so a held
 * name is told apart from a real failure.
 */
#include "common/platform/NamedMutex.h"

#include "common/platform/SystemInfo.h"

#include <cstdint>
#include <cstdio>

NamedMutex::NamedMutex(std::string name) : m_name(std::move(name)) { }

std::string NamedMutex::FileNameFor(const std::string& name)
{
    std::string safe;
    bool changed = name.empty() || name.size() > 100 || name[0] == '.';
    for (char c : name.substr(0, 100)) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'
            || c == '_' || c == '.';
        safe += ok ? c : '_';
        changed = changed || !ok;
    }
    if (changed) {
        // Hashes the full name, including what was cut after 100 characters. An empty name gives
        // "mutex--811c9dc5.lock", while "app.1" needs no hash and gives "mutex-app.1.lock".
        uint32_t hash = 2166136261u; // FNV-1a
        for (unsigned char c : name)
            hash = (hash ^ c) * 16777619u;
        // Holds the dash, eight hex digits and the terminating null.
        char hex[10];
        std::snprintf(hex, sizeof hex, "-%08x", static_cast<unsigned>(hash));
        safe += hex;
    }
    return "mutex-" + safe + ".lock";
}

NamedMutex::Result NamedMutex::Create(std::string* error)
{
    // A repeated call answers from the lock already held and leaves the file alone.
    if (m_lock.IsLocked())
        return Result::Created;
    std::filesystem::path folder;
    if (!SystemInfo::RuntimeFolder(folder, error))
        return Result::Failed;
    switch (m_lock.TryLock(folder / FileNameFor(m_name), error)) {
    case FileLock::TryResult::Locked:
        return Result::Created;
    case FileLock::TryResult::HeldElsewhere:
        return Result::AlreadyExists;
    case FileLock::TryResult::Failed:
        break;
    }
    return Result::Failed;
}

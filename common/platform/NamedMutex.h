#pragma once

#include "common/platform/FileLock.h"

#include <filesystem>
#include <string>

// A system-wide named mutex for one user, as the programs use it to refuse a second instance:
// a lock on a file in the user's runtime folder named after the mutex. Held until the object
// is destroyed or the process ends, however it ends.
class NamedMutex
{
public:
    enum class Result { Created, AlreadyExists, Failed };

    explicit NamedMutex(std::string name);

    // AlreadyExists while another holder (another process, or another NamedMutex of the same
    // name in this one) has it. Calling it again while holding it gives Created.
    Result Create(std::string* error = nullptr);
    bool IsHeld() const { return m_lock.IsLocked(); }
    void Release() { m_lock.Unlock(); }

    const std::string& Name() const { return m_name; }
    // The lock file's name: the mutex name reduced to safe characters, plus a short hash of
    // the full name when anything had to be changed, so that distinct names stay distinct.
    static std::string FileNameFor(const std::string& name);

private:
    std::string m_name;
    FileLock m_lock;
};

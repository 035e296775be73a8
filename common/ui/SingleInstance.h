#pragma once

#include <string>

// Refusing a second start of a program: a named mutex per program name and desktop (and,
// by flags, logon session and user), created once and held until the process ends.
enum InstanceNameFlags : unsigned {
    InstanceBySession = 0x1,
    InstanceByDesktop = 0x2,
    InstanceByUser = 0x4,
};

// The base name, then "-" + desktop (flag 2), "-" + logon session (flag 1) and
// "-" + domain + "-" + user (flag 4), as far as they fit into 259 characters.
std::string BuildInstanceName(const std::string& baseName, unsigned flags);

// True when another process holds the mutex of that name. Only the first call in a process
// asks; every later call gives false.
bool IsOtherInstanceRunning(const std::string& baseName, unsigned flags);

#pragma once

#include <string>
#include <system_error>

// The text of an errno value, for error messages that name what failed and why.
inline std::string ErrnoText(int err)
{
    return std::error_code(err, std::generic_category()).message();
}

// Stores the reason when the caller asked for it; always false, so `return Fail(...)` reads.
inline bool Fail(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
    return false;
}

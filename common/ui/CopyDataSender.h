#pragma once

#include <string>

enum class CopyDataStatus {
    Delivered,    // the window has handled the message
    NoSuchWindow, // no window of this user on this desktop has that exact title
    Refused,      // the window got the message and did not take it (not meant for it)
    Failed,       // found, but the message did not get through (see the error text)
};

// The sending end of the "copy data" message: finds the window of an exact title (of the
// same user and desktop) and hands it a short text, waiting until the window has handled it.
class CopyDataSender
{
public:
    static CopyDataStatus Send(const std::string& title, const std::string& message, std::string* error = nullptr,
                               int timeoutMs = 5000);
};

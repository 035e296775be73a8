#pragma once

#include <filesystem>
#include <string>

// Why a save of the record store failed, as the message tells the user: the file and the
// system's error number, which the usual reasons turn into a text of the program.
struct StoreSaveFailure
{
    std::filesystem::path file;
    int error = 0; // errno; 0 when the file was written but did not read back whole

    // The reason in the language chosen; detail (the system's own words) only for a reason
    // the program has no text for.
    std::string Text(const std::string& detail) const;
};

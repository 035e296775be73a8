#pragma once

#include <ctime>
#include <filesystem>
#include <string>

class FileOps;

// A store file that a start could not read whole, kept byte for byte beside it as
// "<name>.damaged-<yyyymmddhhmmss>" before any save may replace it.
class CDamagedStoreCopy
{
public:
    // The copy of file; a copy of the same bytes that an earlier start kept is used again, so
    // starts that end before their first save do not fill the disk. Empty when none could be
    // made: error tells why, err the system's error number.
    static std::filesystem::path Keep(const std::filesystem::path& file, std::time_t now = std::time(nullptr),
                                      std::string* error = nullptr, int* err = nullptr);
    // The same through ops (tests make single steps fail).
    static std::filesystem::path Keep(const std::filesystem::path& file, std::time_t now, std::string* error, int* err,
                                      FileOps& ops);

    // The same under "<name>.<kind>-<yyyymmddhhmmss>", for a file kept for a reason other than
    // damage that its name is to tell.
    static std::filesystem::path KeepAs(const std::filesystem::path& file, const std::string& kind,
                                        std::time_t now = std::time(nullptr), std::string* error = nullptr,
                                        int* err = nullptr);

    // Whether two files hold the same bytes, read piece by piece; false when either cannot be read.
    static bool SameBytes(const std::filesystem::path& a, const std::filesystem::path& b);
};

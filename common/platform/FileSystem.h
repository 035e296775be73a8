#pragma once

#include <filesystem>
#include <string>

// File and folder services of the programs: existence, the read-only flag, copies that keep
// the time stamp, folder creation, and the paths that data files store in Windows form.
class FileSystem
{
public:
    // Something (file or folder) is there and reachable.
    static bool Exists(const std::filesystem::path& path);
    static bool FolderExists(const std::filesystem::path& path);
    static bool FileExists(const std::filesystem::path& path);

    // Read-only means no write permission bit is set.
    static bool IsReadOnly(const std::filesystem::path& path);
    // Setting clears every write bit; clearing gives the owner write permission back.
    static bool SetReadOnly(const std::filesystem::path& path, bool readOnly, std::string* error = nullptr);

    // Copies content, permission bits and modification time, atomically: the target is
    // complete or untouched. With failIfExists an existing target is an error and stays.
    static bool CopyFile(const std::filesystem::path& from, const std::filesystem::path& to, bool failIfExists,
                         std::string* error = nullptr);

    // True when the folder exists afterwards; withParents creates missing parents too.
    static bool CreateFolder(const std::filesystem::path& path, bool withParents = false, std::string* error = nullptr);

    // A path as stored in a data file: '\' separators become '/'. A drive letter ("C:\...")
    // or a network share ("\\server\share") cannot be resolved here: false with the reason.
    static bool ConvertStoredPath(const std::string& stored, std::filesystem::path& path,
                                  std::string* reason = nullptr);
};

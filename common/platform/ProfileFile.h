#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Private-profile (ini) files as Windows reads and writes them, for the settings file of a
// data folder that several programs and workstations share. Reads never fail: a missing file,
// section or key gives the default. Each write re-reads the file under a lock, changes one
// key and replaces the file atomically. Text is UTF-8 here, cp1252 + CRLF on disk.
class FileOps;

class ProfileFile
{
public:
    static std::string GetString(const std::filesystem::path& path, const std::string& section, const std::string& key,
                                 const std::string& defaultValue = std::string());
    // Leading signed decimal number of the value: the default only when the key is missing,
    // 0 for a value that does not start with a number; out-of-range values are clamped.
    static int GetInt(const std::filesystem::path& path, const std::string& section, const std::string& key,
                      int defaultValue);
    static bool HasKey(const std::filesystem::path& path, const std::string& section, const std::string& key);
    static std::vector<std::string> GetKeys(const std::filesystem::path& path, const std::string& section);
    static std::vector<std::string> GetSections(const std::filesystem::path& path);

    // Creates the file when missing, but never its folder. Every write and delete that fails
    // leaves the system's error number in errno (EINVAL for a name or value the file cannot
    // hold), for WriteFailureReason.
    static bool WriteString(const std::filesystem::path& path, const std::string& section, const std::string& key,
                            const std::string& value, std::string* error = nullptr);
    // The same through the given file operations (tests make single steps fail).
    static bool WriteString(const std::filesystem::path& path, const std::string& section, const std::string& key,
                            const std::string& value, std::string* error, FileOps& ops);
    static bool WriteInt(const std::filesystem::path& path, const std::string& section, const std::string& key,
                         int value, std::string* error = nullptr);
    // Several keys in one write of the file: all of them or, with the reason, none.
    struct Entry
    {
        std::string section;
        std::string key;
        std::string value;
    };
    static bool WriteStrings(const std::filesystem::path& path, const std::vector<Entry>& entries,
                             std::string* error = nullptr);
    // Removing what is not there succeeds without touching the file.
    static bool DeleteKey(const std::filesystem::path& path, const std::string& section, const std::string& key,
                          std::string* error = nullptr);
    static bool DeleteSection(const std::filesystem::path& path, const std::string& section,
                              std::string* error = nullptr);

    // The leading-number rule of GetInt, for a text already read.
    static int ParseInt(const std::string& text);
    // How long a write waits for another program's write to finish.
    static constexpr int kLockTimeoutMs = 5000;
};

#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class FileOps;

// Whole-file reading and atomic whole-file writing, and the text form of the data files:
// cp1252 with CRLF on disk, UTF-8 lines in the programs.
class FileIo
{
public:
    // notFound, when given, tells a missing file apart from other failures; on failure errno
    // holds the system's error number.
    static bool ReadAll(const std::filesystem::path& path, std::string& bytes, std::string* error = nullptr,
                        bool* notFound = nullptr);
    // Replaces the file completely or not at all (see AtomicFile). On failure errno holds the
    // system's error number of the write (EIO when it gave none), for WriteFailureReason;
    // the writers of text lines below do the same.
    static bool WriteAll(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);
    static bool WriteAll(const std::filesystem::path& path, std::string_view bytes, std::string* error, FileOps& ops);

    // Lines without their ends; CRLF and LF both end a line, a last line without an end is
    // kept, and a file ending in a line end has no empty line after it.
    static std::vector<std::string> SplitLines(std::string_view bytes);

    // The text form without the file: cp1252 bytes as UTF-8 lines (split as above), and
    // UTF-8 lines as cp1252 bytes, each line followed by CRLF (no lines, no bytes).
    static std::vector<std::string> DecodeTextLines(std::string_view bytes);
    static std::string EncodeTextLines(const std::vector<std::string>& lines);

    // A missing or unreadable file gives false and no lines.
    static bool ReadTextLines(const std::filesystem::path& path, std::vector<std::string>& lines,
                              std::string* error = nullptr);
    static bool WriteTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines,
                               std::string* error = nullptr);
    static bool WriteTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines,
                               std::string* error, FileOps& ops);
    // Writes the lines as a new file under the first free name of nameAt(now), nameAt(now + 1),
    // ... (a minute's worth), never over an existing file: two files made within one second
    // must not overwrite each other. written is the file's path; on failure errno holds the
    // system's error number (EEXIST when every name was taken).
    static bool WriteNewTextLines(const std::function<std::filesystem::path(std::time_t)>& nameAt, std::time_t now,
                                  const std::vector<std::string>& lines, std::filesystem::path& written,
                                  std::string* error, FileOps& ops);
};

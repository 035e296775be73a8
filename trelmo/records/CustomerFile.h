#pragma once

#include "common/UnreadLines.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class FileOps;

// The plant's customer file "kunden.dat": "VERSION=001", "DATA_START", one "~ID$~name$" line
// per customer, "DATA_STOP" (cp1252, CRLF).
class CCustomerFile
{
public:
    struct Entry
    {
        std::string id;
        std::string name;
    };
    // How far a file could be read: Whole only with both DATA_START and DATA_STOP and every
    // line between them a customer (or blank).
    enum class State { Missing, Unreadable, Partial, Whole };

    static std::filesystem::path PathIn(const std::filesystem::path& dataFolder);

    // The lines between DATA_START and DATA_STOP in file order, empty IDs included. error
    // names the file and what was not read, unless the file is whole or missing; unread gets
    // the lines not understood and the markers not found. A file that another program saved
    // as UTF-8 (see DataFileEncoding) is read as UTF-8 (reencoded tells so); the next write is
    // cp1252 again.
    static State Read(const std::filesystem::path& dataFolder, std::vector<Entry>& entries,
                      std::string* error = nullptr, UnreadLines* unread = nullptr, bool* reencoded = nullptr);
    static State Parse(std::string_view bytes, std::vector<Entry>& entries, UnreadLines* unread = nullptr,
                       bool* reencoded = nullptr);

    // Entries with an empty ID are left out. Replaces the file completely or not at all; a
    // failure's error names the file and says why in the user's language.
    static bool Write(const std::filesystem::path& dataFolder, const std::vector<Entry>& entries,
                      std::string* error = nullptr);
    // The same through the given file operations (tests make single steps fail).
    static bool Write(const std::filesystem::path& dataFolder, const std::vector<Entry>& entries, std::string* error,
                      FileOps& ops);
    static std::string Format(const std::vector<Entry>& entries);

    // A name as the file can hold it: its separators "~" and "$" (and "|", as in records)
    // become "#", line breaks blanks, so that no name is cut on the next read.
    static std::string CleanName(const std::string& name);
};

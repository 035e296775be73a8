#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class FileOps;

// The note that archiving or dearchiving is under way: the month files it writes or reads, so
// that a start after a crash can finish the move between the record store and the archive
// folder (see CRecordArchive). It lies beside "data.db" as "archivierung.offen" while the move
// runs; each file is named with its size and a fingerprint of its bytes, so a file that another
// run wrote under the same name is never taken for ours.
class ArchiveJournal
{
public:
    enum class Kind { Archiving, Dearchiving };

    struct File
    {
        std::filesystem::path path;
        std::uintmax_t size = 0;
        std::uint64_t fingerprint = 0;

        static File Of(const std::filesystem::path& path, std::string_view bytes);
        bool Matches(std::string_view bytes) const;
    };

    static std::filesystem::path PathIn(const std::filesystem::path& dataFolder);

    static std::string Format(Kind kind, const std::vector<File>& files);
    // False for bytes that are not a whole journal.
    static bool Parse(std::string_view bytes, Kind& kind, std::vector<File>& files);

    // Writes the journal atomically.
    static bool Write(const std::filesystem::path& dataFolder, Kind kind, const std::vector<File>& files, FileOps& ops,
                      std::string* error = nullptr);
    // False when there is none; unreadable says a journal is there but cannot be used.
    static bool Read(const std::filesystem::path& dataFolder, Kind& kind, std::vector<File>& files,
                     bool* unreadable = nullptr);
    // True when no journal is left.
    static bool Remove(const std::filesystem::path& dataFolder, FileOps& ops);
};

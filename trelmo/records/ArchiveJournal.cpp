/*
 * Keeps a crash-recovery note for moving month files: a head line naming the direction, one line
 * per file, and an end line. Write formats the list and stores it under the name PathIn gives;
 * Read loads that file and hands its bytes to Parse, which accepts the whole text or nothing. The
 * size and fingerprint that File::Of takes are what File::Matches later compares.
 */
#include "trelmo/records/ArchiveJournal.h"

#include "common/platform/FileIo.h"
#include "common/platform/FileOps.h"

#include <charconv>

namespace fs = std::filesystem;

namespace {

constexpr const char* kArchiving = "ARCHIVIEREN";
constexpr const char* kDearchiving = "DEARCHIVIEREN";
constexpr const char* kEnd = "ENDE";

// FNV-1a, 64 bits: stable across builds, unlike std::hash.
std::uint64_t Fingerprint(std::string_view bytes)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// Succeeds only when the digits use up the whole text: "12" gives 12, while "12x" and an empty
// text fail.
template <typename T>
bool ParseNumber(std::string_view text, T& value, int base)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

} // namespace

ArchiveJournal::File ArchiveJournal::File::Of(const fs::path& path, std::string_view bytes)
{
    return File{path, bytes.size(), Fingerprint(bytes)};
}

// The size is compared first, so bytes of another length are turned down without hashing them.
bool ArchiveJournal::File::Matches(std::string_view bytes) const
{
    return bytes.size() == size && Fingerprint(bytes) == fingerprint;
}

fs::path ArchiveJournal::PathIn(const fs::path& dataFolder)
{
    return dataFolder / "archivierung.offen";
}

std::string ArchiveJournal::Format(Kind kind, const std::vector<File>& files)
{
    std::string text = std::string(kind == Kind::Archiving ? kArchiving : kDearchiving) + "\n";
    char hex[17];
    for (const File& file : files) {
        // A 64-bit value needs at most 16 hex digits. to_chars sets no terminating zero, so the
        // string is built up to the returned end.
        const auto end = std::to_chars(hex, hex + sizeof(hex), file.fingerprint, 16).ptr;
        text += std::to_string(file.size) + " " + std::string(hex, end) + " " + file.path.string() + "\n";
    }
    return text + kEnd + "\n";
}

bool ArchiveJournal::Parse(std::string_view bytes, Kind& kind, std::vector<File>& files)
{
    files.clear();
    const std::vector<std::string> lines = FileIo::SplitLines(bytes);
    // Without its end line the journal was not written whole.
    if (lines.size() < 2 || lines.back() != kEnd)
        return false;
    if (lines.front() == kArchiving)
        kind = Kind::Archiving;
    else if (lines.front() == kDearchiving)
        kind = Kind::Dearchiving;
    else
        return false;
    // The path comes last because it may hold blanks itself: in "12 ff /a/b c.xml" the blanks
    // found are at 2 and 5, and everything from 6 on is the path. One bad line discards the whole
    // list; kind may be set by then, so it counts only when true is returned.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::size_t first = line.find(' ');
        const std::size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
        File file;
        if (second == std::string::npos || second + 1 >= line.size()
            || !ParseNumber(std::string_view(line).substr(0, first), file.size, 10)
            || !ParseNumber(std::string_view(line).substr(first + 1, second - first - 1), file.fingerprint, 16)) {
            files.clear();
            return false;
        }
        file.path = line.substr(second + 1);
        files.push_back(std::move(file));
    }
    return true;
}

bool ArchiveJournal::Write(const fs::path& dataFolder, Kind kind, const std::vector<File>& files, FileOps& ops,
                           std::string* error)
{
    return FileIo::WriteAll(PathIn(dataFolder), Format(kind, files), error, ops);
}

bool ArchiveJournal::Read(const fs::path& dataFolder, Kind& kind, std::vector<File>& files, bool* unreadable)
{
    if (unreadable)
        *unreadable = false;
    std::string bytes;
    bool notFound = false;
    // With no journal there, Parse is not reached and files stays as the caller passed it.
    if (FileIo::ReadAll(PathIn(dataFolder), bytes, nullptr, &notFound) && Parse(bytes, kind, files))
        return true;
    if (unreadable)
        *unreadable = !notFound;
    return false;
}

bool ArchiveJournal::Remove(const fs::path& dataFolder, FileOps& ops)
{
    const fs::path path = PathIn(dataFolder);
    if (ops.Remove(path.string()) == 0)
        return true;
    // A failed removal still counts as done when the file is not there; if that cannot be
    // determined, the answer is false.
    std::error_code ec;
    return !fs::exists(path, ec) && !ec;
}

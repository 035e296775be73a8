/*
 * Reads and writes whole files, and converts between stored cp1252 text and UTF-8 lines. The text
 * functions are built on the byte functions: ReadTextLines is ReadAll and then DecodeTextLines,
 * while WriteTextLines is EncodeTextLines and then WriteAll. Writing goes through an AtomicFile
 * that must be opened, written and committed in that order. Failures are reported twice, as a
 * message when the caller passed a string for it and as errno, which is set last.
 */
#include "common/platform/FileIo.h"

#include "common/platform/AtomicFile.h"
#include "common/platform/Cp1252.h"
#include "common/platform/FileOps.h"
#include "common/platform/FileSystem.h"
#include "common/platform/TextLines.h"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace {

// Takes the error number as a value because building the message may change errno; errno is put
// back just before returning.
bool ReportRead(std::string* error, const std::filesystem::path& path, int err)
{
    if (error)
        *error = "Cannot read \"" + path.string() + "\": " + std::error_code(err, std::generic_category()).message();
    errno = err;
    return false;
}

} // namespace

bool FileIo::ReadAll(const std::filesystem::path& path, std::string& bytes, std::string* error, bool* notFound)
{
    bytes.clear();
    if (notFound)
        *notFound = false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (notFound)
            *notFound = (errno == ENOENT);
        return ReportRead(error, path, errno);
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            // A signal interrupted the read before any data arrived; this is no failure, so the
            // read is repeated.
            if (errno == EINTR)
                continue;
            // Saved first, since close may overwrite errno.
            const int err = errno;
            ::close(fd);
            // Drops the blocks already read, so a failed read never passes for a short file.
            bytes.clear();
            return ReportRead(error, path, err);
        }
        if (n == 0)
            break;
        // Appended by count, not as a C string, so zero bytes in the file are kept.
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

bool FileIo::WriteAll(const std::filesystem::path& path, std::string_view bytes, std::string* error)
{
    return WriteAll(path, bytes, error, FileOps::System());
}

bool FileIo::WriteAll(const std::filesystem::path& path, std::string_view bytes, std::string* error, FileOps& ops)
{
    int err = 0;
    {
        AtomicFile file(path, ops);
        if (file.Open(error) && file.Write(bytes, error) && file.Commit(error))
            return true;
        // Must be read while the AtomicFile still exists; it is destroyed at the end of this
        // block.
        err = file.Error();
    }
    // Set after the temporary file is cleaned up, so that the caller reads the write's own.
    errno = err != 0 ? err : EIO;
    return false;
}

std::vector<std::string> FileIo::SplitLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    TextLines reader(bytes);
    std::string_view line;
    while (reader.Next(line))
        lines.emplace_back(line);
    return lines;
}

std::vector<std::string> FileIo::DecodeTextLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    TextLines reader(bytes);
    std::string_view line;
    while (reader.Next(line))
        lines.push_back(Cp1252::ToUtf8(line));
    return lines;
}

std::string FileIo::EncodeTextLines(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines) {
        // Appends straight to the shared buffer, so no temporary string is needed for each line.
        Cp1252::AppendCp1252(bytes, line);
        bytes += "\r\n";
    }
    return bytes;
}

bool FileIo::ReadTextLines(const std::filesystem::path& path, std::vector<std::string>& lines, std::string* error)
{
    lines.clear();
    std::string bytes;
    if (!ReadAll(path, bytes, error))
        return false;
    lines = DecodeTextLines(bytes);
    return true;
}

bool FileIo::WriteTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines,
                            std::string* error)
{
    return WriteTextLines(path, lines, error, FileOps::System());
}

bool FileIo::WriteTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines,
                            std::string* error, FileOps& ops)
{
    return WriteAll(path, EncodeTextLines(lines), error, ops);
}

bool FileIo::WriteNewTextLines(const std::function<std::filesystem::path(std::time_t)>& nameAt, std::time_t now,
                               const std::vector<std::string>& lines, std::filesystem::path& written,
                               std::string* error, FileOps& ops)
{
    // Encoded once; every name tried below gets the same bytes.
    const std::string bytes = EncodeTextLines(lines);
    // Tries at most 60 names, from now to now + 59.
    for (std::time_t t = now; t < now + 60; ++t) {
        const std::filesystem::path path = nameAt(t);
        // Saves writing a temporary file for a name already in use. A file that appears after this
        // test is left to CommitNoReplace.
        if (FileSystem::Exists(path))
            continue;
        // Stays 0 when the name was taken meanwhile, which sends the loop on to the next second;
        // any other failure makes it nonzero and ends the search.
        int err = 0;
        {
            AtomicFile file(path, ops);
            if (file.Open(error) && file.Write(bytes, error) && file.CommitNoReplace(error)) {
                written = path;
                return true;
            }
            // Taken by another writer meanwhile: the next name.
            if (!FileSystem::Exists(path))
                err = file.Error() != 0 ? file.Error() : EIO;
        }
        // Set once the temporary file is gone, for the caller's message.
        if (err != 0) {
            errno = err;
            return false;
        }
    }
    if (error)
        *error = "no free file name";
    errno = EEXIST;
    return false;
}

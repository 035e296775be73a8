/*
 * Puts a copy of a file beside it, named after the file, a kind and the local time. KeepUnder does
 * the work for Keep and KeepAs: it first looks for an earlier copy with the same bytes and returns
 * that, so repeated starts over the same damage do not pile up copies. Otherwise it writes a new
 * one without replacing an existing file. An empty path is the sign of failure, with err holding
 * the error number.
 */
#include "trelmo/records/DamagedStoreCopy.h"

#include "common/platform/ReadOnlyFile.h"
#include "common/platform/AtomicFile.h"
#include "common/platform/ErrorText.h"
#include "common/platform/FileOps.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kChunk = std::size_t(1) << 20;

std::string Stamp(std::time_t now)
{
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

// A copy of file that an earlier start kept, or an empty path.
fs::path EarlierCopy(const fs::path& file, const std::string& prefix)
{
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec)
        return {};
    // Name and size are checked before the bytes, so that only likely candidates are read in full.
    // An entry whose own check fails is passed over; an error of the listing itself ends the
    // search without a find, and a new copy is then made.
    for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ignored;
        if (it->path().filename().string().rfind(prefix, 0) == 0 && it->is_regular_file(ignored)
            && it->file_size(ignored) == size && CDamagedStoreCopy::SameBytes(it->path(), file))
            return it->path();
    }
    return {};
}

bool Failed(std::string* error, int* err, int number, const std::string& text)
{
    if (err)
        *err = number;
    return Fail(error, text);
}

fs::path KeepUnder(const fs::path& file, const std::string& kind, std::time_t now, std::string* error, int* err,
                   FileOps& ops)
{
    if (err)
        *err = 0;
    // For "data.db" and the kind "damaged" this is "data.db.damaged-", followed by 14 digits of
    // time. Copies of another kind do not match it.
    const std::string prefix = file.filename().string() + "." + kind + "-";
    if (fs::path earlier = EarlierCopy(file, prefix); !earlier.empty())
        return earlier;
    const std::string name = prefix + Stamp(now);
    // Two starts in one second with other damage get names of their own.
    for (int n = 1; n <= 99; ++n) {
        const fs::path target = file.parent_path() / (n == 1 ? name : name + "-" + std::to_string(n));
        // Opened anew for each attempt, so that copying starts at the beginning of the file again.
        ReadOnlyFile in(file);
        struct stat st
        {
        };
        if (in.Fd() < 0 || ::fstat(in.Fd(), &st) != 0) {
            // Saved at once, since putting the message together may change errno.
            const int number = errno;
            Failed(error, err, number, "Cannot read \"" + file.string() + "\": " + ErrnoText(number));
            return {};
        }
        AtomicFile out(target, ops);
        out.SetModificationTime(st.st_mtim);
        if (out.Open(error) && out.WriteFrom(in.Fd(), file, error) && out.CommitNoReplace(error))
            return target;
        // Only a name already taken leads to another attempt, with "-2" up to "-99" appended;
        // other errors, such as a full disk, would recur under a new name too.
        if (out.Error() != EEXIST) {
            if (err)
                *err = out.Error();
            return {};
        }
    }
    Failed(error, err, EEXIST, "No free name for a copy of \"" + file.string() + "\"");
    return {};
}

} // namespace

fs::path CDamagedStoreCopy::Keep(const fs::path& file, std::time_t now, std::string* error, int* err)
{
    return KeepUnder(file, "damaged", now, error, err, FileOps::System());
}

fs::path CDamagedStoreCopy::Keep(const fs::path& file, std::time_t now, std::string* error, int* err, FileOps& ops)
{
    return KeepUnder(file, "damaged", now, error, err, ops);
}

fs::path CDamagedStoreCopy::KeepAs(const fs::path& file, const std::string& kind, std::time_t now, std::string* error,
                                   int* err)
{
    return KeepUnder(file, kind, now, error, err, FileOps::System());
}

// Answers false as well when a file cannot be opened or read, so a copy counts as equal only after
// a full comparison.
bool CDamagedStoreCopy::SameBytes(const fs::path& a, const fs::path& b)
{
    std::error_code ec;
    const auto sizeA = fs::file_size(a, ec);
    if (ec)
        return false;
    const auto sizeB = fs::file_size(b, ec);
    if (ec || sizeA != sizeB)
        return false;
    ReadOnlyFile fileA(a);
    ReadOnlyFile fileB(b);
    if (fileA.Fd() < 0 || fileB.Fd() < 0)
        return false;
    std::unique_ptr<char[]> bufferA(new char[kChunk]);
    std::unique_ptr<char[]> bufferB(new char[kChunk]);
    for (;;) {
        const ssize_t n = ::read(fileA.Fd(), bufferA.get(), kChunk);
        if (n < 0)
            return false;
        size_t got = 0;
        while (got < static_cast<size_t>(n)) {
            // A read may deliver less than asked for, so the second file is read until it has as
            // many bytes as the first gave: for 1048576 bytes perhaps 600000 and then 448576. If
            // it ends or fails earlier, the files differ.
            const ssize_t m = ::read(fileB.Fd(), bufferB.get() + got, static_cast<size_t>(n) - got);
            if (m <= 0)
                return false;
            got += static_cast<size_t>(m);
        }
        // The first file has ended, so the second must have no byte left either; it may have grown
        // since the sizes were compared.
        if (n == 0)
            return ::read(fileB.Fd(), bufferB.get(), 1) == 0;
        if (std::memcmp(bufferA.get(), bufferB.get(), got) != 0)
            return false;
    }
}

/*
 * Answers questions about files and folders and changes them through system calls and
 * std::filesystem, keeping no state between calls. The queries turn a failed stat into false,
 * while the operations that change something also write a reason that names the path. A copy runs
 * from an open descriptor into an AtomicFile and takes effect at the final commit. Stored Windows
 * paths are converted as text, without a look at the disk.
 */
#include "common/platform/FileSystem.h"

#include "common/platform/ErrorText.h"

#include "common/platform/AtomicFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string Quoted(const fs::path& p)
{
    return "\"" + p.string() + "\"";
}

} // namespace

// stat follows symbolic links, so a link whose target is gone counts as missing, as does a path
// behind a folder that may not be searched.
bool FileSystem::Exists(const fs::path& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

bool FileSystem::FolderExists(const fs::path& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileSystem::FileExists(const fs::path& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Judges the mode bits, not what this process may do: 0444 gives true, 0644 false, and a path that
// cannot be reached also gives false.
bool FileSystem::IsReadOnly(const fs::path& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

bool FileSystem::SetReadOnly(const fs::path& path, bool readOnly, std::string* error)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return Fail(error, "Cannot access " + Quoted(path) + ": " + ErrnoText(errno));
    // Setting turns 0664 into 0444; clearing then gives 0644, so the group's write bit does not
    // come back.
    const mode_t mode = readOnly ? (st.st_mode & ~(S_IWUSR | S_IWGRP | S_IWOTH)) : (st.st_mode | S_IWUSR);
    if (::chmod(path.c_str(), mode & 07777) != 0)
        return Fail(error, "Cannot change the read-only flag of " + Quoted(path) + ": " + ErrnoText(errno));
    return true;
}

bool FileSystem::CopyFile(const fs::path& from, const fs::path& to, bool failIfExists, std::string* error)
{
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return Fail(error, "Cannot read " + Quoted(from) + ": " + ErrnoText(errno));
    // Taken from the open descriptor, so mode and time belong to the file being read even when its
    // name is replaced meanwhile.
    struct stat st;
    if (::fstat(in, &st) != 0) {
        // close may overwrite errno, so the reason is saved first.
        const int err = errno;
        ::close(in);
        return Fail(error, "Cannot read " + Quoted(from) + ": " + ErrnoText(err));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(in);
        return Fail(error, "Cannot copy " + Quoted(from) + ": not a file");
    }
    // Spares a useless copy; a target that appears during the copy is left to CommitNoReplace.
    if (failIfExists && Exists(to)) {
        ::close(in);
        return Fail(error, "Cannot copy to " + Quoted(to) + ": the file exists");
    }

    AtomicFile out(to);
    const bool ok = out.Open(error) && out.WriteFrom(in, from, error);
    ::close(in);
    if (!ok)
        return false;
    out.SetMode(st.st_mode & 07777);
    out.SetModificationTime(st.st_mtim);
    return failIfExists ? out.CommitNoReplace(error) : out.Commit(error);
}

bool FileSystem::CreateFolder(const fs::path& path, bool withParents, std::string* error)
{
    std::error_code ec;
    if (withParents)
        fs::create_directories(path, ec);
    else
        fs::create_directory(path, ec);
    if (ec)
        return Fail(error, "Cannot create the folder " + Quoted(path) + ": " + ec.message());
    if (!FolderExists(path))
        return Fail(error, "Cannot create the folder " + Quoted(path) + ": a file of that name exists");
    return true;
}

bool FileSystem::ConvertStoredPath(const std::string& stored, fs::path& path, std::string* reason)
{
    // Cleared first, so a refused path leaves the caller an empty one.
    path.clear();
    if (stored.empty())
        return Fail(reason, "The path is empty");
    const bool driveLetter = stored.size() >= 2 && stored[1] == ':'
        && ((stored[0] >= 'A' && stored[0] <= 'Z') || (stored[0] >= 'a' && stored[0] <= 'z'));
    if (driveLetter)
        return Fail(reason, "The path \"" + stored + "\" names a Windows drive and cannot be reached");
    // Tested before the separators change, since "\\server\share" would otherwise become the
    // absolute path "//server/share".
    if (stored.rfind("\\\\", 0) == 0)
        return Fail(reason, "The path \"" + stored + "\" names a Windows network share and cannot be reached");
    std::string converted = stored;
    for (char& c : converted)
        if (c == '\\')
            c = '/';
    path = fs::path(converted);
    return true;
}

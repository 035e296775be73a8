#include "common/platform/ProfileFile.h"

#include "common/platform/ErrorText.h"

#include "common/platform/AtomicFile.h"
#include "common/platform/Cp1252.h"
#include "common/platform/FileSystem.h"
#include "common/platform/FileIo.h"
#include "common/platform/FileOps.h"
#include "common/platform/FileLock.h"
#include "common/platform/IniDocument.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <time.h>

namespace fs = std::filesystem;

namespace {

// Parsed files, valid while the file's identity (inode, size, both time stamps) is unchanged.
// Our own writes replace the inode and clear the cache as well. File time stamps are coarse
// (a clock tick, or a second on some shares), so a file changed within the last seconds is
// not cached: a same-size change in the same tick would otherwise go unseen.
constexpr time_t kSettledSeconds = 2;
struct CacheEntry
{
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    timespec mtime{};
    timespec ctime{};
    std::shared_ptr<const IniDocument> doc;
};

std::mutex g_cacheMutex;
std::map<std::string, CacheEntry> g_cache;

bool SameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

std::shared_ptr<const IniDocument> Load(const fs::path& path)
{
    static const auto empty = std::make_shared<const IniDocument>();
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return empty;
    const std::string key = path.string();
    {
        std::lock_guard<std::mutex> guard(g_cacheMutex);
        const auto it = g_cache.find(key);
        if (it != g_cache.end() && it->second.dev == st.st_dev && it->second.ino == st.st_ino
            && it->second.size == st.st_size && SameTime(it->second.mtime, st.st_mtim)
            && SameTime(it->second.ctime, st.st_ctim))
            return it->second.doc;
    }
    std::string bytes;
    if (!FileIo::ReadAll(path, bytes))
        return empty;
    auto doc = std::make_shared<const IniDocument>(IniDocument::Parse(bytes));
    // Only cache what was read from the file we looked at, and only once it has settled.
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const time_t changed = std::max(st.st_mtim.tv_sec, st.st_ctim.tv_sec);
    struct stat after;
    if (now.tv_sec - changed >= kSettledSeconds && ::stat(path.c_str(), &after) == 0 && after.st_ino == st.st_ino
        && after.st_size == st.st_size && SameTime(after.st_mtim, st.st_mtim) && SameTime(after.st_ctim, st.st_ctim)
        && static_cast<off_t>(bytes.size()) == st.st_size) {
        std::lock_guard<std::mutex> guard(g_cacheMutex);
        g_cache[key] = CacheEntry{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim, doc};
    }
    return doc;
}

void ForgetAll()
{
    std::lock_guard<std::mutex> guard(g_cacheMutex);
    g_cache.clear();
}

// An error number for a step that failed without one.
int Failed(int err)
{
    return err != 0 ? err : EIO;
}

// Read, change and replace the file under its lock. change returns false when it left the
// document as it was; the file is then not rewritten. Gives 0, or the system's error number
// of the step that failed.
int ModifyLocked(const fs::path& path, const std::function<bool(IniDocument&)>& change, std::string* error,
                 FileOps& ops)
{
    fs::path folder = path.parent_path();
    if (folder.empty())
        folder = ".";
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        Fail(error,
             "Cannot write \"" + path.string() + "\": the folder \"" + folder.string()
                 + "\" does not exist or cannot be reached");
        return Failed(ec ? ec.value() : ENOENT);
    }

    // The file itself is the lock: the data folder is shared with other installations, and a
    // lock file beside it would stay there for good.
    for (;;) {
        FileLock lock;
        bool notFound = false;
        if (!lock.LockInPlace(path, ProfileFile::kLockTimeoutMs, error, &notFound)) {
            if (!notFound)
                return Failed(errno);
            // A new file: made with its first entries, never over one made meanwhile.
            IniDocument doc = IniDocument::Parse("");
            if (!change(doc))
                return 0;
            AtomicFile file(path, ops);
            std::string commitError;
            if (file.Open(error) && file.Write(doc.Serialize(), error) && file.CommitNoReplace(&commitError)) {
                ForgetAll();
                return 0;
            }
            if (!commitError.empty() && FileSystem::FileExists(path))
                continue; // another program made it first: change that one
            if (error && !commitError.empty())
                *error = commitError;
            return Failed(file.Error());
        }

        std::string bytes;
        if (!FileIo::ReadAll(path, bytes, error))
            return Failed(errno); // never rewrite a file we could not read: its keys would be lost
        IniDocument doc = IniDocument::Parse(bytes);
        if (!change(doc))
            return 0;
        const bool ok = FileIo::WriteAll(path, doc.Serialize(), error, ops);
        const int err = ok ? 0 : Failed(errno);
        ForgetAll();
        return err;
    }
}

// On failure errno holds the error number, set after the lock and any temporary file are
// released so that the caller reads the write's own.
bool Modify(const fs::path& path, const std::function<bool(IniDocument&)>& change, std::string* error,
            FileOps& ops = FileOps::System())
{
    const int err = ModifyLocked(path, change, error, ops);
    if (err == 0)
        return true;
    errno = err;
    return false;
}

bool RefuseUnwritable(const fs::path& path, std::string* error)
{
    if (error)
        *error = "Cannot write \"" + path.string() + "\": " + *error;
    errno = EINVAL;
    return false;
}

} // namespace

std::string ProfileFile::GetString(const fs::path& path, const std::string& section, const std::string& key,
                                   const std::string& defaultValue)
{
    std::string value;
    if (!Load(path)->Get(Cp1252::FromUtf8(section), Cp1252::FromUtf8(key), value))
        return defaultValue;
    return Cp1252::ToUtf8(value);
}

int ProfileFile::GetInt(const fs::path& path, const std::string& section, const std::string& key, int defaultValue)
{
    std::string value;
    if (!Load(path)->Get(Cp1252::FromUtf8(section), Cp1252::FromUtf8(key), value))
        return defaultValue;
    return ParseInt(value);
}

bool ProfileFile::HasKey(const fs::path& path, const std::string& section, const std::string& key)
{
    std::string value;
    return Load(path)->Get(Cp1252::FromUtf8(section), Cp1252::FromUtf8(key), value);
}

std::vector<std::string> ProfileFile::GetKeys(const fs::path& path, const std::string& section)
{
    std::vector<std::string> keys = Load(path)->Keys(Cp1252::FromUtf8(section));
    for (std::string& k : keys)
        k = Cp1252::ToUtf8(k);
    return keys;
}

std::vector<std::string> ProfileFile::GetSections(const fs::path& path)
{
    std::vector<std::string> sections = Load(path)->Sections();
    for (std::string& s : sections)
        s = Cp1252::ToUtf8(s);
    return sections;
}

int ProfileFile::ParseInt(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1; // clamp; keeps the product in range
    }
    if (negative)
        return static_cast<int>(-value < INT_MIN ? INT_MIN : -value);
    return static_cast<int>(value > INT_MAX ? INT_MAX : value);
}

bool ProfileFile::WriteString(const fs::path& path, const std::string& section, const std::string& key,
                              const std::string& value, std::string* error)
{
    return WriteString(path, section, key, value, error, FileOps::System());
}

bool ProfileFile::WriteString(const fs::path& path, const std::string& section, const std::string& key,
                              const std::string& value, std::string* error, FileOps& ops)
{
    const std::string s = Cp1252::FromUtf8(section);
    const std::string k = Cp1252::FromUtf8(key);
    const std::string v = Cp1252::FromUtf8(value);
    if (!IniDocument::IsWritable(s, k, v, error))
        return RefuseUnwritable(path, error);
    return Modify(
        path, [&](IniDocument& doc) { return doc.Set(s, k, v); }, error, ops);
}

bool ProfileFile::WriteStrings(const fs::path& path, const std::vector<Entry>& entries, std::string* error)
{
    std::vector<Entry> converted;
    for (const Entry& entry : entries) {
        Entry c{Cp1252::FromUtf8(entry.section), Cp1252::FromUtf8(entry.key), Cp1252::FromUtf8(entry.value)};
        if (!IniDocument::IsWritable(c.section, c.key, c.value, error))
            return RefuseUnwritable(path, error);
        converted.push_back(std::move(c));
    }
    return Modify(
        path,
        [&](IniDocument& doc) {
            bool changed = false;
            for (const Entry& c : converted)
                changed = doc.Set(c.section, c.key, c.value) || changed;
            return changed;
        },
        error);
}

bool ProfileFile::WriteInt(const fs::path& path, const std::string& section, const std::string& key, int value,
                           std::string* error)
{
    return WriteString(path, section, key, std::to_string(value), error);
}

bool ProfileFile::DeleteKey(const fs::path& path, const std::string& section, const std::string& key,
                            std::string* error)
{
    const std::string s = Cp1252::FromUtf8(section);
    const std::string k = Cp1252::FromUtf8(key);
    if (!HasKey(path, section, key))
        return true;
    return Modify(
        path, [&](IniDocument& doc) { return doc.Remove(s, k); }, error);
}

bool ProfileFile::DeleteSection(const fs::path& path, const std::string& section, std::string* error)
{
    const std::string s = Cp1252::FromUtf8(section);
    bool present = false;
    for (const std::string& name : Load(path)->Sections())
        present = present || IniDocument::EqualNoCase(name, s);
    if (!present)
        return true;
    return Modify(
        path, [&](IniDocument& doc) { return doc.RemoveSection(s); }, error);
}

#include "trelmo/shell/DatabaseBackup.h"

#include "common/platform/FileSystem.h"

#include <chrono>
#include <cstdio>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

bool LocalDay(std::time_t time, int& day)
{
    std::tm local{};
    if (!localtime_r(&time, &local))
        return false;
    day = (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
    return true;
}

bool ModifiedOn(const fs::path& file, std::time_t& time)
{
    struct stat st
    {
    };
    if (::stat(file.c_str(), &st) != 0)
        return false;
    time = st.st_mtime;
    return true;
}

} // namespace

fs::path CDatabaseBackup::GenerationPath(const fs::path& store, int generation)
{
    char suffix[8];
    std::snprintf(suffix, sizeof suffix, ".%02d", generation);
    return fs::path(store.string() + suffix);
}

bool CDatabaseBackup::BackupDatabase(const fs::path& store, std::time_t now, std::string* error)
{
    std::time_t changed = 0;
    int today = 0;
    int changedDay = -1;
    if (FileSystem::FileExists(GenerationPath(store, 1)) && ModifiedOn(store, changed) && LocalDay(now, today)
        && LocalDay(changed, changedDay) && changedDay == today)
        return false; // an earlier start today has taken it before the store was changed

    // The older generations move by renaming: each is as large as the store, and copying
    // them all made the first start of a day slow. Only the store itself is copied, by the
    // system where it can.
    for (int n = kGenerations - 1; n >= 1; --n) {
        const fs::path from = GenerationPath(store, n);
        if (FileSystem::FileExists(from))
            (void)::rename(from.c_str(), GenerationPath(store, n + 1).c_str());
    }
    return FileSystem::CopyFile(store, GenerationPath(store, 1), false, error);
}

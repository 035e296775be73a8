#include "grano/SavedGradingFate.h"

#include "common/platform/FileIo.h"

namespace fs = std::filesystem;

SavedGradingFate SavedGradingFate::Of(const fs::path& transferPath, const std::string& saved)
{
    std::string bytes;
    bool gone = false;
    if (saved.empty())
        return {Kind::InFile, transferPath};
    if (FileIo::ReadAll(transferPath, bytes, nullptr, &gone) ? bytes == saved : !gone)
        return {Kind::InFile, transferPath}; // as saved, or a file that cannot be read now
    // A main program keeps a grading it cannot take as "<transfer file>.<why>-<time>".
    const std::string prefix = transferPath.filename().string() + ".";
    std::error_code ec;
    for (fs::directory_iterator it(transferPath.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ignored;
        if (it->path().filename().string().rfind(prefix, 0) == 0 && it->is_regular_file(ignored)
            && it->file_size(ignored) == saved.size() && FileIo::ReadAll(it->path(), bytes) && bytes == saved)
            return {Kind::KeptAs, it->path()};
    }
    return {Kind::Taken, {}};
}

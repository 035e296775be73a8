/*
 * Turns a scrambled data file into its list of text groups: ReadGroups reads the bytes,
 * descrambles them in place and has Groups cut them up.
 */
#include "zelk/ZelkDataFile.h"

#include "common/platform/FileIo.h"
#include "trelmo/records/ScrambledData.h"

namespace {

constexpr std::string_view kKey = "Zk7Qm2Rv9Xc4Lp8Wn3Hd6T";
static_assert(kKey.size() == 22, "the mix program's key has 22 characters");

} // namespace

void CZelkDataFile::Scramble(std::string& bytes)
{
    ScrambleBytes(bytes.data(), bytes.size(), kKey, kPlainBytes);
}

std::vector<std::string> CZelkDataFile::Groups(const std::string& text)
{
    std::vector<std::string> groups;
    std::size_t pos = 0;
    while (true) {
        const std::size_t open = text.find("{{{", pos);
        if (open == std::string::npos)
            break;
        const std::size_t close = text.find("}}}", open + 3);
        // An opening without its closing ends the list; the groups found before it stay.
        if (close == std::string::npos)
            break;
        std::string group = text.substr(open + 3, close - open - 3);
        // Stopping here also means that callers get no empty group and may read a group's first
        // character unchecked.
        if (group.empty())
            break;
        groups.push_back(std::move(group));
        pos = close + 3;
    }
    return groups;
}

bool CZelkDataFile::ReadGroups(const std::filesystem::path& file, std::vector<std::string>& groups)
{
    std::string bytes;
    // On failure the caller's groups are left as they were.
    if (!FileIo::ReadAll(file, bytes))
        return false;
    Scramble(bytes);
    groups = Groups(bytes);
    return true;
}

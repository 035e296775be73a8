/*
 * Finds a version block inside an executable by scanning its raw bytes, without loading or running
 * it. The block compiled in here sits behind a marker, and Open searches another program's file
 * for the same marker. The text found is held in m_block, and the getters look their "Key=value"
 * line up in it on every call, so they give empty texts until Open has found a block.
 */
#include "common/ui/VersionInfoReader.h"

#include "common/Numbers.h"
#include "common/ProductVersion.h"
#include "common/StringTool.h"

#include <algorithm>
#include <fstream>
#include <vector>

// Linked into every program through its application object; the version dialog of the main
// program looks for it in the other programs' files.
extern "C" __attribute__((used)) const char qalo_version_block[] = "\x01QALO-VERSIONINFO\x01"
                                                                   "FileVersion=" QALO_VERSION "\n"
                                                                   "ProductVersion=" QALO_VERSION "\n"
                                                                   "Productname=qalo\n"
                                                                   "CompanyName=Quarvel GmbH\n";

namespace {

const char kMarker[] = "\x01QALO-VERSIONINFO\x01";
constexpr size_t kMarkerLength = sizeof kMarker - 1;
constexpr size_t kMaxBlock = 2048;

// The block behind the marker, up to its terminating zero. A copy of the marker without a
// block (the search text itself sits in the reading program) is passed over.
std::string FindBlock(std::istream& in)
{
    std::vector<char> buffer(1 << 20);
    std::string window;
    for (;;) {
        // The file is read in pieces of 1 MiB; a short read, even one of 0 bytes, marks the last
        // piece.
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const size_t got = static_cast<size_t>(in.gcount());
        const bool atEnd = got < buffer.size();
        window.append(buffer.data(), got);
        size_t at = 0;
        bool needMore = false;
        while ((at = window.find(kMarker, at, kMarkerLength)) != std::string::npos) {
            const size_t start = at + kMarkerLength;
            const size_t zero = window.find('\0', start);
            // The block may go on in the next chunk. Waiting ends at the zero, at the file's end
            // or once 2048 bytes lie behind the marker, so the window can't grow without limit.
            if (zero == std::string::npos && !atEnd && window.size() - start < kMaxBlock) {
                needMore = true;
                break;
            }
            const size_t end = std::min(zero == std::string::npos ? window.size() : zero, start + kMaxBlock);
            const std::string block = window.substr(start, end - start);
            // A block counts only if it starts with this key, so FileVersion must stay the first
            // line of qalo_version_block. For a bare marker the zero follows at once, the block is
            // empty and the search goes on behind it.
            if (block.compare(0, 12, "FileVersion=") == 0)
                return block;
            at = start;
        }
        if (atEnd)
            return std::string();
        // Keep what a marker cut by the chunk's end, or a block still to come, needs.
        const size_t keepFrom =
            needMore ? at : (window.size() >= kMarkerLength ? window.size() - (kMarkerLength - 1) : 0);
        // Without a pending block, 17 bytes stay, one less than the 18 of the marker: enough to
        // complete a cut marker, too few to find the same one twice.
        window.erase(0, keepFrom);
    }
}

} // namespace

bool VersionInfoReader::Open(const std::filesystem::path& path)
{
    Close();
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    m_block = FindBlock(in);
    return !GetFileVersion().empty();
}

void VersionInfoReader::Close()
{
    m_block.clear();
}

std::string VersionInfoReader::QueryString(const std::string& key) const
{
    const int lines = CStringTool::GetFieldCount(m_block, '\n');
    for (int i = 0; i < lines; ++i) {
        const std::string line = CStringTool::GetField(m_block, '\n', i);
        // The '=' must follow the key directly, so a key that merely begins like another one
        // doesn't match. The size test comes first because it makes the index valid. The first
        // matching line wins.
        if (line.size() > key.size() && line.compare(0, key.size(), key) == 0 && line[key.size()] == '=')
            return line.substr(key.size() + 1);
    }
    return std::string();
}

uint64_t VersionInfoReader::VersionNumber(const std::string& text)
{
    uint64_t number = 0;
    for (int i = 0; i < 4; ++i) {
        const std::string part = CStringTool::GetField(text, '.', i);
        number = (number << 16) | (static_cast<uint64_t>(qnum::ToInt(part)) & 0xFFFF);
    }
    return number;
}

uint64_t VersionInfoReader::GetFileVersionNumber() const
{
    return VersionNumber(GetFileVersion());
}

uint64_t VersionInfoReader::GetProductVersionNumber() const
{
    return VersionNumber(GetProductVersion());
}

const char* VersionInfoReader::OwnVersionBlock()
{
    // Skips the marker, so the result has the same form as a block from FindBlock and ends at the
    // array's terminating zero.
    return qalo_version_block + kMarkerLength;
}

std::string VersionInfoReader::OwnFileVersion()
{
    VersionInfoReader own;
    own.m_block = OwnVersionBlock();
    return own.GetFileVersion();
}

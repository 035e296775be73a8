/*
 * Reads and writes per-user settings as sections and keys of one ini file. The file's path is
 * worked out from the environment once, at construction, and each call hands it to ProfileFile, so
 * the object itself holds no values. String and integer writes create the parent folder first;
 * binary writes turn into hex text and go through WriteString, which gives them the same step.
 */
#include "common/platform/Registry.h"

#include "common/platform/ProfileFile.h"

#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

Registry::Registry(std::string maker, std::string profile) : m_path(ConfigFolder() / maker / (profile + ".ini")) { }

// A relative value counts as unset and the next source is tried: with XDG_CONFIG_HOME=conf and
// HOME=/home/u the result is /home/u/.config. The folder under /tmp is the last resort, when the
// password database gives no home either.
fs::path Registry::ConfigFolder()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/')
        return fs::path(xdg);
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return fs::path(home) / ".config";
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
        return fs::path(pw->pw_dir) / ".config";
    return fs::path("/tmp") / ".config";
}

bool Registry::MakeFolder(std::string* error) const
{
    std::error_code ec;
    fs::create_directories(m_path.parent_path(), ec);
    // The error code decides, not the return value, which is also false when the folder already
    // exists.
    if (ec) {
        if (error)
            *error = "Cannot create the folder \"" + m_path.parent_path().string() + "\": " + ec.message();
        return false;
    }
    return true;
}

std::string Registry::GetString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const
{
    return ProfileFile::GetString(m_path, section, key, defaultValue);
}

int Registry::GetInt(const std::string& section, const std::string& key, int defaultValue) const
{
    return ProfileFile::GetInt(m_path, section, key, defaultValue);
}

bool Registry::GetBinary(const std::string& section, const std::string& key, std::vector<uint8_t>& data) const
{
    // Emptied before the first check, so a false result leaves no old bytes with the caller.
    data.clear();
    // Tells a missing key from one whose text is empty; the latter gives true and no bytes.
    if (!ProfileFile::HasKey(m_path, section, key))
        return false;
    const std::string hex = ProfileFile::GetString(m_path, section, key);
    if (hex.size() % 2 != 0)
        return false;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return -1;
    };
    // Decoded aside, so a bad digit halfway through hands out nothing of the part before it.
    std::vector<uint8_t> bytes;
    bytes.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = nibble(hex[i]);
        const int lo = nibble(hex[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        bytes.push_back(static_cast<uint8_t>(hi * 16 + lo));
    }
    data = std::move(bytes);
    return true;
}

bool Registry::WriteString(const std::string& section, const std::string& key, const std::string& value,
                           std::string* error) const
{
    return MakeFolder(error) && ProfileFile::WriteString(m_path, section, key, value, error);
}

bool Registry::WriteInt(const std::string& section, const std::string& key, int value, std::string* error) const
{
    return MakeFolder(error) && ProfileFile::WriteInt(m_path, section, key, value, error);
}

bool Registry::WriteBinary(const std::string& section, const std::string& key, const std::vector<uint8_t>& data,
                           std::string* error) const
{
    static const char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(data.size() * 2);
    for (uint8_t b : data) {
        // The high digit goes first, as GetBinary expects: 0x1F becomes "1F", read back as 1 * 16
        // + 15 = 31.
        hex += kDigits[b >> 4];
        hex += kDigits[b & 0x0F];
    }
    return WriteString(section, key, hex, error);
}

bool Registry::DeleteKey(const std::string& section, const std::string& key, std::string* error) const
{
    return ProfileFile::DeleteKey(m_path, section, key, error);
}

bool Registry::DeleteSection(const std::string& section, std::string* error) const
{
    return ProfileFile::DeleteSection(m_path, section, error);
}

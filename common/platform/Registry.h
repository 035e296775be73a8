#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The per-user settings that Windows keeps in the registry under the maker's and the
// profile's name: an ini file $XDG_CONFIG_HOME/<maker>/<profile>.ini (default ~/.config).
// Binary values are stored as hex text. Unlike a data folder's settings file, the folder is
// created on the first write.
class Registry
{
public:
    Registry(std::string maker, std::string profile);

    // Where the values live; resolved from the environment at construction.
    const std::filesystem::path& FilePath() const { return m_path; }

    std::string GetString(const std::string& section, const std::string& key,
                          const std::string& defaultValue = std::string()) const;
    int GetInt(const std::string& section, const std::string& key, int defaultValue) const;
    // False when the key is missing or does not hold hex text.
    bool GetBinary(const std::string& section, const std::string& key, std::vector<uint8_t>& data) const;

    bool WriteString(const std::string& section, const std::string& key, const std::string& value,
                     std::string* error = nullptr) const;
    bool WriteInt(const std::string& section, const std::string& key, int value, std::string* error = nullptr) const;
    bool WriteBinary(const std::string& section, const std::string& key, const std::vector<uint8_t>& data,
                     std::string* error = nullptr) const;
    bool DeleteKey(const std::string& section, const std::string& key, std::string* error = nullptr) const;
    bool DeleteSection(const std::string& section, std::string* error = nullptr) const;

    // $XDG_CONFIG_HOME when it is an absolute path, else $HOME/.config (home from the
    // password database when HOME is unset).
    static std::filesystem::path ConfigFolder();

private:
    bool MakeFolder(std::string* error) const;

    std::filesystem::path m_path;
};

#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The named towers of "zelktuerme.dat" in the data folder, from which the mix design picks its
// target tower: one line "~name$~sizes$" per tower, sizes blank-separated.
class MixTowerList
{
public:
    struct Tower
    {
        std::string name;
        std::string sizes;
    };

    // Reads the towers; a missing file or one without towers gives the two built-in towers.
    void LoadMixTowers(const std::filesystem::path& path);
    // Writes atomically; false with the message (error 6664) when it cannot be written.
    bool SaveMixTowers(std::string& error) const;
    std::string FileBytes() const;

    // Replaces a tower's name and sizes (";"-joined, as the editor returns them).
    void Edit(int index, const std::string& name, const std::string& sizesSemicolon);
    // Inserts "[Kopie] " + name with the same sizes after the tower; returns its index.
    int Duplicate(int index, const std::string& copyPrefix);
    // The last tower cannot be deleted.
    bool Delete(int index);
    // The tower's sizes ";"-joined, as the mix design takes them.
    std::string Result(int index) const;

    std::vector<Tower> towers;

private:
    std::filesystem::path m_path;
};

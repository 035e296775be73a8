#pragma once

#include "common/UnreadLines.h"

#include <filesystem>
#include <string>
#include <vector>

class FileOps;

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

    enum class FileState {
        Read,    // a whole tower list (or an empty file)
        Missing, // no file yet
        Damaged, // there, but not readable as a whole; what could be read is listed
    };

    // Reads the towers; when no tower could be read the list holds the two built-in towers.
    FileState LoadMixTowers(const std::filesystem::path& path);
    FileState State() const { return m_state; }
    const std::filesystem::path& Path() const { return m_path; }
    // Where a damaged file is kept when the list replaces it.
    std::filesystem::path BackupPath() const;
    // The file, the lines not understood and the copy kept, for the user; "" unless the file
    // is damaged.
    std::string DamageMessage() const;

    // Writes atomically; false with the reason when it cannot be written. Lines that were not
    // understood are written back as they stand. A damaged file is first copied to
    // BackupPath(); when that copy fails nothing is written.
    bool SaveMixTowers(std::string& error);
    bool SaveMixTowers(std::string& error, FileOps& ops);
    std::string FileBytes() const;

    // Replaces a tower's name and sizes (";"-joined, as the editor returns them).
    void Edit(int index, const std::string& name, const std::string& sizesSemicolon);
    // Inserts "[Kopie] " + name with the same sizes after the tower; returns its index.
    int Duplicate(int index, const std::string& copyPrefix);
    // The last tower cannot be deleted.
    bool Delete(int index);
    // The tower's sizes ";"-joined, as the mix design takes them; "" for no tower.
    std::string Result(int index) const;

    std::vector<Tower> towers;

private:
    std::filesystem::path m_path;
    FileState m_state = FileState::Missing;
    // Lines not understood, as cp1252 bytes: before the start line, among the towers, after
    // the stop line.
    std::vector<std::string> m_before;
    std::vector<std::string> m_body;
    std::vector<std::string> m_after;
    UnreadLines m_unread;
};

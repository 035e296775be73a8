#pragma once

#include "common/UnreadLines.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class MaterialRecord;

// The catalogue file "pordex/material_def.dat" as the definition program keeps it: read once
// at start, written whole after a confirmed change. A write happens only when the lines to
// write differ from those last read or written, and never loses what another program (the
// main program adds definitions) wrote into the file meanwhile: the file is read again first
// and merged. Definitions this program did not change are written back byte for byte.
// Lines that are no definition (damaged ones, MaterialCatalogFile::IsDamagedLine, and other
// text that does not begin with "{") are not offered as definitions: they are named once at
// start and written back as they stand, at their place in the file, as are the lines before
// the start line and after the stop line. Empty lines are rows, as they always were.
class PordexCatalog
{
public:
    // What another program changed in the file since the last read or write.
    struct Merge
    {
        std::vector<std::string> added;                    // new definitions, appended
        std::vector<std::pair<int, std::string>> replaced; // rows we left alone, changed there
        bool Empty() const { return added.empty() && replaced.empty(); }
    };

    // Reads the lines between "DATA_START" and "DATA_STOP", each trimmed, empty ones kept,
    // damaged ones left out (see Unread). False with caption and message text (errors 1687,
    // 2301, 6201) when the file cannot be read or lacks a marker.
    bool Load(const std::filesystem::path& dataFolder, std::vector<std::string>& lines, std::string& caption,
              std::string& error);
    // The damaged lines the last Load left out of the list.
    const UnreadLines& Unread() const { return m_unread; }
    // "" when every line was read; else the file and the lines, which are kept as they stand.
    std::string UnreadMessage() const;

    // Writes the definitions of the list in list order. Nothing is written when the lines are
    // those of the file as last read or written. merge tells which rows the caller must add or
    // refresh to match the file written. False with caption and message (error 7123) when the
    // file cannot be written or was damaged meanwhile; the file is then as it was.
    bool Save(const std::vector<const MaterialRecord*>& rows, Merge& merge, std::string& caption, std::string& error);

    // Whether Save would write.
    bool IsChanged(const std::vector<const MaterialRecord*>& rows) const;

    const std::filesystem::path& Path() const { return m_path; }
    // How often the file was written by Save.
    int WriteCount() const { return m_writes; }

private:
    std::vector<std::string> LinesOf(const std::vector<const MaterialRecord*>& rows) const;
    void Remember(const std::vector<std::string>& lines);
    std::string ErrorText(int id, const char* german, const std::string& reason) const;
    // The lines to write: the definitions with the damaged lines back at their places.
    std::vector<std::string> WithDamaged(const std::vector<std::string>& lines) const;

    std::filesystem::path m_path;
    std::vector<std::string> m_base; // the file's lines as last read or written
    // One-line form of a parsed line -> the file's lines that read as it, in file order:
    // damaged lines may read alike and must still come back as they were.
    std::map<std::string, std::vector<std::string>> m_stored;
    // Damaged lines, each with its index among the lines between the markers.
    std::vector<std::pair<std::size_t, std::string>> m_damaged;
    UnreadLines m_unread;
    // The file's lines outside the markers, kept as they stand.
    std::vector<std::string> m_before;
    std::vector<std::string> m_after;
    int m_writes = 0;
};

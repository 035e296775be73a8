#pragma once

#include "common/UnreadLines.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

// The three pick lists of "pordex/spezifizierungen.dat": material types, regulations and test
// types, whose chosen entries become a definition's SPEZ_1 to SPEZ_3.
// Lines outside the three sections other than blank lines and the version line are not
// understood: they are named and written back as they stand, on their side of the sections. A
// line inside a section that no definition could store (IsReadableEntry) is named and not
// offered, and stays at its place in the section. Lines the user did not edit are written back
// byte for byte. A section marker inside another section leaves the sections' bounds unclear;
// such a file is named and not overwritten.
class CSpezifizierungen
{
public:
    static constexpr int ListCount = 3;
    static const std::array<const char*, ListCount>& SectionNames(); // MATERIALART, VORSCHRIFT, PRUEFART

    // Reads all three sections; false with caption and message (errors 4404, 5405, 5400) when
    // the file cannot be read or a section lacks a marker. The other sections are still read.
    bool LoadSpecifications(const std::filesystem::path& path, std::string& caption, std::string& error);
    // Writes the file atomically; false with the message when it cannot be written or may not
    // be overwritten.
    bool SaveSpecifications(std::string& error) const;

    const std::vector<std::string>& GetList(int index) const;
    // Replaces a list and writes the file; when the file is not written the list stays as it
    // was, so the lists shown are those of the file.
    bool SetList(int index, const std::vector<std::string>& list, std::string& error);

    // The file's bytes as written.
    std::string FileBytes() const;

    // What the last load did not understand; "" as message when that was nothing.
    const UnreadLines& Unread() const { return m_unread; }
    bool SaveRefused() const { return m_refused; }
    std::string UnreadMessage() const;

    // The list from the list editor's text: lines trimmed, empty ones dropped, each made safe
    // for the catalogue.
    static std::vector<std::string> ListFromText(const std::string& text);
    // The list editor's text: each entry followed by CR LF.
    static std::string TextFromList(const std::vector<std::string>& list);
    // Whether a line of a section (trimmed) can be an entry: a definition stores the chosen
    // entry as it is, so it holds no control character and none of the catalogue's separators.
    static bool IsReadableEntry(const std::string& entry);

private:
    // A section as read: its lines between the markers as cp1252 bytes, and which of them are
    // the list's entries.
    struct Section
    {
        std::vector<std::string> raw;
        std::vector<bool> readable;
    };
    // The section's lines to write for the list: unchanged lines as they were read, the lines
    // that are no entry at their places.
    std::vector<std::string> SectionLines(int index) const;
    // Takes one line of section index (file line number) into the list or names it.
    void ReadEntry(int number, const std::string& raw, int index);

    std::filesystem::path m_path;
    std::array<std::vector<std::string>, ListCount> m_lists;
    std::array<Section, ListCount> m_read;
    UnreadLines m_unread;
    // The lines not understood, as cp1252 bytes: [0] before the first section, [n] after the
    // n-th section in the order they are written.
    std::array<std::vector<std::string>, ListCount + 1> m_kept;
    bool m_refused = false;
};

#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

// The three pick lists of "pordex/spezifizierungen.dat": material types, regulations and test
// types, whose chosen entries become a definition's SPEZ_1 to SPEZ_3.
class CSpezifizierungen
{
public:
    static constexpr int ListCount = 3;
    static const std::array<const char*, ListCount>& SectionNames(); // MATERIALART, VORSCHRIFT, PRUEFART

    // Reads all three sections; false with caption and message (errors 4404, 5405, 5400) when
    // the file cannot be read or a section lacks a marker. The other sections are still read.
    bool LoadSpecifications(const std::filesystem::path& path, std::string& caption, std::string& error);
    // Writes the file atomically; false with the message when it cannot be written.
    bool SaveSpecifications(std::string& error) const;

    const std::vector<std::string>& GetList(int index) const;
    // Replaces a list and writes the file.
    bool SetList(int index, const std::vector<std::string>& list, std::string& error);

    // The file's bytes as written.
    std::string FileBytes() const;

    // The list from the list editor's text: lines trimmed, empty ones dropped, each made safe
    // for the catalogue.
    static std::vector<std::string> ListFromText(const std::string& text);
    // The list editor's text: each entry followed by CR LF.
    static std::string TextFromList(const std::vector<std::string>& list);

private:
    std::filesystem::path m_path;
    std::array<std::vector<std::string>, ListCount> m_lists;
};

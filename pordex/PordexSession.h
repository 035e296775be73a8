#pragma once

#include "pordex/PordexCatalog.h"
#include "pordex/Spezifizierungen.h"

#include <filesystem>
#include <string>
#include <vector>

// What the definition program works on: its data folder, the catalogue file with the lines
// read at start, and the pick lists of the classifying texts.
class PordexSession
{
public:
    // Reads the catalogue and the pick lists; false with caption and message of the first
    // that cannot be read.
    bool Load(const std::filesystem::path& dataFolder, std::string& caption, std::string& error);

    const std::filesystem::path& DataFolder() const { return m_dataFolder; }
    PordexCatalog& Catalog() { return m_catalog; }
    CSpezifizierungen& Specifications() { return m_specifications; }
    const std::vector<std::string>& Lines() const { return m_lines; }

private:
    std::filesystem::path m_dataFolder;
    PordexCatalog m_catalog;
    CSpezifizierungen m_specifications;
    std::vector<std::string> m_lines;
};

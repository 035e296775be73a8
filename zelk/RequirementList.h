#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

// The requirements a mix can be designed for: "<keine Auswahl>", the material definitions of
// the catalogue and the requirement lines shipped beside the program.
class CRequirementList
{
public:
    struct Entry
    {
        std::string text;
        std::string data; // "" for no requirement, else a definition's record or a requirement line
    };

    // The shipped requirement lines of "anford1.dll" and "anford2.dll" (missing files add none).
    static std::vector<std::string> LoadShipped(const std::filesystem::path& programFolder);
    // The keys of "material_filter.dat": between "DATA_START" and "DATA_STOP", "~key$".
    static std::set<std::string> LoadFilter(const std::filesystem::path& file);

    // filter: when given, only shipped lines whose material key (field 8) it holds.
    void Fill(const std::vector<std::string>& catalogLines, const std::vector<std::string>& shippedLines,
              const std::set<std::string>* filter);
    const std::vector<Entry>& Entries() const { return m_entries; }

    static std::string DisplayText(const std::string& line);
    // The requirement line of a material definition: "SDM", its name, "[id]" and "#" where
    // the line holds no requirement.
    static std::string SdmRequirementLine(const std::string& name, const std::string& id);

    // The entry of a stored requirement line: the last whose data holds its material key, -1
    // when none does; 0 (no requirement) for a line without one.
    int FindStored(const std::string& requirementLine) const;

private:
    std::vector<Entry> m_entries;
};

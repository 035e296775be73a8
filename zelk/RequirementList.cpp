/*
 * Builds the list of requirements a mix can be given and finds a stored one in it again. Shipped
 * lines and filter keys are loaded first, then Fill joins them with the catalogue's definitions,
 * and FindStored searches the entries Fill left behind. Field 8 of a requirement line, the
 * material key, ties the steps together: the filter tests it, SdmRequirementLine writes it and
 * FindStored looks for it.
 */
#include "zelk/RequirementList.h"

#include "common/StringTool.h"
#include "common/Translate.h"
#include "common/kurve/MaterialCatalogFile.h"
#include "common/kurve/BuiltInMaterials.h"
#include "common/kurve/MaterialRecord.h"
#include "common/platform/FileIo.h"
#include "zelk/ZelkDataFile.h"
#include "zelk/ZelkTextIds.h"
#include "common/kurve/BuiltInMaterialText.h"

#include <map>

namespace {

std::string Field(const std::string& line, int n)
{
    return CStringTool::GetField(line, ';', n);
}

std::string StandardName(const std::string& line)
{
    std::string key = Field(line, 0);
    // "DB" alone tells too little, so field 1 completes it: "DB;GS" becomes DBGS and is shown as
    // DB-GS. A key not listed here gives "".
    if (key == "DB")
        key += Field(line, 1);
    if (key == "RGMIN")
        return "RG Min";
    if (key == "DIN")
        return "DIN 4226";
    if (key == "DBBK" || key == "DBRK" || key == "DBRC")
        return "DB-KG";
    if (key == "DBGS" || key == "DBGSRC")
        return "DB-GS";
    return {};
}

} // namespace

std::vector<std::string> CRequirementList::LoadShipped(const std::filesystem::path& programFolder)
{
    std::vector<std::string> lines;
    for (const char* name : {"anford1.dll", "anford2.dll"}) {
        std::vector<std::string> groups;
        if (!CZelkDataFile::ReadGroups(programFolder / name, groups))
            continue;
        // ReadGroups hands over no empty group, so group[0] exists.
        for (const std::string& group : groups)
            if (group[0] != '#') // named values; nothing here reads them
                lines.push_back(group);
    }
    return lines;
}

std::set<std::string> CRequirementList::LoadFilter(const std::filesystem::path& file)
{
    std::set<std::string> keys;
    std::vector<std::string> lines;
    // An unreadable file gives an empty set, which is not the same as no filter: with it Fill
    // drops the shipped lines, while a null filter keeps them.
    if (!FileIo::ReadTextLines(file, lines))
        return keys;
    bool started = false;
    for (const std::string& line : lines) {
        if (!started) {
            started = line.rfind("DATA_START", 0) == 0;
            continue;
        }
        if (line.rfind("DATA_STOP", 0) == 0)
            break;
        const std::size_t tilde = line.find('~');
        if (tilde == std::string::npos)
            continue;
        const std::size_t dollar = line.find('$', tilde + 1);
        // "12~ABC$x" has its tilde at 2 and its dollar at 6, so 3 characters from position 3 give
        // ABC; without a dollar the key runs to the end of the line.
        keys.insert(line.substr(tilde + 1, dollar == std::string::npos ? std::string::npos : dollar - tilde - 1));
    }
    return keys;
}

void CRequirementList::Fill(const std::vector<std::string>& catalogLines, const std::vector<std::string>& shippedLines,
                            const std::set<std::string>* filter)
{
    // Starts the list afresh with the empty choice at index 0, the place FindStored returns for a
    // line without a key.
    m_entries = {{TranslatedText(kTextNoRequirement, "<keine Auswahl>"), ""}};
    // Built-in definitions of one name (the editions of a regulation, a mixture of each grain
    // kind): each such entry shows what tells it apart.
    struct Told
    {
        std::string kind;
        std::string edition;
    };
    // Keyed by position in m_entries, taken just before the entry is appended. Inserting or
    // sorting entries before the names are told apart would put the additions on the wrong ones.
    std::map<std::size_t, Told> builtIns;
    for (const std::string& line : catalogLines) {
        // A damaged definition reads with its fields moved: it is no requirement to choose.
        if (line.empty() || line[0] != '{' || MaterialCatalogFile::IsDamagedLine(line))
            continue;
        MaterialRecord record;
        ParseMaterialRecord(record, line);
        if (!record.HasName())
            continue;
        const bool builtIn = IsBuiltInMaterial(line);
        if (builtIn)
            builtIns[m_entries.size()] = {ShownBuiltInMaterialText(record.GetValue("SPEZ_1")),
                                          record.GetValue("SPEZ_2")};
        m_entries.push_back({(builtIn ? TranslatedText(kTextBuiltInMaterial, "Datenbank Material:    ")
                                      : TranslatedText(kTextOwnMaterial, "Selbstdef. Material:      "))
                                 + ShownBuiltInMaterialText(record.GetValue("BEZEICHNUNG")),
                             FormatMaterialRecord(record)});
    }
    std::map<std::string, std::vector<std::size_t>> named;
    for (const auto& [index, told] : builtIns)
        named[m_entries[index].text].push_back(index);
    for (const auto& [text, indices] : named) {
        if (indices.size() < 2)
            continue;
        // What differs within the group is added, and nothing else: two equal names of kinds A and
        // B, both of edition 2020, become "name (A)" and "name (B)"; if the editions differ too,
        // both parts appear, as in "name (A, 2020)".
        std::set<std::string> kinds;
        std::set<std::string> editions;
        for (std::size_t index : indices) {
            kinds.insert(builtIns[index].kind);
            editions.insert(builtIns[index].edition);
        }
        for (std::size_t index : indices) {
            std::string apart;
            if (kinds.size() > 1)
                apart = builtIns[index].kind;
            if (editions.size() > 1)
                apart += (apart.empty() ? "" : ", ") + builtIns[index].edition;
            if (!apart.empty())
                m_entries[index].text += " (" + apart + ")";
        }
    }
    for (const std::string& line : shippedLines) {
        if (filter && !filter->count(Field(line, 8)))
            continue;
        m_entries.push_back({DisplayText(line), line});
    }
}

std::string CRequirementList::DisplayText(const std::string& line)
{
    return StandardName(line) + "   " + Field(line, 1) + "   " + Field(line, 2) + "   " + Field(line, 6) + "   "
        + Field(line, 7) + "   (" + Field(line, 5) + ")";
}

std::string CRequirementList::SdmRequirementLine(const std::string& name, const std::string& id)
{
    // Field 92, the target-curve key, falls under the upper range and gets "#".
    // CTargetCurves::Resolve takes a single character as no key, so a material definition has its
    // curves chosen by the "[id]" in field 8.
    auto hashed = [](int i) {
        static const std::set<int> single = {27, 29, 30, 31, 32, 34, 35, 37, 38, 40, 41, 43,
                                             44, 46, 47, 49, 50, 52, 54, 55, 57, 59, 60};
        return single.count(i) || i >= 62;
    };
    std::string line;
    for (int i = 0; i < 100; ++i) {
        if (i > 0)
            line += ';';
        if (i == 0)
            line += "SDM";
        else if (i == 2)
            line += name;
        else if (i == 8)
            line += "[" + id + "]";
        else if (hashed(i))
            line += '#';
    }
    return line;
}

int CRequirementList::FindStored(const std::string& requirementLine) const
{
    std::string key = Field(requirementLine, 8);
    // A definition's record holds its id without square brackets, so "[SDM-7]" is searched as
    // "SDM-7"; other keys are searched as they stand.
    if (key.rfind("[SDM-", 0) == 0 && key.size() >= 2)
        key = key.substr(1, key.size() - 2);
    // Every entry "contains" an empty key: a mix without one has no requirement.
    if (key.empty())
        return 0;
    int found = -1;
    for (std::size_t i = 1; i < m_entries.size(); ++i)
        if (m_entries[i].data.find(key) != std::string::npos)
            found = static_cast<int>(i);
    return found;
}

/*
 * Turns the text lines of a mix file into the mix's state and back. Load clears the object, reads
 * the lines and lets ReadLines apply them; the counts of taken and dropped lines then decide
 * whether it was a mix at all. Target tower and target curves are recognised but not loaded, so
 * the caller must set both before WriteLines. Save and SaveNew write just the lines they are
 * given, usable with the result of WriteLines.
 */
#include "zelk/MixFile.h"

#include "common/Numbers.h"
#include "common/platform/FileIo.h"
#include "common/platform/FileOps.h"
#include "trelmo/records/MixFileKey.h"
#include "trelmo/records/TimestampId.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

// The bracket groups of a "MATERIAL=" line, each with its brackets.
std::vector<std::string> Groups(const std::string& text)
{
    // A group ends at the first "]" after its "[", so groups do not nest. Text between groups is
    // skipped, and a "[" without its "]" ends the search.
    std::vector<std::string> groups;
    std::size_t pos = 0;
    while (true) {
        const std::size_t open = text.find('[', pos);
        if (open == std::string::npos)
            break;
        const std::size_t close = text.find(']', open + 1);
        if (close == std::string::npos)
            break;
        groups.push_back(text.substr(open, close - open + 1));
        pos = close + 1;
    }
    return groups;
}

} // namespace

void CMixFile::SetDefaults()
{
    // Only the options and line layouts are reset; texts and materials stay as they are. The print
    // options are texts, and an empty one counts as not set.
    printMaterialTable = "1";
    printFilePath = "1";
    printLogo = "0";
    printAllCurves.clear();
    wideAxis = 0;
    passingDecimals = 0;
    withoutMixture = 0;
    for (MixLineLayout& layout : layouts)
        layout = MixLineLayout();
}

void CMixFile::ReadLines(const std::vector<std::string>& lines)
{
    // The bookkeeping starts afresh, but materials are appended to those already present. Load
    // therefore begins with an empty mix.
    m_dropped.clear();
    m_taken = 0;
    for (const std::string& line : lines) {
        std::string value;
        bool taken = false;
        // The target changes only when the key matches, so a missing key keeps its default and a
        // repeated one takes the last line's value.
        auto single = [&](const char* key, std::string& target, bool wholeLine) {
            if (wholeLine ? MixFileKey::Value(line, key, value) : MixFileKey::FirstGroup(line, key, value)) {
                target = value;
                taken = true;
            }
        };
        // Texts a user typed are read up to the last "]", so that a "]" inside them survives.
        single("BEZEICHNUNG", designation, true);
        single("BEMERKUNG", remark, true);
        single("KOPFTEXT_LINKS", headerLeft, true);
        single("KOPFTEXT_RECHTS", headerRight, true);
        single("ALLEKURVENDRUCKEN", printAllCurves, false);
        single("MATERIALTABELLEDRUCKEN", printMaterialTable, false);
        single("DATEIPFADDRUCKEN", printFilePath, false);
        single("LOGODRUCKEN", printLogo, false);
        single("ANGELEGT_AM", created, false);
        single("ANFORDSTRING", requirementLine, true);
        single("SDM", materialRecord, true);
        if (MixFileKey::FirstGroup(line, "GRAF360", value)) {
            wideAxis = value == "1" ? 1 : 0;
            taken = true;
        }
        if (MixFileKey::FirstGroup(line, "OHNEMI", value)) {
            withoutMixture = value == "1" ? 1 : 0;
            taken = true;
        }
        if (MixFileKey::FirstGroup(line, "NKDURCHGANG", value)) {
            passingDecimals = qnum::ToInt(value);
            taken = true;
        }
        // The line counts as taken even if its value cannot be parsed; the layout then keeps what
        // it had.
        for (int i = 0; i < kMaxMaterials; ++i) {
            if (MixFileKey::FirstGroup(line, "MFARBE" + std::to_string(i), value)) {
                layouts[i].Parse(value);
                taken = true;
            }
        }
        // Written anew from the state on every save.
        if (MixFileKey::Is(line, "ZIELTURM") || MixFileKey::Is(line, "SOLLKURVEN")
            || MixFileKey::Is(line, "LISTCTRLDATEN"))
            taken = true;
        // A material beyond the twentieth is not taken and ends up among the dropped lines, as
        // does one that fails the checks below.
        if (MixFileKey::Is(line, "MATERIAL") && static_cast<int>(materials.size()) < kMaxMaterials) {
            const std::vector<std::string> groups = Groups(line.substr(9));
            // A first group ending in "|]" has no passings and is refused. The length check before
            // it keeps the index size - 2 valid.
            if (groups.size() >= 3 && groups[0].size() >= 3 && groups[0][groups[0].size() - 2] != '|') {
                CMaterial material;
                // The third group is handed over without its brackets, as FromText expects.
                material.FromText(groups[0], groups[1], groups[2].substr(1, groups[2].size() - 2));
                if (!material.sizes.empty() && !material.passings.empty()) {
                    materials.push_back(std::move(material));
                    taken = true;
                }
            }
        }
        // Blank lines count as neither taken nor dropped.
        if (taken)
            ++m_taken;
        else if (line.find_first_not_of(" \t") != std::string::npos)
            m_dropped.push_back(line);
    }
}

std::string CMixFile::ListDate(const std::string& created)
{
    // No date rather than "..20" from a stamp that lacks one.
    if (created.size() < 6)
        return std::string();
    auto part = [&](std::size_t pos) { return pos < created.size() ? created.substr(pos, 2) : std::string(); };
    // A stamp starting "240315" gives "15.03.2024".
    return part(4) + "." + part(2) + ".20" + part(0);
}

std::vector<std::string> CMixFile::WriteLines(const std::string& requirementText) const
{
    std::vector<std::string> lines = {
        "BEZEICHNUNG=[" + designation + "]",
        "ZIELTURM=[" + tower + "]",
        "ANFORDSTRING=[" + requirementLine + "]",
        "SDM=[" + materialRecord + "]",
        "SOLLKURVEN=[" + targetCurves + "]",
        "ANGELEGT_AM=[" + created + "]",
        "KOPFTEXT_LINKS=[" + headerLeft + "]",
        "KOPFTEXT_RECHTS=[" + headerRight + "]",
        "ALLEKURVENDRUCKEN=[" + printAllCurves + "]",
        "MATERIALTABELLEDRUCKEN=[" + printMaterialTable + "]",
        "DATEIPFADDRUCKEN=[" + printFilePath + "]",
        "LOGODRUCKEN=[" + printLogo + "]",
        std::string("GRAF360=[") + (wideAxis ? "1" : "0") + "]",
        "NKDURCHGANG=[" + std::to_string(passingDecimals) + "]",
        "BEMERKUNG=[" + remark + "]",
        std::string("OHNEMI=[") + (withoutMixture ? "1" : "0") + "]",
    };
    // All layouts are written, including those without a material, so their settings survive a
    // save.
    for (int i = 0; i < kMaxMaterials; ++i)
        lines.push_back("MFARBE" + std::to_string(i) + "=[" + layouts[i].ToText() + "]");
    for (const CMaterial& material : materials)
        lines.push_back("MATERIAL=" + material.ToText());
    lines.push_back("LISTCTRLDATEN=[" + designation + "|" + std::to_string(materials.size()) + "|" + ListDate(created)
                    + "|" + requirementText + "]");
    return lines;
}

CMixFile::ReadResult CMixFile::Load(const fs::path& path, std::string* error)
{
    *this = CMixFile();
    std::vector<std::string> lines;
    if (!FileIo::ReadTextLines(path, lines, error))
        return ReadResult::Unreadable;
    // Defaults are set only once the file has been read, so an unreadable one leaves the option
    // texts empty.
    SetDefaults();
    ReadLines(lines);
    // A file that is empty or holds only blank lines has nothing dropped and still counts as read.
    if (m_taken == 0 && !m_dropped.empty()) {
        // The dropped lines are moved out first, because resetting the object would erase them.
        std::vector<std::string> dropped = std::move(m_dropped);
        *this = CMixFile();
        m_dropped = std::move(dropped);
        return ReadResult::NotAMix;
    }
    return ReadResult::Read;
}

bool CMixFile::Save(const fs::path& path, const std::vector<std::string>& lines, std::string* error, FileOps& ops)
{
    return FileIo::WriteTextLines(path, lines, error, ops);
}

bool CMixFile::SaveNew(const fs::path& folder, std::time_t now, const std::vector<std::string>& lines,
                       fs::path& written, std::string* error, FileOps& ops)
{
    // An error here is not reported by itself; without the folder, the write below fails and
    // reports it.
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The name is passed as a function of the time, so the writer can ask for a later second's
    // name when one is in use.
    const auto name = [&folder](std::time_t t) { return folder / (MakeTimestampId(t) + ".qlm"); };
    return FileIo::WriteNewTextLines(name, now, lines, written, error, ops);
}

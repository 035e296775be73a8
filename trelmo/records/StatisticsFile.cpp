/*
 * Turns a choice of records into the text lines of a statistics file and writes them under a
 * time-stamped name into the "stat" folder. Both line builders fill a key map first, from the
 * filter's "|" parts, the first chosen record and the merged sieve tower, and then print it in a
 * fixed order, followed by one flag per test part and one "VERSUCH=" line per record. The material
 * form adds requirements from a reference record and rows computed over all values. The order of
 * filling matters, since later keys are built from earlier ones.
 */
#include "trelmo/records/StatisticsFile.h"

#include "common/CompactDate.h"
#include "common/StoredText.h"
#include "common/StringTool.h"
#include "common/kurve/MaterialRecord.h"
#include "common/platform/FileIo.h"
#include "common/platform/FileOps.h"
#include "common/platform/FileSystem.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/StatisticsRows.h"
#include "trelmo/records/StatisticsValues.h"
#include "trelmo/records/Versuch.h"

#include <cerrno>

namespace {

// A result that does not fit the 64 bytes makes strftime return 0, which gives an empty string
// here; the longest pattern used in this code needs 16 characters.
std::string LocalTime(std::time_t now, const char* pattern)
{
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[64];
    const std::size_t n = std::strftime(buffer, sizeof buffer, pattern, &local);
    return std::string(buffer, n);
}

// Looks up with find because operator[] would add the missing key and cannot be used on a const
// map. A key that was not set reads as empty.
std::string Value(const CStatisticsFile::KeyMap& keys, const std::string& key)
{
    const auto found = keys.find(key);
    return found == keys.end() ? std::string() : found->second;
}

// A key without a value still gets its line, as "KEY=", so the sequence of lines does not depend
// on the data.
void AddKey(std::vector<std::string>& lines, const CStatisticsFile::KeyMap& keys, const std::string& key)
{
    lines.push_back(key + "=" + Value(keys, key));
}

// The first part equal to "1" wins, in the order 6, 7, 8. WriteStatisticsHeader tests the same
// parts in the same order for the long text in PRUEFART, so the two must be changed together.
std::string TestKindText(const std::string& filter)
{
    if (CStringTool::GetField(filter, '|', 6) == "1")
        return kTextShortSelfMonitoring.german;
    if (CStringTool::GetField(filter, '|', 7) == "1")
        return kTextShortSiteDelivered.german;
    if (CStringTool::GetField(filter, '|', 8) == "1")
        return kTextShortSiteBuiltIn.german;
    return std::string();
}

// Joins nine parts with "|". The operator, plant, customer and material texts are taken from keys,
// so WriteStatisticsHeader must have run before, and MATERIAL must be set for the material form;
// otherwise these parts stay empty without any error.
std::string BrowserInfo(const CStatisticsFile::KeyMap& keys, const std::string& filter, bool material, std::time_t now)
{
    const std::string first = CStringTool::GetField(filter, '|', 4);
    const std::string last = CStringTool::GetField(filter, '|', 5);
    std::string day;
    std::string period = first + "-" + last;
    // The period form fills either the day or the period: filter dates A and A give "T|A||", A and
    // B give "T||A-B|". The material form keeps "A-A" as a period and leaves the day empty.
    if (!material) {
        const bool oneDay = last.empty() || last == first;
        day = oneDay ? first : std::string();
        period = oneDay ? std::string() : period;
    }
    return std::string(material ? "M" : "T") + "|" + day + "|" + period + "|"
        + (material ? Value(keys, "MATERIAL") : std::string()) + "|" + LocalTime(now, "%Y-%m-%d %H:%M") + "|"
        + Value(keys, "BETREIBER") + " / " + Value(keys, "WERK") + "|" + Value(keys, "KUNDE_BEZEICHNUNG") + "|"
        + Value(keys, "MATERIALART") + "|" + TestKindText(filter);
}

// The test part is needed when any chosen record holds it.
bool AnyHolds(const std::vector<const CVersuch*>& chosen, const std::string& key)
{
    // Stops at the first record that holds the key; an empty choice gives false.
    for (const CVersuch* record : chosen) {
        if (record->HasTestPartKey(key))
            return true;
    }
    return false;
}

// One tower for the whole choice: every record's values are later formatted against this merged
// text, not against the record's own tower.
std::string MergedTower(const std::vector<const CVersuch*>& chosen)
{
    std::vector<std::string> towers;
    for (const CVersuch* record : chosen)
        towers.push_back(record->GetFieldPart(Fld::SieveTower, Tower::Sizes));
    return CStatisticsValues::MergeSieveTowers(towers);
}

// Gives the middle piece of the material form's TYP: codes 0, 1 and 4 with a "0" in the second
// part tested give "MeKsonder", anything else "Msonder". An empty part does not count as "0".
std::string EigenKontrolle(const CVersuch& record)
{
    const std::string code = record.GetFieldPart(Fld::Basic, Basic::Code);
    const bool kind = code == "0" || code == "1" || code == "4";
    return kind && record.GetFieldPart(Fld::Basic, Basic::Unused3) == "0" ? "eK" : "";
}

} // namespace

const char* CStatisticsFile::Banner()
{
    return "trelmo - Statistikdaten";
}

// The order here is the order of the "IS_NOETIG_" lines in both forms. The list is built at the
// first call and lives until the program ends, so the reference stays valid.
const std::vector<std::string>& CStatisticsFile::TestPartKeys()
{
    static const std::vector<std::string> keys = {
        "VA_GRUND",         "VA_SIEBL",       "VA_KORNF",     "VA_PLATT",       "VA_ORGAN",
        "VA_BRUCH",         "VA_PETRO",       "VA_RCZUS",     "VA_WASSERG",     "VA_SANDEQ",
        "VA_FLIESSK",       "VA_ALKALI",      "VA_ROHDI",     "VA_WBS",         "VA_100MM",
        "VA_GS_KORNFORM",   "VA_GS_UMWELT",   "VA_GS_WASSER", "VA_GS_KRISTALL", "VA_GS_PLATTIGKEIT",
        "VA_GS_LAENGER100", "VA_GS_REINHEIT",
    };
    return keys;
}

// Fills the keys both forms share. Operator, plant, material kind and railway marks come from the
// first chosen record alone; the others are not compared with it. An empty choice leaves keys
// untouched.
void CStatisticsFile::WriteStatisticsHeader(const std::vector<const CVersuch*>& chosen, const std::string& filter,
                                            std::string typeText, KeyMap& keys, std::time_t now)
{
    if (chosen.empty())
        return;
    const CVersuch& first = *chosen.front();
    // "G" and "K" exclude each other, while "D" is added independently: "Tsonder" becomes
    // "TsonderGD" for a first record that is both ballast and railway material.
    if (first.IsGleisschotter())
        typeText += "G";
    else if (first.IsRailwayGrainMaterial())
        typeText += "K";
    if (first.IsRailwayMaterial())
        typeText += "D";
    keys["TYP"] = typeText;
    keys["DEBUG_FILTER"] = filter;
    keys["DATUMVON"] = FormatCompactDate(CStringTool::GetField(filter, '|', 4), CompactDateForm::IsoDateOnly);
    keys["DATUMBIS"] = FormatCompactDate(CStringTool::GetField(filter, '|', 5), CompactDateForm::IsoDateOnly);
    keys["MATERIALART"] = first.GetFieldPart(Fld::ListTexts, ListCol::MaterialKind);
    // When none of the three parts is "1", PRUEFART is not set and is printed empty by the period
    // form.
    if (CStringTool::GetField(filter, '|', 6) == "1")
        keys["PRUEFART"] = kTextSelfMonitoring.german;
    else if (CStringTool::GetField(filter, '|', 7) == "1")
        keys["PRUEFART"] = kTextSiteDelivered.german;
    else if (CStringTool::GetField(filter, '|', 8) == "1")
        keys["PRUEFART"] = kTextSiteBuiltIn.german;
    keys["BETREIBER"] = first.GetFieldPart(Fld::Basic, Basic::Operator);
    keys["BETREIBER_NR"] = first.GetFieldPart(Fld::Basic, Basic::OperatorNumber);
    keys["WERK"] = first.GetFieldPart(Fld::Basic, Basic::Plant);
    keys["WERK_NR"] = first.GetFieldPart(Fld::Basic, Basic::PlantNumber);
    keys["ERSTELLT_AM"] = LocalTime(now, "%Y-%m-%d");
    // Without a customer in the filter the name stays empty too, even if the first record has one:
    // the choice was then not limited to that customer.
    keys["KUNDE_ID"] = CStringTool::GetField(filter, '|', 9);
    keys["KUNDE_BEZEICHNUNG"] =
        keys["KUNDE_ID"].empty() ? std::string() : first.GetFieldPart(Fld::Basic, Basic::CustomerName);
}

// Returns no lines for an empty choice, as there is no first record to describe. The reference
// record supplies the requirements and target curves, the first chosen record the names and the
// material texts.
std::vector<std::string> CStatisticsFile::MaterialLines(const std::vector<const CVersuch*>& chosen,
                                                        const std::string& filter, const CVersuch& reference,
                                                        std::time_t now)
{
    std::vector<std::string> lines;
    if (chosen.empty())
        return lines;
    const CVersuch& first = *chosen.front();
    MaterialRecord material;
    ParseMaterialRecord(material, std::string(first.GetField(Fld::MaterialRecord)));

    KeyMap keys;
    keys["ANFORDERUNGS_STRING"] = std::string(reference.GetField(Fld::MaterialLine));
    keys["PORDEX_STRING"] = std::string(reference.GetField(Fld::MaterialRecord));
    keys["SOLLKURVEN"] = reference.GetSollkurven(true);
    keys["FORMATVERSION"] = "002";
    WriteStatisticsHeader(chosen, filter, "M" + EigenKontrolle(first) + "sonder", keys, now);
    keys["MATERIAL"] = first.GetFieldPart(Fld::MaterialTexts, Marks::Designation);
    // Replaces the PRUEFART that the header call took from the filter, so it must stay behind that
    // call. BROWSERINFO still shows the filter's test kind, because TestKindText reads the filter
    // and not this key.
    keys["PRUEFART"] = material.GetValue("SPEZ_3");
    keys["VORSCHRIFT"] = first.GetFieldPart(Fld::MaterialTexts, Marks::Standard);
    keys["BROWSERINFO"] = BrowserInfo(keys, filter, true, now);
    // Must be set before the values are formatted, since each record's line is built with it.
    keys["SIEBTURM"] = MergedTower(chosen);

    std::vector<std::string> values;
    for (const CVersuch* record : chosen)
        values.push_back(CStatisticsValues::FormatStatisticsTestValues(*record, keys["SIEBTURM"]));
    // The particle-shape requirement of the reference record's material marks a failing mean.
    const std::vector<std::string> shapeEntry = CStringTool::Split(
        reference.FindSecondaryTestEntry(reference.IsRailwayMaterial() ? "VA_GS_KORNFORM" : "VA_KORNF"), "|");
    // The requirement is part 1 of the entry, so "a|20|b" passes "20"; an entry with fewer than
    // two parts passes an empty text.
    const std::array<std::string, CStatisticsRows::RowCount> rows =
        CStatisticsRows::Compute(values, shapeEntry.size() > 1 ? shapeEntry[1] : std::string());

    lines.push_back(Banner());
    lines.push_back("DATA_START");
    for (const char* key :
         {"FORMATVERSION", "BROWSERINFO",  "TYP",         "BETREIBER",         "BETREIBER_NR", "WERK",
          "WERK_NR",       "MATERIAL",     "MATERIALART", "VORSCHRIFT",        "PRUEFART",     "ANFORDERUNGS_STRING",
          "PORDEX_STRING", "SOLLKURVEN",   "KUNDE_ID",    "KUNDE_BEZEICHNUNG", "DATUMVON",     "DATUMBIS",
          "ERSTELLT_AM",   "DEBUG_FILTER", "SIEBTURM"})
        AddKey(lines, keys, key);
    lines.emplace_back();
    for (const std::string& key : TestPartKeys()) {
        const bool needed = AnyHolds(chosen, key);
        lines.push_back("IS_NOETIG_" + key + "=" + (needed ? "1" : "0"));
        // The extra line stands directly behind its flag and only when the flag is "1". Its text
        // is part 1 of the entry in the first chosen record's material, not in the reference's.
        if (key == "VA_RCZUS" && needed) {
            const std::vector<std::string> entry = CStringTool::Split(material.FindSecondaryTestEntry("VA_RCZUS"), "|");
            lines.push_back("VA_RCZUS_MATERIALIEN=" + (entry.size() > 1 ? entry[1] : std::string()));
        }
    }
    for (const std::string& value : values)
        lines.push_back("VERSUCH=" + value);
    lines.emplace_back();
    // Labels and computed rows are paired by index, so this order must follow the row order of
    // CStatisticsRows. A missing label would be a null pointer, which std::string must not be
    // built from.
    const char* rowKeys[CStatisticsRows::RowCount] = {
        "S_MITTELWERT", "S_STANDARDABWEICHUNG", "S_VARIATIONSKOEFFIZIENT", "S_MINIMUM", "S_MAXIMUM", "S_STREUUNG"};
    for (int r = 0; r < CStatisticsRows::RowCount; ++r)
        lines.push_back(std::string(rowKeys[r]) + "=" + rows[static_cast<std::size_t>(r)]);
    lines.emplace_back();
    lines.push_back("DATA_STOP");
    return lines;
}

// Differs from the material form in its version "001", its blank lines between groups, and in
// having neither requirements nor computed rows. The values are therefore formatted while printing
// instead of being collected first.
std::vector<std::string> CStatisticsFile::PeriodLines(const std::vector<const CVersuch*>& chosen,
                                                      const std::string& filter, std::time_t now)
{
    std::vector<std::string> lines;
    if (chosen.empty())
        return lines;
    KeyMap keys;
    keys["FORMATVERSION"] = "001";
    WriteStatisticsHeader(chosen, filter, "Tsonder", keys, now);
    keys["BROWSERINFO"] = BrowserInfo(keys, filter, false, now);
    keys["SIEBTURM"] = MergedTower(chosen);

    const std::string empty;
    lines = {Banner(), empty, "DATA_START", empty};
    AddKey(lines, keys, "FORMATVERSION");
    lines.push_back(empty);
    AddKey(lines, keys, "BROWSERINFO");
    lines.push_back(empty);
    for (const char* key : {"TYP", "BETREIBER", "BETREIBER_NR", "WERK", "WERK_NR", "MATERIALART", "PRUEFART"})
        AddKey(lines, keys, key);
    lines.push_back(empty);
    AddKey(lines, keys, "KUNDE_ID");
    AddKey(lines, keys, "KUNDE_BEZEICHNUNG");
    lines.push_back(empty);
    AddKey(lines, keys, "DATUMVON");
    AddKey(lines, keys, "DATUMBIS");
    lines.push_back(empty);
    AddKey(lines, keys, "ERSTELLT_AM");
    lines.push_back(empty);
    AddKey(lines, keys, "DEBUG_FILTER");
    lines.push_back(empty);
    lines.push_back(empty);
    AddKey(lines, keys, "SIEBTURM");
    lines.push_back(empty);
    for (const std::string& key : TestPartKeys()) {
        lines.push_back("IS_NOETIG_" + key + "=" + (AnyHolds(chosen, key) ? "1" : "0"));
        lines.push_back(empty);
    }
    for (const CVersuch* record : chosen)
        lines.push_back("VERSUCH=" + CStatisticsValues::FormatStatisticsTestValues(*record, keys["SIEBTURM"]));
    lines.push_back(empty);
    lines.push_back("DATA_STOP");
    return lines;
}

bool CStatisticsFile::Write(const std::filesystem::path& dataFolder, char kind, const std::vector<std::string>& lines,
                            std::time_t now, std::filesystem::path& written, std::string* error)
{
    return Write(dataFolder, kind, lines, now, written, error, FileOps::System());
}

bool CStatisticsFile::Write(const std::filesystem::path& dataFolder, char kind, const std::vector<std::string>& lines,
                            std::time_t now, std::filesystem::path& written, std::string* error, FileOps& ops)
{
    // Cleared at once, so that a failure to create the folder cannot leave the path of an earlier
    // call behind.
    written.clear();
    const std::filesystem::path folder = dataFolder / "stat";
    if (!FileSystem::CreateFolder(folder, false, error)) {
        // The folder's creation leaves its own number; the two usual causes are set plainly.
        if (!FileSystem::FolderExists(dataFolder))
            errno = ENOENT;
        else if (FileSystem::Exists(folder))
            errno = ENOTDIR;
        return false;
    }
    // The name is handed over as a function of the time, not as a finished path, so that
    // WriteNewTextLines can form it for the time it needs. Kind 'M' gives "M", eight digits of the
    // date, "-", six digits of the local time and ".sta".
    const auto name = [&folder, kind](std::time_t t) {
        return folder / (std::string(1, kind) + LocalTime(t, "%Y%m%d-%H%M%S") + ".sta");
    };
    return FileIo::WriteNewTextLines(name, now, lines, written, error, ops);
}

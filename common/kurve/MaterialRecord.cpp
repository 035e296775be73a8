/*
 * Converts a material definition between its one-line form and a record of named values, and fills
 * in what its ID and name imply. One table says which keys lie in which brace group, and both the
 * parser and the formatter walk it, so the two directions agree. Parsing ends with the derivation
 * step, which may overwrite values just read, so a parsed line can differ from what the formatter
 * writes back. The derivation works on plain strings and can also be called without a record.
 */
#include "common/kurve/MaterialRecord.h"

#include "common/Numbers.h"
#include "common/StringTool.h"
#include "common/kurve/BuiltInMaterialText.h"
#include "common/kurve/BuiltInMaterials.h"
#include "common/kurve/RequirementToken.h"

#include <cstdio>
#include <ctime>

namespace {

// GetValue returns a reference, so a missing key needs an empty string that outlives the call.
const std::string kEmpty;

// The position of a key is its index in m_values, and kGroups refers to the same positions. A key
// inserted here shifts those after it, so both tables must change together.
const std::array<const char*, MaterialRecord::KeyCount> kKeys = {"ID",
                                                                 "BEZEICHNUNG",
                                                                 "SIEBTURM",
                                                                 "WTS",
                                                                 "CTIME",
                                                                 "MTIME",
                                                                 "ANZ_SIEBUNGEN",
                                                                 "X_VON",
                                                                 "X_BIS",
                                                                 "SPEZ_1",
                                                                 "SPEZ_2",
                                                                 "SPEZ_3",
                                                                 "GRUNDPR",
                                                                 "GRUNDPRDAT",
                                                                 "SIEBANFORDERUNGEN",
                                                                 "NEBENPRUEFUNGEN",
                                                                 "SIEBANFLINIEN"};

// How the keys spread over the groups 1..6 of the one-line form: group, first key, count.
struct GroupLayout
{
    // Counted from 0 over the whole line. Group 0 is the fixed "{0}" and holds no key, so the
    // table starts at 1.
    int group;
    int firstKey;
    int count;
    bool whole; // the group is one value, '|' included
};
// The rows cover the indexes 0 to 16 without gap or overlap. The third row, for example, takes
// five keys from index 9, SPEZ_1 to GRUNDPRDAT.
const GroupLayout kGroups[] = {{1, 0, 6, false}, {2, 6, 3, false}, {3, 9, 5, false},
                               {4, 14, 1, true}, {5, 15, 1, true}, {6, 16, 1, true}};

// Assigns and reports whether the value really changed.
bool Assign(std::string& target, const std::string& value)
{
    if (target == value)
        return false;
    target = value;
    return true;
}

// Position of part in text when it stands at position 1 or later, else npos: a regulation
// at the very start of a name is no suffix to move out.
std::size_t FindFromSecond(const std::string& text, const char* part)
{
    const std::size_t p = text.find(part);
    return (p != std::string::npos && p >= 1) ? p : std::string::npos;
}

} // namespace

const std::array<const char*, MaterialRecord::KeyCount>& MaterialRecord::Keys()
{
    return kKeys;
}

int MaterialRecord::KeyIndex(const std::string& key)
{
    for (int i = 0; i < KeyCount; ++i) {
        if (key == kKeys[static_cast<std::size_t>(i)])
            return i;
    }
    return -1;
}

const std::string& MaterialRecord::GetValue(const std::string& key) const
{
    const int index = KeyIndex(key);
    if (index >= 0)
        return m_values[static_cast<std::size_t>(index)];
    // A key outside the fixed seventeen lives in the map. It can be read back here but is not
    // written to the one-line form.
    const auto it = m_other.find(key);
    return it == m_other.end() ? kEmpty : it->second;
}

void MaterialRecord::SetValue(const std::string& key, const std::string& value)
{
    const int index = KeyIndex(key);
    if (index >= 0)
        m_values[static_cast<std::size_t>(index)] = value;
    else
        m_other[key] = value;
}

std::string MaterialRecord::FindSecondaryTestEntry(const std::string& key) const
{
    return FindSecondaryTestIn(GetValue("NEBENPRUEFUNGEN"), key);
}

void MaterialRecord::CompleteBuiltInFields()
{
    // The derivation changes its arguments in place, so it gets copies, and the record is written
    // only when it reports a change.
    std::string name = GetValue("BEZEICHNUNG");
    std::string spez1 = GetValue("SPEZ_1");
    std::string spez2 = GetValue("SPEZ_2");
    std::string spez3 = GetValue("SPEZ_3");
    std::string ctime = GetValue("CTIME");
    if (!DeriveMaterialSpecifications(GetValue("ID"), name, spez1, spez2, spez3, ctime))
        return;
    SetValue("BEZEICHNUNG", name);
    SetValue("SPEZ_1", spez1);
    SetValue("SPEZ_2", spez2);
    SetValue("SPEZ_3", spez3);
    SetValue("CTIME", ctime);
}

bool ParseMaterialRecord(MaterialRecord& record, const std::string& line)
{
    const auto& keys = MaterialRecord::Keys();
    for (const GroupLayout& layout : kGroups) {
        const std::string group = CStringTool::GetDelimitedField(line, "{", "}", layout.group);
        for (int k = 0; k < layout.count; ++k) {
            const char* key = keys[static_cast<std::size_t>(layout.firstKey + k)];
            // The last three groups hold lists whose entries use '|' themselves, so they are
            // stored uncut. Splitting them would keep only the text before the first '|'.
            record.SetValue(key, layout.whole ? group : CStringTool::GetField(group, '|', k));
        }
    }
    // Done before the completion step, which may replace the creation time with the date of a
    // regulation found in the name.
    if (record.GetValue("CTIME").empty())
        record.SetValue("CTIME", FormatStampAsDateTime(record.GetValue("ID")));
    record.CompleteBuiltInFields();
    return true;
}

std::string FormatMaterialRecord(const MaterialRecord& record)
{
    const auto& keys = MaterialRecord::Keys();
    // An empty record gives "{0}{|||||}{||}{||||}{}{}{}": separators are written for empty values
    // too, because the parser finds a field by its position.
    std::string line = "{0}";
    for (const GroupLayout& layout : kGroups) {
        line += '{';
        for (int k = 0; k < layout.count; ++k) {
            if (k > 0)
                line += '|';
            // Values are written without escaping. They must therefore hold no brace, and those of
            // groups 1 to 3 no '|', or later fields would move when the line is read again.
            line += record.GetValue(keys[static_cast<std::size_t>(layout.firstKey + k)]);
        }
        line += '}';
    }
    return line;
}

bool DeriveMaterialSpecifications(const std::string& id, std::string& name, std::string& spez1, std::string& spez2,
                                  std::string& spez3, std::string& ctime)
{
    // Stays false when each value assigned was there already, so a second run over finished texts
    // reports no change.
    bool changed = false;
    const std::string_view kind = BuiltInMaterialKind(id);

    if (spez1.empty() && name.find("Gleisschotter") != std::string::npos)
        changed |= Assign(spez1, kTextKindBallast.german);

    // Unlike the step before, these kinds replace a text that is already there.
    if (kind == "BK")
        changed |= Assign(spez1, kTextKindCrushed.german);
    else if (kind == "RK")
        changed |= Assign(spez1, kTextKindRounded.german);
    else if (kind == "RC")
        changed |= Assign(spez1, kTextKindRecycled.german);

    if (spez2.empty() && kind == "GS") {
        // The number is what follows "-GS-" in the ID. Only 1 to 6 stand for the regulation; other
        // numbers leave SPEZ_2 empty for the name to fill below.
        const int number = qnum::ToInt(id.substr(id.find("-GS-") + 4));
        if (number >= 1 && number <= 6)
            changed |= Assign(spez2, "DIN EN 13450 / DBS 918061");
    }

    if (spez3.empty() && (kind == "BK" || kind == "RK" || kind == "RC" || kind == "GS" || kind == "GSRC"))
        changed |= Assign(spez3, kTextFactoryControl.german);

    // A regulation written into the name (older definitions) moves to SPEZ_2.
    std::size_t p;
    // The longer pattern is tried before the shorter one it contains. In the other order the name
    // would keep its "*3* " and the creation time would not be set. The regulation starts 4
    // characters after the mark and is 25 long. What the name says replaces a SPEZ_2 set earlier.
    if ((p = FindFromSecond(name, "*3* DIN EN 13450 / DBS 918061 August 2006")) != std::string::npos) {
        changed |= Assign(spez2, name.substr(p + 4, 25));
        changed |= Assign(name, name.substr(0, p));
        changed |= Assign(ctime, "2006-08-01");
    } else if ((p = FindFromSecond(name, "DIN EN 13450 / DBS 918061")) != std::string::npos) {
        changed |= Assign(spez2, name.substr(p, 25));
        changed |= Assign(name, name.substr(0, p));
    } else if ((p = FindFromSecond(name, "*2* DBS 918 061 August 2006")) != std::string::npos) {
        changed |= Assign(spez2, "DBS 918 061");
        changed |= Assign(name, name.substr(0, p));
        changed |= Assign(ctime, "2006-08-01");
    } else if ((p = FindFromSecond(name, "DBS 918 061")) != std::string::npos) {
        changed |= Assign(spez2, "DBS 918 061");
        changed |= Assign(name, name.substr(0, p));
    }

    // Takes off a mark that is still in the name because no regulation pattern matched. A name
    // that begins with the mark is left alone, as cutting there would empty it.
    if (kind == "GS" || kind == "GSRC") {
        std::size_t mark = FindFromSecond(name, "*3*");
        if (mark == std::string::npos)
            mark = FindFromSecond(name, "*2*");
        if (mark != std::string::npos)
            changed |= Assign(name, name.substr(0, mark));
    }
    return changed;
}

std::string FormatStampAsDateTime(const std::string& id)
{
    const std::string stamp = CStringTool::GetField(id, '-', 1);
    // The exact length tells a stamp from other ID parts, and it makes the fixed positions below
    // valid. The part "060801123045678" gives "2006-08-01 12:30". The characters are not checked
    // to be digits.
    if (stamp.size() != 15)
        return std::string();
    return "20" + stamp.substr(0, 2) + "-" + stamp.substr(2, 2) + "-" + stamp.substr(4, 2) + " " + stamp.substr(6, 2)
        + ":" + stamp.substr(8, 2);
}

std::string FormatNowTimestamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills the caller's own structure instead of the shared one of localtime. Its years count
    // from 1900 and its months from 0, hence the additions below.
    localtime_r(&now, &local);
    char text[64];
    std::snprintf(text, sizeof text, "%d-%02d-%02d %02d:%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min);
    return text;
}

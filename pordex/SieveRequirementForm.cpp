/*
 * Holds the state of the form for one sieve requirement: Open splits a stored row into fields, the
 * setters and enabled checks follow the chosen relation, and Finish builds the row again. The
 * relation is an index shared by Relations, kCodes and the comparisons with 4 (a range) and 5
 * (equal). Names are kept in one wording and shown in another, while line names travel as one "|"
 * list that is updated when the line changes and on Finish.
 */
#include "pordex/SieveRequirementForm.h"

#include "common/NumberText.h"
#include "common/TypedNumber.h"
#include "common/StoredText.h"
#include "common/StringTool.h"
#include "common/Translate.h"

#include <algorithm>

namespace {

// In the order of Relations(). Index 4, the range, has no code because its limit is written as two
// numbers, "5-20".
const char* const kCodes[] = {"LT", "LE", "GT", "GE", "", "EQ"};

// An empty value, or one that is no number, counts as -1: OK stays disabled.
double ValueOrMinusOne(const std::string& text)
{
    const TypedNumber::Reading reading = TypedNumber::Read(text);
    return reading.verdict == TypedNumber::Verdict::Number ? reading.value : -1.0;
}

} // namespace

std::vector<std::string> SieveRequirementForm::OfferedNames(const std::string& kept)
{
    // Before the user has typed any: the two names kept as every kept list keeps them.
    const std::string list = kept.empty() ? kTextOversize.german + std::string("|") + kTextUndersize.german : kept;
    std::vector<std::string> names;
    for (int i = 0; i < CStringTool::GetFieldCount(list, '|'); ++i) {
        const std::string entry = CStringTool::GetField(list, '|', i);
        if (entry.empty())
            continue;
        // Brought to the kept wording first, so that a German entry and its translation give the
        // same shown name and are offered once.
        const std::string shown = ShownWord(KeptWord(entry, kRequirementNames), kRequirementNames);
        if (std::find(names.begin(), names.end(), shown) == names.end())
            names.push_back(shown);
    }
    return names;
}

// The chosen name goes first and the offered ones follow without repeats, so choosing B from A, B
// puts B before A. Blank names are dropped, and at 100 names the last ones fall away.
std::string SieveRequirementForm::KeptNames(const std::string& chosen, const std::vector<std::string>& offered)
{
    std::vector<std::string> kept;
    auto keep = [&kept](const std::string& name) {
        const std::string word = KeptWord(name, kRequirementNames);
        if (!CStringTool::Trimmed(word, " ").empty() && kept.size() < 100
            && std::find(kept.begin(), kept.end(), word) == kept.end())
            kept.push_back(word);
    };
    keep(chosen);
    for (const std::string& name : offered)
        keep(name);
    std::string list;
    for (const std::string& word : kept)
        list += (list.empty() ? "" : "|") + word;
    return list;
}

const std::vector<std::string>& SieveRequirementForm::Relations()
{
    static const std::vector<std::string> relations = {"<", "<=", ">", ">=", "-", "="};
    return relations;
}

void SieveRequirementForm::Open(const std::string& row, const std::string& lineNames)
{
    m_lineNames = lineNames;
    *this = SieveRequirementForm();
    // Assigned after the reset, which replaces this member too; the lookup of lineName below needs
    // it.
    m_lineNames = lineNames;
    name = " ";
    if (!row.empty()) {
        const SieveRequirementRow r = SieveRequirementRow::Parse(row);
        sieve1 = r.sieve1;
        const std::string& limit = r.limit;
        // The search starts at the second character, so a leading minus sign is not taken for the
        // dash of a range. "20_LE" goes this way and gives the value 20 with index 1.
        if (limit.find('-', 1) == std::string::npos) {
            value = limit.substr(0, limit.find('_'));
            const std::string after = limit.size() > 1 ? limit.substr(1) : std::string();
            // Index 4 is left out: its empty code would be found in every text.
            static const int order[] = {0, 1, 2, 3, 5}; // LT LE GT GE EQ
            for (int index : order) {
                if (after.find(kCodes[index]) != std::string::npos) {
                    m_relation = index;
                    break;
                }
            }
        } else {
            // "5-20" gives lower 5 and value 20.
            const std::size_t dash = limit.find('-', 1);
            lower = limit.substr(0, dash);
            value = limit.substr(dash + 1);
            m_relation = 4;
        }
        // A name the programs wrote is stored in German and shown in the window's language.
        name = r.name.empty() ? " " : ShownWord(r.name, kRequirementNames);
        draw = r.draw;
        residue = r.residue;
        evaluate = r.evaluate;
        category = r.category;
        sieve2 = r.sieve2;
        m_line = r.line;
    }
    lineName = m_line > 0 ? CStringTool::GetField(m_lineNames, '|', m_line) : std::string();
    // Applies the relation's side effects to the fields just read, so an opened "=" row also gets
    // 100 and no residue.
    if (m_relation >= 0)
        SetRelation(m_relation);
}

void SieveRequirementForm::SetRelation(int index)
{
    m_relation = index;
    // "=" fixes the value at 100, which ValueReadOnly then protects from typing.
    if (index == 5) {
        value = "100";
        residue = false;
    }
}

bool SieveRequirementForm::LowerEnabled() const
{
    return m_relation == 4;
}

bool SieveRequirementForm::ValueReadOnly() const
{
    return m_relation == 5;
}

bool SieveRequirementForm::ResidueChoiceEnabled() const
{
    return sieve2.empty() && m_relation != 5;
}

bool SieveRequirementForm::OkEnabled() const
{
    // A row without a sieve could never be drawn or evaluated on a logarithmic axis.
    if (m_relation < 0 || sieve1.empty())
        return false;
    const double v = ValueOrMinusOne(value);
    // A range needs 0 <= lower < value <= 100, so 5 and 20 pass but 20 and 20 do not. An
    // unreadable number counts as -1 and fails either test.
    if (m_relation == 4) {
        const double lo = ValueOrMinusOne(lower);
        return lo >= 0.0 && lo < v && v <= 100.0;
    }
    return v >= 0.0 && v <= 100.0;
}

void SieveRequirementForm::SetLine(int line)
{
    if (m_line > 0)
        CStringTool::SetField(m_lineNames, '|', m_line, CleanRequirementName(lineName));
    m_line = line < 0 ? 0 : line;
    lineName = m_line > 0 ? CStringTool::GetField(m_lineNames, '|', m_line) : std::string();
}

bool SieveRequirementForm::Finish(std::string& row, std::string& lineNames, std::string& error)
{
    // Checked before anything is written, so a refusal leaves row and lineNames untouched. Equal
    // sieves are refused too.
    if (!sieve2.empty() && ParseDouble(sieve1) >= ParseDouble(sieve2)) {
        error = TranslatedText(7060, "Das zweite Sieb muss größer sein, als das erste!");
        return false;
    }
    SieveRequirementRow r;
    r.sieve1 = sieve1;
    // The reverse of Open: "5-20" for a range, "20_LE" for a single limit.
    r.limit = m_relation == 4 ? lower + "-" + value : value + "_" + (m_relation >= 0 ? kCodes[m_relation] : "");
    r.name = KeptWord(name, kRequirementNames);
    r.draw = draw;
    // A second sieve leaves no choice: the share between them is a passing.
    r.residue = residue && sieve2.empty() && m_relation != 5;
    r.evaluate = evaluate;
    r.category = category;
    r.sieve2 = sieve2;
    r.line = m_line;
    row = r.Format();
    if (m_line > 0)
        CStringTool::SetField(m_lineNames, '|', m_line, CleanRequirementName(lineName));
    lineNames = m_lineNames;
    return true;
}

// Keeps digits and the first comma or point, written as a point, and drops the rest: "16 mm"
// becomes "16.0", "2,5" becomes "2.5" and ",063" becomes "0.063". Text without a digit gives an
// empty sieve, which keeps OK disabled when it is the first one.
std::string SieveRequirementForm::CleanSieve(const std::string& text)
{
    std::string out;
    bool point = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            out += c;
        } else if ((c == ',' || c == '.') && !point) {
            out += '.';
            point = true;
        }
    }
    if (out.find_first_of("0123456789") == std::string::npos)
        return std::string();
    if (!point)
        out += ".0";
    if (!out.empty() && out[0] == '.')
        out = "0" + out;
    return out;
}

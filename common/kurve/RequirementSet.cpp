/*
 * Keeps two lines of separated text and answers questions about them by field position. Set stores
 * both, builds the sieve list at once and empties the caches; ReadMaterialRows cuts the rows and
 * legend texts out of the material line when they are first asked for. The requirement getters
 * read through Field and find a token's place in the kind tables or by arithmetic. The choice made
 * with SetAlternative outlives Set and affects the token of kind 2.
 */
#include "common/kurve/RequirementSet.h"

#include "common/Numbers.h"
#include "common/StringTool.h"
#include "common/kurve/RequirementToken.h"

namespace {

// Where a kind's sieve text and token stand in the requirement line. A
// negative sieve field means the fixed sieve text.
struct PointKind
{
    int kind;
    int sieveField;
    const char* fixedSieve;
    int tokenField;
};

// Kinds are looked up by value, so gaps do no harm, and no kind here occurs in kSingleKinds as
// well. Kind 10 has neither a sieve field nor a fixed text and yields an empty sieve.
const PointKind kPointKinds[] = {
    {0, -1, "0.09", 27}, {1, -1, "0.02", 31}, {2, -1, "0.063", 32}, {3, 34, "", 35},
    {4, 37, "", 38},     {5, 40, "", 41},     {6, 43, "", 44},      {7, 46, "", 47},
    {8, 49, "", 50},     {9, 59, "", 60},     {10, -1, "", 57},     {11, 66, "", 67},
    {12, 64, "", 65},    {26, 82, "", 83},    {28, 86, "", 87},     {29, 88, "", 89},
};

struct SingleKind
{
    int kind;
    int tokenField;
};

const SingleKind kSingleKinds[] = {
    {20, 52}, {21, 81}, {22, 80}, {23, 54}, {24, 55}, {25, 84}, {27, 85},
};

// The kind whose token may hold two alternatives "a/b".
const int kAlternativeKind = 2;

// Here field is the whole text and token the chosen part, so a '#' in one alternative voids the
// other too.
bool HoldsRequirement(const std::string& field, const std::string& token)
{
    return !token.empty() && field.find('#') == std::string::npos;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string RightTrimmed(std::string text)
{
    const std::size_t last = text.find_last_not_of(" \t\r\n\v\f");
    text.erase(last == std::string::npos ? 0 : last + 1);
    return text;
}

} // namespace

bool RequirementSet::Set(const std::string& requirementLine, const std::string& materialLine)
{
    m_requirementLine = requirementLine;
    m_materialLine = materialLine;
    // Both caches belong to the previous material: a set reused for a line
    // without material must not keep the old legend.
    m_rows.clear();
    m_lineTexts.clear();

    std::string list;
    // Empty fields are skipped, so each ';' in the list stands between two sizes, which
    // GetSieveCount relies on: "0,063", "" and "2" give "0,063;2" and a count of 2.
    for (int i = 8; i <= 24; ++i) {
        const std::string field = Field(i);
        if (!field.empty())
            list += field + ";";
    }
    // Calling pop_back on an empty string is undefined, hence the check.
    if (!list.empty())
        list.pop_back();
    m_sieveList = RightTrimmed(list);
    return true;
}

std::string RequirementSet::Field(int index) const
{
    return CStringTool::GetField(m_requirementLine, ';', index);
}

bool RequirementSet::GetRequirementWithLabel(int kind, std::string& sieve, std::string& token) const
{
    for (const PointKind& k : kPointKinds) {
        if (k.kind != kind)
            continue;
        sieve = k.sieveField < 0 ? std::string(k.fixedSieve) : Field(k.sieveField);
        const std::string field = Field(k.tokenField);
        token = field;
        // A field "3,0_LE/5,0_LE" gives "3,0_LE", or "5,0_LE" once the alternative is set.
        if (kind == kAlternativeKind && field.find('/') != std::string::npos)
            token = CStringTool::GetField(field, '/', m_alternative ? 1 : 0);
        return HoldsRequirement(field, token);
    }
    return HoldsRequirement(token, token);
}

bool RequirementSet::GetRequirement(int kind, std::string& token) const
{
    for (const SingleKind& k : kSingleKinds) {
        if (k.kind == kind) {
            token = Field(k.tokenField);
            return HoldsRequirement(token, token);
        }
    }
    return HoldsRequirement(token, token);
}

bool RequirementSet::GetTripleRequirement(int n, std::string& a, std::string& b, std::string& c) const
{
    // Beyond the four triples the fields belong to other kinds.
    if (n < 0 || n > 3) {
        a.clear();
        b.clear();
        c.clear();
        return false;
    }
    // The last triple, n = 3, reads fields 77 to 79; field 80 already belongs to kind 22.
    a = Field(68 + 3 * n);
    b = Field(69 + 3 * n);
    c = Field(70 + 3 * n);
    return HoldsRequirement(a, a);
}

bool RequirementSet::HasTripleRequirements() const
{
    // The first field of each triple decides, compared with exactly "#".
    return !(Field(68) == "#" && Field(71) == "#" && Field(74) == "#" && Field(77) == "#");
}

bool RequirementSet::HasAlternatives() const
{
    const std::string heading = Field(1);
    const std::size_t slash = heading.find('/');
    if (slash == std::string::npos)
        return false;
    // A digit before the slash calls for a look behind it: "0/2" has digits on both sides and is a
    // size, while "0/B" names alternatives.
    if (slash > 0 && IsDigit(heading[slash - 1]))
        return slash + 1 >= heading.size() || !IsDigit(heading[slash + 1]);
    return true;
}

int RequirementSet::GetSieveCount() const
{
    if (m_sieveList.empty())
        return 0;
    return CStringTool::CountChar(m_sieveList, ';') + 1;
}

std::string RequirementSet::GetWTS() const
{
    const std::string group = CStringTool::GetDelimitedField(m_materialLine, "{", "}", 1);
    return CStringTool::GetField(group, '|', 3);
}

void RequirementSet::ReadMaterialRows() const
{
    // Const getters come through here and write the mutable members, so one set must not be read
    // by two threads at once. When group 4 is empty, the lookup is repeated on the next call.
    if (!m_rows.empty() || m_materialLine.empty())
        return;
    m_rows = CStringTool::GetDelimitedField(m_materialLine, "{", "}", 4);
    m_lineTexts = CStringTool::GetDelimitedField(m_materialLine, "{", "}", 6);
}

// The reference points at the cache itself, so its text changes with the next Set.
const std::string& RequirementSet::GetSieveRequirements() const
{
    ReadMaterialRows();
    return m_rows;
}

const std::string& RequirementSet::GetLineTexts() const
{
    ReadMaterialRows();
    return m_lineTexts;
}

int RequirementSet::GetSieveRowCount() const
{
    const std::string& rows = GetSieveRequirements();
    return rows.empty() ? 0 : CStringTool::GetFieldCount(rows, '@');
}

bool RequirementSet::GetSieveRow(int index, std::string& sieve1, std::string& sieve2, std::string& limit,
                                 std::string& name, bool& retained, bool& evaluate, std::string& text,
                                 int& lineNumber) const
{
    const std::string row = CStringTool::GetField(GetSieveRequirements(), '@', index);
    // On an empty row the outputs stay as passed.
    if (row.empty())
        return false;
    sieve1 = CStringTool::GetField(row, '|', 0);
    limit = CStringTool::GetField(row, '|', 1);
    name = CStringTool::GetField(row, '|', 2);
    // The two flags lean opposite ways: retained needs an explicit "1", evaluate holds for
    // everything but "0".
    retained = CStringTool::GetField(row, '|', 4) == "1";
    evaluate = CStringTool::GetField(row, '|', 5) != "0";
    text = CStringTool::GetField(row, '|', 6);
    sieve2 = CStringTool::GetField(row, '|', 7);
    lineNumber = qnum::ToInt(CStringTool::GetField(row, '|', 8));
    if (lineNumber < 0)
        lineNumber = 0;
    return true;
}

std::string RequirementSet::FindSecondaryRequirement(const std::string& key) const
{
    return FindSecondaryTestEntry(m_materialLine, key);
}

std::string RequirementSet::FormatRequirementText(int kind) const
{
    std::string text;
    switch (kind) {
    case 0:
        text = Field(1) + " " + Field(5) + "       (" + Field(4) + ")       " + Field(6);
        break;
    case 1:
        text = Field(1) + " " + Field(5) + " (" + Field(4) + ") " + Field(6);
        break;
    case 3:
        text = Field(2) + " " + Field(6) + " " + Field(7) + " (" + Field(5) + ") ";
        break;
    default:
        return std::string();
    }
    // An empty bracketed field leaves "()", which goes while the blanks around it stay: "A B () C"
    // keeps two blanks between B and C.
    CStringTool::FindReplace(text, "()", "", true);
    return text;
}

/*
 * Builds the text columns of the ballast sieve table from ";"-joined lists and from requirement
 * groups in braces. The fraction and sieve labels come first; the sieve labels then select, by
 * exact text, the requirement group for each row, so both steps have to spell a size the same way.
 * The functions keep no state between calls and hand results back through their string parameters,
 * which they clear first.
 */
#include "trelmo/report/BallastSieveColumns.h"

#include "common/StringTool.h"
#include "trelmo/report/ReportDrawing.h"

#include <map>
#include <vector>

namespace {

std::vector<std::string> LeadingFields(const std::string& list)
{
    std::vector<std::string> fields;
    const int count = CStringTool::GetFieldCount(list, ';');
    for (int i = 0; i < count; ++i) {
        std::string field = CStringTool::GetField(list, ';', i);
        if (field.empty())
            break;
        fields.push_back(field);
    }
    return fields;
}

// Turns "63.0" into "63". Text holding "0.063" is passed over, since the replacement would make
// "063" of it.
std::string WithoutPointZero(std::string text)
{
    if (text.find("0.063") == std::string::npos)
        CStringTool::FindReplace(text, ".0", "", true);
    return text;
}

std::string Join(const std::vector<std::string>& entries)
{
    std::string text;
    for (std::size_t i = 0; i < entries.size(); ++i)
        text += (i ? ";" : "") + entries[i];
    return text;
}

// The groups of a text "{...}{...}" up to the first empty one.
std::vector<std::string> Groups(const std::string& text)
{
    std::vector<std::string> groups;
    for (int n = 0;; ++n) {
        std::string group = CStringTool::GetDelimitedField(text, "{", "}", n);
        if (group.empty())
            break;
        groups.push_back(group);
    }
    return groups;
}

} // namespace

void BuildBallastFractionLabels(const std::string& sieves, std::string& fractionLabels, std::string& sieveLabels)
{
    const std::vector<std::string> a = LeadingFields(sieves);
    fractionLabels.clear();
    sieveLabels.clear();
    const std::size_t m = a.size();
    if (m == 0)
        return;
    // Sizes run from coarse to fine with the pan last: "63;50;0" gives the fractions "> 63;50 -
    // 63;0" and the sieve labels "63;50;", where the final ";" stands for the pan's empty label.
    std::vector<std::string> f(m);
    std::vector<std::string> s = a;
    f[0] = "> " + a[0];
    for (std::size_t i = 1; i + 1 < m; ++i)
        f[i] = a[i] + " - " + a[i - 1];
    if (m > 1)
        f[m - 1] = a[m - 1];
    s[m - 1].clear();
    for (std::size_t i = 0; i < m; ++i) {
        f[i] = WithoutPointZero(f[i]);
        s[i] = WithoutPointZero(s[i]);
    }
    fractionLabels = Join(f);
    sieveLabels = Join(s);
}

std::string ToSymbolComparison(const std::string& text)
{
    std::string out = text;
    // The Symbol face shows byte 0xA3 as "≤" and 0xB3 as "≥".
    CStringTool::FindReplace(out, "<=", "\xC2\xA3", true);
    CStringTool::FindReplace(out, ">=", "\xC2\xB3", true);
    return out;
}

void BuildBallastRequirementColumns(const std::string& sieveLabels, const std::string& groups,
                                    std::string& requirements, std::string& verdicts)
{
    static const char* const kSieves[] = {"90", "80", "63", "50", "40", "31.5", "22.4", "0.5", "0.063"};
    std::map<std::string, std::string> bySieve;
    for (const std::string& group : Groups(groups)) {
        const std::string sieve = CStringTool::GetField(group, '@', 1);
        // The comparison is by text, so a range such as "31.5-50" is passed over here;
        // FindRangeRequirementGroup picks that kind out.
        for (const char* known : kSieves) {
            if (sieve == known)
                bySieve[sieve] = group;
        }
    }
    requirements.clear();
    verdicts.clear();
    // A ";" follows each label, the last included. Labels "63;50;" thus give two filled entries
    // and an empty third one, in step with the pan's row.
    for (const std::string& label : LeadingFields(sieveLabels)) {
        const auto found = bySieve.find(label);
        if (found != bySieve.end()) {
            requirements += ToSymbolComparison(CStringTool::GetField(found->second, '@', 3));
            verdicts += CStringTool::GetField(found->second, '@', 4) == "2" ? MakeTranslatedText(6004, " Ja ")
                                                                            : MakeTranslatedText(6001, "nein");
        }
        requirements += ";";
        verdicts += ";";
    }
}

std::string FindRangeRequirementGroup(const std::string& groups)
{
    for (const std::string& group : Groups(groups)) {
        const std::string sieve = CStringTool::GetField(group, '@', 1);
        const std::size_t dash = sieve.find('-');
        if (dash != std::string::npos && dash > 0)
            return group;
    }
    return std::string();
}

/*
 * Reads limit tokens such as "50_GE" or "0-5", judges measured values against them and turns them
 * into display texts and diagram markers. Judging, StatesLimit, IsInvertedRange and the markers
 * share one start: NormalisedToken, then the part before the first '_', then RangeDash to tell a
 * range from a single number. The secondary-test functions build on one another, from the entry
 * list through the prefix search to the lookup in a material line. Nothing is kept between calls.
 */
#include "common/kurve/RequirementToken.h"

#include "common/NumberText.h"
#include "common/Numbers.h"
#include "common/StringTool.h"
#include "common/platform/MessageBoxHandler.h"

namespace {

// Shown once per evaluation of an inverted range; the literal is not translated.
const char* const kInvertedRangeMessage = "Error 5137";

// "_Z" is only a marker for the editors; "," is the decimal mark of many tokens.
std::string NormalisedToken(const std::string& token)
{
    std::string t(token);
    CStringTool::FindReplace(t, "_Z", "", true);
    for (char& c : t) {
        if (c == ',')
            c = '.';
    }
    return t;
}

// A number at the start of text; false when there is none.
bool ReadNumber(const std::string& text, double& value)
{
    const qnum::ScanResult scan = qnum::ScanDouble(text);
    value = scan.value;
    return scan.used > 0;
}

// Position of the '-' that makes a range, or -1. A leading '-' is a sign.
int RangeDash(const std::string& limit)
{
    // The search starts at index 1: "0-5" gives 1, "-5-10" gives 2 and "-5" gives -1.
    return CStringTool::FindChar(limit, '-', 1);
}

// The bounds of a range limit around its dash. A bound without a number reads 0, so "30-" is
// the inverted range 30 to 0: reported and never met, rather than silently no requirement.
void RangeBounds(const std::string& limit, int dash, double& lo, double& hi)
{
    if (!ReadNumber(limit.substr(0, dash), lo))
        lo = 0.0;
    if (!ReadNumber(limit.substr(dash + 1), hi))
        hi = 0.0;
}

} // namespace

// Takes the same path as the range branch of EvaluateRequirement but shows no message, so it can
// be asked without judging a value.
bool IsInvertedRange(const std::string& token)
{
    const std::string limit = CStringTool::GetField(NormalisedToken(token), '_', 0);
    const int dash = RangeDash(limit);
    if (dash < 0)
        return false;
    double lo = 0.0;
    double hi = 0.0;
    RangeBounds(limit, dash, lo, hi);
    return lo > hi;
}

int EvaluateRequirement(const std::string& token, const std::string& measured)
{
    if (token.empty() || measured.empty())
        return RequirementNone;
    double value = 0.0;
    // A text without a number (a "-" or a remark) is no measured value: judging
    // it as 0 would pass every upper limit.
    if (!ReadNumber(measured, value))
        return RequirementNone;

    const std::string t = NormalisedToken(token);
    const std::string limit = CStringTool::GetField(t, '_', 0);

    const int dash = RangeDash(limit);
    // Ranges are settled before the operators, so a suffix plays no part in them. "30-65_R" gives
    // 30 and 65, and a measured 65 is met because both ends count.
    if (dash >= 0) {
        double lo = 0.0;
        double hi = 0.0;
        RangeBounds(limit, dash, lo, hi);
        // The message does not end the judging: with lo above hi no value can pass the test below.
        if (lo > hi)
            ShowMessage(kInvertedRangeMessage, std::string(), MsgOk);
        return lo <= value && value <= hi ? RequirementMet : RequirementNotMet;
    }

    // "_EQ" means all passing: the number in front of it is not compared.
    if (t.find("_LE") == std::string::npos && t.find("_LT") == std::string::npos && t.find("_GE") == std::string::npos
        && t.find("_GT") == std::string::npos) {
        if (t.find("_EQ") == std::string::npos)
            return RequirementNone;
        // The bound just under 100 leaves room for rounding: 100 is met, 99.9 is not.
        return value > 99.99999 ? RequirementMet : RequirementNotMet;
    }

    double v = 0.0;
    if (!ReadNumber(limit, v))
        return RequirementNone;
    bool met = false;
    // "3,0_LT_D" is normalised to "3.0_LT_D" and v is 3: a measured 2.9 is met and 3 is not, while
    // "_LE" would accept 3.
    if (t.find("_LE") != std::string::npos)
        met = value <= v;
    else if (t.find("_LT") != std::string::npos)
        met = value < v;
    else if (t.find("_GE") != std::string::npos)
        met = value >= v;
    else
        met = value > v;
    return met ? RequirementMet : RequirementNotMet;
}

// The tests must keep the order used in EvaluateRequirement, or the two disagree about which
// tokens count: first the range, then "_EQ" without a comparison, then a comparison, which needs
// its number.
bool StatesLimit(const std::string& token)
{
    if (token.empty())
        return false;
    const std::string t = NormalisedToken(token);
    const std::string limit = CStringTool::GetField(t, '_', 0);
    if (RangeDash(limit) >= 0)
        return true;
    if (t.find("_LE") == std::string::npos && t.find("_LT") == std::string::npos && t.find("_GE") == std::string::npos
        && t.find("_GT") == std::string::npos)
        return t.find("_EQ") != std::string::npos;
    double v = 0.0;
    return ReadNumber(limit, v);
}

bool IsRequirementMet(const std::string& token, const std::string& measured)
{
    return EvaluateRequirement(token, measured) == RequirementMet;
}

std::vector<std::string> SecondaryTestEntries(const std::string& tests)
{
    std::vector<std::string> entries;
    for (int i = 0;; ++i) {
        std::string entry = CStringTool::GetDelimitedField(tests, "[", "]", i);
        if (entry.empty())
            return entries;
        entries.push_back(std::move(entry));
    }
}

std::string FindSecondaryTestIn(const std::string& tests, const std::string& prefix)
{
    for (std::string& entry : SecondaryTestEntries(tests)) {
        // An entry shorter than prefix compares unequal. An empty prefix matches the first entry,
        // which is why FindSecondaryTestEntry turns an empty key away. The entry can be moved out
        // because the list is a temporary of this loop.
        if (entry.compare(0, prefix.size(), prefix) == 0)
            return std::move(entry);
    }
    return std::string();
}

std::string FindSecondaryTestEntry(const std::string& materialLine, const std::string& key)
{
    if (key.empty())
        return std::string();
    return FindSecondaryTestIn(CStringTool::GetDelimitedField(materialLine, "{", "}", 5), key);
}

std::string SortNumberListDescending(const std::string& list)
{
    return SortFieldListDescending(list, ";");
}

std::string SortNumberListAscending(const std::string& list)
{
    return SortNumberList(list, ";");
}

std::string FormatRequirementNumber(const std::string& text)
{
    if (text.empty() || text.find('#') != std::string::npos)
        return text;
    // A dash anywhere leads here, before the text is read as one number: "30-65_R" gives "30-65".
    if (text.find('-') != std::string::npos)
        return CStringTool::GetField(text, '_', 0);
    std::string number = qnum::FormatFixed(ParseDouble(text), 1);
    for (char& c : number) {
        if (c == '.')
            c = ',';
    }
    return number;
}

std::vector<RequirementMarker> ComputeRequirementMarkers(double sieveSize, const std::string& token)
{
    std::vector<RequirementMarker> markers;
    if (token.find('#') != std::string::npos)
        return markers;
    const std::string t = NormalisedToken(token);
    const std::string value = CStringTool::GetField(t, '_', 0);

    const int dash = RangeDash(value);
    if (dash >= 0) {
        double lo = 0.0;
        double hi = 0.0;
        // Unlike in RangeBounds, a bound without a number does not read 0: the whole range then
        // gives no marker.
        if (!ReadNumber(value.substr(0, dash), lo) || !ReadNumber(value.substr(dash + 1), hi))
            return markers;
        if (CStringTool::GetField(t, '_', 1) == "R") {
            // Mirroring at 100 swaps the roles of the bounds: "30-65_R" gives an upper limit at 70
            // and a lower one at 35.
            markers.push_back({sieveSize, 100.0 - lo, false});
            markers.push_back({sieveSize, 100.0 - hi, true});
        } else {
            markers.push_back({sieveSize, lo, true});
            markers.push_back({sieveSize, hi, false});
        }
        return markers;
    }

    double y = 0.0;
    if (!ReadNumber(value, y))
        return markers;
    // The operator takes field 1 and the basis field 2, whereas a range has its basis in field 1.
    // "10_LE_R" turns from an upper limit at 10 into a lower one at 90.
    const std::string op = CStringTool::GetField(t, '_', 1);
    bool lower = op == "GE" || op == "GT";
    if (CStringTool::GetField(t, '_', 2) == "R") {
        y = 100.0 - y;
        lower = !lower;
    }
    markers.push_back({sieveSize, y, lower});
    return markers;
}

std::string FormatLimitToken(const std::string& token)
{
    std::string prefix;
    if (token.find("LT") != std::string::npos)
        prefix = "< ";
    else if (token.find("LE") != std::string::npos)
        prefix = "<= ";
    else if (token.find("GT") != std::string::npos)
        prefix = "> ";
    else if (token.find("GE") != std::string::npos)
        prefix = ">= ";
    // The token is not normalised, so "3,0_LT_D" shows as "< 3,0". Without a '_' find gives npos
    // and substr keeps the whole text.
    return prefix + token.substr(0, token.find('_'));
}

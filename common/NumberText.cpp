/*
 * Reads numbers from text, formats them back and rounds them, with qnum doing the actual
 * conversion. The functions differ mainly in which decimal marks they accept, in whether zero or
 * negative values yield an empty text, and in whether the returned value is the one before or
 * after rounding. Requirement tokens, dates and separated number lists are turned into display
 * text on the same basis.
 */
#include "common/NumberText.h"

#include <cmath>
#include <utility>
#include <vector>

#include "common/Numbers.h"
#include "common/StringTool.h"

namespace {

// The plain reading of an already normalised text: only '.' is the mark.
double PlainToDouble(const std::string& text)
{
    return qnum::ToDouble(text, qnum::Mark::PointOnly);
}

// Number and limit parts of requirement tokens: "%.<d>f" without a trailing ".0".
std::string FormatRequirementNumber(const std::string& text, int decimals)
{
    std::string number = FormatDouble(PlainToDouble(text), decimals);
    // Only a single zero decimal is dropped: "5.0" becomes "5", while "5.00" ends in "00" and
    // stays.
    if (number.size() >= 2 && number.compare(number.size() - 2, 2, ".0") == 0)
        number.resize(number.size() - 2);
    return number;
}

// Orders the entries by numeric value but joins their original spelling, so "10;9" sorted upwards
// gives "9;10" and no entry is reformatted.
std::string SortList(const std::string& list, const std::string& separator, bool ascending)
{
    std::vector<std::pair<double, std::string>> entries;
    for (int i = 0;; ++i) {
        std::string entry = CStringTool::GetFieldStr(list, separator, i);
        // The first empty entry ends the list.
        if (entry.empty())
            break;
        // Lists are written with either mark, so both are read as the mark.
        const double value = qnum::ToDouble(entry);
        entries.emplace_back(value, std::move(entry));
        // With no separator there is just one entry to take, and the loop has to be ended here.
        if (separator.empty())
            break;
    }
    // Bubble sort: equal values keep their order.
    for (std::size_t end = entries.size(); end > 1; --end) {
        for (std::size_t i = 0; i + 1 < end; ++i) {
            // Strict comparisons never swap equal values, which is what keeps their order.
            const bool swap =
                ascending ? entries[i].first > entries[i + 1].first : entries[i].first < entries[i + 1].first;
            if (swap)
                std::swap(entries[i], entries[i + 1]);
        }
    }
    std::string joined;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0)
            joined += separator;
        joined += entries[i].second;
    }
    return joined;
}

} // namespace

double ParseDouble(const std::string& text)
{
    return qnum::ToDouble(text, qnum::Mark::PointOrComma);
}

double TextToDouble(const std::string& text)
{
    // Accepts more than ParseDouble: ':' and ';' also count as the decimal mark, because they are
    // turned into '.' before the reading.
    return PlainToDouble(NormalizeDecimalPoint(CStringTool::Trimmed(text)));
}

std::string NormalizeDecimalPoint(const std::string& text)
{
    std::string out(text);
    for (char& c : out) {
        if (c == ',' || c == ':' || c == ';')
            c = '.';
    }
    return out;
}

// Rounds the text in place but returns the value before rounding: "1,256" with 2 decimals returns
// 1.256. A blank text becomes empty and returns 0, so the caller can tell it from a typed zero by
// the text.
double RoundNumberText(std::string& text, int decimals)
{
    text = CStringTool::Trimmed(text);
    if (text.empty())
        return 0.0;
    const double value = PlainToDouble(NormalizeDecimalPoint(text));
    text = qnum::FormatFixed(value, decimals);
    return value;
}

std::string RoundedNumberText(const std::string& text, int decimals)
{
    std::string copy(text);
    RoundNumberText(copy, decimals);
    return copy;
}

double RoundNumberTextBiased(std::string& text, int decimals)
{
    text = CStringTool::Trimmed(text);
    if (text.empty())
        return 0.0;
    const double value = ParseDouble(text);
    // The nudge makes values typed as x.xx5 but stored just below it round up.
    const double nudged = value + (value >= 0 ? 1e-9 : -1e-9);
    // The size classes go by the nudged value: a typed 6000 is shown "6000", as stored texts
    // have it, and 99.9999999995 becomes "100.0".
    if (decimals == kAdaptiveDecimals)
        decimals = nudged < 100 ? 2 : (nudged <= 6000 ? 1 : 0);
    text = qnum::FormatFixed(nudged, decimals);
    // Reads the finished text again, so unlike RoundNumberText the result matches what is shown.
    return ParseDouble(text);
}

std::string FormatDouble(double value, int decimals)
{
    return qnum::FormatFixed(value, decimals);
}

void FormatDoubleTo(double value, int decimals, std::string& out)
{
    out = FormatDouble(value, decimals);
}

void FormatDoubleOrEmpty(std::string& out, double value, int decimals)
{
    // Only zero gives an empty text; negative values are formatted.
    out = value != 0 ? FormatDouble(value, decimals) : std::string();
}

double FormatPositiveOrEmpty(double value, int decimals, std::string& out)
{
    // Zero, negative values and NaN all fail this test and give an empty text.
    out = value > 0 ? FormatDouble(value, decimals) : std::string();
    // Returns the value as shown: 0.004 with 2 decimals gives 0.
    return ParseDouble(out);
}

std::string FormatScientific(double value)
{
    std::string text = qnum::FormatExponent(value, 3);
    // Only the exponent loses its leading zero; "-0.000e+00" keeps its mantissa.
    const std::size_t e = text.find('e');
    if (e != std::string::npos && text.compare(e, 3, "e-0") == 0)
        text.erase(e + 2, 1);
    return text;
}

double RoundToDecimals(double value, int n)
{
    // Infinity and NaN have no decimals to round and pass through unchanged.
    if (!std::isfinite(value))
        return value;
    if (n < 0)
        n = 0;
    if (n > 22) // 1e22 is the largest power of ten a double holds exactly
        n = 22;
    double scale = 1.0;
    for (int i = 0; i < n; ++i)
        scale *= 10.0;
    const double scaled = value * scale;
    // Beyond 2^52 a double has no fraction left to round.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0)
        return value;
    // Halves go away from zero: 0.125 with 2 decimals is scaled to 12.5, rounded to 13 and
    // returned as 0.13.
    return std::round(scaled) / scale;
}

// Turns a requirement token into readable text. With 1 decimal, "12,5_LE" gives "<= 12.5" and
// "2,0-5,6" gives "2-5.6". A token with neither an operator nor a complete range gives an empty
// text, even if it is a plain number.
std::string FormatRequirementValue(const std::string& token, int decimals)
{
    if (token.empty())
        return std::string();
    std::string t(token);
    for (char& c : t) {
        if (c == ',')
            c = '.';
    }

    static const std::pair<const char*, const char*> kOperators[] = {
        {"_LE", "<= "}, {"_LT", "< "}, {"_GE", ">= "}, {"_GT", "> "}, {"_EQ", "= "}};
    for (const auto& [suffix, prefix] : kOperators) {
        if (t.find(suffix) != std::string::npos)
            return prefix + FormatRequirementNumber(CStringTool::GetField(t, '_', 0), decimals);
    }

    // The search starts at 1 so that a leading minus sign is not taken for the range dash.
    if (CStringTool::FindChar(t, '-', 1) >= 0) {
        const std::string low = CStringTool::GetField(t, '-', 0);
        const std::string high = CStringTool::GetField(t, '-', 1);
        if (!low.empty() && !high.empty())
            return FormatRequirementNumber(low, decimals) + "-" + FormatRequirementNumber(high, decimals);
    }
    return std::string();
}

std::string IsoDateToGermanDate(const std::string& text)
{
    if (text.size() != 10)
        return std::string();
    // The parts are cut by position, so "2024-12-30" gives "30.12.2024"; the characters between
    // them are dropped whatever they are.
    return text.substr(8, 2) + "." + text.substr(5, 2) + "." + text.substr(0, 4);
}

std::string SortNumberList(const std::string& list, const std::string& separator)
{
    return SortList(list, separator, true);
}

std::string SortFieldListDescending(const std::string& list, const std::string& separator)
{
    return SortList(list, separator, false);
}

std::string LookupOrEmpty(const std::map<std::string, std::string>& map, const std::string& key)
{
    // A missing key and a key stored with an empty text look the same to the caller.
    const auto it = map.find(key);
    return it == map.end() ? std::string() : it->second;
}

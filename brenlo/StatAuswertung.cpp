/*
 * Turns test lines into the summary rows of a statistic. Add passes one line to the counters and
 * collects its sieve and secondary values by column; the text functions then render whatever has
 * been gathered so far. Store writes those rows under "S_" keys together with limits looked up in
 * the requirements, so it belongs after the last Add. The limit functions are static and work from
 * their arguments alone. In the rows put together here a field's position ties it to its sieve or
 * test, which is why empty fields are written out too.
 */
#include "brenlo/StatAuswertung.h"

#include "brenlo/StatQuantile.h"
#include "brenlo/StatSecondaryColumns.h"
#include "brenlo/Statistik.h"
#include "brenlo/TestLine.h"
#include "common/NumberText.h"
#include "common/kurve/RequirementSet.h"

#include <cctype>
#include <map>

using test_line::Field;
using test_line::Fields;
using test_line::Group;

namespace {

// Keeps empty parts, because callers address fields by position: "a;;b;" gives "a", "", "b" and
// "". Even an empty text gives one part, so loops over the result must expect an empty entry.
std::vector<std::string> SplitOn(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// Drops a ".0" that ends a number ("2.0" -> "2", "20.0" -> "20"), never one inside it:
// "0.05" and "10.05" keep their digits.
std::string DropZeroDecimals(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The character after ".0" decides: in "2.0;" it is no digit and ".0" goes, in "10.05" it
        // is the 5 and everything stays. "2.00" stays whole for the same reason.
        if (text.compare(i, 2, ".0") == 0
            && (i + 2 >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i + 2])))) {
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

std::string RequirementField(const RequirementSet& requirements, const char* key, std::size_t field)
{
    return Field(SplitOn(requirements.FindSecondaryRequirement(key), '|'), field);
}

} // namespace

// The order of the counters is fixed: index 0 is conformity, index 1 the sieves, and index 2 + k
// the secondary field k. The text functions rely on it when they read m_counters[0], m_counters[1]
// and subtract 2 from the rest. A negative sieve count is treated as 0.
StatAuswertung::StatAuswertung(int sieveCount)
    : m_sieves(static_cast<std::size_t>(sieveCount > 0 ? sieveCount : 0)), m_secondary(kSecondaryQuantiles)
{
    m_counters.emplace_back(StatZaehler::Conformity, 5);
    m_counters.emplace_back(StatZaehler::Sieve, 0);
    // One counter for each secondary field up to the last that shows a limit; only the fields
    // that show one count.
    for (int k = 0; k < kCountedFields; ++k)
        m_counters.emplace_back(StatZaehler::Secondary, k);
}

// Asks both column layouts, since this class is set up without knowing whether the line is a
// railway one. A field limited in just one layout is therefore shown for either.
bool StatAuswertung::ShowsLimit(int field)
{
    // A railway line's limits stand in its first seven fields, another line's in the fields of
    // its nine limited tests (GetSollSecondaryValues).
    for (const bool railway : {true, false})
        for (int flag = 0; flag < StatSecondaryColumns::Count(railway); ++flag)
            if (field == StatSecondaryColumns::Field(flag, railway))
                return true;
    return false;
}

// Values are filed by their column in the line. A field that TakeValue rejects adds nothing, so
// the columns can end up with different numbers of values and each quantile rests on its own
// column's values only.
void StatAuswertung::Add(const std::string& testLine)
{
    const std::vector<std::string> groups = test_line::Groups(testLine);
    for (StatZaehler& counter : m_counters)
        counter.Count(groups);
    const std::vector<std::string> sieves = Fields(Group(groups, 1));
    const std::vector<std::string> secondary = Fields(Group(groups, 2));
    double value = 0;
    for (std::size_t j = 0; j < m_sieves.size(); ++j)
        if (stat_quantile::TakeValue(Field(sieves, j), value))
            m_sieves[j].push_back(value);
    for (std::size_t j = 0; j < m_secondary.size(); ++j)
        if (stat_quantile::TakeValue(Field(secondary, j), value))
            m_secondary[j].push_back(value);
}

// Gives for example "{X5;4}{;;3;...}": conformity and sieve counts first, then one field for each
// secondary counter. A count of 0 is written as "0" in the first group but left empty in the
// second; the ";" is written regardless, so that later columns keep their place.
std::string StatAuswertung::CountsText() const
{
    std::string text =
        "{X" + std::to_string(m_counters[0].Counted()) + ";" + std::to_string(m_counters[1].Counted()) + "}{";
    for (std::size_t k = 2; k < m_counters.size(); ++k)
        text +=
            (m_counters[k].Counted() && ShowsLimit(static_cast<int>(k - 2)) ? std::to_string(m_counters[k].Counted())
                                                                            : std::string())
            + ";";
    return text + "}";
}

// Same layout as CountsText, but a limited field takes the counter's own text even when nothing
// was counted; the decision what to show then lies with the counter.
std::string StatAuswertung::OkText() const
{
    std::string text = "{X" + m_counters[0].OkText() + ";" + m_counters[1].OkText() + "}{";
    for (std::size_t k = 2; k < m_counters.size(); ++k)
        text += (ShowsLimit(static_cast<int>(k - 2)) ? m_counters[k].OkText() : std::string()) + ";";
    return text + "}";
}

std::string StatAuswertung::PercentText() const
{
    std::string text = "{X" + m_counters[0].PercentText() + ";" + m_counters[1].PercentText() + "}{";
    for (std::size_t k = 2; k < m_counters.size(); ++k)
        text += (ShowsLimit(static_cast<int>(k - 2)) ? m_counters[k].PercentText() : std::string()) + ";";
    return text + "}";
}

std::string StatAuswertung::QuantileText(int p) const
{
    return stat_quantile::ComputeColumnQuantiles(m_sieves, m_secondary, p);
}

// Can be called again after further Add calls, as each key is simply set anew. The tower text
// fixes the column order of both the "S_WTS" and the "S_SOLL" sieve fields.
void StatAuswertung::Store(CStatistik& statistik, const RequirementSet& requirements) const
{
    const std::string tower = statistik.Value("SIEBTURM");
    statistik.SetValue("S_QUANTIL05", QuantileText(5));
    statistik.SetValue("S_QUANTIL10", QuantileText(10));
    statistik.SetValue("S_PRUEFN", CountsText());
    statistik.SetValue("S_PRUEFNOK", OkText());
    statistik.SetValue("S_PRUEFPZOK", PercentText());
    statistik.SetValue("S_WTS", "{" + GetWtsValues(requirements, tower) + "}{}");
    statistik.SetValue("S_SOLL",
                       "{" + GetSollSieveValues(requirements, tower) + "}{"
                           + GetSollSecondaryValues(requirements, statistik.IsRailway()) + "}");
}

// The index in the result is the sieve's column, so the list ends at the first gap instead of
// closing it: "0.063;2.0;;8.0" gives two sieves.
std::vector<std::string> StatAuswertung::TowerSieves(const std::string& tower)
{
    std::vector<std::string> sieves;
    for (const std::string& sieve : SplitOn(tower, ';')) {
        if (sieve.empty())
            break;
        sieves.push_back(sieve);
    }
    return sieves;
}

// One field per tower sieve, in tower order and empty where no value is known. An entry "2 15" is
// split at its first blank into sieve "2" and value "15". Sieves are matched as exact text,
// without the "2.0" to "2" fallback of GetSollSieveValues.
std::string StatAuswertung::GetWtsValues(const RequirementSet& requirements, const std::string& tower)
{
    std::map<std::string, std::string> values;
    for (const std::string& entry : SplitOn(requirements.GetWTS(), '@')) {
        if (entry.empty())
            break;
        const std::size_t blank = entry.find(' ');
        if (blank != std::string::npos)
            values[entry.substr(0, blank)] = entry.substr(blank + 1);
    }
    std::string text;
    for (const std::string& sieve : TowerSieves(tower)) {
        const auto it = values.find(sieve);
        text += (it == values.end() ? std::string() : it->second) + ";";
    }
    return text;
}

std::string StatAuswertung::GetSollSieveValues(const RequirementSet& requirements, const std::string& tower)
{
    std::map<std::string, std::string> values;
    for (const std::string& row : SplitOn(requirements.GetSieveRequirements(), '@')) {
        const std::vector<std::string> fields = SplitOn(row, '|');
        // Only rows with an empty field 7 supply a limit. Unlike in GetWtsValues, an empty row is
        // skipped and does not end the loop. If two rows name the same sieve, the later one wins.
        if (row.empty() || !Field(fields, 7).empty())
            continue;
        values[Field(fields, 0)] = FormatRequirementValue(Field(fields, 1), 1);
    }
    std::string text;
    for (const std::string& sieve : TowerSieves(tower)) {
        auto it = values.find(sieve);
        // A tower sieve "2.0" also finds a requirement stored as "2". The exact spelling is tried
        // first, so it has precedence if both exist.
        if (it == values.end() && sieve.size() > 2 && sieve.compare(sieve.size() - 2, 2, ".0") == 0)
            it = values.find(sieve.substr(0, sieve.size() - 2));
        text += (it == values.end() ? std::string() : it->second) + ";";
    }
    return text;
}

std::string StatAuswertung::GetSollSecondaryValues(const RequirementSet& requirements, bool railway)
{
    // The limits stand in the columns of a test line's secondary group, so that each is drawn
    // and exported over the values it judges.
    std::vector<std::string> limits(static_cast<std::size_t>(StatSecondaryColumns::FieldCount(railway)));
    for (int flag = 0; flag < StatSecondaryColumns::Count(railway); ++flag) {
        const char* key = StatSecondaryColumns::Key(flag, railway);
        const int column = StatSecondaryColumns::Field(flag, railway);
        const auto limitField = static_cast<std::size_t>(StatSecondaryColumns::LimitField(flag, railway));
        const std::string limit = RequirementField(requirements, key, limitField);
        std::string shown = FormatRequirementValue(limit, 1);
        // The grain-shape limit is mostly a plain number, an upper limit; an absent limit shows
        // nothing rather than a bare "<=".
        if (!railway && flag == 0 && shown.empty() && !limit.empty())
            shown = "<=" + limit;
        // Placed by column, not by flag order; columns without a limited test keep their empty
        // text and still get a ";" below.
        limits[static_cast<std::size_t>(column)] = shown;
    }
    std::string text;
    for (const std::string& limit : limits)
        text += limit + ";";
    // Runs over the joined text, where the ";" after each field marks the end of a number:
    // "<=20.0;15;" becomes "<=20;15;".
    return DropZeroDecimals(text);
}

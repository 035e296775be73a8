/*
 * Turns the lines of one statistics file into keys, test lines, a date range and a statistic type,
 * and builds the texts that describe them. ReadStatisticLines keeps the raw lines and notes
 * whether the end line came; ParseStatisticLines works from both, so it has to run second. Parsing
 * rebuilds the key map, which drops values put in earlier through SetValue. Flags and texts are
 * looked up in that map when asked for, while type, range and curve stay as the last parse left
 * them.
 */
#include "brenlo/Statistik.h"

#include "brenlo/StatDate.h"
#include "brenlo/TestLine.h"
#include "common/StringTool.h"
#include "common/Translate.h"
#include "common/StoredText.h"
#include "trelmo/report/StoredProgramText.h"
#include "common/kurve/BuiltInMaterialText.h"

#include <cstdio>

namespace {

// A test line as the main program writes it: six groups, each closed, and nothing after them.
bool IsWholeTestLine(const std::string& value)
{
    int closed = 0;
    // A brace pair counts as one group, and the search goes on behind its closing brace. "{a}{b"
    // gives false at the second group, which does not close.
    for (std::size_t pos = value.find('{'); pos != std::string::npos; pos = value.find('{', pos)) {
        const std::size_t end = value.find('}', pos + 1);
        if (end == std::string::npos)
            return false;
        ++closed;
        pos = end + 1;
    }
    return closed >= 6 && value.back() == '}';
}

} // namespace

bool CStatistik::ReadStatisticLines(const std::vector<std::string>& fileLines)
{
    m_rawLines.clear();
    m_complete = false;
    for (const std::string& line : fileLines) {
        m_rawLines.push_back(line);
        if (line.rfind("DATA_STOP", 0) == 0) {
            m_complete = true;
            return true;
        }
    }
    return false;
}

void CStatistik::ParseStatisticLines()
{
    m_keys.clear();
    // Present even when the file has no such line, so HasKey finds it; a line in the file
    // overwrites it.
    m_keys["VA_RCZUS_MATERIALIEN"] = "";
    m_tests.clear();
    m_materialCurve.clear();
    // Where a cut-off file was cut: its last line that holds anything.
    std::size_t cut = m_rawLines.size();
    if (!m_complete) {
        for (std::size_t i = m_rawLines.size(); i-- > 0;) {
            if (!CStringTool::Trimmed(m_rawLines[i]).empty()) {
                cut = i;
                break;
            }
        }
    }
    for (std::size_t i = 0; i < m_rawLines.size(); ++i) {
        const std::string& line = m_rawLines[i];
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos || line[0] < 'A' || line[0] > 'Z')
            continue;
        // The first '=' splits the line, so a value may hold more of them. The key is not trimmed:
        // "AB =1" is stored under "AB " with the blank.
        const std::string key = line.substr(0, eq);
        const std::string value = CStringTool::Trimmed(line.substr(eq + 1));
        if (key.rfind("VERSUCH", 0) == 0) {
            // cut matches no index when the file is complete, so only the last filled line of a
            // cut-off file has to pass the check.
            if (i != cut || IsWholeTestLine(value))
                m_tests.push_back(value);
        } else {
            // A repeated key keeps its last value.
            m_keys[key] = value;
        }
    }

    // Worked out after the loop, since the file may give its keys in any order. A filled DATUM
    // serves as both ends of the range; DATUMVON and DATUMBIS count only without it.
    const bool period = HasTypFlag('T');
    m_from = m_to = Value("DATUM");
    if (m_from.empty()) {
        m_from = Value("DATUMVON");
        m_to = Value("DATUMBIS");
    }
    // With flag T, two different ends make a period; equal ends or an empty start make a day.
    if (period && !m_from.empty() && m_from != m_to)
        m_type = Period;
    else if (period)
        m_type = Day;
    else
        m_type = Material;
    m_railway = HasTypFlag('D');

    // With BETREIBER_NR 12 and WERK_NR 3 the prefix is "{12-3-", and a test "{12-3-45;" becomes
    // "{45;". The brace is put back so that the groups stay intact.
    const std::string prefix = "{" + Value("BETREIBER_NR") + "-" + Value("WERK_NR") + "-";
    for (std::string& test : m_tests) {
        const std::size_t at = test.find(prefix);
        if (at != std::string::npos)
            test.replace(at, prefix.size(), "{");
    }
    // Index 5 is the sixth group of the first test; with fewer groups the curve is empty.
    if (m_type == Material && !m_tests.empty())
        m_materialCurve = test_line::Group(test_line::Groups(m_tests.front()), 5);
}

std::string CStatistik::TestKind() const
{
    // Shown in the window's language, on a page in the page's; a built-in definition's test
    // type (factory production control) as well.
    return StoredProgramText::ShownChoice(
        Value("PRUEFART"), {kTextSelfMonitoring, kTextSiteDelivered, kTextSiteBuiltIn, kTextFactoryControl});
}

std::string CStatistik::MaterialText() const
{
    return ShownBuiltInMaterialText(Value("MATERIAL")) + " (" + ShownBuiltInMaterialText(Value("MATERIALART")) + ")";
}

std::string CStatistik::Value(const std::string& key) const
{
    const auto it = m_keys.find(key);
    return it == m_keys.end() ? std::string() : it->second;
}

bool CStatistik::HasTypFlag(char letter) const
{
    return Value("TYP").find(letter) != std::string::npos;
}

bool CStatistik::IsTestRequired(const std::string& key) const
{
    // A missing key reads as "" and so counts as required; petrography and composition below need
    // an explicit "1".
    return Value("IS_NOETIG_" + key) != "0";
}

bool CStatistik::IsPetrographyRequired() const
{
    return Value("IS_NOETIG_VA_PETRO") == "1";
}

bool CStatistik::IsCompositionRequired() const
{
    return Value("IS_NOETIG_VA_RCZUS") == "1";
}

std::string CStatistik::GetTypeName() const
{
    if (m_type == Period)
        return TranslatedText(7376, "Zeitraumstatistik");
    if (m_type == Day)
        return TranslatedText(7377, "Tagesstatistik");
    return TranslatedText(7378, "Materialstatistik");
}

std::string CStatistik::GetOperatorText() const
{
    std::string text =
        Value("BETREIBER") + " (" + Value("BETREIBER_NR") + ") / " + Value("WERK") + " (" + Value("WERK_NR") + ")";
    if (!Value("KUNDE_BEZEICHNUNG").empty())
        text += " / " + Value("KUNDE_BEZEICHNUNG");
    return text;
}

std::string CStatistik::GetOperatorLabel() const
{
    if (Value("KUNDE_BEZEICHNUNG").empty())
        return TranslatedText(7379, "Betreiber/Werk:");
    return TranslatedText(7380, "Betreiber/Werk/Kunde:");
}

void CStatistik::BuildInfoLines(std::vector<std::pair<std::string, std::string>>& pairs) const
{
    using stat_date::FormatStatDate;
    pairs.emplace_back(GetTypeName(), std::string());
    pairs.emplace_back(GetOperatorLabel(), GetOperatorText());
    const std::string range = FormatStatDate(m_from) + " - " + FormatStatDate(m_to);
    if (m_type == Material) {
        pairs.emplace_back(TranslatedText(7385, "Material:"), MaterialText());
        pairs.emplace_back(TranslatedText(7386, "Vorschrift:"), Value("VORSCHRIFT"));
        pairs.emplace_back(TranslatedText(6110, "Prüfart:"), TestKind());
        pairs.emplace_back(TranslatedText(7387, "Entnahmezeitraum:"), range);
        pairs.emplace_back(TranslatedText(7388, "Statistik erstellt am:"), FormatStatDate(Value("ERSTELLT_AM")));
        return;
    }
    std::string value = range;
    int week = 0;
    // Week 12 adds " (12. KW)" to the range; material statistics have returned above without it.
    if (stat_date::IsWeekRange(m_from, m_to, week))
        value += " (" + std::to_string(week) + ". " + TranslatedText(7389, "KW") + ")";
    if (m_type == Period)
        pairs.emplace_back(TranslatedText(7381, "Entnahmezeitraum:"), value);
    else
        pairs.emplace_back(TranslatedText(7382, "Entnahmedatum:"), value);
    pairs.emplace_back(TranslatedText(6110, "Prüfart:"), TestKind());
    pairs.emplace_back(TranslatedText(7384, "Statistik erstellt am:"), FormatStatDate(Value("ERSTELLT_AM")));
}

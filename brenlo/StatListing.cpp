/*
 * Assembles the statistics listing as prefixed text lines that a drawer can later paint or export.
 * Tests are listed and fed to the evaluation in the same pass; the results are then stored in the
 * statistic and read back by key for the closing rows. A row number from 0 to 12 ties together a
 * row's key, its label and, up to 9, its print switch.
 */
#include "brenlo/StatListing.h"

#include "brenlo/BrenloTextIds.h"
#include "brenlo/StatAuswertung.h"
#include "brenlo/Statistik.h"
#include "common/StatisticsPrintSettings.h"
#include "common/Translate.h"
#include "common/kurve/RequirementSet.h"

namespace {

// The order must match the cases of RowLabel and the indexes of the Print settings; moving an
// entry would put a value beside another row's label.
const char* const kKeys[13] = {"S_MITTELWERT",
                               "S_STANDARDABWEICHUNG",
                               "S_VARIATIONSKOEFFIZIENT",
                               "S_WTS",
                               "S_SOLL",
                               "S_MINIMUM",
                               "S_MAXIMUM",
                               "S_STREUUNG",
                               "S_QUANTIL05",
                               "S_QUANTIL10",
                               "S_PRUEFN",
                               "S_PRUEFNOK",
                               "S_PRUEFPZOK"};

} // namespace

const char* StatListing::RowKey(int row)
{
    // An unknown row yields an empty key, just as RowLabel yields an empty label.
    return row >= 0 && row < 13 ? kKeys[row] : "";
}

std::string StatListing::RowLabel(int row)
{
    switch (row) {
    case 0:
        return TranslatedText(7327, "Mittelwert:");
    case 1:
        return TranslatedText(7328, "Standardabweichung:");
    case 2:
        return TranslatedText(7329, "Variationskoeffizient:");
    case 3:
        return TranslatedText(7330, "Werktyp. Sieblinie:");
    case 4:
        return TranslatedText(7331, "Sollwerte:");
    case 5:
        return TranslatedText(7332, "Minimum:");
    case 6:
        return TranslatedText(7333, "Maximum:");
    case 7:
        return TranslatedText(7334, "Streuung:");
    case 8:
        return TranslatedText(24140, "5% Quantil:");
    case 9:
        return TranslatedText(24141, "10% Quantil:");
    case 10:
        return TranslatedText(7450, "Prüfungen gesamt [Anzahl]:");
    case 11:
        return TranslatedText(7451, "anforderungsgerechte Prüfungen [Anzahl]:");
    case 12:
        return TranslatedText(kTextShareConforming, "anforderungsgerechte Prüfungen [%]:");
    default:
        return std::string();
    }
}

std::vector<int> StatListing::ShownRows(const StatisticsPrintSettings& settings, bool railway)
{
    std::vector<int> rows;
    // Rows 10 to 12 share the one ComplianceShare switch. When it is off the loop ends at row 9.
    const int count = settings.ComplianceShare ? 13 : 10;
    for (int r = 0; r < count; ++r) {
        // Railway materials have no plant-typical grading.
        if (railway && r == 3)
            continue;
        // Only rows 0 to 9 have a switch of their own, so the range test comes before the index.
        if (r <= 9 && !settings.Print[static_cast<std::size_t>(r)])
            continue;
        rows.push_back(r);
    }
    return rows;
}

std::vector<std::string> StatListing::Build(CStatistik& statistik, const StatisticsPrintSettings& settings,
                                            StatTabelle& table)
{
    std::vector<std::string> lines;
    RequirementSet requirements;
    // Without the 'M' flag the requirement set stays as constructed, and the evaluation gets it
    // like that.
    if (statistik.HasTypFlag('M'))
        requirements.Set(statistik.Value("ANFORDERUNGS_STRING"), statistik.Value("PORDEX_STRING"));

    std::vector<std::pair<std::string, std::string>> info;
    statistik.BuildInfoLines(info);
    // The drawer splits at the first bar, so a label must not contain one.
    for (const auto& [label, value] : info)
        lines.push_back("INFO:" + label + "|" + value);
    lines.push_back("HORIZ_LINIE:");

    // Comes before the evaluation and the head lines, which use the sieve count and the heads of
    // the table. The caller keeps the filled table.
    table.Build(statistik, kScreenPageRight, StatMasse(), settings.EmptyColumns);
    StatAuswertung auswertung(table.block.sieves);
    const std::vector<std::string>& tests = statistik.GetTests();
    for (std::size_t i = 0; i < tests.size(); ++i) {
        // Heads go before tests 0, 25, 50 and so on: 30 tests get them twice, an empty statistic
        // not at all.
        if (i % kTestsPerHead == 0) {
            lines.push_back("SPKO1:" + table.heads[0]);
            lines.push_back("SPKO2:" + table.heads[1]);
            lines.push_back("SPKO3:" + table.heads[2]);
        }
        auswertung.Add(tests[i]);
        lines.push_back(tests[i]);
    }
    lines.push_back("TEXT:");
    // Must follow the loop, so that every test has been added, and precede the reads by RowKey
    // below. It runs for each type of statistic, though only material ones list the rows.
    auswertung.Store(statistik, requirements);
    if (statistik.GetType() == CStatistik::Material)
        for (int r : ShownRows(settings, statistik.IsRailway()))
            lines.push_back("STATISTIK:" + RowLabel(r) + "|" + statistik.Value(RowKey(r)));
    lines.push_back("HORIZ_LINIE:");
    return lines;
}

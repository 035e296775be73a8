#pragma once

#include "brenlo/StatZaehler.h"

#include <string>
#include <vector>

class CStatistik;
class RequirementSet;

// The values the statistics program works out from the test lines and the material's
// requirements, stored into the document under the "S_" keys it computes (any value of those
// keys in the file is replaced; the file itself is never written).
class StatAuswertung
{
public:
    // sieveCount: the sieve columns of the listing; each gets its quantiles.
    explicit StatAuswertung(int sieveCount);

    void Add(const std::string& testLine);
    void Store(CStatistik& statistik, const RequirementSet& requirements) const;

    std::string CountsText() const;
    std::string OkText() const;
    std::string PercentText() const;
    std::string QuantileText(int p) const;

    // The sieves of "SIEBTURM", up to the first empty field.
    static std::vector<std::string> TowerSieves(const std::string& tower);
    static std::string GetWtsValues(const RequirementSet& requirements, const std::string& tower);
    static std::string GetSollSieveValues(const RequirementSet& requirements, const std::string& tower);
    // The limits of the secondary tests in the columns of a test line's secondary group.
    static std::string GetSollSecondaryValues(const RequirementSet& requirements, bool railway);

private:
    static constexpr int kSecondaryQuantiles = 5;
    // The count rows hold the secondary fields up to the last one that shows a limit.
    static constexpr int kCountedFields = 12;
    // Whether a column of the secondary group shows a limit, railway or not: only those count.
    static bool ShowsLimit(int field);
    std::vector<StatZaehler> m_counters;
    std::vector<std::vector<double>> m_sieves;
    std::vector<std::vector<double>> m_secondary;
};

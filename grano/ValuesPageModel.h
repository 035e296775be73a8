#pragma once

#include "common/kurve/PunktArray.h"
#include "grano/SievingEvaluation.h"

#include <string>
#include <vector>

class GranoSession;
class RequirementSet;

// The values page of the sieve analysis as the windows see it: the characteristic values with
// their print choice, the evaluated requirement rows, the counters and footnote flags, and
// the crossing points for the chart. The evaluation itself is the sieve analysis's core.
class ValuesPageModel : public SievingEvaluation
{
public:
    struct RequirementRow
    {
        std::string name;
        std::string sieves;
        std::string measured;
        std::string limit;
        std::string marker;
        int state = 0; // 2 met, 1 not met
        std::string text;
    };

    explicit ValuesPageModel(GranoSession& session);
    ~ValuesPageModel() override;

    // Reads the print choice and the material's requirements from the record. False with a
    // message when the requirements cannot be used.
    bool Start(std::string& message);

    void ResetValues() override;
    void EvaluateCurve(const CPunktArray& points, bool smooth) override;
    std::string StatusText() const override;
    void SetStatusText(const std::string& status) override;
    std::string PrintKeys() const override;
    std::vector<std::string> FailingSieves() const override;

    void SetPrintKeys(const std::string& keys);
    // "label|value" rows, with "|0" when the value is not printed.
    std::vector<std::string> CharacteristicRows() const;
    const std::vector<RequirementRow>& RequirementRows() const;
    int MetCount() const;
    int NotMetCount() const;
    // The counters as the sieving page shows them: empty while nothing was evaluated since the
    // last reset.
    std::string MetCountText() const;
    std::string NotMetCountText() const;
    bool CrossesLimitCurve() const;
    bool AlternativeRuleMet() const;
    bool UndersizeNote() const;
    bool HasURequirement() const;
    const CPunktArray& CrossingPoints() const;
    const RequirementSet& Requirements() const;

private:
    struct Impl;
    Impl* m_impl;
};

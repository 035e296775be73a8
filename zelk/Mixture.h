#pragma once

#include "common/kurve/GradingCharacteristics.h"
#include "common/kurve/PolygonMonoton.h"
#include "zelk/MixEvaluationRow.h"
#include "zelk/SiebPunkt.h"

#include <string>
#include <vector>

class CMaterial;
class RequirementSet;

// The mixture of a mix: every material read at the sieves of the target tower, the
// share-weighted passings, the retained fractions, the mixture curve, the evaluation of the
// requirement's sieve rows and the characteristic values.
//
// Curves live in value space: x = log10(size) x 10000, y = passing x 100, so that reading
// them does not depend on the size of a window; the mixture curve's x is held in whole units,
// the positions its characteristic values are read at. A size counts as inside a curve from
// its first to its last sieve, both included.
class CMixture
{
public:
    static double ToX(double size);
    static double ToY(double passing);
    static GradingCharacteristics::Axes Axes();

    // A material's passing at each tower size (largest first): read off its grading where the
    // size lies within it; 100 above its range, 0 below it.
    static std::vector<double> TowerPassings(const CMaterial& material, const std::vector<double>& tower);
    // A material's passing at one size by the same rule.
    static double MaterialPassingAt(const CKurve& curve, double size);

    // The tower text's sizes, largest first.
    static std::vector<double> SortedTower(const std::string& tower);

    // Recomputes everything from the materials' tower passings and their shares (per mille,
    // one per material). Without materials the mixture has no sieves.
    void Compute(const std::vector<CMaterial>& materials, const std::vector<int>& shares, const std::string& tower);

    // The mixture's passing at size: at a tower sieve its point; between two tower sieves the
    // share-weighted mean of the materials read at that size, kept as a read point; false
    // outside the tower.
    bool PassingAt(double size, double& passing);
    // The mixture curve at size; false outside it.
    bool ReadCurve(double size, double& passing) const;

    // The requirement's evaluated sieve rows, last row first.
    void Evaluate(const RequirementSet& requirements);

    // "label|value" rows of the mixture curve's characteristic values.
    std::vector<std::string> Characteristics(int passingDecimals) const;

    const std::vector<CSiebPunkt>& Points() const { return m_points; }
    const std::vector<CSiebPunkt>& ReadPoints() const { return m_readPoints; }
    const std::vector<std::string>& PassingTexts() const { return m_passingTexts; }
    const std::vector<std::string>& RetainedTexts() const { return m_retainedTexts; }
    const std::vector<MixEvaluationRow>& Rows() const { return m_rows; }
    int MetCount() const { return m_met; }
    int NotMetCount() const { return m_notMet; }
    const CPolygonMonoton& Curve() const { return m_curve; }

private:
    std::vector<CPolygonMonoton> m_materialCurves;
    std::vector<int> m_shares;
    std::vector<CSiebPunkt> m_points;
    std::vector<CSiebPunkt> m_readPoints;
    std::vector<std::string> m_passingTexts;
    std::vector<std::string> m_retainedTexts;
    std::vector<MixEvaluationRow> m_rows;
    int m_met = 0;
    int m_notMet = 0;
    CPolygonMonoton m_curve;
};

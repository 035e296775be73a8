#pragma once

#include "common/kurve/WBSMassGrading.h"
#include "trelmo/editors/EditorModel.h"

#include <string>

// Armourstone mass distribution (VA_WBS, record field 26 kind "2"): up to 220 stones weighed
// one by one, sorted into the mass bands of the chosen class, the cumulative shares below the
// four class limits judged against the class's ranges, and the share of badly shaped stones
// by mass ("Leicht") or by number ("Schwer"). The sheet works on a copy of the field's text.
class WbsMassModel : public EditorModel
{
public:
    static constexpr int kStones = 220;
    static constexpr int kBands = 5;
    static constexpr int kLimits = WBSMassGrading::kLimits;
    static constexpr int kClassCount = 20;
    static constexpr int kListRows = 6;

    WbsMassModel();

    std::string ValueText;    // field 26 as the sheet holds it
    std::string OriginalText; // field 26 as it was loaded
    std::string ClassName;    // "" when none of the classes is chosen
    int WeightClass = 0;      // 0 "keine", 1 "Leicht", 2 "Schwer", -1 none
    std::string Dust = "0.00";
    std::string Mass[kStones];      // [kg], two decimals
    std::string Length[kStones];    // [cm], one decimal
    std::string Thickness[kStones]; // [cm], one decimal
    std::string BadMass[kStones];   // mass of a badly shaped stone, else ""

    // Results of the last evaluation.
    double StoneMass[kStones] = {}; // with the 1e-7 that keeps a stone on a limit in its band
    int Band[kStones] = {};
    double B[kBands] = {}, A[kBands] = {}, C[kBands] = {}, D[kBands] = {};
    double CumulativeShown[kBands] = {}; // C without the nudges, as the list shows it
    double TotalMass = 0.0;
    double ShapeBadMass = 0.0, ShapeMass = 0.0;
    int ShapeBadCount = 0, ShapeCount = 0;
    double ShareByMass = 0.0, ShareByCount = 0.0;
    bool MassShareMet = false, CountShareMet = false;
    bool Verdict[kLimits] = {};
    bool HasVerdicts = false; // a class is chosen
    std::string ReportText;
    std::string List[kListRows][5];

    static const char* ClassNameAt(int index);
    static bool IsClassName(const std::string& name);

    void Load(const CVersuch& record) override;
    void LoadText(const std::string& valueText);
    // Rewrites a stone's inputs: mass with two decimals, length and thickness with one.
    void NormaliseStone(int i);
    void NormaliseDust();
    void Recalculate() override;
    void Accept() override { }
    // Parts 0 to 18 of ValueText from the inputs; the parts behind them (the particle density)
    // stay. Sets the status.
    void SaveValueText();
    bool Changed() const { return ValueText != OriginalText; }
    void Store(CVersuch& record) const override;
    std::string Caption() const override;

private:
    void BuildReportText();
    std::string ValueParts() const;

    WBSMassGrading m_grading;
};

#pragma once

#include "trelmo/editors/EditorModel.h"

#include <array>

// Particle shape, full form (VA_KORNF, field 12 with part 0 "2", dialog 529): up to fifteen
// fractions named by the material's entry ("lower-upper", joined by "_"); each fraction's
// share Vi of the retained masses of the record's grading weights its shape index SIi, and the
// weighted mean SI is judged against the plain-number limit.
class KornformSDMModel : public EditorModel
{
public:
    static constexpr int kRows = 15;

    struct Row
    {
        std::string Fraction; // "lower-upper" as the entry writes it; "" for an unused row
        std::string Retained; // [g] from the grading, one decimal; "" when none
        std::string Minimum;  // free text, stored only
        std::string Bad;      // [g], one decimal
        std::string Good;     // [g], one decimal
        std::string Sum;
        std::string Index;   // SIi [%]
        std::string Share;   // Vi [%]
        std::string Product; // SIi * Vi / 100
        int Flag = -1;       // -1 no verdict, 1 met, 0 not met
        bool Enabled() const { return !Retained.empty(); }
    };

    KornformSDMModel();

    std::string Limit; // "" when none
    std::array<Row, kRows> Rows;
    std::string RetainedSum, BadSum, GoodSum, SumSum, ShareSum, ProductSum;
    std::string ShapeIndex; // SI [%]
    int Verdict = -1;

    void Load(const CVersuch& record) override;
    void Recalculate() override;
    // Status from the overall verdict; assembles the value string.
    void Accept() override;
    // Field 12, the status, for "8" and "9" the report lines in field 4 parts 9 to 24, and
    // statistics value 10.
    void Store(CVersuch& record) const override;
    std::string MainResult() const override { return ShapeIndex; }
    std::string Caption() const override { return std::string(); }

    std::string LimitDisplay() const { return Limit.empty() ? "--" : "<= " + Limit; }
    int FractionCount() const;
    // Report line of fraction i (parts 9 + i of field 4) and of the index (part 24).
    std::string FractionLine(int i) const;
    std::string IndexLine() const;
    const std::string& ValueString() const { return m_valueString; }

private:
    std::string m_valueString;
};

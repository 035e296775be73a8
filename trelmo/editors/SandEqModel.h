#pragma once

#include "trelmo/editors/EditorModel.h"

// Sand equivalent (VA_SANDEQ, record field 31): two samples with the height h1 of the
// suspension and h2 of the sediment, h2/h1 in per cent and the mean of both. The mean is judged
// against the material's limit and then compared with the last suitability test; a mean that
// meets the limit but strays too far from that value gets the status "7".
class SandEqModel : public EditorModel
{
public:
    // Evaluation of a mean that meets the limit but fails the suitability comparison.
    static constexpr int EvalMetSuitabilityFailed = 7;

    SandEqModel();

    std::string H1[2];     // [cm], one decimal
    std::string H2[2];     // [cm], one decimal
    std::string Result[2]; // h2/h1 [%], no decimals; "" without both heights
    std::string Mean;      // [%], no decimals; "" without a result

    // From the material's entry: comparison suffix ("_GE"), limit, last suitability value and
    // its date ("d.m.yyyy").
    std::string Suffix;
    std::string Limit;
    std::string SuitabilityValue;
    std::string SuitabilityDate;

    // The warning "too far from the suitability value" is shown.
    bool Warning = false;

    void Load(const CVersuch& record) override;
    void Recalculate() override;
    // The status is decided by the recalculation; OK keeps it.
    void Accept() override { }
    void Store(CVersuch& record) const override;
    std::string MainResult() const override { return Mean; }
    // The window keeps its own caption, without the test number.
    std::string Caption() const override { return std::string(); }

    // "<=", "<", ">=", ">" for the suffix, "" for any other.
    std::string ComparisonText() const;
    // The suitability date as day, month, year; false unless it names three numbers and the
    // year is not 0.
    bool SuitabilityDateParts(int& day, int& month, int& year) const;
};

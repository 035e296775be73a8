#pragma once

#include "trelmo/editors/EditorModel.h"

// The railway-ballast tests on the two grain classes 40-50 and 31.5-40 mm: per class a total
// mass and a sub-mass (grains longer than three times their thickness, or grains through the
// bar sieve); the share of the summed sub-masses in the summed totals is judged against the
// material's requirement. The status is decided with every recalculation.
class BallastShareModel : public EditorModel
{
public:
    std::string Total4050; // [g], one decimal
    std::string Total3140;
    std::string Sub4050;
    std::string Sub3140;
    std::string TotalSum;
    std::string SubSum;
    std::string Share; // [%], one decimal; "" when not determined

    void Load(const CVersuch& record) override;
    void Recalculate() override;
    // The status stays as the last recalculation left it; OK assembles the value string.
    void Accept() override;
    void Store(CVersuch& record) const override;
    std::string MainResult() const override { return Share; }

    // The total masses from the record's sieve analysis (field 27 part 2 for 40-50, part 1
    // for 31.5-40). False, and nothing changes, when either is missing.
    bool TakeOverTotals(const CVersuch& record);
    // The message shown when there is nothing to take over, and its caption.
    virtual std::string NoSievingText() const = 0;
    static std::string NoSievingCaption();

    const std::string& ValueString() const { return m_valueString; }

protected:
    BallastShareModel(std::string key, int field);

private:
    int m_field;
    std::string m_stored;
    std::string m_valueString;
};

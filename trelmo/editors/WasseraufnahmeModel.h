#pragma once

#include "trelmo/editors/EditorModel.h"
#include "trelmo/editors/PartList.h"

#include <array>

// Water absorption of up to 15 single stones of railway ballast (VA_GS_WASSER, record
// field 17): each stone weighed dry and soaked; every stone and the mean judged against the
// material's requirement. One failing stone fails the test.
class WasseraufnahmeModel : public EditorModel
{
public:
    static constexpr int kStones = 15;
    static constexpr int kFirstRowPart = 10;

    struct Stone
    {
        std::string Number;
        std::string DryMass;      // [g], two decimals
        std::string SoakedMass;   // [g], two decimals
        std::string WaterGrams;   // computed, two decimals
        std::string WaterPercent; // computed, two decimals
        int State = 0;            // EditorEvaluation
        std::string Remark;
    };

    WasseraufnahmeModel();

    std::array<Stone, kStones> Stones;
    std::string Mean; // mean water absorption [%], two decimals
    int MeanState = 0;

    void Load(const CVersuch& record) override;
    void Recalculate() override;
    // The status comes from the last recalculation; OK assembles the value string.
    void Accept() override;
    void Store(CVersuch& record) const override;
    std::string MainResult() const override { return Mean; }
    std::string Caption() const override;

    // The value string that OK leaves (record field 17).
    const std::string& ValueString() const { return m_valueString; }

private:
    std::string m_stored;
    std::string m_valueString;
};

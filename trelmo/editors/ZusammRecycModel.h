#pragma once

#include "trelmo/editors/EditorModel.h"
#include "common/MendTextIds.h"
#include "common/Translate.h"

// Constituents of a recycled aggregate (VA_RCZUS, record field 15): up to eleven constituents
// named by the material, weighed, as mass shares of their sum, and the floating
// material as a volume per kilogram; each row is judged against its own requirement.
class ZusammRecycModel : public EditorModel
{
public:
    static constexpr int kRows = 12;
    static constexpr int kVolumeRow = 11;

    ZusammRecycModel();

    std::string Names[kRows];  // from the material
    std::string Tokens[kRows]; // from the material
    std::string Masses[kRows]; // [g]; row 12 the volume [cm³]
    std::string Shares[kRows]; // [M.-%]; row 12 [cm³/kg]
    int States[kRows] = {};    // EditorEvaluation per row
    std::string TotalMass;
    std::string TotalShare;

    void Load(const CVersuch& record) override;
    void Recalculate() override;
    // "0" without a total mass, else "9" when a row fails, "8" when one is met, "1".
    void Accept() override;
    void Store(CVersuch& record) const override;
    std::string MainResult() const override { return TotalShare; }
    std::string Caption() const override
    {
        return TranslatedText(kTextRecycledCaption, "stoffliche Zusammensetzung   Prüf-Nr.: ") + TestNumber;
    }

    std::string ValueString() const;
    // Statistics value 25: "name¿share@" per named row, "_*" after it for status "9".
    std::string StatText() const;
};

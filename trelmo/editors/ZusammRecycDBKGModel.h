#pragma once

#include "trelmo/editors/EditorModel.h"
#include "common/MendTextIds.h"
#include "common/Translate.h"

// Constituents of recycled railway grain classes (VA_RCZUS, record field 15): up to ten freely
// named constituents with masses and shares, without requirements.
class ZusammRecycDBKGModel : public EditorModel
{
public:
    static constexpr int kRows = 10;

    ZusammRecycDBKGModel();

    bool PresetNames = true; // a new test starts with the recycled presets (StoredText.h)
    std::string Names[kRows];
    std::string Masses[kRows]; // [g], one decimal
    std::string Shares[kRows]; // [M.-%], one decimal
    std::string TotalMass;
    std::string TotalShare;

    void Load(const CVersuch& record) override;
    void Recalculate() override;
    // "1" when the shares exist, else "0".
    void Accept() override;
    void Store(CVersuch& record) const override;
    std::string MainResult() const override { return TotalShare; }
    std::string Caption() const override
    {
        return TranslatedText(kTextRecycledRailCaption, "RC-Zusammensetzung   Prüf-Nr.: ") + TestNumber;
    }

    std::string ValueString() const;
};

#pragma once

#include "trelmo/editors/EditorModel.h"

// Water content of an aggregate sample (VA_WASSERG, record field 17): from the moist and the
// dried mass, in per cent of the dry mass, judged against the material's requirement.
class WassergehaltModel : public EditorModel
{
public:
    WassergehaltModel();

    std::string WaterContent; // [%], one decimal; "" when not determined
    std::string MoistMass;    // [g], one decimal
    std::string DryMass;      // [g], one decimal

    void Load(const CVersuch& record) override;
    void Recalculate() override;
    void Store(CVersuch& record) const override;
    std::string MainResult() const override { return WaterContent; }
    std::string Caption() const override;

    // "Wassergehalt [%]:@@w@requirement@mark" in the current language; "" for status "0".
    std::string ReportLine() const;
};

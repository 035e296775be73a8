#pragma once

#include "trelmo/editors/EditorModel.h"

// Flow coefficient of fine aggregate (VA_FLIESSK, record field 13): up to five single flow
// times and the flow time of the reference sample give the mean and the flow coefficient
// Ecs = 32.0 - reference + mean, judged against the material's requirement.
class FliesskoeffizientModel : public EditorModel
{
public:
    FliesskoeffizientModel();

    std::string Singles[5];    // [s], one decimal; empty or non-positive ones are left out
    std::string Mean;          // [s], no decimals; recomputed, never stored
    std::string ReferenceTime; // [s], shown without decimals, computed as typed
    std::string Coefficient;   // Ecs [s], no decimals; "" unless positive
    std::string Density;       // [Mg/m³], two decimals; not part of the computation

    void Load(const CVersuch& record) override;
    void Recalculate() override;
    void Store(CVersuch& record) const override;
    std::string MainResult() const override { return Coefficient; }
    std::string Caption() const override;

    // Report lines of the flow coefficient and of the density ("" where none is printed).
    std::string ReportLine() const;
    std::string DensityLine() const;
};

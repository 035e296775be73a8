#pragma once

#include "trelmo/editors/EditorModel.h"

// Particle density on an oven-dried basis by the pycnometer method (VA_ROHDI, record field
// 26 parts 20 to 27): the water density at the test temperature and the density from four
// masses. No requirement: the test is done ("1") or not ("0").
class RohdichteModel : public EditorModel
{
public:
    RohdichteModel();

    std::string WaterDensity;    // rho_w [Mg/m3], three decimals, computed
    std::string Temperature;     // T [°C], one decimal
    std::string M1;              // saturated, surface-dried, in air [g]
    std::string M2;              // pycnometer with the sample, in water [g]
    std::string M3;              // pycnometer with water only [g]
    std::string M4;              // oven-dried, in air [g]
    std::string ParticleDensity; // rho_rd [Mg/m3], three decimals, computed

    void Load(const CVersuch& record) override;
    void Recalculate() override;
    // The status comes from the last recalculation.
    void Accept() override { }
    void Store(CVersuch& record) const override;
    std::string MainResult() const override { return ParticleDensity; }
    std::string Caption() const override;

    // The polynomial of the water density at T [°C].
    static double WaterDensityAt(double temperature);
};

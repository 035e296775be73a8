#include "trelmo/editors/RohdichteModel.h"

#include "common/NumberText.h"
#include "trelmo/records/Versuch.h"

#include <cmath>

namespace {
constexpr int kPartWaterDensity = 20;
constexpr int kPartDensity = 21;
constexpr int kPartTemperature = 23;
constexpr int kPartM1 = 24;
// Part 0 "1" marks an armourstone size distribution, whose stone verdicts use part 20.
constexpr int kPartArmourKind = 0;
} // namespace

RohdichteModel::RohdichteModel() : EditorModel("VA_ROHDI") { }

double RohdichteModel::WaterDensityAt(double t)
{
    return 0.999847509725 + 6.253924e-5 * t - 8.211847e-6 * t * t + 4.894e-8 * t * t * t;
}

void RohdichteModel::Load(const CVersuch& record)
{
    TestNumber = std::string(record.KnownTestNumber());
    Temperature = record.GetFieldPart(Fld::Armourstone, kPartTemperature);
    M1 = record.GetFieldPart(Fld::Armourstone, kPartM1);
    M2 = record.GetFieldPart(Fld::Armourstone, kPartM1 + 1);
    M3 = record.GetFieldPart(Fld::Armourstone, kPartM1 + 2);
    M4 = record.GetFieldPart(Fld::Armourstone, kPartM1 + 3);
}

void RohdichteModel::Recalculate()
{
    for (std::string* input : {&Temperature, &M1, &M2, &M3, &M4})
        Normalise(*input, 1);
    Status = "0";
    WaterDensity.clear();
    ParticleDensity.clear();
    const double t = Value(Temperature);
    if (t < 0.001)
        return;
    const double waterDensity = WaterDensityAt(t);
    if (!std::isfinite(waterDensity))
        return;
    WaterDensity = FormatDouble(waterDensity, 3);
    // A missing mass would count as 0 and give a plausible but wrong density, so every mass
    // must be given and the dry mass positive.
    if (M1.empty() || M2.empty() || M3.empty() || M4.empty() || Value(M4) <= 0.0)
        return;
    const double d = Value(M1) - (Value(M2) - Value(M3));
    if (d <= 0.0001)
        return;
    // The density is taken from the water density as shown.
    const double density = Value(WaterDensity) * Value(M4) / d;
    if (!std::isfinite(density))
        return;
    ParticleDensity = FormatDouble(density, 3);
    Status = "1";
}

void RohdichteModel::Store(CVersuch& record) const
{
    if (record.GetFieldPart(Fld::Armourstone, kPartArmourKind) != "1")
        record.SetFieldPart(Fld::Armourstone, kPartWaterDensity, WaterDensity);
    record.SetFieldPart(Fld::Armourstone, kPartDensity, ParticleDensity);
    record.SetFieldPart(Fld::Armourstone, kPartTemperature, Temperature);
    record.SetFieldPart(Fld::Armourstone, kPartM1, M1);
    record.SetFieldPart(Fld::Armourstone, kPartM1 + 1, M2);
    record.SetFieldPart(Fld::Armourstone, kPartM1 + 2, M3);
    record.SetFieldPart(Fld::Armourstone, kPartM1 + 3, M4);
    record.SetTestResult(Key(), Status);
}

std::string RohdichteModel::Caption() const
{
    // This editor keeps its window's own caption ("Rohdichte"), without the test number.
    return std::string();
}

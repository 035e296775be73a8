/*
 * Derives the water content from two masses, has it judged, and keeps inputs, result and report
 * line in separate parts of one record field. Load fills the inputs, Recalculate sets the result,
 * and Store writes them with the status, so Recalculate has to run after a change of either mass
 * and before Store.
 */
#include "trelmo/editors/WassergehaltModel.h"

#include "common/NumberText.h"
#include "common/Translate.h"
#include "trelmo/editors/EditorFlags.h"
#include "trelmo/editors/EditorTextIds.h"
#include "trelmo/records/Versuch.h"

#include <cmath>

namespace {
// Positions inside the record field. Part 2 is not written here.
constexpr int kPartWater = 0;
constexpr int kPartRequirement = 1;
constexpr int kPartReport = 3;
constexpr int kPartMoist = 4;
constexpr int kPartDry = 5;
} // namespace

WassergehaltModel::WassergehaltModel() : EditorModel("VA_WASSERG") { }

void WassergehaltModel::Load(const CVersuch& record)
{
    TestNumber = std::string(record.KnownTestNumber());
    // Only a record with an empty field takes the requirement from the material; otherwise the
    // stored one stays in force.
    if (record.GetField(Fld::Water).empty()) {
        RequirementText = MaterialRequirement(record, Key());
        return;
    }
    WaterContent = record.GetFieldPart(Fld::Water, kPartWater);
    RequirementText = record.GetFieldPart(Fld::Water, kPartRequirement);
    MoistMass = record.GetFieldPart(Fld::Water, kPartMoist);
    DryMass = record.GetFieldPart(Fld::Water, kPartDry);
    // A water content stored without its masses gets masses that give it back exactly
    // (dry 100, moist 100 + w); a moist mass of 100 would turn a stored 5.0 into 5.3.
    if (!WaterContent.empty() && MoistMass.empty() && DryMass.empty()) {
        DryMass = "100.0";
        // A stored 5.0 gives 105.0 here, and Recalculate gets (105 - 100) / 100 * 100 = 5.0 again.
        MoistMass = FormatDouble(100.0 + Value(WaterContent), 1);
    }
}

void WassergehaltModel::Recalculate()
{
    Normalise(MoistMass, 1);
    Normalise(DryMass, 1);
    WaterContent.clear();
    const double moist = Value(MoistMass);
    const double dry = Value(DryMass);
    // A dry mass of 0 would divide by zero, so it leaves the content empty.
    if (dry > 0.0 && !MoistMass.empty() && !DryMass.empty()) {
        const double w = (moist - dry) / dry * 100.0;
        // A moist mass equal to or below the dry one also gives no result, instead of 0 or a
        // negative value.
        if (w > 0.0 && std::isfinite(w))
            WaterContent = FormatDouble(w, 1);
    }
    Evaluate(WaterContent);
}

void WassergehaltModel::Store(CVersuch& record) const
{
    record.SetFieldPart(Fld::Water, kPartWater, WaterContent);
    record.SetFieldPart(Fld::Water, kPartRequirement, RequirementText);
    record.SetFieldPart(Fld::Water, kPartMoist, MoistMass);
    record.SetFieldPart(Fld::Water, kPartDry, DryMass);
    record.SetTestResult(Key(), Status);
    record.SetStatValue(Stat::WaterContent, StatValueText(WaterContent, Status));
    record.SetFieldPart(Fld::Water, kPartReport, ReportLine());
}

std::string WassergehaltModel::Caption() const
{
    return TranslatedText(kTextWaterContentCaption, "Wassergehalt   Prüf-Nr.: ") + TestNumber;
}

std::string WassergehaltModel::ReportLine() const
{
    return BuildReportLine(kTextWaterContentLabel.Text(), WaterContent, RequirementDisplay(), Status);
}

/*
 * Computes a flow coefficient from single flow times and a reference time, and stores it with its
 * verdict and report lines. Load takes the inputs from the record, Recalculate normalises them and
 * evaluates the coefficient, and Accept, inherited from the base, sets the status. Store must come
 * last, because the statistics value and both report lines depend on that status.
 */
#include "trelmo/editors/FliesskoeffizientModel.h"

#include "common/NumberText.h"
#include "common/Translate.h"
#include "trelmo/editors/EditorFlags.h"
#include "trelmo/editors/FurtherEditorTextIds.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/TestValueParts.h"
#include "trelmo/records/Versuch.h"

#include <cmath>

FliesskoeffizientModel::FliesskoeffizientModel() : EditorModel("VA_FLIESSK") { }

void FliesskoeffizientModel::Load(const CVersuch& record)
{
    TestNumber = std::string(record.KnownTestNumber());
    // A new test takes its requirement from the material. A stored one keeps the requirement saved
    // with it, even if the material has changed since.
    if (record.GetField(Fld::FlowOrCrystal).empty()) {
        RequirementText = MaterialRequirement(record, Key());
        return;
    }
    for (int i = 0; i < FlowPart::SingleCount; ++i)
        Singles[i] = record.GetFieldPart(Fld::FlowOrCrystal, FlowPart::FirstSingle + i);
    RequirementText = record.GetFieldPart(Fld::FlowOrCrystal, FlowPart::Requirement);
    Density = record.GetFieldPart(Fld::FlowOrCrystal, FlowPart::Density);
    ReferenceTime = record.GetFieldPart(Fld::FlowOrCrystal, FlowPart::ReferenceTime);
    // Tests stored before the reference time was entered were measured against 32 s.
    if (ReferenceTime.empty())
        ReferenceTime = "32.0";
}

void FliesskoeffizientModel::Recalculate()
{
    double sum = 0.0;
    int count = 0;
    for (std::string& single : Singles) {
        Normalise(single, 1);
        const double value = Value(single);
        // Empty and non-positive times are not counted either: 35.2 and 35.6 with three empty
        // cells give a mean of 35.4, not a fifth of the sum.
        if (value > 0.0) {
            sum += value;
            ++count;
        }
    }
    // The coefficient uses the reference time as shown and stored (whole seconds): computed from
    // the typed decimals, it would change at the next recalculation or when the test is reopened.
    Normalise(ReferenceTime, 0);
    const double reference = Value(ReferenceTime);
    Mean.clear();
    Coefficient.clear();
    // A positive sum also means count is at least 1, so the division is defined.
    if (sum > 0.0 && std::isfinite(sum)) {
        const double mean = sum / count;
        Mean = FormatDouble(mean, 0);
        if (reference > 0.0) {
            // Uses the unrounded mean: with a reference of 31 and a mean of 35.4 the result is
            // 36.4, shown as 36.
            const double ecs = 32.0 - reference + mean;
            if (ecs > 0.0)
                Coefficient = FormatDouble(ecs, 0);
        }
    }
    Normalise(Density, 2);
    Evaluate(Coefficient);
}

void FliesskoeffizientModel::Store(CVersuch& record) const
{
    for (int i = 0; i < FlowPart::SingleCount; ++i)
        record.SetFieldPart(Fld::FlowOrCrystal, FlowPart::FirstSingle + i, Singles[i]);
    record.SetFieldPart(Fld::FlowOrCrystal, FlowPart::Coefficient, Coefficient);
    record.SetFieldPart(Fld::FlowOrCrystal, FlowPart::Requirement, RequirementText);
    record.SetFieldPart(Fld::FlowOrCrystal, FlowPart::Density, Density);
    record.SetFieldPart(Fld::FlowOrCrystal, FlowPart::ReferenceTime, ReferenceTime);
    record.SetTestResult(Key(), Status);
    record.SetStatValue(Stat::FlowCoefficient, StatValueText(Coefficient, Status));
    record.SetFieldPart(Fld::FlowOrCrystal, FlowPart::ReportLine, ReportLine());
    record.SetFieldPart(Fld::FlowOrCrystal, FlowPart::DensityLine, DensityLine());
}

std::string FliesskoeffizientModel::Caption() const
{
    return TranslatedText(kTextFlowCaption, "Fließkoeffizient   Prüf-Nr.: ") + TestNumber;
}

std::string FliesskoeffizientModel::ReportLine() const
{
    return BuildReportLine(kTextFlowReportLabel.Text(), Coefficient, RequirementDisplay(), Status);
}

std::string FliesskoeffizientModel::DensityLine() const
{
    // The density is printed only along with the coefficient's line, so a test with status "0"
    // gets neither.
    if (ReportLine().empty() || Density.empty())
        return std::string();
    return kTextFlowDensityLabel.Text() + "@@" + Density + "@@0";
}

/*
 * Computes the water absorbed by each weighed stone and the mean over the stones, and carries both
 * to and from one record field. Load reads only inputs, Recalculate derives the results and the
 * status from them, Accept packs both into the value string, and Store writes that string. The
 * order Recalculate, Accept, Store matters, since each step uses what the one before left in the
 * members.
 */
#include "trelmo/editors/WasseraufnahmeModel.h"

#include "common/NumberText.h"
#include "common/Translate.h"
#include "trelmo/editors/EditorFlags.h"
#include "trelmo/editors/EditorTextIds.h"
#include "trelmo/records/Versuch.h"

#include <cmath>

WasseraufnahmeModel::WasseraufnahmeModel() : EditorModel("VA_GS_WASSER") { }

void WasseraufnahmeModel::Load(const CVersuch& record)
{
    TestNumber = std::string(record.KnownTestNumber());
    // The requirement is read afresh from the material each time; the stored one is not.
    RequirementText = MaterialRequirement(record, Key());
    // Kept so that Accept can overwrite single parts and leave the others as they were.
    m_stored = std::string(record.GetField(Fld::Water));
    const PartList parts(m_stored);
    for (int i = 0; i < kStones; ++i) {
        // Stone i lies in part 10 + i, its cells divided by "@". Cells 3 to 5 hold computed
        // results and are not read back.
        const PartList row(parts.Get(kFirstRowPart + i), '@');
        Stone& stone = Stones[static_cast<size_t>(i)];
        stone = Stone();
        stone.Number = row.Get(0);
        stone.DryMass = row.Get(1);
        stone.SoakedMass = row.Get(2);
        stone.Remark = row.Get(6);
    }
}

void WasseraufnahmeModel::Recalculate()
{
    int counted = 0;
    int met = 0;
    int notMet = 0;
    double sum = 0.0;
    for (Stone& stone : Stones) {
        Normalise(stone.DryMass, 2);
        Normalise(stone.SoakedMass, 2);
        // Old results go before the checks below, so a stone that is skipped does not keep them.
        stone.State = EvalNone;
        stone.WaterGrams.clear();
        stone.WaterPercent.clear();
        const double dry = Value(stone.DryMass);
        const double soaked = Value(stone.SoakedMass);
        if (stone.DryMass.empty() || stone.SoakedMass.empty() || dry == 0.0 || soaked == 0.0)
            continue;
        // The percentage is taken from the absorbed water as shown.
        const std::string grams = FormatDouble(soaked - dry, 2);
        // Dry 250.00 and soaked 251.30 give "1.30" g and 0.52 %.
        const double percent = Value(grams) * 100.0 / dry;
        if (!std::isfinite(soaked - dry) || !std::isfinite(percent))
            continue;
        ++counted;
        stone.WaterGrams = grams;
        stone.WaterPercent = FormatDouble(percent, 2);
        // The mean sums the unrounded percentages, while each stone is judged by its two-decimal
        // text.
        sum += percent;
        if (!RequirementText.empty()) {
            stone.State = EvaluateResult(RequirementText, stone.WaterPercent);
            if (stone.State == EvalMet)
                ++met;
            else if (stone.State == EvalNotMet)
                ++notMet;
        }
    }
    // One failing stone outweighs those that pass. With no judged stone, the second argument still
    // tells whether one was weighed.
    Status = StatusFromEvaluation(notMet > 0 ? EvalNotMet : met > 0 ? EvalMet : EvalNone, counted > 0);
    // Without a counted stone there is no mean: one left from stones cleared while the
    // dialog was open would be stored otherwise.
    Mean = counted > 0 ? FormatDouble(sum / counted, 2) : std::string();
    MeanState = Mean.empty() || RequirementText.empty() ? EvalNone : EvaluateResult(RequirementText, Mean);
    // Evaluation follows the mean and Status the single stones, so the two can differ when one
    // stone fails but the mean passes.
    Evaluation = MeanState;
}

void WasseraufnahmeModel::Accept()
{
    PartList parts(m_stored);
    parts.Set(1, RequirementText);
    parts.Set(2, RequirementDisplay());
    parts.Set(3, Status == "9" ? "1" : "");
    parts.Set(4, Mean);
    parts.Set(5, StateText(MeanState));
    for (int i = 0; i < kStones; ++i) {
        const Stone& stone = Stones[static_cast<size_t>(i)];
        // Starting from the stored row keeps cells behind the seventh.
        PartList row(parts.Get(kFirstRowPart + i), '@');
        row.Set(0, SafePartText(stone.Number, true));
        row.Set(1, stone.DryMass);
        row.Set(2, stone.SoakedMass);
        row.Set(3, stone.WaterGrams);
        row.Set(4, stone.WaterPercent);
        row.Set(5, StateText(stone.State));
        row.Set(6, SafePartText(stone.Remark, true));
        parts.Set(kFirstRowPart + i, row.Format());
    }
    // The string ends with "|": an empty part 25 follows the last stone.
    parts.EnsureCount(kFirstRowPart + kStones + 1);
    m_valueString = parts.Format();
}

// Writes the string of the last Accept; inputs changed since then are not in it.
void WasseraufnahmeModel::Store(CVersuch& record) const
{
    record.SetFieldRaw(Fld::Water, m_valueString);
    record.SetTestResult(Key(), Status);
}

std::string WasseraufnahmeModel::Caption() const
{
    return TranslatedText(kTextAbsorptionCaption, "Wasseraufnahme    Prüf-Nr.: ") + TestNumber;
}

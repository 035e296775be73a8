/*
 * Weighs constituents whose names and requirement tokens come from the record's secondary test
 * entry, and judges each row against its token. Load takes only the masses from the stored result;
 * Recalculate derives shares and row states, and Accept condenses the states into Status. Store
 * builds the value and statistics texts from these, so it needs both calls before it.
 */
#include "trelmo/editors/ZusammRecycModel.h"

#include "common/NumberText.h"
#include "common/platform/Cp1252Marks.h"
#include "trelmo/editors/EditorFlags.h"
#include "trelmo/editors/MassShares.h"
#include "trelmo/editors/PartList.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/TestValueParts.h"
#include "trelmo/records/Versuch.h"

#include <cmath>

namespace {

const char* const kStatSeparator = Cp1252Marks::InvertedQuestion;

} // namespace

ZusammRecycModel::ZusammRecycModel() : EditorModel("VA_RCZUS") { }

void ZusammRecycModel::Load(const CVersuch& record)
{
    TestNumber = std::string(record.KnownTestNumber());
    const PartList entry(record.FindSecondaryTestEntry(Key()));
    const PartList names(entry.Get(1), '@');
    const PartList tokens(entry.Get(2), '@');
    // Only the masses are read back; names, tokens, shares and states follow the material.
    const PartList masses(record.GetFieldPart(Fld::RecycledMix, RecycledPart::Masses), '@');
    for (int k = 0; k < kRows; ++k) {
        Names[k] = names.Get(k);
        Tokens[k] = tokens.Get(k);
        Masses[k] = masses.Get(k);
    }
}

void ZusammRecycModel::Recalculate()
{
    std::vector<MassShares::Row> rows;
    // Stops before the volume row: its entry is a volume and must not enter the sum of masses.
    for (int k = 0; k < kVolumeRow; ++k)
        rows.push_back({&Masses[k], &Shares[k]});
    const double sum = MassShares::Compute(rows, TotalMass, TotalShare);

    Normalise(Masses[kVolumeRow], 1);
    Shares[kVolumeRow].clear();
    // Scales the volume to one kilogram of the weighed sum: 5 cm³ in 2000 g give 5 * (1000 / 2000)
    // = 2.5. Without a volume or a sum above the minimum the share stays empty, which also avoids
    // dividing by zero.
    if (!Masses[kVolumeRow].empty() && sum > MassShares::kMinimumSum) {
        const double perKilogram = Value(Masses[kVolumeRow]) * (1000.0 / sum);
        if (std::isfinite(perKilogram))
            Shares[kVolumeRow] = FormatDouble(perKilogram, 1);
    }
    // Runs after both share calculations, since the volume row is judged here as well.
    for (int k = 0; k < kRows; ++k)
        States[k] = EvaluateResult(Tokens[k], Shares[k]);
    Evaluation = EvalNone;
}

void ZusammRecycModel::Accept()
{
    bool failed = false;
    bool met = false;
    for (int state : States) {
        // One failed row outweighs any number of met ones; rows in other states count for neither.
        failed = failed || state == EvalNotMet;
        met = met || state == EvalMet;
    }
    // An untouched test is not done, whatever its rows' lights say while it is open.
    Status = StatusFromEvaluation(failed ? EvalNotMet : met ? EvalMet : EvalNone, !TotalMass.empty());
}

std::string ZusammRecycModel::ValueString() const
{
    std::string names, tokens, masses, shares, states;
    for (int k = 0; k < kRows; ++k) {
        names += SafePartText(Names[k], true) + "@";
        tokens += SafePartText(Tokens[k], true) + "@";
        masses += Masses[k] + "@";
        shares += Shares[k] + "@";
        states += StateText(States[k]) + "@";
    }
    // The five lists hold twelve entries each, empty rows included, so an index means the same row
    // in each of them.
    return TotalMass + "|" + TotalShare + "|" + names + "|" + tokens + "|" + masses + "|" + shares + "|" + states;
}

std::string ZusammRecycModel::StatText() const
{
    std::string text;
    for (int k = 0; k < kRows; ++k) {
        // Unnamed rows are left out here, so unlike in ValueString the position of an entry does
        // not tell its row.
        if (!Names[k].empty())
            text += SafePartText(Names[k], true) + kStatSeparator + Shares[k] + "@";
    }
    return StatValueText(text, Status);
}

void ZusammRecycModel::Store(CVersuch& record) const
{
    record.SetFieldRaw(Fld::RecycledMix, ValueString());
    record.SetTestResult(Key(), Status);
    record.SetStatValue(Stat::RecycledMix, StatText());
}

/*
 * Keeps ten freely named constituents with their masses and shares and stores them as one "|"
 * separated text. Load fills the rows, Recalculate derives shares and totals, Accept takes the
 * status from the total share, and Store writes both. Recalculate therefore has to run before
 * Accept, and Accept before Store.
 */
#include "trelmo/editors/ZusammRecycDBKGModel.h"

#include "common/StoredText.h"
#include "trelmo/editors/EditorFlags.h"
#include "trelmo/editors/MassShares.h"
#include "trelmo/editors/PartList.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/TestValueParts.h"
#include "trelmo/records/Versuch.h"

#include <iterator>

ZusammRecycDBKGModel::ZusammRecycDBKGModel() : EditorModel("VA_RCZUS") { }

void ZusammRecycDBKGModel::Load(const CVersuch& record)
{
    TestNumber = std::string(record.KnownTestNumber());
    if (PresetNames) {
        for (std::size_t k = 0; k < std::size(kRecycledPresets); ++k)
            Names[k] = kRecycledPresets[k]->Word();
    }
    const std::string stored(record.GetField(Fld::RecycledMix));
    // An empty field leaves the names just preset in place; a stored one overwrites all ten rows.
    if (stored.empty())
        return;
    const PartList parts(stored);
    for (int k = 0; k < kRows; ++k) {
        // A preset name is stored in German, as other installations read it, and shown in the
        // window's language.
        Names[k] = ShownWord(parts.Get(RecycledBallastPart::Name(k)), kRecycledPresets);
        Masses[k] = parts.Get(RecycledBallastPart::Mass(k));
        Shares[k] = parts.Get(RecycledBallastPart::Share(k));
    }
}

void ZusammRecycDBKGModel::Recalculate()
{
    std::vector<MassShares::Row> rows;
    // The rows point at the model's own strings, so Compute writes the shares straight into
    // Shares.
    for (int k = 0; k < kRows; ++k)
        rows.push_back({&Masses[k], &Shares[k]});
    MassShares::Compute(rows, TotalMass, TotalShare);
    Evaluation = EvalNone;
}

void ZusammRecycDBKGModel::Accept()
{
    Status = TotalShare.empty() ? "0" : "1";
}

std::string ZusammRecycDBKGModel::ValueString() const
{
    // Two totals, then name, mass and share for each row, in the order Load reads through
    // RecycledBallastPart. Empty rows are written too, so positions stay fixed.
    std::string text = TotalMass + "|" + TotalShare + "|";
    for (int k = 0; k < kRows; ++k)
        text += SafePartText(StoredWord(Names[k], kRecycledPresets)) + "|" + Masses[k] + "|" + Shares[k] + "|";
    return text;
}

void ZusammRecycDBKGModel::Store(CVersuch& record) const
{
    record.SetFieldRaw(Fld::RecycledMix, ValueString());
    record.SetTestResult(Key(), Status);
}

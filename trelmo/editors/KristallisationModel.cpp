/*
 * Computes the mass loss of ballast for two grain classes and for both together, and judges the
 * total against a fixed limit. Load reads the salt and the weighed masses of the two classes;
 * Recalculate derives the sum block, the losses and the flags. Accept takes the status from the
 * sum block's flag, so Recalculate has to run first, and Store writes the value string built from
 * the current members.
 */
#include "trelmo/editors/KristallisationModel.h"

#include "common/NumberText.h"
#include "common/Translate.h"
#include "trelmo/editors/BallastTakeOver.h"
#include "trelmo/editors/EditorFlags.h"
#include "trelmo/editors/FurtherEditorTextIds.h"
#include "trelmo/editors/PartList.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/TestValueParts.h"
#include "trelmo/records/Versuch.h"

#include <cmath>
#include <cstdlib>

namespace {

// First part of each block in the stored field, in the order of Block; ValueString has to write
// the blocks in the same order.
constexpr int kBlockStart[3] = {CrystalPart::Class40to50, CrystalPart::Class31to40, CrystalPart::Sum};
// A share that is 3.0 in decimals may come out a few ulps above 3.0 in binary (20.1 g of
// 670.0 g); it still conforms.
constexpr double kLimitSlack = 1e-9;

} // namespace

KristallisationModel::KristallisationModel() : EditorModel("VA_GS_KRISTALL") { }

void KristallisationModel::Load(const CVersuch& record)
{
    TestNumber = std::string(record.KnownTestNumber());
    const PartList parts{std::string(record.GetField(Fld::FlowOrCrystal))};
    const std::string& index = parts.Get(CrystalPart::SaltIndex);
    // The empty text is tested first because atoi would turn it into 0, the index of the first
    // salt.
    SaltIndex = index.empty() ? -1 : std::atoi(index.c_str());
    if (SaltIndex < -1 || SaltIndex > 2)
        SaltIndex = -1;
    SaltText = SaltEntry(SaltIndex);
    for (int b : {Upper, Lower}) {
        Before[b] = parts.Get(kBlockStart[b] + CrystalPart::Before);
        After[b] = parts.Get(kBlockStart[b] + CrystalPart::After);
    }
}

void KristallisationModel::Recalculate()
{
    for (int b = 0; b < 3; ++b) {
        LossGrams[b].clear();
        LossPercent[b].clear();
        Flag[b].clear();
    }
    Before[Sum].clear();
    After[Sum].clear();
    for (int b : {Upper, Lower}) {
        Normalise(Before[b], 1);
        Normalise(After[b], 1);
        // Also drops zero and negative masses, so that no block divides by zero below.
        if (!Before[b].empty() && Value(Before[b]) < 0.0001)
            Before[b].clear();
    }
    // One class alone gets its own loss and flag but no sum block, and so no overall verdict.
    if (!Before[Upper].empty() && !Before[Lower].empty())
        Before[Sum] = FormatDouble(Value(Before[Upper]) + Value(Before[Lower]), 1);
    if (!After[Upper].empty() && !After[Lower].empty())
        After[Sum] = FormatDouble(Value(After[Upper]) + Value(After[Lower]), 1);
    // Upper from 1000.0 to 960.0 loses 4.0 % and gets flag "0", Lower from 1000.0 to 990.0 loses
    // 1.0 % and gets "1"; the sum, 2000.0 to 1950.0, loses 2.5 %, so the test as a whole is met.
    for (int b = 0; b < 3; ++b) {
        if (Before[b].empty() || After[b].empty())
            continue;
        const double before = Value(Before[b]);
        LossGrams[b] = FormatDouble(before - Value(After[b]), 1);
        const double share = Value(LossGrams[b]) * 100.0 / before;
        if (!std::isfinite(share)) {
            LossGrams[b].clear();
            continue;
        }
        LossPercent[b] = FormatDouble(share, 1);
        Flag[b] = share <= kLimit + kLimitSlack ? "1" : "0";
    }
    Evaluation = Flag[Sum] == "1" ? EvalMet : Flag[Sum] == "0" ? EvalNotMet : EvalNone;
}

void KristallisationModel::Accept()
{
    Status = Flag[Sum] == "1" ? "8" : Flag[Sum] == "0" ? "9" : "0";
}

// The leading "|" leaves part 0 empty; the blocks start at parts 3, 8 and 13.
std::string KristallisationModel::ValueString() const
{
    std::string text = "|" + std::to_string(SaltIndex) + "|" + SafePartText(SaltText) + "|";
    for (int b = 0; b < 3; ++b)
        text += Before[b] + "|" + After[b] + "|" + LossGrams[b] + "|" + LossPercent[b] + "|" + Flag[b] + "|";
    return text;
}

void KristallisationModel::Store(CVersuch& record) const
{
    record.SetFieldRaw(Fld::FlowOrCrystal, ValueString());
    record.SetTestResult(Key(), Status);
}

std::string KristallisationModel::Caption() const
{
    return TranslatedText(kTextCrystalCaption, "Kristallisation   Prüf-Nr.: ") + TestNumber;
}

std::string KristallisationModel::LimitText() const
{
    return "<= " + FormatDouble(kLimit, 1);
}

// Leaves the sum block and the losses as they were, so Recalculate has to follow.
bool KristallisationModel::TakeOver(const CVersuch& record)
{
    return TakeOverBallastMasses(record, Before[Upper], Before[Lower]);
}

const char* KristallisationModel::SaltEntry(int n)
{
    // Stored in German as the record has always held them; pages print them in their language.
    static const char* const kSalts[] = {kTextSaltSodium.german, kTextSaltMagnesium.german, ""};
    return n >= 0 && n < 3 ? kSalts[n] : "";
}

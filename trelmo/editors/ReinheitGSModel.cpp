/*
 * Computes what share of the sample mass each constituent has and judges the total against the
 * requirement. Load fills the rows from the stored field, or with preset names when it is empty,
 * and remembers them as one text. Recalculate, Accept and Store follow in that order, since the
 * status builds on the evaluation and the stored verdict on the status. If the sample mass is
 * missing, a stored result is kept for as long as the rows still match the remembered text.
 */
#include "trelmo/editors/ReinheitGSModel.h"

#include "common/NumberText.h"
#include "common/StoredText.h"
#include "common/StringTool.h"
#include "common/Translate.h"
#include "trelmo/editors/EditorFlags.h"
#include "trelmo/editors/FurtherEditorTextIds.h"
#include "trelmo/editors/PartList.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/TestValueParts.h"
#include "trelmo/records/Versuch.h"

#include <cmath>
#include <iterator>

namespace {

constexpr int kPresetCount = static_cast<int>(std::size(kPurityPresets));

} // namespace

ReinheitGSModel::ReinheitGSModel() : EditorModel("VA_GS_REINHEIT") { }

std::string ReinheitGSModel::PresetName(int row)
{
    // Rows beyond the preset list start with an empty name, so Load can ask for all rows without
    // checking the range.
    return row >= 0 && row < kPresetCount ? kPurityPresets[row]->Word() : std::string();
}

void ReinheitGSModel::Load(const CVersuch& record)
{
    TestNumber = std::string(record.KnownTestNumber());
    SampleMass = record.GetFieldPart(Fld::MaterialTexts, Marks::SieveMass);
    RequirementText = MaterialRequirement(record, Key());
    m_stored = std::string(record.GetField(Fld::BallastPurity));
    if (m_stored.empty()) {
        for (int k = 0; k < kRows; ++k)
            Names[k] = PresetName(k);
        m_loadedRows = RowsText();
        return;
    }
    const PartList parts(m_stored);
    for (int k = 0; k < kRows; ++k) {
        // A preset name is stored in German, as other installations read it, and shown in the
        // window's language.
        Names[k] = ShownWord(parts.Get(PurityPart::Name(k)), kPurityPresets);
        Masses[k] = parts.Get(PurityPart::Mass(k));
        Shares[k] = parts.Get(PurityPart::Share(k));
    }
    TotalMass = parts.Get(PurityPart::TotalMass);
    TotalShare = parts.Get(PurityPart::TotalShare);
    // Taken after the rows are filled; KeepsStoredResult compares against it to detect an edit.
    m_loadedRows = RowsText();
}

bool ReinheitGSModel::HasSampleMass() const
{
    // A zero sample mass is no sample mass: it would make every share infinite.
    return !CStringTool::Trimmed(SampleMass, " \t").empty() && Value(SampleMass) > 0.0;
}

std::string ReinheitGSModel::RowsText() const
{
    // Trims and normalises copies just as Recalculate does to the members, so a recalculation
    // alone never looks like an edit. Shares are left out because they are derived.
    std::string rows;
    for (int k = 0; k < kRows; ++k) {
        std::string mass = Masses[k];
        Normalise(mass, 1);
        rows += CStringTool::Trimmed(Names[k], " \t") + "|" + mass + "|";
    }
    return rows;
}

bool ReinheitGSModel::KeepsStoredResult() const
{
    // All three conditions must hold. Once a name or mass is changed the stored result is given
    // up, and without a sample mass Recalculate then leaves shares and totals empty.
    return !HasSampleMass() && !PartList(m_stored).Get(PurityPart::TotalShare).empty() && RowsText() == m_loadedRows;
}

void ReinheitGSModel::Recalculate()
{
    if (KeepsStoredResult()) {
        const PartList parts(m_stored);
        for (int k = 0; k < kRows; ++k) {
            Names[k] = CStringTool::Trimmed(Names[k], " \t");
            Normalise(Masses[k], 1);
            Shares[k] = parts.Get(PurityPart::Share(k));
        }
        TotalMass = parts.Get(PurityPart::TotalMass);
        TotalShare = parts.Get(PurityPart::TotalShare);
        const std::string verdict = parts.Get(PurityPart::Verdict);
        // Reverses the coding in ValueString: "1" is met, "0" is not met, and anything else is no
        // verdict.
        Evaluation = verdict == "1" ? EvalMet : verdict == "0" ? EvalNotMet : EvalNone;
        // Both flags are set so that Accept derives the status from the stored verdict instead of
        // treating the test as unfinished.
        Complete = true;
        AnyShare = true;
        return;
    }
    Complete = true;
    AnyShare = false;
    double massSum = 0.0;
    double shareSum = 0.0;
    const double sample = Value(SampleMass);
    const bool haveSample = HasSampleMass();
    for (int k = 0; k < kRows; ++k) {
        Names[k] = CStringTool::Trimmed(Names[k], " \t");
        Normalise(Masses[k], 1);
        // Only a named row without a mass makes the test incomplete; a mass without a name still
        // counts in the totals.
        if (!Names[k].empty() && Masses[k].empty())
            Complete = false;
        Shares[k].clear();
        if (Masses[k].empty() || !haveSample)
            continue;
        const double mass = Value(Masses[k]);
        // 12 g in a sample of 4000 g is a share of 0.3.
        const double share = mass > 0.00001 ? mass * 100.0 / sample : 0.0;
        if (!std::isfinite(share))
            continue;
        massSum += mass;
        // Adds the unrounded shares, so the total can differ from the sum of the shown ones: three
        // shares of 0.04 each show as 0.0 but total 0.1.
        shareSum += share;
        Shares[k] = FormatDouble(share, 1);
        AnyShare = true;
    }
    TotalMass.clear();
    TotalShare.clear();
    Evaluation = EvalNone;
    // The totals and the evaluation were cleared above, so no earlier result remains when there is
    // nothing to compute.
    if (!AnyShare)
        return;
    TotalMass = FormatDouble(massSum, 1);
    TotalShare = FormatDouble(shareSum, 1);
    // The total share as written is judged against the token itself, whatever its kind; a
    // material without a requirement gives no verdict instead of failing every test.
    Evaluation = EvaluateResult(RequirementText, TotalShare);
}

void ReinheitGSModel::Accept()
{
    Status = StatusFromEvaluation(Evaluation, Complete && AnyShare);
}

std::string ReinheitGSModel::ValueString() const
{
    // Any status other than "8" or "9" is stored as an empty verdict, so Accept must have set the
    // status first.
    const std::string verdict = Status == "8" ? "1" : Status == "9" ? "0" : "";
    // The verdict and totals fill parts 0 to 2 and parts 3 to 9 stay blank, so row k starts at
    // part 10 + 3k with name, mass and share. Load reads the rows through PurityPart, which has to
    // agree with this layout.
    std::string text = verdict + "|" + TotalMass + "|" + TotalShare + "|" + "|||||||";
    for (int k = 0; k < kRows; ++k)
        text += SafePartText(StoredWord(Names[k], kPurityPresets)) + "|" + Masses[k] + "|" + Shares[k] + "|";
    return text;
}

void ReinheitGSModel::Store(CVersuch& record) const
{
    // OK without a change never changes a stored result, even when the sample mass was lost.
    if (KeepsStoredResult())
        return;
    record.SetFieldRaw(Fld::BallastPurity, ValueString());
    record.SetTestResult(Key(), Status);
}

std::string ReinheitGSModel::Caption() const
{
    return TranslatedText(kTextPurityCaption, "Reinheit/Gesteinsbeschaffenheit   Prüf-Nr.: ") + TestNumber;
}

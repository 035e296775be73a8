/*
 * Computes which percentage of the ballast mass of two grain classes is the sub-mass, and judges
 * it against the material's requirement. Load splits the stored value string into four masses,
 * Recalculate derives sums, share and status, Accept builds the new value string and Store writes
 * it. Store uses what Accept assembled, so later changes to the masses need Recalculate and Accept
 * first.
 */
#include "trelmo/editors/BallastShareModel.h"

#include "common/NumberText.h"
#include "common/Translate.h"
#include "trelmo/editors/BallastTakeOver.h"
#include "trelmo/editors/EditorFlags.h"
#include "trelmo/editors/FurtherEditorTextIds.h"
#include "trelmo/editors/PartList.h"
#include "trelmo/records/ShapeValueParts.h"
#include "trelmo/records/Versuch.h"

#include <cmath>

// Derived classes supply the key and the record field; Load and Store use the same field.
BallastShareModel::BallastShareModel(std::string key, int field) : EditorModel(std::move(key)), m_field(field) { }

void BallastShareModel::Load(const CVersuch& record)
{
    TestNumber = std::string(record.KnownTestNumber());
    // The requirement comes from the material every time; the stored token is not read.
    RequirementText = MaterialRequirement(record, Key());
    m_stored = std::string(record.GetField(m_field));
    const PartList parts(m_stored);
    Total4050 = parts.Get(BallastShare::Total4050);
    Total3140 = parts.Get(BallastShare::Total3140);
    Sub4050 = parts.Get(BallastShare::Sub4050);
    Sub3140 = parts.Get(BallastShare::Sub3140);
}

void BallastShareModel::Recalculate()
{
    // Rounding comes first, so that sums and share follow from the shown masses: 400.0 of 5000.0
    // gives 8.0.
    for (std::string* mass : {&Total4050, &Total3140, &Sub4050, &Sub3140})
        Normalise(*mass, 1);
    TotalSum.clear();
    SubSum.clear();
    Share.clear();
    if (!Total4050.empty() && !Total3140.empty())
        TotalSum = FormatDouble(Value(Total4050) + Value(Total3140), 1);
    if (!Sub4050.empty() && !Sub3140.empty())
        SubSum = FormatDouble(Value(Sub4050) + Value(Sub3140), 1);
    // A share of nothing, or of a negative mass, is no result.
    const bool negative =
        Value(Total4050) < 0.0 || Value(Total3140) < 0.0 || Value(Sub4050) < 0.0 || Value(Sub3140) < 0.0;
    // Each mass is checked for its sign, because a positive sum can hide a negative one.
    if (!TotalSum.empty() && !SubSum.empty() && !negative && Value(TotalSum) > 0.0001) {
        const double share = Value(SubSum) * 100.0 / Value(TotalSum);
        if (std::isfinite(share))
            Share = FormatDouble(share, 1);
    }
    // Runs even when the share is empty, so that no earlier verdict remains.
    Evaluation = JudgeShare(RequirementText, Share, Status);
}

void BallastShareModel::Accept()
{
    // Starts from the string read by Load, so parts not set below keep their stored text.
    PartList parts(m_stored);
    parts.Set(BallastShare::Form, "2");
    parts.Set(BallastShare::Share, Share);
    parts.Set(BallastShare::Token, RequirementText);
    parts.Set(BallastShare::Display, RequirementDisplay());
    parts.Set(BallastShare::Mark, EvaluationMark(Status));
    // Empties the parts between the mark and the first mass, so that no old content survives
    // there.
    for (int n = BallastShare::Mark + 1; n < BallastShare::Total4050; ++n)
        parts.Set(n, std::string());
    parts.Set(BallastShare::Total4050, Total4050);
    parts.Set(BallastShare::Total3140, Total3140);
    parts.Set(BallastShare::Sub4050, Sub4050);
    parts.Set(BallastShare::Sub3140, Sub3140);
    parts.Set(BallastShare::Sub3140 + 1, std::string());
    parts.Set(BallastShare::TotalSum, TotalSum);
    parts.Set(BallastShare::SubSum, SubSum);
    parts.EnsureCount(BallastShare::Count);
    m_valueString = parts.Format();
}

void BallastShareModel::Store(CVersuch& record) const
{
    record.SetFieldRaw(m_field, m_valueString);
    record.SetTestResult(Key(), Status);
}

bool BallastShareModel::TakeOverTotals(const CVersuch& record)
{
    // Local copies keep the members unchanged if the take-over fails. The sub-masses are left as
    // entered and are judged against the new totals.
    std::string total4050;
    std::string total3140;
    if (!TakeOverBallastMasses(record, total4050, total3140))
        return false;
    Total4050 = total4050;
    Total3140 = total3140;
    Recalculate();
    return true;
}

std::string BallastShareModel::NoSievingCaption()
{
    return TranslatedText(kTextNoDataCaption, "Keine Daten vorhanden");
}

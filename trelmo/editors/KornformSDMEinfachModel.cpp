/*
 * Calculates the share of badly shaped grains from two masses and compares it with a limit from
 * the material's test entry. Recalculate fills the shares that Verdict, Accept and ReportLine
 * read, so it has to run after the last change of a mass. Accept then sets the status and the
 * value string, and Store writes both with the report line and the statistics value.
 */
#include "trelmo/editors/KornformSDMEinfachModel.h"

#include "common/NumberText.h"
#include "common/Translate.h"
#include "trelmo/editors/EditorFlags.h"
#include "trelmo/editors/PartList.h"
#include "trelmo/editors/ShapeTextIds.h"
#include "trelmo/records/ShapeValueParts.h"
#include "trelmo/records/Versuch.h"

#include <cmath>

KornformSDMEinfachModel::KornformSDMEinfachModel() : EditorModel("VA_KORNF") { }

void KornformSDMEinfachModel::Load(const CVersuch& record)
{
    TestNumber = std::string(record.KnownTestNumber());
    const std::string entry = record.FindSecondaryTestEntry(Key());
    HasEntry = !entry.empty();
    const std::string limit = PartList(entry).Get(1);
    // From here on "--" stands for no limit; the comparisons test for it before they convert Limit
    // to a number.
    Limit = limit.empty() ? "--" : limit;
    m_stored = std::string(record.GetField(Fld::ParticleShape));
    // The stored masses are read also when the material no longer names the test: an
    // editor opened empty would erase them on OK.
    const PartList parts(m_stored);
    Bad = parts.Get(ShapeSimple::Bad);
    Good = parts.Get(ShapeSimple::Good);
}

void KornformSDMEinfachModel::Recalculate()
{
    Normalise(Bad, 1);
    Normalise(Good, 1);
    Sum.clear();
    BadShare.clear();
    GoodShare.clear();
    // Reset before the early returns, so that no judgement of earlier masses remains.
    Evaluation = EvalNone;
    if (Bad.empty() || Good.empty())
        return;
    const double bad = Value(Bad);
    const double good = Value(Good);
    Sum = FormatDouble(bad + good, 1);
    // Tests the sum as rounded to one decimal: 0.0 is refused, 0.1 is accepted.
    if (bad < 0.0 || good < 0.0 || Value(Sum) <= 0.01)
        return;
    const double share = bad * 100.0 / (bad + good);
    if (!std::isfinite(share))
        return;
    BadShare = FormatDouble(share, 1);
    GoodShare = FormatDouble(100.0 - Value(BadShare), 1);
    // Compares the rounded share, and the limit itself still passes. With a limit of 20, 501 g bad
    // and 1999 g good make 20.04, shown as 20.0 and met.
    if (Limit != "--")
        Evaluation = Value(Limit) >= Value(BadShare) ? EvalMet : EvalNotMet;
}

std::string KornformSDMEinfachModel::Verdict() const
{
    if (Limit == "--" || BadShare.empty())
        return "-1";
    return Value(Limit) >= Value(BadShare) ? "1" : "0";
}

void KornformSDMEinfachModel::Accept()
{
    const std::string verdict = Verdict();
    Status = StatusFromEvaluation(verdict == "1" ? EvalMet : verdict == "0" ? EvalNotMet : EvalNone, !BadShare.empty());
    // Starts from an empty list, so parts not set here are not carried over from the stored field.
    PartList parts;
    parts.Set(ShapeSimple::Form, "1");
    parts.Set(ShapeSimple::Limit, Limit);
    parts.Set(ShapeSimple::Bad, Bad);
    parts.Set(ShapeSimple::Good, Good);
    parts.Set(ShapeSimple::BadShare, BadShare);
    parts.Set(ShapeSimple::Verdict, verdict);
    m_valueString = parts.Format();
}

void KornformSDMEinfachModel::Store(CVersuch& record) const
{
    record.SetFieldRaw(Fld::ParticleShape, m_valueString);
    record.SetTestResult(Key(), Status);
    record.SetFieldPart(Fld::ShapeSettings, ShapeReport::Index, ReportLine());
    record.SetStatValue(Stat::ParticleShape, StatValueText(BadShare, Status));
}

std::string KornformSDMEinfachModel::ReportLine() const
{
    if (Status != "1" && Status != "8" && Status != "9")
        return std::string();
    const std::string verdict = Verdict();
    const std::string mark = verdict == "-1" ? "" : verdict == "1" ? "2" : "1";
    // With limit 20, share 20.0 and a fitting status the label is followed by "@@20.0@<=20@2";
    // without a limit by "@@20.0@--@" and no mark.
    return kTextShapeLabel.Text() + "@@" + BadShare + "@" + (Limit == "--" ? "" : "<=") + Limit + "@" + mark;
}

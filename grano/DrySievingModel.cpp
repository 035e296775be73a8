/*
 * Computes the dry sieving page from the sample mass and the masses on the sieves. Start loads the
 * inputs from the session's record, computes once and takes the snapshot; ComputeSieving
 * normalises the inputs, lets m_sieving evaluate them and writes the results both to the page's
 * texts and to the record. StoreIntoRecord puts the input texts themselves into the record.
 */
#include "grano/DrySievingModel.h"

#include "common/NumberText.h"
#include "grano/GranoSession.h"
#include "grano/SievingEvaluation.h"
#include "trelmo/records/RecordFields.h"

DrySievingModel::DrySievingModel(GranoSession& session, SievingEvaluation& values)
    : SievingPageModel(session, values, true)
{
}

void DrySievingModel::Start()
{
    SetUpRows("Summe M2:");
    ReadStoredMasses();
    const CVersuch& r = Record();
    SampleMass = r.GetFieldPart(Fld::SievingOptions, Sieving::SampleMass);
    MassAfterSieving = r.GetFieldPart(Fld::MaterialTexts, Marks::SieveMass);
    KText = r.GetFieldPart(Fld::SievingOptions, 12);
    AlkaliFractions = r.GetFieldPart(Fld::SievingResults, 0);
    m_sieving.SetPrecision(RowCount, 1, 1, r.GetMixCurveFlag());
    ReadStoredStatus();
    // Opening changes nothing: what the first computation derives is no edit of the user.
    ComputeSieving();
    // Must follow ComputeSieving, which rounds SampleMass and may replace Masses and
    // MassAfterSieving; a snapshot taken earlier would differ from the next one without any edit.
    InputSnapshot = BuildInputSnapshot();
}

void DrySievingModel::ComputeSieving()
{
    if (!m_session.IsDrySieving || RowCount == 0)
        return;
    CVersuch& r = Record();
    std::string masses = NormalisedMasses();
    RoundNumberText(MassAfterSieving, 1);
    RoundNumberText(SampleMass, 1);
    m_sieving.SetDryInput(SieveLabelText(), masses, SampleMass);
    LossGrams = m_sieving.LossText;
    const std::size_t sumRow = static_cast<std::size_t>(RowCount);

    if (m_sieving.HasResults()) {
        const ResultLists lists = WriteGradingResults();
        // The plain sum of the sieved masses stands in when the evaluation gives no total.
        const std::string massSum = lists.total.empty() ? lists.sum : lists.total;
        // The pan's mass is stored with the sieve loss booked to it.
        r.SetFieldPart(Fld::GradingResults, Grading::Masses, lists.withLoss);
        r.SetFieldPart(Fld::GradingResults, Grading::MassSum, massSum);
        for (int i = 0; i < RowCount; ++i)
            Masses[static_cast<std::size_t>(i)] = Field(lists.masses, i);
        // The sum row lies directly behind the sieve rows, so Masses and PctColumn need RowCount +
        // 1 entries.
        Masses[sumRow] = massSum;
        PctColumn[sumRow] = lists.pctTotal;
        // The computed sum replaces whatever text stood here before, and the loss below is taken
        // from it.
        MassAfterSieving = lists.sum;
        LossGrams = "--";
        const double m = ParseDouble(SampleMass);
        const double s = ParseDouble(MassAfterSieving);
        // With 1000.0 before and 995.0 after sieving the loss is 5.0. Equal masses also pass and
        // store a loss of zero; a smaller sample mass keeps the "--".
        if (m >= s) {
            LossGrams = FormatDouble(m - s, 1);
            r.SetFieldPart(Fld::GradingResults, Grading::MassBefore, SampleMass);
            r.SetFieldPart(Fld::GradingResults, Grading::Loss, LossGrams);
        } else {
            // Without a sample mass above the sieved sum there is no loss to print.
            r.SetFieldPart(Fld::GradingResults, Grading::MassBefore, "");
            r.SetFieldPart(Fld::GradingResults, Grading::Loss, "");
        }
    } else {
        ClearGradingResults();
    }
    r.SetFieldPart(Fld::GradingResults, 15, m_sieving.SieveMassText);
    r.SetFieldPart(Fld::GradingResults, 16, m_sieving.PanMassText);

    // The sample mass goes first; the mass after sieving is used only when that text is empty, and
    // 0 when both are.
    const double x = !SampleMass.empty() ? ParseDouble(SampleMass)
                                         : (!MassAfterSieving.empty() ? ParseDouble(MassAfterSieving) : 0.0);
    EvaluateCurve(x);
    WriteBallastSieves();
    // The decimal point tells a real number from the "--" placeholder, which must not appear
    // beside the pan.
    LossBesidePan = LossGrams.find('.') != std::string::npos ? "+  " + LossGrams : std::string();
}

void DrySievingModel::StoreIntoRecord()
{
    CVersuch& r = Record();
    StoreCommon(MassAfterSieving);
    r.SetFieldPart(Fld::SievingOptions, Sieving::SampleMass, SampleMass);
    r.SetFieldPart(Fld::SievingOptions, 13, "0");
}

// Joins the inputs into one text for comparison. Anything left out here would not show up as a
// difference between two snapshots.
std::string DrySievingModel::BuildInputSnapshot() const
{
    std::string s;
    for (int i = 0; i < RowCount; ++i)
        s += Masses[static_cast<std::size_t>(i)] + " ";
    s += SampleMass + " ";
    s += m_values.PrintKeys();
    s += " " + MassAfterSieving + " " + AlkaliFractions + " " + m_values.StatusText() + " " + KText;
    return s;
}

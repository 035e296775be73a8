#include "grano/DrySievingModel.h"

#include "common/NumberText.h"
#include "common/StringTool.h"
#include "grano/GranoSession.h"
#include "grano/SievingEvaluation.h"
#include "trelmo/records/RecordFields.h"

namespace {

std::string Field(const std::string& list, int i)
{
    return CStringTool::GetField(list, ';', i);
}

} // namespace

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
    InputSnapshot = BuildInputSnapshot();
    ComputeSieving();
}

void DrySievingModel::SetPassingDecimals(int decimals)
{
    m_sieving.SetPassingDecimals(decimals);
    ComputeSieving();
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

    if (m_sieving.HasEnoughRows()) {
        std::string pcts, passingValues, sum, pctTotal, total, withLoss;
        m_sieving.GetResultLists(masses, pcts, passingValues, sum, pctTotal, total, withLoss);
        if (m_session.IsCumulativeEntry)
            masses = ConvertCumulative(masses, true);
        r.SetFieldPart(Fld::GradingResults, Grading::SieveLabels, SieveLabelText() + ";< " + SieveLabels.back());
        r.SetFieldPart(Fld::GradingResults, Grading::SetUp, "0");
        r.SetFieldPart(Fld::GradingResults, Grading::Masses, withLoss);
        r.SetFieldPart(Fld::GradingResults, Grading::Percentages, pcts);
        r.SetFieldPart(Fld::GradingResults, Grading::Passings, passingValues);
        r.SetFieldPart(Fld::GradingResults, Grading::PassingTexts, BuildPassingDisplayList());
        r.SetFieldPart(Fld::GradingResults, Grading::SampleMass, sum);
        r.SetFieldPart(Fld::GradingResults, Grading::PercentSum, pctTotal);
        r.SetFieldPart(Fld::GradingResults, Grading::MassSum, total.empty() ? sum : total);
        ComputeGradingNumber(pcts);
        for (int i = 0; i < RowCount; ++i) {
            const std::size_t row = static_cast<std::size_t>(i);
            Masses[row] = Field(masses, i);
            PctColumn[row] = Field(pcts, i);
            PassingColumn[row] = Field(m_sieving.PassingList, i);
        }
        PassingColumn[sumRow - 1] = "--";
        Masses[sumRow] = total.empty() ? sum : total;
        PctColumn[sumRow] = pctTotal;
        PassingColumn[sumRow].clear();
        MassAfterSieving = sum;
        LossGrams = "--";
        const double m = ParseDouble(SampleMass);
        const double s = ParseDouble(MassAfterSieving);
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
        for (int i = 0; i < RowCount; ++i) {
            PctColumn[static_cast<std::size_t>(i)] = "--";
            PassingColumn[static_cast<std::size_t>(i)] = "--";
        }
        Masses[sumRow].clear();
        PctColumn[sumRow].clear();
        for (int p = 1; p <= 32; ++p)
            r.SetFieldPart(Fld::GradingResults, p, "");
    }
    r.SetFieldPart(Fld::GradingResults, 15, m_sieving.SieveMassText);
    r.SetFieldPart(Fld::GradingResults, 16, m_sieving.PanMassText);

    const double x = !SampleMass.empty() ? ParseDouble(SampleMass)
                                         : (!MassAfterSieving.empty() ? ParseDouble(MassAfterSieving) : 0.0);
    EvaluateCurve(x);
    WriteBallastSieves();
    LossBesidePan = LossGrams.find('.') != std::string::npos ? "+  " + LossGrams : std::string();
}

void DrySievingModel::StoreIntoRecord()
{
    CVersuch& r = Record();
    StoreCommon(MassAfterSieving);
    r.SetFieldPart(Fld::SievingOptions, Sieving::SampleMass, SampleMass);
    r.SetFieldPart(Fld::SievingOptions, 13, "0");
}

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

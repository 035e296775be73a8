/*
 * Computes a washed sieving from the dry masses M1 and M2 and the retained mass of each row. Start
 * fills the fields from the record, runs ComputeSieving and only then takes the snapshot that
 * later input is measured against. Each pass cleans the entered texts, works out loss and fines,
 * hands them to m_sieving and writes the results straight into the record. StoreIntoRecord adds
 * the input fields. The texts are input and output at once: rounding and derived values replace
 * what was entered.
 */
#include "grano/WetSievingModel.h"

#include "common/NumberText.h"
#include "grano/GranoSession.h"
#include "grano/SievingEvaluation.h"
#include "trelmo/records/RecordFields.h"

WetSievingModel::WetSievingModel(GranoSession& session, SievingEvaluation& values)
    : SievingPageModel(session, values, false)
{
}

void WetSievingModel::Start()
{
    SetUpRows("Summe:");
    ReadStoredMasses();
    const CVersuch& r = Record();
    DryMassBefore = r.GetFieldPart(Fld::SievingOptions, Sieving::WashedBefore);
    DryMassAfter = r.GetFieldPart(Fld::SievingOptions, Sieving::WashedAfter);
    LossPct = r.GetFieldPart(Fld::SievingOptions, Sieving::LossPercent);
    FinesPct = r.GetFieldPart(Fld::SievingOptions, Sieving::Fines);
    KText = r.GetFieldPart(Fld::SievingOptions, 12);
    m_sieving.SetPrecision(RowCount, 1, 1, r.GetMixCurveFlag());
    ReadStoredStatus();
    const std::string old = r.GetFieldPart(Fld::SievingOptions, 13);
    OldMethod = old == "1";
    // Part 13 is written as "0" or "1" by StoreIntoRecord, so a record stored from here does not
    // come this way again. The masses must be empty too, or values just read would be replaced.
    if (old.empty() && DryMassBefore.empty() && DryMassAfter.empty()) {
        // Older records kept M1 and M2 elsewhere and washed by the old method.
        DryMassBefore = r.GetFieldPart(Fld::MaterialTexts, Marks::SieveMass);
        DryMassAfter = r.GetFieldPart(Fld::GradingResults, 15);
        OldMethod = KText.empty() && !DryMassBefore.empty();
    }
    // Opening changes nothing: what the first computation derives is no edit of the user.
    ComputeSieving();
    InputSnapshot = BuildInputSnapshot();
}

// The last row is the pan. The old method overwrites it on each computation, so an entry there
// would be lost; the other rows follow the base class.
bool WetSievingModel::IsMassEditable(int row) const
{
    if (row == RowCount - 1)
        return IsEntryAllowed() && !OldMethod;
    return SievingPageModel::IsMassEditable(row);
}

void WetSievingModel::ComputeSieving()
{
    ComputeOnce();
    // The old method derives M2 and the pan first; a second pass uses them at once.
    if (OldMethod)
        ComputeOnce();
}

void WetSievingModel::ComputeOnce()
{
    // Reset ahead of the early return, so that a warning from an earlier pass does not stay on.
    // Past the return there is at least one row, which the index RowCount - 1 relies on.
    LossWarning = false;
    if (m_session.IsDrySieving || RowCount == 0)
        return;
    CVersuch& r = Record();
    RoundNumberText(DryMassBefore, 1);
    const double m1 = ParseDouble(DryMassBefore);
    std::string masses;
    double sieves = 0, pan = 0, previous = 0;
    for (int i = 0; i < RowCount; ++i) {
        std::string& mass = Masses[static_cast<std::size_t>(i)];
        // The zero goes into Masses itself, so a row left empty shows as "0.0" after the
        // computation.
        if (mass.empty())
            mass = "0.0";
        RoundNumberText(mass, 1);
        masses += mass + ";";
        const double v = ParseDouble(mass);
        // With cumulative entry a row's own mass is the difference to the row before: 10, 25 and
        // 40 give 10, 15 and 15. The last row counts as pan and stays out of the sieve sum.
        const double row = m_session.IsCumulativeEntry ? v - previous : v;
        previous = v;
        if (i < RowCount - 1)
            sieves += row;
        else
            pan = row;
    }
    RoundNumberText(DryMassAfter, 1);
    // Taken before the old method replaces DryMassAfter below. In that method m2 is therefore the
    // value of the pass before, as is the pan summed above.
    const double m2 = ParseDouble(DryMassAfter);
    if (OldMethod) {
        DryMassAfter = FormatDouble(sieves, 1);
        const double d = m1 - sieves;
        std::string& panMass = Masses[static_cast<std::size_t>(RowCount - 1)];
        // With less than a gram on the sieves nothing was sieved: the pan derived from M1
        // alone would pass everything.
        panMass = d > 0.001 && sieves >= 1.0 ? FormatDouble(d, 1) : "--";
        std::string rebuilt;
        for (int i = 0; i < RowCount; ++i)
            rebuilt += Masses[static_cast<std::size_t>(i)] + ";";
        masses = rebuilt;
    }
    if (m_session.IsCumulativeEntry)
        masses = ConvertCumulative(masses, false);

    // M2 is the divisor of the loss. With M2 480.0, 470.0 on the sieves and 5.0 in the pan, 5.0 g
    // are missing, about 1.04 %, so LossPct is "1.0" and the warning goes on. It is judged on the
    // text with one decimal, so it agrees with the figure shown. A loss below 0 or above 100
    // becomes "--" without a warning.
    if (m2 > 0.0001) {
        const double lossGrams = m2 - (sieves + pan);
        LossPct = FormatDouble(lossGrams / m2 * 100 + 0.0001, 1);
        const double loss = ParseDouble(LossPct);
        if (loss >= 0 && loss <= 100)
            LossWarning = loss >= 1;
        else
            LossPct = "--";
        LossGramsWet = FormatDouble(lossGrams, 1);
    } else {
        LossPct = "--";
        LossGramsWet.clear();
    }
    if (OldMethod) {
        FinesPct.clear();
    } else {
        FinesPct = "--";
        // Fines are what washing removed plus what reached the pan, as a share of M1: 500.0
        // before, 480.0 after and 5.0 in the pan give 25 / 500, so "5.0". Without both masses, or
        // outside 0 to 100, the "--" stays.
        if (m2 > 0.0001 && m1 > 0) {
            const double f = (m1 - m2 + pan) / m1 * 100;
            if (f >= 0 && f <= 100)
                FinesPct = FormatDouble(f, 1);
        }
    }
    // The old method has no washing loss of its own: M2 is the sieves' sum.
    m_sieving.SetWetInput(SieveLabelText(), masses, DryMassBefore, LossPct, FinesPct,
                          OldMethod ? std::string() : DryMassAfter);
    // The total has its own slot behind the last sieve row, which is why Pct2Column is one longer
    // than kRows.
    const std::size_t sumRow = static_cast<std::size_t>(RowCount);

    if (m_sieving.HasResults()) {
        const ResultLists lists = WriteGradingResults();
        r.SetFieldPart(Fld::GradingResults, Grading::Masses, lists.masses);
        r.SetFieldPart(Fld::GradingResults, Grading::MassSum, m_sieving.WetMassSum);
        // In the old method the fines are the pan's percentage, known only once m_sieving has its
        // results.
        if (OldMethod)
            FinesPct = Field(lists.pcts, RowCount - 1);
        for (int i = 0; i < RowCount; ++i)
            Pct2Column[static_cast<std::size_t>(i)] = Field(m_sieving.Pct2List, i);
        PctColumn[sumRow].clear();
        Pct2Column[sumRow] = lists.pctTotal;
        Masses[sumRow] = m_sieving.WetMassSum;
        r.SetFieldPart(Fld::GradingResults, Grading::MassBefore, DryMassAfter);
        r.SetFieldPart(Fld::GradingResults, Grading::Loss, LossGramsWet);
    } else {
        ClearGradingResults();
        for (int i = 0; i < RowCount; ++i)
            Pct2Column[static_cast<std::size_t>(i)].clear();
    }
    r.SetFieldPart(Fld::GradingResults, 16, m_sieving.PanMassText);
    // Parsed afresh instead of using m2, because the old method has changed DryMassAfter since.
    EvaluateCurve(ParseDouble(DryMassAfter));
    WriteBallastSieves();
}

void WetSievingModel::StoreIntoRecord()
{
    CVersuch& r = Record();
    StoreCommon(DryMassAfter);
    r.SetFieldPart(Fld::SievingOptions, Sieving::WashedBefore, DryMassBefore);
    r.SetFieldPart(Fld::SievingOptions, Sieving::WashedAfter, DryMassAfter);
    r.SetFieldPart(Fld::SievingOptions, Sieving::LossPercent, LossPct);
    r.SetFieldPart(Fld::SievingOptions, Sieving::Fines, FinesPct);
    r.SetFieldPart(Fld::SievingOptions, 13, OldMethod ? "1" : "0");
}

// The mass sum comes from the record, where ComputeOnce writes it, so the snapshot fits the fields
// only after a computation. A value added to the input has to be added here as well to be noticed
// as a change.
std::string WetSievingModel::BuildInputSnapshot() const
{
    std::string s;
    for (int i = 0; i < RowCount; ++i)
        s += Masses[static_cast<std::size_t>(i)] + " ";
    s += DryMassBefore + " " + DryMassAfter + " ";
    s += m_values.PrintKeys();
    s += std::string(" ") + (OldMethod ? "1" : "0");
    s += " " + LossPct + " " + FinesPct + " " + KText + " " + m_values.StatusText() + " "
        + Record().GetFieldPart(Fld::GradingResults, Grading::MassSum);
    return s;
}

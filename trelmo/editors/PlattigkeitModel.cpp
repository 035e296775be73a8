/*
 * Turns the masses of 13 size fractions into a flakiness index for each fraction and for the whole
 * sample, together with the loss in the mass balance. Load splits the stored field into texts,
 * Recalculate normalises them and derives the results, and Accept sets them in a copy of the
 * loaded parts. Store writes the string that Accept assembled last, so it must come after Accept;
 * before that the string is empty.
 */
#include "trelmo/editors/PlattigkeitModel.h"

#include "common/NumberText.h"
#include "common/Translate.h"
#include "trelmo/editors/EditorFlags.h"
#include "trelmo/editors/PartList.h"
#include "trelmo/editors/ShapeTextIds.h"
#include "trelmo/records/ShapeValueParts.h"
#include "trelmo/records/Versuch.h"

#include <cmath>

// Entry i describes Rows[i], and the stored "@" lists use the same order, so moving an entry would
// attach stored masses to another fraction.
const char* const PlattigkeitModel::kFractions[kRows] = {"63/80", "50/63", "40/50",   "31,5/40", "25/31,5",
                                                         "20/25", "16/20", "12,5/16", "10/12,5", "8/10",
                                                         "6,3/8", "5/6,3", "4/5"};
// Paired with kFractions by index: the fraction 12,5/16 at index 7 belongs to the slot 8, about
// half its upper size.
const char* const PlattigkeitModel::kSlots[kRows] = {"40", "31,5", "25", "20", "16",   "12,5", "10",
                                                     "8",  "6,3",  "5",  "4",  "3,15", "2,5"};

namespace {

constexpr double kSmall = 0.0001;

// The 13 entries, each followed by "@".
template <class Get>
std::string AtList(const std::array<PlattigkeitModel::Row, PlattigkeitModel::kRows>& rows, Get get)
{
    // A blank entry still gets its "@", so later rows keep their positions: x, blank, y becomes
    // "x@@y@".
    std::string list;
    for (const PlattigkeitModel::Row& row : rows)
        list += get(row) + "@";
    return list;
}

} // namespace

PlattigkeitModel::PlattigkeitModel() : EditorModel("VA_PLATT") { }

void PlattigkeitModel::Load(const CVersuch& record)
{
    TestNumber = std::string(record.KnownTestNumber());
    // The requirement is the material's, not the one stored with the last result.
    RequirementText = MaterialRequirement(record, Key());
    // Kept whole, because Accept builds on it and the parts it does not set must survive.
    m_stored = std::string(record.GetField(Fld::Flakiness));
    const PartList parts(m_stored);
    SampleMass = parts.Get(Flakiness::SampleMass);
    const PartList masses(parts.Get(Flakiness::Masses), '@');
    const PartList passing(parts.Get(Flakiness::Passing), '@');
    for (int i = 0; i < kRows; ++i) {
        Rows[static_cast<size_t>(i)].Mass = masses.Get(i);
        Rows[static_cast<size_t>(i)].Passing = passing.Get(i);
    }
    Over80 = parts.Get(Flakiness::Over80);
    Under4 = parts.Get(Flakiness::Under4);
}

void PlattigkeitModel::Recalculate()
{
    Normalise(Over80, 1);
    Normalise(Under4, 1);
    // Stays empty unless at least one of the two outer masses is given, so a blank is not shown as
    // a measured zero.
    Discarded.clear();
    if (!Over80.empty() || !Under4.empty())
        Discarded = FormatDouble(Value(Over80) + Value(Under4), 1);
    Normalise(SampleMass, 1);
    double m1 = 0.0;
    double m2 = 0.0;
    for (Row& row : Rows) {
        Normalise(row.Mass, 1);
        Normalise(row.Passing, 1);
        row.Index.clear();
        const double ri = Value(row.Mass);
        const double mi = Value(row.Passing);
        // A negative mass is a typing error, not a mass: it neither counts nor gives an index.
        if (ri < 0.0 || mi < 0.0)
            continue;
        // An index needs both texts and an Ri above kSmall, which also prevents a division by
        // zero; Ri 200 and mi 30 give 15.0. A row with just one mass shows no index but still adds
        // to its sum.
        if (!row.Mass.empty() && !row.Passing.empty() && ri > kSmall)
            row.Index = FormatDouble(mi / ri * 100.0, 1);
        m1 += ri;
        m2 += mi;
    }
    // An empty text marks a sum that cannot be used, and the steps below test the texts for that.
    M1 = m1 > kSmall && std::isfinite(m1) ? FormatDouble(m1, 1) : std::string();
    M2 = m2 > kSmall && std::isfinite(m2) ? FormatDouble(m2, 1) : std::string();
    Index.clear();
    // Divides the unrounded sums and rounds once: 153 of 1000 is 15.3 and becomes 15, and this
    // whole number is what gets evaluated.
    if (!M1.empty() && !M2.empty())
        Index = FormatDouble(m2 / m1 * 100.0, 0);
    Loss.clear();
    const double m0 = Value(SampleMass);
    if (!M1.empty() && m0 > kSmall) {
        // With M0 1000, discarded 20 and M1 975, 5 are missing, a loss of 0.5. Masses adding up to
        // more than M0 give a negative loss.
        const double loss = (m0 - (Value(Discarded) + m1)) * 100.0 / m0;
        if (std::isfinite(loss))
            Loss = FormatDouble(loss, 1);
    }
    Evaluate(Index);
}

void PlattigkeitModel::Accept()
{
    // Must run before the parts are filled, so that they and the report line take the values and
    // status the base class leaves.
    EditorModel::Accept();
    PartList parts(m_stored);
    parts.Set(Flakiness::SampleMass, SampleMass);
    parts.Set(Flakiness::Masses, AtList(Rows, [](const Row& r) { return r.Mass; }));
    parts.Set(Flakiness::Passing, AtList(Rows, [](const Row& r) { return r.Passing; }));
    parts.Set(Flakiness::Indices, AtList(Rows, [](const Row& r) { return r.Index; }));
    parts.Set(Flakiness::M1, M1);
    parts.Set(Flakiness::M2, M2);
    parts.Set(Flakiness::Index, Index);
    parts.Set(Flakiness::Loss, Loss);
    parts.Set(Flakiness::Token, RequirementText);
    parts.Set(Flakiness::Report, ReportLine());
    parts.Set(Flakiness::Over80, Over80);
    parts.Set(Flakiness::Under4, Under4);
    m_valueString = parts.Format();
}

void PlattigkeitModel::Store(CVersuch& record) const
{
    record.SetFieldRaw(Fld::Flakiness, m_valueString);
    record.SetStatValue(Stat::Flakiness, StatValueText(Index, Status));
    record.SetTestResult(Key(), Status);
}

std::string PlattigkeitModel::ReportLine() const
{
    return BuildReportLine(kTextFlakinessLabel.Text(), Index, RequirementDisplay(), Status);
}

/*
 * Carries a sieving page's entries between the record, the sieve computation and the values page.
 * SetUpRows lays out the rows from the record's sieve tower and has to run before the masses are
 * read, since RowCount bounds the other loops. The masses stay as the user enters them, cumulative
 * or single, and are converted on the way into and out of the computation. EvaluateCurve passes
 * the computed curve to the values page, WriteGradingResults or ClearGradingResults fills the
 * columns and the record's results, and StoreCommon saves what these steps left in the members.
 */
#include "grano/SievingPageModel.h"

#include "common/NumberText.h"
#include "common/StringTool.h"
#include "common/kurve/PunktArray.h"
#include "grano/GranoSession.h"
#include "grano/SievingEvaluation.h"
#include "trelmo/records/RecordFields.h"

namespace {

// Coarsest first, which the gap check of the grading number relies on. Each size is exact in
// binary, so comparing a parsed size with == works.
const double kStandardSieves[] = {63, 31.5, 16, 8, 4, 2, 1, 0.5, 0.25};
// Just below 31.5, 16, 8, 4, 2 and 1, so that a sieve of exactly that size still lies above its
// bound.
const double kAlkaliBounds[] = {31.4999, 15.9999, 7.9999, 3.9999, 1.9999, 0.9999};

} // namespace

std::string SievingPageModel::Field(const std::string& list, int i)
{
    return CStringTool::GetField(list, ';', i);
}

SievingPageModel::SievingPageModel(GranoSession& session, SievingEvaluation& values, bool dryPage)
    : m_session(session), m_values(values), m_dryPage(dryPage)
{
    // The axes of the values page: sizes 0.001 to 100 mm logarithmic, passings linear.
    m_xAxis.Init(10000, 0.001, 100, CDiaAchse::Logarithmic);
    m_yAxis.Init(10000, 0, 100, CDiaAchse::Linear);
}

CVersuch& SievingPageModel::Record()
{
    return m_session.Record();
}

const CVersuch& SievingPageModel::Record() const
{
    return m_session.Record();
}

void SievingPageModel::SetPassingDecimals(int decimals)
{
    m_sieving.SetPassingDecimals(decimals);
    // The sieving merely stores the new decimals; without this call the old texts would stay.
    ComputeSieving();
}

bool SievingPageModel::IsModePage() const
{
    // The dry page is in charge in dry mode, the washed page otherwise, so one of the two is
    // active at a time.
    return m_dryPage == m_session.IsDrySieving;
}

bool SievingPageModel::HasUnsavedChanges()
{
    // The comparison needs the state after a fresh computation, which is why this query is not
    // const.
    ComputeSieving();
    return BuildInputSnapshot() != InputSnapshot;
}

bool SievingPageModel::IsEntryAllowed() const
{
    if (!IsModePage())
        return false;
    // Outside ballast, entry is open just while the stored method is empty or "0".
    const std::string method = Record().GetFieldPart(Fld::SievingResults, SieveRes::Method);
    return m_session.IsBallast || method.empty() || method == "0";
}

bool SievingPageModel::HoldsMasses() const
{
    for (int r = 0; r < RowCount; ++r) {
        // Compares the number and not the text, because NormalisedMasses fills empty rows with
        // "0.0", which must not count as an entry.
        if (ParseDouble(Masses[static_cast<std::size_t>(r)]) != 0.0)
            return true;
    }
    return false;
}

bool SievingPageModel::IsMassEditable(int row) const
{
    // The row at RowCount shows the sum and is therefore not editable.
    return row >= 0 && row < RowCount && IsEntryAllowed();
}

// A tower of 8, 4 and 2 gives three sieve rows, the pan "< 2" as the fourth and the sum label at
// index 4, with RowCount 4: the pan counts, the sum row does not. Without sizes RowCount is 0 and
// SieveLabels is empty.
void SievingPageModel::SetUpRows(const std::string& sumLabel)
{
    TowerText = SortFieldListDescending(Record().GetFieldPart(Fld::SieveTower, Tower::Sizes), ";");
    SieveLabels.clear();
    SieveTexts.fill(std::string());
    int i = 0;
    for (; i < kMaxSieves; ++i) {
        const std::string size = Field(TowerText, i);
        if (size.empty())
            break;
        SieveTexts[static_cast<std::size_t>(i)] = size;
        SieveLabels.push_back(size);
    }
    RowCount = 0;
    if (SieveLabels.empty())
        return;
    SieveTexts[static_cast<std::size_t>(i)] = "< " + SieveLabels.back();
    RowCount = i + 1;
    SieveTexts[static_cast<std::size_t>(RowCount)] = sumLabel;
}

void SievingPageModel::ReadStoredMasses()
{
    Masses.fill(std::string());
    const std::string stored = Record().GetFieldPart(Fld::SievingOptions, Sieving::Masses);
    for (int j = 0; j < RowCount; ++j)
        Masses[static_cast<std::size_t>(j)] = Field(stored, j);
}

void SievingPageModel::ReadStoredStatus()
{
    const std::string list = Record().GetFieldPart(Fld::TestParts, TestList::Entries);
    const std::size_t at = list.find("VA_SIEBL:");
    // The 9 is the length of "VA_SIEBL:"; the status is the one character behind it, and the size
    // check makes sure there is one.
    if (at != std::string::npos && at > 0 && at + 9 < list.size())
        m_values.SetStatusText(list.substr(at + 9, 1));
}

std::string SievingPageModel::SieveLabelText() const
{
    std::string text;
    for (const std::string& label : SieveLabels)
        text += (text.empty() ? "" : ";") + label;
    return text;
}

// Changes the page's own masses too: empty rows become "0.0" and the others are rounded to one
// decimal. The returned list holds single masses, whereas Masses keeps cumulative entries as they
// are.
std::string SievingPageModel::NormalisedMasses()
{
    std::string masses;
    for (int i = 0; i < RowCount; ++i) {
        std::string& mass = Masses[static_cast<std::size_t>(i)];
        if (mass.empty())
            mass = "0.0";
        RoundNumberText(mass, 1);
        masses += mass + ";";
    }
    if (m_session.IsCumulativeEntry)
        masses = ConvertCumulative(masses, false);
    return masses;
}

std::string SievingPageModel::JoinedMasses() const
{
    std::string joined;
    for (int i = 0; i < RowCount; ++i)
        joined += (i ? ";" : "") + Masses[static_cast<std::size_t>(i)];
    return joined;
}

void SievingPageModel::SetMassesFromList(const std::string& list)
{
    for (int i = 0; i < kRows; ++i) {
        const std::string value = Field(list, i);
        // An empty field within the list empties its row, while the end of the list or "ENDE"
        // stops and leaves the remaining rows untouched.
        if (value == "ENDE" || (value.empty() && CStringTool::GetFieldCount(list, ';') <= i))
            break;
        Masses[static_cast<std::size_t>(i)] = value;
    }
}

// Single masses "10;5;15" become "10;15.0;30.0" and back; the first field is copied as text. A
// cumulative entry smaller than the one before gives a negative mass, which CSiebung does not
// compute.
std::string SievingPageModel::ConvertCumulative(const std::string& list, bool toCumulative)
{
    const int n = CStringTool::GetFieldCount(list, ';');
    std::string result = Field(list, 0);
    double previous = ParseDouble(Field(list, 0));
    for (int i = 1; i < n; ++i) {
        const double value = ParseDouble(Field(list, i));
        double converted;
        if (toCumulative) {
            converted = value + previous;
            previous = converted;
        } else {
            converted = value - ParseDouble(Field(list, i - 1));
        }
        result += ";" + FormatDouble(converted, 1);
    }
    return result;
}

// Adds up the cumulative retained percentages at the standard sieves and divides by 100. Sieves 8
// to 0.25 retaining 10, 20, 20, 20, 10 and 10 reach 10, 30, 50, 70, 80 and 90, together 330, so k
// is 3.30. Other sieves raise the running sum but add no term of their own.
void SievingPageModel::ComputeGradingNumber(const std::string& pcts)
{
    bool present[9] = {};
    double cumulative = 0, total = 0;
    for (int i = 0; i < RowCount; ++i) {
        cumulative += ParseDouble(Field(pcts, i));
        const std::string& label = SieveTexts[static_cast<std::size_t>(i)];
        if (label.empty() || label[0] == '<')
            continue;
        const double size = ParseDouble(label);
        for (int j = 0; j < 9; ++j) {
            if (size == kStandardSieves[j]) {
                present[j] = true;
                total += cumulative;
            }
        }
    }
    bool note = false, notComputed = false, anyPresent = false;
    for (int j = 0; j < 9; ++j) {
        anyPresent = anyPresent || present[j];
        // A missing 63 alone causes no note, as the index starts at 1.
        if (j > 0 && !present[j])
            note = true;
        // Missing sizes are allowed only at the coarse end, before the first present one.
        if (j > 0 && present[j - 1] && !present[j])
            notComputed = true;
    }
    // Without any standard sieve there is no k, not a k of 0.
    if (!anyPresent)
        notComputed = true;
    MissingSievesNote = note && !notComputed;
    KNotComputed = notComputed;
    KText = notComputed ? std::string() : FormatDouble(total / 100, 2);
    Record().SetFieldPart(Fld::SievingOptions, 12, KText);
}

// Sorts the masses into six size fractions and raises the note when one reaches 10 percent of x:
// 100 g on the 8 mm sieve of 1000 g is enough. The limit 9.9999 absorbs binary error.
void SievingPageModel::CheckAlkaliFractions(double x)
{
    double fractions[6] = {};
    std::string masses;
    for (int i = 0; i < RowCount; ++i)
        masses += Masses[static_cast<std::size_t>(i)] + ";";
    if (m_session.IsCumulativeEntry)
        masses = ConvertCumulative(masses, false);
    for (std::size_t i = 0; i < SieveLabels.size(); ++i) {
        const double size = ParseDouble(SieveLabels[i]);
        for (int j = 0; j < 6; ++j) {
            if (size > kAlkaliBounds[j]) {
                fractions[j] += ParseDouble(Field(masses, static_cast<int>(i)));
                // The first bound exceeded takes the mass, so a 20 mm sieve counts with the 16 mm
                // fraction and not with the finer ones too.
                break;
            }
        }
    }
    double rest = 0;
    bool needed = false;
    if (x > 0) {
        double sum = 0;
        for (double f : fractions)
            sum += f;
        // What lies on sieves below 1 mm and in the pan falls into no fraction and so ends up in
        // the rest, which leads the list; the fractions follow from fine to coarse.
        rest = x - sum;
        for (double f : fractions)
            needed = needed || 100 / x * f >= 9.9999;
    }
    AlkaliFractions = FormatDouble(rest, 1) + ";";
    for (int j = 5; j >= 0; --j)
        AlkaliFractions += FormatDouble(fractions[j], 1) + ";";
    AlkaliNote = needed;
}

// Outside ballast just the last of several leading 100s stays: "100.0;100.0;100.0;90.0" becomes
// "-;-;100.0;90.0". The pan's value is replaced by "-". Reads PassingList, so GetResultLists has
// to run before.
std::string SievingPageModel::BuildPassingDisplayList() const
{
    std::string list = m_sieving.PassingList;
    if (!m_session.IsBallast) {
        while (CStringTool::FindReplace(list, "100.0;100.0", "-;100.0", false) > 0) {
        }
        while (CStringTool::FindReplace(list, "100;100", "-;100", false) > 0) {
        }
    }
    const std::size_t last = list.rfind(';');
    list = last == std::string::npos ? std::string() : list.substr(0, last);
    return list + ";-";
}

void SievingPageModel::EvaluateCurve(double alkaliMass)
{
    std::string masses, pcts, passingValues, sum, pctTotal, total, withLoss;
    m_sieving.GetResultLists(masses, pcts, passingValues, sum, pctTotal, total, withLoss);
    CPunktArray points;
    // The pan has no size and gives no point, so the count is that of the sieves.
    const int n = static_cast<int>(SieveLabels.size());
    for (int i = 0; i < n; ++i) {
        double x = m_xAxis.MapAxisValue(ParseDouble(SieveLabels[static_cast<std::size_t>(i)]));
        const double y = m_yAxis.MapAxisValue(ParseDouble(Field(passingValues, i)));
        // The end points sit just inside, so that values at the end sieves can be read off.
        if (i == 0)
            x += 0.01;
        if (i == n - 1)
            x -= 0.01;
        points.Add(x, y);
    }
    // Resetting before the check keeps the values of an earlier curve from standing beside a
    // sieving without results.
    m_values.ResetValues();
    if (m_dryPage)
        AlkaliFractions.clear();
    if (!m_sieving.HasResults())
        return;
    m_values.SetStatusText("1");
    m_values.EvaluateCurve(points, m_session.IsSmoothCurve);
    if (Record().HasTestPartKey("VA_ALKALI"))
        CheckAlkaliFractions(alkaliMass);
}

void SievingPageModel::WriteBallastSieves()
{
    if (!m_session.IsBallast || !m_sieving.HasResults())
        return;
    // A sieve missing from the tower writes an empty text and so removes an older value. The
    // masses are taken as entered, cumulative ones included.
    std::string on31, on40;
    for (std::size_t i = 0; i < SieveLabels.size(); ++i) {
        if (SieveLabels[i].find("31.5") != std::string::npos)
            on31 = Masses[i];
        else if (SieveLabels[i].find("40.0") != std::string::npos)
            on40 = Masses[i];
    }
    Record().SetFieldPart(Fld::SievingResults, 1, on31);
    Record().SetFieldPart(Fld::SievingResults, 2, on40);
}

SievingPageModel::ResultLists SievingPageModel::WriteGradingResults()
{
    ResultLists l;
    m_sieving.GetResultLists(l.masses, l.pcts, l.passings, l.sum, l.pctTotal, l.total, l.withLoss);
    // The sieving worked on single masses; the caller gets them back in the form the user enters.
    if (m_session.IsCumulativeEntry)
        l.masses = ConvertCumulative(l.masses, true);
    CVersuch& r = Record();
    // Needs at least one sieve, since back() on an empty list is undefined.
    r.SetFieldPart(Fld::GradingResults, Grading::SieveLabels, SieveLabelText() + ";< " + SieveLabels.back());
    r.SetFieldPart(Fld::GradingResults, Grading::SetUp, "0");
    r.SetFieldPart(Fld::GradingResults, Grading::Percentages, l.pcts);
    r.SetFieldPart(Fld::GradingResults, Grading::Passings, l.passings);
    r.SetFieldPart(Fld::GradingResults, Grading::PassingTexts, BuildPassingDisplayList());
    r.SetFieldPart(Fld::GradingResults, Grading::SampleMass, l.sum);
    r.SetFieldPart(Fld::GradingResults, Grading::PercentSum, l.pctTotal);
    ComputeGradingNumber(l.pcts);
    for (int i = 0; i < RowCount; ++i) {
        const std::size_t row = static_cast<std::size_t>(i);
        PctColumn[row] = Field(l.pcts, i);
        PassingColumn[row] = Field(m_sieving.PassingList, i);
    }
    const std::size_t sumRow = static_cast<std::size_t>(RowCount);
    // Nothing lies below the pan, so its row shows a mark instead of a computed 0.
    PassingColumn[sumRow - 1] = "--";
    PassingColumn[sumRow].clear();
    return l;
}

void SievingPageModel::ClearGradingResults()
{
    for (int i = 0; i < RowCount; ++i) {
        PctColumn[static_cast<std::size_t>(i)] = "--";
        PassingColumn[static_cast<std::size_t>(i)] = "--";
    }
    const std::size_t sumRow = static_cast<std::size_t>(RowCount);
    Masses[sumRow].clear();
    PctColumn[sumRow].clear();
    // No grading number without percentages to take it from.
    KText.clear();
    Record().SetFieldPart(Fld::SievingOptions, 12, KText);
    // Starts at 1: part 0 of the results is left as it is.
    for (int p = 1; p <= 32; ++p)
        Record().SetFieldPart(Fld::GradingResults, p, "");
}

// Writes the members as they stand, so the curve has to be evaluated and the columns filled or
// cleared before. The masses go out in the user's form, matching what ReadStoredMasses puts back.
void SievingPageModel::StoreCommon(const std::string& massAfter)
{
    CVersuch& r = Record();
    r.SetFieldPart(Fld::SievingOptions, Sieving::Masses, JoinedMasses());
    r.SetFieldPart(Fld::SievingOptions, 5, m_values.PrintKeys());
    r.SetFieldPart(Fld::SievingOptions, 12, KText);
    r.SetTestStatus("VA_SIEBL", m_values.StatusText());
    r.SetFieldPart(Fld::MaterialTexts, Marks::SieveMass, massAfter);
    r.SetFieldPart(Fld::SievingResults, 0, AlkaliFractions);
    std::string finestFirst;
    // Starts at RowCount - 2 to skip the pan: passings 90, 60 and 20 are stored as "20;60;90". The
    // index is tested as well because an empty first passing must still be followed by its ";", or
    // the later values would move up one field.
    for (int i = RowCount - 2; i >= 0; --i)
        finestFirst +=
            (finestFirst.empty() && i == RowCount - 2 ? "" : ";") + PassingColumn[static_cast<std::size_t>(i)];
    r.SetFieldPart(Fld::StatValues, Stat::Grading0, finestFirst);
    std::string failing;
    for (const std::string& sieve : m_values.FailingSieves())
        failing += sieve + ";";
    // An entry with a "-", such as "2-8", is stored as two fields, "2;8;".
    CStringTool::FindReplace(failing, "-", ";", true);
    r.SetFieldPart(Fld::StatValues, Stat::Grading1, failing);
}

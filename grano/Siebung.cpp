/*
 * Computes a sieve analysis from ";"-joined texts and hands the results back as texts.
 * SetPrecision comes first, since it fixes the row count and the decimals; SetDryInput or
 * SetWetInput then splits the lists into cells and computes at once. Both ways share TakeMasses
 * but differ in the base: dry shares refer to the masses plus the sieve loss, washed ones to the
 * dry mass before washing. GetResultLists finally joins the cells, and m_computed tells whether
 * the last computation got as far as the passings.
 */
#include "grano/Siebung.h"

#include "common/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// The plain parse of the stored texts: decimal point only.
double Parse(const std::string& text)
{
    return qnum::ToDouble(text, qnum::Mark::PointOnly);
}

std::string Fixed(double value, int decimals)
{
    return qnum::FormatFixed(value, decimals);
}

// The ";"-field i of a list; "" when missing.
std::string Field(const std::string& list, int i)
{
    std::size_t begin = 0;
    for (int k = 0; k < i; ++k) {
        const std::size_t next = list.find(';', begin);
        if (next == std::string::npos)
            return std::string();
        begin = next + 1;
    }
    const std::size_t end = list.find(';', begin);
    return list.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

std::string Join(const std::string* items, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i)
            text += ';';
        text += items[i];
    }
    return text;
}

// A mass marked "-" (a negative mass, or the pan's "--" of a washed sieving) leaves nothing to
// compute; shares of a negative mass would be wrong.
bool AnyMarked(const std::array<std::string, CSiebung::MaxRows>& mass, std::size_t rows)
{
    for (std::size_t i = 0; i < rows; ++i)
        if (mass[i].find('-') != std::string::npos)
            return true;
    return false;
}

} // namespace

bool CSiebung::SetPrecision(int rows, int massDecimals, int pctDecimals, int passingDecimals)
{
    // Clamping keeps each later loop over RowCount inside the fixed arrays of MaxRows cells.
    RowCount = std::clamp(rows, 0, MaxRows);
    m_massDecimals = massDecimals;
    m_pctDecimals = pctDecimals;
    m_passingDecimals = passingDecimals;
    MassList.clear();
    SumText.clear();
    for (int column = MassColumn; column <= PassingColumn; ++column)
        for (std::string& cell : m_cells[static_cast<std::size_t>(column)])
            cell.clear();
    m_computed = false;
    return true;
}

void CSiebung::SetPassingDecimals(int decimals)
{
    m_passingDecimals = decimals;
}

// Stops at the first empty size, so a gap in the list cuts off what follows. All entries are
// emptied first, so that a shorter list leaves no sizes of the previous one behind.
void CSiebung::SplitSieves()
{
    for (std::string& sieve : m_sieves)
        sieve.clear();
    for (int i = 0; i < MaxRows; ++i) {
        std::string size = Field(SieveList, i);
        if (size.empty())
            break;
        m_sieves[static_cast<std::size_t>(i)] = std::move(size);
    }
}

void CSiebung::SplitMasses()
{
    for (int i = 0; i < RowCount; ++i)
        m_cells[MassColumn][static_cast<std::size_t>(i)] = Field(MassList, i);
}

// Rewrites each filled cell with its rounded text and returns both sums. With one decimal, two
// masses of 10.04 give 20.08 as entered and 20.0 as shown. An empty cell stays empty and is not
// counted, while "0.0" counts as a filled row.
CSiebung::MassSums CSiebung::TakeMasses()
{
    SplitMasses();
    PctTotalText.clear();
    auto& mass = m_cells[MassColumn];
    MassSums sums;
    FilledRows = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(RowCount); ++i) {
        if (mass[i].empty())
            continue;
        sums.entered += Parse(mass[i]);
        mass[i] = Fixed(Parse(mass[i]), m_massDecimals);
        sums.shown += Parse(mass[i]);
        ++FilledRows;
    }
    return sums;
}

void CSiebung::SetDryInput(const std::string& sieves, const std::string& masses, const std::string& initialMass)
{
    SieveList = sieves;
    MassList = masses;
    // The parse ends a number at a comma, so "12,5" would lose its decimals. The sample mass is
    // not converted here and has to arrive with a point.
    std::replace(MassList.begin(), MassList.end(), ',', '.');
    InitialMassText = initialMass;
    SplitSieves();
    ComputeDry();
}

void CSiebung::SetWetInput(const std::string& sieves, const std::string& masses, const std::string& m1,
                           const std::string& lossText, const std::string& finesText, const std::string& m2)
{
    SieveList = sieves;
    MassList = masses;
    // In a washed sieving SumText carries M1, the base of the percentages, and not the sum of the
    // masses; that sum goes into WetMassSum.
    SumText = m1;
    LossText = lossText;
    FinesText = finesText;
    DryMassAfterText = m2;
    std::replace(MassList.begin(), MassList.end(), ',', '.');
    std::replace(SumText.begin(), SumText.end(), ',', '.');
    std::replace(DryMassAfterText.begin(), DryMassAfterText.end(), ',', '.');
    SplitSieves();
    ComputeWet();
}

std::string CSiebung::FormatPassing(double value, int row) const
{
    // Fines below 0.09 mm (and the pan, which has no size) always show one decimal.
    const bool fine = Parse(m_sieves[static_cast<std::size_t>(row)]) < 0.09;
    return Fixed(value, fine ? 1 : m_passingDecimals);
}

void CSiebung::ComputeDry()
{
    m_computed = false;
    auto& mass = m_cells[MassColumn];
    auto& pct = m_cells[PctColumn];
    auto& pass = m_cells[PassingColumn];
    auto& pct2 = m_cells[Pct2Column];
    const auto n = static_cast<std::size_t>(RowCount);
    const double sum = TakeMasses().shown;
    SumText = Fixed(sum, m_massDecimals);

    LossText = "0.0";
    const double initial = Parse(InitialMassText);
    // A sample mass below the sum, or none given, leaves the loss at 0.0. With M = 1000 and 998.5
    // on the sieves the loss is 1.5 and the total 1000 again.
    if (initial >= sum)
        LossText = Fixed(initial - sum, 1);
    const double loss = Parse(LossText);
    const double total = loss + sum;
    TotalText = Fixed(total, m_massDecimals);

    PanMassText = n ? mass[n - 1] : std::string();
    SieveMassText = Fixed(Parse(SumText) - Parse(PanMassText), m_massDecimals);

    // Runs over all MaxRows and before the early return, so that neither unused rows nor a sieving
    // that cannot be computed show earlier results.
    for (std::size_t i = 0; i < static_cast<std::size_t>(MaxRows); ++i) {
        pct[i].clear();
        pass[i].clear();
        pct2[i].clear();
        m_passing[i] = 0.0;
    }
    if (n == 0 || AnyMarked(mass, n) || sum < 1.0)
        return;

    // The total is at least 1 here, because the sum was checked and the loss is not negative, so
    // the division is sound.
    const double factor = 100.0 / total;
    for (std::size_t i = 0; i < n; ++i) {
        if (mass[i].empty())
            continue;
        // The sieve loss is booked to the pan.
        const double value = Parse(mass[i]) + (i == n - 1 ? loss : 0.0);
        const double p = factor * value;
        pct[i] = Fixed(p, m_pctDecimals);
        pct2[i] = Fixed(p, 2);
    }

    // The rounding remainder goes to the largest share, so that the shown shares add up to 100.
    double running = 0.0;
    // Three equal masses show 33.3 each, together 99.9; the missing 0.1 goes to the first of them,
    // which becomes 33.4, since a tie keeps the coarser row. The two-decimal shares in pct2 are
    // not adjusted.
    std::size_t largest = 0;
    double largestValue = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double value = Parse(pct[i]);
        running += value;
        if (value > largestValue) {
            largestValue = value;
            largest = i;
        }
    }
    pct[largest] = Fixed(Parse(pct[largest]) + (100.0 - running), m_pctDecimals);

    double shown = 0.0;
    for (std::size_t i = 0; i < n; ++i)
        shown += Parse(pct[i]);
    PctTotalText = Fixed(shown, m_pctDecimals);

    double p = 100.0;
    for (std::size_t i = 0; i < n; ++i) {
        // The shown shares are subtracted, so that passings and percentages agree on paper. The
        // 0.00001 added back per row, at most 0.0002 over 20 rows, outweighs the binary error of
        // the subtractions, which could otherwise push a value just below a rounding edge.
        p -= Parse(pct[i]) - 0.00001;
        m_passing[i] = std::fabs(p);
        // A row without a mass shows no passing, but m_passing still holds its value for the
        // curve.
        if (!mass[i].empty())
            pass[i] = FormatPassing(std::fabs(p), static_cast<int>(i));
    }
    m_computed = true;
}

void CSiebung::ComputeWet()
{
    m_computed = false;
    // The pan is read as row n - 1 below, which needs at least one row.
    if (RowCount == 0)
        return;
    auto& mass = m_cells[MassColumn];
    auto& pct = m_cells[PctColumn];
    auto& pass = m_cells[PassingColumn];
    auto& pct2 = m_cells[Pct2Column];
    const auto n = static_cast<std::size_t>(RowCount);
    const double entered = TakeMasses().entered;
    WetMassSum = Fixed(entered, m_massDecimals);

    PanMassText = mass[n - 1];
    const double m1 = Parse(SumText);
    SieveMassText = Fixed(m1 - Parse(PanMassText), m_massDecimals);

    std::array<double, MaxRows> share{};
    for (std::size_t i = 0; i < static_cast<std::size_t>(MaxRows); ++i) {
        pass[i].clear();
        pct[i].clear();
        m_passing[i] = 0.0;
    }
    // Like the dry sieving, less than a gram on the sieves and the pan is no sieving.
    if (AnyMarked(mass, n) || m1 < 1.0 || entered < 1.0)
        return;

    double t = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        // Given fines replace the pan's share even when the pan cell is empty. The other shares
        // refer to M1: 25 g of 200 g give 12.5.
        if (i == n - 1 && !FinesText.empty()) {
            pct[i] = FinesText;
            pct2[i] = FinesText;
            share[i] = Parse(FinesText);
            t += share[i];
        } else if (mass[i].empty()) {
            share[i] = 0.0;
        } else {
            const double p = Parse(mass[i]) * (100.0 / m1);
            pct[i] = Fixed(p, m_pctDecimals);
            pct2[i] = Fixed(p, 2);
            share[i] = p;
            // The total adds the shares rounded to two decimals and is not forced to 100 as in the
            // dry sieving, so a deviation stays visible.
            t += std::floor(p * 100.0 + 0.5) / 100.0;
        }
    }
    PctTotalText = Fixed(t, m_pctDecimals);

    // What went missing between M2 and the masses weighed (S + p) lay on no sieve: it passed
    // them all, so each sieve passes 100 less what it and the sieves above it retained, taken
    // unrounded: the rounded fines plus the loss could cross a rounding edge (3.04 shown as
    // 3.1). The pan's own shown share stays the fines.
    const double m2 = Parse(DryMassAfterText);
    // An empty M2 means the old method, for which no loss is worked out. The small limits keep
    // binary residue from counting as a loss.
    const double washLoss = m2 > 0.0001 ? m2 - entered : 0.0;
    if (washLoss > 0.000001) {
        double above = 0.0;
        for (std::size_t i = 0; i + 1 < n; ++i)
            above += share[i];
        share[n - 1] = 100.0 - above;
    }

    // Bottom up: each sieve passes what lies below it.
    double p = 0.0;
    // The passing is taken before the row's own share is added. Shares of 60, 30 and 10 for two
    // sieves and the pan give passings of 0 for the pan, then 10, then 40. A row without a mass
    // shows nothing, yet its share, such as given fines, still counts for the rows above.
    for (std::size_t row = n; row-- > 0;) {
        std::string text = mass[row].empty() ? std::string() : FormatPassing(std::fabs(p), static_cast<int>(row));
        // Unlike the dry sieving, m_passing takes the rounded text, so the curve follows the shown
        // values.
        m_passing[row] = Parse(text);
        if (Parse(text) > 100.0)
            text.clear();
        pass[row] = text;
        p = std::min(100.0, p + share[row]);
    }
    m_computed = true;
}

// Also refreshes the list members, MassList now with the rounded masses. The passings handed out
// are the numeric ones with one decimal, whatever the passing decimals; the shown texts, blanks
// included, are left in PassingList for the caller to read afterwards.
void CSiebung::GetResultLists(std::string& masses, std::string& pcts, std::string& passingValues, std::string& sum,
                              std::string& pctTotal, std::string& total, std::string& massesWithLoss)
{
    const int n = RowCount;
    const auto& mass = m_cells[MassColumn];
    MassList = Join(mass.data(), n);
    std::array<std::string, MaxRows> withLoss = mass;
    // The loss is added to the pan in a copy, so the mass cells keep what was weighed.
    if (n > 0 && !LossText.empty())
        withLoss[static_cast<std::size_t>(n - 1)] =
            Fixed(Parse(LossText) + Parse(mass[static_cast<std::size_t>(n - 1)]), m_massDecimals);
    PctList = Join(m_cells[PctColumn].data(), n);
    Pct2List = Join(m_cells[Pct2Column].data(), n);
    PassingList = Join(m_cells[PassingColumn].data(), n);
    std::array<std::string, MaxRows> values;
    for (int i = 0; i < n; ++i)
        values[static_cast<std::size_t>(i)] = Fixed(m_passing[static_cast<std::size_t>(i)], 1);
    PassingValueList = Join(values.data(), n);

    masses = MassList;
    massesWithLoss = Join(withLoss.data(), n);
    pcts = PctList;
    passingValues = PassingValueList;
    sum = SumText;
    pctTotal = PctTotalText;
    total = TotalText;
}

const std::string& CSiebung::GetCell(int column, int row) const
{
    static const std::string empty;
    // Rows are checked against MaxRows and not RowCount, so a row beyond the current count is a
    // valid request.
    if (column < 0 || column > Pct2Column || row < 0 || row >= MaxRows)
        return empty;
    return m_cells[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
}

double CSiebung::GetPassing(int row) const
{
    return row >= 0 && row < MaxRows ? m_passing[static_cast<std::size_t>(row)] : 0.0;
}

const std::string& CSiebung::GetSieve(int row) const
{
    static const std::string empty;
    return row >= 0 && row < MaxRows ? m_sieves[static_cast<std::size_t>(row)] : empty;
}
